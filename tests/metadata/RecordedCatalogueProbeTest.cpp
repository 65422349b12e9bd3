// Probes and declines of the catalogue functions of Informix, Teradata, Advantage,
// Netezza, MimerSQL, NexusDB, MS Access and OpenEdge: answers by recorded results, and
// no statement sent where a function cannot serve.
#include "RecordedCatalogueSupport.h"

using namespace vx;
using namespace vx::testing_metadata;

namespace {

using Probe = TvxSyntaxSupportConectedServer (*)(TvxBaseMetadataProvider*, TCustomConnection*);

struct ProbeCase {
  const char* Name;
  Probe Function;
  const char* Sql;
  const char16_t* Rows; // null: the statement fails
  TvxSyntaxSupportConectedServer Expected;
};

class ServerProbes : public RecordedCatalogue, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(ServerProbes, AnswerByTheRecordedResult)
{
  const ProbeCase& c = GetParam();
  if (c.Rows)
    script->Expect(c.Sql).Returns(c.Rows);
  else
    script->Expect(c.Sql).Fails("syntax error");
  EXPECT_EQ(c.Function(provider, connection), c.Expected);
  ExpectScriptDone();
  EXPECT_EQ(c.Function(nullptr, connection), scsDontKnow);
}

const char* const InformixProbe = "select first 1 dbinfo('version', 'full') from systables";
const char* const TeradataProbe = "select * from dbc.dbcinfo";
const char* const AccessProbe = "select #01/01/01# as AccessDate";

INSTANTIATE_TEST_SUITE_P(
    RecordedCatalogue, ServerProbes,
    ::testing::Values(
        // Informix is never more than a maybe, so detection does not pick it alone.
        ProbeCase{"InformixRuns", IsConnectedServerIsInformix, InformixProbe, u"V\nIBM Informix 12.10",
                  scsMaybeSupport},
        ProbeCase{"InformixFails", IsConnectedServerIsInformix, InformixProbe, nullptr, scsNotSupport},
        // The real view lists the version as a row.
        ProbeCase{"TeradataVersionRow", IsConnectedServerIsTeradata, TeradataProbe,
                  u"InfoKey | InfoData\nRELEASE | 16.20.53\n\"VERSION  \" | 16.20", scsSupport},
        ProbeCase{"TeradataWithoutVersion", IsConnectedServerIsTeradata, TeradataProbe,
                  u"InfoKey | InfoData\nRELEASE | 16.20.53", scsMaybeSupport},
        ProbeCase{"TeradataVersionColumn", IsConnectedServerIsTeradata, TeradataProbe,
                  u"Version | Release\n16.20 | 16.20.53", scsSupport},
        ProbeCase{"TeradataFails", IsConnectedServerIsTeradata, TeradataProbe, nullptr, scsNotSupport},
        ProbeCase{"Advantage", IsConnectedServerIsAdvantage, "select USER(),APPLICATIONID() from system.iota",
                  u"USER | APP\nadssys | vorlex", scsSupport},
        ProbeCase{"AdvantageFails", IsConnectedServerIsAdvantage,
                  "select USER(),APPLICATIONID() from system.iota", nullptr, scsNotSupport},
        ProbeCase{"Netezza", IsConnectedServerIsNetezza,
                  "select cast(version() as char(10)), current_useroid as t", u"V | T\nRelease 7 | 4900",
                  scsSupport},
        ProbeCase{"NetezzaFails", IsConnectedServerIsNetezza,
                  "select cast(version() as char(10)), current_useroid as t", nullptr, scsNotSupport},
        ProbeCase{"MimerSQL", IsConnectedServerIsMimerSQL, "select 1 from mimer.tables", u"X\n1", scsSupport},
        ProbeCase{"MimerSQLFails", IsConnectedServerIsMimerSQL, "select 1 from mimer.tables", nullptr,
                  scsNotSupport},
        ProbeCase{"AccessDate", IsConnectedServerIsMSAccess, AccessProbe,
                  u"AccessDate:DateTime\n2001-01-01T00:00:00", scsSupport},
        ProbeCase{"AccessNoRow", IsConnectedServerIsMSAccess, AccessProbe, u"AccessDate:DateTime",
                  scsMaybeSupport},
        ProbeCase{"AccessNull", IsConnectedServerIsMSAccess, AccessProbe, u"ACCESSDATE\nNULL",
                  scsMaybeSupport},
        ProbeCase{"AccessOtherColumn", IsConnectedServerIsMSAccess, AccessProbe, u"EXPR1\n1", scsNotSupport},
        ProbeCase{"AccessFails", IsConnectedServerIsMSAccess, AccessProbe, nullptr, scsNotSupport},
        ProbeCase{"OpenEdge", IsConnectedServerIsOpenEdge, "select OWNER,TBL from SYSPROGRESS.SYSTABLES",
                  u"OWNER | TBL\nPUB | customer", scsSupport},
        ProbeCase{"OpenEdgeFails", IsConnectedServerIsOpenEdge, "select OWNER,TBL from SYSPROGRESS.SYSTABLES",
                  nullptr, scsNotSupport}),
    [](const ::testing::TestParamInfo<ProbeCase>& info) { return std::string(info.param.Name); });

// ---- Declines: nothing is sent ----

class CatalogueDeclines : public RecordedCatalogue, public ::testing::WithParamInterface<DeclineCase> {};

TEST_P(CatalogueDeclines, SendNothing)
{
  EXPECT_TRUE(GetParam().Declines(*this));
  EXPECT_EQ(script->Sent(), QStringList());
}

// Every load function with a metadata provider that runs no SQL.
template <auto Load> DeclineCase WithoutSql(const char* name)
{
  return {name, [](RecordedCatalogue& t) {
            t.UseNoSqlProvider();
            return !Load(&t.context, t.connection, t.container.get(), nullptr, nullptr);
          }};
}
// A load given a database the server's catalogue does not hold.
template <auto Load> DeclineCase WithDatabase(const char* name, const char* database)
{
  return {name, [database](RecordedCatalogue& t) {
            auto name = NewNode<TSQLQualifiedName>(&t.context);
            if (*database)
              name->AddName(database, false);
            return !Load(&t.context, t.connection, t.container.get(), nullptr, name.get());
          }};
}
template <auto List> DeclineCase SchemasWithoutSql(const char* name)
{
  return {name, [](RecordedCatalogue& t) {
            t.UseNoSqlProvider();
            TSQLIdentifiersCollection names(&t.context);
            return !List(&t.context, t.connection, &names, nullptr) && names.GetCount() == 0;
          }};
}
template <auto Names> DeclineCase DefaultSchemasWithoutSql(const char* name)
{
  return {name, [](RecordedCatalogue& t) {
            t.UseNoSqlProvider();
            TSQLIdentifiersCollection names(&t.context);
            return !Names(&t.context, t.connection, &names) && names.GetCount() == 0;
          }};
}
template <auto Default> DeclineCase DefaultDatabaseWithoutSql(const char* name)
{
  return {name, [](RecordedCatalogue& t) {
            t.UseNoSqlProvider();
            return !Default(&t.context, t.connection);
          }};
}
template <auto List> DeclineCase DatabasesWithoutSql(const char* name)
{
  return {name, [](RecordedCatalogue& t) {
            t.UseNoSqlProvider();
            TSQLQualifiedNamesList list(&t.context);
            return !List(&t.context, t.connection, &list);
          }};
}

INSTANTIATE_TEST_SUITE_P(
    RecordedCatalogue, CatalogueDeclines,
    ::testing::Values(WithoutSql<LoadMetadataObjectsInformix>("InformixObjects"),
                      WithoutSql<LoadMetadataRelationsInformix>("InformixRelations"),
                      SchemasWithoutSql<GetSchemasListInformix>("InformixSchemas"),
                      DeclineCase{"InformixVersionWithoutSql",
                                  [](RecordedCatalogue& t) {
                                    t.UseNoSqlProvider();
                                    return CalcServerVersionInformix(t.context.MetadataProvider(),
                                                                     t.connection) == 11;
                                  }},
                      WithDatabase<LoadMetadataObjectsInformix>("InformixObjectsOfADatabase", "stores"),
                      WithDatabase<LoadMetadataRelationsInformix>("InformixRelationsOfADatabase", "stores"),
                      DeclineCase{"InformixSchemasOfADatabase",
                                  [](RecordedCatalogue& t) {
                                    auto database = NewNode<TSQLQualifiedName>(&t.context);
                                    database->AddName("stores", false);
                                    TSQLIdentifiersCollection names(&t.context);
                                    return !GetSchemasListInformix(&t.context, t.connection, &names,
                                                                   database.get());
                                  }},
                      WithoutSql<LoadMetadataObjectsTeradata>("TeradataObjects"),
                      WithoutSql<LoadMetadataRelationsTeradata>("TeradataRelations"),
                      SchemasWithoutSql<GetSchemasListTeradata>("TeradataSchemas"),
                      DefaultSchemasWithoutSql<GetDefaultSchemaNamesTeradata>("TeradataDefaultSchemas"),
                      // Any database object, even an empty one.
                      WithDatabase<LoadMetadataObjectsTeradata>("TeradataObjectsOfAnEmptyDatabase", ""),
                      WithDatabase<LoadMetadataRelationsTeradata>("TeradataRelationsOfAnEmptyDatabase", ""),
                      WithoutSql<LoadMetadataObjectsAdvantage>("AdvantageObjects"),
                      WithoutSql<LoadMetadataRelationsAdvantage>("AdvantageRelations"),
                      DefaultDatabaseWithoutSql<GetDefaultDatabaseNameAdvantage>("AdvantageDefaultDatabase"),
                      DatabasesWithoutSql<GetDatabasesListAdvantage>("AdvantageDatabases"),
                      WithoutSql<LoadMetadataObjectsNetezza>("NetezzaObjects"),
                      WithoutSql<LoadMetadataRelationsNetezza>("NetezzaRelations"),
                      DefaultDatabaseWithoutSql<GetDefaultDatabaseNameNetezza>("NetezzaDefaultDatabase"),
                      DefaultSchemasWithoutSql<GetDefaultSchemaNamesNetezza>("NetezzaDefaultSchemas"),
                      SchemasWithoutSql<GetSchemasListNetezza>("NetezzaSchemas"),
                      WithoutSql<LoadMetadataObjectsMimerSQL>("MimerSQLObjects"),
                      WithoutSql<LoadMetadataRelationsMimerSQL>("MimerSQLRelations"),
                      WithoutSql<LoadMetadataObjectsNexus>("NexusObjects"),
                      WithoutSql<LoadMetadataRelationsNexus>("NexusRelations"),
                      WithDatabase<LoadMetadataObjectsNexus>("NexusObjectsOfADatabase", "other"),
                      WithDatabase<LoadMetadataRelationsNexus>("NexusRelationsOfADatabase", "other")),
    DeclineCaseName);

} // namespace
