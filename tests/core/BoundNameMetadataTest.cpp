/*
 * Builds syntax tree nodes by hand, binds them to a table in a metadata container, and checks the
 * text they render, the fields they offer and the statistics they collect. The fixture owns a
 * context that points to a provider and a container, and its helpers make sources and columns tied
 * to the one table. Columns hold plain pointers to their sources, so a source has to live as long
 * as the columns that name it. Field lists are calculated before anything that looks names up in
 * them, and a second statistics pass must report no change.
 */
#include "VxTestSupport.h"

#include "StatementNodeTestSupport.h"
#include "core/ast/TvxStats.h"
#include "fixtures/dialects/FixtureParser.h"
#include "fixtures/dialects/FixtureProviders.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vx;
using namespace vx::teststmt;

namespace {

// Alpha with schemas and databases whose expression entry hands out the tree the
// test prepared (the fixture grammar keeps expressions as text).
class TBindingProvider : public fixtures::TvxAlphaSyntaxProvider {
public:
  // Called in place of the parsed result when set; when empty, the parser returns its own tree.
  // The same holds for NextSource.
  std::function<Expr(TvxBaseSQLContext*)> NextExpression;
  std::function<std::unique_ptr<TSQLFromSource>(TvxBaseSQLContext*)> NextSource;

protected:
  // The parser keeps a reference to this provider and reads the hooks during the parse, so a hook
  // has to be set before the parse starts and may be cleared once it is over.
  std::unique_ptr<TvxBaseParser> NewParser(TvxBaseScanner* scanner, TvxBaseSQLContext* context) const override
  {
    return std::make_unique<Parser>(scanner, context, *this);
  }

private:
  class Parser : public fixtures::FixtureParser {
  public:
    Parser(TvxBaseScanner* scanner, TvxBaseSQLContext* context, const TBindingProvider& p)
        : FixtureParser(scanner, fixtures::Dialect::Alpha, context), P(p)
    {
    }
    TSQLExpressionItem* ParseExpression() override
    {
      // The base parse runs even when a hook is set, because it has to consume the tokens. Its
      // tree is freed on return if the hook supplies another one; release() hands the chosen tree
      // to the caller.
      std::unique_ptr<TSQLExpressionItem> text(FixtureParser::ParseExpression());
      return P.NextExpression ? P.NextExpression(SQLContext()).release() : text.release();
    }
    TSQLFromSource* ParseFromSource() override
    {
      // As with expressions, the text is consumed first and its tree dropped if the hook delivers
      // a source.
      std::unique_ptr<TSQLFromSource> text(FixtureParser::ParseFromSource());
      return P.NextSource ? P.NextSource(SQLContext()).release() : text.release();
    }
    const TBindingProvider& P;
  };
};

// Members are destroyed in reverse order, and the context holds pointers to the provider and the
// container without owning them, which is why TearDown detaches both explicitly.
class BoundNamesOnMetadata : public ::testing::Test {
protected:
  TBindingProvider Provider;
  TvxBaseSQLContext Ctx;
  TvxBaseSQLContext* c = &Ctx;
  std::unique_ptr<TvxMetadataContainer> Container;
  TvxMetadataTable* Orders = nullptr;

  void SetUp() override
  {
    Ctx.SetSyntaxProvider(&Provider);
    Container = std::make_unique<TvxMetadataContainer>(&Ctx);
    Ctx.SetMetadataContainer(Container.get());
    // With these defaults the full name sales.dbo.orders can be written as plain orders, which
    // most expected texts rely on.
    Container->SetDefaultDatabaseNameStr(QStringLiteral("sales"));
    Container->SetDefaultSchemaNamesStr(QStringLiteral("dbo"));
    // The container owns the table. Its fields are id at index 0 and x at index 1, and tests
    // address them by these indexes.
    Orders = Container->AddTable(QStringLiteral("sales.dbo.orders"));
    for (const char* name : {"id", "x"})
      Orders->Fields()->AddField(QString::fromLatin1(name));
  }
  void TearDown() override
  {
    // The context lets go of the container before it is destroyed, so it is not left with a
    // dangling pointer.
    Ctx.SetMetadataContainer(nullptr);
    Container.reset();
    Ctx.SetSyntaxProvider(nullptr);
  }

