/*
 * Supplies the Oracle answers to the questions the shared SQL code asks of a dialect: which
 * scanner and parser to use, which names and operators exist, how dates are spelled and how a
 * table's columns are read from the data dictionary. FServerVersion is the state behind the
 * version-dependent answers. Detection, Assign or a direct call sets it through SetServerVersion,
 * and the parser number and aggregate lists are computed from it at each call, so nothing derived
 * needs refreshing. Many overrides run the inherited step first and then add to it, or fall back
 * on it when the Oracle step yields nothing.
 */
#include "dialects/oracle/TvxOracleSyntaxProvider.h"

#include "core/ast/TSQLExpressionFunctions.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/VxLogicalTransforms.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/VxNameLists.h"
#include "core/utils/VxHelpers.h"
#include "dialects/oracle/ORACLEFunctionTypes.h"
#include "dialects/oracle/ORACLEParser.h"
#include "dialects/oracle/ORACLEScanner.h"
#include "dialects/oracle/ToraExtenders.h"
#include "dialects/shared/TvxDialectDescriptor.h"
#include "dialects/shared/VxDateConversionCall.h"
#include "metadata/TvxMetadataFieldsFetcher.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/catalogue/TvxServerCatalogue.h"
#include "metadata/catalogue/VxServerCatalogues.h"
#include "metadata/db/TCustomConnection.h"

