/*
 * Describes SQL Server to the shared parser, builder and metadata loader. The constructor attaches
 * the dialect's extenders to the shared node classes, and the overrides supply names, operators,
 * row limits and date literals. FServerVersion is the state most decisions hang on: it is set by
 * hand or by detection and decides which syntax is parsed, offered and generated. Row limits are
 * read by GetDaderLimits and written by TransformDaderLimits, which works on a clone prepared by
 * TopOnly. Date literals are written as CONVERT calls and read back from the same form.
 */
#include "dialects/mssql/TvxMSSQLSyntaxProvider.h"

#include "core/ast/TSQLExpressionOperators.h"
#include "core/ast/TSQLGroupByList.h"
#include "core/ast/TSQLIdentifiersCollection.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/VxLogicalTransforms.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/parse/TvxBaseParser.h"
#include "dialects/mssql/MSSQLParser.h"
#include "dialects/mssql/MSSQLScanner.h"
#include "dialects/mssql/TMSSQLSubDaderSelectExpressionExtender.h"
#include "dialects/shared/VxRowNumberLimits.h"
#include "dialects/shared/VxTransactSQL.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "core/providers/VxTypeCastConstant.h"
#include "dialects/shared/TvxDialectDescriptor.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataQualifiedNamesList.h"
#include "metadata/VxLoadMetadataHelpers.h"
#include "metadata/catalogue/VxServerCatalogues.h"
#include "metadata/db/TDataSet.h"
#include "metadata/db/TCustomConnection.h"