  // A virtual field of orders defined as "<refers> + 1".
  void AddVirtualField(const QString& name, const QString& refers)
  {
    // The hook builds the tree that stands for the text passed to SetExpression, with a real
    // column node that can be bound. It is cleared right afterwards, so the parse has to take
    // place inside SetExpression; otherwise the field would get the fixture's plain text tree.
    Provider.NextExpression = [refers](TvxBaseSQLContext* context) {
      return Cmp(context, ColExpr(context, refers), QStringLiteral("+"), Num(context, QStringLiteral("1")));
    };
    Orders->Fields()->AddField(name)->SetExpression(refers + QStringLiteral(" + 1"));
    Provider.NextExpression = nullptr;
  }

  // A source for the orders table. With bindMetadata false it carries just the name, so code under
  // test has to work from the name's parts.
  std::unique_ptr<TSQLFromObject> OrdersSource(const QString& alias = QString(), bool bindMetadata = true)
  {
    auto source = Table(c, "sales.dbo.orders", alias);
    // The name node needs the link back to its source; the source alone does not set it here.
    source->ObjectName()->SetDatasource(source.get());
    if (bindMetadata)
      source->SetMetadataObject(Orders);
    return source;
  }

  // The field is looked up in Orders whatever the source is. A name that Orders lacks gives a
  // column tied to the source but with no field bound.
  std::unique_ptr<TSQLObjectColumn> BoundColumn(TSQLFromSource* source, const QString& name)
  {
    auto column = ColName(c, name);
    column->SetDatasource(source);
    const int index = Orders->Fields()->FindFieldByName(name);
    if (index >= 0)
      column->SetMetadataField(Orders->Fields()->Items(index));
    return column;
  }
};

TEST_F(BoundNamesOnMetadata, PrefixSkippingAgainstTheDefaultDatabaseAndSchemas)
{
  using S = TvxObjectPrefixSkipping;
  struct Row {
    const char* Object;
    S Skipping;
    const char* Column;
  };
  // The defaults are sales and dbo. Under opsSkipAll both parts go from sales.dbo.orders, but
  // other.dbo.orders keeps dbo because the database before it stays, and sales.crm.orders loses
  // just the database. A name given without a database, dbo.orders, keeps its schema even though
  // that is the default one.
  const Row rows[] = {
      {"sales.dbo.orders", S::opsSkipAll, "orders.id"},
      {"sales.dbo.orders", S::opsSkipDatabase, "dbo.orders.id"},
      {"sales.dbo.orders", S::opsSkipNone, "sales.dbo.orders.id"},
      {"other.dbo.orders", S::opsSkipAll, "other.dbo.orders.id"},
      {"sales.crm.orders", S::opsSkipAll, "crm.orders.id"},
      {"dbo.orders", S::opsSkipAll, "dbo.orders.id"},
  };
  // The same texts are expected with and without metadata, so binding must not alter which
  // prefixes are skipped.
  for (bool bound : {false, true}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(QStringLiteral("%1 %2").arg(QString::fromLatin1(row.Column)).arg(bound).toStdString());
      auto source = Table(c, QString::fromLatin1(row.Object));
      source->ObjectName()->SetDatasource(source.get());
      // Bound to metadata the object's own name decides; only the first row names orders.
      if (bound && row.Object == QStringLiteral("sales.dbo.orders"))
        source->SetMetadataObject(Orders);
      auto column = BoundColumn(source.get(), "id");
      TSQLVavezar v;
      v.SetObjectPrefixSkipping(row.Skipping);
      EXPECT_EQ(RenderWith(column.get(), v), row.Column);
    }
  }
}

