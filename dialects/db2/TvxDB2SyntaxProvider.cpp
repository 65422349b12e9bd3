/*
 * Ties the DB2 dialect together: it creates the scanner and parser, registers the extenders that
 * hold DB2 syntax, lists names and rewrites for output, reads the server catalogue and changes row
 * limits. The naming convention selects the separator between schema and object, also in the
 * catalogue checks. LoadMetadataObjects records which catalogue the server has in FQSYS2Catalogue,
 * and LoadFieldsForObjectFromServer later picks its query by that flag, so objects should be
 * loaded before fields. Row limits are read from a statement as it stands but changed only on a
 * clone.
 */
#include "dialects/db2/TvxDB2SyntaxProvider.h"

#include "core/ast/TSQLFromSource.h"
#include "core/ast/TSQLLimit.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/builder/TSQLVavezar.h"
#include "core/ast/TSQLExpressionOperators.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxRenderRewrites.h"
#include "core/providers/TvxSpacedTildeExtender.h"
#include "core/providers/VxNameLists.h"
#include "dialects/db2/DB2Parser.h"
#include "dialects/db2/DB2Scanner.h"
#include "dialects/db2/TDB2SQLClauses.h"
#include "dialects/shared/TvxDialectDescriptor.h"
#include "dialects/shared/VxRowNumberLimits.h"
#include "dialects/sql2003/TvxSQL2003SyntaxProvider.h"
#include "metadata/TvxMetadataFieldsFetcher.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/VxLoadMetadataHelpers.h"
#include "metadata/catalogue/VxServerCatalogues.h"