namespace vx {

namespace {

// Null for a chain of several SELECTs, and also when the one item is not a plain SELECT, for
// example a nested chain in brackets. Callers use that to tell whether there is a single place for
// TOP.
TSQLSubDaderSelectExpression* SingleSelect(const TSQLSubSelectStatement* statement)
{
  return statement && statement->GetCount() == 1
             ? dynamic_cast<TSQLSubDaderSelectExpression*>(statement->GetItems(0))
             : nullptr;
}

} // namespace

TvxMSSQLSyntaxProvider::TvxMSSQLSyntaxProvider(QObject* owner)
    : TvxCatalogueSyntaxProvider(owner), FDefaultSchema(tsql::DefaultSchema())
{
  SetVersionDetectedBefore(crDefaultSchemas | crObjects | crRelations | crFields);
  // From here on a node of the class on the left carries the extender on the right, which is what
  // the MSSQL...Extender finders look for. Dropping a line would lose that part of the syntax,
  // such as COLLATE for expressions.
  RegisterExtender(&TSQLExpressionItem::StaticClass(), &TMSSQLExpressionItemExtender::StaticClass());
  RegisterExtender(&TSQLSubDaderSelectExpression::StaticClass(),
                   &TMSSQLSubDaderSelectExpressionExtender::StaticClass());
  RegisterExtender(&TSQLGroupByList::StaticClass(), &TMSSQLGroupByListExtender::StaticClass());
  RegisterExtender(&TSQLSubSelectStatement::StaticClass(), &TMSSQLSubSelectStatementExtender::StaticClass());
  // The top statement is registered apart from the subqueries because its extender also opens the
  // global indent.
  RegisterExtender(&TSQLSelectStatement::StaticClass(), &TMSSQLSelectStatementExtender::StaticClass());
  RegisterExtender(&TSQLFromSource::StaticClass(), &TMSSQLFromSourceExtender::StaticClass());
  SetIdentCaseSens(TvxIdentCaseSensitivity::icsNonSensitive);
  // TOP 0 makes the server return the column descriptions without any rows, which is all that
  // loading fields needs.
  SetDaderToLoadFieldsTemplateDefault(QStringLiteral("select top 0 %0:s from %1:s a"));
}

void TvxMSSQLSyntaxProvider::Assign(const TPersistent* source)
{
  TvxBaseSyntaxProvider::Assign(source);
  // Going through the setter also sets detection again from the copied version: a concrete version
  // switches it off here, and Auto switches it on.
  if (const auto* other = dynamic_cast<const TvxMSSQLSyntaxProvider*>(source))
    SetServerVersion(other->ServerVersion());
}

// ---- Server version ----

void TvxMSSQLSyntaxProvider::StoreServerVersion(TvxRDServerVersionMSSQL value)
{
  // An unchanged value sends no notifications, so the setters below can call this repeatedly
  // without alarming listeners.
  if (FServerVersion == value)
    return;
  FServerVersion = value;
  SendNotifications();
}

void TvxMSSQLSyntaxProvider::SetServerVersion(TvxRDServerVersionMSSQL value)
{
  // The version has to be stored before detection is changed. Setting 2005 on a provider still at
  // Auto stores 2005 first, so SetDetectServerVersion(false) finds a concrete version and keeps
  // it; in the other order it would first settle on 2008 and notify listeners of a version nobody
  // chose.
  StoreServerVersion(value);
  SetDetectServerVersion(value == svMSSQLAuto);
}

// Auto stays only while detection is on: switching it off from Auto settles on 2008.
void TvxMSSQLSyntaxProvider::SetDetectServerVersion(bool value)
{
  TvxCatalogueSyntaxProvider::SetDetectServerVersion(value);
  // The flag is read back from the base class instead of trusting the argument, so the stored
  // version follows the state the base really took.
  if (GetDetectServerVersion())
    StoreServerVersion(svMSSQLAuto);
  else if (FServerVersion == svMSSQLAuto)
    StoreServerVersion(svMSSQL2008);
}

// Maps the server's major version to the enum. Majors up to 7 give svMSSQL7, zero and negative
// numbers included, and 12 or more give svMSSQL2014, so a newer server is handled as the newest
// version known here.
TvxRDServerVersionMSSQL TvxMSSQLSyntaxProvider::VersionOfMajor(int major)
{
  if (major <= 7)
    return svMSSQL7;
  if (major >= 12)
    return svMSSQL2014;
  // Relies on the enum listing the versions in the order of their majors without gaps: major 9
  // gives svMSSQL7 + 2, which is 2005, and major 10 gives svMSSQL7 + 3, which is 2008.
  return TvxRDServerVersionMSSQL(svMSSQL7 + (major - 7));
}

void TvxMSSQLSyntaxProvider::DoDetectServerVersion(TvxBaseMetadataProvider* metadataProvider,
                                                   QObject* component)
{
  TvxCatalogueSyntaxProvider::DoDetectServerVersion(metadataProvider, component);
  // Stores the result directly instead of calling SetServerVersion, which would switch detection
  // off as soon as a concrete version was found. A component that is not a TCustomConnection
  // reaches the catalogue as a null connection.
  StoreServerVersion(VersionOfMajor(
      MSSQLCatalogue().CalcServerVersion(metadataProvider, qobject_cast<TCustomConnection*>(component))));
}

int TvxMSSQLSyntaxProvider::ParserVersion() const
{
  // Turns the enum back into a major number, which works while svMSSQL7 has the value 1: 2008
  // stands three places further, so it is 4 and gives 10. Auto parses as 12, so an undetected
  // server gets the widest syntax.
  return FServerVersion == svMSSQLAuto ? 12 : 6 + int(FServerVersion);
}

void TvxMSSQLSyntaxProvider::SetParserParams(TvxBaseParser& parser) const
{
  TvxCatalogueSyntaxProvider::SetParserParams(parser);
  parser.SetVersion(ParserVersion());
}

// ---- Dialect description ----

std::unique_ptr<TvxBaseScanner> TvxMSSQLSyntaxProvider::NewScanner() const
{
  return TvxBaseScanner::Create<MSSQLScanner>();
}

std::unique_ptr<TvxBaseParser> TvxMSSQLSyntaxProvider::NewParser(TvxBaseScanner* scanner,
                                                                 TvxBaseSQLContext* context) const
{
  return std::make_unique<MSSQLParser>(scanner, context);
}

std::vector<int> TvxMSSQLSyntaxProvider::GetStringTokenIds() const
{
  // Both 'text' and N'text' count as string literals; they are separate tokens in the scanner.
  return {mssql::_ASCIIStringLiteral, mssql::_UnicodeStringLiteral};
}

QString TvxMSSQLSyntaxProvider::GetQuoteBegin() const
{
  return tsql::QuoteBegin();
}

QString TvxMSSQLSyntaxProvider::GetQuoteEnd() const
{
  return tsql::QuoteEnd();
}

void TvxMSSQLSyntaxProvider::GetStarAggregateNames(TSQLQualifiedNamesList& list) const
{
  tsql::StarAggregateNames(list);
}

void TvxMSSQLSyntaxProvider::Get1ParamAggregateNames(TSQLQualifiedNamesList& list) const
{
  // Left empty on purpose for this dialect: the aggregates are handed out by
  // GetPrefixed1ParamAggregateNames, whose argument may follow a prefix such as DISTINCT.
  list.Clear();
}

void TvxMSSQLSyntaxProvider::GetPrefixed1ParamAggregateNames(TSQLQualifiedNamesList& list) const
{
  tsql::PrefixedAggregateNames(list);
}

// The names as the server documents them, in the spelling a call is written with.
void TvxMSSQLSyntaxProvider::GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const
{
  // The inherited names come first and these are added to them. The list does not depend on the
  // server version.
  TvxCatalogueSyntaxProvider::GetBuiltinFunctionNames(list);
  // clang-format off
  for (const char* name :
       {"Rank", "Dense_Rank", "NTile", "Row_Number", "DateAdd", "DateDiff", "DateName", "DatePart", "Day",
        "GetDate", "GetUTCDate", "Month", "Year", "Abs", "Degrees", "Rand", "ACos", "Exp", "Round", "ASin", "Floor",
        "Sign", "ATan", "Log", "Sin", "ATn2", "Log10", "SqRt", "Ceiling", "Pi", "Square", "Cos", "Power", "Tan",
        "Cot", "Radians", "Col_Length", "FullTextCatalogProperty", "Col_Name", "FullTextServiceProperty",
        "ColumnProperty", "Index_Col", "DatabaseProperty", "IndexKey_Property", "DatabasePropertyEx",
        "IndexProperty", "Db_Id", "Object_Id", "Db_Name", "Object_Name", "File_Id", "ObjectProperty", "File_IdEx",
        "ObjectPropertyEx", "File_Name", "SQL_Variant_Property", "FileGroup_Id", "Type_Id", "FileGroup_Name",
        "Type_Name", "FileGroupProperty", "TypeProperty", "FileProperty", "Has_Perms_By_Name", "Is_Member",
        "Is_SrvRoleMember", "Permissions", "Schema_Id", "Schema_Name", "SUser_Id", "SUser_SId", "SUser_SName",
        "SUser_Name", "User_Id", "User_Name", "ASCII", "NChar", "SoundEx", "Char", "PatIndex", "Space",
        "CharIndex", "QuoteName", "Str", "Difference", "Replace", "Stuff", "Left", "Replicate", "SubString", "Len",
        "Reverse", "Unicode", "Lower", "Right", "Upper", "LTrim", "RTrim", "App_Name", "Cast", "Convert",
        "Coalesce", "CollationProperty", "Columns_Updated", "DataLength", "Error_Line", "Error_Message",
        "Error_Number", "Error_Procedure", "Error_Severity", "Error_State", "FormatMessage", "GetANSINull",
        "Host_Id", "Host_Name", "Ident_Current", "Ident_Incr", "Ident_Seed", "Identity", "IsDate", "IsNull",
        "IsNumeric", "NewId", "NullIf", "ParseName", "RowCount_Big", "Scope_Identity", "ServerProperty",
        "SessionProperty", "Stats_Date", "Update", "XAct_State", "TextValid", "TextPtr", "Parse", "Try_Convert",
        "Try_Parse", "DateFromParts", "Datetime2FromParts", "DatetimeFromParts", "DatetimeOffsetFromParts",
        "EOMonth", "SmallDatetimeFromParts", "TimeFromParts", "Choose", "IIF", "Concat", "Format", "Cume_Dist",
        "Lead", "First_Value", "Percentile_Cont", "Lag", "Percentile_Disc", "Last_Value", "Percent_Rank"})
    list.AddBuiltin(QString::fromLatin1(name));
  // clang-format on
}

void TvxMSSQLSyntaxProvider::GetComparisonOperators(QStringList& strings) const
{
  strings = tsql::ComparisonOperators();
}

void TvxMSSQLSyntaxProvider::GetUnionOperatorsList(QStringList& strings) const
{
  TvxCatalogueSyntaxProvider::GetUnionOperatorsList(strings);
  // EXCEPT and INTERSECT came with 2005; older servers keep just the inherited operators.
  if (IsVersion2005OrLater())
    strings << QStringLiteral("Except") << QStringLiteral("Intersect");
}

// Lists the differences between a text as read and as written that do not count as changes. It is
// built once, on the first call, and the same object is returned by reference afterwards, so it
// must not depend on the provider's version or settings.
const TvxRenderRewrites& TvxMSSQLSyntaxProvider::RenderRewrites() const
{
  static constexpr const char* kTableHints[] = {"INDEX",          "FASTFIRSTROW",
                                                "FORCESCAN",      "FORCESEEK",
                                                "HOLDLOCK",       "NOLOCK",
                                                "NOWAIT",         "PAGLOCK",
                                                "READCOMMITTED",  "READCOMMITTEDLOCK",
                                                "READPAST",       "READUNCOMMITTED",
                                                "REPEATABLEREAD", "ROWLOCK",
                                                "SERIALIZABLE",   "SPATIAL_WINDOW_MAX_CELLS",
                                                "TABLOCK",        "TABLOCKX",
                                                "UPDLOCK",        "XLOCK",
                                                "NOEXPAND",       "KEEPIDENTITY",
                                                "KEEPDEFAULTS",   "IGNORE_CONSTRAINTS",
                                                "IGNORE_TRIGGERS"};
  static const TvxRenderRewrites rewrites = [] {
    TvxRenderRewrites r;
    // FETCH NEXT and FETCH FIRST mean the same in T-SQL, as do ROW and ROWS, so either spelling
    // may stand for the other.
    r.Synonyms = {{QStringLiteral("NEXT"), QStringLiteral("FIRST")},
                  {QStringLiteral("ROW"), QStringLiteral("ROWS")}};
    // Each pair holds a token and the token it may be added before, here a join hint ahead of
    // JOIN, as in INNER LOOP JOIN.
    for (const char* hint : {"LOOP", "HASH", "MERGE", "REMOTE"})
      r.AddedBefore.emplace_back(QString::fromLatin1(hint), QStringLiteral("JOIN"));
    // T-SQL lets the commas between table hints, and in some cases WITH, be left out. So (NOLOCK
    // ROWLOCK) may come back as WITH (NOLOCK, ROWLOCK), and both additions have to be accepted
    // before every hint.
    for (const char* hint : kTableHints) {
      r.AddedBefore.emplace_back(QStringLiteral(","), QString::fromLatin1(hint));
      // The brackets compare as dropped, so WITH stands right before the first hint.
      r.AddedBefore.emplace_back(QStringLiteral("WITH"), QString::fromLatin1(hint));
    }
    // GO batch separators are read and not written; an aggregate called with empty
    // brackets is written with *.
    r.DroppedAtEnd = {{QStringLiteral("GO"), QString()}};
    r.StarInEmptyCall = true;
    return r;
  }();
  return rewrites;
}

bool TvxMSSQLSyntaxProvider::IsSupportTransactSQLJoins() const
{
  // The old outer joins *= and =* are limited to these two versions. Auto gives false.
  return FServerVersion == svMSSQL7 || FServerVersion == svMSSQL2000;
}

// Fixed here means that the type name takes no length: "int" gives true and "VarChar" gives false,
// whatever the case. char and binary are listed because they are declared with a length, even
// though their storage is fixed. A name not in the list gives true.
bool TvxMSSQLSyntaxProvider::IsFixedSizeType(const QString& typeName) const
{
  static const QStringList sized{QStringLiteral("char"),   QStringLiteral("varchar"),
                                 QStringLiteral("nchar"),  QStringLiteral("nvarchar"),
                                 QStringLiteral("binary"), QStringLiteral("varbinary")};
  return !sized.contains(typeName, Qt::CaseInsensitive);
}

QString TvxMSSQLSyntaxProvider::GetEditPropsFormKey(const TObject* modelObject) const
{
  const QString key = StandardPropsFormKey(modelObject, QStringLiteral("TvxDaderPropsMSForm"));
  return key.isEmpty() ? TvxCatalogueSyntaxProvider::GetEditPropsFormKey(modelObject) : key;
}

// Text of an expression as the server should receive it, written with the context's server
// vavezar. A null expression or one without a context gives an empty string, which the limit
// methods treat as no value. The const_cast is needed because SimpleSQL is called on a non-const
// node.
QString TvxMSSQLSyntaxProvider::ServerText(const TSQLExpressionItem* expression)
{
  TvxBaseSQLContext* context = expression ? expression->Context() : nullptr;
  return context ? const_cast<TSQLExpressionItem*>(expression)
                       ->SimpleSQL(context->SQLVavezarExpressionForServer())
                 : QString();
}

bool TvxMSSQLSyntaxProvider::IsUnionSubDaderWithInto(const TSQLSubDaderSelectExpression* select)
{
  const auto* x = MSSQLSelectExtender(select);
  return x && x->Into();
}

// ---- Row limits ----

bool TvxMSSQLSyntaxProvider::IsSupportLimitOffset() const
{
  // From 2005 on an offset can be written one way or another: with ROW_NUMBER() on 2005 and 2008,
  // with OFFSET later. TransformDaderLimits makes that choice.
  return IsVersion2005OrLater();
}

bool TvxMSSQLSyntaxProvider::IsSupportOrderByIn(const TSQLSubDaderSelectExpression* select,
                                                const TSQLGroupByList*,
                                                const TSQLSubSelectStatement* subQuery) const
{
  // The outermost query may always be ordered. Inside a subquery SQL Server rejects ORDER BY
  // unless something makes the order matter: TOP, OFFSET or a FOR clause, looked for on both the
  // statement and the SELECT.
  if (!subQuery)
    return true;
  const TMSSQLSubSelectStatementExtender* statement = MSSQLStatementExtender(subQuery);
  const TMSSQLSubDaderSelectExpressionExtender* top = MSSQLSelectExtender(select);
  return subQuery->ResultOffset() || subQuery->FetchFirst() || (statement && statement->ForClause()) ||
         (select && (select->ResultOffset() || select->FetchFirst())) || (top && top->Top());
}

bool TvxMSSQLSyntaxProvider::IsGroupByKeyOrderSignificant(const TSQLGroupByList& groupBy) const
{
  // With ROLLUP the key order decides the subtotals: a, b gives subtotals per a, while b, a gives
  // them per b. CUBE is treated the same way, so its keys are not reordered either.
  const TMSSQLGroupByListExtender* x = MSSQLGroupByExtender(&groupBy);
  return x && x->With() != TMSSQLGroupByWith::gwNone;
}

// Returns true when the statement carries a limit, even if no text could be read for it, so
// callers must look at offset and count separately. The places are tried from outside in: OFFSET
// and FETCH on the statement, then on its single SELECT, then TOP. The first that is found wins
// and the others are not read.
bool TvxMSSQLSyntaxProvider::GetDaderLimits(TSQLSelectStatement* statement, QString& offset,
                                            QString& count) const
{
  offset.clear();
  count.clear();
  if (!statement)
    return false;
  const auto readStandard = [&](const TSQLResultOffsetClause* o, const TSQLFetchFirstClause* f) {
    if (o && o->Offset())
      offset = ServerText(o->Offset());
    if (f && f->RowCount())
      count = ServerText(f->RowCount());
  };
  if (statement->ResultOffset() || statement->FetchFirst()) {
    readStandard(statement->ResultOffset(), statement->FetchFirst());
    return true;
  }
  // In a chain of SELECTs a TOP limits just its own member, not the whole result, so it is not
  // reported as a limit of the statement.
  TSQLSubDaderSelectExpression* select = SingleSelect(statement);
  if (!select)
    return false;
  if (select->ResultOffset() || select->FetchFirst()) {
    readStandard(select->ResultOffset(), select->FetchFirst());
    return true;
  }
  const auto* x = MSSQLSelectExtender(select);
  if (!x || !x->Top())
    return false;
  // A TOP of another class, such as a percentage, has no row count to report: count stays empty,
  // yet the result is true.
  if (const auto* rows = dynamic_cast<const TSQLSubDaderTopRows*>(x->Top()); rows && rows->RowCount())
    count = ServerText(rows->RowCount());
  return true;
}

// Returns a clone of the statement whose single SELECT has TOP count, or no TOP if count is empty
// or does not parse. The original is not changed. The statement must not be null;
// TransformDaderLimits checks that first.
std::unique_ptr<TSQLSelectStatement> TvxMSSQLSyntaxProvider::TopOnly(TSQLSelectStatement* statement,
                                                                     const QString& count,
                                                                     bool expandBeforeWrap) const
{
  TvxBaseSQLContext* context = statement->Context();
  std::unique_ptr<TSQLSelectStatement> result = CloneNode(statement, context);
  result->RestoreColumnPrefixRecursive(true);
  // One TOP cannot limit a whole chain, so a UNION becomes the source of an outer SELECT, which
  // then takes it. The columns are expanded before wrapping if asked, while the first SELECT of
  // the chain can still be reached.
  if (!SingleSelect(result.get())) {
    if (expandBeforeWrap)
      ExpandDaderColumns(result->FirstUnionSubDader());
    result = AsSelectStatement(WrapDader(std::move(result)));
  }
  TSQLSubDaderSelectExpression* select = SingleSelect(result.get());
  if (auto* x = MSSQLSelectExtender(select)) {
    // An existing TOP is removed even if there is no new count, since SQL Server does not allow
    // TOP and OFFSET in the same query.
    x->SetTop(nullptr);
    if (!count.isEmpty())
      if (auto e = context->ParseExpression(count)) {
        auto top = NewNode<TSQLSubDaderTopRows>(context);
        top->SetRowCount(std::move(e));
        x->SetTop(std::move(top));
      }
  }
  return result;
}

// Builds a copy of the statement limited to count rows after skipping offset rows. Without an
// offset, TOP alone does it: an empty offset and count 5 give TOP 5. With offset 10 and count 5,
// TOP is left out and the paging is added below, by ROW_NUMBER() or by OFFSET 10 FETCH 5 depending
// on the version. An empty count means no upper limit, and a null statement gives null.
std::unique_ptr<TSQLSelectStatement>
TvxMSSQLSyntaxProvider::TransformDaderLimits(TSQLSelectStatement* statement, const QString& offset,
                                             const QString& count) const
{
  if (!statement)
    return nullptr;
  // Neither OFFSET nor ROW_NUMBER() exists before 2005: paging there cannot be written.
  if (!offset.isEmpty() && (FServerVersion == svMSSQL7 || FServerVersion == svMSSQL2000))
    throw Exception(
        QStringLiteral("%1 before 2005 cannot skip rows: no offset can be applied").arg(ServerName()));
  std::unique_ptr<TSQLSelectStatement> result =
      TopOnly(statement, offset.isEmpty() ? count : QString(), true);
  TvxBaseSQLContext* context = result->Context();
  if (TSQLSubDaderSelectExpression* select = SingleSelect(result.get())) {
    // The limits are put on the statement, so those of the inner SELECT are cleared to keep them
    // from being applied as well.
    select->SetResultOffset(nullptr);
    select->SetFetchFirst(nullptr);
  }
  if (!offset.isEmpty()) {
    if (FServerVersion == svMSSQL2005 || FServerVersion == svMSSQL2008) {
      // ROW_NUMBER() demands an ORDER BY in its OVER clause. @@version has the same value in every
      // row, so this text meets the demand without preferring any row.
      result = RowNumberLimits(*this, std::move(result), offset, count, QStringLiteral("order by @@version"));
    } else {
      // Reached for 2012 and later, and for Auto. An offset that does not parse adds no clause.
      if (auto e = context->ParseExpression(offset)) {
        auto clause = NewNode<TSQLResultOffsetClause>(context);
        clause->SetOffset(std::move(e));
        result->SetResultOffset(std::move(clause));
      }
      if (!count.isEmpty())
        if (auto e = context->ParseExpression(count)) {
          auto clause = NewNode<TSQLFetchFirstClause>(context);
          clause->SetRowCount(std::move(e));
          result->SetFetchFirst(std::move(clause));
        }
      // SQL Server accepts OFFSET only as part of ORDER BY. An ordering on the statement or on its
      // single SELECT counts, and either one is kept.
      const TSQLSubDaderSelectExpression* select = SingleSelect(result.get());
      if (!result->OrderBy() && !(select && select->OrderBy())) {
        auto orderBy = NewNode<TSQLOrderByClause>(context);
        auto item = NewNode<TSQLOrderByItem>(context);
        item->SetExpression(context->ParseExpression(QStringLiteral("'a'")));
        orderBy->Add(std::move(item));
        result->SetOrderBy(std::move(orderBy));
      }
    }
  }
  // Has to come last, when the new nodes are in the tree, so that they are prepared together with
  // the rest.
  result->PrepareAndFixupRecursive(nullptr);
  return result;
}

// ---- Catalogue ----

const TvxServerCatalogue* TvxMSSQLSyntaxProvider::ServerCatalogue() const
{
  return &MSSQLCatalogue();
}

void TvxMSSQLSyntaxProvider::GetDefaultSchemaNames(TvxBaseSQLContext* context, TCustomConnection* connection,
                                                   TSQLIdentifiersCollection* schemas)
{
  TvxCatalogueSyntaxProvider::GetDefaultSchemaNames(context, connection, schemas);
  // SQL Server looks up an unqualified name in the user's default schema and then in dbo, so dbo
  // is added even if the catalogue did not report it. The check avoids listing it twice.
  if (schemas && !schemas->ContainsSameIdStr(QStringLiteral("dbo")))
    schemas->AddIdentifier(QStringLiteral("dbo"));
}

// The names are built from their parts, not pasted into a text that is parsed again,
// so a schema or an aggregate whose name needs brackets keeps it whole.
void TvxMSSQLSyntaxProvider::LoadMetadataCustomAggregateNames(TvxBaseSQLContext* context,
                                                              TCustomConnection* connection,
                                                              TvxMetadataContainer* container,
                                                              const TSQLQualifiedName* database)
{
  // Adds the names of the database's CLR aggregates to the container, which keeps what it already
  // holds. Without a container or a provider able to run catalogue SQL nothing is read.
  DetectStep(context, connection);
  TvxBaseMetadataProvider* provider = context ? context->MetadataProvider() : nullptr;
  if (!container || !CanRunCatalogueSQL(provider))
    return;
  try {
    // Owns the default name for the whole try block, because database is pointed at it below and
    // is used until the last row.
    std::unique_ptr<TSQLQualifiedName> current;
    if (!database || database->GetCount() == 0) {
      current = GetDefaultDatabaseName(context, connection);
      if (!current)
        return;
      database = current.get();
    }
    // The prefix goes before every sys view: for a database named Sales the query reads
    // Sales.sys.objects, so the aggregates of that database are listed whatever the connection's
    // current one is.
    const QString prefix = const_cast<TSQLQualifiedName*>(database)->GetQualifiedNameForServer() + u'.';
    // Type 'AF' is a CLR aggregate function, and is_output = 1 selects the parameter row that
    // describes its return value. Of the columns, just the schema and object names are used below.
    const QString sql =
        QStringLiteral(
            "SELECT u.name AS SCHEMA_NAME, o.name AS OBJECT_NAME, rs.name AS RETURN_TYPE_SCHEMA, rt.name "
            "AS RETURN_TYPE, r.max_length AS RETURN_TYPE_LENGTH, r.precision AS RETURN_TYPE_PRECISION, "
            "r.scale AS RETURN_TYPE_SCALE FROM %1sys.objects o INNER JOIN %1sys.schemas u ON u.schema_id "
            "= o.schema_id INNER JOIN %1sys.parameters r ON (r.object_id = o.object_id) AND (r.is_output "
            "= 1) INNER JOIN %1sys.types rt ON r.user_type_id = rt.user_type_id INNER JOIN %1sys.schemas "
            "rs ON rs.schema_id = rt.schema_id WHERE o.type = 'AF' ")
            .arg(prefix);
    const std::unique_ptr<TDataSet> dataset = provider->ExecSQLDatasetUR(connection, sql, nullptr);
    if (!dataset)
      return;
    for (dataset->First(); !dataset->Eof(); dataset->Next()) {
      // Each name starts as a copy of the database name and gets schema and object appended,
      // giving database.schema.aggregate.
      std::unique_ptr<TSQLQualifiedName> name = CloneNode(database, context);
      name->AddName(dataset->FieldByName(QStringLiteral("SCHEMA_NAME")).AsString(), false);
      name->AddName(dataset->FieldByName(QStringLiteral("OBJECT_NAME")).AsString(), false);
      // A negative index means the name is not listed yet, so loading again adds no duplicates.
      if (container->CustomAggregateFunctions()->FindByName(name.get()) < 0)
        container->CustomAggregateFunctions()->Add(name.get());
    }
  } catch (const std::exception&) {
    // The names read so far stay; a failing catalogue leaves the rest unknown.
  }
}

// ---- Date and time literals ----

namespace {

// Spells a literal as CONVERT with an explicit style, for example convert(datetime, '2024-03-05',
// 120). The style fixes how the server reads the text, which would otherwise depend on the
// session's language and date format.
QString Converted(const QString& type, const QString& text, int style)
{
  return QStringLiteral("convert(%1, '%2', %3)").arg(type, text).arg(style);
}

} // namespace

QString TvxMSSQLSyntaxProvider::GetDateString(const QDate& value) const
{
  return Converted(QStringLiteral("datetime"), value.toString(QStringLiteral("yyyy-MM-dd")), 120);
}

QString TvxMSSQLSyntaxProvider::GetTimeString(const QTime& value) const
{
  // Older servers read the time of day into a datetime of 1900-01-01.
  return Converted(HasTimeType() ? QStringLiteral("time") : QStringLiteral("datetime"),
                   value.toString(QStringLiteral("HH:mm:ss")), 108);
}

QString TvxMSSQLSyntaxProvider::GetDateTimeString(const QDateTime& value) const
{
  // A datetime converted from a date alone is midnight, so the shorter literal has the same value.
  if (value.time() == QTime(0, 0))
    return GetDateString(value.date());
  return Converted(QStringLiteral("datetime"), value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), 120);
}

