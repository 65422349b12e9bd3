// The MimerSQL and NexusDB catalogue functions on recorded rows.
#include "RecordedCatalogueSupport.h"

#include "metadata/catalogue/VxCatalogueRun.h"

using namespace vx;
using namespace vx::testing_metadata;

namespace {

using MimerCatalogue = RecordedCatalogue;
using NexusCatalogue = RecordedCatalogue;

// The first of a pair: a probe asks whether the table can be read, and the real query follows if
// it ran. The recorded probe answers hold a header and no rows, so running without an error is
// what counts, not finding a row.
const QString MimerTablesExist = "select 1 as dummy_value from information_schema.tables";
const QString MimerSynonymsExist = "select 1 as dummy_value from information_schema.ext_synonyms";
// The script is matched by statement text, so a change to the loader's casts or column order has
// to be repeated here.
const QString MimerTables =
    "select cast(table_schema as varchar(255)) as TABLE_SCHEMA, cast(table_name as varchar(255)) as "
    "TABLE_NAME, cast(table_type as varchar(255)) as TABLE_TYPE from information_schema.tables";
const QString MimerSynonyms = "select * from information_schema.ext_synonyms";
// Both synonym tests share this row. Its apostrophe is single because this is result data, not a
// literal inside a statement.
const char16_t* const MimerSynonymRows = u"SYNONYM_SCHEMA | SYNONYM_NAME | TABLE_SCHEMA | TABLE_NAME\n"
                                         "SALES | ORDERS_SYN | SALES | O'NEIL\n";

// The steps are queued in the order the loader must send them: tables probe, tables, synonyms
// probe, synonyms.
TEST_F(MimerCatalogue, TablesViewsAndSynonyms)
{
  script->Expect(MimerTablesExist).Returns(u"DUMMY_VALUE");
  script->Expect(MimerTables)
      .Returns(u"TABLE_SCHEMA | TABLE_NAME | TABLE_TYPE\n"
               "SALES | O'NEIL | BASE TABLE\n"
               "SALES | V_ORDERS | VIEW\n"
               "INFORMATION_SCHEMA | TABLES | VIEW\n"
               "SYSTEM | TABLES | BASE TABLE\n"
               "SALES | SEQ | SEQUENCE\n");
  script->Expect(MimerSynonymsExist).Returns(u"DUMMY_VALUE");
  script->Expect(MimerSynonyms).Returns(MimerSynonymRows);
  EXPECT_TRUE(
      MimerSQLCatalogue().LoadMetadataObjects(&context, connection, container.get(), nullptr, nullptr));
  ExpectScriptDone();
  // Five table rows give four objects: BASE TABLE becomes T, VIEW becomes V, and the SEQUENCE row
  // is dropped. INFORMATION_SCHEMA and SYSTEM are marked as system schemas whether the row is a
  // view or a table. The synonym stands last because it is loaded last.
  EXPECT_EQ(CatalogueObjects(*container),
            QStringList({"T SALES.O'NEIL", "V SALES.V_ORDERS", "V !INFORMATION_SCHEMA.TABLES",
                         "T !SYSTEM.TABLES", "S SALES.ORDERS_SYN -> SALES.O'NEIL"}));
}

// Synonyms alone leave the result false, so the caller's fallback still reads the tables.
TEST_F(MimerCatalogue, SynonymsWithoutTablesStillDecline)
{
  // A failed probe skips its query, so no tables statement is queued and the synonyms probe comes
  // next.
  script->Expect(MimerTablesExist).Fails("Table INFORMATION_SCHEMA.TABLES not found");
  script->Expect(MimerSynonymsExist).Returns(u"DUMMY_VALUE");
  script->Expect(MimerSynonyms).Returns(MimerSynonymRows);
  EXPECT_FALSE(
      MimerSQLCatalogue().LoadMetadataObjects(&context, connection, container.get(), nullptr, nullptr));
  // The synonym stays in the container although the result is false and its target table was not
  // loaded.
  EXPECT_EQ(CatalogueObjects(*container), QStringList({"S SALES.ORDERS_SYN -> SALES.O'NEIL"}));

  // A tables query that fails ends the load before the synonyms.
  script->Expect(MimerTablesExist).Returns(u"DUMMY_VALUE");
  script->Expect(MimerTables).Fails("denied");
  // Here the probe succeeds and the query itself fails. No synonym step is queued, so sending one
  // would break the script.
  EXPECT_FALSE(
      MimerSQLCatalogue().LoadMetadataObjects(&context, connection, container.get(), nullptr, nullptr));
  ExpectScriptDone();
}

// The keys come from the information schema as the SQL-92 loader reads them, without
// database columns.
TEST_F(MimerCatalogue, RelationsFromTheInformationSchema)
{
  const QString defaultDatabase = "select distinct cast(table_catalog as varchar(255)) as CATALOG_NAME from "
                                  "information_schema.tables";
  // The recorded failure stands for a server whose referential constraints have no such column.
  const QString referencedTable =
      "select count(REFERENCED_TABLE_NAME) from INFORMATION_SCHEMA.REFERENTIAL_CONSTRAINTS";
  // Building the expected statement and loading the relations each ask these two questions, so the
  // pair is queued once for either.
  auto expectPreamble = [&] {
    script->Expect(defaultDatabase).Returns(u"CATALOG_NAME\nMIMERDB");
    script->Expect(referencedTable).Fails("Column REFERENCED_TABLE_NAME not found");
  };
  expectPreamble();
  // The expected text comes from the shared SQL-92 function, which ties the load to that statement
  // without copying its wording. This call uses up the first preamble, so it must come before the
  // second one is queued.
  const QString relations = SQL92RelationsStatement(&context, connection, nullptr);
  // Just the key tables are needed. CHILD and IT'S are absent from the container, and their
  // relations still load with the child held by name.
  AddTables({"SALES.PARENT", "SALES.O'NEIL"});
  expectPreamble();
  script->Expect(relations).Returns(u"PK_TABLE_DATABASE | PK_SCHEMA_NAME | PK_TABLE_NAME | PK_FIELD_NAME | "
                                    u"FK_TABLE_DATABASE | FK_SCHEMA_NAME | "
                                    "FK_TABLE_NAME | FK_FIELD_NAME | ORDINAL:Integer\n"
                                    "MIMERDB | SALES | PARENT | Y | MIMERDB | SALES | CHILD | A | 1\n"
                                    "MIMERDB | SALES | PARENT | X | MIMERDB | SALES | CHILD | B | 2\n"
                                    "MIMERDB | SALES | O'NEIL | ID | MIMERDB | SALES | IT'S | NEIL_ID | 1\n");
  EXPECT_TRUE(
      MimerSQLCatalogue().LoadMetadataRelations(&context, connection, container.get(), nullptr, nullptr));
  ExpectScriptDone();
  // Key columns follow ORDINAL: Y has 1 and X has 2, giving (Y,X) paired with (A,B). Sorting by
  // name would give (X,Y) and break the pairing with the child's columns.
  EXPECT_EQ(CatalogueRelations(*container), QStringList({"SALES.PARENT(Y,X) <- SALES.CHILD(A,B)",
                                                         "SALES.O'NEIL(ID) <- SALES.IT'S(NEIL_ID)"}));
}

// Columns in order with the key column marked by the left join; N alone means not
// nullable, and the names reach the text as literals (apostrophes doubled).
TEST_F(MimerCatalogue, FieldsFromMimerColumnsWithTheirKey)
{
  TvxMetadataTable* table =
      container->AddTable(QStringLiteral("SALES"), QStringLiteral("O'NEIL"), false, QString());
  // The left join keeps columns that have no key row; their SEQNO is null, as for NAME and NOTE.
  // COLUMN and TABLE are reserved words in SQL and so need the quotes.
  script
      ->Expect("select c.\"COLUMN\", c.DATATYPE, c.LENGTH, c.SCALE, c.NULLABLE, pk.SEQNO as PRIMARY_KEY from "
               "MIMER.COLUMNS c left join MIMER.PRIMARY_KEYS pk on c.\"COLUMN\"=pk.\"COLUMN\" and "
               "c.\"TABLE\"=pk.\"TABLE\" and c.CREATOR=pk.CREATOR where c.CREATOR='SALES' and "
               "c.\"TABLE\"='O''NEIL' order by c.COLNO")
      .Returns(u"COLUMN | DATATYPE | LENGTH:Integer | SCALE:Integer | NULLABLE | PRIMARY_KEY:Integer\n"
               "ID  | INTEGER | 10 | 0 | N | 1\n"
               "NAME | CHARACTER VARYING  | 40 | NULL | Y | NULL\n"
               "NOTE | NCLOB | 100 | NULL | YES | NULL\n");
  MimerSQLCatalogue().LoadFieldsForObject(&context, connection, table, 0);
  ExpectScriptDone();
  TvxMetadataFieldsList* fields = table->Fields();
  // An assertion that stops the test, because the lines below index the list up to item 2.
  ASSERT_EQ(fields->Count(), 3);
  EXPECT_EQ(fields->Items(0)->NameStr(), QStringLiteral("ID"));
  // SEQNO 1 makes ID a key column, while the null SEQNO of NAME leaves it an ordinary one.
  EXPECT_TRUE(fields->Items(0)->PrimaryKey());
  EXPECT_FALSE(fields->Items(0)->Nullable());
  EXPECT_EQ(fields->Items(1)->FieldTypeName(), QStringLiteral("CHARACTER VARYING"));
  EXPECT_EQ(fields->Items(1)->Size(), 40);
  EXPECT_FALSE(fields->Items(1)->PrimaryKey());
  EXPECT_TRUE(fields->Items(1)->Nullable());
  // YES counts as nullable just as Y does, since the value is compared with N.
  EXPECT_TRUE(fields->Items(2)->Nullable());
}

// ---- NexusDB ----

const QString NexusTables = "select table_name, table_description from #tables";
// Used twice below, once answered and once failing.
const QString NexusViews = "select view_name, view_description from #views";

TEST_F(NexusCatalogue, TablesAndViewsWithDescriptions)
{
  script->Expect("select 1 as dummy_value from #tables").Returns(u"DUMMY_VALUE");
  // The first name is recorded with three trailing blanks and expected as plain orders, so the
  // padding must be trimmed. The NULL description of O'Neil leaves no description text.
  script->Expect(NexusTables)
      .Returns(u"TABLE_NAME | TABLE_DESCRIPTION\n"
               "\"orders   \" | all orders\n"
               "O'Neil | NULL\n");
  script->Expect("select 1 as dummy_value from #views").Returns(u"DUMMY_VALUE");
  script->Expect(NexusViews).Returns(u"VIEW_NAME | VIEW_DESCRIPTION\nv_orders | open ones\n");
  // The qualifier is needed: inside this namespace the bare name is the alias of the test fixture,
  // which hides the catalogue function.
  EXPECT_TRUE(
      vx::NexusCatalogue().LoadMetadataObjects(&context, connection, container.get(), nullptr, nullptr));
  EXPECT_EQ(CatalogueObjects(*container),
            QStringList({"T orders # all orders", "T O'Neil", "V v_orders # open ones"}));

  // No tables list: the views alone make the result.
  container->Clear();
  // The tables probe fails, the views probe succeeds and the views query is denied, so neither
  // source delivers and the load returns false. The container was cleared first because the count
  // of zero below would otherwise include the three objects loaded above.
  script->Expect("select 1 as dummy_value from #tables").Fails("no #tables");
  script->Expect("select 1 as dummy_value from #views").Returns(u"DUMMY_VALUE");
  script->Expect(NexusViews).Fails("denied");
  EXPECT_FALSE(
      vx::NexusCatalogue().LoadMetadataObjects(&context, connection, container.get(), nullptr, nullptr));
  EXPECT_EQ(container->Count(), 0);
  ExpectScriptDone();
}

// The child's own columns beside the columns they reference, in key order; the
// referenced key need not be the primary one.
TEST_F(NexusCatalogue, RelationsPairReferencingWithReferencedColumns)
{
  AddTables({"parent", "O'Neil"});
  // One probe for each of the three key tables, in this order, before the statement that joins
  // them.
  for (const char* table : {"#foreignkey_constraints", "#foreignkey_constraints_referencing_columns",
                            "#foreignkey_constraints_referenced_columns"})
    script->Expect(QStringLiteral("select 1 as dummy_value from ") + table).Returns(u"DUMMY_VALUE");
  // Joining on equal column indexes pairs parent_y with y and parent_x with x instead of every
  // combination. Ordering by constraint name before the index keeps the rows of one key together
  // when a child has several keys to the same parent.
  script
      ->Expect(
          "select fk.FK_CONSTRAINT_TABLE_NAME as FK_TABLE_NAME, fc.FK_CONSTRAINT_REFERENCING_COLUMNS_NAME as "
          "FK_FIELD_NAME, fk.FK_CONSTRAINT_REFERENCES_TABLE_NAME as PK_TABLE_NAME, "
          "rk.FK_CONSTRAINT_REFERENCED_COLUMNS_NAME as PK_FIELD_NAME, "
          "rk.FK_CONSTRAINT_REFERENCED_COLUMNS_INDEX as ORDINAL from #foreignkey_constraints fk, "
          "#foreignkey_constraints_referencing_columns fc, #foreignkey_constraints_referenced_columns rk "
          "where "
          "fc.FK_CONSTRAINT_NAME=fk.FK_CONSTRAINT_NAME and rk.FK_CONSTRAINT_NAME=fk.FK_CONSTRAINT_NAME and "
          "fc.FK_CONSTRAINT_REFERENCING_COLUMNS_INDEX=rk.FK_CONSTRAINT_REFERENCED_COLUMNS_INDEX order by "
          "fk.FK_CONSTRAINT_TABLE_NAME, fk.FK_CONSTRAINT_NAME, rk.FK_CONSTRAINT_REFERENCED_COLUMNS_INDEX")
      .Returns(u"FK_TABLE_NAME | FK_FIELD_NAME | PK_TABLE_NAME | PK_FIELD_NAME | ORDINAL:Integer\n"
               "child | parent_y | parent | y | 0\n"
               "child | parent_x | parent | x | 1\n"
               "child | other_y | parent | y | 0\n"
               "\"it's  \" | neil_id | O'Neil | id | 0\n");
  EXPECT_TRUE(
      vx::NexusCatalogue().LoadMetadataRelations(&context, connection, container.get(), nullptr, nullptr));
  ExpectScriptDone();
  // The constraint name is not among the selected columns, so a new key shows in the ordinal. For
  // child the ordinals run 0, 1, 0: the second 0 starts another relation although both table names
  // are unchanged, which gives parent(y,x) and then parent(y). The indexes start at 0 here, while
  // the Mimer rows start at 1.
  EXPECT_EQ(CatalogueRelations(*container),
            QStringList({"parent(y,x) <- child(parent_y,parent_x)", "parent(y) <- child(other_y)",
                         "O'Neil(id) <- it's(neil_id)"}));
}

// The second probe fails, so the load must stop there: neither the third probe nor the join is
// queued.
TEST_F(NexusCatalogue, RelationsDeclineWithoutEveryKeyTable)
{
  script->Expect("select 1 as dummy_value from #foreignkey_constraints").Returns(u"DUMMY_VALUE");
  script->Expect("select 1 as dummy_value from #foreignkey_constraints_referencing_columns")
      .Fails("no such table");
  EXPECT_FALSE(
      vx::NexusCatalogue().LoadMetadataRelations(&context, connection, container.get(), nullptr, nullptr));
  ExpectScriptDone();
}

} // namespace
