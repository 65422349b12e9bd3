#include "dialects/sql92/TvxSQL92SyntaxProvider.h"

#include "core/ast/TSQLExpressionOperators.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/providers/TvxSpacedTildeExtender.h"
#include "core/providers/VxSizedTypes.h"
#include "core/utils/VxHelpers.h"
#include "dialects/sql92/SQL92Parser.h"
#include "dialects/sql92/SQL92Scanner.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataFieldsFetcher.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/VxLoadMetadataHelpers.h"
#include "metadata/catalogue/VxServerCatalogues.h"

namespace vx {

namespace {

// The key column is the key's column name, and null outside the primary key.
class TvxInformationSchemaFieldsFetcher : public TvxMetadataFieldsFetcherFromDader {
public:
  using TvxMetadataFieldsFetcherFromDader::TvxMetadataFieldsFetcherFromDader;

protected:
  bool CalcIsPrimaryKey() override { return !IsNull(GetPrimary()); }
};

} // namespace

TvxSQL92SyntaxProvider::TvxSQL92SyntaxProvider(QObject* owner) : TvxBaseSyntaxProvider(owner)
{
  SetIdentCaseSens(TvxIdentCaseSensitivity::icsNonSensitive);
  RegisterExtender(&TSQLExpressionOperatorPrefix::StaticClass(), &TvxSpacedTildeExtender::StaticClass());
}

void TvxSQL92SyntaxProvider::Assign(const TPersistent* source)
{
  TvxBaseSyntaxProvider::Assign(source);
  if (const auto* other = dynamic_cast<const TvxSQL92SyntaxProvider*>(source)) {
    SetIdentCaseSens(other->GetIdentCaseSens());
    SetUseInformationSchema(other->UseInformationSchema());
  }
}

std::unique_ptr<TvxBaseScanner> TvxSQL92SyntaxProvider::NewScanner() const
{
  return TvxBaseScanner::Create<SQL92Scanner>();
}

std::unique_ptr<TvxBaseParser> TvxSQL92SyntaxProvider::NewParser(TvxBaseScanner* scanner,
                                                                 TvxBaseSQLContext* context) const
{
  return std::make_unique<SQL92Parser>(scanner, context);
}

std::vector<int> TvxSQL92SyntaxProvider::GetStringTokenIds() const
{
  return {sql92::_ASCIIStringLiteral};
}

void TvxSQL92SyntaxProvider::GetBuiltinFunctionNames(TSQLQualifiedNamesList& list) const
{
  TvxBaseSyntaxProvider::GetBuiltinFunctionNames(list);
  // The grammar's function list (sql92.grm) is the one source of these names.
  for (const sql92::Function& f : sql92::Functions)
    if (f.Reported)
      list.AddBuiltin(QString::fromUtf16(f.Spelling));
}

void TvxSQL92SyntaxProvider::GetUnionOperatorsList(QStringList& strings) const
{
  TvxBaseSyntaxProvider::GetUnionOperatorsList(strings);
  strings << QStringLiteral("Except") << QStringLiteral("Intersect");
}

QString TvxSQL92SyntaxProvider::GetEditPropsFormKey(const TObject* modelObject) const
{
  const QString key = StandardPropsFormKey(modelObject, QStringLiteral("TvxDaderPropsForm"));
  return key.isEmpty() ? TvxBaseSyntaxProvider::GetEditPropsFormKey(modelObject) : key;
}

QString TvxSQL92SyntaxProvider::InformationSchemaFieldsSQL(const QString& quotedDatabase, bool withCatalog)
{
  const QString p = quotedDatabase.isEmpty() ? QString() : quotedDatabase + QLatin1Char('.');
  QString sql =
      QStringLiteral("select c.TABLE_CATALOG, c.TABLE_SCHEMA, c.TABLE_NAME, c.COLUMN_NAME, c.DATA_TYPE, "
                     "c.CHARACTER_MAXIMUM_LENGTH, c.NUMERIC_PRECISION, c.IS_NULLABLE, c.COLUMN_DEFAULT, "
                     "ccu.COLUMN_NAME as PRIMARY_KEY from ") +
      p + QStringLiteral("INFORMATION_SCHEMA.COLUMNS c left join (") + p +
      QStringLiteral("INFORMATION_SCHEMA.TABLE_CONSTRAINTS tc inner join  ") + p +
      // KEY_COLUMN_USAGE, not CONSTRAINT_COLUMN_USAGE, which some servers lack; and joined on
      // the table too, for servers that name every primary key alike.
      QStringLiteral(
          "INFORMATION_SCHEMA.KEY_COLUMN_USAGE ccu on "
          "\tccu.CONSTRAINT_NAME=tc.CONSTRAINT_NAME and ccu.CONSTRAINT_SCHEMA=tc.CONSTRAINT_SCHEMA and "
          "\tccu.CONSTRAINT_CATALOG=tc.CONSTRAINT_CATALOG and ccu.TABLE_SCHEMA=tc.TABLE_SCHEMA and "
          "ccu.TABLE_NAME=tc.TABLE_NAME and tc.CONSTRAINT_TYPE='PRIMARY KEY') on "
          "c.TABLE_NAME=tc.TABLE_NAME and c.TABLE_SCHEMA=tc.TABLE_SCHEMA and "
          "c.TABLE_CATALOG=tc.CONSTRAINT_CATALOG and c.COLUMN_NAME=ccu.COLUMN_NAME where ");
  if (withCatalog)
    sql += QStringLiteral("c.TABLE_CATALOG=:TABLE_CATALOG and ");
  sql +=
      QStringLiteral("c.TABLE_SCHEMA=:TABLE_SCHEMA and c.TABLE_NAME=:TABLE_NAME order by c.ORDINAL_POSITION");
  return sql;
}

void TvxSQL92SyntaxProvider::LoadMetadataObjects(TvxBaseSQLContext* context, TCustomConnection* connection,
                                                 TvxMetadataContainer* container,
                                                 const TvxMetadataFilter* filter,
                                                 const TSQLQualifiedName* database)
{
  if (!FUseInformationSchema || !LoadMetadataObjectsSQL92(context, connection, container, filter, database))
    TvxBaseSyntaxProvider::LoadMetadataObjects(context, connection, container, filter, database);
}

void TvxSQL92SyntaxProvider::LoadMetadataRelations(TvxBaseSQLContext* context, TCustomConnection* connection,
                                                   TvxMetadataContainer* container,
                                                   const TvxMetadataFilter* filter,
                                                   const TSQLQualifiedName* database)
{
  if (!FUseInformationSchema || !LoadMetadataRelationsSQL92(context, connection, container, filter, database))
    TvxBaseSyntaxProvider::LoadMetadataRelations(context, connection, container, filter, database);
}

std::unique_ptr<TSQLQualifiedName>
TvxSQL92SyntaxProvider::GetDefaultDatabaseName(TvxBaseSQLContext* context, TCustomConnection* connection)
{
  if (FUseInformationSchema)
    if (std::unique_ptr<TSQLQualifiedName> name = GetDefaultDatabaseNameSQL92(context, connection))
      return name;
  return TvxBaseSyntaxProvider::GetDefaultDatabaseName(context, connection);
}

void TvxSQL92SyntaxProvider::LoadFieldsForObjectFromServer(TvxBaseSQLContext* context,
                                                           TCustomConnection* connection,
                                                           TvxMetadataObject* object)
{
  if (!FUseInformationSchema)
    return;
  TSQLQualifiedName* database = object->Database();
  const bool withDatabase = !TSQLQualifiedName::IsEmptyName(database);
  // Objects of the connected database carry its catalogue name, which not every server
  // takes as a prefix: only another database is reached through one.
  const TvxMetadataContainer* container = object->MetadataContainer();
  const QString prefix = CatalogueDatabasePrefix(
      context, database, container ? container->DefaultDatabaseName() : nullptr, QString());
  TvxInformationSchemaFieldsFetcher fetcher(context, connection);
  fetcher.SetSQL(InformationSchemaFieldsSQL(prefix, withDatabase));
  TParams& params = fetcher.Params();
  if (withDatabase)
    params.CreateParam(TFieldType::ftString, QStringLiteral("TABLE_CATALOG"), TParamType::ptInput)
        .SetAsString(database->GetQualifiedNameWithoutQuotes());
  params.CreateParam(TFieldType::ftString, QStringLiteral("TABLE_SCHEMA"), TParamType::ptInput)
      .SetAsString(object->SchemaStrNotQuoted());
  params.CreateParam(TFieldType::ftString, QStringLiteral("TABLE_NAME"), TParamType::ptInput)
      .SetAsString(object->NameStrNotQuoted());
  fetcher.NameFieldName = QStringLiteral("COLUMN_NAME");
  fetcher.TypeFieldName = QStringLiteral("DATA_TYPE");
  fetcher.SizeFieldName = QStringLiteral("CHARACTER_MAXIMUM_LENGTH");
  fetcher.PrecisionFieldName = QStringLiteral("NUMERIC_PRECISION");
  fetcher.DefaultValueFieldName = QStringLiteral("COLUMN_DEFAULT");
  fetcher.NullableFieldName = QStringLiteral("IS_NULLABLE");
  fetcher.NullableFalseValue = QStringLiteral("NO");
  fetcher.PrimaryKeyFieldName = QStringLiteral("PRIMARY_KEY");
  fetcher.LoadFields(object->Fields());
}

bool TvxSQL92SyntaxProvider::IsFixedSizeType(const QString& typeName) const
{
  return !IsSizedTypeName(typeName);
}

} // namespace vx
