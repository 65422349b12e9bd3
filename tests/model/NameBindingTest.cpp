#include "VxTestSupport.h"

#include "core/ast/TSQLExpressionFunctions.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "model/TvxPrepareAndFixupVisitor.h"

#include <gtest/gtest.h>

#include <set>

using namespace vx;

namespace {

// The universal dialect (it reserves all its keywords) over
//   T1(a, b), T2(a, c), T3 (fields unknown), s.T4(a), Dup(a) with the alternate name Al.
class NameBinding : public ::testing::Test {
protected:
  void SetUp() override
  {
    Context.SetSyntaxProvider(&Provider);
    Container = std::make_unique<TvxMetadataContainer>(&Context);
    Context.SetMetadataContainer(Container.get());
    AddTable("T1", {"a", "b"});
    AddTable("T2", {"a", "c"});
    AddTable("T3", {});
    AddTable("s.T4", {"a"});
    AddTable("Dup", {"a"})->SetAltName(QStringLiteral("Al"));
  }
  void TearDown() override
  {
    Context.SetMetadataContainer(nullptr);
    Container.reset();
  }

  TvxMetadataTable* AddTable(const char* name, std::initializer_list<const char*> fields)
  {
    TvxMetadataTable* table = Container->AddTable(QString::fromLatin1(name));
    for (const char* field : fields)
      table->Fields()->AddField(QString::fromLatin1(field))->SetFieldTypeName(QStringLiteral("Integer"));
    return table;
  }

  // Parsed and bound through the pass the library installs.
  std::unique_ptr<TSQLSelectStatement> Bound(const QString& sql)
  {
    std::unique_ptr<TSQLSelectStatement> statement = Context.ParseSelect(sql);
    statement->PrepareAndFixupRecursive(nullptr);
    return statement;
  }

  static QString Label(const TSQLFromSource* source)
  {
    if (!source)
      return QStringLiteral("-");
    if (source->Alias() && source->Alias()->Identifier())
      return source->Alias()->Identifier()->Token();
    if (const TSQLDatabaseObject* name = source->SourceName(); name && name->GetCount() > 0)
      return static_cast<const TastToken*>(name->GetItems(0))->Token();
    return QStringLiteral("?");
  }
  static QString Parts(const TSQLQualifiedName* name)
  {
    QStringList parts;
    for (int i = name->GetCount() - 1; i >= 0; --i)
      parts << static_cast<const TastToken*>(name->GetItems(i))->Token();
    return parts.join('.');
  }
  // Every column of the tree in walking order, as "its name parts@its source".
  static QString Columns(TastNodeBase* root)
  {
    QStringList out;
    root->TraverseASTTreeDepthFirst([&](TastNodeBase* node) {
      if (auto* column = dynamic_cast<TSQLObjectColumn*>(node))
        out << Parts(column) + '@' + Label(column->Datasource());
    });
    return out.join(QStringLiteral(", "));
  }
  template <class T> static std::vector<T*> NodesOf(TastNodeBase* root)
  {
    std::vector<T*> nodes;
    root->TraverseASTTreeDepthFirst([&](TastNodeBase* node) {
      if (auto* typed = dynamic_cast<T*>(node))
        nodes.push_back(typed);
    });
    return nodes;
  }
  QString Text(TastNode* node) { return node->SimpleSQL(Context.SQLVavezarExpressionForServer()); }

