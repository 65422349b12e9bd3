/*
 * Reads what a PostgreSQL server knows about itself: tables and views, columns, foreign keys,
 * schemas and default names. PostgreSQLCatalogue() at the end hands these functions out as one
 * table, and callers reach them through its entries. The object and relation loaders check that
 * SQL can be run, give a fetcher its statement and the names of its result columns, and leave
 * opening and reading to RunCatalogueLoad. The column names set on a fetcher must therefore follow
 * the aliases in its SQL. Statements that depend on an object's name take it as a bound parameter.
 */
#include "metadata/catalogue/VxServerCatalogues.h"

#include "core/ast/TSQLIdentifiersCollection.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "metadata/TvxMetadataFieldsFetcher.h"
#include "metadata/TvxMetadataRelationsFetcher.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/catalogue/VxCatalogueRun.h"
#include "metadata/db/TDataSet.h"

namespace vx {

namespace {

// One row per column pair, in key order, each key's pairs together: names are never
// joined into a list, so no character of a name can split it.
const QString PgRelationsSQL = QStringLiteral(
    "select current_database() as FK_TABLE_DATABASE, kn.nspname as FK_TABLE_SCHEMA, kt.relname as "
    "FK_TABLE_NAME, ka.attname as FK_FIELD_NAME, current_database() as PK_TABLE_DATABASE, fn.nspname as "
    "PK_TABLE_SCHEMA, ft.relname as PK_TABLE_NAME, fa.attname as PK_FIELD_NAME, cast(k.pos as integer) as "
    "ORDINAL from pg_catalog.pg_constraint c inner join pg_catalog.pg_class kt on c.conrelid=kt.oid "
    "inner join pg_catalog.pg_namespace kn on kt.relnamespace=kn.oid inner join pg_catalog.pg_class ft on "
    "c.confrelid=ft.oid inner join pg_catalog.pg_namespace fn on ft.relnamespace=fn.oid cross join lateral "
    "unnest(c.conkey, c.confkey) with ordinality k(child, parent, pos) inner join pg_catalog.pg_attribute "
    "ka on ka.attrelid=kt.oid and ka.attnum=k.child inner join pg_catalog.pg_attribute fa on "
    "fa.attrelid=ft.oid and fa.attnum=k.parent where c.contype='f' order by c.oid, k.pos");

// Names beginning with "pg_" (exactly that case) are system objects.
class TvxPgSQLMetadataObjectFetcherFromDader : public TvxMetadataObjectFetcherFromDader {
public:
  using TvxMetadataObjectFetcherFromDader::TvxMetadataObjectFetcherFromDader;

protected:
  // Both overrides work on the current dataset: the first finds the name column, the second reads
  // it.
  void InitIterations() override;
  bool CalcSystemFlag() override;

private:
  // Null until InitIterations has run, and set afresh by each run; this class does not delete it.
  TField* FNameColumn = nullptr;
};

// The base class prepares the iteration first. The column is then looked up once, so that
// CalcSystemFlag can read it without a search of its own.
void TvxPgSQLMetadataObjectFetcherFromDader::InitIterations()
{
  TvxMetadataObjectFetcherFromDader::InitIterations();
  FNameColumn = ResolveFetcherColumn(Dataset(), NameFieldName, false);
}

// Only the object's name is tested, whatever its schema: "pg_class" gives true, "PG_class" and
// "my_pg_log" give false. The base class's own answer is not asked for.
bool TvxPgSQLMetadataObjectFetcherFromDader::CalcSystemFlag()
{
  return FetcherColumnText(FNameColumn).startsWith(u"pg_");
}

// version() returns a text that starts with the product name, followed by version and platform.
// The cast to char(10) cuts it to its first ten characters, exactly the length of "PostgreSQL", so
// the comparison below can be a plain equality. The second column is there to make the statement
// depend on pg_catalog.pg_class, which a server of another kind need not have.
TvxSyntaxSupportConectedServer IsConnectedServerIsPostgreSQL(TvxBaseMetadataProvider* provider,
                                                             TCustomConnection* connection)
{
  return ProbeConnectedServer(
      provider, connection,
      QStringLiteral("select cast(version() as char(10)), (select 1 from pg_catalog.pg_class limit 1) as t"),
      [](TDataSet& dataset) {
        // Checked before Fields(0) is touched: an answer without rows or columns proves nothing
        // either way.
        if (dataset.IsEmpty() || dataset.FieldCount() == 0)
          return scsMaybeSupport;
        // A server that answers the statement under another product name is still only a maybe,
        // not a refusal.
        return FieldAsText(dataset.Fields(0)) == u"PostgreSQL" ? scsSupport : scsMaybeSupport;
      });
}

// PgRelationsSQL fills both of its database columns from the same current_database(), so the name
// read here agrees with the one in the relation rows.
std::unique_ptr<TSQLQualifiedName> GetDefaultDatabaseNamePostgreSQL(TvxBaseSQLContext* context,
                                                                    TCustomConnection* connection)
{
  return ReadDefaultDatabaseName(context, connection,
                                 QStringLiteral("select cast(current_database() as varchar(255))"), true);
}

bool GetDefaultSchemaNamesPostgreSQL(TvxBaseSQLContext* context, TCustomConnection*,
                                     TSQLIdentifiersCollection* names)
{
  // The search path is a setting of a session: read it on the provider's own connection, named
  // explicitly, since this call may be given no connection at all.
  TvxBaseMetadataProvider* provider = context->MetadataProvider();
  // Checked before any statement is sent; names is left as it was.
  if (!CanRunCatalogueSQL(provider))
    return false;
  // One row per schema: a joined list would split names that hold the separator.
  std::unique_ptr<TDataSet> path;
  // Only opening the statement is protected. An error while the rows are read further down reaches
  // the caller.
  try {
    // With true, current_schemas also lists the schemas searched implicitly, such as pg_catalog,
    // and it leaves out path entries that do not exist. The ordinality column keeps the search
    // order, which decides which of two tables with the same name is found first.
    path = ExecCatalogueSQL(provider, provider->GetConnection(),
                            QStringLiteral("select cast(s.name as varchar(255)) from "
                                           "unnest(current_schemas(true)) with ordinality s(name, pos) "
                                           "order by s.pos"),
                            nullptr);
  } catch (const std::exception&) {
    return false;
  }
  // A result without columns counts as a failure, since Fields(0) would have nothing to return.
  if (path->FieldCount() == 0)
    return false;
  // Names are appended in search order to whatever the collection already holds; nothing is
  // cleared first.
  for (path->First(); !path->Eof(); path->Next())
    names->Add()->SetToken(FieldAsText(path->Fields(0)));
  return true;
}

bool GetSchemasListPostgreSQL(TvxBaseSQLContext* context, TCustomConnection* connection,
                              TSQLIdentifiersCollection* schemas, const TSQLQualifiedName* database)
{
  // pg_namespace describes the connected database alone, so a request that names a database is
  // declined, even if it names the connected one.
  if (!CanRunCatalogueSQL(context->MetadataProvider()) || !TSQLQualifiedName::IsEmptyName(database))
    return false;
  // System schemas are listed along with the others. No trimming is asked for, because nspname is
  // not padded with blanks.
  return LoadSchemasBySQL(context, connection,
                          QStringLiteral("select nspname as name from pg_catalog.pg_namespace order by name"),
                          QStringLiteral("name"), schemas);
}

// Loads tables and views with one statement. The inner select gives the columns their aliases, so
// that the outer condition, with the filter macros in it, can refer to them.
bool LoadMetadataObjectsPostgreSQL(TvxBaseSQLContext* context, TCustomConnection* connection,
                                   TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                   const TSQLQualifiedName* database)
{
  if (!CanRunCatalogueSQL(context->MetadataProvider()) || !TSQLQualifiedName::IsEmptyName(database))
    return false;
  // The macros stand in separate branches, so the view filter meets only kinds v and m and the
  // table filter only r, t, f and p. Other kinds of pg_class rows, such as indexes ('i') and
  // sequences ('S'), match neither branch and are never returned.
  TvxPgSQLMetadataObjectFetcherFromDader fetcher(context, connection);
  // Partitioned tables ('p') are what users query; their partitions stay tables too.
  fetcher.SetSQL(QStringLiteral("select * from (select ns.nspname as SCHEMANAME, c.relname as TABLENAME, "
                                "c.relkind as TABLETYPE  from pg_catalog.pg_class c    inner join "
                                "pg_catalog.pg_namespace ns on c.relnamespace=ns.oid) q where "
                                "((q.TABLETYPE='v' or q.TABLETYPE='m') and ") +
                 vxRDViewFilterMacro +
                 QStringLiteral(")or   ((q.TABLETYPE='r' or q.TABLETYPE='t' or q.TABLETYPE='f' or "
                                "q.TABLETYPE='p') and ") +
                 vxRDTableFilterMacro + QStringLiteral(")"));
  // The filter is passed twice: here to the fetcher, whose statement holds the macros, and below
  // to the load itself.
  fetcher.SetFilter(filter);
  fetcher.SchemaFieldName = QStringLiteral("SCHEMANAME");
  fetcher.NameFieldName = QStringLiteral("TABLENAME");
  fetcher.TypeFieldName = QStringLiteral("TABLETYPE");
  // Materialized views ('m') count as views.
  fetcher.ViewTypeValue = QVariantList{QStringLiteral("v"), QStringLiteral("m")};
  // These lists must name the same kinds as the statement's two branches; a kind added in one
  // place needs adding in the other.
  fetcher.TableTypeValue =
      QVariantList{QStringLiteral("r"), QStringLiteral("t"), QStringLiteral("f"), QStringLiteral("p")};
  fetcher.SetMetadataObjectClass(MetadataObjectClassOf<TvxMetadataTable>);
  // The name test in CalcSystemFlag does not cover these: a view such as information_schema.tables
  // has no "pg_" in its name, so its schema has to be listed.
  fetcher.AddSystemSchemaNames({u"pg_catalog", u"information_schema"});
  return RunCatalogueLoad(fetcher, container, filter, database);
}

// Loads all foreign keys of the connected database. Unlike the object loader, it accepts a named
// database as long as that is the connected one.
bool LoadMetadataRelationsPostgreSQL(TvxBaseSQLContext* context, TCustomConnection* connection,
                                     TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                     const TSQLQualifiedName* database)
{
  {
    // When the default name could not be read, the comparison is skipped and the load goes on.
    const std::unique_ptr<TSQLQualifiedName> defaultDatabase =
        GetDefaultDatabaseNamePostgreSQL(context, connection);
    if (!TSQLQualifiedName::IsEmptyName(database) && defaultDatabase &&
        !context->IsQualifiedNamesEqual(database, defaultDatabase.get()))
      return false;
  }
  if (!CanRunCatalogueSQL(context->MetadataProvider()))
    return false;
  // ORDINAL starts again at 1 for each key: a two-column key followed by a one-column key gives 1,
  // 2, 1. No relation id column is set here, so this number and the row order are what show where
  // a key begins; the statement's order by must stay.
  TvxMetadataRelationsFetcherFromDader fetcher(context, connection);
  fetcher.SetSQL(PgRelationsSQL);
  fetcher.PrimaryDatabaseFieldName = QStringLiteral("PK_TABLE_DATABASE");
  fetcher.PrimarySchemaFieldName = QStringLiteral("PK_TABLE_SCHEMA");
  fetcher.PrimaryNameFieldName = QStringLiteral("PK_TABLE_NAME");
  fetcher.PrimaryFieldsFieldName = QStringLiteral("PK_FIELD_NAME");
  fetcher.ChildDatabaseFieldName = QStringLiteral("FK_TABLE_DATABASE");
  fetcher.ChildSchemaFieldName = QStringLiteral("FK_TABLE_SCHEMA");
  fetcher.ChildNameFieldName = QStringLiteral("FK_TABLE_NAME");
  fetcher.ChildFieldsFieldName = QStringLiteral("FK_FIELD_NAME");
  fetcher.OrdinalFieldName = QStringLiteral("ORDINAL");
  return RunCatalogueLoad(fetcher, container, filter, database);
}

// The fields query, with the parameters :relname and, when withSchema, :nspname;
// without a schema the relation the search path finds is read.
QString FieldsSQL(bool withSchema)
{
  // The flags come as 0 or 1: drivers differ in how they hand over booleans, and a
  // boolean would be taken as the flag itself, which attnotnull is not.
  return QStringLiteral(
             "SELECT cl.relname, na.nspname, att.attname, pg_catalog.format_type(ty.oid, NULL) AS typname, "
             "isc.character_maximum_length AS size, isc.numeric_precision AS precision, "
             "isc.numeric_scale AS scale, CASE WHEN att.attnotnull THEN 0 ELSE 1 END AS isnullable, "
             "pg_catalog.pg_get_expr(def.adbin, def.adrelid) AS defval, "
             "CASE WHEN EXISTS(SELECT 1 FROM pg_catalog.pg_constraint WHERE conrelid=att.attrelid AND "
             "contype='f' AND att.attnum=ANY(conkey)) THEN 1 ELSE 0 END AS isfk, "
             "CASE WHEN EXISTS(SELECT 1 FROM pg_catalog.pg_constraint WHERE conrelid=att.attrelid AND "
             "contype='p' AND att.attnum=ANY(conkey)) THEN 1 ELSE 0 END AS ispk, des.description "
             "FROM pg_catalog.pg_attribute att JOIN pg_catalog.pg_type ty ON ty.oid=att.atttypid "
             "JOIN pg_catalog.pg_class cl ON cl.oid=att.attrelid "
             "JOIN pg_catalog.pg_namespace na ON na.oid=cl.relnamespace "
             "LEFT OUTER JOIN information_schema.columns isc ON att.attname=isc.column_name AND "
             "cl.relname=isc.table_name AND na.nspname=isc.table_schema "
             "LEFT OUTER JOIN pg_catalog.pg_attrdef def ON def.adrelid=att.attrelid AND def.adnum=att.attnum "
             "LEFT OUTER JOIN pg_catalog.pg_description des ON des.objoid=att.attrelid AND "
             "des.classoid='pg_catalog.pg_class'::pg_catalog.regclass AND des.objsubid=att.attnum "
             "WHERE cl.relname=:relname AND ") +
         (withSchema ? QStringLiteral("na.nspname=:nspname")
                     : QStringLiteral("pg_catalog.pg_table_is_visible(cl.oid)")) +
         QStringLiteral(" AND att.attnum > 0 AND NOT att.attisdropped ORDER BY att.attnum");
}

// Name, type, size, precision, scale, default, comment, key and null flags of each
// column; the object's names go in as parameters.
void LoadFieldsForObjectPostgreSQL(TvxBaseSQLContext* context, TCustomConnection* connection,
                                   TvxMetadataObject* object, int)
{
  // Decides both the form of the statement and whether :nspname is bound. The two tests below must
  // agree, or the statement would have a parameter without a value or the reverse.
  const QString schema = object->SchemaStrNotQuoted();
  TvxMetadataFieldsFetcherFromDader fetcher(context, connection);
  fetcher.SetSQL(FieldsSQL(!schema.isEmpty()));
  TParams& params = fetcher.Params();
  // The name goes in without quotes because it is compared with relname, which holds the bare
  // name.
  params.CreateParam(TFieldType::ftString, QStringLiteral("relname"), TParamType::ptInput)
      .SetAsString(object->NameStrNotQuoted());
  if (!schema.isEmpty())
    params.CreateParam(TFieldType::ftString, QStringLiteral("nspname"), TParamType::ptInput)
        .SetAsString(schema);
  fetcher.NameFieldName = QStringLiteral("attname");
  // format_type is called without a modifier, so the type comes bare and its measures come from
  // the other columns: numeric(10,2) gives "numeric" with precision 10 and scale 2, varchar(20)
  // gives "character varying" with size 20.
  fetcher.TypeFieldName = QStringLiteral("typname");
  // Size, precision and scale come from an outer join to information_schema.columns. That view
  // does not list materialized views, for example; their columns are still loaded, with these
  // three values null.
  fetcher.SizeFieldName = QStringLiteral("size");
  fetcher.PrecisionFieldName = QStringLiteral("precision");
  fetcher.ScaleFieldName = QStringLiteral("scale");
  fetcher.DefaultValueFieldName = QStringLiteral("defval");
  fetcher.LongDescriptionFieldName = QStringLiteral("description");
  fetcher.PrimaryKeyFieldName = QStringLiteral("ispk");
  // 1 means that the column accepts nulls: the statement turns attnotnull round, so a NOT NULL
  // column gives 0.
  fetcher.NullableFieldName = QStringLiteral("isnullable");
  fetcher.LoadFields(object->Fields());
}

} // namespace

const TvxServerCatalogue& PostgreSQLCatalogue()
{
  // Built once, on the first call, and alive until the program ends, so callers may keep the
  // reference. Designated initializers must follow the order in which the struct declares its
  // members, and an entry not named here, such as GetDatabasesList, keeps its default. The
  // lower-case trait matches the way PostgreSQL folds unquoted names.
  static const TvxServerCatalogue catalogue{
      .Traits = {.IdentCaseSens = icsSensitiveLowerCase, .UniversalExpressions = true},
      .IsSupportConnectedServer = IsConnectedServerIsPostgreSQL,
      .GetDefaultDatabaseName = GetDefaultDatabaseNamePostgreSQL,
      .GetDefaultSchemaNames = GetDefaultSchemaNamesPostgreSQL,
      .GetSchemasList = GetSchemasListPostgreSQL,
      .LoadMetadataObjects = LoadMetadataObjectsPostgreSQL,
      .LoadMetadataRelations = LoadMetadataRelationsPostgreSQL,
      .LoadFieldsForObject = LoadFieldsForObjectPostgreSQL,
  };
  return catalogue;
}

} // namespace vx
