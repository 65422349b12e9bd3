/*
 * Checks how datasources are added to a query, named, captioned, placed on the design pane and
 * removed. The tests change the first select through its own methods and compare aliases,
 * captions, positions or the resulting statement. Handlers set on the engine can refuse an
 * addition or a removal. Two fake classes stand in for the user interface so that a test can
 * choose the width of the pane.
 */
#include "QueryModelFixture.h"

#include "core/ast/TSQLFromSource.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "model/TvxDatasource.h"
#include "model/TvxLink.h"

using namespace vx;
using namespace vx::test;

namespace {

class Datasources : public QueryModelTest {
public:
  TvxUnionSubDader* First() const { return Dader->FirstSelect(); }
  TvxDatasource* Datasource(int index) const { return First()->GetDatasources().at(size_t(index)); }
  TvxMetadataTable* AddTable(const QString& name, const QStringList& fields)
  {
    TvxMetadataTable* table = Engine.MetadataContainer()->AddTable(name);
    for (const QString& field : fields)
      table->Fields()->AddField(field)->SetFieldTypeName(QStringLiteral("Integer"));
    return table;
  }
};

// A page whose design pane has the given width.
class TFakePage : public IvxDesignerControl, public IvxUnionSubDaderControl {
public:
  explicit TFakePage(int width) : FWidth(width) {}
  void SetVisible(bool) override {}
  void MarkDestroying() override {}
  bool IsDestroying() const override { return false; }
  void Detach() override {}
  int DesignPaneClientWidth() const override { return FWidth; }
  void EnsureDatasourceVisible(IvxDesignerControl*) override {}
  double Ratio() const override { return 0.5; }
  void SetRatio(double) override {}

private:
  // Reported unchanged as the client width of the pane; the other overrides do nothing or return
  // fixed values.
  int FWidth;
};

class TFakePageFactory : public IvxControlFactory {
public:
  int Width = 800;
  std::unique_ptr<IvxDesignerControl> CreateControl(TVorlexControlOwner& owner, int index) override
  {
    // Only a union member's control at index 0 gets a page. Other requests receive null, meaning
    // no control.
    if (dynamic_cast<TvxUnionSubDader*>(&owner) && index == 0)
      return std::make_unique<TFakePage>(Width);
    return nullptr;
  }
};

TEST_F(Datasources, AddedObjectsFunctionsAndDerivedTablesGetUniqueAliases)
{
  Dader->SetSql("select 1");
  TvxUnionSubDader* u = First();
  // The first Orders needs no alias as its name is still free; the second one gets the name with a
  // number.
  EXPECT_EQ(u->AddObject("Orders")->GetAlias(), "");
  EXPECT_EQ(u->AddObject("Orders")->GetAlias(), "Orders1");
  // A caller's alias that clashes with a base name is replaced.
  EXPECT_EQ(u->AddObject("Customers", "Orders")->GetAlias(), "Orders2");
  // A function gives no table name to start from, so Object serves as the base and is numbered
  // like the others.
  EXPECT_EQ(u->AddFromExpression("fn(1)")->GetAlias(), "Object");
  EXPECT_EQ(u->AddFromExpression("fn(2)")->GetAlias(), "Object1");
  TSQLFromSource* derived = u->AddSubDaderEvent();
  ASSERT_TRUE(derived);
  EXPECT_TRUE(dynamic_cast<TvxDatasourceDader*>(derived->ModelObject()));
  EXPECT_TRUE(static_cast<TvxDatasource*>(derived->ModelObject())->GetAlias().startsWith("Dader"));
  // Three objects, two functions and one derived table.
  EXPECT_EQ(u->GetDatasources().size(), 6u);
  EXPECT_TRUE(Sql().startsWith("Select 1 From Orders, Orders Orders1, Customers Orders2, fn(1) Object"));
}

TEST_F(Datasources, VetoesLeaveTheModelUntouched)
{
  Dader->SetSql("select A.x from A inner join B on A.x = B.y");
  const QString before = Sql();
  // Refusing through allow makes AddObject return null.
  Engine.OnBeforeAddDatasource = [](QObject*, TvxUnionSubDader*, std::unique_ptr<TSQLFromSource>&,
                                    bool& allow, QPoint&) { allow = false; };
  EXPECT_EQ(First()->AddObject("C"), nullptr);
  int asked = 0;
  Engine.OnBeforeDeleteDatasource = [&](QObject*, TvxUnionSubDader*, TvxDatasource*, bool& allow) {
    ++asked;
    // Refuses the first request and allows those after it, so one handler covers both outcomes.
    allow = asked > 1;
  };
  EXPECT_FALSE(Datasource(1)->TryRemove());
  EXPECT_EQ(Sql(), before);
  EXPECT_EQ(First()->FromGroup()->GetLinksCount(), 1);
  // Allowed the second time: B goes, and the link that cannot live without it.
  EXPECT_TRUE(Datasource(1)->TryRemove());
  EXPECT_EQ(First()->FromGroup()->GetLinksCount(), 0);
  EXPECT_EQ(Sql(), "Select A.x From A");
}

TEST_F(Datasources, CaptionsCountCheckedFieldsAndShowPrefixes)
{
  AddTable("Orders", {"a", "b", "c", "d"});
  Engine.SetTableChecksCountInCaption(true);
  // The number counts fields checked by themselves, and "*" stands for a checked star: Orders.*
  // with a and d gives (*2). With nothing checked there is no prefix. The schema follows in
  // brackets, joined by the object name when an alias is shown.
  const struct {
    const char* sql;
    const char* caption;
  } cases[] = {
      {"select Orders.a, Orders.b, Orders.c from Orders", "(3)Orders"},
      {"select Orders.* from Orders", "(*)Orders"},
      {"select Orders.*, Orders.a, Orders.d from Orders", "(*2)Orders"},
      {"select 1 from Orders", "Orders"},
      {"select 1 from dbo.Items", "Items (dbo)"},
      {"select 1 from dbo.Items i", "i (dbo.Items)"},
  };
  for (const auto& c : cases) {
    Dader->SetSql(c.sql);
    EXPECT_EQ(Datasource(0)->Caption(), c.caption) << c.sql;
  }
}

TEST_F(Datasources, SetAliasChangesRemovesOrKeeps)
{
  Dader->SetSql("select o.x from Orders o");
  Datasource(0)->SetAlias("p");
  EXPECT_EQ(Sql(), "Select p.x From Orders p");
  // Setting the alias it already has must not count as a change of the statement.
  const int updates = SQLUpdatedCount;
  Datasource(0)->SetAlias("p");
  EXPECT_EQ(SQLUpdatedCount, updates);
  // Without the alias the column is qualified by the table name again.
  Datasource(0)->SetAlias("");
  EXPECT_EQ(Sql(), "Select Orders.x From Orders");
}

TEST_F(Datasources, FindPosFillsRowsThenWraps)
{
  Dader->SetSql("select 1");
  // A step to the right is the width of 160 plus 60, giving 20, 240 and 460. The fourth finds no
  // room in the row and goes back to 20, one height of 100 plus 20 further down.
  const QPoint expected[] = {{20, 10}, {240, 10}, {460, 10}, {20, 130}};
  for (const QPoint& place : expected) {
    TvxDatasource* d = First()->AddObject("T");
    d->SetWidth(160);
    d->SetHeight(100);
    const QPoint pos = First()->FindPos(d);
    EXPECT_EQ(pos, place);
    // FindPos only proposes a place. It has to be stored, or the next search would not see this
    // one as taken.
    d->SetLeft(pos.x());
    d->SetTop(pos.y());
  }
}

TEST_F(Datasources, FindPosTakesANarrowPaneAsFiveHundredWide)
{
  TFakePageFactory factory;
  factory.Width = 250;
  // The factory must be known to the engine before CreateControl below, which obtains the page
  // from it.
  Engine.SetControlFactory(&factory);
  Dader->SetSql("select 1 from A");
  First()->CreateControl();
  TvxDatasource* a = Datasource(0);
  a->SetWidth(160);
  a->SetHeight(100);
  EXPECT_EQ(First()->FindPos(a), QPoint(20, 10));
  a->SetLeft(20);
  a->SetTop(10);
  TvxDatasource* b = First()->AddObject("B");
  b->SetWidth(160);
  b->SetHeight(100);
  // 240 + 160 + 60 fits within 500, not within 250.
  EXPECT_EQ(First()->FindPos(b), QPoint(240, 10));
  // The page goes first, then the engine forgets the factory, which is a local object of this
  // test.
  First()->DestroyControl();
  Engine.SetControlFactory(nullptr);
}

} // namespace