TEST_F(BoundNamesOnMetadata, RemovedObjectIsNoLongerHandedOut)
{
  auto source = OrdersSource();
  EXPECT_EQ(source->GetMetadataObject(), Orders);
  // Extract hands the object over alive, yet the source must stop returning it while it is outside
  // the container. Adding the same object back makes the source find it again without a new
  // SetMetadataObject.
  std::unique_ptr<TvxMetadataObject> extracted = Container->Extract(Orders);
  EXPECT_EQ(source->GetMetadataObject(), nullptr);
  Container->Add(std::move(extracted));
  EXPECT_EQ(source->GetMetadataObject(), Orders);
  auto column = BoundColumn(source.get(), "id");
  ASSERT_NE(column->MetadataField(), nullptr);
  // Leaves one record that points to Orders, to be checked again after the removal.
  column->CalcStatisticsRecursive();
  ASSERT_EQ(column->UsedDatabaseObjects()->GetCount(), 1);
  EXPECT_EQ(column->UsedDatabaseObjects()->GetItems(0)->MetadataObject(), Orders);

  // Unlike Extract, this returns no owner. Nothing below reads Orders any more, and the checks go
  // through the source and the column instead.
  Container->Remove(Orders);
  EXPECT_EQ(source->GetMetadataObject(), nullptr);
  // Statistics and the column's own field copy outlive the object.
  EXPECT_EQ(column->UsedDatabaseObjects()->GetItems(0)->MetadataObject(), nullptr);
  EXPECT_EQ(column->MetadataField()->NameStr(), "id");
  // The names are still written, from the nodes' own parts.
  EXPECT_EQ(Render(source.get()), "orders");
  EXPECT_EQ(Render(column.get()), "orders.id");
  // Its record now stands for the name alone, which a new pass finds again.
  EXPECT_EQ(column->CalcStatisticsRecursive(), 0);
  // Still one record: the repeated pass matched it by name rather than adding a second one.
  EXPECT_EQ(column->UsedDatabaseObjects()->GetCount(), 1);
}

TEST_F(BoundNamesOnMetadata, AlternateNamesOfObjectsAndFields)
{
  Orders->SetAltName(QStringLiteral("ord"));
  Orders->Fields()->Items(0)->SetAltName(QStringLiteral("ident"));
  auto source = OrdersSource();
  // The link shows up in the plain rendering further down; while alternate names are in use, ord
  // replaces the whole name and no @remote is written.
  source->ObjectName()->SetDBLink(ObjName(c, "remote"));
  auto column = BoundColumn(source.get(), "id");
  EXPECT_EQ(Render(source.get()), "ord");
  EXPECT_EQ(Render(column.get()), "ord.ident");

  TSQLVavezar plain;
  plain.SetUseAltNames(false);
  EXPECT_EQ(RenderWith(source.get(), plain), "orders@remote");
  EXPECT_EQ(RenderWith(column.get(), plain), "orders.id@remote");
}

TEST_F(BoundNamesOnMetadata, VirtualFieldsExpandOnceEvenWhenTheyReferToThemselves)
{
  // v refers to an ordinary field, s to itself, and a and b to each other, which covers no cycle,
  // a cycle of one and a cycle of two.
  AddVirtualField(QStringLiteral("v"), QStringLiteral("x"));
  AddVirtualField(QStringLiteral("s"), QStringLiteral("s"));
  AddVirtualField(QStringLiteral("a"), QStringLiteral("b"));
  AddVirtualField(QStringLiteral("b"), QStringLiteral("a"));
  // The expansion binds the field's expression to the source through the
  // library's binding pass, which finds the names among the source's fields.
  auto source = OrdersSource(QStringLiteral("o"));
  TastNodeList none;
  // Must come after the virtual fields are added and before the expansion, so that the source's
  // list holds the names the expressions refer to.
  source->CalcFieldsList(none, none, nullptr);

  TSQLVavezar expand;
  expand.SetExpandVirtualFields(true);
  struct Row {
    const char* Field;
    const char* Expanded;
  };
  // A field already being expanded is written as a plain name. So a becomes b + 1, its b becomes a
  // + 1, and that inner a stays, giving o.a + 1 + 1; s stops one step earlier with o.s + 1.
  const Row rows[] = {{"v", "o.x + 1"}, {"s", "o.s + 1"}, {"a", "o.a + 1 + 1"}, {"b", "o.b + 1 + 1"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Field);
    auto column = BoundColumn(source.get(), QString::fromLatin1(row.Field));
    // Without the option the column keeps its own name, also for the fields in a cycle.
    EXPECT_EQ(Render(column.get()), QStringLiteral("o.") + QString::fromLatin1(row.Field));
    EXPECT_EQ(RenderWith(column.get(), expand), row.Expanded);
  }
  // The alias of the source is back after the expansion.
  ASSERT_NE(source->Alias(), nullptr);

  // A select item of such a column is named after the field.
  auto column = BoundColumn(source.get(), "v");
  // The column moves into the item, which owns it from here on. Expanded, the text no longer ends
  // in the field's name, so As v is added to keep the result name; unexpanded, o.v needs no alias.
  auto item = NewNode<TSQLSelectItemExpression>(c, NewNode<TSQLExpressionColumn>(c, std::move(column)));
  EXPECT_EQ(RenderWith(item.get(), expand), "o.x + 1 As v");
  EXPECT_EQ(Render(item.get()), "o.v");
}