namespace vx {

namespace {

// Returns the only query of a statement, or null for a null statement, a union of several queries
// or a single item of another class, such as a bracketed group. Callers use null to tell that a
// limit cannot be read from or put on one query directly.
TSQLSubDaderSelectExpression* SingleSelect(const TSQLSubSelectStatement* statement)
{
  return statement && statement->GetCount() == 1
             ? dynamic_cast<TSQLSubDaderSelectExpression*>(statement->GetItems(0))
             : nullptr;
}

} // namespace

TvxDB2SyntaxProvider::TvxDB2SyntaxProvider(QObject* owner) : TvxCatalogueSyntaxProvider(owner)
{
  // These pairings decide which nodes can carry DB2 parts: a statement its trailing clauses, a
  // table its scope and sample, a derived table its prefix.
  RegisterExtender(&TSQLSelectStatement::StaticClass(), &TDB2SQLSelectStatementExtender::StaticClass());
  RegisterExtender(&TSQLFromObject::StaticClass(), &TDB2SQLFromObjectExtender::StaticClass());
  RegisterExtender(&TSQLFromDader::StaticClass(), &TDB2SQLFromDaderExtender::StaticClass());
  // "~" before a word would read back as one identifier.
  RegisterExtender(&TSQLExpressionOperatorPrefix::StaticClass(), &TvxSpacedTildeExtender::StaticClass());
  // The first placeholder takes the columns and the second the source, which gets the alias a. One
  // row is enough, since the query is run for its column descriptions.
  SetDaderToLoadFieldsTemplateDefault(QStringLiteral("select %0:s from %1:s a fetch first row only"));
}

void TvxDB2SyntaxProvider::Assign(const TPersistent* source)
{
  TvxCatalogueSyntaxProvider::Assign(source);
  // The source may be a provider of another dialect, which has no naming convention; the current
  // one is then kept. Going through the setter also sends the notifications when the value
  // differs.
  if (const auto* other = dynamic_cast<const TvxDB2SyntaxProvider*>(source))
    SetNamingConvention(other->FNamingConvention);
}

void TvxDB2SyntaxProvider::SetNamingConvention(TvxDb2NamingConventions value)
{
  // Setting the same value again must not notify, so listeners hear only of real changes.
  if (value == FNamingConvention)
    return;
  FNamingConvention = value;
  SendNotifications();
}

std::unique_ptr<TvxBaseScanner> TvxDB2SyntaxProvider::NewScanner() const
{
  return TvxBaseScanner::Create<DB2Scanner>();
}

std::unique_ptr<TvxBaseParser> TvxDB2SyntaxProvider::NewParser(TvxBaseScanner* scanner,
                                                               TvxBaseSQLContext* context) const
{
  return std::make_unique<DB2Parser>(scanner, context);
}

std::vector<int> TvxDB2SyntaxProvider::GetStringTokenIds() const
{
  return {db2::_HexStringLiteral, db2::_ASCIIStringLiteral, db2::_UnicodeStringLiteral,
          db2::_GraphicsStringLiteral};
}

void TvxDB2SyntaxProvider::GetStarAggregateNames(TSQLQualifiedNamesList& list) const
{
  // These are the aggregates that accept a star, as in COUNT(*) and COUNT_BIG(*).
  SetNames(list, {"Count", "Count_Big"});
}

void TvxDB2SyntaxProvider::Get1ParamAggregateNames(TSQLQualifiedNamesList& list) const
{
  SetNames(list, {"Grouping"});
}

void TvxDB2SyntaxProvider::GetPrefixed1ParamAggregateNames(TSQLQualifiedNamesList& list) const
{
  SetStandardAggregateNames(
      list, {"Count_Big", "StdDev", "StdDev_Samp", "Var", "Var_Pop", "Variance", "Var_Samp", "Variance_Samp"});
}

void TvxDB2SyntaxProvider::GetUnionOperatorsList(QStringList& strings) const
{
  // The base list comes first and the DB2 operators are appended, so the order of the inherited
  // entries does not change.
  TvxBaseSyntaxProvider::GetUnionOperatorsList(strings);
  strings << QStringLiteral("Except") << QStringLiteral("Except All") << QStringLiteral("Intersect")
          << QStringLiteral("Intersect All");
}

QString TvxDB2SyntaxProvider::GetObjectNameSeparator() const
{
  // Schema S and table T are joined as S/T under system naming and as S.T otherwise.
  return FNamingConvention == db2ncSystem ? QStringLiteral("/") : QStringLiteral(".");
}

QString TvxDB2SyntaxProvider::GetSimpleEmptyFromSubquery() const
{
  // SYSIBM.SYSDUMMY1 is DB2's one-row table; it serves here because the subquery needs a FROM
  // clause but no real data.
  return QStringLiteral("(SELECT NULL FROM SYSIBM.SYSDUMMY1)");
}

QString TvxDB2SyntaxProvider::GetEditPropsFormKey(const TObject* modelObject) const
{
  const QString key = StandardPropsFormKey(modelObject, QStringLiteral("TvxDaderPropsDb2Form"));
  // An empty key means that the shared lookup found no form for this object, and the base provider
  // is asked instead.
  return key.isEmpty() ? TvxBaseSyntaxProvider::GetEditPropsFormKey(modelObject) : key;
}

bool TvxDB2SyntaxProvider::IsFixedSizeType(const QString& typeName) const
{
  // The listed types take a length, so they are not of fixed size. The whole name is compared
  // without regard to case: VarChar gives false, Integer gives true, and a name with its length
  // attached, such as varchar(10), matches nothing and gives true.
  for (const char* sized : {"char", "character", "varchar", "graphic", "vargraphic"})
    if (typeName.compare(QLatin1String(sized), Qt::CaseInsensitive) == 0)
      return false;
  return true;
}

const TvxRenderRewrites& TvxDB2SyntaxProvider::RenderRewrites() const
{
  // Built on the first call and then shared by all providers of this class, so nothing in it may
  // depend on the state of one provider, such as its naming convention.
  static const TvxRenderRewrites rewrites = [] {
    TvxRenderRewrites r;
    r.Synonyms = {{QStringLiteral("MINUS"), QStringLiteral("EXCEPT")},
                  {QStringLiteral("NUM"), QStringLiteral("NUMERIC")},
                  {QStringLiteral("ROW"), QStringLiteral("ROWS")}};
    // Names read in system naming (lib/file) are written with dots; an aggregate called
    // with empty brackets is written with *.
    r.NameSeparator = QStringLiteral("/");
    r.StarInEmptyCall = true;
    return r;
  }();
  return rewrites;
}

QString TvxDB2SyntaxProvider::CreateWrapperForStoredProc(const QString& call) const
{
  // This returns the wrapped call as a string, while the next two methods write the opening and
  // closing parts around a call that is being built. Those two must be used as a pair.
  return SQL2003TableFunctionText(call);
}

void TvxDB2SyntaxProvider::BeginBuildWrapperForStoredProc(TSQLVavezar* vavezar,
                                                          TSQLVavezarSelectFormat*) const
{
  BeginSQL2003TableFunction(vavezar);
}

void TvxDB2SyntaxProvider::EndBuildWrapperForStoredProc(TSQLVavezar* vavezar, TSQLVavezarSelectFormat*) const
{
  EndSQL2003TableFunction(vavezar);
}

// ---- Catalogue ----

void TvxDB2SyntaxProvider::LoadMetadataObjects(TvxBaseSQLContext* context, TCustomConnection* connection,
                                               TvxMetadataContainer* container,
                                               const TvxMetadataFilter* filter,
                                               const TSQLQualifiedName* database)
{
  // The flag is cleared on every load, because the same provider may be used with another server
  // afterwards and the field query depends on it.
  FQSYS2Catalogue = false;
  const QString separator = GetObjectNameSeparator();
  // QSYS2 is chosen only when SYSIBM has no SYSTABLES and QSYS2 has one. The second check is not
  // run when the first table exists. With neither table present, loading goes on through the
  // ordinary catalogue path at the end.
  if (!context->IsTableExists(connection,
                              QStringLiteral("SYSIBM") + separator + QStringLiteral("SYSTABLES")) &&
      context->IsTableExists(connection, QStringLiteral("QSYS2") + separator + QStringLiteral("SYSTABLES"))) {
    FQSYS2Catalogue = true;
    // When the QSYS2 load reports failure, the base provider's general loading takes over,
    // bypassing the catalogue-driven class in between. The flag stays set, so fields are still
    // read from QSYS2.
    if (!LoadMetadataObjectsDB2usingQSYS2(context, connection, container, filter, database))
      TvxBaseSyntaxProvider::LoadMetadataObjects(context, connection, container, filter, database);
    return;
  }
  TvxCatalogueSyntaxProvider::LoadMetadataObjects(context, connection, container, filter, database);
}

// Builds the column query for one table. Both variants are a union of two halves that differ in
// how the type is named: a type with a schema of its own is written quoted and qualified, a
// built-in one as a bare name. The conditions on typeschema keep the halves apart, so a column is
// not returned under two type names.
QString TvxDB2SyntaxProvider::FieldsSQL(bool qsys2, const QString& schema, const QString& name)
{
  const QString s = CatalogueStringLiteral(schema);
  const QString n = CatalogueStringLiteral(name);
  // Here SYSIBM marks the built-in types: type ADDRESS of schema HR becomes "HR"."ADDRESS", while
  // INTEGER of SYSIBM stays INTEGER. The order by applies to the whole union and restores the
  // table's column order.
  if (!qsys2)
    return QStringLiteral(
               "select   colno, name, '\"' || trim(typeschema) || '\"' || '.' || '\"' || typename || "
               "'\"' as coltype,   length, scale, default, nulls, keyseq, identity, generated, remarks "
               "from sysibm.syscolumns where tbcreator=") +
           s + QStringLiteral(" and tbname=") + n +
           QStringLiteral(
               "  and HIDDEN<>'S' and trim(typeschema)<>'SYSIBM' union select   colno, name, typename "
               "as coltype, length, scale, default, nulls, keyseq, identity,   generated, remarks from "
               "sysibm.syscolumns where tbcreator=") +
           s + QStringLiteral(" and tbname=") + n +
           QStringLiteral("  and HIDDEN<>'S' and trim(typeschema)='SYSIBM' order by colno FOR FETCH ONLY");
  // Both halves of the QSYS2 query use this join, which is outer so that columns without a
  // matching statistics row are kept. A blank or null typeschema marks the built-in types in this
  // catalogue.
  const QString join = QStringLiteral(
      " from QSYS2.syscolumns SC LEFT OUTER JOIN SYSIBM.SQLSTATS KF On SC.TABLE_SCHEMA = KF.TABLE_SCHEM And "
      "SC.TABLE_NAME = KF.TABLE_NAME And SC.COLUMN_NAME = KF.COLUMN_NAME where dbname=");
  return QStringLiteral(
             "select  SC.colno, name, '\"' || trim(typeschema) || '\"' || '.' || '\"' || typename || "
             "'\"' as coltype,  length, scale, default, nulls, CARDINALITY AS keyseq, identity, "
             "generated, labeltext, remarks") +
         join + s + QStringLiteral(" and tbname=") + n +
         QStringLiteral(
             "  AND TYPESCHEMA<>' ' union select  SC.colno, name, coltype,  length, scale, default, "
             "nulls, CARDINALITY AS keyseq, identity, generated, labeltext, remarks") +
         join + s + QStringLiteral(" and tbname=") + n +
         QStringLiteral("  AND (TYPESCHEMA IS NULL OR TYPESCHEMA=' ') order by colno");
}

void TvxDB2SyntaxProvider::LoadFieldsForObjectFromServer(TvxBaseSQLContext* context,
                                                         TCustomConnection* connection,
                                                         TvxMetadataObject* object)
{
  TvxMetadataFieldsFetcherFromDader fetcher(context, connection);
  // The names are passed without quotes because the query compares them with catalogue values as
  // string literals. The field names set below must match the column names and aliases of both
  // query variants, such as coltype for the type.
  fetcher.SetSQL(FieldsSQL(FQSYS2Catalogue, object->SchemaStrNotQuoted(), object->NameStrNotQuoted()));
  fetcher.NameFieldName = QStringLiteral("NAME");
  fetcher.TypeFieldName = QStringLiteral("COLTYPE");
  fetcher.SizeFieldName = QStringLiteral("LENGTH");
  fetcher.ScaleFieldName = QStringLiteral("SCALE");
  fetcher.DefaultValueFieldName = QStringLiteral("DEFAULT");
  fetcher.NullableFieldName = QStringLiteral("NULLS");
  // The true values are the catalogue's codes: NULLS of Y makes a field nullable, and GENERATED of
  // A makes it read-only.
  fetcher.NullableTrueValue = QStringLiteral("Y");
  fetcher.PrimaryKeyFieldName = QStringLiteral("KEYSEQ");
  fetcher.ReadOnlyFieldName = QStringLiteral("GENERATED");
  fetcher.ReadOnlyTrueValue = QStringLiteral("A");
  fetcher.ShortDescriptionFieldName = QStringLiteral("REMARKS");
  fetcher.SetTrimSpaces(true);
  fetcher.SetTrimQuotes(true);
  fetcher.LoadFields(object->Fields());
}

const TvxServerCatalogue* TvxDB2SyntaxProvider::ServerCatalogue() const
{
  return &DB2Catalogue();
}

// ---- Row limits ----

bool TvxDB2SyntaxProvider::GetDaderLimits(TSQLSelectStatement* statement, QString& offset,
                                          QString& count) const
{
  // Both outputs are cleared first, so a caller never sees old values when the result is false.
  // Only FETCH FIRST is read here, and offset therefore comes back empty even on success.
  offset.clear();
  count.clear();
  TSQLSubDaderSelectExpression* select = SingleSelect(statement);
  // A FETCH FIRST without a written count also gives false. A null statement has already ended
  // here, since SingleSelect returns null for it, so its context can be used below.
  if (!select || !select->FetchFirst() || !select->FetchFirst()->RowCount())
    return false;
  TSQLExpressionItem* rows = select->FetchFirst()->RowCount();
  count = rows->SimpleSQL(statement->Context()->SQLVavezarExpressionForServer());
  return true;
}

std::unique_ptr<TSQLSelectStatement>
TvxDB2SyntaxProvider::TransformDaderLimits(TSQLSelectStatement* statement, const QString& offset,
                                           const QString& count) const
{
  if (!statement)
    return nullptr;
  TvxBaseSQLContext* context = statement->Context();
  // All changes go to this clone, and the caller's statement stays as it was. Column prefixes are
  // restored before any wrapping, while the columns still stand in their original queries.
  std::unique_ptr<TSQLSelectStatement> result = CloneNode(statement, context);
  result->RestoreColumnPrefixRecursive(true);
  // A union has no single query to take the limit, so it becomes a derived table inside a new
  // outer query. Its columns are expanded first, starting from the first query of the union.
  if (!SingleSelect(result.get())) {
    ExpandDaderColumns(result->FirstUnionSubDader());
    result = AsSelectStatement(WrapDader(std::move(result)));
  }
  // The old limit is removed before a new one is chosen, so empty offset and count together simply
  // leave an unlimited statement. With count 5 and no offset the result ends in FETCH FIRST 5 ROWS
  // ONLY; with offset 10 and count 5 both values go to the row-number form instead.
  SingleSelect(result.get())->SetFetchFirst(nullptr);
  if (!offset.isEmpty()) {
    // No window ordering of its own: the statement's ORDER BY numbers the rows when it has one.
    result = RowNumberLimits(*this, std::move(result), offset, count, QString());
  } else if (!count.isEmpty()) {
    // A count that does not parse adds no clause, and as the old one is already gone, the result
    // then has no limit.
    if (auto e = context->ParseExpression(count)) {
      auto clause = NewNode<TSQLFetchFirstClause>(context);
      clause->SetRowCount(std::move(e));
      SingleSelect(result.get())->SetFetchFirst(std::move(clause));
    }
  }
  // Repeated because the statement may by now have been wrapped or rebuilt with row numbers; the
  // final preparation then runs on the finished tree.
  result->RestoreColumnPrefixRecursive(true);
  result->PrepareAndFixupRecursive(nullptr);
  return result;
}

// constinit requires initialisation at compile time, so code that runs during the start-up of
// other files can already read the descriptor.
constinit const TvxDialectDescriptor TvxDB2SyntaxProvider::Dialect{&staticMetaObject, "db2", "D2"};

} // namespace vx
