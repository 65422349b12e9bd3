/*
 * Checks the lists the engine's statistics keep about a query: its output columns and the database
 * objects it reads. The fixture registers tables A and B and flattens both lists into strings, so
 * that a test can compare a whole list at once. The lists are dropped when the query or the
 * container changes and rebuilt when they are next read, which is why the helpers ask the engine
 * for them on each call.
 */
#include "QueryModelFixture.h"

#include "core/base/VxScopeGuard.h"
#include "dialects/postgresql/TvxPGSQLSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "model/TvxDatasource.h"
#include "model/TvxSelectItem.h"
#include "model/TvxSelectList.h"
#include "model/engine/TvxDaderStatistics.h"

namespace vx::test {
namespace {

// Output columns and used objects of the engine's query, read from its result tree.
class DaderStatistics : public QueryModelTest {
public:
  DaderStatistics()
  {
    AddTable("A", {"k", "x"});
    AddTable("B", {"k", "y", "z"});
  }

  // Fields keep the order given here, and the expected columns of a "*" follow it. A test may also
  // call this later to change the container under a loaded query.
  void AddTable(const QString& name, const QStringList& fields)
  {
    TvxMetadataTable* table = Engine.MetadataContainer()->AddTable(name);
    for (const QString& field : fields)
      table->Fields()->AddField(field);
  }

  // "expression|column name|object alias|object name" per output column.
  QStringList OutputColumns()
  {
    // A missing part stays as an empty string between the bars: "1 + 2|three||" is a column with
    // neither alias nor object.
    QStringList list;
    const TvxStatisticsOutputColumnsList& columns = Engine.GetDaderStatistics()->OutputColumns();
    for (int i = 0; i < columns.GetCount(); ++i) {
      const TvxStatisticsOutputColumn* c = columns.GetItems(i);
      list << QStringList{c->Expression(), c->ColumnName(), c->ObjectAlias(), c->ObjectName()}.join("|");
    }
    return list;
  }

