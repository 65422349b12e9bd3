// The Informix catalogue functions on recorded system-table rows.
#include "RecordedCatalogueSupport.h"

using namespace vx;
using namespace vx::testing_metadata;

namespace {

using InformixCatalogue = RecordedCatalogue;

const QString Owners = "select distinct owner as TABLE_OWNER from systables";
const QString Objects =
    "select tabname as TABLE_NAME, owner as TABLE_OWNER, tabtype as TABLE_TYPE from systables";
const QString Version = "select first 1 dbinfo('version', 'major') from systables";

// Builds the expected relations statement, one branch for each of the index columns part1 to
// part16. A branch takes the same part number from the foreign key's index and from the referenced
// key's index, which pairs the columns by position: for part 2 it compares with i.part2 and
// k.part2 and returns 2 as ORDINAL. Informix stores a descending index column as a negative
// number, hence the abs.
QString RelationsSql()
{
  QStringList branches;
  for (int part = 1; part <= 16; ++part)
    branches
        << QStringLiteral(
               "select n.owner as PK_SCHEMA_NAME, n.tabname as PK_TABLE_NAME, p.colname as PK_FIELD_NAME, "
               "t.owner as FK_SCHEMA_NAME, t.tabname as FK_TABLE_NAME, c.colname as FK_FIELD_NAME, %1 as "
               "ORDINAL, s.constrid as RELATION_ID from sysconstraints s, systables t, sysindexes i, "
               "syscolumns c, sysreferences r, sysconstraints u, systables n, sysindexes k, syscolumns p "
               "where s.constrtype = 'R' and t.tabid = s.tabid and i.tabid = s.tabid and i.idxname = "
               "s.idxname and c.tabid = t.tabid and c.colno = abs(i.part%1) and r.constrid = s.constrid "
               "and u.constrid = r.primary and n.tabid = r.ptabid and k.tabid = u.tabid and k.idxname = "
               "u.idxname and p.tabid = n.tabid and p.colno = abs(k.part%1)")
               .arg(part);
  // The numbers are positions in the select list: foreign schema, foreign table, RELATION_ID,
  // ORDINAL. The rows of one key therefore arrive together and in column order.
  return branches.join(" union all ") + " order by 4, 5, 8, 7";
}

TEST_F(InformixCatalogue, VersionIsHeldBetweenEightAndEleven)
{
  struct Case {
    const char16_t* Answer;
    int Expected;
  };
  // Numbers outside the range move to the nearest end, 7 to 8 and 12 to 11. NULL, a text that is
  // no number and a failed query give 11. A null Answer stands for the failure.
  for (const Case& c : {Case{u"V\n7", 8}, Case{u"V\n9", 9}, Case{u"V\n10", 10}, Case{u"V\n12", 11},
                        Case{u"V\nNULL", 11}, Case{u"V\nnext", 11}, Case{nullptr, 11}}) {
    if (c.Answer)
      script->Expect(Version).Returns(c.Answer);
    else
      script->Expect(Version).Fails("Routine (dbinfo) can not be resolved.");
    // The qualifier is needed because the fixture alias in this namespace has the same name as the
    // catalogue function.
    EXPECT_EQ(vx::InformixCatalogue().CalcServerVersion(provider, connection), c.Expected)
        << (c.Answer ? QString::fromUtf16(c.Answer).toStdString() : "failure");
  }
  ExpectScriptDone();
  // Without a provider there is nothing to ask, and the result is again 11.
  EXPECT_EQ(vx::InformixCatalogue().CalcServerVersion(nullptr, connection), 11);
}

// The owner "INFORMIX" holds the system catalogue only when other owners exist.
TEST_F(InformixCatalogue, ObjectsByTabtypeWithTheSystemOwnerDecidedByTheOwnerCount)
{
  // Quotes in the script keep the padding blanks, which must be gone from the loaded names: "
  // orders   " becomes orders. Type S is loaded as a view, while Q and P are left out, so six rows
  // give four objects.
  const char16_t* rows = u"TABLE_NAME | TABLE_OWNER | TABLE_TYPE\n"
                         "systables | \"INFORMIX  \" | T\n"
                         "\"  orders   \" | INFORMIX | T\n"
                         "\"O'Neil's\" | INFORMIX | V\n"
                         "syn_orders | INFORMIX | S\n"
                         "seq_ids | INFORMIX | Q\n"
                         "p_orders | INFORMIX | P\n";
  struct Case {
    const char16_t* OwnerRows;
    QStringList Expected;
  };
  // The rows stay the same and only the owner answer varies. One owner gives plain names, two give
  // the mark "!" before INFORMIX, and a failed owner query counts like the case with several
  // owners.
  const Case cases[] = {
      {u"TABLE_OWNER\nINFORMIX",
       {"T INFORMIX.systables", "T INFORMIX.orders", "V INFORMIX.O'Neil's", "V INFORMIX.syn_orders"}},
      {u"TABLE_OWNER\nINFORMIX\nsales",
       {"T !INFORMIX.systables", "T !INFORMIX.orders", "V !INFORMIX.O'Neil's", "V !INFORMIX.syn_orders"}},
      {nullptr,
       {"T !INFORMIX.systables", "T !INFORMIX.orders", "V !INFORMIX.O'Neil's", "V !INFORMIX.syn_orders"}},
  };
  for (const Case& c : cases) {
    // Emptied for each case, or the objects of the case before would appear in the comparison.
    container->Clear();
    if (c.OwnerRows)
      script->Expect(Owners).Returns(c.OwnerRows);
    else
      script->Expect(Owners).Fails("no permission");
    script->Expect(Objects).Returns(rows);
    EXPECT_TRUE(
        vx::InformixCatalogue().LoadMetadataObjects(&context, connection, container.get(), nullptr, nullptr));
    EXPECT_EQ(CatalogueObjects(*container), c.Expected);
  }
  ExpectScriptDone();
}

TEST_F(InformixCatalogue, ObjectsQueryThatFailsDeclines)
{
  script->Expect(Owners).Returns(u"TABLE_OWNER\nINFORMIX");
  script->Expect(Objects).Fails("Table (systables) not found.");
  // A failed owner query is survivable, but without the object rows the function returns false and
  // leaves the container empty.
  EXPECT_FALSE(
      vx::InformixCatalogue().LoadMetadataObjects(&context, connection, container.get(), nullptr, nullptr));
  EXPECT_EQ(container->Count(), 0);
  ExpectScriptDone();
}

// Each key column meets its own partner by position, whatever the tables' column
// orders; two keys between the same tables stay apart.
TEST_F(InformixCatalogue, RelationsPairKeyColumnsByPosition)
{
  // Only the referenced tables are added. The relations hang on them, and the child side is given
  // by name without being in the container.
  AddTables({"sales.parent", "sales.O'Neil"});
  // The rows of constraint 101 pair y with a and x with b, giving parent(y,x) <- child(a,b).
  // Constraint 102 joins the same two tables, so only the change of RELATION_ID keeps its columns
  // out of the first relation.
  script->Expect(RelationsSql())
      .Returns(u"PK_SCHEMA_NAME | PK_TABLE_NAME | PK_FIELD_NAME | FK_SCHEMA_NAME | FK_TABLE_NAME | "
               "FK_FIELD_NAME | ORDINAL:Integer | RELATION_ID:Integer\n"
               "\"sales  \" | \"parent  \" | y | sales | child | a | 1 | 101\n"
               "sales | parent | x | sales | child | b | 2 | 101\n"
               "sales | parent | p | sales | child | c | 1 | 102\n"
               "sales | parent | q | sales | child | d | 2 | 102\n"
               "sales | O'Neil | id | sales | \"it's\" | neil_id | 1 | 103\n");
  EXPECT_TRUE(
      vx::InformixCatalogue().LoadMetadataRelations(&context, connection, container.get(), nullptr, nullptr));
  ExpectScriptDone();
  EXPECT_EQ(CatalogueRelations(*container),
            QStringList({"sales.parent(y,x) <- sales.child(a,b)", "sales.parent(p,q) <- sales.child(c,d)",
                         "sales.O'Neil(id) <- sales.it's(neil_id)"}));
}

TEST_F(InformixCatalogue, SchemasAreTheOwners)
{
  // The list keeps the order of the rows, drops the padding of "informix  " and takes the
  // apostrophe in O'Hara as part of the name.
  script->Expect("select distinct OWNER as NAME from SYSTABLES order by NAME")
      .Returns(u"NAME\n\"informix  \"\nO'Hara\nsales");
  TSQLIdentifiersCollection schemas(&context);
  EXPECT_TRUE(vx::InformixCatalogue().GetSchemasList(&context, connection, &schemas, nullptr));
  ExpectScriptDone();
  EXPECT_EQ(Identifiers(schemas), QStringList({"informix", "O'Hara", "sales"}));
}

} // namespace
