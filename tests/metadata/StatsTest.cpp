/*
 * Checks the two lists that record which objects and columns a query uses, above all when a new
 * reference joins a record already there. A reference carries a metadata binding, which may be
 * null, and a name; the tests vary both to show which one decides the match. They also cover
 * copying between lists and what a record keeps once its metadata table is removed.
 */
#include "MetadataTestSupport.h"

#include "core/ast/TastNodeWithList.h"
#include "core/ast/TvxStats.h"
#include "core/base/VxException.h"

using namespace vx;
using namespace vx::testing_metadata;

namespace {

struct Stats : MetadataTest {
  // Flattens a record's aliases to their token texts in stored order, so a test can compare them
  // in one step.
  QStringList Aliases(const TvxStatsObject* record)
  {
    QStringList texts;
    for (int i = 0; i < record->Aliases()->GetCount(); ++i)
      texts << record->Aliases()->GetItems(i)->Token();
    return texts;
  }
};

TEST_F(Stats, ObjectsJoinByBindingThenByName)
{
  TvxMetadataTable* t = container->AddTable(QStringLiteral("ORDERS"));
  auto name = Name(QStringLiteral("ORDERS"));
  TvxStatsObjects list(&context);
  // True means a new record was made; false means the reference joined an old one, which can still
  // gain an alias, as b does next.
  EXPECT_TRUE(list.AddObjectIfNotExists(t, name.get(), Id(QStringLiteral("a")).get()));
  EXPECT_FALSE(
      list.AddObjectIfNotExists(t, Name(QStringLiteral("other")).get(), Id(QStringLiteral("b")).get()))
      << "a bound object is found by its binding, not its name";
  // A differs from a only in case and the null alias brings nothing, so the record still ends with
  // two aliases.
  EXPECT_FALSE(list.AddObjectIfNotExists(t, name.get(), Id(QStringLiteral("A")).get()));
  EXPECT_FALSE(list.AddObjectIfNotExists(t, name.get(), nullptr));
  ASSERT_EQ(list.GetCount(), 1);
  EXPECT_EQ(Aliases(list.GetItems(0)), QStringList({"a", "b"}));

  EXPECT_TRUE(list.AddObjectIfNotExists(nullptr, Name(QStringLiteral("orders")).get(), nullptr))
      << "an unbound object is another record";
  EXPECT_FALSE(list.AddObjectIfNotExists(nullptr, Name(QStringLiteral("Orders")).get(), nullptr))
      << "unbound names join by the dialect's rules";
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_THROW(list.GetItems(2), EListError);
}

TEST_F(Stats, MergeAndAssign)
{
  TvxMetadataTable* t = container->AddTable(QStringLiteral("T"));
  TvxStatsObjects source(&context);
  source.AddObjectIfNotExists(t, t->FullName(), Id(QStringLiteral("x")).get());
  source.AddObjectIfNotExists(nullptr, Name(QStringLiteral("U")).get(), Id(QStringLiteral("u")).get());

  TvxStatsObjects merged(&context);
  // The result counts records added, not records visited: 2 at first, then 0 when the same source
  // is merged again.
  EXPECT_EQ(merged.AddObjects(&source), 2);
  EXPECT_EQ(Aliases(merged.GetItems(0)), QStringList({"x"})) << "merging brings aliases";
  EXPECT_EQ(merged.AddObjects(&source), 0);
  EXPECT_EQ(merged.AddObjects(nullptr), 0);
  EXPECT_EQ(Aliases(merged.GetItems(1)), QStringList({"u"}));

  TvxStatsObjects assigned(&context);
  assigned.Assign(&source);
  ASSERT_EQ(assigned.GetCount(), 2);
  EXPECT_EQ(assigned.GetItems(0)->MetadataObject(), t);
  EXPECT_TRUE(Aliases(assigned.GetItems(0)).isEmpty()) << "assigning drops aliases";
}

TEST_F(Stats, ColumnsMatchTable)
{
  TvxMetadataTable* t = container->AddTable(QStringLiteral("T"));
  TvxMetadataTable* u = container->AddTable(QStringLiteral("U"));
  TvxMetadataField* id = t->Fields()->AddField(QStringLiteral("ID"));
  auto tName = Name(QStringLiteral("T"));
  auto idName = Name(QStringLiteral("ID"));
  TvxStatsColumns list(&context);
  // This one record, T.ID bound to both table and field, is what each row below is matched
  // against.
  EXPECT_TRUE(list.AddColumnIfNotExists(t, tName.get(), id, idName.get()));
  struct Case {
    TvxMetadataObject* object;
    const char* objectName;
    TvxMetadataField* field;
    const char* columnName;
    bool found;
  } cases[] = {
      {t, "X", id, "Y", true},             // object and field: names not compared
      {t, "X", nullptr, "id", true},       // object only: the column name within it
      {u, "T", nullptr, "ID", false},      // another object
      {nullptr, "t", id, "Z", true},       // field only: the object name
      {nullptr, "T", nullptr, "ID", true}, // neither: both names
      {nullptr, "T", nullptr, "NAME", false},
  };
  for (const Case& c : cases) {
    TvxStatsColumn* found = list.FindColumn(c.object, Name(QString::fromLatin1(c.objectName)).get(), c.field,
                                            Name(QString::fromLatin1(c.columnName)).get());
    EXPECT_EQ(found != nullptr, c.found) << c.objectName << "." << c.columnName;
  }
  TvxStatsColumns copy(&context);
  // Merging columns also skips what is already there, so the second pass adds 0.
  EXPECT_EQ(copy.AddColumns(&list), 1);
  EXPECT_EQ(copy.AddColumns(&list), 0);
}

TEST_F(Stats, RecordsOutliveTheirObjects)
{
  TvxMetadataTable* t = container->AddTable(QStringLiteral("T"));
  TvxMetadataField* id = t->Fields()->AddField(QStringLiteral("ID"));
  TvxStatsObjects objects(&context);
  TvxStatsColumns columns(&context);
  objects.AddObject(t, t->FullName());
  columns.AddColumn(t, t->FullName(), id, id->Name());
  // Both lists still hold records bound to the table and its field here; removal must clear those
  // pointers, or they would dangle.
  container->Remove(t);
  EXPECT_EQ(objects.GetItems(0)->MetadataObject(), nullptr);
  EXPECT_EQ(columns.GetItems(0)->MetadataField(), nullptr);
  EXPECT_EQ(objects.GetItems(0)->ObjectName()->GetQualifiedName(), "T") << "the name stays";
}

} // namespace
