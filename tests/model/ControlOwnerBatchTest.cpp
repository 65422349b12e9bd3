// Change reports, batches and the cached result tree of model objects.
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace vx;
using vx::test::TRecordingOwner;

namespace {

// Objects made here write their name to FLog on each delivery and "free" plus their name when they
// are freed, so a test can compare the order of events as a plain list. No batch is open at the
// start of a test.
class ControlOwnerBatch : public ::testing::Test {
protected:
  // Later roots go first: an update parent may then die before an update child that
  // another root owns (an object moved to another update parent), which must not leave
  // the child pointing at freed memory.
  ~ControlOwnerBatch() override
  {
    while (!FRoots.empty())
      FRoots.pop_back();
  }
  // A child gets the same object as owner and as update parent; tests that need the two to differ
  // call SetUpdateParent later. The returned pointer is not the caller's to delete: FRoots holds
  // the roots, and a child goes with its owner.
  TRecordingOwner* Make(const QString& name, TVorlexControlOwner* parent)
  {
    if (!parent) {
      FRoots.emplace_back(new TRecordingOwner(name, FLog, nullptr, nullptr, &FEngine));
      return FRoots.back().get();
    }
    return new TRecordingOwner(name, FLog, parent, parent, &FEngine);
  }

  // The engine and the log are declared before the roots so that they outlive them: objects are
  // built with the engine's address and still write to the log while being freed.
  DaderEngine FEngine;
  QStringList FLog;
  std::vector<TVorlexControlOwnerPtr<TRecordingOwner>> FRoots;
};

TEST_F(ControlOwnerBatch, AReportOutsideEveryBatchIsDeliveredAtOnce)
{
  TRecordingOwner* root = Make("R", nullptr);
  int updated = 0;
  TvxNotifyFunction onUpdated([&](TObject* sender) {
    EXPECT_EQ(sender, root);
    ++updated;
  });
  root->OnUpdated().AddHandler<&TvxNotifyFunction::Invoke>(&onUpdated);
  root->NotifySQLUpdated();
  EXPECT_EQ(FLog, QStringList{"R"});
  EXPECT_EQ(updated, 1);
  EXPECT_FALSE(root->IsUpdating());
  EXPECT_FALSE(root->IsSQLUpdatePending());
}

TEST_F(ControlOwnerBatch, TenChangesInOneBatchGiveOneDeliveryAtTheOutermostEnd)
{
  TRecordingOwner* root = Make("R", nullptr);
  TRecordingOwner* item = Make("I", root);
  root->BeginUpdate();
  // This batch lies inside the root's, so its end is not the outermost one and must deliver
  // nothing.
  item->BeginUpdate();
  for (int i = 0; i < 10; ++i)
    item->NotifySQLUpdated();
  item->EndUpdate();
  EXPECT_TRUE(FLog.isEmpty()) << "nothing is delivered before the outermost end";
  root->EndUpdate();
  // The ten reports merge into one. The root delivers too, although nothing reported on it
  // directly, because a child's report climbs to its parents.
  EXPECT_EQ(item->Deliveries(), 1);
  EXPECT_EQ(root->Deliveries(), 1);
  EXPECT_EQ(FLog, (QStringList{"I", "R"}));
}

TEST_F(ControlOwnerBatch, NestedBatchesDeliverChildrenBeforeParentsAndTheLastSiblingFirst)
{
  TRecordingOwner* root = Make("R", nullptr);
  TRecordingOwner* a = Make("A", root);
  TRecordingOwner* a1 = Make("A1", a);
  TRecordingOwner* b = Make("B", root);
  // The two batches are opened on siblings and none on the root. Whether anything is delivered
  // still depends on the whole tree, so A has to wait for B.
  a->BeginUpdate();
  b->BeginUpdate();
  a1->NotifySQLUpdated();
  b->NotifySQLUpdated();
  a->EndUpdate();
  EXPECT_TRUE(FLog.isEmpty()) << "a batch elsewhere in the tree is still open";
  b->EndUpdate();
  // B is the last sibling and goes first. Then A1 comes before its parent A, and R closes the
  // list.
  EXPECT_EQ(FLog, (QStringList{"B", "A1", "A", "R"}));
}

TEST_F(ControlOwnerBatch, AReportMadeDuringItsOwnDeliveryIsDeliveredAgainInTheSameEnd)
{
  TRecordingOwner* root = Make("R", nullptr);
  TRecordingOwner* item = Make("I", root);
  bool reported = false;
  TvxNotifyFunction again([&](TObject*) {
    // The exchange lets the handler report only once; without it each delivery would ask for
    // another and the end of the batch would never settle.
    if (!std::exchange(reported, true))
      item->NotifySQLUpdated();
  });
  item->OnUpdated().AddHandler<&TvxNotifyFunction::Invoke>(&again);
  root->BeginUpdate();
  item->NotifySQLUpdated();
  root->EndUpdate();
  EXPECT_EQ(item->Deliveries(), 2);
  EXPECT_EQ(root->Deliveries(), 1) << "the parent delivers once, after its child settled";
  EXPECT_EQ(FLog, (QStringList{"I", "I", "R"}));
  EXPECT_FALSE(item->IsUpdating());
}

TEST_F(ControlOwnerBatch, AnObjectCreatedInsideARunningBatchJoinsItAndDeliversWithIt)
{
  TRecordingOwner* root = Make("R", nullptr);
  root->BeginUpdate();
  // The new object counts as updating without a BeginUpdate of its own, and the root's end
  // releases it as well.
  TRecordingOwner* late = Make("L", root);
  EXPECT_TRUE(late->IsUpdating());
  late->NotifySQLUpdated();
  EXPECT_TRUE(FLog.isEmpty());
  root->EndUpdate();
  EXPECT_EQ(FLog, (QStringList{"L", "R"}));
  EXPECT_FALSE(late->IsUpdating());
}

// Batches opened inside a running batch of the root are counted by the root alone;
// what they deliver, and when, stays as if every level had been raised.
TEST_F(ControlOwnerBatch, BatchesNestedInARunningBatchDeliverOnlyAtTheOutermostEnd)
{
  TRecordingOwner* root = Make("R", nullptr);
  TRecordingOwner* a = Make("A", root);
  root->BeginUpdate();
  // The counter is static and goes on across objects and tests, so only the difference is
  // meaningful.
  const std::uint64_t before = TVorlexControlOwner::BeginUpdateInternalCount();
  for (int i = 0; i < 3; ++i) {
    a->BeginUpdate();
    // Three objects are made under A, each raised once on joining, which gives the 3 checked
    // below. They deliver in reverse order of creation: L2, L1, L0.
    Make("L" + QString::number(i), a)->NotifySQLUpdated();
    a->EndUpdate();
  }
  // Each new object joins the batch once; the nested batches raise nothing.
  EXPECT_EQ(TVorlexControlOwner::BeginUpdateInternalCount() - before, 3u);
  EXPECT_TRUE(FLog.isEmpty());
  EXPECT_TRUE(a->IsUpdating());
  root->EndUpdate();
  EXPECT_EQ(FLog, (QStringList{"L2", "L1", "L0", "A", "R"}));
  EXPECT_FALSE(a->IsUpdating());
}

TEST_F(ControlOwnerBatch, ARootWithNestedBatchesJoiningATreeBringsThemAlong)
{
  TRecordingOwner* top = Make("T", nullptr);
  TRecordingOwner* root = Make("R", nullptr);
  TRecordingOwner* item = Make("I", root);
  root->BeginUpdate();
  item->BeginUpdate();
  item->NotifySQLUpdated();
  // At this point the root has two open batches, its own and the one on I. Both must move to T, or
  // the two ends that follow would not balance there.
  root->SetUpdateParent(top);
  EXPECT_TRUE(top->IsUpdating());
  item->EndUpdate();
  EXPECT_TRUE(FLog.isEmpty()) << "the root's own batch is still open";
  root->EndUpdate();
  // I reports to its owner R, whose report climbs to its new update parent T.
  EXPECT_EQ(FLog, (QStringList{"I", "R", "T"}));
  EXPECT_FALSE(top->IsUpdating());
  EXPECT_FALSE(item->IsUpdating());
}

TEST_F(ControlOwnerBatch, AnObjectCreatedDuringADeliveryIsBroughtDownWithTheTree)
{
  TRecordingOwner* root = Make("R", nullptr);
  TRecordingOwner* item = Make("I", root);
  TRecordingOwner* late = nullptr;
  // The object is made in the middle of a delivery, when the tree is already on its way out of the
  // update. It must not stay stuck in the updating state once that delivery is over.
  TvxNotifyFunction create([&](TObject*) {
    if (!late)
      late = Make("L", root);
  });
  item->OnUpdated().AddHandler<&TvxNotifyFunction::Invoke>(&create);
  item->NotifySQLUpdated();
  ASSERT_NE(late, nullptr);
  EXPECT_FALSE(late->IsUpdating());
  EXPECT_FALSE(root->IsUpdating());
  late->NotifySQLUpdated();
  EXPECT_EQ(late->Deliveries(), 1) << "the new object's own reports are delivered again";
}

TEST_F(ControlOwnerBatch, AFailingDeliveryLeavesTheBracketsBalanced)
{
  class TFailing : public TRecordingOwner {
  public:
    using TRecordingOwner::TRecordingOwner;
    // Makes the first delivery throw; the exchange clears it, so the second one goes through.
    bool Fail = true;

  protected:
    void DoSQLUpdated() override
    {
      // The base class runs first, so the failed delivery is logged too. That is why the test
      // clears the log before the second report.
      TRecordingOwner::DoSQLUpdated();
      if (std::exchange(Fail, false))
        throw Exception("delivery failed");
    }
  };
  TRecordingOwner* root = Make("R", nullptr);
  auto* failing = new TFailing("F", FLog, root, root, &FEngine);
  EXPECT_THROW(failing->NotifySQLUpdated(), Exception);
  EXPECT_FALSE(failing->IsUpdating());
  EXPECT_FALSE(root->IsUpdating());
  // A failed delivery does not leave the report pending, so it takes a new report to deliver
  // again.
  EXPECT_FALSE(failing->IsSQLUpdatePending());
  FLog.clear();
  failing->NotifySQLUpdated();
  EXPECT_EQ(FLog, (QStringList{"F", "R"}));
}

TEST_F(ControlOwnerBatch, MovingToAnotherUpdateParentCarriesTheOpenBatches)
{
  TRecordingOwner* first = Make("P1", nullptr);
  TRecordingOwner* second = Make("P2", nullptr);
  TRecordingOwner* item = Make("I", first);
  item->BeginUpdate();
  item->NotifySQLUpdated();
  FLog.clear();
  item->SetUpdateParent(second);
  // The open batch leaves P1 and now holds P2 up; the single EndUpdate on the item then has to
  // close it in P2.
  EXPECT_FALSE(first->IsUpdating());
  EXPECT_TRUE(second->IsUpdating());
  item->EndUpdate();
  EXPECT_FALSE(second->IsUpdating());
  // Only the item's own deliveries are counted here, since its owner is still P1 while its update
  // parent is P2.
  EXPECT_EQ(FLog.count("I"), 1);
}

// The batch open below a moving object goes along, and the objects below it report to
// and batch in their new tree from then on.
TEST_F(ControlOwnerBatch, MovingAnObjectCarriesTheOpenBatchesBelowIt)
{
  TRecordingOwner* first = Make("P1", nullptr);
  TRecordingOwner* second = Make("P2", nullptr);
  TRecordingOwner* item = Make("I", first);
  TRecordingOwner* leaf = Make("L", item);
  leaf->BeginUpdate();
  leaf->NotifySQLUpdated();
  // The batch was opened on the leaf, not on the object being moved, so the move has to account
  // for the levels below as well.
  item->SetUpdateParent(second);
  EXPECT_FALSE(first->IsUpdating());
  EXPECT_TRUE(second->IsUpdating());
  leaf->EndUpdate();
  EXPECT_FALSE(second->IsUpdating());
  EXPECT_FALSE(leaf->IsUpdating());
  EXPECT_EQ(leaf->Deliveries(), 1);
  FLog.clear();
  leaf->BeginUpdate();
  EXPECT_TRUE(second->IsUpdating());
  EXPECT_FALSE(first->IsUpdating());
  leaf->EndUpdate();
  // Builds and caches the new root's tree. The leaf's report must drop it, so the next call builds
  // the second one.
  ASSERT_NE(second->GetResultASTInternal(), nullptr);
  leaf->NotifySQLUpdated();
  second->GetResultASTInternal();
  EXPECT_EQ(second->TreesBuilt(), 2) << "the report dropped the new root's tree";
  EXPECT_TRUE(FLog.contains("P2"));
  EXPECT_FALSE(second->IsUpdating());
}

TEST_F(ControlOwnerBatch, EveryReportDropsTheCachedTreesUpToTheRoot)
{
  TRecordingOwner* root = Make("R", nullptr);
  TRecordingOwner* item = Make("I", root);
  // Both trees have to be cached first, as otherwise the report would have nothing to drop. Each
  // object then ends with two builds, one before the report and one after.
  ASSERT_NE(root->GetResultASTInternal(), nullptr);
  ASSERT_NE(item->GetResultASTInternal(), nullptr);
  EXPECT_EQ(root->GetResultASTInternal(), root->GetResultASTInternal()) << "cached until a change";
  item->NotifySQLUpdated();
  root->GetResultASTInternal();
  item->GetResultASTInternal();
  EXPECT_EQ(root->TreesBuilt(), 2);
  EXPECT_EQ(item->TreesBuilt(), 2);

  // GetResultAST hands out a tree that the caller owns, a different one on each call, while
  // GetResultASTInternal returns the cached tree.
  const std::unique_ptr<TastNode> one = item->GetResultAST();
  const std::unique_ptr<TastNode> two = item->GetResultAST();
  ASSERT_TRUE(one && two);
  EXPECT_NE(one.get(), two.get());
  EXPECT_NE(one.get(), item->GetResultASTInternal());

  item->BuildsTree = false;
  // The report drops the tree cached earlier, so the next request has to build and finds that
  // there is none.
  item->NotifySQLUpdated();
  EXPECT_EQ(item->GetResultAST(), nullptr);
  EXPECT_EQ(item->GetResultSQL(), QString());
}

TEST_F(ControlOwnerBatch, FreeingAnObjectFreesItsChildrenLastFirstAndLeavesItsOwner)
{
  TRecordingOwner* root = Make("R", nullptr);
  TRecordingOwner* a = Make("A", root);
  Make("A1", a);
  Make("A2", a);
  Make("B", root);
  // The pointer a is invalid from here on. Freeing also takes the object out of the root's child
  // list and its update child list, so B alone is left in both.
  a->Free();
  EXPECT_EQ(FLog, (QStringList{"free A2", "free A1", "free A"}));
  ASSERT_EQ(root->GetChildCount(), 1);
  EXPECT_EQ(static_cast<TRecordingOwner*>(root->GetChild(0))->Name(), "B");
  EXPECT_EQ(root->GetUpdateChildCount(), 1);
}

} // namespace
