// Probes and declines of the catalogue functions of Informix, Teradata, Advantage,
// Netezza, MimerSQL, NexusDB, MS Access and OpenEdge: answers by recorded results, and
// no statement sent where a function cannot serve.
#include "RecordedCatalogueSupport.h"

using namespace vx;
using namespace vx::testing_metadata;

namespace {

using Probe = TvxSyntaxSupportConectedServer (*)(TvxBaseMetadataProvider*, TCustomConnection*);

// One recorded answer and the verdict it must lead to. Cases are filled by position, so the order
// of the fields matters.
struct ProbeCase {
  // Becomes part of the GoogleTest name, so it must be unique in the suite and hold just letters,
  // digits and underscores.
  const char* Name;
  Probe Function;
  const char* Sql;
  // A header without rows is a different case from null: the statement then runs and returns an
  // empty result.
  const char16_t* Rows; // null: the statement fails
  TvxSyntaxSupportConectedServer Expected;
};

// Joins the scripted connection of the fixture with the case as parameter, so each case starts
// with a fresh script.
class ServerProbes : public RecordedCatalogue, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(ServerProbes, AnswerByTheRecordedResult)
{
  const ProbeCase& c = GetParam();
  // One statement is queued either way, so a probe that sends a second one does not match the
  // script.
  if (c.Rows)
    script->Expect(c.Sql).Returns(c.Rows);
  else
    script->Expect(c.Sql).Fails("syntax error");
  EXPECT_EQ(c.Function(provider, connection), c.Expected);
  ExpectScriptDone();
  // Without a provider the verdict is unknown whatever the case expects. That differs from
  // scsNotSupport, which the cases expect after a statement has failed or returned the wrong
  // column.
  EXPECT_EQ(c.Function(nullptr, connection), scsDontKnow);
}

// These three texts are named because several cases replay the same probe with different answers.
const char* const InformixProbe = "select first 1 dbinfo('version', 'full') from systables";
const char* const TeradataProbe = "select * from dbc.dbcinfo";
// The alias matters as much as the date literal: the verdict depends on a column of this name
// coming back.
const char* const AccessProbe = "select #01/01/01# as AccessDate";

// Teradata is certain with a VERSION row, even one padded with blanks, or with a Version column;
// an answer with neither is a maybe. Access is judged in steps: a failure or a column with another
// name, such as EXPR1, means no; the right column with no row or a null means maybe; a date value
// means yes. ACCESSDATE in capitals still gives a maybe, so the column name is compared without
// regard to case. The remaining servers have one answered and one failing case each.
INSTANTIATE_TEST_SUITE_P(
    RecordedCatalogue, ServerProbes,
    ::testing::Values(
        // Informix is never more than a maybe, so detection does not pick it alone.
        ProbeCase{"InformixRuns", InformixCatalogue().IsSupportConnectedServer, InformixProbe,
                  u"V\nIBM Informix 12.10", scsMaybeSupport},
        ProbeCase{"InformixFails", InformixCatalogue().IsSupportConnectedServer, InformixProbe, nullptr,
                  scsNotSupport},
        // The real view lists the version as a row.
        ProbeCase{"TeradataVersionRow", TeradataCatalogue().IsSupportConnectedServer, TeradataProbe,
                  u"InfoKey | InfoData\nRELEASE | 16.20.53\n\"VERSION  \" | 16.20", scsSupport},
        ProbeCase{"TeradataWithoutVersion", TeradataCatalogue().IsSupportConnectedServer, TeradataProbe,
                  u"InfoKey | InfoData\nRELEASE | 16.20.53", scsMaybeSupport},
        ProbeCase{"TeradataVersionColumn", TeradataCatalogue().IsSupportConnectedServer, TeradataProbe,
                  u"Version | Release\n16.20 | 16.20.53", scsSupport},
        ProbeCase{"TeradataFails", TeradataCatalogue().IsSupportConnectedServer, TeradataProbe, nullptr,
                  scsNotSupport},
        ProbeCase{"Advantage", AdvantageCatalogue().IsSupportConnectedServer,
                  "select USER(),APPLICATIONID() from system.iota", u"USER | APP\nadssys | vorlex",
                  scsSupport},
        ProbeCase{"AdvantageFails", AdvantageCatalogue().IsSupportConnectedServer,
                  "select USER(),APPLICATIONID() from system.iota", nullptr, scsNotSupport},
        ProbeCase{"Netezza", NetezzaCatalogue().IsSupportConnectedServer,
                  "select cast(version() as char(10)), current_useroid as t", u"V | T\nRelease 7 | 4900",
                  scsSupport},
        ProbeCase{"NetezzaFails", NetezzaCatalogue().IsSupportConnectedServer,
                  "select cast(version() as char(10)), current_useroid as t", nullptr, scsNotSupport},
        ProbeCase{"MimerSQL", MimerSQLCatalogue().IsSupportConnectedServer, "select 1 from mimer.tables",
                  u"X\n1", scsSupport},
        ProbeCase{"MimerSQLFails", MimerSQLCatalogue().IsSupportConnectedServer, "select 1 from mimer.tables",
                  nullptr, scsNotSupport},
        ProbeCase{"AccessDate", MSAccessCatalogue().IsSupportConnectedServer, AccessProbe,
                  u"AccessDate:DateTime\n2001-01-01T00:00:00", scsSupport},
        ProbeCase{"AccessNoRow", MSAccessCatalogue().IsSupportConnectedServer, AccessProbe,
                  u"AccessDate:DateTime", scsMaybeSupport},
        ProbeCase{"AccessNull", MSAccessCatalogue().IsSupportConnectedServer, AccessProbe,
                  u"ACCESSDATE\nNULL", scsMaybeSupport},
        ProbeCase{"AccessOtherColumn", MSAccessCatalogue().IsSupportConnectedServer, AccessProbe, u"EXPR1\n1",
                  scsNotSupport},
        ProbeCase{"AccessFails", MSAccessCatalogue().IsSupportConnectedServer, AccessProbe, nullptr,
                  scsNotSupport},
        ProbeCase{"OpenEdge", OpenEdgeCatalogue().IsSupportConnectedServer,
                  "select OWNER,TBL from SYSPROGRESS.SYSTABLES", u"OWNER | TBL\nPUB | customer", scsSupport},
        ProbeCase{"OpenEdgeFails", OpenEdgeCatalogue().IsSupportConnectedServer,
                  "select OWNER,TBL from SYSPROGRESS.SYSTABLES", nullptr, scsNotSupport}),
    [](const ::testing::TestParamInfo<ProbeCase>& info) { return std::string(info.param.Name); });

// ---- Declines: nothing is sent ----

class CatalogueDeclines : public RecordedCatalogue, public ::testing::WithParamInterface<DeclineCase> {};

// No step is queued in these cases. The case itself prepares the fixture, calls the function and
// reports whether it declined.
TEST_P(CatalogueDeclines, SendNothing)
{
  EXPECT_TRUE(GetParam().Declines(*this));
  // Checked apart from the result, because a function could send a statement first and then still
  // return false.
  EXPECT_EQ(script->Sent(), QStringList());
}

// Every load function with a metadata provider that runs no SQL.
template <class F> DeclineCase WithoutSql(F Load, const char* name)
{
  // The lambda runs later, inside the test, when the fixture exists. It therefore holds Load by
  // value and takes the context and connection from the fixture it is given. A false result from
  // Load is what counts as declining, hence the negation.
  return {name, [Load](RecordedCatalogue& t) {
            // The scripted connection is still passed in, so the function has to ask the context's
            // provider whether SQL can run.
            t.UseNoSqlProvider();
            return !Load(&t.context, t.connection, t.container.get(), nullptr, nullptr);
          }};
}
// A load given a database the server's catalogue does not hold.
template <class F> DeclineCase WithDatabase(F Load, const char* name, const char* database)
{
  // The database text is held as a bare pointer, which stays valid because the cases pass string
  // literals.
  return {name, [Load, database](RecordedCatalogue& t) {
            auto name = NewNode<TSQLQualifiedName>(&t.context);
            // An empty text adds no part, so the function gets a name object without parts, which
            // is not the same as a null pointer.
            if (*database)
              name->AddName(database, false);
            // The provider can run SQL here, so the database name is the reason for declining.
            return !Load(&t.context, t.connection, t.container.get(), nullptr, name.get());
          }};
}
template <class F> DeclineCase SchemasWithoutSql(F List, const char* name)
{
  // The null last argument means no database was asked for, so the missing SQL is what makes the
  // function decline.
  return {name, [List](RecordedCatalogue& t) {
            t.UseNoSqlProvider();
            TSQLIdentifiersCollection names(&t.context);
            // Names left behind would count as a failure to decline, even with a false result.
            return !List(&t.context, t.connection, &names, nullptr) && names.GetCount() == 0;
          }};
}
template <class F> DeclineCase DefaultSchemasWithoutSql(F Names, const char* name)
{
  // Like the schema list case above, but these functions take no database argument.
  return {name, [Names](RecordedCatalogue& t) {
            t.UseNoSqlProvider();
            TSQLIdentifiersCollection names(&t.context);
            return !Names(&t.context, t.connection, &names) && names.GetCount() == 0;
          }};
}
template <class F> DeclineCase DefaultDatabaseWithoutSql(F Default, const char* name)
{
  return {name, [Default](RecordedCatalogue& t) {
            t.UseNoSqlProvider();
            // Declining means a result that tests as false; there is no output collection to look
            // at.
            return !Default(&t.context, t.connection);
          }};
}
template <class F> DeclineCase DatabasesWithoutSql(F List, const char* name)
{
  return {name, [List](RecordedCatalogue& t) {
            t.UseNoSqlProvider();
            TSQLQualifiedNamesList list(&t.context);
            // Judged by the result alone; the list is there because the function needs somewhere
            // to put its names.
            return !List(&t.context, t.connection, &list);
          }};
}

// Grouped by server, with a case for the functions a server offers. Informix and NexusDB refuse a
// named database, here stores and other, while Teradata refuses even a name without parts.
INSTANTIATE_TEST_SUITE_P(
    RecordedCatalogue, CatalogueDeclines,
    ::testing::Values(
        WithoutSql(InformixCatalogue().LoadMetadataObjects, "InformixObjects"),
        WithoutSql(InformixCatalogue().LoadMetadataRelations, "InformixRelations"),
        SchemasWithoutSql(InformixCatalogue().GetSchemasList, "InformixSchemas"),
        DeclineCase{"InformixVersionWithoutSql",
                    [](RecordedCatalogue& t) {
                      // Must come first, because the provider is read from the context in the call
                      // below. This function has no false to return: without SQL it answers
                      // version 11, and that number is what counts as declining.
                      t.UseNoSqlProvider();
                      return InformixCatalogue().CalcServerVersion(t.context.MetadataProvider(),
                                                                   t.connection) == 11;
                    }},
        WithDatabase(InformixCatalogue().LoadMetadataObjects, "InformixObjectsOfADatabase", "stores"),
        WithDatabase(InformixCatalogue().LoadMetadataRelations, "InformixRelationsOfADatabase", "stores"),
        DeclineCase{"InformixSchemasOfADatabase",
                    [](RecordedCatalogue& t) {
                      // Written out because the schema list takes a collection of names and then
                      // the database, which does not fit the argument list used by WithDatabase.
                      auto database = NewNode<TSQLQualifiedName>(&t.context);
                      database->AddName("stores", false);
                      TSQLIdentifiersCollection names(&t.context);
                      return !InformixCatalogue().GetSchemasList(&t.context, t.connection, &names,
                                                                 database.get());
                    }},
        WithoutSql(TeradataCatalogue().LoadMetadataObjects, "TeradataObjects"),
        WithoutSql(TeradataCatalogue().LoadMetadataRelations, "TeradataRelations"),
        SchemasWithoutSql(TeradataCatalogue().GetSchemasList, "TeradataSchemas"),
        DefaultSchemasWithoutSql(TeradataCatalogue().GetDefaultSchemaNames, "TeradataDefaultSchemas"),
        // Any database object, even an empty one.
        WithDatabase(TeradataCatalogue().LoadMetadataObjects, "TeradataObjectsOfAnEmptyDatabase", ""),
        WithDatabase(TeradataCatalogue().LoadMetadataRelations, "TeradataRelationsOfAnEmptyDatabase", ""),
        WithoutSql(AdvantageCatalogue().LoadMetadataObjects, "AdvantageObjects"),
        WithoutSql(AdvantageCatalogue().LoadMetadataRelations, "AdvantageRelations"),
        DefaultDatabaseWithoutSql(AdvantageCatalogue().GetDefaultDatabaseName, "AdvantageDefaultDatabase"),
        DatabasesWithoutSql(AdvantageCatalogue().GetDatabasesList, "AdvantageDatabases"),
        WithoutSql(NetezzaCatalogue().LoadMetadataObjects, "NetezzaObjects"),
        WithoutSql(NetezzaCatalogue().LoadMetadataRelations, "NetezzaRelations"),
        DefaultDatabaseWithoutSql(NetezzaCatalogue().GetDefaultDatabaseName, "NetezzaDefaultDatabase"),
        DefaultSchemasWithoutSql(NetezzaCatalogue().GetDefaultSchemaNames, "NetezzaDefaultSchemas"),
        SchemasWithoutSql(NetezzaCatalogue().GetSchemasList, "NetezzaSchemas"),
        WithoutSql(MimerSQLCatalogue().LoadMetadataObjects, "MimerSQLObjects"),
        WithoutSql(MimerSQLCatalogue().LoadMetadataRelations, "MimerSQLRelations"),
        WithoutSql(NexusCatalogue().LoadMetadataObjects, "NexusObjects"),
        WithoutSql(NexusCatalogue().LoadMetadataRelations, "NexusRelations"),
        WithDatabase(NexusCatalogue().LoadMetadataObjects, "NexusObjectsOfADatabase", "other"),
        WithDatabase(NexusCatalogue().LoadMetadataRelations, "NexusRelationsOfADatabase", "other")),
    DeclineCaseName);

} // namespace