TEST_F(BoundNamesOnMetadata, VirtualObjectsExpandOnceEvenWhenTheyReferToThemselves)
{
  // recent is defined as orders, loop as itself.
  TvxMetadataView* recent = Container->AddView(QStringLiteral("sales.dbo.recent"));
  TvxMetadataView* loop = Container->AddView(QStringLiteral("sales.dbo.loop"));
  for (auto [view, target] : {std::pair<TvxMetadataView*, const char*>{recent, "orders"}, {loop, "loop"}}) {
    const QString name = QString::fromLatin1(target);
    // The hook captures name by reference, which is sound because it is cleared before this
    // iteration ends. As with fields, SetExpression has to parse at once.
    Provider.NextSource = [&](TvxBaseSQLContext* context) -> std::unique_ptr<TSQLFromSource> {
      return Table(context, name);
    };
    view->SetExpression(name);
    Provider.NextSource = nullptr;
    ASSERT_NE(view->ExpressionAST(), nullptr);
  }
  // The hook's source has just a name. Binding it to the view closes the cycle, so the expansion
  // meets loop again inside itself and has to stop there.
  static_cast<TSQLFromObject*>(loop->ExpressionAST())->SetMetadataObject(loop);

  TSQLVavezar expand;
  expand.SetExpandVirtualObjects(true);
  // The defining source is written in place of the view, and the view's name becomes its alias:
  // recent turns into orders recent, so references to recent still resolve.
  for (auto [view, expected] :
       {std::pair<TvxMetadataView*, const char*>{recent, "orders recent"}, {loop, "loop loop"}}) {
    auto source = Table(c, view->FullNameStr());
    source->SetMetadataObject(view);
    EXPECT_EQ(RenderWith(source.get(), expand), expected);
    source->SetAlias(Alias(c, "r"));
    // An alias of the source's own takes the place of the view's name. section keeps the first
    // word of the expected text, so orders recent becomes orders r.
    EXPECT_EQ(RenderWith(source.get(), expand), QString::fromLatin1(expected).section(' ', 0, 0) + " r");
  }
}

TEST_F(BoundNamesOnMetadata, FieldsOfSources)
{
  auto source = OrdersSource(QStringLiteral("o"));
  TastNodeList ctes, sources;
  source->CalcFieldsList(ctes, sources, nullptr);
  ASSERT_EQ(source->FieldsList()->Count(), 2);
  TvxMetadataField* id = source->FieldsList()->Items(0);
  ASSERT_NE(id->UsedDatabaseObjectColumns(), nullptr);
  // The field in the source's list is separate from the table's, but its usage record leads back
  // to the table's own field.
  EXPECT_EQ(id->UsedDatabaseObjectColumns()->GetItems(0)->MetadataField(), Orders->Fields()->Items(0));

  // A source that names a common table expression takes its result fields, not the table's.
  auto cte = NewNode<TSQLWithClauseItem>(c);
  cte->ResultFields()->AddField(QStringLiteral("k"));
  source->SetCteItem(cte.get());
  // Calculating again replaces the list rather than adding to it: the two table fields give way to
  // k, although the source is still bound to Orders.
  source->CalcFieldsList(ctes, sources, nullptr);
  ASSERT_EQ(source->FieldsList()->Count(), 1);
  EXPECT_EQ(source->FieldsList()->Items(0)->NameStr(), "k");

  // A derived table delivers the result fields of its first SELECT.
  auto statement = NewNode<TSQLSubSelectStatement>(c);
  statement->Add(Select(c, {"a"}));
  // The result fields are filled by hand because no pass that would derive them from the select
  // items runs here.
  statement->FirstUnionSubDader()->ResultFields()->AddField(QStringLiteral("a"));
  auto derived = NewNode<TSQLFromDader>(c, std::move(statement));
  derived->CalcFieldsList(ctes, sources, nullptr);
  EXPECT_EQ(derived->FieldsList()->Count(), 1);

  // Copies carry the fields.
  EXPECT_EQ(CloneNode(derived.get(), c)->FieldsList()->Count(), 1);
}

