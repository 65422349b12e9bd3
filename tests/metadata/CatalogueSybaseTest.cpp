// The Sybase catalogue on recorded answers: the two server kinds told apart, the
// table-list procedure, and foreign keys with one query per kind.
#include "RecordedCatalogueSupport.h"

using namespace vx;
using namespace vx::testing_metadata;

namespace {

// The two probes are sent in this order. The company name is asked first, and the version text is
// requested when that answer does not settle the matter, so expectations below must be queued the
// same way.
const QString ASATestSQL = QStringLiteral("select xp_msver('CompanyName')");
const QString ASETestSQL = QStringLiteral("select @@version");
const QString DefaultDatabaseSQL = QStringLiteral("select cast(DB_NAME(DB_ID()) as varchar(255))");
// %1 the database prefix.
const QString ASARelationsSQL = QStringLiteral(
    "select   pktbluser.user_name as PK_SCHEMA_NAME, pktbl.table_name as PK_TABLE_NAME, pkcol.column_name as "
    "PK_FIELD_NAME,   fktbluser.user_name as FK_SCHEMA_NAME, fktbl.table_name as FK_TABLE_NAME, "
    "fkcol.column_name as "
    "FK_FIELD_NAME,   fkcols.foreign_key_id as FOREIGN_KEY_ID, fk.foreign_table_id as FOREIGN_TABLE_ID from "
    "%1SYS.SYSFOREIGNKEY fk   inner join %1SYS.SYSFKCOL fkcols on "
    "fk.foreign_table_id=fkcols.foreign_table_id and "
    "fk.foreign_key_id=fkcols.foreign_key_id   inner join %1SYS.SYSCOLUMN pkcol on "
    "fk.primary_table_id=pkcol.table_id "
    "and fkcols.primary_column_id=pkcol.column_id   inner join %1SYS.SYSCOLUMN fkcol on "
    "fk.foreign_table_id=fkcol.table_id and fkcols.foreign_column_id =fkcol.column_id   inner join "
    "%1SYS.SYSTABLE "
    "pktbl on fk.primary_table_id=pktbl.table_id   inner join %1SYS.SYSUSERPERM pktbluser on "
    "pktbluser.user_id=pktbl.creator   inner join %1SYS.SYSTABLE fktbl on fk.foreign_table_id=fktbl.table_id "
    "  inner "
    "join %1SYS.SYSUSERPERM fktbluser on fktbluser.user_id=fktbl.creator order by fk.foreign_table_id, "
    "fk.foreign_key_id");

// %1 the prefix, %2 the database name as a literal; every one of the sixteen key
// columns a constraint may have.
QString ASERelationsSQL(const QString& prefix, const QString& database)
{
  // The first select of the union is the only one with column aliases, because a union takes its
  // column names from there. The outer query refers to r.pk_table_id and the others by these
  // names.
  QString keys =
      QStringLiteral(
          "select pk_database_id = pmrydbid,             pk_table_id = reftabid,             "
          "pk_field_id=refkey1,             fk_database_id = frgndbid,             fk_table_id = tableid, "
          "            fk_field_id=fokey1,             foreign_key_id=constrid         from ") +
      prefix + QStringLiteral("dbo.sysreferences         where fokey1!=0");
  // Adds the branches for key columns 2 to 16. The condition fokeyN!=0 drops unused positions, so
  // a key of two columns gives one row from the first branch and one from the i = 2 branch, both
  // with the same constrid.
  for (int i = 2; i <= 16; ++i)
    keys += QStringLiteral("         union         select pmrydbid, reftabid, refkey") + QString::number(i) +
            QStringLiteral(", frgndbid, tableid, fokey") + QString::number(i) +
            QStringLiteral(", constrid         from ") + prefix +
            QStringLiteral("dbo.sysreferences         where fokey") + QString::number(i) +
            QStringLiteral("!=0");
  // The outer select turns ids into names. Where db_name yields null, isnull puts in the database
  // argument, which must therefore arrive as a finished SQL literal with its quotes. The prefix
  // likewise must bring its own trailing dot.
  return QStringLiteral("select     pk_table_id,     pk_database_name = isnull(db_name(r.pk_database_id), ") +
         database +
         QStringLiteral(
             "),     pk_schema_name = user_name(pko.uid),     pk_table_name = "
             "object_name(r.pk_table_id, r.pk_database_id),     pk_field_name = "
             "col_name(r.pk_table_id,r.pk_field_id,r.pk_database_id),     fk_table_id,     fk_database_name "
             "= isnull(db_name(r.fk_database_id), ") +
         database +
         QStringLiteral("),     fk_schema_name = user_name(fko.uid),     fk_table_name = "
                        "object_name(r.fk_table_id, r.fk_database_id),     fk_field_name = "
                        "col_name(r.fk_table_id,r.fk_field_id,r.fk_database_id),     foreign_key_id from     "
                        "(         ") +
         keys + QStringLiteral("     ) r,     ") + prefix + QStringLiteral("dbo.sysobjects pko,     ") +
         prefix +
         QStringLiteral("dbo.sysobjects fko where (r.pk_table_id=pko.id) and (r.fk_table_id=fko.id) order by "
                        "pk_table_id, fk_table_id, foreign_key_id");
}

// Ends with a line break so that rows can be appended directly.
const QString TableListColumns =
    QStringLiteral("TABLE_QUALIFIER | TABLE_OWNER | TABLE_NAME | TABLE_TYPE | REMARKS\n");

class SybaseCatalogue : public RecordedCatalogueTest {
protected:
  // The fixture has the same name as the class it tests. Inside it the plain name means the
  // fixture, which is why the calls below are written vx::SybaseCatalogue.
  SybaseCatalogue() : RecordedCatalogueTest(ustSybase) {}

