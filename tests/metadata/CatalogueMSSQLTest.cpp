// The SQL Server and Compact catalogue on recorded answers: which route runs for which
// version and after which failure, statement by statement, and what the rows become.
#include "RecordedCatalogueSupport.h"

#include "dialects/mssql/TvxMSSQLSyntaxProvider.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataQualifiedNamesList.h"
#include "metadata/TvxMetadataObject.h"

using namespace vx;
using namespace vx::testing_metadata;

namespace {

// Serves as a probe: the query for the default database is sent only after this one has run
// without an error.
const QString TableExistsSQL = QStringLiteral("select 1 as dummy_value from INFORMATION_SCHEMA.TABLES");
const QString DefaultDatabaseSQL = QStringLiteral(
    "select distinct cast(TABLE_CATALOG as varchar(255)) as CATALOG_NAME from INFORMATION_SCHEMA.TABLES");
// Dividing by 0x1000000 moves the top byte of the number down and the mask keeps just that byte:
// 0x0A000640 gives 0x0A, which is version 10.
const QString VersionSQL = QStringLiteral("SELECT (@@microsoftversion / 0x1000000) & 0xff AS [VersionMajor]");

// %1 the database prefix, %2 the same as a string literal.
const QString CatalogViewsSQL = QStringLiteral(
    "SELECT cast(sh.name as varchar(255)) AS TABLE_OWNER, cast(ao.name as varchar(255)) AS TABLE_NAME, "
    "RTRIM(ao.type) AS TABLE_TYPE, CAST(xp.value as NVARCHAR(4000)) as DESCRIPTION, ao.is_ms_shipped AS "
    "SYSTEM, "
    "cast(s.base_object_name as varchar(255)) AS REFERENCED_OBJECT_NAME FROM %1sys.all_objects AS ao LEFT "
    "OUTER "
    "JOIN %1sys.schemas as sh on ao.schema_id=sh.schema_id LEFT OUTER JOIN %1sys.extended_properties AS xp "
    "ON "
    "(ao.object_id=xp.major_id)and(xp.name='MS_Description')and(xp.minor_id=0) LEFT OUTER JOIN "
    "%1sys.synonyms s "
    "on s.object_id=ao.object_id WHERE ao.type in ('IF','S','SN','TF','U','V') AND  HAS_PERMS_BY_NAME(%2"
    "+QUOTENAME(sh.name)+N'.'+QUOTENAME(ao.name),  'object','select')=1");
// The first condition lets in five function types, the second keeps IF, TF and FT. Scalar
// functions (FN, FS) therefore drop out, as they cannot stand in a FROM clause.
const QString TableFunctionsSQL = QStringLiteral(
    "SELECT SCHEMA_NAME(udf.schema_id) AS PROCEDURE_SCHEMA, udf.name AS PROCEDURE_NAME, CASE "
    "udf.is_ms_shipped "
    "WHEN 0 THEN N'PROCEDURE' WHEN 1 THEN N'SYSTEM PROCEDURE' END AS PROCEDURE_TYPE FROM sys.all_objects AS "
    "udf "
    "WHERE (udf.type in ('TF', 'FN', 'IF', 'FS', 'FT'))and  (('IF' = udf.type)or('TF' = udf.type)or('FT' = "
    "udf.type)) ORDER BY PROCEDURE_SCHEMA,PROCEDURE_NAME");
// The inner case gives 1 for a scalar function, 3 for an inline one, 2 for a table function and 0
// otherwise; in (3,2) keeps those that return tables. The doubled percent sign is part of the text
// sent, as no formatting is applied to this string.
const QString TableFunctionsSQL8 = QStringLiteral(
    "SELECT sudf.name AS PROCEDURE_SCHEMA, udf.name AS PROCEDURE_NAME, CASE WHEN (OBJECTPROPERTY(udf.id, "
    "N'IsMSShipped')=1)or(1=OBJECTPROPERTY(udf.id, N'IsSystemTable')) THEN N'SYSTEM PROCEDURE' ELSE "
    "N'PROCEDURE' "
    "END as PROCEDURE_TYPE FROM dbo.sysobjects AS udf INNER JOIN dbo.sysusers AS sudf ON sudf.uid = udf.uid "
    "WHERE "
    "(udf.xtype in ( 'TF', 'FN', 'IF') and udf.name not like N'#%%')and(((case when 1 = "
    "OBJECTPROPERTY(udf.id, "
    "N'IsScalarFunction') then 1 when 1 = OBJECTPROPERTY(udf.id, N'IsInlineFunction') then 3 when 1 = "
    "OBJECTPROPERTY(udf.id, N'IsTableFunction') then 2 else 0 end) in (3,2))and CAST(CASE WHEN "
    "(OBJECTPROPERTY(udf.id, N'IsMSShipped')=1) THEN 1 WHEN 1 = OBJECTPROPERTY(udf.id, N'IsSystemTable') "
    "THEN 1 "
    "ELSE 0 END AS bit)=0) ORDER BY PROCEDURE_SCHEMA,PROCEDURE_NAME");
const QString SynonymsSQL = QStringLiteral(
    "SELECT SCHEMA_NAME(syn.schema_id) AS SYNONYM_SCHEMA, syn.name AS SYNONYM_NAME, CASE syn.is_ms_shipped "
    "WHEN 0 "
    "THEN N'SYNONYM' WHEN 1 THEN N'SYSTEM SYNONYM' END AS SYNONYM_TYPE,  syn.base_object_name as "
    "REFERENCED_OBJECT_NAME FROM sys.synonyms AS syn ORDER BY SYNONYM_SCHEMA,SYNONYM_NAME");
// Has no placeholder for a database, so it reads the connected one.
const QString InformationSchemaSQL = QStringLiteral(
    "select cast(TABLE_SCHEMA as varchar(255)) as TABLE_SCHEMA,cast(TABLE_NAME as varchar(255)) as "
    "TABLE_NAME,cast(TABLE_TYPE as varchar(255)) as TABLE_TYPE from INFORMATION_SCHEMA.TABLES");
// %1 the prefix, %2 the database as a string literal.
const QString RelationsSQL = QStringLiteral(
    "select  cast(DB_NAME(DB_ID(%2)) as varchar(255)) as PK_TABLE_DATABASE, cast(ps.name as varchar(255)) as "
    "PK_SCHEMA_NAME, cast(po.name as varchar(255)) as PK_TABLE_NAME, cast(pc.name as varchar(255)) as "
    "PK_FIELD_NAME, cast(DB_NAME(DB_ID(%2)) as varchar(255)) as FK_TABLE_DATABASE, cast(fs.name as "
    "varchar(255)) "
    "as FK_SCHEMA_NAME, cast(fo.name as varchar(255)) as FK_TABLE_NAME, cast(fc.name as varchar(255)) as "
    "FK_FIELD_NAME, fk.constraint_column_id as ORDINAL from %1sys.foreign_key_columns fk inner join "
    "%1sys.all_objects fo on fo.object_id=fk.parent_object_id inner join %1sys.schemas fs on "
    "fs.schema_id=fo.schema_id inner join %1sys.all_columns fc on fk.parent_column_id=fc.column_id and "
    "fo.object_id=fc.object_id inner join %1sys.all_objects po on po.object_id=fk.referenced_object_id inner "
    "join "
    "%1sys.schemas ps on ps.schema_id=po.schema_id inner join %1sys.all_columns pc on "
    "fk.referenced_column_id=pc.column_id and po.object_id=pc.object_id order by "
    "fk.referenced_object_id,fk.parent_object_id,fk.constraint_object_id,fk.constraint_column_id");
// The n-th column of the foreign key is paired with the n-th column of the referenced key by the
// equal ORDINAL_POSITION. Without that condition a key of two columns would give four rows instead
// of two.
const QString RelationsSQLBefore9 = QStringLiteral(
    "select  cast(pf.TABLE_CATALOG as varchar(255)) as PK_TABLE_DATABASE, cast(pf.TABLE_SCHEMA as "
    "varchar(255)) "
    "as PK_SCHEMA_NAME, cast(pf.TABLE_NAME  as varchar(255)) as PK_TABLE_NAME, cast(pf.COLUMN_NAME  as "
    "varchar(255)) as PK_FIELD_NAME, cast(ff.TABLE_CATALOG  as varchar(255)) as FK_TABLE_DATABASE, "
    "cast(ff.TABLE_SCHEMA as varchar(255)) as FK_SCHEMA_NAME, cast(ff.TABLE_NAME as varchar(255)) as "
    "FK_TABLE_NAME, cast(ff.COLUMN_NAME as varchar(255)) as FK_FIELD_NAME, pf.ORDINAL_POSITION as ORDINAL "
    "from "
    "%1INFORMATION_SCHEMA.REFERENTIAL_CONSTRAINTS rc, %1INFORMATION_SCHEMA.KEY_COLUMN_USAGE ff, "
    "%1INFORMATION_SCHEMA.KEY_COLUMN_USAGE pf where (rc.CONSTRAINT_NAME=ff.CONSTRAINT_NAME)and "
    "(rc.CONSTRAINT_SCHEMA=ff.CONSTRAINT_SCHEMA)and (rc.CONSTRAINT_CATALOG=ff.CONSTRAINT_CATALOG)and "
    "(rc.UNIQUE_CONSTRAINT_NAME=pf.CONSTRAINT_NAME)and (rc.UNIQUE_CONSTRAINT_SCHEMA=pf.CONSTRAINT_SCHEMA)and "
    "(rc.UNIQUE_CONSTRAINT_CATALOG=pf.CONSTRAINT_CATALOG)and (ff.ORDINAL_POSITION=pf.ORDINAL_POSITION) order "
    "by "
    "pf.TABLE_SCHEMA, pf.TABLE_NAME, ff.TABLE_SCHEMA, ff.TABLE_NAME, ff.CONSTRAINT_NAME, "
    "pf.ORDINAL_POSITION");

// Ends in a line break, so that the tests can append rows directly.
const QString TableListColumns =
    QStringLiteral("TABLE_QUALIFIER | TABLE_OWNER | TABLE_NAME | TABLE_TYPE | REMARKS\n");
// No column names the constraint, so in the rows of two keys between the same tables only ORDINAL
// shows where the second one begins.
const QString RelationColumns = QStringLiteral("PK_TABLE_DATABASE | PK_SCHEMA_NAME | PK_TABLE_NAME | "
                                               "PK_FIELD_NAME | FK_TABLE_DATABASE | FK_SCHEMA_NAME | "
                                               "FK_TABLE_NAME | FK_FIELD_NAME | ORDINAL:Integer\n");

// The fixture hides the catalogue class of the same name, so the tests reach that one as
// vx::MSSQLCatalogue. Steps have to be recorded in the order of sending, and the same statement
// may be recorded more than once with different answers.
class MSSQLCatalogue : public RecordedCatalogueTest {
protected:
  MSSQLCatalogue() : RecordedCatalogueTest(ustMSSQL) {}