// Reads back constants in the form Converted writes. Brackets around the call are ignored, and the
// target must be a standard type. An empty string means that the expression was not recognised,
// which is the callers' signal to try another type or the inherited method.
QString TvxMSSQLSyntaxProvider::GetConvertedStringValue(TSQLExpressionItem* expression,
                                                        const QString& typeName)
{
  if (!expression)
    return QString();
  auto* convert = dynamic_cast<TSQLExpressionConvert*>(ExpressionRemoveBrackets(expression));
  if (!convert || !dynamic_cast<TSQLTypeStandard*>(convert->TargetType()))
    return QString();
  return TypeCastConstantValue(convert, typeName);
}

QString TvxMSSQLSyntaxProvider::GetDate(TSQLExpressionItem* expression) const
{
  // Asks for DateTime, not Date, because GetDateString writes dates as datetime.
  const QString value = GetConvertedStringValue(expression, QStringLiteral("DateTime"));
  return value.isEmpty() ? TvxCatalogueSyntaxProvider::GetDate(expression) : value;
}

QString TvxMSSQLSyntaxProvider::GetTime(TSQLExpressionItem* expression) const
{
  QString value = GetConvertedStringValue(expression, QStringLiteral("Time"));
  // Where there is no time type, a time is written as a datetime.
  if (value.isEmpty() && !HasTimeType())
    value = GetConvertedStringValue(expression, QStringLiteral("DateTime"));
  return value.isEmpty() ? TvxCatalogueSyntaxProvider::GetTime(expression) : value;
}

QString TvxMSSQLSyntaxProvider::GetDateTime(TSQLExpressionItem* expression) const
{
  const QString value = GetConvertedStringValue(expression, QStringLiteral("DateTime"));
  return value.isEmpty() ? TvxCatalogueSyntaxProvider::GetDateTime(expression) : value;
}

// constinit guarantees that the descriptor is ready before any dynamic initialisation runs, so
// static objects elsewhere can use it whatever their order.
constinit const TvxDialectDescriptor TvxMSSQLSyntaxProvider::Dialect{&staticMetaObject, "mssql", "MS"};

} // namespace vx
