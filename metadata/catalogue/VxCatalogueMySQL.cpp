/*
 * Reads the catalogue of a MySQL server, where a database takes the place of a schema, and turns
 * its version text into a comparable number. That number picks the source: from 50000 on the
 * loaders query INFORMATION_SCHEMA, below it objects and columns come from SHOW statements and
 * relations are not loaded. Callers enter through the table returned by MySQLCatalogue. The object
 * loader also stores the default database in the container, and later steps of the same load
 * depend on it.
 */
#include "metadata/catalogue/VxServerCatalogues.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "core/base/VxException.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataFieldsFetcher.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataRelationsFetcher.h"
#include "metadata/catalogue/VxCatalogueRun.h"
#include "metadata/db/TDataSet.h"

namespace vx {

namespace {

// A database name as the parameter :TABLE_SCHEMA, compared with "=", never LIKE, so
// "_" and "%" stand for themselves; bound, so no reading of backslashes (which
// depends on the session's sql_mode) comes into play.
void BindSchema(TParams& params, const TSQLQualifiedName* database)
{
  // The parameter name must stay equal to the :TABLE_SCHEMA marker in the statements of both
  // callers. The name is bound without quotes because the server compares it as a value, not as an
  // identifier.
  params.CreateParam(TFieldType::ftString, QStringLiteral("TABLE_SCHEMA"), TParamType::ptInput)
      .SetAsString(const_cast<TSQLQualifiedName*>(database)->GetQualifiedNameWithoutQuotes());
}

// Grouped by constraint too: two keys between the same tables would otherwise
// interleave their columns by ordinal.
const QString MySQLRelationsSQL = QStringLiteral(
    "select  cast(kcu.REFERENCED_TABLE_SCHEMA as char(255)) as PK_TABLE_DATABASE,  "
    "cast(kcu.REFERENCED_TABLE_NAME as char(255)) as PK_TABLE_NAME,  cast(kcu.REFERENCED_COLUMN_NAME as "
    "char(255)) as PK_FIELD_NAME,  cast(kcu.TABLE_SCHEMA as char(255)) as FK_TABLE_DATABASE,  "
    "cast(kcu.TABLE_NAME as char(255)) as FK_TABLE_NAME,  cast(kcu.COLUMN_NAME as char(255)) as "
    "FK_FIELD_NAME,  kcu.ORDINAL_POSITION as ORDINAL from  INFORMATION_SCHEMA.KEY_COLUMN_USAGE kcu where  "
    "(kcu.REFERENCED_COLUMN_NAME is not null)and  (%1) order by   PK_TABLE_DATABASE,   PK_TABLE_NAME,   "
    "FK_TABLE_DATABASE,   FK_TABLE_NAME,   kcu.CONSTRAINT_NAME,   ORDINAL");

// Takes the first column, whatever its name, as the object name ("show tables").
class TvxMySQLMetadataObjectFetcherFromDader : public TvxMetadataObjectFetcherFromDader {
public:
  using TvxMetadataObjectFetcherFromDader::TvxMetadataObjectFetcherFromDader;

protected:
  // SHOW TABLES names its column after the database, for example Tables_in_shop, so the name
  // cannot be set before the result is open.
  void InitIterations() override;
};

void TvxMySQLMetadataObjectFetcherFromDader::InitIterations()
{
  // The base runs twice because NameFieldName changes in between: whatever it works out from the
  // field names has to be worked out again with the new one. With no dataset or no columns the
  // name stays as it was.
  TvxMetadataObjectFetcherFromDader::InitIterations();
  if (Dataset() && Dataset()->FieldCount() > 0)
    NameFieldName = Dataset()->Fields(0).FieldName();
  TvxMetadataObjectFetcherFromDader::InitIterations();
}

TvxSyntaxSupportConectedServer IsConnectedServerIsMySQL(TvxBaseMetadataProvider* provider,
                                                        TCustomConnection* connection)
{
  // DATABASE is a reserved word in MySQL, so the alias needs its backticks, which are themselves
  // MySQL quoting.
  return ProbeConnectedServer(provider, connection,
                              QStringLiteral("select DATABASE() as `database`, VERSION() as `version`"));
}

// 0 when SQL cannot run; errors of the version query reach the caller.
int CalcServerVersionMYSQL(TvxBaseMetadataProvider* provider, TCustomConnection* connection)
{
  if (!CanRunCatalogueSQL(provider))
    return 0;
  const std::unique_ptr<TDataSet> dataset =
      provider->ExecSQLDatasetUR(connection, QStringLiteral("select version()"), nullptr);
  // No usable answer counts as 30000, which is below 50000 and so leads the loaders to the SHOW
  // statements instead of INFORMATION_SCHEMA.
  if (!dataset->Active() || dataset->IsEmpty() || dataset->FieldCount() == 0)
    return 30000;
  const QString text = FieldAsText(dataset->Fields(0));
  if (text.isEmpty())
    return 30000;
  try {
    return ParseServerVersionMySQL(text);
  } catch (const std::exception&) {
    // A text the parser rejects gets the same low version, so an odd version string does not stop
    // the load.
    return 30000;
  }
}

std::unique_ptr<TSQLQualifiedName> GetDefaultDatabaseNameMySQL(TvxBaseSQLContext* context,
                                                               TCustomConnection* connection)
{
  const std::optional<QString> text =
      ReadCatalogueValue(context->MetadataProvider(), connection, QStringLiteral("select DATABASE()"));
  // DATABASE() is null when the session has selected no database; a missing and an empty value
  // both end as a null pointer, which callers must test for.
  if (!text || text->isEmpty())
    return nullptr;
  // Exact, as the names the catalogue rows carry: the server tells database names
  // apart by case, and a folded default would not match the keys' own database.
  auto name = NewNode<TSQLQualifiedName>(context);
  name->AddName(*text, true);
  return name;
}

bool GetDatabasesListMySQL(TvxBaseSQLContext* context, TCustomConnection* connection,
                           TSQLQualifiedNamesList* list)
{
  if (!CanRunCatalogueSQL(context->MetadataProvider()))
    return false;
  TvxMetadataDatabasesFetcherFromDader fetcher(context, connection);
  fetcher.SetSQL(QStringLiteral("show databases"));
  fetcher.NameFieldName = QStringLiteral("DATABASE");
  // Both lambdas capture by reference, so they have to run before this function returns. The
  // dataset is created in the first and read in the second.
  return RunCatalogueFetcher([&] { fetcher.CreateDataset(); }, [&] { fetcher.LoadDatabases(list); });
}

// Loads one database per pass. An empty name is first resolved to the container's default or, when
// there is none, to every database the server lists, and the function calls itself with each name
// found.
bool LoadMetadataObjectsMySQL(TvxBaseSQLContext* context, TCustomConnection* connection,
                              TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                              const TSQLQualifiedName* database)
{
  if (!CanRunCatalogueSQL(context->MetadataProvider()))
    return false;
  // Comes before the branch on database because both the fallback to the default and the isDefault
  // test further down read this value from the container.
  if (TSQLQualifiedName::IsEmptyName(container->DefaultDatabaseName())) {
    const std::unique_ptr<TSQLQualifiedName> defaultDatabase =
        GetDefaultDatabaseNameMySQL(context, connection);
    container->SetDefaultDatabaseName(defaultDatabase.get());
  }
  if (TSQLQualifiedName::IsEmptyName(database)) {
    // The nested call gets a name that is not empty, so it skips this branch and the recursion
    // stops at one level. It also finds the default already set and does not replace the object
    // its own database argument points to.
    if (!TSQLQualifiedName::IsEmptyName(container->DefaultDatabaseName()))
      return LoadMetadataObjectsMySQL(context, connection, container, filter,
                                      container->DefaultDatabaseName());
    TSQLQualifiedNamesList databases(context);
    if (!GetDatabasesListMySQL(context, connection, &databases))
      return false;
    // One readable database is enough for success; the result is false when none could be loaded
    // or the list is empty.
    bool loaded = false;
    // The call stands left of the || so that it runs for every database; with loaded first, the
    // loop would load nothing more after the first success.
    for (int i = 0; i < databases.Count(); ++i)
      loaded =
          LoadMetadataObjectsMySQL(context, connection, container, filter, databases.GetItems(i)) || loaded;
    return loaded;
  }
  // Both conditions are needed: a server with a high version but no readable
  // information_schema.tables still goes to SHOW TABLES. The version is asked again on each pass,
  // so once per database when all of them are loaded.
  if (CalcServerVersionMYSQL(context->MetadataProvider(), connection) > 49999 &&
      context->IsTableExists(connection, QStringLiteral("information_schema.tables"))) {
    TvxMetadataObjectFetcherFromDader fetcher(context, connection);
    fetcher.SetSQL(QStringLiteral("select table_name,table_type from information_schema.tables where "
                                  "table_schema = :TABLE_SCHEMA"));
    // The statement selects no database column, so the database of the rows is known only from
    // this argument.
    BindSchema(fetcher.Params(), database);
    fetcher.SetFilter(filter);
    fetcher.NameFieldName = QStringLiteral("table_name");
    fetcher.TypeFieldName = QStringLiteral("table_type");
    fetcher.TableTypeValue = QStringLiteral("BASE TABLE");
    fetcher.SystemTableTypeValue = QStringLiteral("SYSTEM TABLE");
    fetcher.ViewTypeValue = QStringLiteral("VIEW");
    fetcher.SystemViewTypeValue = QStringLiteral("SYSTEM VIEW");
    const TSQLQualifiedName* defaultDatabase = container->DefaultDatabaseName();
    // For the default database the load gets null instead of the name; other databases are passed
    // by name.
    const bool isDefault = !TSQLQualifiedName::IsEmptyName(defaultDatabase) &&
                           context->IsQualifiedNamesEqual(database, defaultDatabase);
    return RunCatalogueLoad(fetcher, container, filter, isDefault ? nullptr : database);
  }
  TvxMySQLMetadataObjectFetcherFromDader fetcher(context, connection);
  // An identifier in SHOW cannot be bound as a parameter, so the name is written into the text in
  // its quoted form, unlike in BindSchema.
  fetcher.SetSQL(QStringLiteral("show tables from ") +
                 const_cast<TSQLQualifiedName*>(database)->GetQualifiedName());
  fetcher.SetFilter(filter);
  // Plain SHOW TABLES gives names without types, so each row becomes a table here, views included.
  fetcher.SetMetadataObjectClass(MetadataObjectClassOf<TvxMetadataTable>);
  return RunCatalogueLoad(fetcher, container, filter, database);
}

bool LoadMetadataRelationsMySQL(TvxBaseSQLContext* context, TCustomConnection* connection,
                                TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                const TSQLQualifiedName* database)
{
  // The version is 0 when SQL cannot run, which the test below also turns down. Foreign keys are
  // read from information_schema alone, so older servers give false.
  const int version = CalcServerVersionMYSQL(context->MetadataProvider(), connection);
  if (!CanRunCatalogueSQL(context->MetadataProvider()) || version <= 49999 ||
      !context->IsTableExists(connection, QStringLiteral("information_schema.key_column_usage")))
    return false;
  TvxMetadataRelationsFetcherFromDader fetcher(context, connection);
  // Owns the looked-up name while schema borrows it, so it has to stay alive until the parameter
  // is bound. It is null when the caller named a database or the session has none selected.
  const std::unique_ptr<TSQLQualifiedName> defaultDatabase =
      TSQLQualifiedName::IsEmptyName(database) ? GetDefaultDatabaseNameMySQL(context, connection) : nullptr;
  const TSQLQualifiedName* schema = defaultDatabase ? defaultDatabase.get() : database;
  // With neither a given nor a default database, the condition 0=0 lets through the keys of all
  // databases.
  if (TSQLQualifiedName::IsEmptyName(schema)) {
    fetcher.SetSQL(MySQLRelationsSQL.arg(QStringLiteral("0=0")));
  } else {
    // The condition is on the child side: a key from this database into another one is read, a key
    // from another database into this one is not.
    fetcher.SetSQL(MySQLRelationsSQL.arg(QStringLiteral("kcu.TABLE_SCHEMA = :TABLE_SCHEMA")));
    BindSchema(fetcher.Params(), schema);
  }
  fetcher.PrimaryDatabaseFieldName = QStringLiteral("PK_TABLE_DATABASE");
  fetcher.PrimaryNameFieldName = QStringLiteral("PK_TABLE_NAME");
  fetcher.PrimaryFieldsFieldName = QStringLiteral("PK_FIELD_NAME");
  fetcher.ChildDatabaseFieldName = QStringLiteral("FK_TABLE_DATABASE");
  fetcher.ChildNameFieldName = QStringLiteral("FK_TABLE_NAME");
  fetcher.ChildFieldsFieldName = QStringLiteral("FK_FIELD_NAME");
  fetcher.OrdinalFieldName = QStringLiteral("Ordinal");
  // The load gets the caller's database, not the resolved schema, so an empty argument stays empty
  // here.
  return RunCatalogueLoad(fetcher, container, filter, database);
}

// The two fields queries (the names already quoted for SHOW).
QString ShowColumnsSQL(const QString& quotedDatabase, const QString& quotedName)
{
  // With `shop` and `orders` the text becomes show columns from `shop`.`orders`; an empty database
  // drops the dot as well, and the server then looks in the session's current database.
  return QStringLiteral("show columns from ") +
         (quotedDatabase.isEmpty() ? QString() : quotedDatabase + QLatin1Char('.')) + quotedName;
}

QString InformationSchemaColumnsSQL()
{
  // The names go in as parameters, never pasted into the text.
  return QStringLiteral("select * from INFORMATION_SCHEMA.COLUMNS isc where isc.TABLE_NAME=:TABLE_NAME and "
                        "isc.TABLE_SCHEMA=:TABLE_SCHEMA order by isc.ORDINAL_POSITION");
}

// SHOW COLUMNS below 5.0, INFORMATION_SCHEMA.COLUMNS from 5.0 on.
void LoadFieldsForObjectMySQL(TvxBaseSQLContext* context, TCustomConnection* connection,
                              TvxMetadataObject* object, int serverVersion)
{
  TvxMetadataFieldsFetcherFromDader fetcher(context, connection);
  // These two words are the same in SHOW COLUMNS and in INFORMATION_SCHEMA.COLUMNS, so they are
  // set once for both branches.
  fetcher.NullableFalseValue = QStringLiteral("NO");
  fetcher.PrimaryKeyTrueValue = QStringLiteral("PRI");
  // The version comes from the caller and is not asked here; 0, the value for a server that could
  // not be queried, also takes the SHOW branch.
  if (serverVersion < 50000) {
    // SHOW takes no parameters: the names are written quoted, quotes inside doubled.
    fetcher.SetSQL(ShowColumnsSQL(object->DatabaseStr(), object->NameStr()));
    fetcher.NameFieldName = QStringLiteral("Field");
    // SHOW puts the size inside the type, as in varchar(20) or decimal(10,2), so no size,
    // precision or scale field is set in this branch.
    fetcher.TypeFieldName = QStringLiteral("Type");
    fetcher.DefaultValueFieldName = QStringLiteral("Default");
    fetcher.NullableFieldName = QStringLiteral("Null");
    fetcher.PrimaryKeyFieldName = QStringLiteral("Key");
  } else {
    fetcher.SetSQL(InformationSchemaColumnsSQL());
    TParams& params = fetcher.Params();
    // Parameters take the names without quotes, while the SHOW branch needs the quoted forms from
    // NameStr and DatabaseStr.
    params.CreateParam(TFieldType::ftString, QStringLiteral("TABLE_NAME"), TParamType::ptInput)
        .SetAsString(object->NameStrNotQuoted());
    params.CreateParam(TFieldType::ftString, QStringLiteral("TABLE_SCHEMA"), TParamType::ptInput)
        .SetAsString(object->DatabaseStrNotQuoted());
    fetcher.NameFieldName = QStringLiteral("COLUMN_NAME");
    fetcher.TypeFieldName = QStringLiteral("DATA_TYPE");
    // Here the size is split from the type: varchar(20) gives DATA_TYPE varchar and length 20,
    // decimal(10,2) gives a null length, precision 10 and scale 2.
    fetcher.SizeFieldName = QStringLiteral("CHARACTER_MAXIMUM_LENGTH");
    fetcher.PrecisionFieldName = QStringLiteral("NUMERIC_PRECISION");
    fetcher.ScaleFieldName = QStringLiteral("NUMERIC_SCALE");
    fetcher.DefaultValueFieldName = QStringLiteral("COLUMN_DEFAULT");
    fetcher.NullableFieldName = QStringLiteral("IS_NULLABLE");
    fetcher.PrimaryKeyFieldName = QStringLiteral("COLUMN_KEY");
    fetcher.ShortDescriptionFieldName = QStringLiteral("COLUMN_COMMENT");
  }
  fetcher.LoadFields(object->Fields());
}

} // namespace

// Packs up to three groups of digits into one number and ignores what stands between and after
// them. A one-digit second or third part is weighted as the tens of a two-digit place: 5.7.44-log
// gives 50000 + 7000 + 44 = 57044, and 3.23.58 gives 30000 + 2300 + 58 = 32358. Missing parts add
// nothing, so 8 gives 80000.
int ParseServerVersionMySQL(const QString& text)
{
  // The position is shared by all the calls below, so their order decides which digits become the
  // first, second and third part.
  int position = 1;
  SkipNonDigits(text, position);
  const QString a = TakeDigits(text, position);
  SkipNonDigits(text, position);
  const QString b = TakeDigits(text, position);
  SkipNonDigits(text, position);
  const QString c = TakeDigits(text, position);
  // Just the first part is required; a text without digits throws, and CalcServerVersionMYSQL
  // answers that with its fallback version.
  if (a.isEmpty())
    throw EVorlexError(text + QStringLiteral(" is invalid version value"));
  int result = a.toInt() * 10000;
  if (!b.isEmpty())
    result += b.toInt() * (b.size() == 1 ? 1000 : 100);
  if (!c.isEmpty())
    result += c.toInt() * (c.size() == 1 ? 10 : 1);
  return result;
}

const TvxServerCatalogue& MySQLCatalogue()
{
  // Built once and kept until the program ends, so the reference stays valid. SupportSchemas is
  // false in step with the loaders, which qualify names by database and set no schema fields, and
  // the backtick is both the opening and the closing quote.
  static const TvxServerCatalogue catalogue{
      .Traits = {.IdentCaseSens = icsSensitiveUpperCase,
                 .UniversalExpressions = true,
                 .SupportSchemas = false,
                 .QuoteBegin = u'`',
                 .QuoteEnd = u'`'},
      .IsSupportConnectedServer = IsConnectedServerIsMySQL,
      .CalcServerVersion = CalcServerVersionMYSQL,
      .GetDefaultDatabaseName = GetDefaultDatabaseNameMySQL,
      .GetDatabasesList = GetDatabasesListMySQL,
      .LoadMetadataObjects = LoadMetadataObjectsMySQL,
      .LoadMetadataRelations = LoadMetadataRelationsMySQL,
      .LoadFieldsForObject = LoadFieldsForObjectMySQL,
  };
  return catalogue;
}

} // namespace vx