  // Records the two statements behind the default database name: the probe, then the query. The
  // name is pasted in as a cell of the recorded table.
  void ExpectDefaultDatabase(const QString& name)
  {
    Expect(TableExistsSQL).Returns(u"DUMMY_VALUE:Integer\n1");
    Expect(DefaultDatabaseSQL).Returns(QStringLiteral("CATALOG_NAME\n") + name);
  }
  // The place of this step differs between the loads: LoadMetadataObjects asks for the version
  // after the default database, LoadMetadataRelations before it.
  void ExpectVersion(int version)
  {
    Expect(VersionSQL).Returns(QStringLiteral("VersionMajor:Integer\n%1").arg(version));
  }
  // A null database means the connected one: the statements then carry no prefix.
  bool LoadObjects(const TSQLQualifiedName* database = nullptr)
  {
    return Batch([&] {
      return vx::MSSQLCatalogue().LoadMetadataObjects(&context, connection, container.get(), nullptr,
                                                      database);
    });
  }
};

TEST_F(MSSQLCatalogue, ProbeReadsTheServerName)
{
  // The name alone, in any letter case, is full support; a longer text such as "Microsoft SQL
  // Server 2019" is only a maybe. The third answer has the right name in a wrong column, without
  // attribute_name and attribute_value, and counts as no support, like a failing query.
  const struct {
    const char16_t* answer; // recorded rows, or null for a failing query
    TvxSyntaxSupportConectedServer expected;
  } cases[] = {
      {u"attribute_id:Integer | attribute_name | attribute_value\n1 | DBMS_NAME | microsoft sql SERVER",
       scsSupport},
      {u"attribute_id:Integer | attribute_name | attribute_value\n1 | DBMS_NAME | Microsoft SQL Server 2019",
       scsMaybeSupport},
      {u"attribute_id:Integer | DBMS_NAME\n1 | Microsoft SQL Server", scsNotSupport},
      {nullptr, scsNotSupport},
  };
  for (const auto& c : cases) {
    // Bound by reference, because the answer is set on the recorded step itself after the step has
    // been added.
    auto& step = Expect(QStringLiteral("exec sp_server_info 1"));
    c.answer ? step.Returns(QStringView(c.answer))
             : step.Fails(QStringLiteral("Could not find stored procedure"));
    EXPECT_EQ(vx::MSSQLCatalogue().IsSupportConnectedServer(provider, connection), c.expected)
        << QString::fromUtf16(c.answer).toStdString();
  }
  ExpectScriptDone();
}

TEST_F(MSSQLCatalogue, VersionIsKeptBetween7And12)
{
  // Known versions are clamped: 6 is raised to 7 and 15 lowered to 12, while 8 and 10 stay. A
  // NULL, a result without rows and a failing query all give 12, so an unknown server is treated
  // as the newest one.
  const struct {
    const char16_t* answer;
    int expected;
  } cases[] = {{u"VersionMajor:Integer\n6", 7},
               {u"VersionMajor:Integer\n7", 7},
               {u"VersionMajor:Integer\n8", 8},
               {u"VersionMajor:Integer\n10", 10},
               {u"VersionMajor:Integer\n12", 12},
               {u"VersionMajor:Integer\n15", 12},
               {u"VersionMajor:Integer\nNULL", 12},
               {u"VersionMajor:Integer", 12},
               {nullptr, 12}};
  for (const auto& c : cases) {
    auto& step = Expect(VersionSQL);
    c.answer ? step.Returns(QStringView(c.answer))
             : step.Fails(QStringLiteral("Must declare the scalar variable"));
    // The message shows the recorded answer, to tell the cases apart; for the null answer
    // fromUtf16 gives an empty string.
    EXPECT_EQ(vx::MSSQLCatalogue().CalcServerVersion(provider, connection), c.expected)
        << QString::fromUtf16(c.answer).toStdString();
  }
  ExpectScriptDone();
}

TEST_F(MSSQLCatalogue, CatalogViewsLoadEveryKindOfObject)
{
  ExpectDefaultDatabase(QStringLiteral("sales"));
  ExpectVersion(15);
  // With no other database the prefix is empty, and so is the literal: the permission test then
  // joins '' with the quoted schema and object names.
  Expect(CatalogViewsSQL.arg(QString(), QStringLiteral("''")))
      .Returns(
          u"TABLE_OWNER | TABLE_NAME | TABLE_TYPE | DESCRIPTION | SYSTEM:Boolean | REFERENCED_OBJECT_NAME\n"
          "dbo | orders | U | Orders placed | False | NULL\n"
          "dbo | O'Brien | U | | False | NULL\n"
          "sys | sysrowsets | S | | True | NULL\n"
          "dbo | v_orders | V | | False | NULL\n"
          "dbo | s_orders | SN | | False | [archive].[dbo].[orders]\n"
          "dbo | top_orders | IF | | False | NULL\n"
          "sys | dm_exec_cursors | TF | | True | NULL");
  ASSERT_TRUE(LoadObjects());
  ExpectScriptDone();
  // One statement brings every kind: U and S become tables, V a view, SN a synonym, IF and TF
  // procedures. The system mark follows the SYSTEM column. The synonym's base name is split at its
  // brackets into three parts, and an empty description adds nothing.
  EXPECT_EQ(Objects(), QStringList({"table dbo.orders : Orders placed", "table dbo.O'Brien",
                                    "table system sys.sysrowsets", "view dbo.v_orders",
                                    "synonym dbo.s_orders -> archive.dbo.orders", "procedure dbo.top_orders",
                                    "procedure system sys.dm_exec_cursors"}));
}

// The permission test fails on this server: the table-list procedure takes over, and
// with it come the table functions and the synonyms.
TEST_F(MSSQLCatalogue, FailingCatalogViewsFallToTheTableListWithFunctionsAndSynonyms)
{
  ExpectDefaultDatabase(QStringLiteral("sales"));
  ExpectVersion(9);
  Expect(CatalogViewsSQL.arg(QString(), QStringLiteral("''")))
      .Fails("'HAS_PERMS_BY_NAME' is not a recognized function");
  // On version 9 the procedure's bare name is sent, without the exec that the older versions try
  // first.
  Expect(QStringLiteral("dbo.sp_tables"))
      .Returns(TableListColumns + QStringLiteral("sales | dbo | orders | TABLE | NULL\n"
                                                 "sales | sys | sysobjects | SYSTEM TABLE | NULL\n"
                                                 "sales | INFORMATION_SCHEMA | TABLES | VIEW | NULL\n"
                                                 "sales | dbo | v_orders | VIEW | NULL"));
  // A heading without rows is enough; what counts is that sys.all_objects can be read. The
  // functions query is sent after it.
  Expect(QStringLiteral("select 1 as dummy_value from sys.all_objects")).Returns(u"DUMMY_VALUE:Integer");
  Expect(TableFunctionsSQL)
      .Returns(u"PROCEDURE_SCHEMA | PROCEDURE_NAME | PROCEDURE_TYPE\ndbo | top_orders | PROCEDURE\n"
               "sys | fn_helpcollations | SYSTEM PROCEDURE");
  // The probe is sent again before the synonyms, as each of the two extra queries has its own
  // check.
  Expect(QStringLiteral("select 1 as dummy_value from sys.all_objects")).Returns(u"DUMMY_VALUE:Integer");
  Expect(SynonymsSQL)
      .Returns(u"SYNONYM_SCHEMA | SYNONYM_NAME | SYNONYM_TYPE | REFERENCED_OBJECT_NAME\n"
               "dbo | s_orders | SYNONYM | [dbo].[orders]");
  ASSERT_TRUE(LoadObjects());
  ExpectScriptDone();
  // The system mark comes from two places here: sysobjects has SYSTEM TABLE as its type, while
  // INFORMATION_SCHEMA.TABLES is typed as a plain VIEW and is marked because of its schema.
  EXPECT_EQ(Objects(), QStringList({"table dbo.orders", "table system sys.sysobjects",
                                    "view system INFORMATION_SCHEMA.TABLES", "view dbo.v_orders",
                                    "procedure dbo.top_orders", "procedure system sys.fn_helpcollations",
                                    "synonym dbo.s_orders -> dbo.orders"}));
}

TEST_F(MSSQLCatalogue, Version8ReadsTheOldProceduresAndItsFunctionTextAsItStands)
{
  ExpectDefaultDatabase(QStringLiteral("sales"));
  ExpectVersion(8);
  // A table list without a name column is no table list.
  Expect(QStringLiteral("exec dbo.sp_tables")).Returns(u"MESSAGE\nno permission");
  // The first call did run, but its result has a MESSAGE column only. It is treated like a
  // failure, and the bare procedure name is tried next.
  Expect(QStringLiteral("dbo.sp_tables"))
      .Returns(TableListColumns + QStringLiteral("sales | dbo | orders | TABLE | NULL"));
  // The functions query joins sysobjects with sysusers, and each of the two is probed before it is
  // sent.
  Expect(QStringLiteral("select 1 as dummy_value from dbo.sysobjects")).Returns(u"DUMMY_VALUE:Integer");
  Expect(QStringLiteral("select 1 as dummy_value from dbo.sysusers")).Returns(u"DUMMY_VALUE:Integer");
  Expect(TableFunctionsSQL8)
      .Returns(u"PROCEDURE_SCHEMA | PROCEDURE_NAME | PROCEDURE_TYPE\ndbo | top_orders | PROCEDURE");
  ASSERT_TRUE(LoadObjects());
  ExpectScriptDone();
  // No synonyms query is recorded for version 8, so one would show up as an unexpected statement.
  EXPECT_EQ(Objects(), QStringList({"table dbo.orders", "procedure dbo.top_orders"}));
}

TEST_F(MSSQLCatalogue, Version7EndsInTheInformationSchema)
{
  ExpectDefaultDatabase(QStringLiteral("sales"));
  ExpectVersion(7);
  // Both spellings of the call have to fail before the information schema is read.
  Expect(QStringLiteral("exec dbo.sp_tables")).Fails("Could not find stored procedure");
  Expect(QStringLiteral("dbo.sp_tables")).Fails("Could not find stored procedure");
  // On version 7 the load ends here: no query for table functions or synonyms follows.
  Expect(InformationSchemaSQL)
      .Returns(u"TABLE_SCHEMA | TABLE_NAME | TABLE_TYPE\ndbo | orders | BASE TABLE\ndbo | v_orders | VIEW\n"
               "INFORMATION_SCHEMA | COLUMNS | VIEW");
  ASSERT_TRUE(LoadObjects());
  ExpectScriptDone();
  // BASE TABLE counts as a table just like TABLE. COLUMNS is a system view by its schema, as the
  // type says only VIEW.
  EXPECT_EQ(Objects(),
            QStringList({"table dbo.orders", "view dbo.v_orders", "view system INFORMATION_SCHEMA.COLUMNS"}));

  // Nothing answers: the dialect falls back to the metadata provider.
  script = std::make_shared<TSqlScript>();
  // The new script has to be handed to the connection too, or the connection would go on answering
  // from the finished one.
  connection->SetScript(script);
  ExpectDefaultDatabase(QStringLiteral("sales"));
  ExpectVersion(7);
  Expect(QStringLiteral("exec dbo.sp_tables")).Fails("denied");
  Expect(QStringLiteral("dbo.sp_tables")).Fails("denied");
  Expect(InformationSchemaSQL).Fails("denied");
  // False means that no source could be read. A source that answers without rows still counts as
  // success, as AnotherDatabaseIsReadThroughItsPrefix shows.
  EXPECT_FALSE(LoadObjects());
  ExpectScriptDone();
}

// A server name and catalog go into the procedure's string arguments, quotes doubled.
TEST_F(MSSQLCatalogue, LinkedServerRunsOnlyItsOwnProcedure)
{
  // A name of two parts is read as server and catalog; a name of one part, as in the next test, is
  // a database on this server.
  const auto linked = Name({QStringLiteral("Bob's server"), QStringLiteral("sales")});
  const QString sql =
      QStringLiteral("exec dbo.sp_tables_ex @table_server='Bob''s server', @table_catalog='sales'");
  // The default database and the version are asked for on the connected server first, even though
  // the object list then comes from the linked one.
  ExpectDefaultDatabase(QStringLiteral("master"));
  ExpectVersion(12);
  Expect(sql).Returns(u"TABLE_CAT | TABLE_SCHEM | TABLE_NAME | TABLE_TYPE | REMARKS\n"
                      "sales | dbo | orders | TABLE | NULL\nsales | sys | objects | SYSTEM VIEW | NULL");
  ASSERT_TRUE(LoadObjects(linked.get()));
  ExpectScriptDone();
  // The objects carry the full name of four parts, server first. SYSTEM VIEW gives both the kind
  // and the system mark.
  EXPECT_EQ(Objects(), QStringList({"table Bob's server.sales.dbo.orders",
                                    "view system Bob's server.sales.sys.objects"}));

  script = std::make_shared<TSqlScript>();
  connection->SetScript(script);
  ExpectDefaultDatabase(QStringLiteral("master"));
  ExpectVersion(12);
  // Nothing is tried after this failure. The other routes would list the objects of the connected
  // server, which are not those of the linked one.
  Expect(sql).Fails("Server 'Bob's server' is not configured for DATA ACCESS");
  EXPECT_FALSE(LoadObjects(linked.get()));
  ExpectScriptDone();
}

TEST_F(MSSQLCatalogue, AnotherDatabaseIsReadThroughItsPrefix)
{
  // The apostrophe tests two kinds of quoting in one statement: it stays single inside the
  // brackets of the prefix and is doubled inside the string literal.
  const auto other = Name({QStringLiteral("O'Hare")});
  ExpectDefaultDatabase(QStringLiteral("sales"));
  ExpectVersion(11);
  // The literal holds the whole prefix, brackets and dot included, because the permission test
  // puts the schema and object names directly behind it: [O'Hare].[dbo].[gates].
  Expect(CatalogViewsSQL.arg(QStringLiteral("[O'Hare]."), QStringLiteral("'[O''Hare].'")))
      .Returns(
          u"TABLE_OWNER | TABLE_NAME | TABLE_TYPE | DESCRIPTION | SYSTEM:Boolean | REFERENCED_OBJECT_NAME\n"
          "dbo | gates | U | | False | NULL");
  ASSERT_TRUE(LoadObjects(other.get()));
  // The default database in another letter case is no other database.
  const auto same = Name({QStringLiteral("SALES")});
  // SALES differs from sales only in case, so the statement below must have no prefix and an empty
  // literal.
  ExpectDefaultDatabase(QStringLiteral("sales"));
  ExpectVersion(11);
  // A heading without rows is a successful load that adds nothing, so the list at the end still
  // holds just the table from the first load.
  Expect(CatalogViewsSQL.arg(QString(), QStringLiteral("''")))
      .Returns(
          u"TABLE_OWNER | TABLE_NAME | TABLE_TYPE | DESCRIPTION | SYSTEM:Boolean | REFERENCED_OBJECT_NAME");
  ASSERT_TRUE(LoadObjects(same.get()));
  ExpectScriptDone();
  EXPECT_EQ(Objects(), QStringList({"table O'Hare.dbo.gates"}));
}

TEST_F(MSSQLCatalogue, DefaultNamesAndLists)
{
  // Default database: only where the information schema is there, and only a value.
  Expect(TableExistsSQL).Fails("Invalid object name");
  // When the probe fails the catalogue query is not sent, so no step for it is recorded.
  EXPECT_FALSE(vx::MSSQLCatalogue().GetDefaultDatabaseName(&context, connection));
  Expect(TableExistsSQL).Returns(u"DUMMY_VALUE:Integer");
  // A result without rows gives no name, and neither does the NULL value in the next case.
  Expect(DefaultDatabaseSQL).Returns(u"CATALOG_NAME");
  EXPECT_FALSE(vx::MSSQLCatalogue().GetDefaultDatabaseName(&context, connection));
  Expect(TableExistsSQL).Returns(u"DUMMY_VALUE:Integer");
  Expect(DefaultDatabaseSQL).Returns(u"CATALOG_NAME | OTHER\nNULL | x\n");
  EXPECT_FALSE(vx::MSSQLCatalogue().GetDefaultDatabaseName(&context, connection));
  ExpectDefaultDatabase(QStringLiteral("Sales"));
  EXPECT_EQ(
      vx::MSSQLCatalogue().GetDefaultDatabaseName(&context, connection)->GetQualifiedNameWithoutQuotes(),
      "Sales");

  // Default schemas: the user's, then dbo once.
  const QString userSQL = QStringLiteral("select cast(USER_NAME() as varchar(255)) as user_name");
  // Each case fills a collection of its own, so that the names of one cannot hide a missing or
  // doubled dbo in another.
  TSQLIdentifiersCollection names(&context);
  Expect(userSQL).Returns(u"user_name\nclerk");
  EXPECT_TRUE(vx::MSSQLCatalogue().GetDefaultSchemaNames(&context, connection, &names));
  // The user is dbo already, so the name must not be added a second time.
  Expect(userSQL).Returns(u"user_name\ndbo");
  TSQLIdentifiersCollection owner(&context);
  EXPECT_TRUE(vx::MSSQLCatalogue().GetDefaultSchemaNames(&context, connection, &owner));
  // On a failure the catalogue function adds nothing, not even dbo. The dbo fallback is the syntax
  // provider's part, tested in ProviderDefaultSchemasAlwaysHoldDbo.
  Expect(userSQL).Fails("denied");
  TSQLIdentifiersCollection failed(&context);
  EXPECT_FALSE(vx::MSSQLCatalogue().GetDefaultSchemaNames(&context, connection, &failed));
  EXPECT_EQ(Texts(names), QStringList({"clerk", "dbo"}));
  EXPECT_EQ(Texts(owner), QStringList({"dbo"}));
  EXPECT_TRUE(Texts(failed).isEmpty());

  // Databases: the newest source first, each failure handing over to the next.
  ExpectVersion(10);
  // On version 10 the sys.databases view comes first, and its failure leads to sysdatabases.
  Expect("SELECT dtb.name AS DATABASE_NAME FROM master.sys.databases AS dtb ORDER BY DATABASE_NAME ASC")
      .Fails("denied");
  Expect("SELECT dtb.name AS DATABASE_NAME FROM master.dbo.sysdatabases AS dtb ORDER BY DATABASE_NAME ASC")
      .Returns(u"DATABASE_NAME\nmaster\nsales");
  // The list is shared by both calls, and the second adds to it: "old" comes after the names of
  // the first.
  TSQLQualifiedNamesList databases(&context);
  EXPECT_TRUE(vx::MSSQLCatalogue().GetDatabasesList(&context, connection, &databases));
  // On version 8 sys.databases is not tried; the route starts at sysdatabases and ends at
  // sp_databases.
  ExpectVersion(8);
  Expect("SELECT dtb.name AS DATABASE_NAME FROM master.dbo.sysdatabases AS dtb ORDER BY DATABASE_NAME ASC")
      .Fails("denied");
  // The columns beside DATABASE_NAME are ignored.
  Expect("EXEC sp_databases").Returns(u"DATABASE_NAME | DATABASE_SIZE:Integer | REMARKS\nold | 10 | NULL");
  EXPECT_TRUE(vx::MSSQLCatalogue().GetDatabasesList(&context, connection, &databases));
  EXPECT_EQ(Texts(databases), QStringList({"master", "sales", "old"}));

  // Schemas of another database, through its name; the old user table is dbo's.
  const auto other = Name({QStringLiteral("O'Hare")});
  TSQLIdentifiersCollection schemas(&context);
  ExpectVersion(9);
  // From version 9 on the schemas have a view of their own; the statement reaches the other
  // database through the bracketed prefix.
  Expect("select NAME from [O'Hare].SYS.SCHEMAS order by NAME").Returns(u"NAME\ndbo\nguest");
  EXPECT_TRUE(vx::MSSQLCatalogue().GetSchemasList(&context, connection, &schemas, other.get()));
  ExpectVersion(8);
  // On version 8 the users stand for the schemas. The two conditions leave out database roles and
  // application roles, which share that table.
  Expect("select NAME from [O'Hare].dbo.SYSUSERS where ISSQLROLE=0 and ISAPPROLE=0 order by NAME")
      .Returns(u"NAME\nold");
  EXPECT_TRUE(vx::MSSQLCatalogue().GetSchemasList(&context, connection, &schemas, other.get()));
  ExpectVersion(8);
  // Without a database both the prefix and the dbo. before SYSUSERS are left out. The failure adds
  // nothing to the shared list.
  Expect("select NAME from SYSUSERS where ISSQLROLE=0 and ISAPPROLE=0 order by NAME").Fails("denied");
  EXPECT_FALSE(vx::MSSQLCatalogue().GetSchemasList(&context, connection, &schemas, nullptr));
  EXPECT_EQ(Texts(schemas), QStringList({"dbo", "guest", "old"}));
  ExpectScriptDone();
}

// Two keys between the same tables, each row pairing a column with its partner.
TEST_F(MSSQLCatalogue, RelationsKeepEachKeysPairsTogether)
{
  // The load sends no statement that reads tables, so both ends of the keys are put in first,
  // under names that include the database.
  container->AddTable("sales.dbo.parent");
  container->AddTable("sales.dbo.child");
  // Here the version is asked for before the default database, the reverse of the order in
  // LoadMetadataObjects.
  ExpectVersion(12);
  ExpectDefaultDatabase(QStringLiteral("sales"));
  // The literal 'sales' is the default database just read, as no database was passed in. The rows
  // hold two keys between the same tables, told apart only by ORDINAL going back to 1 in the third
  // row. The first pairs x with b and y with a, the second x with c and y with d.
  Expect(RelationsSQL.arg(QString(), QStringLiteral("'sales'")))
      .Returns(RelationColumns + QStringLiteral("sales | dbo | parent | x | sales | dbo | child | b | 1\n"
                                                "sales | dbo | parent | y | sales | dbo | child | a | 2\n"
                                                "sales | dbo | parent | x | sales | dbo | child | c | 1\n"
                                                "sales | dbo | parent | y | sales | dbo | child | d | 2"));
  ASSERT_TRUE(Batch([&] {
    return vx::MSSQLCatalogue().LoadMetadataRelations(&context, connection, container.get(), nullptr,
                                                      nullptr);
  }));
  ExpectScriptDone();
  EXPECT_EQ(Relations(), QStringList({"dbo.parent(x,y)<-dbo.child(b,a)", "dbo.parent(x,y)<-dbo.child(c,d)"}));
}

TEST_F(MSSQLCatalogue, RelationsOfAnotherDatabaseNameItInTheStatement)
{
  const auto other = Name({QStringLiteral("O'Hare")});
  ExpectVersion(9);
  ExpectDefaultDatabase(QStringLiteral("sales"));
  // DB_ID takes the plain name, so this literal has neither brackets nor a dot, unlike the one in
  // the object query. A result without rows still counts as success.
  Expect(RelationsSQL.arg(QStringLiteral("[O'Hare]."), QStringLiteral("'O''Hare'"))).Returns(RelationColumns);
  EXPECT_TRUE(vx::MSSQLCatalogue().LoadMetadataRelations(&context, connection, container.get(), nullptr,
                                                         other.get()));
  ExpectVersion(8);
  ExpectDefaultDatabase(QStringLiteral("sales"));
  // The older statement has just the prefix to fill in, since the database names come from its
  // catalog columns. Its failure is final: no other source is tried.
  Expect(RelationsSQLBefore9.arg(QStringLiteral("[O'Hare]."))).Fails("denied");
  EXPECT_FALSE(vx::MSSQLCatalogue().LoadMetadataRelations(&context, connection, container.get(), nullptr,
                                                          other.get()));
  ExpectScriptDone();
}

TEST_F(MSSQLCatalogue, CompactHasItsOwnProbeAndQueries)
{
  // top (0) asks for no rows, so the answer lies in the columns: a result that has them means
  // support.
  const QString probe = QStringLiteral("select top (0) * from INFORMATION_SCHEMA.INDEXES");
  Expect(probe).Returns(u"TABLE_NAME | INDEX_NAME");
  // A result without any columns is refused just like an error, even though the statement ran.
  Expect(probe).Returns(TMemoryTable());
  Expect(probe).Fails("Invalid object name");
  EXPECT_EQ(vx::MSSQLCompactCatalogue().IsSupportConnectedServer(provider, connection), scsSupport);
  EXPECT_EQ(vx::MSSQLCompactCatalogue().IsSupportConnectedServer(provider, connection), scsNotSupport);
  EXPECT_EQ(vx::MSSQLCompactCatalogue().IsSupportConnectedServer(provider, connection), scsNotSupport);

  Expect("select TABLE_NAME, TABLE_TYPE from INFORMATION_SCHEMA.TABLES")
      .Returns(u"TABLE_NAME | TABLE_TYPE\nparent | TABLE\nchild | BASE TABLE\nO'Brien | TABLE\n"
               "__sysobjects | SYSTEM TABLE\nv_child | VIEW");
  ASSERT_TRUE(Batch([&] {
    return vx::MSSQLCompactCatalogue().LoadMetadataObjects(&context, connection, container.get(), nullptr,
                                                           nullptr);
  }));
  // TABLE and BASE TABLE both become tables, and SYSTEM TABLE sets the system mark. The row for
  // v_child yields no object.
  EXPECT_EQ(Objects(),
            QStringList({"table parent", "table child", "table O'Brien", "table system __sysobjects"}));

  // Unlike the server's statement, this one joins the constraints by name alone and reads no
  // catalog or schema, so the tables in the result have names of one part.
  Expect(
      "select  pf.TABLE_NAME as PK_TABLE_NAME, pf.COLUMN_NAME as PK_FIELD_NAME, ff.TABLE_NAME as "
      "FK_TABLE_NAME, "
      "ff.COLUMN_NAME as FK_FIELD_NAME, pf.ORDINAL_POSITION as ORDINAL from "
      "INFORMATION_SCHEMA.REFERENTIAL_CONSTRAINTS rc,  INFORMATION_SCHEMA.KEY_COLUMN_USAGE ff,  "
      "INFORMATION_SCHEMA.KEY_COLUMN_USAGE pf where (rc.CONSTRAINT_NAME=ff.CONSTRAINT_NAME)and "
      "(rc.UNIQUE_CONSTRAINT_NAME=pf.CONSTRAINT_NAME)and (ff.ORDINAL_POSITION=pf.ORDINAL_POSITION) order by "
      "pf.TABLE_NAME, ff.TABLE_NAME, ff.CONSTRAINT_NAME, pf.ORDINAL_POSITION")
      .Returns(u"PK_TABLE_NAME | PK_FIELD_NAME | FK_TABLE_NAME | FK_FIELD_NAME | ORDINAL:Integer\n"
               "parent | id | child | parent_id | 1\nparent | id | O'Brien | parent_id | 1");
  ASSERT_TRUE(Batch([&] {
    return vx::MSSQLCompactCatalogue().LoadMetadataRelations(&context, connection, container.get(), nullptr,
                                                             nullptr);
  }));
  ExpectScriptDone();
  // Both rows have ordinal 1 and name different child tables, so they are two relations of one
  // column each. The expected order is not that of the rows: O'Brien comes first though child was
  // read before it.
  EXPECT_EQ(Relations(), QStringList({"parent(id)<-O'Brien(parent_id)", "parent(id)<-child(parent_id)"}));
}

// The provider's default schemas hold dbo, also when the server does not say who the user is.
TEST_F(MSSQLCatalogue, ProviderDefaultSchemasAlwaysHoldDbo)
{
  // Hides the fixture's member of the same name: the default schemas are asked of this provider
  // object and not of the catalogue.
  TvxMSSQLSyntaxProvider provider;
  // The version is set by hand, so the provider need not ask the server and no version step is
  // recorded.
  provider.SetServerVersion(TvxMSSQLSyntaxProvider::svMSSQL2008);
  const QString userSQL = QStringLiteral("select cast(USER_NAME() as varchar(255)) as user_name");
  TSQLIdentifiersCollection clerk(&context);
  Expect(userSQL).Returns(u"user_name\nclerk");
  provider.GetDefaultSchemaNames(&context, connection, &clerk);
  TSQLIdentifiersCollection failed(&context);
  Expect(userSQL).Fails("denied");
  provider.GetDefaultSchemaNames(&context, connection, &failed);
  EXPECT_EQ(Texts(clerk), QStringList({"clerk", "dbo"}));
  // The catalogue function gives nothing after a failure, as DefaultNamesAndLists shows, so this
  // dbo is added by the provider.
  EXPECT_EQ(Texts(failed), QStringList({"dbo"}));
}

TEST_F(MSSQLCatalogue, NothingIsSentWithoutSql)
{
  UseNoSqlProvider();
  TSQLIdentifiersCollection names(&context);
  TSQLQualifiedNamesList databases(&context);
  EXPECT_EQ(vx::MSSQLCatalogue().IsSupportConnectedServer(noSql, connection), scsDontKnow);
  EXPECT_EQ(vx::MSSQLCompactCatalogue().IsSupportConnectedServer(noSql, connection), scsDontKnow);
  // The version falls back to 12, the same value as after a failing query.
  EXPECT_EQ(vx::MSSQLCatalogue().CalcServerVersion(noSql, connection), 12);
  EXPECT_FALSE(vx::MSSQLCatalogue().GetDefaultDatabaseName(&context, connection));
  EXPECT_FALSE(vx::MSSQLCatalogue().GetDefaultSchemaNames(&context, connection, &names));
  EXPECT_FALSE(vx::MSSQLCatalogue().GetDatabasesList(&context, connection, &databases));
  EXPECT_FALSE(vx::MSSQLCatalogue().GetSchemasList(&context, connection, &names, nullptr));
  EXPECT_FALSE(
      vx::MSSQLCatalogue().LoadMetadataObjects(&context, connection, container.get(), nullptr, nullptr));
  EXPECT_FALSE(
      vx::MSSQLCatalogue().LoadMetadataRelations(&context, connection, container.get(), nullptr, nullptr));
  EXPECT_FALSE(vx::MSSQLCompactCatalogue().LoadMetadataObjects(&context, connection, container.get(), nullptr,
                                                               nullptr));
  EXPECT_FALSE(vx::MSSQLCompactCatalogue().LoadMetadataRelations(&context, connection, container.get(),
                                                                 nullptr, nullptr));
  EXPECT_EQ(container->Count(), 0);
  // The calls that return false must leave the collection they were given untouched.
  EXPECT_EQ(names.GetCount(), 0);
  ExpectNothingSent();
}

} // namespace