// A clone reads the bound field's copy of the original; binding either again never
// changes what the other holds.
TEST_F(BoundNamesOnMetadata, ClonedColumnsKeepTheirBoundFieldsApart)
{
  auto source = OrdersSource();
  auto column = BoundColumn(source.get(), QStringLiteral("x"));
  auto clone = CloneNode(column.get(), c);
  ASSERT_NE(clone->MetadataField(), nullptr);
  EXPECT_EQ(clone->MetadataField()->NameStr(), "x");
  // The bound field is a copy, not the container's own object, so the clone does not point into
  // the table.
  EXPECT_NE(clone->MetadataField(), Orders->Fields()->Items(1));

  const TvxMetadataField* before = column->MetadataField();
  clone->SetMetadataField(Orders->Fields()->Items(0));
  // Compares addresses as well as names: binding the clone to id must leave the column's field
  // object in place, not replace it with an equal one.
  EXPECT_EQ(column->MetadataField(), before);
  EXPECT_EQ(column->MetadataField()->NameStr(), "x");
  EXPECT_EQ(clone->MetadataField()->NameStr(), "id");
  // Dropping the clone's binding must not free what the column holds, so the column's name is read
  // once more.
  clone->SetMetadataField(nullptr);
  EXPECT_EQ(column->MetadataField()->NameStr(), "x");
}

TEST_F(BoundNamesOnMetadata, StatisticsOfASelfJoin)
{
  // Bound sources can be matched by their metadata object, unbound ones by name alone; the
  // expected counts are the same for both.
  for (bool bindMetadata : {true, false}) {
    SCOPED_TRACE(bindMetadata);
    // SELECT a.id, b.x FROM orders a JOIN orders b ON a.id = b.id
    auto a = OrdersSource(QStringLiteral("a"), bindMetadata);
    auto b = OrdersSource(QStringLiteral("b"), bindMetadata);
    b->SetJoinKind(NewNode<TSQLJoinKindInner>(c));
    // The join condition is built while a and b are still local, as its columns need the addresses
    // of both sources.
    b->SetJoinCondition(Cmp(c, NewNode<TSQLExpressionColumn>(c, BoundColumn(a.get(), "id")), "=",
                            NewNode<TSQLExpressionColumn>(c, BoundColumn(b.get(), "id"))));
    auto select = NewNode<TSQLSubDaderSelectExpression>(c);
    auto items = NewNode<TSQLSelectItems>(c);
    items->Add(
        NewNode<TSQLSelectItemExpression>(c, NewNode<TSQLExpressionColumn>(c, BoundColumn(a.get(), "id"))));
    items->Add(
        NewNode<TSQLSelectItemExpression>(c, NewNode<TSQLExpressionColumn>(c, BoundColumn(b.get(), "x"))));
    select->SetSelectItems(std::move(items));
    TastNodeList ctes, sources;
    // Done before the sources move into the FROM clause, since a and b are null afterwards.
    a->CalcFieldsList(ctes, sources, nullptr);
    b->CalcFieldsList(ctes, sources, nullptr);
    auto from = NewNode<TSQLFromClause>(c);
    // Moving the unique_ptr changes the owner but not the node's address, so the columns built
    // above still point to their sources.
    from->Add(std::move(a));
    from->Add(std::move(b));
    select->SetFromClause(std::move(from));
    // Added in the order of the select items, so index 1 below belongs to b.x.
    select->ResultFields()->AddField(QStringLiteral("id"));
    select->ResultFields()->AddField(QStringLiteral("x"));
    auto statement = NewNode<TSQLSelectStatement>(c);
    statement->Add(std::move(select));
    EXPECT_EQ(Render(statement.get()),
              "Select a.id,\n  b.x\nFrom orders a\n  Inner Join orders b On a.id = b.id");

    // A positive result tells that this first pass changed the statistics; the repeated pass
    // further down must return 0.
    EXPECT_GT(statement->CalcStatisticsRecursive(), 0);
    TvxStatsObjects* objects = statement->UsedDatabaseObjects();
    ASSERT_EQ(objects->GetCount(), 1);
    EXPECT_EQ(objects->GetItems(0)->MetadataObject(), bindMetadata ? Orders : nullptr);
    // Two sources of one table share a single record, which collects both aliases in FROM order.
    ASSERT_EQ(objects->GetItems(0)->Aliases()->GetCount(), 2);
    EXPECT_EQ(objects->GetItems(0)->Aliases()->GetItems(0)->Token(), "a");
    EXPECT_EQ(objects->GetItems(0)->Aliases()->GetItems(1)->Token(), "b");
    // The statement names a.id, b.x and b.id. Both id columns belong to the same table and count
    // once, leaving id and x.
    EXPECT_EQ(statement->UsedDatabaseObjectColumns()->GetCount(), 2);

    // The result fields learn what their items use.
    auto* first = static_cast<TSQLSubDaderSelectExpression*>(statement->GetItems(0));
    ASSERT_NE(first->ResultFields()->Items(1)->UsedDatabaseObjectColumns(), nullptr);
    // The field takes just the column of its own item, x, and not the two of the whole statement.
    EXPECT_EQ(first->ResultFields()->Items(1)->UsedDatabaseObjectColumns()->GetCount(), 1);

    // A second pass finds everything in place.
    EXPECT_EQ(statement->CalcStatisticsRecursive(), 0);
    EXPECT_EQ(objects->GetCount(), 1);
    EXPECT_EQ(objects->GetItems(0)->Aliases()->GetCount(), 2);
  }
}

