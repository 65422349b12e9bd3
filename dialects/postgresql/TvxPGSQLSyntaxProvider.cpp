/*
 * Supplies the PostgreSQL side of the shared syntax provider: scanner and parser, word and name
 * lists, extenders, catalogue access and row limits. The constructor registers an extender class
 * for each of three statement node types, and later methods find INTO and the limits by casting a
 * node's extender back to those classes. The comparison operators are the provider's own state;
 * they start from the parser's defaults and are passed to a parser in SetParserParams. Name lists
 * and limit handling mostly delegate to pgsql_family, while aggregates defined on the server are
 * read by a query and added to the metadata container.
 */
#include "dialects/postgresql/TvxPGSQLSyntaxProvider.h"

#include "core/ast/TSQLIdentifiersCollection.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "dialects/postgresql/PGSQLActions.h"
#include "dialects/postgresql/PGSQLParser.h"
#include "dialects/postgresql/PGSQLScanner.h"
#include "dialects/postgresql/TPgSQLSubSelectStatementExtender.h"
#include "dialects/postgresql/VxPGSQLFamily.h"
#include "dialects/shared/TvxDialectDescriptor.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataFieldsFetcher.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataQualifiedNamesList.h"
#include "metadata/VxLoadMetadataHelpers.h"
#include "metadata/catalogue/VxServerCatalogues.h"
#include "metadata/db/TCustomConnection.h"
#include "metadata/db/TDataSet.h"