namespace {

// The fields of one object: the catalog views with the database prefix, the names as
// parameters, and the columns mapped onto the field list.
TEST_F(MSSQLCatalogue, FieldsOfAnObjectComeWithTheirKeysAndDescriptions)
{
  TvxMetadataTable* table = container->AddTable(QStringLiteral("dbo.orders"));
  // The database set on the table is what gives the statement its sales. prefix; a plain name is
  // written without brackets.
  table->SetDatabaseStr(QStringLiteral("sales"));
  const QString sql = QStringLiteral(
      "SELECT cast(clmns.name as varchar(255)) AS [Name], CAST(ISNULL(cik.index_column_id, 0) AS bit) AS "
      "[InPrimaryKey], CAST(ISNULL((select TOP 1 1 from sales.sys.foreign_key_columns AS colfk where "
      "colfk.parent_column_id = clmns.column_id and colfk.parent_object_id = clmns.object_id), 0) AS bit) AS "
      "[IsForeignKey], cast(usrt.name as varchar(255)) AS [DataType], ISNULL(baset.name, N'') AS "
      "[SystemType], "
      "CAST(CASE WHEN baset.name IN (N'nchar', N'nvarchar') AND clmns.max_length <> -1 THEN "
      "clmns.max_length/2 "
      "ELSE clmns.max_length END AS int) AS [Length], CAST(clmns.precision AS int) AS [NumericPrecision], "
      "CAST(clmns.scale AS int) AS [NumericScale], clmns.is_nullable AS [Nullable], clmns.is_computed AS "
      "[Computed], CAST(xp.[value] as nvarchar(4000)) as [Description] FROM sales.sys.objects AS tbl INNER "
      "JOIN sales.sys.all_columns AS clmns ON clmns.object_id=tbl.object_id LEFT OUTER JOIN "
      "sales.sys.indexes "
      "AS ik ON ik.object_id = clmns.object_id and 1=ik.is_primary_key LEFT OUTER JOIN "
      "sales.sys.index_columns AS cik ON cik.index_id = ik.index_id and cik.column_id = clmns.column_id and "
      "cik.object_id = clmns.object_id and 0 = cik.is_included_column LEFT OUTER JOIN sales.sys.types AS "
      "usrt "
      "ON usrt.user_type_id = clmns.user_type_id LEFT OUTER JOIN sales.sys.types AS baset ON "
      "baset.user_type_id = clmns.system_type_id and baset.user_type_id = baset.system_type_id LEFT OUTER "
      "JOIN sales.sys.extended_properties AS xp ON tbl.object_id=xp.major_id and clmns.column_id=xp.minor_id "
      "and xp.name='MS_Description' WHERE (tbl.name=:ObjectName and "
      "SCHEMA_NAME(tbl.schema_id)=:ObjectSchema) "
      "ORDER BY clmns.column_id ASC");
  // The names travel as parameters, so they need no quoting in the text. The recorded result
  // leaves out IsForeignKey and SystemType, which the statement asks for, and the load has to cope
  // with that.
  Expect(sql)
      .WithParams(
          {TParam("ObjectName", TFieldType::ftWideString, TParamType::ptInput, QStringLiteral("orders")),
           TParam("ObjectSchema", TFieldType::ftWideString, TParamType::ptInput, QStringLiteral("dbo"))})
      .Returns(u"Name | InPrimaryKey:Integer | DataType | Length:Integer | NumericPrecision:Integer | "
               "NumericScale:Integer | Nullable:Integer | Computed:Integer | Description\n"
               "id | 1 | int | 4 | 10 | 0 | 0 | 0 | The key\n"
               "note | 0 | nvarchar | 40 | 0 | 0 | 1 | 0 | NULL\n"
               "total | 0 | money | 8 | 19 | 4 | 1 | 1 | NULL");
  // The caller passes the version, so no version query is sent. Version 12 selects the catalog
  // views.
  vx::MSSQLCatalogue().LoadFieldsForObject(&context, connection, table, 12);
  ExpectScriptDone();
  TvxMetadataFieldsList* fields = table->Fields();
  ASSERT_EQ(fields->Count(), 3);
  EXPECT_TRUE(fields->Items(0)->PrimaryKey());
  EXPECT_FALSE(fields->Items(0)->Nullable());
  EXPECT_EQ(fields->Items(1)->FieldTypeName(), QStringLiteral("nvarchar"));
  // The size is taken over as it comes. The halving for nchar and nvarchar is done in the
  // statement, where a max_length of 80 bytes gives 40 characters and -1 stays as it is.
  EXPECT_EQ(fields->Items(1)->Size(), 40);
  EXPECT_TRUE(fields->Items(1)->Nullable());
  // A computed column cannot be written to, so Computed = 1 becomes read-only.
  EXPECT_TRUE(fields->Items(2)->ReadOnly());
  EXPECT_EQ(fields->Items(2)->Scale(), 4);
}

// Before 2005 the system tables; without a database there is no prefix.
TEST_F(MSSQLCatalogue, FieldsBefore2005ComeFromTheSystemTables)
{
  TvxMetadataTable* table = container->AddTable(QStringLiteral("dbo.orders"));
  Expect(
      QStringLiteral(
          "SELECT cast(clmns.name as varchar(255)) AS [Name], CAST(ISNULL(cik.colid, 0) AS bit) AS "
          "[InPrimaryKey], CAST(ISNULL((select top 1 1 from dbo.sysforeignkeys AS colfk where colfk.fkey = "
          "clmns.colid and colfk.fkeyid = clmns.id), 0) AS bit) AS [IsForeignKey], cast(usrt.name as "
          "varchar(255)) AS [DataType], ISNULL(baset.name, N'') AS [SystemType], CAST(CASE WHEN baset.name "
          "IN (N'char', N'varchar', N'binary', N'varbinary', N'nchar', N'nvarchar') THEN clmns.prec ELSE "
          "clmns.length END AS int) AS [Length], CAST(clmns.xprec AS int) AS [NumericPrecision], "
          "CAST(clmns.xscale AS int) AS [NumericScale], CAST(clmns.isnullable AS bit) AS [Nullable], "
          "CAST(clmns.iscomputed AS bit) AS [Computed], Null as [Description] FROM dbo.sysobjects AS tbl "
          "INNER JOIN dbo.sysusers AS stbl ON stbl.uid = tbl.uid INNER JOIN dbo.syscolumns AS clmns ON "
          "clmns.id=tbl.id LEFT OUTER JOIN dbo.sysindexes AS ik ON ik.id = clmns.id and 0 != ik.status & "
          "0x0800 LEFT OUTER JOIN dbo.sysindexkeys AS cik ON cik.indid = ik.indid and cik.colid = "
          "clmns.colid and cik.id = clmns.id LEFT OUTER JOIN dbo.systypes AS usrt ON usrt.xusertype = "
          "clmns.xusertype LEFT OUTER JOIN dbo.systypes AS baset ON baset.xusertype = clmns.xtype and "
          "baset.xusertype = baset.xtype WHERE ((tbl.type='U' or tbl.type='S'))and(tbl.name=:ObjectName and "
          "stbl.name=:ObjectSchema) ORDER BY CAST(clmns.colid AS int) ASC"))
      .Returns(
          u"Name | InPrimaryKey:Integer | DataType | Length:Integer | Nullable:Integer | Computed:Integer\n"
          "id | 1 | int | 4 | 0 | 0");
  // Version 8 selects the system tables. The table has no database set, which is why dbo. is the
  // first part of each name in the statement.
  vx::MSSQLCatalogue().LoadFieldsForObject(&context, connection, table, 8);
  ExpectScriptDone();
  ASSERT_EQ(table->Fields()->Count(), 1);
}

// Compact: INFORMATION_SCHEMA.COLUMNS, the table name a parameter.
TEST_F(MSSQLCatalogue, CompactFieldsComeFromTheInformationSchema)
{
  // The brackets only delimit the name. The parameter gets the bare O'Brien, with a single
  // apostrophe, as a parameter value needs no doubling.
  TvxMetadataTable* table = container->AddTable(QStringLiteral("[O'Brien]"));
  Expect(
      QStringLiteral("select c.TABLE_NAME, c.COLUMN_NAME, c.DATA_TYPE, c.CHARACTER_MAXIMUM_LENGTH, "
                     "c.NUMERIC_PRECISION, c.IS_NULLABLE, c.COLUMN_DEFAULT from INFORMATION_SCHEMA.COLUMNS c "
                     "where c.TABLE_NAME=:TableName "))
      .WithParams(
          {TParam("TableName", TFieldType::ftWideString, TParamType::ptInput, QStringLiteral("O'Brien"))})
      .Returns(u"TABLE_NAME | COLUMN_NAME | DATA_TYPE | CHARACTER_MAXIMUM_LENGTH:Integer | "
               "NUMERIC_PRECISION:Integer | IS_NULLABLE | COLUMN_DEFAULT\n"
               "O'Brien | name | nvarchar | 30 | NULL | NO | ('x')");
  vx::MSSQLCompactCatalogue().LoadFieldsForObject(&context, connection, table, 10);
  ExpectScriptDone();
  ASSERT_EQ(table->Fields()->Count(), 1);
  // Compact answers with the words YES and NO instead of a number, and NO has to become false.
  EXPECT_FALSE(table->Fields()->Items(0)->Nullable());
  EXPECT_EQ(table->Fields()->Items(0)->Size(), 30);
}

// The CLR aggregates of a database, after the version is detected: each one once, its
// name built from its parts (a name that needs brackets stays one part).
TEST_F(MSSQLCatalogue, CustomAggregatesAreReadOnceEach)
{
  TvxMSSQLSyntaxProvider mssql;
  // This provider was given no version, so it detects it first; 11 becomes svMSSQL2012 below.
  ExpectVersion(11);
  Expect(
      QStringLiteral(
          "SELECT u.name AS SCHEMA_NAME, o.name AS OBJECT_NAME, rs.name AS RETURN_TYPE_SCHEMA, rt.name AS "
          "RETURN_TYPE, r.max_length AS RETURN_TYPE_LENGTH, r.precision AS RETURN_TYPE_PRECISION, r.scale AS "
          "RETURN_TYPE_SCALE FROM sales.sys.objects o INNER JOIN sales.sys.schemas u ON u.schema_id = "
          "o.schema_id INNER JOIN sales.sys.parameters r ON (r.object_id = o.object_id) AND (r.is_output = "
          "1) "
          "INNER JOIN sales.sys.types rt ON r.user_type_id = rt.user_type_id INNER JOIN sales.sys.schemas rs "
          "ON "
          "rs.schema_id = rt.schema_id WHERE o.type = 'AF' "))
      .Returns(u"SCHEMA_NAME | OBJECT_NAME | RETURN_TYPE_SCHEMA | RETURN_TYPE\n"
               "dbo | Concatenate | sys | nvarchar\n"
               "dbo | my agg | sys | int\n"
               "dbo | Concatenate | sys | nvarchar");
  const auto database = Name({QStringLiteral("sales")});
  mssql.LoadMetadataCustomAggregateNames(&context, connection, container.get(), database.get());
  ExpectScriptDone();
  EXPECT_EQ(mssql.ServerVersion(), TvxMSSQLSyntaxProvider::svMSSQL2012);
  TvxMetadataQualifiedNamesList* names = container->CustomAggregateFunctions();
  // Three rows give two names, because the repeated Concatenate is added once.
  ASSERT_EQ(names->Count(), 2);
  // The parts are database, schema and function. A name taken apart at its blank, or built from
  // unquoted text, would not give three parts for "my agg".
  EXPECT_EQ(names->Items(1)->GetCount(), 3);
}

} // namespace