TEST_F(BoundNamesOnMetadata, CommonTableExpressionsCountBeforeTheirUsers)
{
  // WITH w AS (SELECT id FROM orders o) SELECT * FROM w
  auto inner = NewNode<TSQLSubDaderSelectExpression>(c);
  // Kept as a local until the column below has its address, then moved into the inner FROM clause.
  auto orders = OrdersSource(QStringLiteral("o"));
  auto items = NewNode<TSQLSelectItems>(c);
  items->Add(NewNode<TSQLSelectItemExpression>(
      c, NewNode<TSQLExpressionColumn>(c, BoundColumn(orders.get(), "id"))));
  inner->SetSelectItems(std::move(items));
  auto innerFrom = NewNode<TSQLFromClause>(c);
  innerFrom->Add(std::move(orders));
  inner->SetFromClause(std::move(innerFrom));
  auto body = NewNode<TSQLSubSelectStatement>(c);
  body->Add(std::move(inner));
  auto item = NewNode<TSQLWithClauseItem>(c);
  item->SetName(Id(c, "w"));
  item->SetStatement(std::move(body));
  // Taken before the item moves into the WITH clause, because the outer source needs the address
  // later. The statement ends up owning both.
  TSQLWithClauseItem* cte = item.get();
  auto with = NewNode<TSQLWithClause>(c);
  with->Add(std::move(item));

  auto outer = Select(c, {}, "w");
  auto* w = static_cast<TSQLFromObject*>(outer->FromClause()->GetItems(0));
  // Select makes w from a bare name. The link from the name to its source and the one from the
  // source to the common table expression are set by hand, as no binding pass runs here.
  w->ObjectName()->SetDatasource(w);
  w->SetCteItem(cte);
  auto statement = NewNode<TSQLSelectStatement>(c);
  statement->SetWithClause(std::move(with));
  statement->Add(std::move(outer));

  // The inner query has to be counted before the outer one: w has no metadata of its own and takes
  // its records from what the common table expression has gathered.
  statement->CalcStatisticsRecursive();
  // The reference to w stands for what w uses.
  ASSERT_EQ(w->ObjectName()->UsedDatabaseObjects()->GetCount(), 1);
  EXPECT_EQ(w->ObjectName()->UsedDatabaseObjects()->GetItems(0)->MetadataObject(), Orders);
  // w adds no record of its own, so orders, reached both directly and through w, is counted once.
  ASSERT_EQ(statement->UsedDatabaseObjects()->GetCount(), 1);
  EXPECT_EQ(statement->CalcStatisticsRecursive(), 0);
}

} // namespace