  bool LoadObjects(const TSQLQualifiedName* database)
  {
    // The database pointer is passed on unchanged, because null and an object without any name
    // parts lead to different procedure calls.
    return Batch([&] {
      return vx::SybaseCatalogue().LoadMetadataObjects(&context, connection, container.get(), nullptr,
                                                       database);
    });
  }
  bool LoadRelations(const TSQLQualifiedName* database = nullptr)
  {
    // Goes through the general loader, which first finds out the kind of server. Tests using this
    // helper must queue the answers to the kind probes ahead of the default database and the
    // relations query.
    return Batch([&] {
      return vx::SybaseCatalogue().LoadMetadataRelations(&context, connection, container.get(), nullptr,
                                                         database);
    });
  }
};

TEST_F(SybaseCatalogue, TheTwoServerKindsAreToldApart)
{
  // SQL Anywhere answers the first test: the second is not asked.
  Expect(ASATestSQL).Returns(u"COMPANYNAME\niAnywhere Solutions");
  // A match on the company name is enough. Had the version been asked as well, the script would
  // have met a statement it does not expect.
  EXPECT_EQ(vx::SybaseCatalogue().IsSupportConnectedServer(provider, connection), scsSupport);
  ExpectScriptDone();
  Expect(ASATestSQL).Fails("Procedure 'xp_msver' not found");
  Expect(ASETestSQL).Returns(u"VERSION\nAdaptive Server Enterprise/15.7/EBF 25127");
  EXPECT_EQ(vx::SybaseCatalogue().IsSupportConnectedServer(provider, connection), scsSupport);
  // A NULL company name is treated like a failed probe and moves on to the version. That text
  // names another server, so the result is a definite scsNotSupport and not scsDontKnow.
  Expect(ASATestSQL).Returns(u"COMPANYNAME\nNULL");
  Expect(ASETestSQL).Returns(u"VERSION\n10.11.6-MariaDB");
  EXPECT_EQ(vx::SybaseCatalogue().IsSupportConnectedServer(provider, connection), scsNotSupport);
  // Lower case "sybase" is refused, while "Sybase, Inc." is accepted in the relations test below.
  // This function sends the company query alone, hence the single expectation.
  Expect(ASATestSQL).Returns(u"COMPANYNAME\nsybase");
  EXPECT_FALSE(IsConnectedServerIsSybaseASA(provider, connection))
      << "the company name is compared as written";
  ExpectScriptDone();
}

// Whether a database object is passed decides the procedure's name, even an empty one.
TEST_F(SybaseCatalogue, ObjectsComeFromTheTableListOfTheDatabasePassed)
{
  // The rows mix the ways an object can count as system. sysobjects and sysquery say so in their
  // type, but SYSCOLUMNS is a plain VIEW and rs_lastcommit a plain TABLE, and both are still
  // expected as system. The type column alone does not decide.
  const QString rows =
      TableListColumns + QStringLiteral("sales | dbo | orders | TABLE | NULL\n"
                                        "sales | dbo | O'Brien | TABLE | NULL\n"
                                        "sales | dbo | sysobjects | SYSTEM TABLE | NULL\n"
                                        "sales | sys | SYSCOLUMNS | VIEW | NULL\n"
                                        "sales | rs_systabgroup | rs_lastcommit | TABLE | NULL\n"
                                        "sales | dbo | v_orders | VIEW | NULL\n"
                                        "sales | dbo | sysquery | SYSTEM VIEW | NULL");
  Expect("exec dbo.sp_tables").Returns(rows);
  ASSERT_TRUE(LoadObjects(nullptr));
  // Without a database passed, the qualifier "sales" from the rows is left out of the names. For
  // the other database below it is kept, giving o'db.dbo.items.
  EXPECT_EQ(Objects(), QStringList({"table dbo.orders", "table dbo.O'Brien", "table system dbo.sysobjects",
                                    "view system sys.SYSCOLUMNS", "table system rs_systabgroup.rs_lastcommit",
                                    "view dbo.v_orders", "view system dbo.sysquery"}));
  // An object with no name parts is still a database passed: the dot is written with nothing
  // before it, the server rejects the statement, and the load reports false.
  const auto empty = Name({});
  Expect("exec .dbo.sp_tables").Fails("Incorrect syntax near '.'");
  EXPECT_FALSE(LoadObjects(empty.get()));
  const auto other = Name({QStringLiteral("o'db")});
  // As an identifier the name goes in brackets, where its apostrophe needs no doubling.
  Expect("exec [o'db].dbo.sp_tables")
      .Returns(TableListColumns + QStringLiteral("o'db | dbo | items | TABLE | NULL"));
  ASSERT_TRUE(LoadObjects(other.get()));
  ExpectScriptDone();
  EXPECT_EQ(Objects().last(), "table o'db.dbo.items");
}

// A key's number counts within its table: the first keys of two tables share it, and
// must still make two relations.
TEST_F(SybaseCatalogue, AnywhereRelationsEndWithTheirKeyAndTable)
{
  // Only the referenced tables are put in the container. The child tables child and O'Brien are
  // not added, and the relations must be loaded all the same.
  for (const char* name : {"DBA.parent", "DBA.pair"})
    container->AddTable(name);
  Expect(ASATestSQL).Returns(u"COMPANYNAME\nSybase, Inc.");
  Expect(DefaultDatabaseSQL).Returns(u"NAME\ndemo");
  // Four rows make three relations. Key 1 of table 700 and key 1 of table 701 are neighbours with
  // equal key numbers, so comparing the key alone would merge them. The two rows for key 2 of
  // table 701 belong together and become pair(a,b)<-O'Brien(pa,pb).
  Expect(ASARelationsSQL.arg(QString()))
      .Returns(u"PK_SCHEMA_NAME | PK_TABLE_NAME | PK_FIELD_NAME | FK_SCHEMA_NAME | FK_TABLE_NAME | "
               u"FK_FIELD_NAME | "
               "FOREIGN_KEY_ID:Integer | FOREIGN_TABLE_ID:Integer\n"
               "DBA | parent | id | DBA | child | parent_id | 1 | 700\n"
               "DBA | parent | id | DBA | O'Brien | parent_id | 1 | 701\n"
               "DBA | pair | a | DBA | O'Brien | pa | 2 | 701\n"
               "DBA | pair | b | DBA | O'Brien | pb | 2 | 701");
  ASSERT_TRUE(LoadRelations());
  ExpectScriptDone();
  // The expected texts are in sorted order, not in the order of the rows.
  EXPECT_EQ(Relations(),
            QStringList({"DBA.pair(a,b)<-DBA.O'Brien(pa,pb)", "DBA.parent(id)<-DBA.O'Brien(parent_id)",
                         "DBA.parent(id)<-DBA.child(parent_id)"}));

  // Another database: every catalogue table through its name.
  Expect(DefaultDatabaseSQL).Returns(u"NAME\ndemo");
  Expect(ASARelationsSQL.arg(QStringLiteral("[o'db]."))).Fails("Table 'SYSFOREIGNKEY' not found");
  // The loader for this kind is called directly, so no kind probe is queued: the default database
  // is read first, then the relations query, whose failure comes back as false.
  EXPECT_FALSE(LoadMetadataRelationsSybaseASA(&context, connection, container.get(), nullptr,
                                              Name({QStringLiteral("o'db")}).get()));
  ExpectScriptDone();
}

TEST_F(SybaseCatalogue, EnterpriseRelationsOfAnotherDatabaseNameItAsAValue)
{
  // Two tables share schema and name and differ in their database. The names are built from parts,
  // so the apostrophe in o'db needs no quoting here.
  container->AddTable(Name({QStringLiteral("sales"), QStringLiteral("dbo"), QStringLiteral("parent")}).get());
  container->AddTable(Name({QStringLiteral("o'db"), QStringLiteral("dbo"), QStringLiteral("parent")}).get());
  Expect(ASATestSQL).Fails("Could not find stored procedure");
  Expect(ASETestSQL).Returns(u"VERSION\nAdaptive Server Enterprise/16.0");
  Expect(DefaultDatabaseSQL).Returns(u"NAME\nsales");
  // No database is passed, so the tables carry no prefix and the fallback literal is ''.
  Expect(ASERelationsSQL(QString(), QStringLiteral("''")))
      .Returns(u"PK_TABLE_ID:Integer | PK_DATABASE_NAME | PK_SCHEMA_NAME | PK_TABLE_NAME | PK_FIELD_NAME | "
               "FK_TABLE_ID:Integer | FK_DATABASE_NAME | FK_SCHEMA_NAME | FK_TABLE_NAME | FK_FIELD_NAME | "
               "FOREIGN_KEY_ID:Integer\n"
               "1 | sales | dbo | parent | x | 2 | sales | dbo | child | b | 77\n"
               "1 | sales | dbo | parent | y | 2 | sales | dbo | child | a | 77\n"
               "1 | sales | dbo | parent | x | 2 | sales | dbo | child | c | 78");
  // Constraint 77 has two rows and becomes one relation with its columns paired in row order, x
  // with b and y with a. Constraint 78 joins the same two tables, but its new id makes it a
  // relation of its own.
  ASSERT_TRUE(LoadRelations());
  const auto other = Name({QStringLiteral("o'db")});
  // The kind of server is not remembered from the previous load: both probes and the default
  // database are asked again.
  Expect(ASATestSQL).Fails("Could not find stored procedure");
  Expect(ASETestSQL).Returns(u"VERSION\nAdaptive Server Enterprise/16.0");
  Expect(DefaultDatabaseSQL).Returns(u"NAME\nsales");
  // The same name appears in two forms. The table prefix is the identifier [o'db] with the
  // apostrophe as it is, while the fallback value is the literal 'o''db' with the apostrophe
  // doubled.
  Expect(ASERelationsSQL(QStringLiteral("[o'db]."), QStringLiteral("'o''db'")))
      .Returns(u"PK_TABLE_ID:Integer | PK_DATABASE_NAME | PK_SCHEMA_NAME | PK_TABLE_NAME | PK_FIELD_NAME | "
               "FK_TABLE_ID:Integer | FK_DATABASE_NAME | FK_SCHEMA_NAME | FK_TABLE_NAME | FK_FIELD_NAME | "
               "FOREIGN_KEY_ID:Integer\n"
               "5 | o'db | dbo | parent | id | 6 | o'db | dbo | child | parent_id | 9");
  ASSERT_TRUE(LoadRelations(other.get()));
  // Neither kind: no relations query.
  Expect(ASATestSQL).Fails("Could not find stored procedure");
  // With both probes failing, the load returns false before even the default database is read.
  Expect(ASETestSQL).Fails("Unknown system variable");
  EXPECT_FALSE(LoadRelations());
  ExpectScriptDone();
  // The listing leaves the database out, so the relation from o'db also reads dbo.parent. Its key
  // column id sets it apart from those of sales.
  EXPECT_EQ(Relations(), QStringList({"dbo.parent(id)<-dbo.child(parent_id)", "dbo.parent(x)<-dbo.child(c)",
                                      "dbo.parent(x,y)<-dbo.child(b,a)"}));
}

TEST_F(SybaseCatalogue, DefaultNamesAndLists)
{
  Expect(DefaultDatabaseSQL).Returns(u"NAME\nsales");
  EXPECT_EQ(
      vx::SybaseCatalogue().GetDefaultDatabaseName(&context, connection)->GetQualifiedNameWithoutQuotes(),
      "sales");
  Expect(DefaultDatabaseSQL).Fails("denied");
  // A failed query gives a null name and no exception.
  EXPECT_FALSE(vx::SybaseCatalogue().GetDefaultDatabaseName(&context, connection));

  const QString userSQL = QStringLiteral("select cast(user_name() as varchar(255))");
  TSQLIdentifiersCollection names(&context);
  Expect(userSQL).Returns(u"NAME\nDBA");
  EXPECT_TRUE(vx::SybaseCatalogue().GetDefaultSchemaNames(&context, connection, &names));
  TSQLIdentifiersCollection owner(&context);
  Expect(userSQL).Returns(u"NAME\ndbo");
  EXPECT_TRUE(vx::SybaseCatalogue().GetDefaultSchemaNames(&context, connection, &owner));
  TSQLIdentifiersCollection failed(&context);
  Expect(userSQL).Fails("denied");
  EXPECT_FALSE(vx::SybaseCatalogue().GetDefaultSchemaNames(&context, connection, &failed));
  // The current user comes first and dbo is added after it. When the user is dbo itself, the name
  // is not listed twice. After a failed query nothing is added, not even dbo.
  EXPECT_EQ(Texts(names), QStringList({"DBA", "dbo"}));
  EXPECT_EQ(Texts(owner), QStringList({"dbo"}));
  EXPECT_EQ(failed.GetCount(), 0);

  TSQLQualifiedNamesList databases(&context);
  Expect("exec sp_databases")
      .Returns(u"DATABASE_NAME | DATABASE_SIZE:Integer | REMARKS\nmaster | 10 | NULL\nsales | 20 | NULL");
  EXPECT_TRUE(vx::SybaseCatalogue().GetDatabasesList(&context, connection, &databases));
  // The second call fails and must leave the two names already collected as they are; the size and
  // remarks columns play no part in the list.
  Expect("exec sp_databases").Fails("denied");
  EXPECT_FALSE(vx::SybaseCatalogue().GetDatabasesList(&context, connection, &databases));
  EXPECT_EQ(Texts(databases), QStringList({"master", "sales"}));

  TSQLIdentifiersCollection schemas(&context);
  Expect("select NAME from SYSUSERS order by NAME").Returns(u"NAME\nDBA\nguest");
  EXPECT_TRUE(vx::SybaseCatalogue().GetSchemasList(&context, connection, &schemas, nullptr));
  // With a database passed the schema list is declined without a query, so no expectation is
  // queued and the earlier names remain.
  EXPECT_FALSE(vx::SybaseCatalogue().GetSchemasList(&context, connection, &schemas,
                                                    Name({QStringLiteral("sales")}).get()));
  EXPECT_EQ(Texts(schemas), QStringList({"DBA", "guest"}));
  ExpectScriptDone();
}

TEST_F(SybaseCatalogue, NothingIsSentWithoutSql)
{
  UseNoSqlProvider();
  TSQLIdentifiersCollection names(&context);
  TSQLQualifiedNamesList databases(&context);
  // Without SQL the kind cannot be tested, so the answer is scsDontKnow, unlike the scsNotSupport
  // given after both probes were asked. The check for the other kind below accepts a null provider
  // as well.
  EXPECT_EQ(vx::SybaseCatalogue().IsSupportConnectedServer(noSql, connection), scsDontKnow);
  EXPECT_FALSE(IsConnectedServerIsSybaseASA(noSql, connection));
  EXPECT_FALSE(IsConnectedServerIsSybaseASE(nullptr, connection));
  EXPECT_FALSE(vx::SybaseCatalogue().GetDefaultDatabaseName(&context, connection));
  EXPECT_FALSE(vx::SybaseCatalogue().GetDefaultSchemaNames(&context, connection, &names));
  EXPECT_FALSE(vx::SybaseCatalogue().GetDatabasesList(&context, connection, &databases));
  EXPECT_FALSE(vx::SybaseCatalogue().GetSchemasList(&context, connection, &names, nullptr));
  EXPECT_FALSE(
      vx::SybaseCatalogue().LoadMetadataObjects(&context, connection, container.get(), nullptr, nullptr));
  EXPECT_FALSE(
      vx::SybaseCatalogue().LoadMetadataRelations(&context, connection, container.get(), nullptr, nullptr));
  // The two loaders for one kind are checked on their own too, since they can be called without
  // the general loader and must themselves decline.
  EXPECT_FALSE(LoadMetadataRelationsSybaseASA(&context, connection, container.get(), nullptr, nullptr));
  EXPECT_FALSE(LoadMetadataRelationsSybaseASE(&context, connection, container.get(), nullptr, nullptr));
  // The shared collection stays empty, so dbo is not added when the user could not be asked.
  EXPECT_EQ(names.GetCount(), 0);
  EXPECT_EQ(container->Count(), 0);
  ExpectNothingSent();
}

} // namespace