  // "database|schema|name|aliases|bound" per used object.
  QStringList UsedObjects()
  {
    QStringList list;
    const TvxStatisticsDatabaseObjectsList& objects = Engine.GetDaderStatistics()->UsedDatabaseObjects();
    for (int i = 0; i < objects.GetCount(); ++i) {
      const TvxStatisticsDatabaseObject* o = objects.GetItems(i);
      QStringList aliases(o->Aliases().begin(), o->Aliases().end());
      // An object counts as bound when the statistics found it in the container, that is, when its
      // MetadataObject is not null.
      list << QStringList{o->Database(), o->Schema(), o->ObjectName(), aliases.join(","),
                          o->MetadataObject() ? "bound" : "unbound"}
                  .join("|");
    }
    return list;
  }
};

TEST_F(DaderStatistics, OutputColumnsFollowTheFirstSelect)
{
  struct Case {
    const char* Sql;
    QStringList Columns;
  };
  // A "*" is expanded to the fields of its datasources in FROM order, so A, B gives 2 + 3 columns.
  // In a union the second member adds none.
  const Case cases[] = {
      {"select * from A, B", {"A.k|k||A", "A.x|x||A", "B.k|k||B", "B.y|y||B", "B.z|z||B"}},
      {"select * from A a1 inner join B on a1.k = B.k",
       {"a1.k|k|a1|A", "a1.x|x|a1|A", "B.k|k||B", "B.y|y||B", "B.z|z||B"}},
      {"select b.*, a.x as ax, 1 + 2 as three from A a, B b",
       {"b.k|k|b|B", "b.y|y|b|B", "b.z|z|b|B", "a.x|x|a|A", "1 + 2|three||"}},
      {"select x from A union select y from B", {"A.x|x||A"}},
      // A derived table delivers the fields of its own select list.
      {"select * from (select x, k from A) q", {"q.x|x|q|", "q.k|k|q|"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Sql);
    Engine.SetSql(c.Sql);
    EXPECT_EQ(OutputColumns(), c.Columns) << OutputColumns().join("; ").toStdString();
  }
}

TEST_F(DaderStatistics, OutputColumnsKnowTheirRowsDatasourcesAndFields)
{
  Engine.SetSql("select a.x as b from A a");
  const TvxStatisticsOutputColumnsList& columns = Engine.GetDaderStatistics()->OutputColumns();
  ASSERT_EQ(columns.GetCount(), 1);
  const TvxStatisticsOutputColumn* c = columns.GetItems(0);
  EXPECT_EQ(c->Alias(), "b");
  // The two names differ here: x is the field that is read, b is the name under which the query
  // delivers it.
  EXPECT_EQ(c->ColumnName(), "x");
  EXPECT_EQ(c->ColumnNameInDader(), "b");
  EXPECT_EQ(c->ObjectNameInDader(), "a");
  // Compared by pointer: the column refers to the select list's own item, not to a copy.
  EXPECT_EQ(c->SelectItem(), Dader->FirstSelect()->SelectList()->GetItems(0));
  ASSERT_TRUE(c->Datasource());
  EXPECT_EQ(c->Datasource()->GetNameInDader(), "a");
  ASSERT_TRUE(c->MetadataField());
  EXPECT_EQ(c->MetadataField()->NameStr(), "x");
  EXPECT_EQ(c->MetadataObject(), Engine.MetadataContainer()->FindObjectByFullName("A"));

  // SELECT a AS b: the column name is the alias.
  Engine.SetSql("select 5 as b from A");
  ASSERT_EQ(Engine.GetDaderStatistics()->OutputColumns().GetCount(), 1);
  // Fetched again because loading the new query dropped the list that the earlier pointer came
  // from.
  c = Engine.GetDaderStatistics()->OutputColumns().GetItems(0);
  EXPECT_EQ(c->ColumnName(), "b");
  EXPECT_EQ(c->ColumnNameInDader(), "b");
}

TEST_F(DaderStatistics, UsedObjectsAreDatabaseObjectsOnce)
{
  struct Case {
    const char* Sql;
    QStringList Objects;
  };
  // Empty leading parts stand for a missing database and schema. "|dbo|T|x|unbound" is T in schema
  // dbo under alias x, without an entry in the container.
  const Case cases[] = {
      {"select * from A, B", {"||A||bound", "||B||bound"}},
      // A self-join: the object once, with both aliases.
      {"select a1.x from A a1 inner join A a2 on a1.k = a2.k", {"||A|a1,a2|bound"}},
      // A derived table is no database object; what it reads is.
      {"select q.y from (select y from B) q, A", {"||B||bound", "||A||bound"}},
      // Unknown names are split from their end.
      {"select * from dbo.T as x", {"|dbo|T|x|unbound"}},
      {"select * from db.s.T", {"db|s|T||unbound"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Sql);
    Engine.SetSql(c.Sql);
    EXPECT_EQ(UsedObjects(), c.Objects) << UsedObjects().join("; ").toStdString();
  }
}

TEST_F(DaderStatistics, ACommonTableExpressionIsNoDatabaseObject)
{
  TvxPGSQLSyntaxProvider pg;
  Engine.SetSyntaxProvider(&pg);
  // Declared after pg and so run before pg is destroyed; the engine is not left with a pointer to
  // a dead provider, even when the test ends early.
  ScopeExit restore([&] { Engine.SetSyntaxProvider(&Provider); });
  // The lower-case a and b bind to the container's A and B, whose spelling is reported. Neither c
  // nor q may appear.
  Engine.SetSql("with c as (select x from a) select q.y, c.x from c, (select y from b) q");
  QStringList used = UsedObjects();
  // Sorted so that the test does not depend on the order in which the expression and the derived
  // table are visited.
  used.sort();
  EXPECT_EQ(used, (QStringList{"||A||bound", "||B||bound"})) << used.join("; ").toStdString();
}

TEST_F(DaderStatistics, ListsFollowChangesOfTheQueryAndTheContainer)
{
  Engine.SetSql("select * from A");
  // The same statistics object serves the whole test; its lists change, the pointer does not.
  TvxDaderStatistics* statistics = Engine.GetDaderStatistics();
  EXPECT_EQ(statistics->OutputColumns().GetCount(), 2);
  EXPECT_TRUE(statistics->Valid());

  // A change drops the lists; reading them again brings them up to date.
  Dader->FirstSelect()->SetSql("select * from B");
  // Valid must be asked before the lists are read, because reading rebuilds them. The 3 columns
  // that follow are k, y and z of B.
  EXPECT_FALSE(statistics->Valid());
  EXPECT_EQ(statistics->OutputColumns().GetCount(), 3);
  EXPECT_EQ(UsedObjects(), QStringList{"||B||bound"});

  AddTable("C", {"w"});
  // A new table invalidates the lists although the query does not use it, since names might now
  // bind differently. After the rebuild B is still the one object used.
  EXPECT_FALSE(statistics->Valid());
  EXPECT_EQ(statistics->UsedDatabaseObjects().GetCount(), 1);

  // Sleeping: an empty query uses and outputs nothing.
  Engine.SetSql("update B set y = 1");
  EXPECT_EQ(statistics->OutputColumns().GetCount(), 0);
  EXPECT_EQ(statistics->UsedDatabaseObjects().GetCount(), 0);
}

} // namespace
} // namespace vx::test
