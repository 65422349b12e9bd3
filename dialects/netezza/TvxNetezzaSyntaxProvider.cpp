/*
 * Adapts the catalogue-based provider to Netezza mostly by forwarding to shared helpers. Name
 * lists, fixed-size types, union operators and row limits come from pgsql_family, while calls used
 * as FROM sources go through the SQL:2003 table function helpers. The constructor registers the
 * PostgreSQL statement extenders, and the two limit methods depend on them because they hold the
 * LIMIT and OFFSET nodes. Parsing pairs a NetezzaScanner with a NetezzaParser, and the rewrites
 * adjust the SQL that is written out.
 */
#include "dialects/netezza/TvxNetezzaSyntaxProvider.h"

#include "core/ast/TSQLExpressionOperators.h"
#include "core/providers/TvxSpacedTildeExtender.h"
#include "core/ast/TSQLSelectStatement.h"
#include "dialects/netezza/NetezzaParser.h"
#include "dialects/netezza/NetezzaScanner.h"
#include "dialects/postgresql/TPgSQLSubSelectStatementExtender.h"
#include "dialects/postgresql/VxPGSQLFamily.h"
#include "dialects/shared/TvxDialectDescriptor.h"
#include "dialects/sql2003/TvxSQL2003SyntaxProvider.h"
#include "metadata/catalogue/VxServerCatalogues.h"

namespace vx {

TvxNetezzaSyntaxProvider::TvxNetezzaSyntaxProvider(QObject* owner) : TvxCatalogueSyntaxProvider(owner)
{
  SetIdentCaseSens(TvxIdentCaseSensitivity::icsSensitiveLowerCase);
  // Their scanners read "~" and a word after it as one name.
  RegisterExtender(&TSQLExpressionOperatorPrefix::StaticClass(), &TvxSpacedTildeExtender::StaticClass());
  // Both the sub-select and the whole statement need their extender; without them a parsed LIMIT
  // or OFFSET has no node to live in.
  RegisterExtender(&TSQLSubSelectStatement::StaticClass(), &TPgSQLSubSelectStatementExtender::StaticClass());
  RegisterExtender(&TSQLSelectStatement::StaticClass(), &TPgSQLSelectStatementExtender::StaticClass());
  // With the field list id and the table orders this gives "select id from orders a limit 0",
  // which returns the column descriptions and no rows.
  SetDaderToLoadFieldsTemplateDefault(QStringLiteral("select %0:s from %1:s a limit 0"));
}

const TvxServerCatalogue* TvxNetezzaSyntaxProvider::ServerCatalogue() const
{
  return &NetezzaCatalogue();
}

std::unique_ptr<TvxBaseScanner> TvxNetezzaSyntaxProvider::NewScanner() const
{
  return TvxBaseScanner::Create<NetezzaScanner>();
}

std::unique_ptr<TvxBaseParser> TvxNetezzaSyntaxProvider::NewParser(TvxBaseScanner* scanner,
                                                                   TvxBaseSQLContext* context) const
{
  return std::make_unique<NetezzaParser>(scanner, context);
}

std::vector<int> TvxNetezzaSyntaxProvider::GetStringTokenIds() const
{
  return {netezza::_CharacterStringLiteral};
}

void TvxNetezzaSyntaxProvider::GetStarAggregateNames(TSQLQualifiedNamesList& list) const
{
  pgsql_family::StarAggregateNames(list);
}

void TvxNetezzaSyntaxProvider::Get1ParamAggregateNames(TSQLQualifiedNamesList& list) const
{
  // The list is emptied on purpose: one-parameter aggregates are offered through
  // GetPrefixed1ParamAggregateNames instead.
  list.Clear();
}

void TvxNetezzaSyntaxProvider::GetPrefixed1ParamAggregateNames(TSQLQualifiedNamesList& list) const
{
  pgsql_family::Prefixed1ParamAggregateNames(list);
}

void TvxNetezzaSyntaxProvider::GetMultiParamAggregateNames(TSQLQualifiedNamesList& list) const
{
  // The base call comes first and the shared names are then appended to its result.
  TvxBaseSyntaxProvider::GetMultiParamAggregateNames(list);
  pgsql_family::AppendMultiParamAggregateNames(list);
}

void TvxNetezzaSyntaxProvider::GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const
{
  TvxBaseSyntaxProvider::GetBuiltinFunctionNames(list);
  pgsql_family::AppendBuiltinFunctionNames(list);
}

void TvxNetezzaSyntaxProvider::GetUnionOperatorsList(QStringList& strings) const
{
  strings = pgsql_family::UnionOperators();
}

QString TvxNetezzaSyntaxProvider::GetEditPropsFormKey(const TObject* modelObject) const
{
  // The key passed here must match the one RegisterForms uses for the Netezza dialog. An empty
  // result means the standard choice has no form for this object, and the base class then decides.
  const QString key = StandardPropsFormKey(modelObject, QStringLiteral("TvxDaderPropsNetezzaForm"));
  return key.isEmpty() ? TvxBaseSyntaxProvider::GetEditPropsFormKey(modelObject) : key;
}

bool TvxNetezzaSyntaxProvider::IsFixedSizeType(const QString& typeName) const
{
  return pgsql_family::IsFixedSizeType(typeName);
}

QString TvxNetezzaSyntaxProvider::CreateWrapperForStoredProc(const QString& call) const
{
  return SQL2003TableFunctionText(call);
}

void TvxNetezzaSyntaxProvider::BeginBuildWrapperForStoredProc(TSQLVavezar* vavezar,
                                                              TSQLVavezarSelectFormat*) const
{
  // Opens the wrapper that EndBuildWrapperForStoredProc closes, so the two calls must come as a
  // pair around the call's text. The format argument is not used.
  BeginSQL2003TableFunction(vavezar);
}

void TvxNetezzaSyntaxProvider::EndBuildWrapperForStoredProc(TSQLVavezar* vavezar,
                                                            TSQLVavezarSelectFormat*) const
{
  EndSQL2003TableFunction(vavezar);
}

const TvxRenderRewrites& TvxNetezzaSyntaxProvider::RenderRewrites() const
{
  // Built once, on the first call, and then shared, so the returned reference stays valid for
  // later callers.
  static const TvxRenderRewrites rewrites = [] {
    TvxRenderRewrites r;
    // The pair reads from, to: "select a from t minus select a from u" is written with EXCEPT
    // between the two selects.
    r.Synonyms = {{QStringLiteral("MINUS"), QStringLiteral("EXCEPT")}};
    // LIMIT and OFFSET are written as numbers.
    r.NumbersAfter = {QStringLiteral("LIMIT"), QStringLiteral("OFFSET")};
    return r;
  }();
  return rewrites;
}

bool TvxNetezzaSyntaxProvider::GetDaderLimits(TSQLSelectStatement* statement, QString& offset,
                                              QString& count) const
{
  return pgsql_family::GetStatementLimits(statement, offset, count);
}

std::unique_ptr<TSQLSelectStatement>
TvxNetezzaSyntaxProvider::TransformDaderLimits(TSQLSelectStatement* statement, const QString& offset,
                                               const QString& count) const
{
  return pgsql_family::TransformStatementLimits(statement, offset, count);
}

// constinit makes the compiler reject any initializer that needs run-time code, so other static
// objects can use the descriptor during start-up whatever the order of initialization.
constinit const TvxDialectDescriptor TvxNetezzaSyntaxProvider::Dialect{&staticMetaObject, "netezza", "Nz"};

} // namespace vx
