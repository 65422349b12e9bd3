// Designer controls of model objects made through a fake control factory.
#include "ModelTestSupport.h"

#include "core/base/TvxUiDispatcher.h"

#include <QRegularExpression>

#include <array>

#include <gtest/gtest.h>

using namespace vx;
using vx::test::TRecordingOwner;

namespace {

// A window that keeps its geometry in its model object while it does not exist.
class TFakeControl : public IvxDesignerControl, public IvxControl, public IvxStateSaver {
public:
  TFakeControl(QString name, QStringList& log) : FName(std::move(name)), FLog(log) {}
  ~TFakeControl() override { FLog << "free " + FName; }

  void SetVisible(bool visible) override { Visible = visible; }
  // Only the first mark is logged, so a control marked several times still gives one entry and the
  // counts of marks stay exact.
  void MarkDestroying() override
  {
    if (!std::exchange(FDestroying, true))
      FLog << "mark " + FName;
  }
  bool IsDestroying() const override { return FDestroying; }
  void Detach() override { FLog << "release " + FName; }
  void UpdateControlVisualParams(TVorlexControlOwner&) override { ++VisualUpdates; }
  // The owner stores a position and a size, while the control keeps corners. A right edge of 400
  // with a left edge of 240 is saved as width 160, and restoring adds the two again.
  void SaveControlStateToOwner(TVorlexControlOwner& owner) override
  {
    auto& o = static_cast<TRecordingOwner&>(owner);
    o.Left = Geometry.Left;
    o.Top = Geometry.Top;
    o.Width = Geometry.Width();
    o.Height = Geometry.Height();
  }
  void RestoreControlStateFromOwner(TVorlexControlOwner& owner) override
  {
    const auto& o = static_cast<TRecordingOwner&>(owner);
    Geometry = {o.Left, o.Top, o.Left + o.Width, o.Top + o.Height};
  }

  TvxRect Geometry{0, 0, 160, 100};
  bool Visible = false;
  int VisualUpdates = 0;

private:
  QString FName;
  QStringList& FLog;
  bool FDestroying = false;
};

// Names each control after its owner and index, as in "C:1". The colon tells entries of controls
// from those of model objects in the shared log.
class TFakeFactory : public IvxControlFactory {
public:
  explicit TFakeFactory(QStringList& log) : FLog(log) {}
  std::unique_ptr<IvxDesignerControl> CreateControl(TVorlexControlOwner& owner, int index) override
  {
    const QString name = static_cast<TRecordingOwner&>(owner).Name() + ':' + QString::number(index);
    FLog << "create " + name;
    return std::make_unique<TFakeControl>(name, FLog);
  }

private:
  QStringList& FLog;
};

class ControlOwnerControls : public ::testing::Test {
protected:
  // The engine gets plain pointers to the factory and the dispatcher, which belong to the fixture.
  ControlOwnerControls()
  {
    FEngine.SetControlFactory(&FFactory);
    FEngine.SetUiDispatcher(&FDispatcher);
  }

  // The caller must take ownership when parent is null; the tests do so with a
  // TVorlexControlOwnerPtr. The last argument is the number of controls the object asks for.
  TRecordingOwner* Make(const QString& name, TVorlexControlOwner* parent, int controls)
  {
    return new TRecordingOwner(name, FLog, parent, parent, &FEngine, controls);
  }
  // Gives null when there is no control at the index, so a test should use it only after the
  // controls were created.
  static TFakeControl* Control(const TVorlexControlOwner* owner, int index)
  {
    return dynamic_cast<TFakeControl*>(owner->GetControls(index));
  }
  // The prefix becomes part of a regular expression anchored at the start of the entry, so "free
  // A" also finds entries of A1 and A2.
  QStringList Entries(const QString& prefix) const { return FLog.filter(QRegularExpression('^' + prefix)); }

