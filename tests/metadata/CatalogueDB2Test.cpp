// The DB2 catalogue on recorded answers: the type letters of the table catalogue, the
// trimmed names, table functions from the connected database, and foreign keys.
#include "RecordedCatalogueSupport.h"

using namespace vx;
using namespace vx::testing_metadata;

namespace {

const QString DefaultDatabaseSQL =
    QStringLiteral("select CURRENT_SERVER as CATALOG_NAME from SYSIBM.SYSDUMMY1");
// %1 the database prefix, %2 the catalogue, %3 and %4 the alias target's columns.
const QString ObjectsSQL = QStringLiteral(
    "select * from   (select     cast(creator as varchar(254)) as TABLE_SCHEMA,     cast(name as "
    "varchar(254)) as "
    "TABLE_NAME,     cast(type as char(1)) as TABLE_TYPE,     cast(%3 as varchar(254)) as REF_TABLE_SCHEMA,  "
    "   "
    "cast(%4 as varchar(254)) as REF_TABLE_NAME    from %1%2.systables) as q where (TABLE_TYPE in "
    "('H','L','P','T','U'))and((0=0)) or (TABLE_TYPE in ('V','W','M','S'))and((0=0)) or (TABLE_TYPE in "
    "('A','N'))and((0=0)) for fetch only");
// %1 is the catalogue schema, sysibm or qsys2. The two type conditions narrow the routines to
// functions that return tables.
const QString RoutinesSQL = QStringLiteral("select * from %1.sysroutines where routinetype = 'F' and "
                                           "function_type = 'T' and ((0=0)) FOR FETCH ONLY");
// %1 is the database prefix. The where clause drops a row only if schema, table and column are the
// same on both sides, so a table that refers to itself through another column stays. The order by
// key name and KEY_SEQ keeps the columns of one key next to each other.
const QString RelationsSQL = QStringLiteral("select * from %1sysibm.sqlforeignkeys where "
                                            "pktable_schem<>fktable_schem or pktable_name<>fktable_name or "
                                            "pkcolumn_name<>fkcolumn_name order by pktable_schem, "
                                            "pktable_name, fktable_schem, fktable_name, fk_name, "
                                            "key_seq for fetch only");
// Ends in a line break, so that recorded rows can be appended directly.
const QString ObjectColumns =
    QStringLiteral("TABLE_SCHEMA | TABLE_NAME | TABLE_TYPE | REF_TABLE_SCHEMA | REF_TABLE_NAME\n");

// The fixture bears the name of the class under test and hides it here, which is why the tests
// write vx::DB2Catalogue for the catalogue itself. Steps are recorded in the order in which the
// statements are sent.
class DB2Catalogue : public RecordedCatalogueTest {
protected:
  DB2Catalogue() : RecordedCatalogueTest(ustDB2) {}

