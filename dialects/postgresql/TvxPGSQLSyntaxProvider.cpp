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
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataFieldsFetcher.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataQualifiedNamesList.h"
#include "metadata/VxLoadMetadataHelpers.h"
#include "metadata/db/TCustomConnection.h"
#include "metadata/catalogue/VxServerCatalogues.h"
#include "metadata/db/TDataSet.h"

namespace vx {

TvxPGSQLSyntaxProvider::TvxPGSQLSyntaxProvider(QObject* owner)
    : TvxCatalogueSyntaxProvider(owner), FComparisonOperators(PGSQLParser::DefaultComparisonOperators())
{
  SetIdentCaseSens(TvxIdentCaseSensitivity::icsSensitiveLowerCase);
  RegisterExtender(&TSQLSubSelectStatement::StaticClass(), &TPgSQLSubSelectStatementExtender::StaticClass());
  RegisterExtender(&TSQLSelectStatement::StaticClass(), &TPgSQLSelectStatementExtender::StaticClass());
  RegisterExtender(&TSQLSubDaderSelectExpression::StaticClass(),
                   &TPgSQLSubDaderSelectExpressionExtender::StaticClass());
  SetDaderToLoadFieldsTemplateDefault(QStringLiteral("select %0:s from %1:s a limit 0"));
}

void TvxPGSQLSyntaxProvider::Assign(const TPersistent* source)
{
  TvxBaseSyntaxProvider::Assign(source);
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
  TvxBaseSyntaxProvider::SetParserParams(parser);
  if (auto* pg = dynamic_cast<PGSQLParser*>(&parser))
    pg->SetComparisonOperators(FComparisonOperators);
}

std::vector<int> TvxPGSQLSyntaxProvider::GetStringTokenIds() const
{
  return {postgresql::_HexString, postgresql::_BitString, postgresql::_EscapedStringLiteral,
          postgresql::_UnicodeStringLiteral, postgresql::_ASCIIStringLiteral};
}

void TvxPGSQLSyntaxProvider::GetStarAggregateNames(TSQLQualifiedNamesList& list) const
{
  pgsql_family::StarAggregateNames(list);
}

void TvxPGSQLSyntaxProvider::Get1ParamAggregateNames(TSQLQualifiedNamesList& list) const
{
  list.Clear();
}

void TvxPGSQLSyntaxProvider::GetPrefixed1ParamAggregateNames(TSQLQualifiedNamesList& list) const
{
  pgsql_family::Prefixed1ParamAggregateNames(list);
}

void TvxPGSQLSyntaxProvider::GetMultiParamAggregateNames(TSQLQualifiedNamesList& list) const
{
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
      const std::unique_ptr<TSQLQualifiedName> name =
          context->ParseQualifiedNameQuoteIfNeed(dataset->FieldByName(QStringLiteral("aggfnoid")).AsString());
      if (!name)
        continue;
      const auto* schema =
          name->GetCount() == 2 ? dynamic_cast<TastTokenIdentifier*>(name->GetItems(1)) : nullptr;
      for (int i = 0; schema && defaults && i < defaults->GetCount(); ++i)
        if (context->IsIdentifiersEqual(schema, static_cast<TastTokenIdentifier*>(defaults->GetItems(i)))) {
          name->Delete(1);
          break;
        }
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
  const auto* x =
      select ? dynamic_cast<TPgSQLSubDaderSelectExpressionExtender*>(select->Extender()) : nullptr;
  return x && x->IntoClause();
}

bool TvxPGSQLSyntaxProvider::IsDaderWithIntoClause(TSQLSelectStatement* statement) const
{
  if (!statement)
    return false;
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

} // namespace vx
