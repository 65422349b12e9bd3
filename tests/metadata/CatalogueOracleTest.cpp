// The Oracle catalogue on recorded answers: the local dictionary and a database link,
// the stop at the first query that fails, and the version read from the banner.
#include "RecordedCatalogueSupport.h"

using namespace vx;
using namespace vx::testing_metadata;

namespace {

// The (+) outer join keeps a table that has no row in all_tab_comments, so its comments column
// comes back null instead of the table vanishing. The trailing ((0=0)) is the condition sent when
// no filter is given.
const QString TablesSQL = QStringLiteral(
    "select * from (select t.owner as owner, t.table_name as table_name, c.comments as comments from "
    "all_tables t, "
    "all_tab_comments c where (t.owner=c.owner(+))and(t.table_name=c.table_name(+))) tables where ((0=0))");
const QString ViewsSQL = QStringLiteral(
    "select * from (select t.owner as owner, t.view_name as view_name, c.comments as comments from all_views "
    "t, "
    "all_tab_comments c where (t.owner=c.owner(+))and(t.view_name=c.table_name(+))) views where ((0=0))");
// A probe where only success or failure counts: when it opens, even with no rows, MViewsSQL
// follows; when it fails, MViewsWithoutCommentsSQL is sent instead.
const QString MViewCommentsExistSQL = QStringLiteral("select 1 as dummy_value from all_mview_comments");
const QString MViewsSQL = QStringLiteral(
    "select * from (select t.owner as owner, t.mview_name as view_name, c.comments as comments from "
    "all_mviews t, "
    "all_mview_comments c where (t.owner=c.owner(+))and(t.mview_name=c.mview_name(+))) views where ((0=0))");
// Selects null under the name comments, so the result has the same three columns as MViewsSQL
// without touching all_mview_comments.
const QString MViewsWithoutCommentsSQL =
    QStringLiteral("select * from (select t.owner as owner, t.mview_name as view_name, null as comments from "
                   "all_mviews t) views where ((0=0))");
// The inner join to all_objects drops a synonym whose target is not listed there as a table, view
// or synonym.
const QString SynonymsSQL = QStringLiteral(
    "select * from (select s.owner, s.synonym_name, s.table_owner, s.table_name, s.db_link from all_synonyms "
    "s, "
    "all_objects o where s.table_owner=o.owner and s.table_name=o.object_name and o.object_type in "
    "('TABLE','VIEW','SYNONYM')) where ((0=0))");
const QString VersionSQL = QStringLiteral("select BANNER from SYS.V_$VERSION where BANNER like 'CORE%'");
// Sent only after the version has been read, as a server of version 8 is not asked. The null
// procedure_name keeps standalone functions and leaves out those inside packages.
const QString PipelinedSQL = QStringLiteral(
    "select * from (select distinct owner, object_name from all_procedures where pipelined<>'NO' and "
    "procedure_name is null)where ((0=0))");
// %1 and %2 the conditions over the key and the child side, %3 the link suffix.
const QString RelationsSQL = QStringLiteral(
    "select * from ( select pkc.OWNER as PK_SCHEMA_NAME, pkc.TABLE_NAME as PK_TABLE_NAME, pkc.COLUMN_NAME as "
    "PK_FIELD_NAME,        fkc.OWNER as FK_SCHEMA_NAME, fkc.TABLE_NAME as FK_TABLE_NAME, fkc.COLUMN_NAME as "
    "FK_FIELD_NAME,        pkc.POSITION as ORDINAL, fk.CONSTRAINT_NAME as FK_CONSTRAINT_NAME from "
    "ALL_CONSTRAINTS%3 fk,      ALL_CONS_COLUMNS%3 fkc,      ALL_CONS_COLUMNS%3 pkc where "
    "(fk.CONSTRAINT_TYPE "
    "in ('R'))and       (fk.OWNER = fkc.OWNER)and(fk.CONSTRAINT_NAME = fkc.CONSTRAINT_NAME)and       "
    "(fk.R_OWNER "
    "= pkc.OWNER)and(fk.R_CONSTRAINT_NAME = pkc.CONSTRAINT_NAME)and       (fkc.POSITION = pkc.POSITION) ) r "
    "where (%1) or (%2) order by r.FK_SCHEMA_NAME, r.FK_CONSTRAINT_NAME, r.ORDINAL");

// The fixture bears the same name as the class under test, so the tests must write
// vx::OracleCatalogue to reach the catalogue; the bare name means the fixture.
class OracleCatalogue : public RecordedCatalogueTest {
protected:
  OracleCatalogue() : RecordedCatalogueTest(ustOracle) {}

