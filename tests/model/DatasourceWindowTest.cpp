// What the model tells a datasource window, through a fake window that records it.
#include "QueryModelFixture.h"

#include "model/IvxControl.h"
#include "model/TvxDatasource.h"

using namespace vx;
using namespace vx::test;

namespace {

// A datasource window that keeps its geometry in the datasource while it does not
// exist, as the designer's window does.
class TFakeWindow : public IvxDesignerControl,
                    public IvxDatasourceControl,
                    public IvxStateSaver,
                    public IvxControl {
public:
  void SetVisible(bool) override {}
  void MarkDestroying() override {}
  bool IsDestroying() const override { return false; }
  void Detach() override {}

  void ReloadFieldsList() override {}
  // Only counts. Creating the window may already have raised the count, so a test compares it with
  // a value taken just before the step it checks.
  void UpdateChecksOnFields() override { ++ChecksShown; }
  QString GetCaption() const override { return FCaption; }
  void SetCaption(const QString& caption) override { FCaption = caption; }
  TvxRect CalcFieldRect(const TSQLQualifiedName*) const override { return {}; }
  void SetOptimalHeight() override {}
  void TuneSize() override {}

  // Hands over the rectangle as position plus size. The cast is unchecked and relies on the
  // factory below, which makes windows for datasources only.
  void SaveControlStateToOwner(TVorlexControlOwner& owner) override
  {
    auto& datasource = static_cast<TvxDatasource&>(owner);
    datasource.SetLeft(Geometry.Left);
    datasource.SetTop(Geometry.Top);
    datasource.SetWidth(Geometry.Width());
    datasource.SetHeight(Geometry.Height());
  }
  void RestoreControlStateFromOwner(TVorlexControlOwner& owner) override
  {
    auto& datasource = static_cast<TvxDatasource&>(owner);
    // The datasource keeps a size while the rectangle keeps edges, so the far edges are sums: left
    // 300 with width 180 gives right 480, top 40 with height 90 gives bottom 130.
    Geometry = {datasource.GetLeft(), datasource.GetTop(), datasource.GetLeft() + datasource.GetWidth(),
                datasource.GetTop() + datasource.GetHeight()};
  }
  void UpdateControlVisualParams(TVorlexControlOwner&) override { ++VisualUpdates; }

  // A move by the user: the window tells its datasource.
  void MoveTo(TVorlexControlOwner& owner, int left, int top)
  {
    // The new rectangle is built completely before it is assigned, so Width() and Height() still
    // measure the old one. A window of 180 by 90 moved to 50, 60 becomes {50, 60, 230, 150}.
    Geometry = {left, top, left + Geometry.Width(), top + Geometry.Height()};
    SaveControlStateToOwner(owner);
  }

  TvxRect Geometry{0, 0, 160, 100};
  int ChecksShown = 0;
  int VisualUpdates = 0;

private:
  QString FCaption;
};

class TFakeWindowFactory : public IvxControlFactory {
public:
  // Gives a datasource one window, at index 0, and null for any other owner or index. The caller
  // owns the result; Last merely points at it.
  std::unique_ptr<IvxDesignerControl> CreateControl(TVorlexControlOwner& owner, int index) override
  {
    if (!dynamic_cast<TvxDatasource*>(&owner) || index != 0)
      return nullptr;
    auto window = std::make_unique<TFakeWindow>();
    Last = window.get();
    return window;
  }
  TFakeWindow* Last = nullptr;
};

class DatasourceWindow : public QueryModelTest {
public:
  DatasourceWindow() { Engine.SetControlFactory(&Factory); }
  // Factory is a member of this class and is destroyed before the base fixture. The window
  // therefore goes first, then the engine stops creating controls and lets go of the factory's
  // address.
  ~DatasourceWindow() override
  {
    Dader->DestroyControl();
    Engine.SetControlsCreated(false);
    Engine.SetControlFactory(nullptr);
  }
  // Loads sql and creates the controls; the window of the first datasource.
  TFakeWindow* Show(const QString& sql)
  {
    // The text is loaded first so that the datasource exists by the time controls are created for
    // it.
    Dader->SetSql(sql);
    Engine.SetControlsCreated(true);
    Dader->CreateControl();
    TvxDatasource* datasource = First();
    // Null when the query has no datasource or control 0 is not the fake window, which is why the
    // tests assert the result before using it.
    return datasource ? dynamic_cast<TFakeWindow*>(datasource->GetControls(0)) : nullptr;
  }
  // Reads the list anew on each call, so a test that loads another text gets the datasource of
  // that text and not a stale pointer.
  TvxDatasource* First() const
  {
    const std::vector<TvxDatasource*> list = Dader->FirstSelect()->GetDatasources();
    return list.empty() ? nullptr : list.front();
  }

  TFakeWindowFactory Factory;
};

TEST_F(DatasourceWindow, NewChecksReachTheWindow)
{
  TFakeWindow* window = Show("select o.a from Orders o");
  ASSERT_TRUE(window);
  const int before = window->ChecksShown;
  First()->UpdateChecks();
  EXPECT_EQ(window->ChecksShown, before + 1);
}

TEST_F(DatasourceWindow, PositionAndSizeSettersMoveAnExistingWindow)
{
  TFakeWindow* window = Show("select o.a from Orders o");
  ASSERT_TRUE(window);
  TvxDatasource* o = First();
  o->SetLeft(300);
  o->SetTop(40);
  o->SetWidth(180);
  o->SetHeight(90);
  EXPECT_EQ(window->Geometry, (TvxRect{300, 40, 480, 130}));
  EXPECT_EQ(o->GetLeft(), 300);

  // A move of the window itself reaches the datasource and stays where the user put it.
  window->MoveTo(*o, 50, 60);
  EXPECT_EQ(window->Geometry, (TvxRect{50, 60, 230, 150}));
  EXPECT_EQ(o->GetLeft(), 50);
  EXPECT_EQ(o->GetTop(), 60);
}

TEST_F(DatasourceWindow, VisualSettingsReachTheModelsWindowsWithoutAFrame)
{
  TFakeWindow* window = Show("select o.a from Orders o");
  ASSERT_TRUE(window);
  const int before = window->VisualUpdates;
  // Called on the engine, not on the datasource: the update has to find its way to the window
  // through the model, exactly once.
  Engine.DoUpdateControlParams();
  EXPECT_EQ(window->VisualUpdates, before + 1);
}

TEST_F(DatasourceWindow, RemovingTheLastDatasourceLeavesNoFromClause)
{
  Show("select * from Orders");
  ASSERT_TRUE(First()->TryRemove());
  EXPECT_EQ(Sql(), "Select *");
  Dader->SetSql("select o.a from Orders o");
  ASSERT_TRUE(First()->TryRemove());
  EXPECT_EQ(Sql(), "Select *");
}

} // namespace