  // The order of these members matters. The factory keeps a reference to the log, and the engine
  // comes last so that it is destroyed first, while the log, factory and dispatcher it works with
  // still exist.
  QStringList FLog;
  TFakeFactory FFactory{FLog};
  TvxManualUiDispatcher FDispatcher;
  DaderEngine FEngine;
};

TEST_F(ControlOwnerControls, ControlsOfTheSubtreeAreMadeInOrderAndShown)
{
  TVorlexControlOwnerPtr<TRecordingOwner> root(Make("R", nullptr, 1));
  TRecordingOwner* child = Make("C", root.get(), 2);
  std::vector<QString> created;
  FEngine.OnAfterCreateControl = [&](QObject* sender, TVorlexControlOwner* owner,
                                     IvxDesignerControl* control) {
    EXPECT_EQ(sender, &FEngine);
    EXPECT_NE(dynamic_cast<TFakeControl*>(control), nullptr);
    created.push_back(static_cast<TRecordingOwner*>(owner)->Name());
  };
  root->CreateControl();
  // An owner's controls come before those of its children, and in index order within one owner.
  EXPECT_EQ(Entries("create"), (QStringList{"create R:0", "create C:0", "create C:1"}));
  EXPECT_EQ(created, (std::vector<QString>{"R", "C", "C"}));
  EXPECT_TRUE(child->ControlsCreated());
  EXPECT_TRUE(Control(child, 1)->Visible);
  EXPECT_EQ(Control(child, 1)->VisualUpdates, 1);
  EXPECT_EQ(child->GetControls(2), nullptr);

  root->DoUpdateContolParams();
  EXPECT_EQ(Control(child, 1)->VisualUpdates, 2);
}

TEST_F(ControlOwnerControls, FreeingASubtreeMarksAllItsControlsBeforeTheFirstIsReleased)
{
  TVorlexControlOwnerPtr<TRecordingOwner> root(Make("R", nullptr, 1));
  TRecordingOwner* a = Make("A", root.get(), 1);
  Make("A1", a, 2);
  Make("A2", a, 1);
  root->CreateControl();
  FLog.clear();

  a->Free();
  const QStringList marks = Entries("mark");
  // One control of A, two of A1 and one of A2. The root's control is outside the freed subtree and
  // stays unmarked.
  EXPECT_EQ(marks.size(), 4) << FLog.join(", ").toStdString();
  // Detach writes the "release" entries. All marks must come earlier, so that no control is let go
  // while another in the subtree still looks alive.
  const qsizetype firstRelease = FLog.indexOf(QRegularExpression("release .*"));
  ASSERT_GE(firstRelease, 0);
  for (const QString& mark : marks)
    EXPECT_LT(FLog.indexOf(mark), firstRelease) << mark.toStdString();
  // Model objects are freed at once and log "free A"; the filter on the colon keeps only the
  // entries of controls, such as "free A:0".
  EXPECT_TRUE(Entries("free").filter(QRegularExpression(":")).isEmpty())
      << "controls are freed after the current event, not inside it";

  EXPECT_EQ(FEngine.PendingControlsCount(), 4);
  // One posted call is enough to free all four waiting controls.
  EXPECT_EQ(FDispatcher.Drain(), 1);
  EXPECT_EQ(FEngine.PendingControlsCount(), 0);
  EXPECT_EQ(Entries("free A").filter(QRegularExpression(":")).size(), 4);
  EXPECT_FALSE(Control(root.get(), 0)->IsDestroying());
}

TEST_F(ControlOwnerControls, RecreatedControlsComeBackWithTheirSavedGeometry)
{
  TVorlexControlOwnerPtr<TRecordingOwner> root(Make("R", nullptr, 0));
  TRecordingOwner* ds = Make("D", root.get(), 1);
  root->CreateControl();
  // These are corners, so the size is 160 by 100, the same as the default; the position is what
  // differs from a new control.
  Control(ds, 0)->Geometry = {240, 130, 400, 230};
  std::vector<TVorlexControlOwner*> beforeDestroy;
  FEngine.OnBeforeDestroyControl = [&](QObject*, TVorlexControlOwner* owner, IvxDesignerControl*) {
    beforeDestroy.push_back(owner);
  };

  // Destroying first saves the geometry into D, which the test reads back below. The root has no
  // controls, so the handler is called for D alone.
  root->DestroyControl();
  EXPECT_EQ(beforeDestroy, std::vector<TVorlexControlOwner*>{ds});
  EXPECT_FALSE(ds->ControlsCreated());
  EXPECT_EQ(ds->GetControls(0), nullptr);
  EXPECT_EQ((std::array{ds->Left, ds->Top, ds->Width, ds->Height}), (std::array{240, 130, 160, 100}));

  root->CreateControl();
  // A new fake control starts at 0, 0, so this position can only have come from the model object.
  EXPECT_EQ(Control(ds, 0)->Geometry, (TvxRect{240, 130, 400, 230}));
  // The handler records into a local that goes before the tree does.
  FEngine.OnBeforeDestroyControl = nullptr;
}

TEST_F(ControlOwnerControls, AProtectedControlOutlivesTheFirstRound)
{
  TVorlexControlOwnerPtr<TRecordingOwner> root(Make("R", nullptr, 1));
  root->CreateControl();
  IvxDesignerControl* control = root->GetControls(0);
  // The protected control is still taken from its owner by DestroyControl, but the first drain
  // leaves it waiting in the engine.
  FEngine.PreventInternalControlDestroying(control);
  root->DestroyControl();
  FDispatcher.Drain();
  EXPECT_EQ(FEngine.PendingControlsCount(), 1);
  FEngine.AllowInternalControlDestroying(control);
  // The first round has already run, so the test posts another one to have the control freed now
  // that the protection is lifted.
  FEngine.PostDestroyContainedControlsMsg();
  FDispatcher.Drain();
  EXPECT_EQ(FEngine.PendingControlsCount(), 0);
  EXPECT_TRUE(FLog.contains("free R:0"));
}

TEST_F(ControlOwnerControls, WithoutAFactoryTheModelRunsHeadless)
{
  // Undoes the factory set by the fixture. CreateControl then makes nothing and does not fail, and
  // change reports are delivered as usual.
  FEngine.SetControlFactory(nullptr);
  TVorlexControlOwnerPtr<TRecordingOwner> root(Make("R", nullptr, 2));
  TRecordingOwner* child = Make("C", root.get(), 1);
  root->CreateControl();
  EXPECT_FALSE(root->ControlsCreated());
  EXPECT_FALSE(child->CanCreateControls());
  EXPECT_EQ(root->GetControls(0), nullptr);
  root->NotifySQLUpdated();
  EXPECT_EQ(root->Deliveries(), 1);
}

} // namespace
