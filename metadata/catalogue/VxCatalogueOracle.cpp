/*
 * Reads schemas, objects and foreign keys from Oracle's ALL_ dictionary views, either locally or
 * through a database link. Object loading is a chain of steps, each a TOracleStep run by LoadStep:
 * tables come first and decide the result, then views and materialized views, and on the local
 * server also synonyms and pipelined functions. A link is appended to the dictionary view names,
 * and it selects a shorter chain without comments on tables and views. The server version is read
 * only when the chain reaches its last local step. OracleCatalogue publishes the functions
 * together with the server's naming traits.
 */
#include "metadata/catalogue/VxServerCatalogues.h"

#include "core/ast/TSQLIdentifiersCollection.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "metadata/TvxMetadataFieldsFetcher.h"
#include "metadata/TvxMetadataFilter.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataRelationsFetcher.h"
#include "metadata/catalogue/VxCatalogueRun.h"
#include "metadata/db/TDataSet.h"

#include <algorithm>

namespace vx {

namespace {

// Written in upper case, the form in which Oracle stores names that were created without quotes.
const char16_t* const OracleSystemSchemas[] = {u"SYS",    u"SYSTEM", u"OUTLN", u"WMSYS",  u"CTXSYS",
                                               u"ORDSYS", u"XDB",    u"MDSYS", u"TSMSYS", u"LBACSYS"};

// Names of the remote dictionary may come back in the case they were created in, so a
// link also flags the lower-case forms, which are only written quoted, and the
// information schema of servers reached through a gateway.
std::unique_ptr<TSQLIdentifiersCollection> SystemSchemaNames(TvxBaseSQLContext* context, bool throughLink)
{
  auto names = NewNode<TSQLIdentifiersCollection>(context);
  for (const char16_t* name : OracleSystemSchemas)
    names->AddIdentifier(QString::fromUtf16(name));
  if (throughLink) {
    for (const char16_t* name : OracleSystemSchemas)
      names->AddIdentifier(u'"' + QString::fromUtf16(name).toLower() + u'"');
    names->AddIdentifier(QStringLiteral("\"information_schema\""));
  }
  return names;
}

// One query of the object load and how to read it. The steps are written as positional lists, so
// the order of the members matters: a fourth value sets WithComments and a fifth WithTarget.
struct TOracleStep {
  QString SQL;
  QString NameColumn;
  TvxMetadataObjectClass ObjectClass;
  // True requires a COMMENTS column in the result. Steps whose query has none must pass false.
  bool WithComments = true;
  // Set for synonyms, whose rows also name the object they stand for.
  bool WithTarget = false;
};

// Opening is protected: false when the query fails; errors while reading reach the caller.
bool LoadStep(TvxBaseSQLContext* context, TCustomConnection* connection, TvxMetadataContainer* container,
              const TvxMetadataFilter* filter, const TSQLQualifiedName* database,
              const TSQLIdentifiersCollection* systemSchemas, const TOracleStep& step)
{
  TvxMetadataObjectFetcherFromDader fetcher(context, connection);
  fetcher.SetSQL(step.SQL);
  fetcher.SetFilter(filter);
  // Shared by every step, so each query has to return an OWNER column, whether by name or through
  // "select *".
  fetcher.SchemaFieldName = QStringLiteral("OWNER");
  fetcher.NameFieldName = step.NameColumn;
  if (step.WithComments)
    fetcher.LongDescriptionFieldName = QStringLiteral("COMMENTS");
  // The link, owner and name together identify the target. The name column of the synonym itself
  // is the one given in NameColumn.
  if (step.WithTarget) {
    fetcher.ReferencedDatabaseFieldName = QStringLiteral("DB_LINK");
    fetcher.ReferencedSchemaFieldName = QStringLiteral("TABLE_OWNER");
    fetcher.ReferencedNameFieldName = QStringLiteral("TABLE_NAME");
  }
  fetcher.SetMetadataObjectClass(step.ObjectClass);
  // Only lends the list to the fetcher: the caller owns it and must keep it alive until the load
  // is done.
  fetcher.SetSystemSchemaNames(systemSchemas);
  return RunCatalogueLoad(fetcher, container, filter, database);
}

// Both forms return owner, view_name and comments. The rename of mview_name lets the filter macro
// and the VIEW_NAME column used for ordinary views serve here too, and the outer select is what
// makes the new name usable in the where clause. Without a comments view, a null column takes its
// place, so the step can keep WithComments on. In the joined form, "(+)" keeps materialized views
// that have no comment. The link is either empty or starts with "@" and follows each dictionary
// view.
QString MaterializedViewsSQL(bool withComments, const QString& link)
{
  if (withComments)
    return QStringLiteral("select * from (select t.owner as owner, t.mview_name as view_name, c.comments as "
                          "comments from all_mviews") +
           link + QStringLiteral(" t, all_mview_comments") + link +
           QStringLiteral(" c where (t.owner=c.owner(+))and(t.mview_name=c.mview_name(+))) views where (") +
           vxRDViewFilterMacro + u')';
  return QStringLiteral("select * from (select t.owner as owner, t.mview_name as view_name, null as comments "
                        "from all_mviews") +
         link + QStringLiteral(" t) views where (") + vxRDViewFilterMacro + u')';
}

// The rows of one key together and in key order: a relation ends where the position
// stops rising, and without an order the server may return the keys' rows mixed.
const QString OracleRelationsSQL = QStringLiteral(
    "select * from ( select pkc.OWNER as PK_SCHEMA_NAME, pkc.TABLE_NAME as PK_TABLE_NAME, pkc.COLUMN_NAME as "
    "PK_FIELD_NAME,        fkc.OWNER as FK_SCHEMA_NAME, fkc.TABLE_NAME as FK_TABLE_NAME, fkc.COLUMN_NAME as "
    "FK_FIELD_NAME,        pkc.POSITION as ORDINAL, fk.CONSTRAINT_NAME as FK_CONSTRAINT_NAME from "
    "ALL_CONSTRAINTS%3 fk,      ALL_CONS_COLUMNS%3 fkc,      ALL_CONS_COLUMNS%3 pkc where "
    "(fk.CONSTRAINT_TYPE in ('R'))and       (fk.OWNER = fkc.OWNER)and(fk.CONSTRAINT_NAME = "
    "fkc.CONSTRAINT_NAME)and       (fk.R_OWNER = pkc.OWNER)and(fk.R_CONSTRAINT_NAME = "
    "pkc.CONSTRAINT_NAME)and "
    "      (fkc.POSITION = pkc.POSITION) ) r where (%1) or (%2) order by r.FK_SCHEMA_NAME, "
    "r.FK_CONSTRAINT_NAME, r.ORDINAL");

// The database argument of the loaders is a database link.
TvxSyntaxSupportConectedServer IsConnectedServerIsOracle(TvxBaseMetadataProvider* provider,
                                                         TCustomConnection* connection)
{
  // Reading one row is enough, as only its first field is examined.
  return ProbeConnectedServer(
      provider, connection, QStringLiteral("select * from sys.V_$VERSION at where RowNum<2"),
      [](TDataSet& dataset) {
        // An empty answer is not taken as a refusal: the query did open, so the server stays a
        // possible match. The field count is tested first, which makes Fields(0) below valid.
        if (dataset.FieldCount() == 0 || dataset.IsEmpty())
          return scsMaybeSupport;
        return FieldAsText(dataset.Fields(0)).contains(u"Oracle") ? scsSupport : scsMaybeSupport;
      });
}

// The first number of the CORE banner, kept within 7..11; 11 when it cannot be read.
int CalcServerVersionOracle(TvxBaseMetadataProvider* provider, TCustomConnection* connection)
{
  if (!CanRunCatalogueSQL(provider))
    return 11;
  QString banner;
  try {
    const std::unique_ptr<TDataSet> dataset = provider->ExecSQLDatasetUR(
        connection, QStringLiteral("select BANNER from SYS.V_$VERSION where BANNER like 'CORE%'"), nullptr);
    TField* field = dataset->FindField(QStringLiteral("BANNER"));
    // A missing column or an empty result leaves nothing to parse, so the newest version of the
    // range is assumed.
    if (!field || dataset->IsEmpty())
      return 11;
    banner = FieldAsText(*field);
    // Looks for a second row. More than one CORE banner would leave it open which one to believe,
    // so that case also falls back to 11.
    dataset->Next();
    if (!dataset->Eof())
      return 11;
  } catch (const std::exception&) {
    return 11;
  }
  // For "CORE 9.2.0.1.0 Production" the non-digits are skipped, the digits up to the first dot are
  // taken and the result is 9. A leading 19 is lowered to 11 and a leading 6 raised to 7. If no
  // number can be converted, ok stays false and 11 is returned.
  int position = 1;
  SkipNonDigits(banner, position);
  bool ok = false;
  const int version = TakeDigits(banner, position).toInt(&ok);
  return ok ? std::clamp(version, 7, 11) : 11;
}

// Asks the session on the given connection, since the current schema can differ from the login:
// after "alter session set current_schema=HR", a user SCOTT gets HR. Adds exactly one name, or
// none when the value cannot be read.
bool GetDefaultSchemaNamesOracle(TvxBaseSQLContext* context, TCustomConnection* connection,
                                 TSQLIdentifiersCollection* names)
{
  const std::optional<QString> schema =
      ReadCatalogueValue(context->MetadataProvider(), connection,
                         QStringLiteral("select sys_context('userenv','current_schema') from dual"));
  if (!schema)
    return false;
  names->Add()->SetToken(*schema);
  return true;
}

// Lists only users who own at least one table that ALL_TABLES shows to this session, so a user
// owning nothing but views does not appear. A named database means a link here, and the schemas
// behind a link are not listed: the call returns false.
bool GetSchemasListOracle(TvxBaseSQLContext* context, TCustomConnection* connection,
                          TSQLIdentifiersCollection* schemas, const TSQLQualifiedName* database)
{
  if (!CanRunCatalogueSQL(context->MetadataProvider()) || !TSQLQualifiedName::IsEmptyName(database))
    return false;
  return LoadSchemasBySQL(
      context, connection,
      QStringLiteral("select u.USERNAME as NAME from ALL_USERS u where exists(select * from ALL_TABLES "
                     "t where t.OWNER=u.USERNAME) order by u.USERNAME"),
      QStringLiteral("NAME"), schemas);
}

// Stops at the first query that does not open, keeping what was loaded; true once the
// tables have loaded.
bool LoadMetadataObjectsOracle(TvxBaseSQLContext* context, TCustomConnection* connection,
                               TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                               const TSQLQualifiedName* database)
{
  if (!CanRunCatalogueSQL(context->MetadataProvider()))
    return false;
  const bool throughLink = !TSQLQualifiedName::IsEmptyName(database);
  // Held here for the whole load, because the steps receive only a plain pointer to it.
  const std::unique_ptr<TSQLIdentifiersCollection> systemSchemas = SystemSchemaNames(context, throughLink);
  auto load = [&](const TOracleStep& step) {
    return LoadStep(context, connection, container, filter, database, systemSchemas.get(), step);
  };
  const TvxMetadataObjectClass table = MetadataObjectClassOf<TvxMetadataTable>;
  const TvxMetadataObjectClass view = MetadataObjectClassOf<TvxMetadataView>;

  if (throughLink) {
    // For a link HQ this is "@HQ", so the queries below read all_tables@HQ and all_views@HQ.
    const QString link = u'@' + const_cast<TSQLQualifiedName*>(database)->GetQualifiedNameForServer();
    // "select *" brings no COMMENTS column, hence the false at the end of this step and the next.
    if (!load({QStringLiteral("select * from all_tables") + link + QStringLiteral(" where ") +
                   vxRDTableFilterMacro,
               QStringLiteral("TABLE_NAME"), table, false}))
      return false;
    // From here on a failure no longer changes the result: the tables are in the container and the
    // answer is true.
    if (!load({QStringLiteral("select * from all_views") + link + QStringLiteral(" where ") +
                   vxRDViewFilterMacro,
               QStringLiteral("VIEW_NAME"), view, false}))
      return true;
    // The existence tests run on the local dictionary, not through the link.
    if (context->IsTableExists(connection, QStringLiteral("all_mviews")))
      load({MaterializedViewsSQL(context->IsTableExists(connection, QStringLiteral("all_mview_comments")),
                                 link),
            QStringLiteral("VIEW_NAME"), view});
    return true;
  }

  // The outer join keeps tables without a comment. The joined rows are wrapped in a select of
  // their own so that the filter can use plain owner and table_name, which would be ambiguous
  // inside the join.
  if (!load(
          {QStringLiteral("select * from (select t.owner as owner, t.table_name as table_name, c.comments as "
                          "comments from all_tables t, all_tab_comments c where "
                          "(t.owner=c.owner(+))and(t.table_name=c.table_name(+))) tables where (") +
               vxRDTableFilterMacro + u')',
           QStringLiteral("TABLE_NAME"), table}))
    return false;
  // View comments are also kept in all_tab_comments, under table_name, which is why view_name is
  // compared with that column.
  if (!load({QStringLiteral("select * from (select t.owner as owner, t.view_name as view_name, c.comments as "
                            "comments from all_views t, all_tab_comments c where "
                            "(t.owner=c.owner(+))and(t.view_name=c.table_name(+))) views where (") +
                 vxRDViewFilterMacro + u')',
             QStringLiteral("VIEW_NAME"), view}))
    return true;
  // There is no test for all_mviews itself: a server without it fails this query, and the load
  // ends with tables and views in place. Only the comments view is tested, to choose the form of
  // the SQL.
  if (!load({MaterializedViewsSQL(context->IsTableExists(connection, QStringLiteral("all_mview_comments")),
                                  QString()),
             QStringLiteral("VIEW_NAME"), view}))
    return true;
  // The join with all_objects keeps only synonyms whose target is a table, a view or another
  // synonym that this session can see. A synonym for a package, or for an object absent from the
  // local dictionary, gives no row.
  if (!load({QStringLiteral(
                 "select * from (select s.owner, s.synonym_name, s.table_owner, s.table_name, "
                 "s.db_link from all_synonyms s, all_objects o where s.table_owner=o.owner and "
                 "s.table_name=o.object_name and o.object_type in ('TABLE','VIEW','SYNONYM')) where (") +
                 vxRDSynonymFilterMacro + u')',
             QStringLiteral("SYNONYM_NAME"), MetadataObjectClassOf<TvxMetadataSynonym>, false, true}))
    return true;
  // Versions 7 and 8 skip this step. An unreadable version counts as 11 and does try it, which is
  // harmless because the outcome is ignored. Only pipelined functions are wanted, as these can be
  // queried like tables, and the test on procedure_name leaves out the members of packages.
  if (CalcServerVersionOracle(context->MetadataProvider(), connection) > 8)
    load({QStringLiteral("select * from (select distinct owner, object_name from all_procedures where "
                         "pipelined<>'NO' and procedure_name is null)where (") +
              vxRDProcedureFilterMacro + u')',
          QStringLiteral("OBJECT_NAME"), MetadataObjectClassOf<TvxMetadataProcedure>, false});
  return true;
}

bool LoadMetadataRelationsOracle(TvxBaseSQLContext* context, TCustomConnection* connection,
                                 TvxMetadataContainer* container, const TvxMetadataFilter* filter,
                                 const TSQLQualifiedName* database)
{
  if (!CanRunCatalogueSQL(context->MetadataProvider()))
    return false;
  // Goes after each of the three dictionary views in the SQL. It is empty for the local server,
  // which leaves the bare names.
  const QString link = TSQLQualifiedName::IsEmptyName(database)
                           ? QString()
                           : u'@' + const_cast<TSQLQualifiedName*>(database)->GetQualifiedNameForServer();
  TvxMetadataRelationsFetcherFromDader fetcher(context, connection);
  // Builds the filter text for one end of the relation. With no filter, or one that yields no
  // text, it returns a condition that is true, so the brackets in the SQL are never empty and the
  // rows are not narrowed.
  auto condition = [&](const QString& schemaColumn, const QString& nameColumn) {
    // "%" stands for any text and "_" for any one character; the masks are bound.
    const QString text = filter ? filter->CreatePrefilterCondition(
                                      context, schemaColumn, nameColumn, TvxMetadataFilterApplyFor::mfTables,
                                      QStringLiteral("%"), QStringLiteral("_"), fetcher.Params())
                                : QString();
    return text.isEmpty() ? vxRDSQLTrue : text;
  };
  // One after the other: each binds its masks as the next parameters.
  const QString primary = condition(QStringLiteral("PK_SCHEMA_NAME"), QStringLiteral("PK_TABLE_NAME"));
  const QString child = condition(QStringLiteral("FK_SCHEMA_NAME"), QStringLiteral("FK_TABLE_NAME"));
  // The two conditions are joined by "or", so a filter for ORDERS finds both the keys that ORDERS
  // holds and the keys that point to it. The primary condition is bound first and also stands
  // first in the text, which keeps the parameters in step. All markers are replaced in one pass,
  // so a percent sign inside a condition is not read as a marker, and %3 is filled in at all three
  // places.
  fetcher.SetSQL(OracleRelationsSQL.arg(primary, child, link));
  fetcher.PrimarySchemaFieldName = QStringLiteral("PK_SCHEMA_NAME");
  fetcher.PrimaryNameFieldName = QStringLiteral("PK_TABLE_NAME");
  fetcher.PrimaryFieldsFieldName = QStringLiteral("PK_FIELD_NAME");
  fetcher.ChildSchemaFieldName = QStringLiteral("FK_SCHEMA_NAME");
  fetcher.ChildNameFieldName = QStringLiteral("FK_TABLE_NAME");
  fetcher.ChildFieldsFieldName = QStringLiteral("FK_FIELD_NAME");
  fetcher.OrdinalFieldName = QStringLiteral("ORDINAL");
  return RunCatalogueLoad(fetcher, container, filter, database);
}

} // namespace

const TvxServerCatalogue& OracleCatalogue()
{
  // SupportDatabases is false, and the database argument of the loaders carries a link instead.
  // There is no entry for a default database or for loading the fields of an object, so those
  // members keep the defaults of the struct.
  static const TvxServerCatalogue catalogue{
      .Traits = {.IdentCaseSens = icsSensitiveUpperCase, .SupportDatabases = false},
      .IsSupportConnectedServer = IsConnectedServerIsOracle,
      .CalcServerVersion = CalcServerVersionOracle,
      .GetDefaultSchemaNames = GetDefaultSchemaNamesOracle,
      .GetSchemasList = GetSchemasListOracle,
      .LoadMetadataObjects = LoadMetadataObjectsOracle,
      .LoadMetadataRelations = LoadMetadataRelationsOracle,
  };
  return catalogue;
}

} // namespace vx
