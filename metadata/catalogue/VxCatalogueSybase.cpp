/*
 * Answers catalogue questions about a Sybase server of the ASA or ASE kind: whether the server is
 * one, its databases and schemas, its tables and views, their columns and foreign keys.
 * SybaseCatalogue hands the functions out as one table, and callers go through its entries. The
 * loaders share one pattern: a fetcher gets a statement and the names of the result columns, then
 * runs and fills the container or list. Relations split by server kind, since the two kinds keep
 * their keys in differently shaped system tables. Statement aliases and fetcher column names must
 * therefore change together.
 */
#include "metadata/catalogue/VxServerCatalogues.h"

#include "core/ast/TSQLIdentifiersCollection.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "metadata/TvxMetadataFieldsFetcher.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataRelationsFetcher.h"
#include "metadata/VxLoadMetadataHelpers.h"
#include "metadata/catalogue/VxCatalogueRun.h"
#include "metadata/db/TDataSet.h"

#include <algorithm>

namespace vx {

namespace {

// Declared ahead of its definition because SybasePrefix needs the current database's name to
// compare with.
std::unique_ptr<TSQLQualifiedName> GetDefaultDatabaseNameSybase(TvxBaseSQLContext* context,
                                                                TCustomConnection* connection);

// Recognises a server by the text of a single value: true if it holds at least one of the words.
// The search is case sensitive, so the words must be spelled as the server spells them. No value
// at all counts as no match.
bool FirstValueContains(TvxBaseMetadataProvider* provider, TCustomConnection* connection, const QString& sql,
                        std::initializer_list<const char16_t*> words)
{
  const std::optional<QString> text = ReadCatalogueValue(provider, connection, sql);
  return text && std::any_of(words.begin(), words.end(),
                             [&](const char16_t* word) { return text->contains(QString::fromUtf16(word)); });
}

// Two forms of one database name. Prefix ends in a dot and goes straight in front of a system
// table's owner; Database is unquoted, for use inside a string literal. Both stay empty when the
// current database is read.
struct TSybasePrefix {
  QString Prefix;
  QString Database;
};

// Another database than the current one is read through its name in front of the
// system tables.
TSybasePrefix SybasePrefix(TvxBaseSQLContext* context, TCustomConnection* connection,
                           const TSQLQualifiedName* database)
{
  // Read from the server on each call, also when no database was passed, since the test comes
  // after it.
  const std::unique_ptr<TSQLQualifiedName> defaultDatabase =
      GetDefaultDatabaseNameSybase(context, connection);
  // Without a prefix the statements read the current database. That is the result for an empty
  // name, for the current database named explicitly, and when the default name could not be found
  // to compare with.
  if (TSQLQualifiedName::IsEmptyName(database) || TSQLQualifiedName::IsEmptyName(defaultDatabase.get()) ||
      context->IsQualifiedNamesEqual(database, defaultDatabase.get()))
    return {};
  // The cast is there only to call the name's text methods through a const pointer; ownership
  // stays with the caller. A name whose qualified text is sales gives the prefix "sales.", which
  // turns dbo.sysobjects into sales.dbo.sysobjects.
  auto* name = const_cast<TSQLQualifiedName*>(database);
  // The plain name stands in for the database name the server cannot give, as a value.
  return {name->GetQualifiedName() + QStringLiteral("."), name->GetQualifiedNameWithoutQuotes()};
}

// A key number counts within its table only, so the rows of one key are those with its
// number and its table: the next table's first key has the same number.
class TvxSybaseASARelationsFetcher : public TvxMetadataRelationsFetcherFromDader {
public:
  using TvxMetadataRelationsFetcherFromDader::TvxMetadataRelationsFetcherFromDader;

