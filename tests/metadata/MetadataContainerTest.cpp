/*
 * Checks the container that holds metadata objects and finds them by name. A lookup turns a short
 * name into full-name candidates with the help of the default database and schemas, and a hash
 * that ignores case leads to the bucket where the names are compared. Adding, removing, clearing
 * and assigning must keep the object list and these indexes in step, also when a handler changes
 * the container or stops a deletion halfway. The remaining cases cover the texts of the defaults,
 * the notifications and the sort comparisons.
 */
#include "MetadataTestSupport.h"

#include "core/base/VxException.h"
#include "metadata/TvxMetadataFilter.h"
#include "metadata/TvxMetadataQualifiedNamesList.h"

using namespace vx;
using namespace vx::testing_metadata;

namespace {

TEST(NameHash, FoldsCaseInFullUnicode)
{
  struct Case {
    const char16_t* text;
    // The values fit a running hash that is multiplied by 4 before the next upper-case code goes
    // in: "ab" is 65 * 4 + 66 = 326 = 0x146, and "abc" is 326 * 4 + 67 = 1371 = 0x55B.
    std::uint32_t hash;
  } cases[] = {{u"ab", 0x146}, {u"AB", 0x146}, {u"abc", 0x55B}};
  for (const Case& c : cases)
    EXPECT_EQ(TvxMetadataObjectHash::HashOfString(QString::fromUtf16(c.text)), c.hash);
  // Pins the bucket count through a remainder: 1371 - 347 is 1024, so the count must divide 1024
  // and be larger than 347.
  EXPECT_EQ(0x55Bu % TvxMetadataContainer::NameHashBucketCount, 347u);
  // Folding must reach beyond ASCII, here for an accented Latin letter and below for Cyrillic.
  // Otherwise two spellings of one unquoted name would land in different buckets and never meet.
  EXPECT_EQ(TvxMetadataObjectHash::HashOfString(QStringLiteral("caf\u00e9")),
            TvxMetadataObjectHash::HashOfString(QStringLiteral("CAF\u00c9")));
  EXPECT_EQ(TvxMetadataObjectHash::HashOfString(QStringLiteral("\u0444\u0430\u0439\u043b")),
            TvxMetadataObjectHash::HashOfString(QStringLiteral("\u0424\u0410\u0419\u041b")));
}

using Container = MetadataTest;

TEST_F(Container, UnicodeNamesMeetInOneBucket)
{
  TvxMetadataTable* t = container->AddTable(QStringLiteral("caf\u00e9"));
  EXPECT_EQ(container->FindTableByFullName(QStringLiteral("CAF\u00c9")), t) << "unquoted names ignore case";
  EXPECT_EQ(container->FindTableByName(QStringLiteral("Caf\u00c9")), t);
  // A quoted name is compared with its case, but its hash still ignores case. Both tables
  // therefore share one bucket, and telling them apart is left to the comparison inside it.
  TvxMetadataTable* quoted = container->AddTable(QStringLiteral("\"Caf\u00e9\""));
  EXPECT_EQ(container->FindTableByFullName(QStringLiteral("\"Caf\u00e9\"")), quoted);
  EXPECT_EQ(container->CalcUsedBuckets(), 1);
}

TEST_F(Container, EmptyNamesGoToTheLastBucket)
{
  const TvxMetadataObjectHash& hash = container->NameHash();
  auto empty = NewNode<TastTokenIdentifier>(&context);
  // Both an empty identifier and a qualified name without parts get the last bucket.
  EXPECT_EQ(hash.HashOfName(empty.get()), TvxMetadataContainer::NameHashBucketCount - 1);
  EXPECT_EQ(hash.HashOfFullName(NewNode<TSQLQualifiedName>(&context).get()),
            TvxMetadataContainer::NameHashBucketCount - 1);
  // Even with an unnamed table in the container, an empty name finds nothing, whether it comes as
  // a node or as text.
  container->Add(std::make_unique<TvxMetadataTable>(container.get(), &context));
  EXPECT_EQ(container->FindObjectByFullName(NewNode<TSQLQualifiedName>(&context).get()), nullptr);
  EXPECT_EQ(container->FindObjectByFullName(QString()), nullptr);
}

// One row of the candidate table: whether the dialect has schemas, the defaults as text, the name
// looked up, and the full names to try in order.
struct CandidateCase {
  bool schemas;
  const char* defaultDatabase;
  const char* defaultSchemas;
  const char* name;
  std::vector<const char*> expected;
};

class Candidates : public MetadataTest, public ::testing::WithParamInterface<CandidateCase> {};

TEST_P(Candidates, InOrder)
{
  const CandidateCase& c = GetParam();
  dialect->Schemas = c.schemas;
  container->SetDefaultDatabaseNameStr(QString::fromLatin1(c.defaultDatabase));
  container->SetDefaultSchemaNamesStr(QString::fromLatin1(c.defaultSchemas));
  QStringList texts;
  // The name as written comes first, followed by its completed forms, one for each default schema
  // where the schema is missing.
  for (const auto& candidate : container->FullNameCandidates(Name(QString::fromLatin1(c.name)).get()))
    texts << candidate->GetQualifiedName();
  QStringList expected;
  for (const char* e : c.expected)
    expected << QString::fromLatin1(e);
  EXPECT_EQ(texts, expected);
}

// With db1 and "dbo;sys", T gives T, db1.dbo.T and db1.sys.T. Without a default schema a dialect
// with schemas adds nothing, although db1 is set. A name that is already full appears twice, since
// its completed form is not filtered out. A dialect without schemas ignores the default schema and
// adds the database alone.
INSTANTIATE_TEST_SUITE_P(
    FullName, Candidates,
    ::testing::Values(CandidateCase{true, "db1", "dbo;sys", "T", {"T", "db1.dbo.T", "db1.sys.T"}},
                      CandidateCase{true, "", "dbo", "T", {"T", "dbo.T"}},
                      CandidateCase{true, "db1", "", "T", {"T"}},
                      CandidateCase{true, "db1", "dbo", "s.T", {"s.T", "db1.s.T"}},
                      CandidateCase{true, "db1", "dbo", "db2.s.T", {"db2.s.T", "db2.s.T"}},
                      CandidateCase{false, "db1", "dbo", "db2.T", {"db2.T", "db2.T"}},
                      CandidateCase{false, "db1", "", "T", {"T", "db1.T"}}));

TEST_F(Container, LookupPrefersCandidatesInOrder)
{
  container->SetDefaultDatabaseNameStr(QStringLiteral("db1"));
  container->SetDefaultSchemaNamesStr(QStringLiteral("dbo;sys"));
  TvxMetadataTable* inSys = container->AddTable(QStringLiteral("db1.sys.T"));
  // Neither T nor db1.dbo.T exists yet, so the third candidate matches. Once the dbo table is
  // added, the same lookup returns that one.
  EXPECT_EQ(container->FindTableByFullName(QStringLiteral("T")), inSys);
  TvxMetadataTable* inDbo = container->AddTable(QStringLiteral("db1.dbo.T"));
  EXPECT_EQ(container->FindTableByFullName(QStringLiteral("T")), inDbo);
  EXPECT_EQ(container->FindViewByFullName(QStringLiteral("T")), nullptr) << "the class counts";
  // A partly qualified name takes only the missing part from the defaults: sys.T becomes
  // db1.sys.T.
  EXPECT_EQ(container->FindObjectByFullName(QStringLiteral("sys.T")), inSys);
  EXPECT_EQ(container->FindTableByName(QStringLiteral("T"), QStringLiteral("SYS"), QStringLiteral("db1")),
            inSys);
  EXPECT_EQ(container->FindTableByName(QStringLiteral("T"), QStringLiteral("sys")), nullptr)
      << "a lookup by parts has no defaults";
}

TEST_F(Container, AltNames)
{
  TvxMetadataTable* t = container->AddTable(QStringLiteral("ORD"));
  t->SetAltName(QStringLiteral("Orders"));
  EXPECT_EQ(container->FindTableByAltName(QStringLiteral("ORDERS"), false), t);
  // The alternative name now matches only in its exact case, so ORDERS no longer finds the table.
  t->SetAltNameCaseSensitive(true);
  EXPECT_EQ(container->FindTableByAltName(QStringLiteral("ORDERS"), true), nullptr);
  EXPECT_EQ(container->FindTableByAltName(QStringLiteral("Orders"), true), t);
  // Emptying the alternative name must also take the object out of that index, or the old name
  // would still lead to it.
  t->SetAltName(QString());
  EXPECT_EQ(container->FindObjectByAltName(QStringLiteral("Orders"), true), nullptr);
}

TEST_F(Container, ClearKeepsCustomAggregates)
{
  container->SetDefaultDatabaseNameStr(QStringLiteral("db1"));
  container->SetDefaultSchemaNamesStr(QStringLiteral("dbo"));
  container->CustomAggregateFunctions()->Add(QStringLiteral("db1.dbo.MEDIAN"));
  container->AddTable(QStringLiteral("T"));
  // Adding an object is enough to mark the container as loaded; no loader has to run.
  EXPECT_TRUE(container->MetadataLoaded());
  auto median = Name(QStringLiteral("median"));
  // The aggregate was added with its full name. The bare "median" is completed with db1 and dbo
  // and then matches db1.dbo.MEDIAN without regard to case.
  EXPECT_TRUE(context.IsNameOfCustomAggregate(median.get())) << "the context sees the container's defaults";
  container->Clear();
  EXPECT_EQ(container->Count(), 0);
  EXPECT_FALSE(container->MetadataLoaded());
  // Clear takes the defaults away together with the objects, so a caller that reloads has to set
  // them again.
  EXPECT_EQ(container->DefaultDatabaseName()->GetCount(), 0);
  EXPECT_EQ(container->DefaultSchemaNames()->GetCount(), 0);
  EXPECT_EQ(container->CustomAggregateFunctions()->Count(), 1);
  EXPECT_FALSE(context.IsNameOfCustomAggregate(median.get())) << "without the defaults the spelling differs";
  // The entry itself has survived: spelled in full, it needs no defaults to be found.
  EXPECT_TRUE(context.IsNameOfCustomAggregate(Name(QStringLiteral("db1.dbo.median")).get()));
}

TEST_F(Container, DefaultSchemaNamesText)
{
  container->SetDefaultSchemaNamesStr(QStringLiteral("dbo;\"a;b\";xy"));
  ASSERT_EQ(container->DefaultSchemaNames()->GetCount(), 3);
  // A semicolon inside quotes belongs to the name, so the text splits into three schemas and not
  // four. The quotes also make the name case-sensitive, and they return when the list is written
  // back.
  EXPECT_EQ(container->DefaultSchemaNames()->GetItems(1)->Token(), "a;b");
  EXPECT_TRUE(container->DefaultSchemaNames()->GetItems(1)->CaseSensitive());
  EXPECT_EQ(container->DefaultSchemaNames()->GetItems(2)->Token(), "xy");
  EXPECT_EQ(container->DefaultSchemaNamesStr(), "dbo;\"a;b\";xy");
  // Setting the text replaces the list instead of adding to it, and an empty text leaves it empty.
  container->SetDefaultSchemaNamesStr(QStringLiteral("s"));
  ASSERT_EQ(container->DefaultSchemaNames()->GetCount(), 1);
  container->SetDefaultSchemaNamesStr(QString());
  EXPECT_EQ(container->DefaultSchemaNames()->GetCount(), 0);
}

TEST_F(Container, NotificationsMayChangeTheContainer)
{
  QStringList log;
  container->OnMetadataObjectAdded = [&](TvxMetadataContainer* sender, TvxMetadataObject* object) {
    log << QStringLiteral("added ") + object->NameStr();
    // A handler that adds an object runs outside the lock.
    if (object->NameStr() == u"A")
      sender->AddTable(QStringLiteral("B"));
  };
  container->OnMetadataObjectRemoving = [&](TvxMetadataContainer*, TvxMetadataObject* object) {
    log << QStringLiteral("removing ") + object->NameStr();
  };
  container->OnMetadataObjectExtracting = [&](TvxMetadataContainer*, TvxMetadataObject* object) {
    log << QStringLiteral("extracting ") + object->NameStr();
  };
  container->AddTable(QStringLiteral("A"));
  // The handler for A adds B from within the notification, so one call leaves two objects. The
  // nested call does not recurse further because B is not A.
  EXPECT_EQ(container->Count(), 2);

  // Lock, Add, Unlock on one thread.
  container->Lock();
  container->AddTable(QStringLiteral("C"));
  container->Unlock();

  TvxMetadataTable foreign(nullptr, &context);
  foreign.SetNameStr(QStringLiteral("F"));
  // The table belongs to no container. Extract returns null for it, but the extracting handler has
  // already been called, which is why the log shows "extracting F".
  EXPECT_EQ(container->Extract(&foreign), nullptr);
  // Remove returns the index the object had, here 0 for A, and raises the removing event instead
  // of the extracting one. B then moves up to index 0.
  EXPECT_EQ(container->Remove(container->Items(0)), 0);
  EXPECT_EQ(log, QStringList({"added A", "added B", "added C", "extracting F", "removing A"}));
  EXPECT_EQ(container->FindTableByFullName(QStringLiteral("A")), nullptr);
  EXPECT_EQ(container->FindTableByFullName(QStringLiteral("B")), container->Items(0));
  // The log goes before the container.
  container->OnMetadataObjectAdded = nullptr;
  container->OnMetadataObjectRemoving = nullptr;
  container->OnMetadataObjectExtracting = nullptr;
}

TEST_F(Container, AbortBetweenObjectsLeavesItConsistent)
{
  for (const char* name : {"T1", "T2", "T3", "T4", "X1"})
    container->AddTable(QString::fromLatin1(name));
  // The request to stop comes while the first object is being removed. That removal is still
  // completed and the next one does not start.
  container->OnMetadataObjectRemoving = [](TvxMetadataContainer* sender, TvxMetadataObject*) {
    sender->AbortMetadataLoading();
  };
  container->ClearMetadataByMask(QStringLiteral("T%"), QString(), QString(), true);
  EXPECT_FALSE(container->MetadataLoadingAborted()) << "the request is reset at the end";
  EXPECT_EQ(container->Count(), 4) << "stopped after the first deletion";
  // The missing object is T4, so the deletion runs from the end of the list.
  EXPECT_EQ(container->FindTableByFullName(QStringLiteral("T4")), nullptr);
  // Each object left must still be found through its own name, and the lookup must return that
  // very object: list and index agree after the early stop.
  for (int i = 0; i < container->Count(); ++i) {
    TvxMetadataObject* object = container->Items(i);
    EXPECT_EQ(container->FindObjectByFullName(object->FullName()), object) << object->NameStr().toStdString();
  }
  container->OnMetadataObjectRemoving = nullptr;
  // With the handler gone the same call runs to its end: T1, T2 and T3 go, and X1 stays because
  // the mask does not cover it.
  container->ClearMetadataByMask(QStringLiteral("T%"), QString(), QString(), true);
  EXPECT_EQ(container->Count(), 1);
}

TEST_F(Container, ClearByMaskHonoursTheDatabase)
{
  container->AddTable(QStringLiteral("T1"));
  container->AddTable(QStringLiteral("db1.dbo.T2"));
  container->AddTable(QStringLiteral("db2.dbo.T3"));
  container->ClearMetadataByMask(QStringLiteral("%"), QString(), QString(), false);
  EXPECT_EQ(container->Count(), 2) << "without a database only objects without one go";
  // The database is compared without regard to case: DB1 removes the object in db1 and leaves the
  // one in db2.
  container->ClearMetadataByMask(QStringLiteral("%"), QString(), QStringLiteral("DB1"), false);
  ASSERT_EQ(container->Count(), 1);
  EXPECT_EQ(container->Items(0)->NameStr(), "T3");
}

TEST_F(Container, AssignClonesAndReindexes)
{
  container->SetDefaultDatabaseNameStr(QStringLiteral("db1"));
  container->CustomAggregateFunctions()->Add(QStringLiteral("AGG"));
  container->AddTable(QStringLiteral("dbo.T"))->Fields()->AddField(QStringLiteral("ID"));
  container->AddView(QStringLiteral("V"))->SetAltName(QStringLiteral("Vw"));
  TvxMetadataContainer copy(&context);
  copy.Assign(container.get());
  // The order of the source is kept, so the table is at index 0 and the view at index 1 in the
  // copy.
  ASSERT_EQ(copy.Count(), 2);
  EXPECT_NE(copy.Items(0), container->Items(0));
  // Each clone belongs to the new container, and lookups in the copy must return the clones, both
  // by full name and by alternative name.
  EXPECT_EQ(copy.Items(0)->MetadataContainer(), &copy);
  EXPECT_EQ(copy.FindTableByFullName(QStringLiteral("dbo.T")), copy.Items(0));
  EXPECT_EQ(copy.FindViewByAltName(QStringLiteral("Vw"), false), copy.Items(1));
  EXPECT_EQ(copy.Items(0)->Fields()->Count(), 1);
  EXPECT_EQ(copy.DefaultDatabaseNameStr(), "db1");
  EXPECT_EQ(copy.CustomAggregateFunctions()->Count(), 0) << "custom aggregates are not copied";
}

TEST_F(Container, SortingComparisons)
{
  TvxMetadataView* v = container->AddView(QStringLiteral("a"));
  TvxMetadataTable* t = container->AddTable(QStringLiteral("b"));
  TvxMetadataTable* s = container->AddTable(QStringLiteral("s.a"));
  EXPECT_LT(SortByNameCompare(v, t), 0);
  EXPECT_GT(SortByTypeNameCompare(v, t), 0) << "tables before views";
  // The schema is compared before the name: b comes before s.a, although a sorts before b.
  EXPECT_LT(SortByNameCompare(t, s), 0) << "no schema before a schema";
  EXPECT_EQ(CompareObjectTypes(t, s), 0);
  // Tables come first, b and then s.a, and the view a goes to the last place, index 2, although
  // its name alone would put it first.
  container->SortItems(&SortByTypeNameCompare);
  EXPECT_EQ(container->Items(0), t);
  EXPECT_EQ(container->Items(2), v);
}

} // namespace