namespace vx {

namespace {

// The words PostgreSQL 15 reads otherwise bare than quoted somewhere a name may stand
// (as a column, a function, a type, a table, an alias without AS), though the grammar
// reads most of them as names: its reserved words, the words that may not name a
// function or type, those that may not name a column or table, and the words that
// may not be an alias without AS.
const QSet<QString>& ServerWords()
{
  // Built on the first call and shared afterwards. The entries are in lower case because
  // IsServerKeyword lowers its text before the lookup; an entry with a capital would never match.
  static const QSet<QString> words = [] {
    const QString text = QStringLiteral(
        "all analyse analyze and any array as asc asymmetric authorization between bigint binary bit "
        "boolean both case cast char character check coalesce collate collation column concurrently "
        "constraint create cross current_catalog current_date current_role current_schema "
        "current_time current_timestamp current_user day dec decimal default deferrable desc "
        "distinct do else end except exists extract false fetch filter float for foreign freeze from "
        "full grant greatest group grouping having hour ilike in initially inner inout int integer "
        "intersect interval into is isnull join lateral leading least left like limit localtime "
        "localtimestamp minute month national natural nchar none normalize not notnull null nullif "
        "numeric offset on only operator or order out outer over overlaps overlay placing position "
        "precision primary real references returning right row second select session_user setof "
        "similar smallint some substring symmetric table tablesample then time timestamp to trailing "
        "treat trim true union unique user using values varchar variadic varying verbose when where "
        "window with within without xmlattributes xmlconcat xmlelement xmlexists xmlforest "
        "xmlnamespaces xmlparse xmlpi xmlroot xmlserialize xmltable year");
    // The literals join into one string, so each line but the last must end in a space: without
    // the one after "bit", the set would hold "bitboolean" and lose both words. A double space
    // would put an empty string in the set.
    const QStringList list = text.split(u' ');
    return QSet<QString>(list.begin(), list.end());
  }();
  return words;
}

} // namespace

TvxPGSQLSyntaxProvider::TvxPGSQLSyntaxProvider(QObject* owner)
    : TvxCatalogueSyntaxProvider(owner), FComparisonOperators(PGSQLParser::DefaultComparisonOperators())
{
  // As on the server, unquoted Foo and foo mean the same name, while quoted "Foo" is a different
  // one.
  SetIdentCaseSens(TvxIdentCaseSensitivity::icsSensitiveLowerCase);
  // These pairs decide which extender class goes with which node type. The top statement's
  // extender derives from the sub-select one, so code that looks for limits can cast to the base
  // class and handle both.
  RegisterExtender(&TSQLSubSelectStatement::StaticClass(), &TPgSQLSubSelectStatementExtender::StaticClass());
  RegisterExtender(&TSQLSelectStatement::StaticClass(), &TPgSQLSelectStatementExtender::StaticClass());
  RegisterExtender(&TSQLSubDaderSelectExpression::StaticClass(),
                   &TPgSQLSubDaderSelectExpressionExtender::StaticClass());
  // Reads a query's columns without fetching rows: %0:s takes the field list and %1:s the source,
  // so * and t give select * from t a limit 0.
  SetDaderToLoadFieldsTemplateDefault(QStringLiteral("select %0:s from %1:s a limit 0"));
}

void TvxPGSQLSyntaxProvider::Assign(const TPersistent* source)
{
  TvxBaseSyntaxProvider::Assign(source);
  // A source of another dialect has no such list, so the operators set here stay as they are.
  if (const auto* other = dynamic_cast<const TvxPGSQLSyntaxProvider*>(source))
    SetComparisonOperators(other->ComparisonOperators());
}

std::unique_ptr<TvxBaseScanner> TvxPGSQLSyntaxProvider::NewScanner() const
{
  return TvxBaseScanner::Create<PGSQLScanner>();
}

std::unique_ptr<TvxBaseParser> TvxPGSQLSyntaxProvider::NewParser(TvxBaseScanner* scanner,
                                                                 TvxBaseSQLContext* context) const
{
  return std::make_unique<PGSQLParser>(scanner, context);
}

void TvxPGSQLSyntaxProvider::SetParserParams(TvxBaseParser& parser) const
{
  // The general settings go first, then the operators, which only a PGSQLParser can take; the
  // parameter is the base type, hence the cast.
  TvxBaseSyntaxProvider::SetParserParams(parser);
  if (auto* pg = dynamic_cast<PGSQLParser*>(&parser))
    pg->SetComparisonOperators(FComparisonOperators);
}

bool TvxPGSQLSyntaxProvider::IsServerKeyword(const QString& text) const
{
  // The whole text must equal one word of the set, in any case: Normalize matches, while
  // normalize_x does not.
  return ServerWords().contains(text.toLower());
}

std::vector<int> TvxPGSQLSyntaxProvider::GetStringTokenIds() const
{
  // The ids come from the PostgreSQL scanner, so they have meaning only for tokens it produced. A
  // new kind of string literal in that scanner needs its id added here.
  return {postgresql::_HexString, postgresql::_BitString, postgresql::_EscapedStringLiteral,
          postgresql::_UnicodeStringLiteral, postgresql::_ASCIIStringLiteral};
}

void TvxPGSQLSyntaxProvider::GetStarAggregateNames(TSQLQualifiedNamesList& list) const
{
  pgsql_family::StarAggregateNames(list);
}

void TvxPGSQLSyntaxProvider::Get1ParamAggregateNames(TSQLQualifiedNamesList& list) const
{
  // Emptied rather than left alone, so names the caller's list already held are gone as well. This
  // dialect's one-argument aggregates are given by GetPrefixed1ParamAggregateNames.
  list.Clear();
}

void TvxPGSQLSyntaxProvider::GetPrefixed1ParamAggregateNames(TSQLQualifiedNamesList& list) const
{
  pgsql_family::Prefixed1ParamAggregateNames(list);
}

void TvxPGSQLSyntaxProvider::GetMultiParamAggregateNames(TSQLQualifiedNamesList& list) const
{
  // The inherited names are asked for first and the family's are appended to them; the star and
  // prefixed lists come from the family alone.
  TvxBaseSyntaxProvider::GetMultiParamAggregateNames(list);
  pgsql_family::AppendMultiParamAggregateNames(list);
}

void TvxPGSQLSyntaxProvider::GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const
{
  TvxBaseSyntaxProvider::GetBuiltinFunctionNames(list);
  pgsql_family::AppendBuiltinFunctionNames(list);
}

void TvxPGSQLSyntaxProvider::GetComparisonOperators(QStringList& strings) const
{
  strings = FComparisonOperators;
}

void TvxPGSQLSyntaxProvider::GetUnionOperatorsList(QStringList& strings) const
{
  strings = pgsql_family::UnionOperators();
}

QString TvxPGSQLSyntaxProvider::GetEditPropsFormKey(const TObject* modelObject) const
{
  const QString key = StandardPropsFormKey(modelObject, QStringLiteral("TvxDaderPropsPgForm"));
  // An empty key means the standard lookup had no form for this object, and the base class then
  // decides.
  return key.isEmpty() ? TvxBaseSyntaxProvider::GetEditPropsFormKey(modelObject) : key;
}

// LIMIT and OFFSET are written as numbers.
const TvxRenderRewrites& TvxPGSQLSyntaxProvider::RenderRewrites() const
{
  static const TvxRenderRewrites rewrites = [] {
    TvxRenderRewrites r;
    r.NumbersAfter = {QStringLiteral("LIMIT"), QStringLiteral("OFFSET")};
    return r;
  }();
  return rewrites;
}

bool TvxPGSQLSyntaxProvider::IsFixedSizeType(const QString& typeName) const
{
  return pgsql_family::IsFixedSizeType(typeName);
}

// ---- Catalogue ----

const TvxServerCatalogue* TvxPGSQLSyntaxProvider::ServerCatalogue() const
{
  return &PostgreSQLCatalogue();
}

QString TvxPGSQLSyntaxProvider::CustomAggregatesSQL()
{
  // aggfnoid is a regproc, so its cast gives the function's name, with a schema where the bare
  // name would not identify it: the overloaded max comes out as pg_catalog.max. Overloads sharing
  // a name give equal texts, which distinct merges into one row. The pronargs test keeps
  // aggregates of exactly one argument.
  return QStringLiteral(
      "select distinct cast(a.aggfnoid as varchar) from pg_aggregate a inner join pg_proc p on "
      "a.aggfnoid=p.oid where p.pronargs=1");
}

void TvxPGSQLSyntaxProvider::LoadMetadataCustomAggregateNames(TvxBaseSQLContext* context,
                                                              TCustomConnection* connection,
                                                              TvxMetadataContainer* container,
                                                              const TSQLQualifiedName*)
{
  TvxBaseMetadataProvider* provider = context ? context->MetadataProvider() : nullptr;
  if (!container || !CanRunCatalogueSQL(provider))
    return;
  try {
    const std::unique_ptr<TDataSet> dataset =
        provider->ExecSQLDatasetUR(connection, CustomAggregatesSQL(), nullptr);
    if (!dataset)
      return;
    TSQLIdentifiersCollection* defaults = container->DefaultSchemaNames();
    for (dataset->First(); !dataset->Eof(); dataset->Next()) {
      // The text may hold one part or a schema and a name, so it is parsed into a qualified name;
      // a row that gives no name is skipped without ending the loop.
      const std::unique_ptr<TSQLQualifiedName> name =
          context->ParseQualifiedNameQuoteIfNeed(dataset->FieldByName(QStringLiteral("aggfnoid")).AsString());
      if (!name)
        continue;
      // Parts count from the right: item 0 is the function and item 1 its schema. Names of any
      // other length keep all their parts, because schema is then null and the loop below does not
      // run.
      const auto* schema =
          name->GetCount() == 2 ? dynamic_cast<TastTokenIdentifier*>(name->GetItems(1)) : nullptr;
      for (int i = 0; schema && defaults && i < defaults->GetCount(); ++i)
        if (context->IsIdentifiersEqual(schema, static_cast<TastTokenIdentifier*>(defaults->GetItems(i)))) {
          // Removes the part that schema points to, so the loop has to stop right after it. With
          // pg_catalog among the defaults, pg_catalog.max becomes max.
          name->Delete(1);
          break;
        }
      // Compared only after the schema is dropped, since the dialect lists bare names: max is
      // recognised as known and skipped, where pg_catalog.max might not be. The first test also
      // keeps a name from being added twice when the loading is repeated on the same container.
      if (container->CustomAggregateFunctions()->FindByName(name.get()) >= 0 ||
          context->IsNameOfAggregate(name.get()) || context->IsNameOfPrefixedAggregate(name.get()) ||
          context->IsNameOfStarAggregate(name.get()) || context->IsNameOfMultiparamAggregate(name.get()))
        continue;
      container->CustomAggregateFunctions()->Add(name.get());
    }
  } catch (const std::exception&) {
    // The names read so far stay; a server without these catalogues just has none.
  }
}

// ---- Row limits ----

bool TvxPGSQLSyntaxProvider::IsUnionSubDaderWithInto(TSQLSubDaderSelectExpression* select)
{
  // A null select, an extender of another class and a missing INTO all end in false, so callers
  // need no checks of their own.
  const auto* x =
      select ? dynamic_cast<TPgSQLSubDaderSelectExpressionExtender*>(select->Extender()) : nullptr;
  return x && x->IntoClause();
}

bool TvxPGSQLSyntaxProvider::IsDaderWithIntoClause(TSQLSelectStatement* statement) const
{
  if (!statement)
    return false;
  // In a chain such as select a into t from b union select c from d, INTO stands in the first
  // SELECT, so only that one is examined.
  return TvxBaseSyntaxProvider::IsDaderWithIntoClause(statement) ||
         IsUnionSubDaderWithInto(statement->FirstUnionSubDader());
}

bool TvxPGSQLSyntaxProvider::GetDaderLimits(TSQLSelectStatement* statement, QString& offset,
                                            QString& count) const
{
  return pgsql_family::GetStatementLimits(statement, offset, count);
}

std::unique_ptr<TSQLSelectStatement>
TvxPGSQLSyntaxProvider::TransformDaderLimits(TSQLSelectStatement* statement, const QString& offset,
                                             const QString& count) const
{
  return pgsql_family::TransformStatementLimits(statement, offset, count);
}

// Initialised at compile time, so static initialisers in other files can read it whatever order
// they run in.
constinit const TvxDialectDescriptor TvxPGSQLSyntaxProvider::Dialect{&staticMetaObject, "postgresql", "Pg"};

} // namespace vx