  // Name of the result column holding the child table's id. It must be set before the load starts,
  // because InitIterations resolves it to a column.
  QString TableIdFieldName;

protected:
  // Looks the table id column up once for the run, so that the comparison made for the rows needs
  // no search by name.
  void InitIterations() override
  {
    TvxMetadataRelationsFetcherFromDader::InitIterations();
    FTableIdColumn = ResolveFetcherColumn(Dataset(), TableIdFieldName, false);
  }
  // Remembers the child table of the row that opens a relation; IsEndOfRelation measures the
  // following rows against it. At the end of the data there is no row to read, so the old value is
  // left alone.
  void BeginRelation(TvxMetadataObject* object, TvxMetadataRelation* relation) override
  {
    TvxMetadataRelationsFetcherFromDader::BeginRelation(object, relation);
    if (Dataset() && !Dataset()->Eof())
      FTableId = FetcherColumnValue(FTableIdColumn);
  }
  // Adds the table to whatever ends a relation in the base class. If key 1 of table 101 is
  // followed by key 1 of table 102, the key number does not change but the table id does, and the
  // relation ends there. Without this the two keys would run together as one.
  bool IsEndOfRelation(TvxMetadataObject* object, TvxMetadataRelation* relation) override
  {
    return TvxMetadataRelationsFetcherFromDader::IsEndOfRelation(object, relation) ||
           FetcherColumnValue(FTableIdColumn) != FTableId;
  }

private:
  // Points at a column of the fetcher's dataset and is not owned here; it has a value only after
  // InitIterations.
  TField* FTableIdColumn = nullptr;
  QVariant FTableId;
};

// Column names common to the ASA and ASE relation statements, whose aliases must go on matching
// them. Names that only one kind returns are set by that kind's loader.
void SetRelationColumns(TvxMetadataRelationsFetcherFromDataset& fetcher)
{
  fetcher.PrimarySchemaFieldName = QStringLiteral("PK_SCHEMA_NAME");
  fetcher.PrimaryNameFieldName = QStringLiteral("PK_TABLE_NAME");
  fetcher.PrimaryFieldsFieldName = QStringLiteral("PK_FIELD_NAME");
  fetcher.ChildSchemaFieldName = QStringLiteral("FK_SCHEMA_NAME");
  fetcher.ChildNameFieldName = QStringLiteral("FK_TABLE_NAME");
  fetcher.ChildFieldsFieldName = QStringLiteral("FK_FIELD_NAME");
  fetcher.RelationIdFieldName = QStringLiteral("FOREIGN_KEY_ID");
}

// Every table of the statement goes through the prefix, the foreign keys too: they
// must be the other database's, as the columns and tables they are joined with.
const QString ASARelationsSQL = QStringLiteral(
    "select   pktbluser.user_name as PK_SCHEMA_NAME, pktbl.table_name as PK_TABLE_NAME, pkcol.column_name as "
    "PK_FIELD_NAME,   fktbluser.user_name as FK_SCHEMA_NAME, fktbl.table_name as FK_TABLE_NAME, "
    "fkcol.column_name as FK_FIELD_NAME,   fkcols.foreign_key_id as FOREIGN_KEY_ID, fk.foreign_table_id as "
    "FOREIGN_TABLE_ID from %1SYS.SYSFOREIGNKEY fk   inner join %1SYS.SYSFKCOL fkcols on "
    "fk.foreign_table_id=fkcols.foreign_table_id and fk.foreign_key_id=fkcols.foreign_key_id   inner join "
    "%1SYS.SYSCOLUMN pkcol on fk.primary_table_id=pkcol.table_id and "
    "fkcols.primary_column_id=pkcol.column_id   "
    "inner join %1SYS.SYSCOLUMN fkcol on fk.foreign_table_id=fkcol.table_id and fkcols.foreign_column_id "
    "=fkcol.column_id   inner join %1SYS.SYSTABLE pktbl on fk.primary_table_id=pktbl.table_id   inner join "
    "%1SYS.SYSUSERPERM pktbluser on pktbluser.user_id=pktbl.creator   inner join %1SYS.SYSTABLE fktbl on "
    "fk.foreign_table_id=fktbl.table_id   inner join %1SYS.SYSUSERPERM fktbluser on "
    "fktbluser.user_id=fktbl.creator order by fk.foreign_table_id, fk.foreign_key_id");

// The key's column pairs sit in numbered columns of one row; each pair becomes a row.
QString ASEKeyColumnsSQL(const QString& prefix)
{
  // Only this first select names its columns: a union takes its column names from the first
  // branch, so the later ones can list bare columns in the same order. The test fokey1!=0 drops an
  // unused pair, as the matching test does in the other branches.
  QString sql =
      QStringLiteral(
          "select pk_database_id = pmrydbid,             pk_table_id = reftabid,             "
          "pk_field_id=refkey1,             fk_database_id = frgndbid,             fk_table_id = "
          "tableid,             fk_field_id=fokey1,             foreign_key_id=constrid         from ") +
      prefix + QStringLiteral("dbo.sysreferences         where fokey1!=0");
  // All sixteen pairs a key may have: reading only the first four would cut the
  // longer keys short.
  for (int i = 2; i <= 16; ++i)
    sql += QStringLiteral(
               "         union         select pmrydbid, reftabid, refkey%1, frgndbid, tableid, fokey%1, "
               "constrid         from %2dbo.sysreferences         where fokey%1!=0")
               .arg(i)
               .arg(prefix);
  // A key over two columns has fokey1 and fokey2 filled and the rest 0, so it gives two rows with
  // the same constrid, one from the first select and one from the pass with i = 2. The prefix is
  // filled in after the number, so a percent sign in a database name is not taken for a
  // placeholder.
  return sql;
}

// Gives "don't know" rather than "not supported" when no SQL can be run, since nothing was asked.
// The ASE question is sent only if the ASA one did not match.
TvxSyntaxSupportConectedServer IsConnectedServerIsSybase(TvxBaseMetadataProvider* provider,
                                                         TCustomConnection* connection)
{
  if (!CanRunCatalogueSQL(provider))
    return scsDontKnow;
  return IsConnectedServerIsSybaseASA(provider, connection) ||
                 IsConnectedServerIsSybaseASE(provider, connection)
             ? scsSupport
             : scsNotSupport;
}

std::unique_ptr<TSQLQualifiedName> GetDefaultDatabaseNameSybase(TvxBaseSQLContext* context,
                                                                TCustomConnection* connection)
{
  return ReadDefaultDatabaseName(context, connection,
                                 QStringLiteral("select cast(DB_NAME(DB_ID()) as varchar(255))"));
}

// Adds the connected user's own name first and dbo after it. The result says whether anything was
// added, so it is false if the user name is null and dbo was in the collection already.
bool GetDefaultSchemaNamesSybase(TvxBaseSQLContext* context, TCustomConnection* connection,
                                 TSQLIdentifiersCollection* names)
{
  // A provider that cannot run SQL fails the first query: nothing is added.
  TvxBaseMetadataProvider* provider = context->MetadataProvider();
  if (!CanRunCatalogueSQL(provider))
    return false;
  bool result = false;
  try {
    // If this query throws, the step that adds dbo is skipped as well and the result stays false.
    const std::unique_ptr<TDataSet> dataset = provider->ExecSQLDatasetUR(
        connection, QStringLiteral("select cast(user_name() as varchar(255))"), nullptr);
    if (!dataset->IsEmpty() && dataset->FieldCount() > 0 && !dataset->Fields(0).IsNull()) {
      names->Add()->SetToken(FieldAsText(dataset->Fields(0)));
      result = true;
    }
    // A user who is dbo has just been added under that name; the test keeps it from appearing
    // twice.
    if (!names->ContainsSameIdStr(QStringLiteral("dbo"))) {
      names->Add()->SetToken(QStringLiteral("dbo"));
      result = true;
    }
  } catch (const std::exception&) {
  }
  return result;
}

// Takes the names from the DATABASE_NAME column of sp_databases. A failure is reported as false
// instead of being thrown; names put in the list before it are not taken out again.
bool GetDatabasesListSybase(TvxBaseSQLContext* context, TCustomConnection* connection,
                            TSQLQualifiedNamesList* list)
{
  if (!CanRunCatalogueSQL(context->MetadataProvider()))
    return false;
  TvxMetadataDatabasesFetcherFromDader fetcher(context, connection);
  fetcher.SetSQL(QStringLiteral("exec sp_databases"));
  fetcher.NameFieldName = QStringLiteral("DATABASE_NAME");
  try {
    fetcher.LoadDatabases(list);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

bool GetSchemasListSybase(TvxBaseSQLContext* context, TCustomConnection* connection,
                          TSQLIdentifiersCollection* schemas, const TSQLQualifiedName* database)
{
  // The statement reads SYSUSERS without a prefix, so it can answer for the current database only.
  // Any named database is declined instead of getting the wrong schemas; an empty name passes.
  if (!CanRunCatalogueSQL(context->MetadataProvider()) || !TSQLQualifiedName::IsEmptyName(database))
    return false;
  return LoadSchemasBySQL(context, connection, QStringLiteral("select NAME from SYSUSERS order by NAME"),
                          QStringLiteral("NAME"), schemas);
}

// A database object passed at all, even an empty one, runs that database's procedure.
bool LoadMetadataObjectsSybase(TvxBaseSQLContext* context, TCustomConnection* connection,
                               TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                               const TSQLQualifiedName* database)
{
  if (!CanRunCatalogueSQL(context->MetadataProvider()))
    return false;
  TvxMetadataObjectFetcherFromDader fetcher(context, connection);
  // With a database whose qualified name is sales this runs "exec sales.dbo.sp_tables"; with a
  // null pointer it runs "exec dbo.sp_tables" in the current database. The test is on the pointer,
  // not on the name being empty.
  fetcher.SetSQL(database ? QStringLiteral("exec ") +
                                const_cast<TSQLQualifiedName*>(database)->GetQualifiedName() +
                                QStringLiteral(".dbo.sp_tables")
                          : QStringLiteral("exec dbo.sp_tables"));
  fetcher.SetFilter(filter);
  fetcher.SchemaFieldName = QStringLiteral("TABLE_OWNER");
  fetcher.NameFieldName = QStringLiteral("TABLE_NAME");
  fetcher.TypeFieldName = QStringLiteral("TABLE_TYPE");
  // The four texts are compared with the TABLE_TYPE column, which is how a row is told to be a
  // table or a view, and a system one or not.
  fetcher.TableTypeValue = QStringLiteral("TABLE");
  fetcher.SystemTableTypeValue = QStringLiteral("SYSTEM TABLE");
  fetcher.ViewTypeValue = QStringLiteral("VIEW");
  fetcher.SystemViewTypeValue = QStringLiteral("SYSTEM VIEW");
  // Objects owned by these schemas count as system objects whatever their TABLE_TYPE says.
  fetcher.AddSystemSchemaNames({u"sys", u"rs_systabgroup"});
  return RunCatalogueLoad(fetcher, container, filter, database);
}

// The loader of the server kind the two tests find; false for neither.
bool LoadMetadataRelationsSybase(TvxBaseSQLContext* context, TCustomConnection* connection,
                                 TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                 const TSQLQualifiedName* database)
{
  TvxBaseMetadataProvider* provider = context->MetadataProvider();
  // The kind is asked from the server for each load and not remembered. ASA goes first, so the
  // second query is sent only when the first did not match.
  if (IsConnectedServerIsSybaseASA(provider, connection))
    return LoadMetadataRelationsSybaseASA(context, connection, container, filter, database);
  if (IsConnectedServerIsSybaseASE(provider, connection))
    return LoadMetadataRelationsSybaseASE(context, connection, container, filter, database);
  return false;
}

// The columns of one object. ASA (serverVersion above 8) reads sys.syscolumns by
// creator and table name; ASE reads the object's database's system tables, joined
// the T-SQL way. The names go in as string literals, so one holding an apostrophe
// reads its own columns.
void LoadFieldsForObjectSybase(TvxBaseSQLContext* context, TCustomConnection* connection,
                               TvxMetadataObject* object, int serverVersion)
{
  TvxMetadataFieldsFetcherFromDader fetcher(context, connection);
  // These names fit both statements: length is a column of either table, and the ASE statement
  // computes its own nulls column with the same Y that ASA returns.
  fetcher.SizeFieldName = QStringLiteral("length");
  fetcher.NullableFieldName = QStringLiteral("nulls");
  fetcher.NullableTrueValue = QStringLiteral("Y");
  const QString name = object->NameStrNotQuoted();
  const QString schema = object->SchemaStrNotQuoted();
  if (serverVersion > 8) {
    fetcher.SetSQL(QStringLiteral("select * from sys.syscolumns where creator=") +
                   CatalogueStringLiteral(schema) + QStringLiteral(" and tname=") +
                   CatalogueStringLiteral(name));
    fetcher.NameFieldName = QStringLiteral("cname");
    fetcher.TypeFieldName = QStringLiteral("coltype");
    fetcher.DefaultValueFieldName = QStringLiteral("default_value");
    fetcher.PrimaryKeyFieldName = QStringLiteral("in_primary_key");
    fetcher.PrimaryKeyTrueValue = QStringLiteral("Y");
  } else {
    const QString database = object->DatabaseStr();
    // For database sales, schema dbo and table orders the prefix is "sales." and the lookup
    // becomes object_id('sales.dbo.orders'). Without a database it is object_id('dbo.orders') and
    // the system tables are read unprefixed.
    const QString prefix = database.isEmpty() ? QString() : database + u'.';
    // Both arguments go into one arg call, which fills the marks in a single pass: a name
    // containing %1 or %2 is left as it is, where chained calls would replace it. The *= joins
    // keep a column that has no match in systypes or sysxtypes. The type name is the first one not
    // null of the extended type's name, get_xtypename and the plain type's name.
    fetcher.SetSQL(
        QStringLiteral("select *, column_type=isnull(X.xtname, isnull(get_xtypename(C.xtype,C.xdbid), "
                       "T.name)), nulls=case when status&8=8 then 'Y' else 'N' end from %1dbo.syscolumns C, "
                       "%1dbo.systypes T, %1dbo.sysxtypes X where C.usertype *= T.usertype and C.xtype *= "
                       "X.xtid and C.id = object_id(%2)")
            .arg(prefix, CatalogueStringLiteral(prefix + schema + u'.' + name)));
    fetcher.NameFieldName = QStringLiteral("name");
    fetcher.TypeFieldName = QStringLiteral("column_type");
    // Only the ASE branch sets these two; for ASA the size comes from length alone.
    fetcher.PrecisionFieldName = QStringLiteral("prec");
    fetcher.ScaleFieldName = QStringLiteral("scale");
  }
  fetcher.LoadFields(object->Fields());
}

} // namespace

// Asks xp_msver for the company name and accepts either of two spellings. It stands outside the
// unnamed namespace, like the ASE test and both relation loaders, so it can be called without the
// catalogue table.
bool IsConnectedServerIsSybaseASA(TvxBaseMetadataProvider* provider, TCustomConnection* connection)
{
  return FirstValueContains(provider, connection, QStringLiteral("select xp_msver('CompanyName')"),
                            {u"Sybase", u"iAnywhere"});
}

// The version text must contain the full product name, so another server that also answers
// @@version is not taken for ASE.
bool IsConnectedServerIsSybaseASE(TvxBaseMetadataProvider* provider, TCustomConnection* connection)
{
  return FirstValueContains(provider, connection, QStringLiteral("select @@version"),
                            {u"Adaptive Server Enterprise"});
}

bool LoadMetadataRelationsSybaseASA(TvxBaseSQLContext* context, TCustomConnection* connection,
                                    TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                    const TSQLQualifiedName* database)
{
  // Tested here too, since the loader can be called directly and not only through
  // LoadMetadataRelationsSybase.
  if (!CanRunCatalogueSQL(context->MetadataProvider()))
    return false;
  TvxSybaseASARelationsFetcher fetcher(context, connection);
  // One arg call replaces all eight %1 marks, so every system table comes from the same database.
  // The statement's ordering by foreign table and then key number brings the rows of a key
  // together, which the fetcher needs to find where a relation ends.
  fetcher.SetSQL(ASARelationsSQL.arg(SybasePrefix(context, connection, database).Prefix));
  SetRelationColumns(fetcher);
  fetcher.TableIdFieldName = QStringLiteral("FOREIGN_TABLE_ID");
  return RunCatalogueLoad(fetcher, container, filter, database);
}

bool LoadMetadataRelationsSybaseASE(TvxBaseSQLContext* context, TCustomConnection* connection,
                                    TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                    const TSQLQualifiedName* database)
{
  if (!CanRunCatalogueSQL(context->MetadataProvider()))
    return false;
  // Prefix and literal come from one call, so the tables read and the fallback database name
  // always speak of the same database.
  const TSybasePrefix prefix = SybasePrefix(context, connection, database);
  const QString databaseLiteral = CatalogueStringLiteral(prefix.Database);
  TvxMetadataRelationsFetcherFromDader fetcher(context, connection);
  // The inner union gives numeric ids, which the outer select turns into names. If db_name returns
  // null for a database id, isnull puts the literal in its place. The two joins to sysobjects
  // supply the owner ids for the schema names. The final ordering keeps the rows of one constraint
  // next to each other, as the fetcher reads them in sequence.
  fetcher.SetSQL(
      QStringLiteral("select     pk_table_id,     pk_database_name = isnull(db_name(r.pk_database_id), ") +
      databaseLiteral +
      QStringLiteral(
          "),     pk_schema_name = user_name(pko.uid),     pk_table_name = object_name(r.pk_table_id, "
          "r.pk_database_id),     pk_field_name = "
          "col_name(r.pk_table_id,r.pk_field_id,r.pk_database_id),     fk_table_id,     "
          "fk_database_name = isnull(db_name(r.fk_database_id), ") +
      databaseLiteral +
      QStringLiteral(
          "),     fk_schema_name = user_name(fko.uid),     fk_table_name = object_name(r.fk_table_id, "
          "r.fk_database_id),     fk_field_name = "
          "col_name(r.fk_table_id,r.fk_field_id,r.fk_database_id),     foreign_key_id from     (         ") +
      ASEKeyColumnsSQL(prefix.Prefix) + QStringLiteral("     ) r,     ") + prefix.Prefix +
      QStringLiteral("dbo.sysobjects pko,     ") + prefix.Prefix +
      QStringLiteral("dbo.sysobjects fko where (r.pk_table_id=pko.id) and (r.fk_table_id=fko.id) order by "
                     "pk_table_id, fk_table_id, foreign_key_id"));
  SetRelationColumns(fetcher);
  // Set here and not in SetRelationColumns because the ASA statement returns no database columns.
  fetcher.PrimaryDatabaseFieldName = QStringLiteral("PK_DATABASE_NAME");
  fetcher.ChildDatabaseFieldName = QStringLiteral("FK_DATABASE_NAME");
  return RunCatalogueLoad(fetcher, container, filter, database);
}

// Built on the first call and shared by all later ones; the reference stays valid until the
// program ends. The entries are designated initialisers, so they must keep the order in which the
// structure declares its members.
const TvxServerCatalogue& SybaseCatalogue()
{
  static const TvxServerCatalogue catalogue{
      .Traits = {.QuoteBegin = u'[', .QuoteEnd = u']'},
      .IsSupportConnectedServer = IsConnectedServerIsSybase,
      .GetDefaultDatabaseName = GetDefaultDatabaseNameSybase,
      .GetDefaultSchemaNames = GetDefaultSchemaNamesSybase,
      .GetDatabasesList = GetDatabasesListSybase,
      .GetSchemasList = GetSchemasListSybase,
      .LoadMetadataObjects = LoadMetadataObjectsSybase,
      .LoadMetadataRelations = LoadMetadataRelationsSybase,
      .LoadFieldsForObject = LoadFieldsForObjectSybase,
  };
  return catalogue;
}

} // namespace vx
