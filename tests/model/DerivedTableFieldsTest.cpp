// A derived table's or WITH reference's fields follow its sub-query; rows and criteria
// that used a column the sub-query no longer delivers go with it.
#include "QueryModelFixture.h"

#include "core/ast/TSQLFromSource.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "metadata/TvxMetadataField.h"
#include "model/TvxDatasource.h"
#include "model/TvxSelectItem.h"
#include "model/TvxSelectList.h"

using namespace vx;
using namespace vx::test;

namespace {

class DerivedTableFields : public QueryModelTest {
public:
  TvxDatasource* Datasource(int index) const
  {
    return Dader->FirstSelect()->GetDatasources().at(size_t(index));
  }
  // The query registered at index (0 is the main query).
  TvxSubDader* Query(int index) const { return Engine.SubQueries().at(size_t(index)); }
  static QStringList FieldNames(const TvxDatasource* datasource)
  {
    QStringList names;
    const TvxMetadataFieldsList* fields = datasource->GetFields();
    for (int i = 0; fields && i < fields->Count(); ++i)
      names << fields->Items(i)->NameStr();
    return names;
  }
  static QStringList CheckedNames(const TvxDatasource* datasource)
  {
    QStringList names;
    for (const TvxMetadataField* field : datasource->CheckedFields())
      names << (field ? field->NameStr() : QStringLiteral("*"));
    return names;
  }
  // Loads mainSql with one WITH item (name, sql), names bound, as a dialect with
  // common table expressions would parse it.
  void LoadWithCte(const QString& mainSql, const QString& name, const QString& sql)
  {
    std::unique_ptr<TSQLSelectStatement> statement = Context().ParseSelect(mainSql);
    auto with = NewNode<TSQLWithClause>(&Context());
    auto item = NewNode<TSQLWithClauseItem>(&Context());
    item->SetName(Context().ParseIdentifier(name));
    item->SetStatement(Context().ParseSubDader(sql));
    with->Add(std::move(item));
    statement->SetWithClause(std::move(with));
    statement->PrepareAndFixupRecursive(nullptr);
    Dader->LoadFromAST(std::move(statement));
  }
};

TEST_F(DerivedTableFields, RenamedAndRemovedColumnsTakeTheirRowsAndCriteriaAlong)
{
  Dader->SetSql("select q.a, q.b, q.c from (select a, b, c from t) q where q.a > q.c");
  TvxDatasource* q = Datasource(0);
  ASSERT_TRUE(dynamic_cast<TvxDatasourceDader*>(q));
  EXPECT_EQ(FieldNames(q), QStringList({"a", "b", "c"}));
  EXPECT_EQ(CheckedNames(q), QStringList({"a", "b", "c"}));

  // b is renamed, c dropped: their rows go, and the criterion on a that used c.
  Query(1)->FirstSelect()->SetSql("select a, b2 from t");
  EXPECT_EQ(FieldNames(q), QStringList({"a", "b2"}));
  EXPECT_EQ(CheckedNames(q), QStringList({"a"}));
  EXPECT_EQ(Sql(), "Select q.a From (Select a, b2 From t) q");
  TvxSelectList* list = Dader->FirstSelect()->SelectList();
  ASSERT_GE(list->GetCount(), 1);
  EXPECT_EQ(list->GetItems(0)->GetConditionString(0), "");

  // A new column appears unticked; a change that keeps the columns changes no field.
  Query(1)->FirstSelect()->SetSql("select a, b2, d from t where 1 = 1");
  EXPECT_EQ(FieldNames(q), QStringList({"a", "b2", "d"}));
  EXPECT_EQ(Sql(), "Select q.a From (Select a, b2, d From t Where 1 = 1) q");
}

TEST_F(DerivedTableFields, ColumnAliasesGrowAndShrinkWithTheSubquery)
{
  // The column list is given in the tree: the universal dialect does not read one.
  std::unique_ptr<TSQLSelectStatement> statement =
      Context().ParseSelect("select q.x, q.y from (select a, b from t) q");
  auto names = NewNode<TastAliasExpressionsList>(&Context());
  for (const char* name : {"x", "y"})
    names->Add(NewNode<TSQLAliasExpression>(&Context(), Context().ParseIdentifier(name)));
  TvxBaseSyntaxProvider::GetFromSources(statement->FirstUnionSubDader()->FromClause())
      .front()
      ->SetColumnNames(std::move(names));
  statement->PrepareAndFixupRecursive(nullptr);
  Dader->LoadFromAST(std::move(statement));
  TvxDatasource* q = Datasource(0);
  EXPECT_EQ(FieldNames(q), QStringList({"x", "y"}));

  // A third column gets a third alias named after it.
  Query(1)->FirstSelect()->SetSql("select a, b, c from t");
  EXPECT_EQ(FieldNames(q), QStringList({"x", "y", "c"}));
  EXPECT_EQ(Sql(), "Select q.x, q.y From (Select a, b, c From t) q(x, y, c)");

  // A renamed column keeps its alias; a lost one cuts the list and its row goes.
  Query(1)->FirstSelect()->SetSql("select z from t");
  EXPECT_EQ(FieldNames(q), QStringList({"x"}));
  EXPECT_EQ(Sql(), "Select q.x From (Select z From t) q(x)");
}

TEST_F(DerivedTableFields, RefreshMetadataReloadsFromTheSubquery)
{
  Dader->SetSql("select q.a from (select a, b from t) q");
  TvxDatasource* q = Datasource(0);
  q->GetFields()->AddField(QStringLiteral("stray"));
  EXPECT_EQ(FieldNames(q), QStringList({"a", "b", "stray"}));
  q->RefreshMetadata();
  EXPECT_EQ(FieldNames(q), QStringList({"a", "b"}));
  EXPECT_EQ(Sql(), "Select q.a From (Select a, b From t) q");
}

TEST_F(DerivedTableFields, WithReferencesFollowTheirItemAndGoWithIt)
{
  LoadWithCte("select c.a, c.b, d.a from c, c d where c.a > c.b", "c", "select a, b from t");
  TvxDatasource* c = Datasource(0);
  TvxDatasource* d = Datasource(1);
  ASSERT_TRUE(c->IsCleanDeletedFields());
  EXPECT_EQ(FieldNames(c), QStringList({"a", "b"}));

  Query(1)->FirstSelect()->SetSql("select a from t");
  EXPECT_EQ(FieldNames(c), QStringList({"a"}));
  EXPECT_EQ(FieldNames(d), QStringList({"a"}));
  EXPECT_EQ(Sql(), "With c As (Select a From t) Select c.a, d.a From c, c d");

  // Removing the WITH item frees every datasource that names it, and their rows.
  Query(1)->RemoveCTEEvent();
  EXPECT_TRUE(Dader->FirstSelect()->GetDatasources().empty());
  EXPECT_EQ(Sql(), "Select *");
}

TEST_F(DerivedTableFields, ADatabaseObjectKeepsItsRowsWhenItsFieldsChange)
{
  // Only datasources over sub-queries clean up: a table's fields come and go with
  // the catalogue, and a row naming an unknown column stays as written.
  Dader->SetSql("select o.a, o.b from Orders o");
  TvxDatasource* o = Datasource(0);
  EXPECT_FALSE(o->IsCleanDeletedFields());
  o->GetFields()->Clear();
  EXPECT_EQ(Sql(), "Select o.a, o.b From Orders o");
}

} // namespace
