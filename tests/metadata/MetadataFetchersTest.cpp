/*
 * Feeds scripted server answers and in-memory rows to the fetchers for objects, relations, fields,
 * schemas and databases, and checks what they leave in the target container or list. The FromDader
 * fetchers send SQL through the connection, so their tests first queue the expected statement and
 * its answer on the script. The FromDataset fetchers read a row set that the test opens and passes
 * by address, so it has to outlive the load. A test names the columns and the values to recognise,
 * then loads, and mostly compares one line of text per loaded item.
 */
#include "ProviderTestSupport.h"

#include "metadata/TvxMetadataFieldsFetcher.h"
#include "metadata/TvxMetadataFilter.h"
#include "metadata/TvxMetadataObjectsFetcher.h"
#include "metadata/TvxMetadataRelationsFetcher.h"
#include "metadata/db/TMemoryDataSet.h"

using namespace vx;
using namespace vx::testing_metadata;

namespace {

using Fetchers = ProviderTest;

// "T schema.name" per object, in container order; a system object is marked "!".
QStringList Objects(const TvxMetadataContainer& container)
{
  QStringList out;
  for (int i = 0; i < container.Count(); ++i) {
    // The letter comes from the XML item name: T for tables, V for views, P for procedures. The
    // name is the unquoted, schema-qualified one, so lower-case catalogue names compare as plain
    // text.
    TvxMetadataObject* o = container.Items(i);
    out << o->GetXMLItemName().left(1).toUpper() + u' ' + (o->System() ? QStringLiteral("!") : QString()) +
               o->SchemedNameStrNotQuoted();
  }
  return out;
}

// The macro is the whole condition after "where", so something must always replace it: with no
// filter it becomes (0=0), which keeps the statement valid.
const QString ObjectsSql = QStringLiteral("select S, N, T from catalogue where ") + vxRDTableFilterMacro;

TEST_F(Fetchers, MarkerBecomesTheFilterConditionOrTrue)
{
  script->Expect("select S, N, T from catalogue where (0=0)").Returns(u"S | N | T\ndbo | a | TABLE");
  {
    // Each fetcher lives in its own block, so the first is gone before the second runs its
    // statement on the same connection.
    TvxMetadataObjectFetcherFromDader fetcher(&context, connection);
    fetcher.SetSQL(ObjectsSql);
    fetcher.SchemaFieldName = "S";
    fetcher.NameFieldName = "N";
    fetcher.SetMetadataObjectClass(MetadataObjectClassOf<TvxMetadataTable>);
    // After the container come the filter and the database being loaded. Null for both loads
    // without restriction and gives the names no database part.
    fetcher.LoadMetadata(container.get(), nullptr, nullptr);
  }
  // Only the object mask is set. The schema mask keeps its default %, which gives no condition, so
  // column S is missing from the expected where clause.
  TvxMetadataFilter filter;
  TvxMetadataFilterItem* item = filter.Add();
  item->SetObjectMask("O'B%");
  // The mask goes to the server as a parameter, never inside the text.
  script->Expect("select S, N, T from catalogue where (N like :VX_MASK1)")
      .WithParams({TParam("VX_MASK1", TFieldType::ftString, TParamType::ptInput, QStringLiteral("O'B%"))})
      .Returns(u"S | N | T\ndbo | O'Brien | TABLE");
  {
    TvxMetadataObjectFetcherFromDader fetcher(&context, connection);
    fetcher.SetSQL(ObjectsSql);
    fetcher.SchemaFieldName = "S";
    fetcher.NameFieldName = "N";
    fetcher.SetMetadataObjectClass(MetadataObjectClassOf<TvxMetadataTable>);
    fetcher.LoadMetadata(container.get(), &filter, nullptr);
  }
  ExpectScriptDone();
  // Both loads fill the same container, and the second adds to it without clearing: dbo.a from the
  // unfiltered load is still first.
  EXPECT_EQ(Objects(*container), QStringList({"T dbo.a", "T dbo.O'Brien"}));
  // Catalogue names keep their letter case, so the lower-case schema is quoted too.
  EXPECT_EQ(container->Items(1)->SchemedNameStr(), "\"dbo\".\"O'Brien\"");
}

TEST_F(Fetchers, TypeAndSystemValuesDecideClassAndFlag)
{
  // The first line names the columns, and each further line is one row. The rows mix known types,
  // a blank name, a type that matches none of the values set below, and a view in a system schema.
  TMemoryDataSet rows(TMemoryTable::FromText(u"S | N | T\n"
                                             "dbo | orders | BASE TABLE\n"
                                             "dbo | v_orders | VIEW\n"
                                             "sys | objects | SYSTEM TABLE\n"
                                             "dbo | | BASE TABLE\n"
                                             "dbo | odd | GLOBAL TEMPORARY\n"
                                             "INFORMATION_SCHEMA | tables | VIEW\n"
                                             "dbo | p | PROC\n"));
  rows.Open();
  TvxMetadataObjectFetcherFromDataset fetcher(&context, connection);
  fetcher.SetDataset(&rows);
  fetcher.SchemaFieldName = "S";
  fetcher.NameFieldName = "N";
  fetcher.TypeFieldName = "T";
  // The type column picks the class of each object. BASE TABLE and SYSTEM TABLE both make tables,
  // but the second also sets the system flag, hence "T !sys.objects".
  fetcher.TableTypeValue = "BASE TABLE";
  fetcher.SystemTableTypeValue = "SYSTEM TABLE";
  fetcher.ViewTypeValue = "VIEW";
  // A type value can be a list of alternatives; the PROC row matches the first of these two.
  fetcher.ProcedureTypeValue = QVariantList{"PROC", "FUNC"};
  // The schema alone can make an object a system one, and its case does not matter: the lower-case
  // entry flags INFORMATION_SCHEMA.tables, though its type is an ordinary VIEW.
  fetcher.AddSystemSchemaNames({u"information_schema"});
  fetcher.LoadMetadata(container.get(), nullptr, nullptr);
  // The empty name and the unknown type (no default class) add nothing.
  EXPECT_EQ(Objects(*container), QStringList({"T dbo.orders", "V dbo.v_orders", "T !sys.objects",
                                              "V !INFORMATION_SCHEMA.tables", "P dbo.p"}));
}

// Counts the end of the iteration, which runs whatever stops the loop.
class TCountingFetcher : public TvxMetadataObjectFetcherFromDader {
public:
  using TvxMetadataObjectFetcherFromDader::TvxMetadataObjectFetcherFromDader;
  // Number of EndIterations calls. The tests ask for exactly 1, so both a skipped and a repeated
  // end would show.
  int Ends = 0;

protected:
  void EndIterations() override
  {
    // Counted before the base call, so the number is right even if that call throws.
    ++Ends;
    TvxMetadataObjectFetcherFromDader::EndIterations();
  }
};

TEST_F(Fetchers, AbortAfterTheSecondRowStopsThereAndStillEndsTheIteration)
{
  script->Expect("select N from t").Returns(u"N\na\nb\nc\nd");
  // The handler runs once the object is in the container. At row b the count is already 2, so the
  // abort is requested there and rows c and d add nothing.
  container->OnMetadataObjectAdded = [&](TvxMetadataContainer* sender, TvxMetadataObject*) {
    if (sender->Count() == 2)
      sender->AbortMetadataLoading();
  };
  TCountingFetcher fetcher(&context, connection);
  fetcher.SetSQL("select N from t");
  fetcher.NameFieldName = "N";
  fetcher.SetMetadataObjectClass(MetadataObjectClassOf<TvxMetadataTable>);
  // An abort is not an error: the call returns normally and the objects added so far stay.
  fetcher.LoadMetadata(container.get(), nullptr, nullptr);
  EXPECT_EQ(Objects(*container), QStringList({"T a", "T b"}));
  EXPECT_EQ(fetcher.Ends, 1);
  // The dataset made for the statement must not stay behind on the fetcher after a load that was
  // cut short.
  EXPECT_FALSE(fetcher.IsDatasetCreated());
}

TEST_F(Fetchers, MissingNameColumnRaisesAndEndsTheIteration)
{
  // The answer has only column X while the fetcher is told to read N, so the failure comes after
  // the query has run.
  script->Expect("select X from t").Returns(u"X\na");
  TCountingFetcher fetcher(&context, connection);
  fetcher.SetSQL("select X from t");
  fetcher.NameFieldName = "N";
  fetcher.SetMetadataObjectClass(MetadataObjectClassOf<TvxMetadataTable>);
  // Unlike an abort, a missing column leaves LoadMetadata by an exception. The count of 1 below
  // therefore shows that the iteration is also ended on that path.
  EXPECT_THROW(fetcher.LoadMetadata(container.get(), nullptr, nullptr), Exception);
  EXPECT_EQ(fetcher.Ends, 1);
  EXPECT_EQ(container->Count(), 0);
}

TEST_F(Fetchers, StringListsDeriveTheMissingList)
{
  TvxMetadataObjectsFetcherFromStringLists fetcher(&context, connection);
  // Only the full and the system list are given, and the ordinary names are what remains. SYS_LOG
  // matches sys_log in spite of the case, and the object keeps the spelling of this list. The
  // quote in O'Brien is taken as part of the name.
  fetcher.AllNames = QStringList{"orders", "sys_log", "dbo.items", "O'Brien"};
  fetcher.SystemNames = QStringList{"SYS_LOG"};
  fetcher.SetMetadataObjectClass(MetadataObjectClassOf<TvxMetadataTable>);
  fetcher.LoadMetadata(container.get(), nullptr, nullptr);
  EXPECT_EQ(Objects(*container), QStringList({"T orders", "T !sys_log", "T dbo.items", "T O'Brien"}));
}

TEST_F(Fetchers, SynonymTargetFromOneQualifiedName)
{
  // REF holds the whole target name in one cell, with three parts in the first row and one in the
  // second, so the fetcher has to split it.
  TMemoryDataSet rows(TMemoryTable::FromText(u"S | N | REF\ndbo | s1 | db2.sales.orders\ndbo | s2 | items"));
  rows.Open();
  TvxMetadataObjectFetcherFromDataset fetcher(&context, connection);
  fetcher.SetDataset(&rows);
  fetcher.SchemaFieldName = "S";
  fetcher.NameFieldName = "N";
  fetcher.ReferencedObjectFieldName = "REF";
  fetcher.SetMetadataObjectClass(MetadataObjectClassOf<TvxMetadataSynonym>);
  // Serves as the database being loaded. It completes only a target that names no database: items
  // becomes main.items, while db2.sales.orders stays as it is.
  auto database = Name("main");
  fetcher.LoadMetadata(container.get(), nullptr, database.get());
  auto* s1 = dynamic_cast<TvxMetadataSynonym*>(container->Items(0));
  auto* s2 = dynamic_cast<TvxMetadataSynonym*>(container->Items(1));
  // Both pointers are dereferenced below, so the test must stop here if either object is not a
  // synonym.
  ASSERT_TRUE(s1 && s2);
  EXPECT_EQ(Text(s1->ReferencedFullName()), "db2.sales.orders");
  // No database in the text: the one being loaded.
  EXPECT_EQ(Text(s2->ReferencedFullName()), "main.items");
}

// ---- Relations ----

struct RelationCase {
  // Used as the test name by the lambda at the end of the suite. GoogleTest wants such names
  // unique within the suite and free of spaces and punctuation.
  const char* Name;
  const char16_t* Rows;
  // Column that counts the field pairs of a relation; a restart of the count opens the next
  // relation. Empty when not used.
  const char* Ordinal;
  // Column whose change of value opens the next relation. Empty when not used.
  const char* RelationId;
  // Splits a cell into several field names. When it is set, one row describes a whole relation;
  // when empty, each row adds one field pair.
  const char* Separator;
  QStringList Expected;
};

// "KEY(k1,k2)>CHILD(c1,c2)" per relation, by key object.
QStringList Relations(const TvxMetadataContainer& container)
{
  QStringList out;
  for (TvxMetadataRelation* r : container.GetRelations()) {
    QStringList keys, children;
    // Key and child fields are counted separately because the lists can differ in length, as in
    // PARENT()>CHILD(x,y).
    for (int i = 0; i < r->KeyFields()->Count(); ++i)
      keys << r->KeyFields()->Items(i)->GetQualifiedNameWithoutQuotes();
    for (int i = 0; i < r->ChildFields()->Count(); ++i)
      children << r->ChildFields()->Items(i)->GetQualifiedNameWithoutQuotes();
    // A trailing ~ marks an inverted relation, for which the table holding it is printed first:
    // CHILD(x)>PARENT(a)~.
    out << r->KeyMetadataObject()->NameStrNotQuoted() + u'(' + keys.join(u',') + QStringLiteral(")>") +
               r->ChildNameStrNotQuoted() + u'(' + children.join(u',') + u')' +
               (r->Inverted() ? QStringLiteral("~") : QString());
  }
  return out;
}

// Runs one relations load per case, with the same column names each time; only the rows and the
// way of finding relation boundaries vary.
class RelationBoundaries : public ProviderTest, public ::testing::WithParamInterface<RelationCase> {};

TEST_P(RelationBoundaries, GroupRowsIntoRelations)
{
  const RelationCase& c = GetParam();
  // The tables must exist before the load, because a relation is hung on a table found by name.
  // One whose key table is not there, like GONE below, is skipped.
  container->AddTable("PARENT");
  container->AddTable("CHILD");
  TMemoryDataSet rows(TMemoryTable::FromText(c.Rows));
  rows.Open();
  TvxMetadataRelationsFetcherFromDataset fetcher(&context, connection);
  fetcher.SetDataset(&rows);
  fetcher.PrimaryNameFieldName = "PK";
  fetcher.PrimaryFieldsFieldName = "PF";
  fetcher.ChildNameFieldName = "FK";
  fetcher.ChildFieldsFieldName = "FF";
  fetcher.OrdinalFieldName = c.Ordinal;
  fetcher.RelationIdFieldName = c.RelationId;
  fetcher.FieldsSeparator = c.Separator;
  fetcher.LoadMetadata(container.get(), nullptr, nullptr);
  EXPECT_EQ(Relations(*container), c.Expected);
}

// Two relations between the same two tables, so the names alone cannot separate them. The ordinals
// run 1, 2, 1, 2 and the ids 7, 7, 9, 9; both put the boundary after the second row.
const char16_t* const PairRows = u"PK | PF | FK | FF | ORD:Integer | RID:Integer\n"
                                 "PARENT | a | CHILD | x | 1 | 7\n"
                                 "PARENT | b | CHILD | y | 2 | 7\n"
                                 "PARENT | c | CHILD | z | 1 | 9\n"
                                 "PARENT | d | CHILD | w | 2 | 9\n";
// The first relation names a key table that is not in the container. Skipping it must drop both
// its rows, and the next boundary must end the skipping so that c and d still load.
const char16_t* const MissingKeyRows = u"PK | PF | FK | FF | ORD:Integer | RID:Integer\n"
                                       "GONE | a | CHILD | x | 1 | 1\n"
                                       "GONE | b | CHILD | y | 2 | 1\n"
                                       "PARENT | c | CHILD | z | 1 | 2\n"
                                       "PARENT | d | CHILD | w | 2 | 2\n";

// In list mode "a; b" gives a and b without the blank, and c;d;e against the single child z keeps
// only the first pair, c with z. Rows that repeat a relation with the same keys leave one
// relation, not two. Blank key cells add no key field, but the child fields are still collected.
INSTANTIATE_TEST_SUITE_P(
    Fetchers, RelationBoundaries,
    ::testing::Values(
        RelationCase{
            "OrdinalRestarts", PairRows, "ORD", "", "", {"PARENT(a,b)>CHILD(x,y)", "PARENT(c,d)>CHILD(z,w)"}},
        RelationCase{"RelationIdChanges",
                     PairRows,
                     "",
                     "RID",
                     "",
                     {"PARENT(a,b)>CHILD(x,y)", "PARENT(c,d)>CHILD(z,w)"}},
        RelationCase{"NeitherRunsToTheEnd", PairRows, "", "", "", {"PARENT(a,b,c,d)>CHILD(x,y,z,w)"}},
        RelationCase{"ListMode",
                     u"PK | PF | FK | FF\nPARENT | a; b | CHILD | x;y\nPARENT | c;d;e | CHILD | z\n",
                     "",
                     "",
                     ";",
                     {"PARENT(a,b)>CHILD(x,y)", "PARENT(c)>CHILD(z)"}},
        RelationCase{"MissingKeyTableByOrdinal", MissingKeyRows, "ORD", "", "", {"PARENT(c,d)>CHILD(z,w)"}},
        RelationCase{"MissingKeyTableById", MissingKeyRows, "", "RID", "", {"PARENT(c,d)>CHILD(z,w)"}},
        RelationCase{"MissingKeyTableInListMode",
                     u"PK | PF | FK | FF\nGONE | a;b | CHILD | x;y\nPARENT | c | CHILD | z\n",
                     "",
                     "",
                     ";",
                     {"PARENT(c)>CHILD(z)"}},
        // Without boundaries a skipped relation takes every later row with it.
        RelationCase{"MissingKeyTableWithoutBoundaries", MissingKeyRows, "", "", "", {}},
        RelationCase{
            "IdenticalKeysKeepTheLater",
            u"PK | PF | FK | FF | ORD:Integer\nPARENT | a | CHILD | x | 1\nPARENT | a | CHILD | x | 1\n",
            "ORD",
            "",
            "",
            {"PARENT(a)>CHILD(x)"}},
        RelationCase{"OnlyChildFieldsNamed",
                     u"PK | PF | FK | FF | ORD:Integer\nPARENT | | CHILD | x | 1\nPARENT | | CHILD | y | 2\n",
                     "ORD",
                     "",
                     "",
                     {"PARENT()>CHILD(x,y)"}}),
    [](const ::testing::TestParamInfo<RelationCase>& info) { return std::string(info.param.Name); });

TEST_F(Fetchers, InvertedRelationsHangOnTheChild)
{
  container->AddTable("PARENT");
  container->AddTable("CHILD");
  // Has to be set before the load, as it decides which table the new relation is added to.
  container->SetLoadInvertedRelations(true);
  TMemoryDataSet rows(
      TMemoryTable::FromText(u"PK | PF | FK | FF | ORD:Integer\nPARENT | a | CHILD | x | 1\n"));
  rows.Open();
  TvxMetadataRelationsFetcherFromDataset fetcher(&context, connection);
  fetcher.SetDataset(&rows);
  fetcher.PrimaryNameFieldName = "PK";
  fetcher.PrimaryFieldsFieldName = "PF";
  fetcher.ChildNameFieldName = "FK";
  fetcher.ChildFieldsFieldName = "FF";
  fetcher.OrdinalFieldName = "ORD";
  fetcher.LoadMetadata(container.get(), nullptr, nullptr);
  // Exactly one entry is expected: the relation is stored on CHILD and not a second time on
  // PARENT.
  EXPECT_EQ(Relations(*container), QStringList({"CHILD(x)>PARENT(a)~"}));
}

// ---- Fields, databases, schemas ----

TEST_F(Fetchers, FieldsFromCatalogueRows)
{
  auto fields = std::make_unique<TvxMetadataFieldsList>(nullptr, &context);
  // A field that exists before the load, used to see what the rows may change and what they must
  // leave alone.
  TvxMetadataField* kept = fields->AddField("ID");
  kept->SetShortDescription("kept");
  TMemoryDataSet rows(TMemoryTable::FromText(u"N | TYPE | SIZE:Integer | NUL | D\n"
                                             "ID | integer | NULL | NO | first\n"
                                             "NAME | varchar (40) | 40 | YES | name\n"
                                             "ID | bigint | 8 | maybe | second\n"));
  rows.Open();
  TvxMetadataFieldsFetcherFromDataset fetcher(&context, connection);
  fetcher.SetDataset(&rows);
  fetcher.NameFieldName = "N";
  fetcher.TypeFieldName = "TYPE";
  fetcher.SizeFieldName = "SIZE";
  fetcher.NullableFieldName = "NUL";
  fetcher.ShortDescriptionFieldName = "D";
  // Nullable is decided by comparing with this one text: NO gives false, while YES and even
  // "maybe" give true.
  fetcher.NullableFalseValue = "NO";
  fetcher.LoadFields(fields.get());
  // Three rows end as two fields, because both ID rows update the field already present instead of
  // adding another.
  ASSERT_EQ(fields->Count(), 2);
  TvxMetadataField* id = fields->Items(0);
  // A description that is already set is not overwritten, neither by "first" nor by "second". NAME
  // had none and takes its own from the row.
  EXPECT_EQ(id->ShortDescription(), "kept");
  EXPECT_EQ(id->FieldTypeName(), "bigint"); // the later row wins
  EXPECT_EQ(id->Size(), 8);
  EXPECT_TRUE(id->Nullable()); // "maybe" is not the false value
  TvxMetadataField* name = fields->Items(1);
  // The catalogue text is "varchar (40)"; the length in parentheses and the blank before it are
  // cut from the type name.
  EXPECT_EQ(name->FieldTypeName(), "varchar");
  EXPECT_EQ(name->Size(), 40);
  EXPECT_EQ(name->ShortDescription(), "name");
  EXPECT_TRUE(name->Nullable());
}

TEST_F(Fetchers, FieldFlagsFromBooleansAndDefaults)
{
  auto fields = std::make_unique<TvxMetadataFieldsList>(nullptr, &context);
  TMemoryDataSet rows(
      TMemoryTable::FromText(u"N | PK:Boolean | NUL:Boolean\nA | True | False\nB | NULL | NULL\n"));
  rows.Open();
  TvxMetadataFieldsFetcherFromDataset fetcher(&context, connection);
  fetcher.SetDataset(&rows);
  fetcher.NameFieldName = "N";
  fetcher.PrimaryKeyFieldName = "PK";
  fetcher.NullableFieldName = "NUL";
  fetcher.LoadFields(fields.get());
  ASSERT_EQ(fields->Count(), 2);
  EXPECT_TRUE(fields->Items(0)->PrimaryKey());
  // No NullableFalseValue is set here: a Boolean column is read directly, so False means not
  // nullable.
  EXPECT_FALSE(fields->Items(0)->Nullable());
  // NULL is no Boolean and reads as none: the defaults.
  EXPECT_FALSE(fields->Items(1)->PrimaryKey());
  EXPECT_TRUE(fields->Items(1)->Nullable());
}

TEST_F(Fetchers, SchemasStayUniqueDatabasesDoNot)
{
  // Of these three names one is already in the list and one comes twice, so a single new entry is
  // due: 1 + 1 = 2.
  script->Expect("select name from schemas").Returns(u"NAME\ndbo\nsales\ndbo");
  auto schemas = NewNode<TSQLIdentifiersCollection>(&context);
  TastTokenIdentifier* present = schemas->Add();
  present->SetToken("sales");
  present->SetCaseSensitive(true); // as the catalogue gives names
  TvxMetadataSchemasFetcherFromDader schemaFetcher(&context, connection);
  schemaFetcher.SetSQL("select name from schemas");
  schemaFetcher.NameFieldName = "NAME";
  schemaFetcher.LoadSchemas(schemas.get());
  ASSERT_EQ(schemas->GetCount(), 2);
  // The new name is appended behind the one that was there.
  EXPECT_EQ(schemas->GetItems(1)->Token(), "dbo");

  TSQLQualifiedNamesList databases(&context, true);
  TvxMetadataDatabasesFetcherFromStringList databaseFetcher(&context, connection);
  // The database list takes names as they come, without looking for duplicates, so both entries
  // stay.
  databaseFetcher.Names = QStringList{"main", "main"};
  databaseFetcher.LoadDatabases(&databases);
  EXPECT_EQ(databases.Count(), 2);

  // An empty statement loads nothing and sends nothing.
  TvxMetadataSchemasFetcherFromDader empty(&context, connection);
  empty.NameFieldName = "NAME";
  empty.LoadSchemas(schemas.get());
  EXPECT_EQ(schemas->GetCount(), 2);
  ExpectScriptDone();
}

} // namespace
