// The Teradata, Advantage and Netezza catalogue functions on recorded rows.
#include "RecordedCatalogueSupport.h"

using namespace vx;
using namespace vx::testing_metadata;

namespace {

using TeradataCatalogue = RecordedCatalogue;
using AdvantageCatalogue = RecordedCatalogue;
using NetezzaCatalogue = RecordedCatalogue;

// ---- Teradata ----

TEST_F(TeradataCatalogue, DefaultSchemaIsTheCurrentDatabase)
{
  // Rows is a recorded result written as text: the first line names the columns, each later line
  // is a row, and a bar splits the values. Result is what the call must return, Names what the
  // collection must hold afterwards.
  struct Case {
    const char16_t* Rows; // null: the query fails
    bool Result;
    QStringList Names;
  };
  // A NULL value and a result without rows both succeed with no names; only the failed query gives
  // false. The quotes in the first case keep the trailing blanks in the recorded value, and the
  // name must come out as sales without them.
  const Case cases[] = {
      {u"Database\n\"sales   \"", true, {"sales"}},
      // Several columns: the one named Database.
      {u"X | Database\n1 | O'Hara", true, {"O'Hara"}},
      {u"Database\nNULL", true, {}},
      {u"Database", true, {}},
      {nullptr, false, {}},
  };
  for (const Case& c : cases) {
    if (c.Rows)
      script->Expect("select database").Returns(c.Rows);
    else
      script->Expect("select database").Fails("Syntax error");
    // A fresh collection for each case keeps names read in an earlier case out of the comparison.
    TSQLIdentifiersCollection names(&context);
    // The vx:: prefix is needed: inside this namespace the plain name is the alias of the test
    // fixture, not the catalogue class.
    EXPECT_EQ(vx::TeradataCatalogue().GetDefaultSchemaNames(&context, connection, &names), c.Result);
    EXPECT_EQ(Identifiers(names), c.Names);
  }
  ExpectScriptDone();
}

// The column query, then the key query, with the object's names as string literals:
// an apostrophe in a name is doubled, so the name cannot end the literal early.
TEST_F(TeradataCatalogue, FieldsFromColumnsXThenKeysFromIndices)
{
  // The schema place of the table holds the Teradata database, so O'Hara must reach the queries as
  // DatabaseName='O''Hara'. The database place stays empty.
  TvxMetadataTable* table =
      container->AddTable(QStringLiteral("O'Hara"), QStringLiteral("orders"), false, QString());
  // One-letter type codes are compared with a trailing blank, as in 'D ', 'F ' and 'I '. The
  // readable type is added as ColumnType2 next to the columns of c.*. For a decimal it is put
  // together from the digit columns: 10 total and 2 fractional digits give Decimal(10,2), the text
  // in the recorded row below.
  script
      ->Expect(QStringLiteral("select c.*,   CASE"
                              "     WHEN ColumnType = 'AT' THEN 'Time'"
                              "     WHEN ColumnType = 'BF' THEN 'Byte'"
                              "     WHEN ColumnType = 'BO' THEN 'Blob'"
                              "     WHEN ColumnType = 'BV' THEN 'VarByte'"
                              "     WHEN ColumnType = 'CF' THEN 'Char'"
                              "     WHEN ColumnType = 'CO' THEN 'Clob'"
                              "     WHEN ColumnType = 'CV' THEN 'VarChar'"
                              "     WHEN ColumnType = 'D ' THEN 'Decimal' || '(' || DecimalTotalDigits || "
                              "',' || DecimalFractionalDigits || ')'"
                              "     WHEN ColumnType = 'DA' THEN 'Date'"
                              "     WHEN ColumnType = 'DH' THEN 'Interval Day To Hour'"
                              "     WHEN ColumnType = 'DM' THEN 'Interval Day To Minute'"
                              "     WHEN ColumnType = 'DS' THEN 'Interval Day To Second'"
                              "     WHEN ColumnType = 'DY' THEN 'Interval Day'"
                              "     WHEN ColumnType = 'F ' THEN 'Float'"
                              "     WHEN ColumnType = 'HM' THEN 'Interval Hour To Minute'"
                              "     WHEN ColumnType = 'HR' THEN 'Interval Hour'"
                              "     WHEN ColumnType = 'HS' THEN 'Interval Hour To Second'"
                              "     WHEN ColumnType = 'I1' THEN 'ByteInt'"
                              "     WHEN ColumnType = 'I2' THEN 'SmallInt'"
                              "     WHEN ColumnType = 'I8' THEN 'BigInt'"
                              "     WHEN ColumnType = 'I ' THEN 'Integer'"
                              "     WHEN ColumnType = 'MI' THEN 'Interval Minute'"
                              "     WHEN ColumnType = 'MO' THEN 'Interval Month'"
                              "     WHEN ColumnType = 'MS' THEN 'Interval Minute To Second'"
                              "     WHEN ColumnType = 'PD' THEN 'Period(Date)'"
                              "     WHEN ColumnType = 'PM' THEN 'Period(Timestamp(n) With Time Zone)'"
                              "     WHEN ColumnType = 'PS' THEN 'Period(Timestamp(n))'"
                              "     WHEN ColumnType = 'PT' THEN 'Period(Time(n))'"
                              "     WHEN ColumnType = 'PZ' THEN 'Period(Time(n) With Time Zone)'"
                              "     WHEN ColumnType = 'SC' THEN 'Interval Second'"
                              "     WHEN ColumnType = 'SZ' THEN 'Timestamp With Time Zone'"
                              "     WHEN ColumnType = 'TS' THEN 'Timestamp'"
                              "     WHEN ColumnType = 'TZ' THEN 'Time With Time Zone'"
                              "     WHEN ColumnType = 'YM' THEN 'Interval Year To Month'"
                              "     WHEN ColumnType = 'YR' THEN 'Interval Year'"
                              "     WHEN ColumnType = 'UT' THEN 'UDTType'"
                              "   END AS ColumnType2 from dbc.ColumnsX c where "
                              "(c.DatabaseName='O''Hara')and(c.TableName='orders')"))
      .Returns(u"ColumnName | ColumnType2 | ColumnLength | DecimalTotalDigits | DecimalFractionalDigits | "
               "DefaultValue | Nullable | CommentString\n"
               "\"id   \" | Integer | 4 | NULL | NULL | NULL | N | key\n"
               "amount | Decimal(10,2) | 8 | 10 | 2 | 0 | Y | NULL");
  // The key rows differ from the column rows on purpose: id is in both, amount only in the first
  // result and region only in this one. The two rows have index types P and K, and both must lead
  // to a key field.
  script
      ->Expect("select * from dbc.Indices where (IndexType in "
               "('P','Q','K'))and(UniqueFlag='Y')and(TableName='orders')"
               "and(DatabaseName='O''Hara')")
      .Returns(u"ColumnName | IndexType\nid | P\nregion | K");
  // Both expectations are set before the call because one call runs both queries. The columns come
  // first, so the key rows can mark fields that already exist.
  vx::TeradataCatalogue().LoadFieldsForObject(&context, connection, table, 0);
  ExpectScriptDone();
  TvxMetadataFieldsList* fields = table->Fields();
  // Two column rows plus region make 3. The padded id of the first query and the plain id of the
  // second must meet in one field, or there would be 4.
  ASSERT_EQ(fields->Count(), 3);
  const TvxMetadataField* id = fields->Items(0);
  EXPECT_EQ(id->NameStrNotQuoted(), "id");
  EXPECT_EQ(id->FieldTypeName(), "Integer");
  EXPECT_TRUE(id->PrimaryKey());
  EXPECT_FALSE(id->Nullable());
  EXPECT_EQ(id->ShortDescription(), "key");
  // The type text Decimal(10,2) comes back as the bare name Decimal, with 10 and 2 held apart as
  // precision and scale.
  const TvxMetadataField* amount = fields->Items(1);
  EXPECT_EQ(amount->FieldTypeName(), "Decimal");
  EXPECT_EQ(amount->Precision(), 10);
  EXPECT_EQ(amount->Scale(), 2);
  EXPECT_TRUE(amount->Nullable());
  EXPECT_FALSE(amount->PrimaryKey());
  // A key column the first query did not list is added, as a key.
  EXPECT_EQ(fields->Items(2)->NameStrNotQuoted(), "region");
  EXPECT_TRUE(fields->Items(2)->PrimaryKey());
}

TEST_F(TeradataCatalogue, SchemasAreTheDatabases)
{
  // The query renames the column to DATABASE_NAME, and the recorded header carries that alias. The
  // null passed as the last argument means that no database is named.
  script->Expect("SELECT DatabaseName AS DATABASE_NAME FROM dbc.DatabasesX")
      .Returns(u"DATABASE_NAME\nDBC\nsales");
  TSQLIdentifiersCollection schemas(&context);
  EXPECT_TRUE(vx::TeradataCatalogue().GetSchemasList(&context, connection, &schemas, nullptr));
  ExpectScriptDone();
  EXPECT_EQ(Identifiers(schemas), QStringList({"DBC", "sales"}));
}

TEST_F(TeradataCatalogue, ObjectsWithCommentsAndSystemDatabases)
{
  // The rows mix padded names, an apostrophe in a name and in a comment, a NULL comment and an
  // empty one. TableKind alone tells tables from views here, T or V.
  script
      ->Expect(
          "select DatabaseName, TableName, TableKind, CommentString from dbc.TablesX where (TableKind in "
          "('T','V'))")
      .Returns(u"DatabaseName | TableName | TableKind | CommentString\n"
               "\"DBC   \" | \"TVM   \" | T | NULL\n"
               "SYSLIB | CALENDAR | V | calendar view\n"
               "sales | \"O'Neil's  \" | T | who's who\n"
               "sales | v_orders | V | \n");
  EXPECT_TRUE(
      vx::TeradataCatalogue().LoadMetadataObjects(&context, connection, container.get(), nullptr, nullptr));
  ExpectScriptDone();
  // In these texts an exclamation mark stands before objects of the system databases, here DBC and
  // SYSLIB, and the comment follows the # sign. A NULL or empty comment adds no # part, as for
  // DBC.TVM and sales.v_orders.
  EXPECT_EQ(CatalogueObjects(*container), QStringList({"T !DBC.TVM", "V !SYSLIB.CALENDAR # calendar view",
                                                       "T sales.O'Neil's # who's who", "V sales.v_orders"}));
}

// The rows of one key share child and index id; index ids repeat across tables.
TEST_F(TeradataCatalogue, RelationsGroupRowsByChildTableAndIndex)
{
  // Only the parent tables are put in the container beforehand. The children sales.child and
  // sales.it's are not, yet each relation must be read back with its child.
  AddTables({"sales.parent", "sales.O'Neil"});
  // Five rows make three relations. Index 0 pairs y with a and x with b, and index 4 of child
  // pairs p with c and q with d. The last row also has index 4 but another child table, so it
  // starts a relation of its own; grouping by index id alone would add it to the second one.
  script->Expect("select * from dbc.all_ri_parents order by ChildDB, ChildTable, IndexID")
      .Returns(u"IndexID:Integer | ParentDB | ParentTable | ParentKeyColumn | ChildDB | ChildTable | "
               "ChildKeyColumn\n"
               "0 | \"sales  \" | \"parent  \" | y | sales | child | a\n"
               "0 | sales | parent | x | sales | child | b\n"
               "4 | sales | parent | p | sales | child | c\n"
               "4 | sales | parent | q | sales | child | d\n"
               "4 | sales | O'Neil | id | sales | it's | neil_id\n");
  EXPECT_TRUE(
      vx::TeradataCatalogue().LoadMetadataRelations(&context, connection, container.get(), nullptr, nullptr));
  ExpectScriptDone();
  // Column pairs stay in row order: y comes before x because its row does, and sorting either side
  // would break the pairing with a and b.
  EXPECT_EQ(CatalogueRelations(*container),
            QStringList({"sales.parent(y,x) <- sales.child(a,b)", "sales.parent(p,q) <- sales.child(c,d)",
                         "sales.O'Neil(id) <- sales.it's(neil_id)"}));
}

// ---- Advantage ----

TEST_F(AdvantageCatalogue, DefaultDatabaseAndCatalogs)
{
  // The value is a file path with backslashes, an apostrophe and a dot. It must come back whole as
  // one name, not be cut at the dot.
  script->Expect("select DATABASE() from system.iota").Returns(u"EXPR\n\"C:\\data\\O'Hara.add\"");
  // The caller owns the returned name, and a null pointer means there is none, so the pointer is
  // asserted before it is used.
  const std::unique_ptr<TSQLQualifiedName> name =
      vx::AdvantageCatalogue().GetDefaultDatabaseName(&context, connection);
  ASSERT_TRUE(name);
  EXPECT_EQ(name->GetQualifiedNameWithoutQuotes(), "C:\\data\\O'Hara.add");

  script->Expect("execute procedure sp_GetCatalogs()").Returns(u"TABLE_CAT\nsales\nstock");
  TSQLQualifiedNamesList databases(&context);
  EXPECT_TRUE(vx::AdvantageCatalogue().GetDatabasesList(&context, connection, &databases));
  ASSERT_EQ(databases.Count(), 2);
  EXPECT_EQ(databases.GetItems(1)->GetQualifiedNameWithoutQuotes(), "stock");

  // The list still holds the two names from the call before; what is checked here is only that a
  // failed procedure gives false.
  script->Expect("execute procedure sp_GetCatalogs()").Fails("Invalid procedure");
  EXPECT_FALSE(vx::AdvantageCatalogue().GetDatabasesList(&context, connection, &databases));
  // The query itself succeeds here, but a NULL value also gives a null pointer instead of an empty
  // name.
  script->Expect("select DATABASE() from system.iota").Returns(u"EXPR\nNULL");
  EXPECT_FALSE(vx::AdvantageCatalogue().GetDefaultDatabaseName(&context, connection));
  ExpectScriptDone();
}

// Without a database the procedures get the server's Database(); a name goes as a
// string literal, its quote doubled.
TEST_F(AdvantageCatalogue, ObjectsOfEveryTypeAreTablesOrViews)
{
  // VIEW becomes a view, while TABLE and LOCAL TEMPORARY both become tables. The NULL schema
  // leaves the object names without a schema part.
  const char16_t* rows = u"TABLE_CAT | TABLE_SCHEM | TABLE_NAME | TABLE_TYPE\n"
                         "sales | NULL | orders | TABLE\n"
                         "sales | NULL | \"O'Neil's\" | VIEW\n"
                         "sales | NULL | tmp_orders | LOCAL TEMPORARY\n";
  // Database() goes without quotes, since it is a call for the server to evaluate; in quotes it
  // would be the name of a catalog.
  script->Expect("execute procedure sp_GetTables(Database(),null,null,null)").Returns(rows);
  EXPECT_TRUE(
      vx::AdvantageCatalogue().LoadMetadataObjects(&context, connection, container.get(), nullptr, nullptr));
  EXPECT_EQ(CatalogueObjects(*container), QStringList({"T orders", "V O'Neil's", "T tmp_orders"}));

  // The name is given in double quotes, which mark an identifier. They are dropped, and the text
  // inside becomes a string literal: "O'Hara" turns into 'O''Hara'. The failed procedure must make
  // the load return false.
  script->Expect("execute procedure sp_GetTables('O''Hara',null,null,null)").Fails("Invalid catalog");
  EXPECT_FALSE(vx::AdvantageCatalogue().LoadMetadataObjects(&context, connection, container.get(), nullptr,
                                                            Name("\"O'Hara\"").get()));
  ExpectScriptDone();
}

TEST_F(AdvantageCatalogue, RelationsByKeySequence)
{
  // The parents are added without schema or database, matching the recorded rows, which carry
  // table names only.
  AddTables({"parent", "O'Neil"});
  // No column names the key, so KEY_SEQ has to show where one ends. The first three rows share
  // parent and child, and their numbers run 1, 2, 1: the return to 1 splits c from the pair a and
  // b. Without it, child(a,b,c) would come out as one key.
  script->Expect("execute procedure sp_GetForeignKeyColumns(Database(),null,null,null)")
      .Returns(u"PKTABLE_NAME | PKCOLUMN_NAME | FKTABLE_NAME | FKCOLUMN_NAME | KEY_SEQ:Integer\n"
               "parent | y | child | a | 1\n"
               "parent | x | child | b | 2\n"
               "parent | p | child | c | 1\n"
               "O'Neil | id | it's | neil_id | 1\n");
  EXPECT_TRUE(vx::AdvantageCatalogue().LoadMetadataRelations(&context, connection, container.get(), nullptr,
                                                             nullptr));
  ExpectScriptDone();
  EXPECT_EQ(CatalogueRelations(*container), QStringList({"parent(y,x) <- child(a,b)", "parent(p) <- child(c)",
                                                         "O'Neil(id) <- it's(neil_id)"}));
}

// The columns, then the key columns marked as keys; the name goes as a string literal, its
// quote doubled, and without a database the procedures get the server's Database().
TEST_F(AdvantageCatalogue, FieldsFromGetColumnsThenKeysFromGetPrimaryKeys)
{
  // The schema is empty and the database is sales, so the procedures below get null in the schema
  // place and 'sales' in the catalog place.
  TvxMetadataTable* table =
      container->AddTable(QString(), QStringLiteral("O'Neil"), false, QStringLiteral("sales"));
  // NULLABLE is a number here, 0 for id and 1 for amount, and must turn into false and true. The
  // DECIMAL_DIGITS value 2 is the scale expected of amount.
  script->Expect("execute procedure sp_GetColumns('sales',null,'O''Neil',null)")
      .Returns(u"COLUMN_NAME | TYPE_NAME | COLUMN_SIZE | NUM_PREC_RADIX | DECIMAL_DIGITS | NULLABLE:Integer\n"
               "id | INTEGER | 4 | 10 | 0 | 0\n"
               "amount | NUMERIC | 10 | 10 | 2 | 1");
  // The key procedure takes one argument fewer than the column procedure. Only id is in its rows,
  // so amount must stay a plain field.
  script->Expect("execute procedure sp_GetPrimaryKeys('sales',null,'O''Neil')").Returns(u"COLUMN_NAME\nid");
  vx::AdvantageCatalogue().LoadFieldsForObject(&context, connection, table, 0);
  ExpectScriptDone();
  TvxMetadataFieldsList* fields = table->Fields();
  ASSERT_EQ(fields->Count(), 2);
  EXPECT_EQ(fields->Items(0)->NameStrNotQuoted(), "id");
  EXPECT_TRUE(fields->Items(0)->PrimaryKey());
  EXPECT_FALSE(fields->Items(0)->Nullable());
  EXPECT_EQ(fields->Items(1)->FieldTypeName(), "NUMERIC");
  EXPECT_EQ(fields->Items(1)->Scale(), 2);
  EXPECT_TRUE(fields->Items(1)->Nullable());
  EXPECT_FALSE(fields->Items(1)->PrimaryKey());

  // A second table, with neither schema nor database, takes the path where Database() is sent
  // instead of a literal.
  TvxMetadataTable* local = container->AddTable(QStringLiteral("orders"));
  // Only COLUMN_NAME is recorded, so the field must still be added when type, size and the other
  // columns are absent from the result.
  script->Expect("execute procedure sp_GetColumns(Database(),null,'orders',null)").Returns(u"COLUMN_NAME\nx");
  // A header without rows is a table without a primary key: the load goes through and marks
  // nothing.
  script->Expect("execute procedure sp_GetPrimaryKeys(Database(),null,'orders')").Returns(u"COLUMN_NAME");
  vx::AdvantageCatalogue().LoadFieldsForObject(&context, connection, local, 0);
  ExpectScriptDone();
  ASSERT_EQ(local->Fields()->Count(), 1);
  EXPECT_FALSE(local->Fields()->Items(0)->PrimaryKey());
}

// ---- Netezza ----

TEST_F(NetezzaCatalogue, DefaultDatabaseAndSchemas)
{
  script->Expect("select cast(current_catalog as varchar(255))").Returns(u"C\nSALES");
  const std::unique_ptr<TSQLQualifiedName> name =
      vx::NetezzaCatalogue().GetDefaultDatabaseName(&context, connection);
  ASSERT_TRUE(name);
  EXPECT_EQ(name->GetQualifiedNameWithoutQuotes(), "SALES");
  // The extracted part is owned by this pointer. Asserting its type first ends the test before the
  // static_cast below could be applied to another kind of token.
  const std::unique_ptr<TastToken> part = name->ExtractName();
  ASSERT_TRUE(dynamic_cast<TastTokenIdentifier*>(part.get()));
  // SALES is marked case sensitive, so the name stands for exactly the text the server returned.
  EXPECT_TRUE(static_cast<TastTokenIdentifier*>(part.get())->CaseSensitive());

  // Read on the provider's own connection, not the one given.
  script->Expect("select cast(current_schema as varchar(255))").Returns(u"S\nADMIN; O'Hara");
  // One value can hold several schemas: "ADMIN; O'Hara" is split at the semicolon, and the blank
  // after it is not part of the second name.
  TSQLIdentifiersCollection names(&context);
  EXPECT_TRUE(vx::NetezzaCatalogue().GetDefaultSchemaNames(&context, nullptr, &names));
  EXPECT_EQ(Identifiers(names), QStringList({"ADMIN", "O'Hara"}));
  // A NULL schema gives false here, while the Teradata catalogue returns true for a NULL database
  // name.
  script->Expect("select cast(current_schema as varchar(255))").Returns(u"S\nNULL");
  EXPECT_FALSE(vx::NetezzaCatalogue().GetDefaultSchemaNames(&context, nullptr, &names));
  ExpectScriptDone();
}

TEST_F(NetezzaCatalogue, SchemasOfTheCurrentOrANamedDatabase)
{
  // The same collection goes through all three calls below, so names pile up from one call to the
  // next and the later lists include the earlier ones.
  TSQLIdentifiersCollection schemas(&context);
  // Without a named database both queries filter on current_catalog, and the view prefix is just
  // the two dots. ADMIN comes from both results but is listed once, which gives ADMIN and STAGE.
  script->Expect("select schema as schema_name from .._v_schema where database=current_catalog")
      .Returns(u"schema_name\nADMIN\nSTAGE");
  script->Expect("select defschema as schema_name from _v_database where database=current_catalog")
      .Returns(u"schema_name\nADMIN");
  EXPECT_TRUE(vx::NetezzaCatalogue().GetSchemasList(&context, connection, &schemas, nullptr));
  EXPECT_EQ(Identifiers(schemas), QStringList({"ADMIN", "STAGE"}));

  // The database name appears in two forms: as an identifier before the view and as a string
  // literal in the filter. The identifier text is taken from the name itself, so this test does
  // not fix how it is quoted; the literal must be 'O''Hara'.
  auto database = Name("\"O'Hara\"");
  const QString server = database->GetQualifiedNameForServer();
  script->Expect("select schema as schema_name from " + server + ".._v_schema where database='O''Hara'")
      .Returns(u"schema_name\nREPORTS");
  // Failure of this second query is tolerated: REPORTS was already read from the schema view, so
  // the call still returns true.
  script->Expect("select defschema as schema_name from _v_database where database='O''Hara'").Fails("denied");
  EXPECT_TRUE(vx::NetezzaCatalogue().GetSchemasList(&context, connection, &schemas, database.get()));
  EXPECT_EQ(Identifiers(schemas), QStringList({"ADMIN", "STAGE", "REPORTS"}));

  // A schema view that cannot be read ends the list there.
  script->Expect("select schema as schema_name from .._v_schema where database=current_catalog")
      .Fails("denied");
  EXPECT_FALSE(vx::NetezzaCatalogue().GetSchemasList(&context, connection, &schemas, nullptr));
  ExpectScriptDone();
}

TEST_F(NetezzaCatalogue, ObjectsBySystemAndManagementKinds)
{
  // SYSTEM and MANAGEMENT before TABLE or VIEW mark a system object, and the last word still picks
  // the kind. SYSTEM VIEW thus gives "V !", and MANAGEMENT TABLE gives "T !". A SYNONYM is loaded
  // as an ordinary table.
  script->Expect("select * from _v_odbc_tables3 where table_cat=current_catalog")
      .Returns(u"TABLE_CAT | TABLE_SCHEM | TABLE_NAME | TABLE_TYPE | DESCRIPTION\n"
               "SALES | ADMIN | ORDERS | TABLE | NULL\n"
               "SALES | ADMIN | V_ORDERS | VIEW | open orders\n"
               "SALES | ADMIN | _T_OBJECT | SYSTEM TABLE | NULL\n"
               "SALES | ADMIN | _VT_SESSION | MANAGEMENT TABLE | NULL\n"
               "SALES | ADMIN | _V_USER | SYSTEM VIEW | NULL\n"
               "SALES | ADMIN | _V_QRYHIST | MANAGEMENT VIEW | NULL\n"
               "SALES | ADMIN | O'NEIL | SYNONYM | NULL\n");
  EXPECT_TRUE(
      vx::NetezzaCatalogue().LoadMetadataObjects(&context, connection, container.get(), nullptr, nullptr));
  EXPECT_EQ(
      CatalogueObjects(*container),
      QStringList({"T ADMIN.ORDERS", "V ADMIN.V_ORDERS # open orders", "T !ADMIN._T_OBJECT",
                   "T !ADMIN._VT_SESSION", "V !ADMIN._V_USER", "V !ADMIN._V_QRYHIST", "T ADMIN.O'NEIL"}));

  auto database = Name("\"O'Hara\"");
  // With a named database the view gets that database as prefix and the filter compares with a
  // literal instead of current_catalog. A failed query must make the load return false.
  script
      ->Expect("select * from " + database->GetQualifiedNameForServer() +
               ".._v_odbc_tables3 where table_cat='O''Hara'")
      .Fails("denied");
  EXPECT_FALSE(vx::NetezzaCatalogue().LoadMetadataObjects(&context, connection, container.get(), nullptr,
                                                          database.get()));
  ExpectScriptDone();
}

TEST_F(NetezzaCatalogue, RelationsWithTheirDatabases)
{
  // The parents carry all three name parts, to match the catalog, schema and table columns of the
  // rows. The expected relations print schema and table only.
  AddTables({"SALES.ADMIN.PARENT", "SALES.ADMIN.O'NEIL"});
  // The key_seq values run 1, 2, 1, so the first two rows form one relation with two column pairs,
  // (Y,X) to (A,B), and the third row begins another.
  script->Expect("select * from _v_odbc_foreignkeys3 where fktable_cat=current_catalog")
      .Returns(u"PKTABLE_CAT | PKTABLE_SCHEM | PKTABLE_NAME | PKCOLUMN_NAME | FKTABLE_CAT | FKTABLE_SCHEM | "
               "FKTABLE_NAME | FKCOLUMN_NAME | key_seq:Integer\n"
               "SALES | ADMIN | PARENT | Y | SALES | ADMIN | CHILD | A | 1\n"
               "SALES | ADMIN | PARENT | X | SALES | ADMIN | CHILD | B | 2\n"
               "SALES | ADMIN | O'NEIL | ID | SALES | ADMIN | IT'S | NEIL_ID | 1\n");
  EXPECT_TRUE(
      vx::NetezzaCatalogue().LoadMetadataRelations(&context, connection, container.get(), nullptr, nullptr));
  ExpectScriptDone();
  EXPECT_EQ(CatalogueRelations(*container), QStringList({"ADMIN.PARENT(Y,X) <- ADMIN.CHILD(A,B)",
                                                         "ADMIN.O'NEIL(ID) <- ADMIN.IT'S(NEIL_ID)"}));
}

// Columns from one view, key columns from another: every column the keys view lists is a
// key. Names reach the text as literals; an object without a database leaves both
// database places empty.
TEST_F(NetezzaCatalogue, FieldsThenKeyColumns)
{
  // The three name parts are spread over the query: SALES is both the prefix of the view and the
  // table_cat literal, ADMIN is table_schem, and O'NEIL is table_name with its quote doubled.
  TvxMetadataTable* table =
      container->AddTable(QStringLiteral("ADMIN"), QStringLiteral("O'NEIL"), false, QStringLiteral("SALES"));
  script
      ->Expect("select * from SALES.._v_odbc_columns3 where table_cat='SALES' and table_schem='ADMIN' and "
               "table_name='O''NEIL'")
      .Returns(u"COLUMN_NAME | TYPE_NAME | COLUMN_SIZE:Integer | NUM_PREC_RADIX:Integer | "
               "DECIMAL_DIGITS:Integer | NULLABLE:Integer | REMARKS\n"
               "ID | INTEGER | 10 | 10 | 0 | 0 | The key\n"
               "NAME | VARCHAR | 40 | NULL | NULL | 1 | NULL\n");
  // The key query repeats the filter of the column query on another view. It returns ID only, so
  // NAME must not become a key.
  script
      ->Expect(
          "select * from SALES.._v_odbc_primarykeys3 where table_cat='SALES' and table_schem='ADMIN' and "
          "table_name='O''NEIL'")
      .Returns(u"COLUMN_NAME | KEY_SEQ:Integer\nID | 1\n");
  vx::NetezzaCatalogue().LoadFieldsForObject(&context, connection, table, 0);
  ExpectScriptDone();
  TvxMetadataFieldsList* fields = table->Fields();
  ASSERT_EQ(fields->Count(), 2);
  EXPECT_TRUE(fields->Items(0)->PrimaryKey());
  EXPECT_FALSE(fields->Items(0)->Nullable());
  EXPECT_FALSE(fields->Items(1)->PrimaryKey());
  EXPECT_TRUE(fields->Items(1)->Nullable());
  // The size comes from COLUMN_SIZE even though the row has NULL for radix and decimal digits.
  EXPECT_EQ(fields->Items(1)->Size(), 40);

  // With no database the prefix shrinks to the two dots and the catalog filter becomes
  // table_cat='', not current_catalog as in the object and relation queries.
  TvxMetadataTable* bare =
      container->AddTable(QStringLiteral("ADMIN"), QStringLiteral("T"), false, QString());
  script
      ->Expect(
          "select * from .._v_odbc_columns3 where table_cat='' and table_schem='ADMIN' and table_name='T'")
      .Returns(u"COLUMN_NAME | TYPE_NAME\nA | INTEGER\n");
  // The column query succeeds and this one fails, so the load breaks off between its two steps.
  script
      ->Expect("select * from .._v_odbc_primarykeys3 where table_cat='' and table_schem='ADMIN' and "
               "table_name='T'")
      .Fails("denied");
  // A failed key query leaves this method as an exception, while the object and schema loaders
  // report failure by returning false. A caller that catches it must expect a table that is partly
  // loaded.
  EXPECT_ANY_THROW(vx::NetezzaCatalogue().LoadFieldsForObject(&context, connection, bare, 0));
  ExpectScriptDone();
  // The first query's fields stay.
  EXPECT_EQ(bare->Fields()->Count(), 1);
}

} // namespace