  TvxUniversalSyntaxProvider Provider;
  TvxBaseSQLContext Context;
  std::unique_ptr<TvxMetadataContainer> Container;
};

struct BindingCase {
  const char* Sql;
  const char* Columns;
};

const BindingCase kBinding[] = {
    // Of two sources holding a column the later wins, but only when its fields are known.
    {"select a from T1, T2", "a@T2"},
    {"select a from T1, T3", "a@-"},
    {"select b from T1, T2", "b@T1"},
    // Prefixes that named the source are gone.
    {"select x.a from T1 x", "a@x"},
    {"select T1.a from T1 t", "a@t"},
    {"select s.T4.a from s.T4", "a@T4"},
    {"select T4.a from s.T4", "a@T4"},
    {"select Al.a from Dup", "a@Dup"},
    // Letter case follows the field; a name that matches nothing stays as written.
    {"select A, zz, q.zz from T1", "a@T1, zz@-, q.zz@-"},
    // An alias binds what the catalogue does not know.
    {"select q.a, a from nothere q", "a@q, a@-"},
    // An ON condition sees the sources before it and its own, not later ones.
    {"select 1 from T1 inner join T2 on T2.a = T3.a inner join T3 on T3.a = T1.a",
     "a@T2, T3.a@-, a@T3, a@T1"},
    // A sub-query's sources are not visible after it; outer ones are visible inside.
    {"select 1 from T2 where exists (select 1 from T1 x where x.b = T2.c) and x.a = 1", "b@x, c@T2, x.a@-"},
    // A derived table delivers its first SELECT's fields; its sources stay inside.
    {"select d.a, d.b, T1.a from (select a from T1) d",
     "a@d, b@d, T1.a@-, a@T1"}, // the alias binds d.b though d lacks b
    {"select k from (select a as k from T1) d", "k@d, a@T1"},
};

TEST_F(NameBinding, ColumnsBindToTheirSources)
{
  for (const BindingCase& c : kBinding) {
    SCOPED_TRACE(c.Sql);
    auto statement = Bound(c.Sql);
    ASSERT_TRUE(statement);
    EXPECT_EQ(Columns(statement.get()), QString::fromLatin1(c.Columns));
    // Bound names are written from their sources, so the text still reads.
    EXPECT_TRUE(Context.ParseSelect(Text(statement.get())));
  }
}

TEST_F(NameBinding, BindingABoundTreeAgainKeepsItsMeaning)
{
  auto statement = Bound("select x.a, T2.a, x.* from T1 x, T2");
  const QString once = Text(statement.get());
  const QString columns = Columns(statement.get());
  statement->PrepareAndFixupRecursive(nullptr);
  EXPECT_EQ(Text(statement.get()), once);
  EXPECT_EQ(Columns(statement.get()), columns);
  EXPECT_EQ(once, "Select x.a, T2.a, x.* From T1 x, T2");
}

TEST_F(NameBinding, ObjectsBindToTheCatalogueAndStarsToSources)
{
  auto statement = Bound("select t.*, Al.*, zz.* from T1 t, Dup, nothere");
  auto objects = NodesOf<TSQLFromObject>(statement.get());
  ASSERT_EQ(objects.size(), 3u);
  EXPECT_EQ(objects[0]->GetMetadataObject(), Container->FindObjectByFullName(QStringLiteral("T1")));
  EXPECT_EQ(objects[1]->GetMetadataObject(), Container->FindObjectByFullName(QStringLiteral("Dup")));
  EXPECT_EQ(objects[2]->GetMetadataObject(), nullptr);
  auto stars = NodesOf<TSQLSelectItemAllTableColumns>(statement.get());
  ASSERT_EQ(stars.size(), 3u);
  EXPECT_EQ(stars[0]->Object()->Datasource(), objects[0]);
  EXPECT_EQ(stars[1]->Object()->Datasource(), objects[1]);
  EXPECT_EQ(stars[2]->Object()->Datasource(), nullptr);
  EXPECT_EQ(Text(statement.get()), "Select t.*, Dup.*, zz.* From T1 t, Dup, nothere");

  // The result fields: the stars that name known sources give their fields.
  TvxMetadataFieldsList* fields = statement->FirstUnionSubDader()->ResultFields();
  ASSERT_EQ(fields->Count(), 3);
  EXPECT_EQ(fields->Items(0)->NameStr(), "a");
  EXPECT_EQ(fields->Items(1)->NameStr(), "b");
  EXPECT_EQ(fields->Items(2)->NameStr(), "a");
}

TEST_F(NameBinding, ResultFieldsOfASelect)
{
  auto statement = Bound("select a as k, (T2.c), zz, 1 + 2 as n, 'x' from T2");
  TvxMetadataFieldsList* fields = statement->FirstUnionSubDader()->ResultFields();
  ASSERT_EQ(fields->Count(), 5);
  const char* names[] = {"k", "c", "zz", "n", ""};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(fields->Items(i)->NameStrNotQuoted(), QString::fromLatin1(names[i])) << i;
  // A field of the catalogue keeps its type; an unknown column has none.
  EXPECT_EQ(fields->Items(0)->FieldTypeName(), "Integer");
  EXPECT_EQ(fields->Items(2)->FieldTypeName(), "");
}

// With GROUP BY aliases, a direct GROUP BY item naming a select-list alias is the
// alias, not a column; inside an expression the name binds as usual.
TEST_F(NameBinding, GroupByAliasesStayUnbound)
{
  class TGroupByAliases : public TvxUniversalSyntaxProvider {
  public:
    bool IsSupportGroupByAlias() const override { return true; }
  } provider;
  Context.SetSyntaxProvider(&provider);
  auto statement = Bound("select a + 1 as b from T1 group by b, b + 1");
  EXPECT_EQ(Columns(statement.get()), "a@T1, b@-, b@T1");
  Context.SetSyntaxProvider(&Provider);
}

// WITH R AS (SELECT a FROM T1 UNION ALL SELECT R.a FROM R JOIN T2 ON T2.a = R.a) SELECT R.a FROM R;
// the universal grammar reads no WITH, so the clause is put together here.
TEST_F(NameBinding, RecursiveCommonTableExpressionBindsItsAnchorFirst)
{
  auto statement = Context.ParseSelect("select R.a from R");
  auto item = NewNode<TSQLWithClauseItem>(&Context);
  item->SetName(NewNode<TastTokenIdentifier>(&Context, QStringLiteral("R"), false));
  item->SetStatement(
      Context.ParseSubDader("select a from T1 union all select R.a from R inner join T2 on T2.a = R.a"));
  TSQLWithClauseItem* cte = item.get();
  auto with = NewNode<TSQLWithClause>(&Context);
  with->Add(std::move(item));
  statement->SetWithClause(std::move(with));
  statement->PrepareAndFixupRecursive(nullptr);

  ASSERT_EQ(cte->ResultFields()->Count(), 1);
  EXPECT_EQ(cte->ResultFields()->Items(0)->NameStr(), "a");
  auto objects = NodesOf<TSQLFromObject>(statement.get());
  ASSERT_EQ(objects.size(), 4u); // R outside; T1, R, T2 inside
  EXPECT_EQ(objects[0]->CteItem(), cte);
  EXPECT_EQ(objects[2]->CteItem(), cte);
  EXPECT_EQ(objects[1]->CteItem(), nullptr);
  EXPECT_NE(objects[1]->GetMetadataObject(), nullptr);
  // Anchor a, recursive R.a, the ON condition, then the outer R.a.
  EXPECT_EQ(Columns(cte), "a@T1, a@R, a@T2, a@R");
  EXPECT_EQ(Columns(statement->FirstUnionSubDader()), "a@R");
}

TEST_F(NameBinding, CommonTableExpressionColumnListStaysAsWritten)
{
  struct {
    const char* Columns;
    const char* Select;
    const char* Written;
    const char* Fields;
  } cases[] = {
      // A shorter list stays as written; the remaining fields keep their own names.
      {"x", "select a, c from T2", "w(x)", "x c"},
      // So does a longer one, which the server refuses: cut, it would run.
      {"x, y, z", "select a from T1", "w(x, y, z)", "x"},
      // A star over unknown fields says nothing of the width: the list is kept.
      {"x, y", "select * from T3", "w(x, y)", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Select);
    auto statement = Context.ParseSelect("select 1");
    auto item = NewNode<TSQLWithClauseItem>(&Context);
    item->SetName(NewNode<TastTokenIdentifier>(&Context, QStringLiteral("w"), false));
    auto aliases = NewNode<TastAliasExpressionsList>(&Context);
    for (const QString& name : QString::fromLatin1(c.Columns).split(QStringLiteral(", ")))
      aliases->Add(
          NewNode<TSQLAliasExpression>(&Context, NewNode<TastTokenIdentifier>(&Context, name, false)));
    item->SetColumnNames(std::move(aliases));
    item->SetStatement(Context.ParseSubDader(c.Select));
    TSQLWithClauseItem* cte = item.get();
    auto with = NewNode<TSQLWithClause>(&Context);
    with->Add(std::move(item));
    statement->SetWithClause(std::move(with));
    statement->PrepareAndFixupRecursive(nullptr);

    EXPECT_TRUE(Text(cte).startsWith(QString::fromLatin1(c.Written))) << Text(cte).toStdString();
    QStringList fields;
    for (int i = 0; i < cte->ResultFields()->Count(); ++i)
      fields << cte->ResultFields()->Items(i)->NameStr();
    EXPECT_EQ(fields.join(' '), QString::fromLatin1(c.Fields));
  }
}

struct ParameterCase {
  const char* Where;
  const char* Operators; // of the parameters in text order
};

const ParameterCase kParameters[] = {
    {"a = :p", "="},
    {":p < a", ">"},
    {":p >= T1.a", "<="},
    {":p <> a", "<>"},
    {"a between :lo and :hi", ">= <="},
    {"a not between :lo and :hi", "< >"},
    {"a in (:x, 1, :y)", "In In"},
    {"a not in (:x)", "Not In"},
    {"a like :p", "Like"},
    {"a not like :p", "Not Like"},
    {"a + :p > 1", ""}, // not a comparison with a column
};

TEST_F(NameBinding, ParametersLearnTheirComparison)
{
  for (const ParameterCase& c : kParameters) {
    SCOPED_TRACE(c.Where);
    auto statement = Bound(QStringLiteral("select a from T1 where ") + QString::fromLatin1(c.Where));
    QStringList operators;
    for (TSQLExpressionParameter* parameter : NodesOf<TSQLExpressionParameter>(statement.get())) {
      if (parameter->CompareOperator().isEmpty())
        continue;
      operators << parameter->CompareOperator();
      EXPECT_EQ(parameter->DatasourceName(), "T1");
      EXPECT_EQ(parameter->ColumnName(), "a");
      EXPECT_EQ(parameter->MetadataObject(), Container->FindObjectByFullName(QStringLiteral("T1")));
      EXPECT_EQ(parameter->FieldTypeName(), "Integer");
    }
    EXPECT_EQ(operators.join(' '), QString::fromLatin1(c.Operators));
  }
}

TEST_F(NameBinding, ParameterOfAnAliasedOrUnboundColumn)
{
  auto statement = Bound("select 1 from T1 x where x.b = :p and zz = :q");
  auto parameters = NodesOf<TSQLExpressionParameter>(statement.get());
  ASSERT_EQ(parameters.size(), 2u);
  EXPECT_EQ(parameters[0]->DatasourceName(), "x");
  EXPECT_EQ(parameters[0]->ColumnName(), "b");
  EXPECT_EQ(parameters[1]->DatasourceName(), "");
  EXPECT_EQ(parameters[1]->ColumnName(), "zz");
  EXPECT_EQ(parameters[1]->MetadataObject(), nullptr);
}

TEST_F(NameBinding, ParametersInOneOperandShareAGroup)
{
  auto statement = Bound("select 1 from T1 where a between :lo and :hi or b = :q or (a = :r and b = :s)");
  auto parameters = NodesOf<TSQLExpressionParameter>(statement.get());
  ASSERT_EQ(parameters.size(), 5u);
  std::vector<std::int32_t> groups;
  for (TSQLExpressionParameter* parameter : parameters)
    groups.push_back(parameter->OwnerTag());
  EXPECT_EQ(groups[0], groups[1]);
  EXPECT_NE(groups[0], groups[2]);
  EXPECT_NE(groups[3], groups[4]); // the operands of the inner AND
  EXPECT_EQ(std::set<std::int32_t>(groups.begin() + 1, groups.end()).size(), 4u);
  // A second binding draws new groups.
  statement->PrepareAndFixupRecursive(nullptr);
  EXPECT_NE(NodesOf<TSQLExpressionParameter>(statement.get())[0]->OwnerTag(), groups[0]);
}

TEST_F(NameBinding, ContextSourcesAreVisibleToAnExpression)
{
  auto statement = Bound("select 1 from T1 x, T2");
  auto from = NodesOf<TSQLFromObject>(statement.get());
  std::unique_ptr<TSQLExpressionItem> condition = Context.ParseLogicalExpression("x.a = T2.c and b > 1");
  ASSERT_TRUE(condition);
  TastNodeList ctes;
  TastNodeList sources(from.begin(), from.end());
  condition->PrepareAndFixupRecursive(ctes, sources, nullptr);
  EXPECT_EQ(Columns(condition.get()), "a@x, c@T2, b@x");
  // The given lists are left as they were.
  EXPECT_EQ(sources.size(), 2u);
  EXPECT_TRUE(ctes.empty());
}

} // namespace