  // Records the first two answers of a local load: four tables and one view, hence the count of 5
  // expected further down. O'BRIEN puts a quote inside a name, and the SYS and MDSYS owners are
  // there to be flagged as system.
  void ExpectTablesAndViews()
  {
    Expect(TablesSQL).Returns(u"OWNER | TABLE_NAME | COMMENTS\nHR | EMPLOYEES | Staff\nHR | O'BRIEN | NULL\n"
                              "SYS | DUAL | NULL\nMDSYS | SDO_GEOM_METADATA_TABLE | NULL");
    Expect(ViewsSQL).Returns(u"OWNER | VIEW_NAME | COMMENTS\nHR | EMP_DETAILS | NULL");
  }
  // Loads without a filter, which is why the expected statements carry (0=0). A null link means
  // the local dictionary; otherwise the link must outlive the call, as only a raw pointer is
  // passed.
  bool LoadObjects(const TSQLQualifiedName* link = nullptr)
  {
    return Batch([&] {
      return vx::OracleCatalogue().LoadMetadataObjects(&context, connection, container.get(), nullptr, link);
    });
  }
};

TEST_F(OracleCatalogue, ProbeAndVersionFromTheBanner)
{
  const QString probe = QStringLiteral("select * from sys.V_$VERSION at where RowNum<2");
  // The same statement is recorded four times and answered in this order, one answer for each call
  // below: the full product banner gives scsSupport, the shorter banner and an empty result both
  // give scsMaybeSupport, and a failure gives scsNotSupport.
  Expect(probe).Returns(
      u"BANNER\nOracle Database 11g Enterprise Edition Release 11.2.0.4.0 - 64bit Production");
  Expect(probe).Returns(u"BANNER\nPersonal oracle");
  Expect(probe).Returns(TMemoryTable());
  Expect(probe).Fails("ORA-00942: table or view does not exist");
  EXPECT_EQ(vx::OracleCatalogue().IsSupportConnectedServer(provider, connection), scsSupport);
  EXPECT_EQ(vx::OracleCatalogue().IsSupportConnectedServer(provider, connection), scsMaybeSupport);
  EXPECT_EQ(vx::OracleCatalogue().IsSupportConnectedServer(provider, connection), scsMaybeSupport);
  EXPECT_EQ(vx::OracleCatalogue().IsSupportConnectedServer(provider, connection), scsNotSupport);

  // The major number is held between 7 and 11: CORE 6.0 gives 7 and CORE 12.1 gives 11. The
  // fallback is also 11, used when the banner has no number, the column has another name, or the
  // query returns no row, fails, or returns two rows. The two-row case shows that the first row is
  // not simply taken, since that would give 9.
  const struct {
    const char16_t* answer; // null for a failing query
    int expected;
  } cases[] = {
      {u"BANNER\nCORE\t10.2.0.1.0\tProduction", 10},
      {u"BANNER\nCORE 11.2.0.4.0 Production", 11},
      {u"BANNER\nCORE 12.1.0.2.0 Production", 11},
      {u"BANNER\nCORE 6.0 Production", 7},
      {u"BANNER\nCORE Production", 11},
      {u"BANNER\nCORE 9.2\nCORE 10.2", 11},
      {u"OTHER\nCORE 9.2", 11},
      {u"BANNER", 11},
      {nullptr, 11},
  };
  for (const auto& c : cases) {
    // The step is recorded inside the loop, just before the call that uses it, so every case gets
    // its own answer to the same statement.
    auto& step = Expect(VersionSQL);
    c.answer ? step.Returns(QStringView(c.answer)) : step.Fails(QStringLiteral("ORA-00942"));
    // For the failing case the answer is null, and fromUtf16 turns that into an empty string, so
    // the message stays valid.
    EXPECT_EQ(vx::OracleCatalogue().CalcServerVersion(provider, connection), c.expected)
        << QString::fromUtf16(c.answer).toStdString();
  }
  ExpectScriptDone();
}

// The full local order is tables, views, the comments probe, materialized views, synonyms, version
// and pipelined functions. Each answer here opens, so nothing cuts the sequence short.
TEST_F(OracleCatalogue, LocalDictionaryLoadsEveryStep)
{
  ExpectTablesAndViews();
  // A header without rows is enough, because the probe asks whether the view can be queried and
  // not what it holds.
  Expect(MViewCommentsExistSQL).Returns(u"DUMMY_VALUE:Integer");
  Expect(MViewsSQL).Returns(u"OWNER | VIEW_NAME | COMMENTS\nHR | EMP_TOTALS | Nightly");
  // The two rows differ in DB_LINK: NULL leaves the target as HR.EMPLOYEES, while HQ is put in
  // front of it to give HQ.HR.EMPLOYEES.
  Expect(SynonymsSQL)
      .Returns(
          u"OWNER | SYNONYM_NAME | TABLE_OWNER | TABLE_NAME | DB_LINK\nHR | STAFF | HR | EMPLOYEES | NULL\n"
          "PUBLIC | REMOTE_EMP | HR | EMPLOYEES | HQ");
  Expect(VersionSQL).Returns(u"BANNER\nCORE 11.2.0.4.0 Production");
  Expect(PipelinedSQL).Returns(u"OWNER | OBJECT_NAME\nHR | EMP_ROWS");
  ASSERT_TRUE(LoadObjects());
  ExpectScriptDone();
  // Objects appear in the order they were loaded. Materialized views are listed as plain views and
  // pipelined functions as procedures, and a null comment leaves no trailing text.
  EXPECT_EQ(Objects(),
            QStringList({"table HR.EMPLOYEES : Staff", "table HR.O'BRIEN", "table system SYS.DUAL",
                         "table system MDSYS.SDO_GEOM_METADATA_TABLE", "view HR.EMP_DETAILS",
                         "view HR.EMP_TOTALS : Nightly", "synonym HR.STAFF -> HR.EMPLOYEES",
                         "synonym PUBLIC.REMOTE_EMP -> HQ.HR.EMPLOYEES", "procedure HR.EMP_ROWS"}));
}

// Each query that does not open ends the load, keeping what came before it.
TEST_F(OracleCatalogue, TheFirstFailingQueryEndsTheLoad)
{
  // With the very first query failing nothing was loaded, and this is the one case here where the
  // load returns false. The later failures still return true.
  Expect(TablesSQL).Fails("ORA-00942: table or view does not exist");
  EXPECT_FALSE(LoadObjects());
  ExpectScriptDone();
  EXPECT_EQ(container->Count(), 0);

  ExpectTablesAndViews();
  // A failing probe is the exception to the rule above: it only switches to the statement without
  // comments. It is the failure of that second statement that ends the load, before synonyms are
  // asked for.
  Expect(MViewCommentsExistSQL).Fails("ORA-00942");
  Expect(MViewsWithoutCommentsSQL).Fails("ORA-00942: table or view does not exist");
  ASSERT_TRUE(LoadObjects());
  ExpectScriptDone();
  EXPECT_EQ(container->Count(), 5);

  // The container keeps its contents between loads, so it is emptied to let the next list show
  // this load alone.
  container->Clear();
  Expect(TablesSQL).Returns(u"OWNER | TABLE_NAME | COMMENTS\nHR | EMPLOYEES | NULL");
  Expect(ViewsSQL).Fails("ORA-01031: insufficient privileges");
  ASSERT_TRUE(LoadObjects());
  ExpectScriptDone();
  EXPECT_EQ(Objects(), QStringList({"table HR.EMPLOYEES"}));

  // A server of version 8 has no pipelined functions.
  container->Clear();
  // These answers have headers but no rows. An empty result counts as opened, so the load goes on
  // to the next step.
  Expect(TablesSQL).Returns(u"OWNER | TABLE_NAME | COMMENTS");
  Expect(ViewsSQL).Returns(u"OWNER | VIEW_NAME | COMMENTS");
  Expect(MViewCommentsExistSQL).Fails("ORA-00942");
  Expect(MViewsWithoutCommentsSQL).Returns(u"OWNER | VIEW_NAME | COMMENTS");
  Expect(SynonymsSQL).Returns(u"OWNER | SYNONYM_NAME | TABLE_OWNER | TABLE_NAME | DB_LINK");
  // Major version 8 makes this the last query: no PipelinedSQL step is recorded, and the load
  // still succeeds.
  Expect(VersionSQL).Returns(u"BANNER\nCORE 8.1.7.0.0 Production");
  ASSERT_TRUE(LoadObjects());
  ExpectScriptDone();
}

// Through a link: tables, views and materialized views only, the existence tests on
// the local dictionary, and the remote owners' lower-case forms flagged as system.
TEST_F(OracleCatalogue, DatabaseLinkReadsTheRemoteDictionary)
{
  const auto link = Name({QStringLiteral("HQ")});
  // The linked query selects every column, so extra ones such as TABLESPACE_NAME are present and
  // play no part in the result. The owners sys and information_schema are flagged as system, but
  // the mixed-case Sys is not.
  Expect("select * from all_tables@HQ where (0=0)")
      .Returns(u"OWNER | TABLE_NAME | TABLESPACE_NAME\nHR | EMPLOYEES | USERS\nsys | aud | SYSTEM\n"
               "information_schema | tables | NULL\nSys | Mixed | NULL");
  Expect("select * from all_views@HQ where (0=0)")
      .Returns(u"OWNER | VIEW_NAME | TEXT\nHR | EMP_V | select 1");
  // This probe has no @HQ suffix, so the local dictionary decides whether the remote materialized
  // views are read at all.
  Expect("select 1 as dummy_value from all_mviews").Returns(u"DUMMY_VALUE:Integer");
  // The comments probe is local too. Its failure selects the null comments variant, which then
  // carries @HQ on all_mviews.
  Expect(MViewCommentsExistSQL).Fails("ORA-00942");
  Expect("select * from (select t.owner as owner, t.mview_name as view_name, null as comments from "
         "all_mviews@HQ "
         "t) views where ((0=0))")
      .Returns(u"OWNER | VIEW_NAME | COMMENTS\nHR | EMP_MV | NULL");
  ASSERT_TRUE(LoadObjects(link.get()));
  ExpectScriptDone();
  // Every name gains the link as its first part, so HR.EMPLOYEES read through HQ becomes
  // HQ.HR.EMPLOYEES.
  EXPECT_EQ(Objects(), QStringList({"table HQ.HR.EMPLOYEES", "table system HQ.sys.aud",
                                    "table system HQ.information_schema.tables", "table HQ.Sys.Mixed",
                                    "view HQ.HR.EMP_V", "view HQ.HR.EMP_MV"}));

  // Without materialized views there, the load ends after the views.
  Expect("select * from all_tables@HQ where (0=0)").Returns(u"OWNER | TABLE_NAME");
  Expect("select * from all_views@HQ where (0=0)").Returns(u"OWNER | VIEW_NAME");
  // Here the failing probe stops the load instead of choosing another statement, yet the result is
  // true because tables and views were read.
  Expect("select 1 as dummy_value from all_mviews").Fails("ORA-00942");
  EXPECT_TRUE(LoadObjects(link.get()));
  ExpectScriptDone();
}

// A relation is read when either end passes the filter; "%" is the any-text wildcard.
TEST_F(OracleCatalogue, RelationsFilterEitherEndAndKeepKeysTogether)
{
  // No object load runs in this test, so both ends of the recorded relations are put into the
  // container by hand.
  container->AddTable("HR.DEPARTMENTS");
  container->AddTable("HR.EMPLOYEES");
  TvxMetadataFilter filter;
  TvxMetadataFilterItem* item = filter.Add();
  item->SetApplyFor(MetadataFilterKindBit(TvxMetadataFilterApplyFor::mfTables));
  item->SetObjectMask(QStringLiteral("O'B%"));
  // One mask becomes two parameters, VX_MASK1 for the key side and VX_MASK2 for the child side.
  // The mask travels as a bound value, so its quote needs no escaping in the statement. The empty
  // third argument leaves the local dictionary views without a suffix.
  Expect(RelationsSQL.arg(QStringLiteral("(PK_TABLE_NAME like :VX_MASK1)"),
                          QStringLiteral("(FK_TABLE_NAME like :VX_MASK2)"), QString()))
      .WithParams({TParam("VX_MASK1", TFieldType::ftString, TParamType::ptInput, QStringLiteral("O'B%")),
                   TParam("VX_MASK2", TFieldType::ftString, TParamType::ptInput, QStringLiteral("O'B%"))})
      .Returns(u"PK_SCHEMA_NAME | PK_TABLE_NAME | PK_FIELD_NAME | FK_SCHEMA_NAME | FK_TABLE_NAME | "
               u"FK_FIELD_NAME | "
               "ORDINAL:Integer | FK_CONSTRAINT_NAME\n"
               "HR | DEPARTMENTS | REGION | HR | EMPLOYEES | REGION | 1 | EMP_DEPT\n"
               "HR | DEPARTMENTS | DEPARTMENT_ID | HR | EMPLOYEES | DEPARTMENT_ID | 2 | EMP_DEPT\n"
               "HR | DEPARTMENTS | REGION | HR | EMPLOYEES | HOME_REGION | 1 | EMP_HOME\n"
               "HR | DEPARTMENTS | DEPARTMENT_ID | HR | EMPLOYEES | HOME_DEPT | 2 | EMP_HOME");
  // Four rows make two relations: consecutive rows with the same FK_CONSTRAINT_NAME add their
  // field pairs to one key, in ORDINAL order. The recorded table names do not match O'B% and are
  // still accepted, so the rows are not filtered again after the query.
  ASSERT_TRUE(Batch([&] {
    return vx::OracleCatalogue().LoadMetadataRelations(&context, connection, container.get(), &filter,
                                                       nullptr);
  }));
  const auto link = Name({QStringLiteral("HQ")});
  // Without a filter both conditions become (0=0), and @HQ lands on all three dictionary views.
  // The failure returns false and leaves the relations read earlier in place.
  Expect(RelationsSQL.arg(QStringLiteral("(0=0)"), QStringLiteral("(0=0)"), QStringLiteral("@HQ")))
      .Fails("ORA-02019: connection description for remote database not found");
  EXPECT_FALSE(vx::OracleCatalogue().LoadMetadataRelations(&context, connection, container.get(), nullptr,
                                                           link.get()));
  ExpectScriptDone();
  // The order is not that of the rows: EMP_HOME was read second but stands first.
  EXPECT_EQ(Relations(),
            QStringList({"HR.DEPARTMENTS(REGION,DEPARTMENT_ID)<-HR.EMPLOYEES(HOME_REGION,HOME_DEPT)",
                         "HR.DEPARTMENTS(REGION,DEPARTMENT_ID)<-HR.EMPLOYEES(REGION,DEPARTMENT_ID)"}));
}

TEST_F(OracleCatalogue, SchemasAndDefaultSchema)
{
  // One collection is passed to every call below, so names gathered by an earlier call stay when a
  // later one fails or adds more.
  TSQLIdentifiersCollection names(&context);
  Expect("select sys_context('userenv','current_schema') from dual").Returns(u"SCHEMA\nHR");
  EXPECT_TRUE(vx::OracleCatalogue().GetDefaultSchemaNames(&context, connection, &names));
  Expect("select sys_context('userenv','current_schema') from dual").Fails("ORA-00904");
  EXPECT_FALSE(vx::OracleCatalogue().GetDefaultSchemaNames(&context, connection, &names));
  // The exists condition limits the list to users who own at least one table. HR is already in the
  // collection from the default schema, so this answer adds only SCOTT.
  Expect("select u.USERNAME as NAME from ALL_USERS u where exists(select * from ALL_TABLES t where "
         "t.OWNER=u.USERNAME) order by u.USERNAME")
      .Returns(u"NAME\nHR\nSCOTT");
  EXPECT_TRUE(vx::OracleCatalogue().GetSchemasList(&context, connection, &names, nullptr));
  // A link's schemas are not read: the caller's fallback applies.
  EXPECT_FALSE(
      vx::OracleCatalogue().GetSchemasList(&context, connection, &names, Name({QStringLiteral("HQ")}).get()));
  ExpectScriptDone();
  // The list adds no schema twice.
  EXPECT_EQ(Texts(names), QStringList({"HR", "SCOTT"}));
}

TEST_F(OracleCatalogue, NothingIsSentWithoutSql)
{
  UseNoSqlProvider();
  TSQLIdentifiersCollection names(&context);
  // Having no SQL to send gives scsDontKnow, which differs from scsNotSupport, the answer to a
  // probe that was sent and failed.
  EXPECT_EQ(vx::OracleCatalogue().IsSupportConnectedServer(noSql, connection), scsDontKnow);
  EXPECT_EQ(vx::OracleCatalogue().CalcServerVersion(noSql, connection), 11);
  // A null provider is accepted as well and gives the same fallback of 11.
  EXPECT_EQ(vx::OracleCatalogue().CalcServerVersion(nullptr, connection), 11);
  EXPECT_FALSE(vx::OracleCatalogue().GetDefaultSchemaNames(&context, connection, &names));
  EXPECT_FALSE(vx::OracleCatalogue().GetSchemasList(&context, connection, &names, nullptr));
  EXPECT_FALSE(
      vx::OracleCatalogue().LoadMetadataObjects(&context, connection, container.get(), nullptr, nullptr));
  EXPECT_FALSE(
      vx::OracleCatalogue().LoadMetadataRelations(&context, connection, container.get(), nullptr, nullptr));
  EXPECT_EQ(container->Count(), 0);
  ExpectNothingSent();
}

} // namespace
