// The engine's control services on their own: given-up controls freed in rounds after
// the current call, protection of a control whose handler still runs, and the messages
// to the user.
#include "../QueryModelFixture.h"

#include "core/base/TvxUiDispatcher.h"
#include "model/IvxControl.h"
#include "model/TvxUserMessageParams.h"
#include "model/engine/TvxEngineControlServices.h"

#include <functional>

namespace vx::test {
namespace {

// Writes "free NAME" to a shared log when freed, then runs OnFree.
class TLoggedControl : public IvxDesignerControl {
public:
  TLoggedControl(const QString& name, QStringList& log) : FName(name), FLog(log) {}
  ~TLoggedControl() override
  {
    FLog << QStringLiteral("free ") + FName;
    if (OnFree)
      OnFree();
  }
  void SetVisible(bool) override {}
  void MarkDestroying() override { FDestroying = true; }
  bool IsDestroying() const override { return FDestroying; }
  void Detach() override {}

  std::function<void()> OnFree;

private:
  QString FName;
  QStringList& FLog;
  bool FDestroying = false;
};

class EngineControlServices : public QueryModelTest {
public:
  ~EngineControlServices() override { Engine.SetUiDispatcher(nullptr); }

  // A control handed over to services, observed through the returned pointer.
  TLoggedControl* GiveUp(TvxEngineControlServices& services, const QString& name)
  {
    auto control = std::make_unique<TLoggedControl>(name, Log);
    TLoggedControl* observed = control.get();
    services.DestroyInternalControl(std::move(control));
    return observed;
  }

  TvxManualUiDispatcher Dispatcher;
  QStringList Log;
};

TEST_F(EngineControlServices, GivenUpControlsAreFreedAfterTheCallInRoundsOfOnePost)
{
  Engine.SetUiDispatcher(&Dispatcher);
  TvxEngineControlServices services(Engine);
  TLoggedControl* a = GiveUp(services, "a");
  TLoggedControl* b = GiveUp(services, "b");
  // Freeing b gives up c, as an adapter freeing its children does.
  b->OnFree = [&] { GiveUp(services, "c"); };
  EXPECT_TRUE(a->IsDestroying()) << "a given-up control reacts to nothing any more";
  EXPECT_EQ(services.PendingControlsCount(), 2);
  EXPECT_EQ(Dispatcher.PendingCount(), 1) << "one round for both";
  EXPECT_TRUE(services.IsDestroyContainedControlsMsgPosted());
  EXPECT_TRUE(Log.isEmpty());

  // a's own handler still runs: it survives the rounds; c waits for a round of its own.
  services.PreventInternalControlDestroying(a);
  services.PreventInternalControlDestroying(a);
  EXPECT_EQ(Dispatcher.Drain(), 2);
  EXPECT_EQ(Log, (QStringList{"free b", "free c"}));
  EXPECT_EQ(services.PendingControlsCount(), 1);
  EXPECT_FALSE(services.IsDestroyContainedControlsMsgPosted());

  // Allowing posts nothing; the next round frees it.
  services.AllowInternalControlDestroying(a);
  EXPECT_EQ(Dispatcher.PendingCount(), 0);
  GiveUp(services, "d");
  EXPECT_EQ(Dispatcher.Drain(), 1);
  EXPECT_EQ(Log, (QStringList{"free b", "free c", "free a", "free d"}));
  EXPECT_EQ(services.PendingControlsCount(), 0);
}

TEST_F(EngineControlServices, WithoutADispatcherControlsWaitForARoundOrTheEnd)
{
  {
    TvxEngineControlServices services(Engine);
    GiveUp(services, "a");
    TLoggedControl* kept = GiveUp(services, "kept");
    kept->OnFree = [&] { GiveUp(services, "late"); };
    services.PreventInternalControlDestroying(kept);
    EXPECT_FALSE(services.IsDestroyContainedControlsMsgPosted());
    services.DestroyInternalControlsMsg();
    EXPECT_EQ(Log, QStringList{"free a"});
    // At the end even a protected control goes, and what it gives up after it.
  }
  EXPECT_EQ(Log, (QStringList{"free a", "free kept", "free late"}));
}

TEST_F(EngineControlServices, ARoundPostedBeforeTheServicesEndedFreesNothingTwice)
{
  Engine.SetUiDispatcher(&Dispatcher);
  {
    TvxEngineControlServices services(Engine);
    GiveUp(services, "a");
  }
  EXPECT_EQ(Log, QStringList{"free a"});
  EXPECT_EQ(Dispatcher.Drain(), 1);
  EXPECT_EQ(Log, QStringList{"free a"});

  // The same for the engine's own services when the engine goes first.
  auto engine = std::make_unique<DaderEngine>();
  engine->SetUiDispatcher(&Dispatcher);
  GiveUp(engine->ControlServices(), "b");
  engine.reset();
  EXPECT_EQ(Dispatcher.Drain(), 1);
  EXPECT_EQ(Log, (QStringList{"free a", "free b"}));
}

TEST_F(EngineControlServices, EachMessageReachesTheApplicationWithItsText)
{
  TvxEngineControlServices services(Engine);
  const struct {
    TvxUserMessageId id;
    const char* text;
  } cases[] = {
      {vxMsgColumnNameAlreadyUsed, "The column with same name already exists in the current sub-query."},
      {vxMsgDeletingAliasCauseConflict,
       "Deleting an alias has led to duplicated column names in the current sub-query."},
      {vxMsgSelectingExpressionCauseConflict,
       "Adding this expression has led to duplicated column names in the current sub-query."},
  };
  std::vector<std::pair<int, QString>> received;
  Engine.OnUserMessage = [&](QObject* sender, TvxUserMessageParams& params) {
    EXPECT_EQ(sender, &Engine);
    received.emplace_back(params.MessageId(), params.MessageText());
  };
  for (const auto& c : cases) {
    received.clear();
    services.DoUserMessage(c.id);
    ASSERT_EQ(received.size(), 1u) << c.id;
    EXPECT_EQ(received[0].first, c.id);
    EXPECT_EQ(received[0].second, c.text);
  }
  // Headless, without a handler: nobody to tell, nothing happens.
  Engine.OnUserMessage = nullptr;
  Engine.SetUserInteraction(nullptr);
  EXPECT_NO_THROW(services.DoUserMessage(vxMsgColumnNameAlreadyUsed));
  EXPECT_THROW(services.DoUserMessage(-1), Exception);
}

} // namespace
} // namespace vx::test