  // A null database means the connected one: the statements then carry no prefix.
  bool LoadObjects(const TSQLQualifiedName* database = nullptr)
  {
    return Batch([&] {
      return vx::DB2Catalogue().LoadMetadataObjects(&context, connection, container.get(), nullptr, database);
    });
  }
  // The prefix is pasted directly before the catalogue name, so it has to come quoted and with its
  // dot: "MY""DB". gives from "MY""DB".sysibm.systables.
  QString SysIbmObjects(const QString& prefix = QString()) const
  {
    return ObjectsSQL.arg(prefix, QStringLiteral("sysibm"), QStringLiteral("base_schema"),
                          QStringLiteral("base_name"));
  }
};

TEST_F(DB2Catalogue, TypeLettersBecomeObjectKinds)
{
  Expect(DefaultDatabaseSQL).Returns(u"CATALOG_NAME\nSAMPLE");
  // The quoted cells keep their padding blanks, which the expected names no longer have; the
  // quotes inside the Mixed Case cell go too. T, P, S and N become tables, V a view and A a
  // synonym with its target. The letter X stands for an unknown type and yields no object.
  Expect(SysIbmObjects())
      .Returns(ObjectColumns + QStringLiteral("\"DB2INST1  \" | \"ORDERS    \" | T | NULL | NULL\n"
                                              "DB2INST1 | \"\"\"Mixed Case\"\"\" | T | NULL | NULL\n"
                                              "DB2INST1 | O'BRIEN | P | NULL | NULL\n"
                                              "DB2INST1 | V_ORDERS | V | NULL | NULL\n"
                                              "DB2INST1 | ORDER_TOTALS | S | NULL | NULL\n"
                                              "DB2INST1 | REMOTE_ORDERS | N | NULL | NULL\n"
                                              "DB2INST1 | ORD_ALIAS | A | \"DB2INST1  \" | ORDERS\n"
                                              "SYSIBM | SYSTABLES | T | NULL | NULL\n"
                                              "DB2INST1 | ODD | X | NULL | NULL"));
  // A heading without rows is enough for this probe: the routines query follows once the statement
  // runs without an error.
  Expect("select 1 as dummy_value from sysibm.sysroutines").Returns(u"DUMMY_VALUE:Integer");
  Expect(RoutinesSQL.arg(QStringLiteral("sysibm")))
      .Returns(
          u"ROUTINESCHEMA | ROUTINENAME | ROUTINETYPE\nDB2INST1 | ORDER_ROWS | F\nSYSFUN | BASE_TABLE | F");
  ASSERT_TRUE(LoadObjects());
  ExpectScriptDone();
  // No recorded column says which objects are system ones; SYSIBM and SYSFUN are marked by their
  // schema. ORDER_ROWS and BASE_TABLE come from the routines query and are listed as procedures.
  EXPECT_EQ(
      Objects(),
      QStringList({"table DB2INST1.ORDERS", "table DB2INST1.Mixed Case", "table DB2INST1.O'BRIEN",
                   "view DB2INST1.V_ORDERS", "table DB2INST1.ORDER_TOTALS", "table DB2INST1.REMOTE_ORDERS",
                   "synonym DB2INST1.ORD_ALIAS -> DB2INST1.ORDERS", "table system SYSIBM.SYSTABLES",
                   "procedure DB2INST1.ORDER_ROWS", "procedure system SYSFUN.BASE_TABLE"}));
}

// Another database's catalogue through its name (quoted as it must be); the table
// functions still from the connected one, and a failing open there loses nothing.
TEST_F(DB2Catalogue, AnotherDatabaseAndTheQsys2Catalogue)
{
  // The quote inside the name has to be doubled in the statement's prefix, yet shows up single in
  // the names of the loaded objects.
  const auto other = Name({QStringLiteral("MY\"DB")});
  Expect(DefaultDatabaseSQL).Returns(u"CATALOG_NAME\nSAMPLE");
  Expect(SysIbmObjects(QStringLiteral("\"MY\"\"DB\".")))
      .Returns(ObjectColumns + QStringLiteral("APP | ITEMS | T | NULL | NULL"));
  Expect("select 1 as dummy_value from sysibm.sysroutines").Returns(u"DUMMY_VALUE:Integer");
  Expect(RoutinesSQL.arg(QStringLiteral("sysibm"))).Fails("SQL0551N");
  ASSERT_TRUE(LoadObjects(other.get()));
  ExpectScriptDone();
  EXPECT_EQ(Objects(), QStringList({"table MY\"DB.APP.ITEMS"}));

  // Emptied so that the next list holds only what the QSYS2 route loads.
  container->Clear();
  // A failure to learn the default database does not end the load; the catalogue is queried all
  // the same.
  Expect(DefaultDatabaseSQL).Fails("SQL0204N");
  // The qsys2 columns for the alias target have other names than the sysibm ones. The statement
  // has no prefix, though the objects, alias target included, are still named under the database
  // passed in.
  Expect(ObjectsSQL.arg(QString(), QStringLiteral("qsys2"), QStringLiteral("base_table_schema"),
                        QStringLiteral("base_table_name")))
      .Returns(ObjectColumns +
               QStringLiteral("QSYS2 | SYSTABLES | V | NULL | NULL\nQGPL | ITEMS | T | NULL | NULL\n"
                              "QGPL | ITEM_ALIAS | A | QGPL | ITEMS"));
  // When this probe fails the routines query is not sent, and the load still succeeds with the
  // tables it has.
  Expect("select 1 as dummy_value from qsys2.sysroutines").Fails("SQL0204N");
  ASSERT_TRUE(Batch([&] {
    return LoadMetadataObjectsDB2usingQSYS2(&context, connection, container.get(), nullptr, other.get());
  }));
  ExpectScriptDone();
  EXPECT_EQ(Objects(), QStringList({"view system MY\"DB.QSYS2.SYSTABLES", "table MY\"DB.QGPL.ITEMS",
                                    "synonym MY\"DB.QGPL.ITEM_ALIAS -> MY\"DB.QGPL.ITEMS"}));

  // The table catalogue itself failing declines the load.
  Expect(DefaultDatabaseSQL).Returns(u"CATALOG_NAME\nSAMPLE");
  // The script ends with this failure: neither the probe nor the routines query may follow.
  Expect(SysIbmObjects()).Fails("SQL0551N");
  EXPECT_FALSE(LoadObjects());
  ExpectScriptDone();
}

TEST_F(DB2Catalogue, RelationsKeepEachKeysPairsTogether)
{
  // The relations load sends no statement that reads tables, so both ends of the keys are put in
  // beforehand.
  container->AddTable("APP.PARENT");
  container->AddTable("APP.CHILD");
  Expect(DefaultDatabaseSQL).Returns(u"CATALOG_NAME\nSAMPLE");
  // Two keys join the same tables, and FK_NAME changes where KEY_SEQ starts again at 1. FK1 pairs
  // X with B and Y with A, so sorting the child's columns, or merging the keys, would give another
  // result. The padded names in the first row must be trimmed for it to join the second.
  Expect(RelationsSQL.arg(QString()))
      .Returns(
          u"PKTABLE_SCHEM | PKTABLE_NAME | PKCOLUMN_NAME | FKTABLE_SCHEM | FKTABLE_NAME | FKCOLUMN_NAME | "
          "KEY_SEQ:Integer | FK_NAME\n"
          "\"APP  \" | \"PARENT  \" | X | APP | CHILD | B | 1 | FK1\n"
          "APP | PARENT | Y | APP | CHILD | A | 2 | FK1\n"
          "APP | PARENT | X | APP | CHILD | C | 1 | FK2\n"
          "APP | PARENT | Y | APP | CHILD | D | 2 | FK2");
  ASSERT_TRUE(Batch([&] {
    return vx::DB2Catalogue().LoadMetadataRelations(&context, connection, container.get(), nullptr, nullptr);
  }));
  ExpectScriptDone();
  EXPECT_EQ(Relations(), QStringList({"APP.PARENT(X,Y)<-APP.CHILD(B,A)", "APP.PARENT(X,Y)<-APP.CHILD(C,D)"}));
}

TEST_F(DB2Catalogue, ProbeDefaultsAndSchemas)
{
  // The same statement is recorded twice and answered in turn: the first call gets a row and
  // reports support, the second gets an error and reports none.
  Expect("select USER as USER_NAME from SYSIBM.SYSDUMMY1").Returns(u"USER_NAME\nDB2INST1");
  Expect("select USER as USER_NAME from SYSIBM.SYSDUMMY1")
      .Fails("relation \"sysibm.sysdummy1\" does not exist");
  EXPECT_EQ(vx::DB2Catalogue().IsSupportConnectedServer(provider, connection), scsSupport);
  EXPECT_EQ(vx::DB2Catalogue().IsSupportConnectedServer(provider, connection), scsNotSupport);

  Expect(DefaultDatabaseSQL).Returns(u"CATALOG_NAME\nSAMPLE");
  EXPECT_EQ(vx::DB2Catalogue().GetDefaultDatabaseName(&context, connection)->GetQualifiedNameWithoutQuotes(),
            "SAMPLE");
  // A row whose value is NULL gives no name object at all, not an empty name.
  Expect(DefaultDatabaseSQL).Returns(u"CATALOG_NAME:String\nNULL");
  EXPECT_FALSE(vx::DB2Catalogue().GetDefaultDatabaseName(&context, connection));

  // The current schema is taken as the server gives it; the one query whose error
  // reaches the caller.
  const QString schemaSQL = QStringLiteral("select CURRENT SQLID as DEF_SCHEMA from SYSIBM.SYSDUMMY1");
  TSQLIdentifiersCollection names(&context);
  Expect(schemaSQL).Returns(u"DEF_SCHEMA\nDb2Inst1");
  EXPECT_TRUE(vx::DB2Catalogue().GetDefaultSchemaNames(&context, connection, &names));
  ASSERT_EQ(names.GetCount(), 1);
  EXPECT_EQ(names.GetItems(0)->Token(), "Db2Inst1");
  // Db2Inst1 keeps its letter case and is marked case sensitive, so it is not treated as a name to
  // be folded.
  EXPECT_TRUE(names.GetItems(0)->CaseSensitive());
  Expect(schemaSQL).Fails("SQL0206N");
  EXPECT_THROW(vx::DB2Catalogue().GetDefaultSchemaNames(&context, connection, &names), std::exception);

  TSQLIdentifiersCollection schemas(&context);
  Expect("select SCHEMANAME as NAME from SYSCAT.SCHEMATA order by NAME")
      .Returns(u"NAME\n\"APP     \"\n\"\"\"Odd\"\"\"");
  EXPECT_TRUE(vx::DB2Catalogue().GetSchemasList(&context, connection, &schemas, nullptr));
  // Schemas of another database are declined without a statement: no step is recorded for this
  // call, and the list keeps only the names from the call before.
  EXPECT_FALSE(vx::DB2Catalogue().GetSchemasList(&context, connection, &schemas,
                                                 Name({QStringLiteral("OTHER")}).get()));
  EXPECT_EQ(Texts(schemas), QStringList({"APP", "Odd"}));
  ExpectScriptDone();
}

TEST_F(DB2Catalogue, NothingIsSentWithoutSql)
{
  UseNoSqlProvider();
  TSQLIdentifiersCollection names(&context);
  // Without a way to send SQL the probe answers "don't know", which differs from the "not
  // supported" that a failing query gives.
  EXPECT_EQ(vx::DB2Catalogue().IsSupportConnectedServer(noSql, connection), scsDontKnow);
  EXPECT_FALSE(vx::DB2Catalogue().GetDefaultDatabaseName(&context, connection));
  EXPECT_FALSE(vx::DB2Catalogue().GetDefaultSchemaNames(&context, connection, &names));
  EXPECT_FALSE(vx::DB2Catalogue().GetSchemasList(&context, connection, &names, nullptr));
  EXPECT_FALSE(
      vx::DB2Catalogue().LoadMetadataObjects(&context, connection, container.get(), nullptr, nullptr));
  EXPECT_FALSE(LoadMetadataObjectsDB2usingQSYS2(&context, connection, container.get(), nullptr, nullptr));
  EXPECT_FALSE(
      vx::DB2Catalogue().LoadMetadataRelations(&context, connection, container.get(), nullptr, nullptr));
  EXPECT_EQ(container->Count(), 0);
  ExpectNothingSent();
}

} // namespace