namespace vx {

TvxOracleSyntaxProvider::TvxOracleSyntaxProvider(QObject* owner) : TvxCatalogueSyntaxProvider(owner)
{
  SetVersionDetectedBefore(crSchemas | crDefaultSchemas | crObjects | crRelations);
  SetIdentCaseSens(TvxIdentCaseSensitivity::icsSensitiveUpperCase);
  // Each call pairs a shared node class with the Oracle extender class that carries the clauses
  // only Oracle has; the MODEL clause, for one, is held by the extender registered for
  // TSQLSubDaderSelectExpression.
  RegisterExtender(&TSQLFromDader::StaticClass(), &ToraSQLFromDaderExtender::StaticClass());
  RegisterExtender(&TSQLFromSource::StaticClass(), &ToraSQLFromSourceExtender::StaticClass());
  RegisterExtender(&TSQLSubDaderSelectExpression::StaticClass(), &ToraSQLSubDaderExtender::StaticClass());
  RegisterExtender(&TSQLSelectStatement::StaticClass(), &ToraSQLSelectStatementExtender::StaticClass());
  RegisterExtender(&TSQLWithClauseItem::StaticClass(), &ToraWithClauseItemExtender::StaticClass());
  // ROWNUM starts at 1, so rownum<0 holds for no row: the query returns the description of its
  // columns and no data. {0} stands where the select list goes and {1} where the source goes.
  SetDaderToLoadFieldsTemplateDefault(QStringLiteral("select {0} from {1} a where rownum<0"));
}

void TvxOracleSyntaxProvider::SetServerVersion(TvxRDServerVersionOracle value)
{
  // Leaving early on an equal value keeps repeated detection or Assign from notifying listeners
  // when nothing has changed.
  if (value == FServerVersion)
    return;
  FServerVersion = value;
  SendNotifications();
}

int TvxOracleSyntaxProvider::ParserVersion() const
{
  // Versions 10 and 11 both leave the switch by break and share the final return, so svOracle11
  // gives 10 while svOracle9 gives 9.
  switch (FServerVersion) {
  case svOracle7:
    return 7;
  case svOracle8:
    return 8;
  case svOracle9:
    return 9;
  case svOracle10:
  case svOracle11:
    break;
  }
  return 10;
}

// Not the inverse of ParserVersion: major 11 gives svOracle11, which parses as 10. The default
// branch takes every number outside 7 to 10, so 19 selects svOracle11, and so does 0.
TvxOracleSyntaxProvider::TvxRDServerVersionOracle TvxOracleSyntaxProvider::VersionOfMajor(int major)
{
  switch (major) {
  case 7:
    return svOracle7;
  case 8:
    return svOracle8;
  case 9:
    return svOracle9;
  case 10:
    return svOracle10;
  default:
    return svOracle11;
  }
}

void TvxOracleSyntaxProvider::Assign(const TPersistent* source)
{
  // The inherited properties are copied whatever the source is; the version follows only when the
  // source is an Oracle provider too, and otherwise keeps its present value.
  TvxCatalogueSyntaxProvider::Assign(source);
  if (const auto* other = dynamic_cast<const TvxOracleSyntaxProvider*>(source))
    SetServerVersion(other->ServerVersion());
}

std::unique_ptr<TvxBaseScanner> TvxOracleSyntaxProvider::NewScanner() const
{
  return TvxBaseScanner::Create<ORACLEScanner>();
}

std::unique_ptr<TvxBaseParser> TvxOracleSyntaxProvider::NewParser(TvxBaseScanner* scanner,
                                                                  TvxBaseSQLContext* context) const
{
  return std::make_unique<ORACLEParser>(scanner, context);
}

void TvxOracleSyntaxProvider::SetParserParams(TvxBaseParser& parser) const
{
  // The version is set after the inherited parameters, so the Oracle number is the one that stands
  // when parsing starts.
  TvxCatalogueSyntaxProvider::SetParserParams(parser);
  parser.SetVersion(ParserVersion());
}

std::vector<int> TvxOracleSyntaxProvider::GetStringTokenIds() const
{
  return {oracle::_ASCIIStringLiteral, oracle::_UnicodeStringLiteral};
}

// ---- Names ----

void TvxOracleSyntaxProvider::GetStarAggregateNames(TSQLQualifiedNamesList& list) const
{
  SetNames(list, {"Count"});
}

void TvxOracleSyntaxProvider::Get1ParamAggregateNames(TSQLQualifiedNamesList& list) const
{
  list.Clear();
  // These tests rely on TvxRDServerVersionOracle being declared from oldest to newest; a new
  // version must be inserted in that order. The names are added in alphabetical order with the
  // gated ones in their places, so svOracle9 yields Grouping, Grouping_Id, StdDev_Pop,
  // StdDev_Samp, Var_Pop, Var_Samp.
  const bool v9 = FServerVersion >= svOracle9;
  const bool v10 = FServerVersion >= svOracle10;
  const bool v11 = FServerVersion >= svOracle11;
  AddNames(list, {"Grouping"});
  if (v9)
    AddNames(list, {"Grouping_Id"});
  if (v10)
    AddNames(list, {"Median", "Stats_Mode"});
  AddNames(list, {"StdDev_Pop", "StdDev_Samp"});
  if (v11)
    AddNames(list, {"Sys_XmlAgg"});
  AddNames(list, {"Var_Pop", "Var_Samp"});
  if (v11)
    AddNames(list, {"XmlAgg"});
}

// Not the standard list with Oracle's names after it: the list is in alphabetical order,
// with Collect and StdDev among the standard names.
void TvxOracleSyntaxProvider::GetPrefixed1ParamAggregateNames(TSQLQualifiedNamesList& list) const
{
  SetNames(list, {"Avg"});
  if (FServerVersion >= svOracle10)
    AddNames(list, {"Collect"});
  AddNames(list, {"Count", "Max", "Min", "StdDev", "Sum", "Variance"});
}

void TvxOracleSyntaxProvider::GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const
{
  TvxCatalogueSyntaxProvider::GetBuiltinFunctionNames(list);
  for (const QString& name : OracleBuiltinFunctionNames())
    list.AddBuiltin(name);
}

void TvxOracleSyntaxProvider::GetComparisonOperators(QStringList& strings) const
{
  // Assigning a new list discards whatever the caller's list held, unlike the built-in function
  // names, which are added to the inherited ones.
  strings = QStringList{QStringLiteral("="),  QStringLiteral("<"),  QStringLiteral("<="),
                        QStringLiteral(">"),  QStringLiteral(">="), QStringLiteral("<>"),
                        QStringLiteral("!="), QStringLiteral("!>"), QStringLiteral("!<")};
}

void TvxOracleSyntaxProvider::GetUnionOperatorsList(QStringList& strings) const
{
  strings = QStringList{QStringLiteral("Union"), QStringLiteral("Union All"), QStringLiteral("Intersect"),
                        QStringLiteral("Minus")};
}

QString TvxOracleSyntaxProvider::GetEditPropsFormKey(const TObject* modelObject) const
{
  // An empty key means the standard lookup has no form for this object, and the inherited provider
  // then decides.
  const QString key = StandardPropsFormKey(modelObject, QStringLiteral("TvxDaderPropsOracleForm"));
  return key.isEmpty() ? TvxCatalogueSyntaxProvider::GetEditPropsFormKey(modelObject) : key;
}

std::unique_ptr<TastTokenIdentifier>
TvxOracleSyntaxProvider::GetEmptySchemaName(TvxBaseSQLContext* context) const
{
  // LoadFieldsForObjectFromServer also takes its schema from here when an object has none, so a
  // change to this name changes which owner is searched in the dictionary.
  return NewNode<TastTokenIdentifier>(context, QStringLiteral("PUBLIC"), false);
}

// The same wrapper exists in two forms: this one returns text, while the Begin and End methods
// write it around a call that is being built. Begin opens a parenthesis that only End closes, so
// the two must be called as a pair.
QString TvxOracleSyntaxProvider::CreateWrapperForStoredProc(const QString& call) const
{
  return QStringLiteral("TABLE(") + call + QLatin1Char(')');
}

void TvxOracleSyntaxProvider::BeginBuildWrapperForStoredProc(TSQLVavezar* vavezar,
                                                             TSQLVavezarSelectFormat*) const
{
  vavezar->WriteKeyword(u"Table");
  vavezar->WriteSymbol(u"(");
}

void TvxOracleSyntaxProvider::EndBuildWrapperForStoredProc(TSQLVavezar* vavezar,
                                                           TSQLVavezarSelectFormat*) const
{
  vavezar->WriteSymbol(u")");
}

// A closing / is read and not written.
const TvxRenderRewrites& TvxOracleSyntaxProvider::RenderRewrites() const
{
  // Built once, on the first call, and shared by all providers of this class; the returned
  // reference stays valid between calls.
  static const TvxRenderRewrites rewrites = [] {
    TvxRenderRewrites r;
    r.DroppedAtEnd = {{QStringLiteral("/"), QString()}};
    return r;
  }();
  return rewrites;
}

bool TvxOracleSyntaxProvider::IsFixedSizeType(const QString& typeName) const
{
  // The listed types are those declared with a length. The whole name is compared, ignoring case,
  // so "VARCHAR2" gives false and "NUMBER" gives true, but a name with its length attached matches
  // none of them.
  for (const char* sized : {"char", "nchar", "varchar", "nvarchar", "varchar2", "nvarchar2", "raw"})
    if (typeName.compare(QLatin1String(sized), Qt::CaseInsensitive) == 0)
      return false;
  return true;
}

// ---- Version and catalogue ----

void TvxOracleSyntaxProvider::DoDetectServerVersion(TvxBaseMetadataProvider* metadataProvider,
                                                    QObject* component)
{
  TvxCatalogueSyntaxProvider::DoDetectServerVersion(metadataProvider, component);
  // The catalogue reports a major number, which VersionOfMajor maps to the enum. qobject_cast
  // yields null when the component is not a TCustomConnection, and that null is passed on.
  SetServerVersion(VersionOfMajor(
      OracleCatalogue().CalcServerVersion(metadataProvider, qobject_cast<TCustomConnection*>(component))));
}

const TvxServerCatalogue* TvxOracleSyntaxProvider::ServerCatalogue() const
{
  return &OracleCatalogue();
}

// The two spaces after the inner ANDs are the server's text as it has always been sent.
const QString TvxOracleSyntaxProvider::FieldsSQL = QStringLiteral(
    "SELECT C.COLUMN_NAME, C.DATA_TYPE, C.CHAR_COL_DECL_LENGTH AS CHAR_LENGTH, C.DATA_PRECISION, "
    "C.DATA_SCALE, "
    "C.NULLABLE, C.DATA_DEFAULT, SUB.COLUMN_POSITION PK, COM.COMMENTS COMMENTS FROM ALL_TAB_COLUMNS C, ( "
    "SELECT "
    "COLUMN_NAME,COLUMN_POSITION FROM ALL_IND_COLUMNS WHERE (INDEX_OWNER,INDEX_NAME) = (SELECT "
    "OWNER,INDEX_NAME "
    "FROM ALL_CONSTRAINTS WHERE TABLE_NAME = TO_CHAR(:ObjectName) AND  OWNER = TO_CHAR(:ObjectSchema) AND  "
    "CONSTRAINT_TYPE = 'P')) SUB, ( SELECT COLUMN_NAME, COMMENTS FROM ALL_COL_COMMENTS WHERE "
    "TABLE_NAME=TO_CHAR(:ObjectName) AND OWNER=TO_CHAR(:ObjectSchema)) COM WHERE C.COLUMN_NAME = "
    "SUB.COLUMN_NAME(+) AND C.COLUMN_NAME = COM.COLUMN_NAME(+) AND C.TABLE_NAME = TO_CHAR(:ObjectName) AND "
    "C.OWNER = TO_CHAR(:ObjectSchema) ORDER BY SUB.COLUMN_POSITION,COLUMN_ID");

// Runs FieldsSQL with the object's name and schema bound, and maps the result columns onto field
// properties by name. Rows arrive with the primary key columns first, in key order, because Oracle
// sorts nulls last in ascending order; the others follow by COLUMN_ID.
void TvxOracleSyntaxProvider::LoadFieldsForObjectFromServer(TvxBaseSQLContext* context,
                                                            TCustomConnection* connection,
                                                            TvxMetadataObject* object)
{
  if (!object)
    return;
  DetectStep(context, connection);
  // The unquoted forms are needed because the values are compared with dictionary contents, where
  // quotes are not part of a name.
  QString schema = object->SchemaStrNotQuoted();
  if (schema.isEmpty())
    schema = GetEmptySchemaName(context)->Token();
  TvxMetadataFieldsFetcherFromDader fetcher(context, connection);
  fetcher.SetSQL(FieldsSQL);
  TParams& params = fetcher.Params();
  // FieldsSQL mentions each of the two parameters three times, yet each is created once; the names
  // here must match its :ObjectName and :ObjectSchema.
  params.CreateParam(TFieldType::ftWideString, QStringLiteral("ObjectName"), TParamType::ptInput)
      .SetAsString(object->NameStrNotQuoted());
  params.CreateParam(TFieldType::ftWideString, QStringLiteral("ObjectSchema"), TParamType::ptInput)
      .SetAsString(schema);
  // These names must equal the column names or aliases in the select list of FieldsSQL;
  // CHAR_LENGTH, PK and COMMENTS are aliases given there.
  fetcher.NameFieldName = QStringLiteral("COLUMN_NAME");
  fetcher.TypeFieldName = QStringLiteral("DATA_TYPE");
  fetcher.SizeFieldName = QStringLiteral("CHAR_LENGTH");
  fetcher.PrecisionFieldName = QStringLiteral("DATA_PRECISION");
  fetcher.ScaleFieldName = QStringLiteral("DATA_SCALE");
  fetcher.DefaultValueFieldName = QStringLiteral("DATA_DEFAULT");
  fetcher.NullableFieldName = QStringLiteral("NULLABLE");
  fetcher.NullableTrueValue = QStringLiteral("Y");
  // PK is the column's position in the primary key index, or null through the outer join when the
  // column is not in the key. In a key on (A, B), B has 2.
  fetcher.PrimaryKeyFieldName = QStringLiteral("PK");
  fetcher.LongDescriptionFieldName = QStringLiteral("COMMENTS");
  fetcher.LoadFields(object->Fields());
}

// ---- Dates ----

namespace {

// The masks are for a date, a time and both together. In Oracle masks MI is minutes and MM is
// months, and HH24 counts hours from 0 to 23.
constexpr TvxDateConversionCall kToDate{"to_date", "YYYY-MM-DD", "HH24:MI:SS", "YYYY-MM-DD HH24:MI:SS"};

} // namespace

QString TvxOracleSyntaxProvider::GetDateString(const QDate& value) const
{
  return kToDate.Date(value);
}

QString TvxOracleSyntaxProvider::GetTimeString(const QTime& value) const
{
  return kToDate.Time(value);
}

QString TvxOracleSyntaxProvider::GetDateTimeString(const QDateTime& value) const
{
  // A value at exactly midnight is written with the date mask alone, since to_date fills a missing
  // time with 00:00:00. So 2020-05-01 00:00 uses YYYY-MM-DD, and 2020-05-01 00:01 uses the full
  // mask.
  return value.time() != QTime(0, 0) ? kToDate.DateTime(value) : GetDateString(value.date());
}

QString TvxOracleSyntaxProvider::GetDate(TSQLExpressionItem* expression) const
{
  // An empty string means no to_date text was obtained from the expression, and the inherited
  // reading is tried; GetTime and GetDateTime work the same way.
  const QString value = kToDate.StringOf(expression);
  return value.isEmpty() ? TvxCatalogueSyntaxProvider::GetDate(expression) : value;
}

QString TvxOracleSyntaxProvider::GetTime(TSQLExpressionItem* expression) const
{
  const QString value = kToDate.StringOf(expression);
  return value.isEmpty() ? TvxCatalogueSyntaxProvider::GetTime(expression) : value;
}

QString TvxOracleSyntaxProvider::GetDateTime(TSQLExpressionItem* expression) const
{
  const QString value = kToDate.StringOf(expression);
  return value.isEmpty() ? TvxCatalogueSyntaxProvider::GetDateTime(expression) : value;
}

// ---- Result types ----

bool TvxOracleSyntaxProvider::CalcAggregateCallType(TSQLExpressionAggregate* aggregate)
{
  // The shared rules have precedence: Oracle's are consulted only for aggregates they leave
  // unresolved.
  if (TvxCatalogueSyntaxProvider::CalcAggregateCallType(aggregate))
    return true;
  return OracleAggregateType(*this, aggregate);
}

bool TvxOracleSyntaxProvider::CalcFunctionCallType(TSQLExpressionItem* call) const
{
  if (TvxCatalogueSyntaxProvider::CalcFunctionCallType(call))
    return true;
  // The const_cast is needed because this method is const while OracleFunctionType is given a
  // non-const provider. The dynamic_cast passes null for a call that is not a
  // TSQLExpressionFunction.
  return OracleFunctionType(const_cast<TvxOracleSyntaxProvider&>(*this),
                            dynamic_cast<TSQLExpressionFunction*>(call));
}

// constinit makes the compiler reject any initializer that would have to run at startup, so the
// descriptor can be used from other static initializers whatever their order.
constinit const TvxDialectDescriptor TvxOracleSyntaxProvider::Dialect{&staticMetaObject, "oracle", "Or"};

} // namespace vx
