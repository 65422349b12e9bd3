/*
 * Changes the providers of a context and counts what its nodes and listeners hear of it. Setting a
 * syntax provider, a change inside that provider and its destruction are treated alike: each node
 * is told at once, even within BeginUpdate and EndUpdate, while the events wait for the batch to
 * end. Metadata changes raise only the updated event. The last tests trace the order of the steps,
 * let the set of nodes change while they are being told, and check the log prefix.
 */
#include "VxTestSupport.h"

#include "core/base/VxException.h"
#include "core/base/VxScopeGuard.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/log/TvxStringsLogger.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "fixtures/nodes/TTestContextNode.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace vx;
using vxtest::TTestContextNode;

namespace {

// A dialect whose settings can be changed from the test.
class TTestSyntaxProvider : public TvxBaseSyntaxProvider {
public:
  using TvxBaseSyntaxProvider::TvxBaseSyntaxProvider;
  // Raises the provider's OnChanged without altering a value, which is all a context that follows
  // it needs.
  void ChangeSetting() { SendNotifications(); }
};

// Counts the firings of an event and remembers the senders.
struct Counter {
  int count = 0;
  std::vector<TObject*> senders;
  // Runs after the firing is counted and the sender stored, so an action that throws does not lose
  // the record.
  std::function<void()> action;
  void Fired(TObject* sender)
  {
    ++count;
    senders.push_back(sender);
    if (action)
      action();
  }
};

struct ContextRoad : ::testing::Test {
  // Outlive the context, which reports its providers gone as it is destroyed.
  Counter changed;
  Counter updated;
  // Parent of the providers and declared before the context, so the context is gone before the
  // providers are. A test may still delete a provider itself, since a QObject removes itself from
  // its parent.
  QObject owner;
  TTestSyntaxProvider* syntax = new TTestSyntaxProvider(&owner);
  TTestSyntaxProvider* syntax2 = new TTestSyntaxProvider(&owner);
  TvxBaseMetadataProvider* metadata = new TvxBaseMetadataProvider(&owner);
  TvxBaseSQLContext context;
  std::vector<std::unique_ptr<TTestContextNode>> nodes;

  void SetUp() override
  {
    // Six nodes take slots 0 to 5, and erasing the third leaves slots 0, 1, 3, 4 and 5. From there
    // on, a node's place in the vector no longer equals its slot.
    for (int i = 0; i < 6; ++i)
      nodes.push_back(std::make_unique<TTestContextNode>(&context));
    // A nil slot in the middle must be skipped.
    nodes.erase(nodes.begin() + 2);
    context.OnSyntaxProviderChanged().AddHandler<&Counter::Fired>(&changed);
    context.OnUpdated().AddHandler<&Counter::Fired>(&updated);
  }

  // Compares the total since the nodes were made, not the number since the last check, so the
  // expected value grows through a test.
  void ExpectEveryNodeToldTimes(int times)
  {
    for (const auto& node : nodes)
      EXPECT_EQ(node->ChangedCount(), times) << "node " << node->Index();
  }
};

TEST_F(ContextRoad, StartsWithNothing)
{
  TvxBaseSQLContext fresh;
  EXPECT_EQ(fresh.SyntaxProvider(), nullptr);
  EXPECT_EQ(fresh.MetadataProvider(), nullptr);
  EXPECT_EQ(fresh.MetadataContainer(), nullptr);
  EXPECT_EQ(fresh.Logger(), nullptr);
  EXPECT_FALSE(fresh.IsSyntaxProviderChanged());
  EXPECT_EQ(fresh.AstNodeSlotCount(), 0);
}

TEST_F(ContextRoad, ANewSyntaxProviderOutsideABatchTellsEveryNodeAndReportsOnce)
{
  context.SetSyntaxProvider(syntax);
  EXPECT_EQ(context.SyntaxProvider(), syntax);
  ExpectEveryNodeToldTimes(1);
  EXPECT_EQ(changed.count, 1);
  ASSERT_EQ(changed.senders.size(), 1u);
  EXPECT_EQ(changed.senders[0], static_cast<TObject*>(&context));
  EXPECT_EQ(updated.count, 1);
  EXPECT_FALSE(context.IsSyntaxProviderChanged());
  EXPECT_FALSE(context.IsUpdating());
}

TEST_F(ContextRoad, TheSameSyntaxProviderAgainChangesNothing)
{
  context.SetSyntaxProvider(syntax);
  context.SetSyntaxProvider(syntax);
  ExpectEveryNodeToldTimes(1);
  EXPECT_EQ(changed.count, 1);
  EXPECT_EQ(updated.count, 1);
}

// Two changes in one batch tell the nodes twice but the listeners once. The flag for a changed
// dialect stays up until EndUpdate has reported it.
TEST_F(ContextRoad, InsideABatchNodesAreToldAtOnceAndTheReportWaitsForTheEnd)
{
  context.BeginUpdate();
  context.SetSyntaxProvider(syntax);
  ExpectEveryNodeToldTimes(1);
  context.SetSyntaxProvider(syntax2);
  ExpectEveryNodeToldTimes(2);
  EXPECT_EQ(changed.count, 0);
  EXPECT_TRUE(context.IsSyntaxProviderChanged());
  context.EndUpdate();
  EXPECT_EQ(changed.count, 1);
  EXPECT_EQ(updated.count, 1);
  // The first provider is no longer followed.
  syntax->ChangeSetting();
  ExpectEveryNodeToldTimes(2);
  EXPECT_EQ(changed.count, 1);
}

// Setting the provider and one change outside a batch give two tellings and two reports. The two
// changes inside the batch bring the tellings to 4, but add only a third report.
TEST_F(ContextRoad, TheProvidersOnChangedTakesTheSameRoad)
{
  context.SetSyntaxProvider(syntax);
  syntax->ChangeSetting();
  ExpectEveryNodeToldTimes(2);
  EXPECT_EQ(changed.count, 2);
  EXPECT_EQ(updated.count, 2);

  context.BeginUpdate();
  syntax->ChangeSetting();
  syntax->ChangeSetting();
  ExpectEveryNodeToldTimes(4);
  EXPECT_EQ(changed.count, 2);
  context.EndUpdate();
  EXPECT_EQ(changed.count, 3);
}

TEST_F(ContextRoad, DestroyingTheSyntaxProviderLeavesNoneAndTellsEveryNodeOnce)
{
  context.SetSyntaxProvider(syntax);
  // Drops the report made by setting the provider, so the count below belongs to the destruction
  // alone. The nodes' own counts are not reset, which is why they reach 2.
  changed = {};
  delete syntax;
  EXPECT_EQ(context.SyntaxProvider(), nullptr);
  ExpectEveryNodeToldTimes(2);
  EXPECT_EQ(changed.count, 1);
}

TEST_F(ContextRoad, DestroyingTheMetadataProviderClearsIt)
{
  context.SetMetadataProvider(metadata);
  EXPECT_EQ(context.MetadataProvider(), metadata);
  EXPECT_EQ(updated.count, 1);
  delete metadata;
  EXPECT_EQ(context.MetadataProvider(), nullptr);
  EXPECT_EQ(updated.count, 2);
  // The dialect did not change.
  EXPECT_EQ(changed.count, 0);
  ExpectEveryNodeToldTimes(0);
}

// Both providers are replaced before their new owner is deleted, so the context must end with none
// and not fall back to the first pair, which is still alive.
TEST_F(ContextRoad, DestroyingTheOwnerClearsBothProviders)
{
  context.SetSyntaxProvider(syntax);
  context.SetMetadataProvider(metadata);
  auto* owner2 = new QObject;
  auto* own = new TTestSyntaxProvider(owner2);
  auto* ownMetadata = new TvxBaseMetadataProvider(owner2);
  context.SetSyntaxProvider(own);
  context.SetMetadataProvider(ownMetadata);
  delete owner2;
  EXPECT_EQ(context.SyntaxProvider(), nullptr);
  EXPECT_EQ(context.MetadataProvider(), nullptr);
}

TEST_F(ContextRoad, TwoContextsOnOneProviderBothFollowIt)
{
  Counter otherChanged;
  TvxBaseSQLContext other;
  TTestContextNode otherNode(&other);
  other.OnSyntaxProviderChanged().AddHandler<&Counter::Fired>(&otherChanged);
  context.SetSyntaxProvider(syntax);
  other.SetSyntaxProvider(syntax);
  // The metadata provider is set in the opposite order, so each context subscribes first to one
  // provider and second to the other.
  other.SetMetadataProvider(metadata);
  context.SetMetadataProvider(metadata);

  syntax->ChangeSetting();
  ExpectEveryNodeToldTimes(2);
  EXPECT_EQ(otherNode.ChangedCount(), 2);
  EXPECT_EQ(changed.count, 2);
  EXPECT_EQ(otherChanged.count, 2);

  delete syntax;
  delete metadata;
  EXPECT_EQ(context.SyntaxProvider(), nullptr);
  EXPECT_EQ(other.SyntaxProvider(), nullptr);
  EXPECT_EQ(context.MetadataProvider(), nullptr);
  EXPECT_EQ(other.MetadataProvider(), nullptr);
  // One telling each for setting, changing and destroying the dialect; the end of the metadata
  // provider adds none.
  ExpectEveryNodeToldTimes(3);
  EXPECT_EQ(otherNode.ChangedCount(), 3);
}

TEST_F(ContextRoad, ADestroyedContextIsNoLongerFollowingItsProviders)
{
  auto dead = std::make_unique<TvxBaseSQLContext>();
  dead->SetSyntaxProvider(syntax);
  dead->SetMetadataProvider(metadata);
  // The address only has to be non-null: the test does not use it as a container, and the cast
  // merely satisfies the type.
  dead->SetMetadataContainer(reinterpret_cast<TvxMetadataContainer*>(&owner));
  // A context follows a syntax provider for both its changes and its destruction, and a metadata
  // provider for its destruction. Each of these subscriptions must be gone with the context.
  EXPECT_EQ(syntax->OnChanged().Count(), 1);
  EXPECT_EQ(syntax->OnDestroying().Count(), 1);
  EXPECT_EQ(metadata->OnDestroying().Count(), 1);
  dead.reset();
  EXPECT_EQ(syntax->OnChanged().Count(), 0);
  EXPECT_EQ(syntax->OnDestroying().Count(), 0);
  EXPECT_EQ(metadata->OnDestroying().Count(), 0);
  // Would reach freed memory if the context had stayed subscribed (AddressSanitizer).
  syntax->ChangeSetting();
  delete syntax;
  delete metadata;
}

TEST_F(ContextRoad, AContextGoingAwayReportsTheDialectGone)
{
  Counter goingChanged;
  auto going = std::make_unique<TvxBaseSQLContext>();
  going->OnSyntaxProviderChanged().AddHandler<&Counter::Fired>(&goingChanged);
  going->SetSyntaxProvider(syntax);
  going.reset();
  // One report for setting the dialect and one from the destructor. Listeners must therefore
  // outlive the context, as the counter declared before it does.
  EXPECT_EQ(goingChanged.count, 2);
}

// A throwing listener may stop a change that a caller asked for, but not the end of a provider.
// The failing context subscribed first, so an exception that escaped its handler could keep the
// second context from dropping its pointer.
TEST_F(ContextRoad, AFailingListenerCannotKeepADestroyedProviderInAnyContext)
{
  TvxBaseSQLContext other;
  auto logger = std::make_shared<TvxStringsLogger>();
  context.SetLogger(logger);
  context.SetSyntaxProvider(syntax);
  other.SetSyntaxProvider(syntax);
  // Armed only after the provider is set, because that call reports too and would already throw.
  changed.action = [] { throw std::runtime_error("listener failed"); };
  // Outside destruction the failure reaches the caller of the change.
  EXPECT_THROW(syntax->ChangeSetting(), std::runtime_error);
  EXPECT_NO_THROW(delete syntax);
  EXPECT_EQ(context.SyntaxProvider(), nullptr);
  EXPECT_EQ(other.SyntaxProvider(), nullptr);
  // One line only: the failure during destruction is logged, while the one from ChangeSetting went
  // to its caller and left no line.
  ASSERT_EQ(logger->GetBuffer().size(), 1);
  EXPECT_TRUE(logger->GetBuffer()[0].contains(
      context.LogHelper().Prefix() +
      "SyntaxProviderDestroying: Exception: runtime_error; Message: listener failed"))
      << logger->GetBuffer()[0].toStdString();
}

// The handlers run from OnDestroying, when the provider is already on its way out. A context that
// took it then would have missed the notice and kept a dangling pointer, so the setters throw
// instead.
TEST_F(ContextRoad, AProviderBeingDestroyedIsRefusedAndNothingChanges)
{
  Counter lateChanged;
  TvxBaseSQLContext late;
  late.SetSyntaxProvider(syntax2);
  late.OnSyntaxProviderChanged().AddHandler<&Counter::Fired>(&lateChanged);
  bool refused = false;
  bool refusedMetadata = false;
  TvxNotifyFunction tryToUse([&](TObject*) {
    try {
      late.SetSyntaxProvider(syntax);
    } catch (const EInvalidOperation&) {
      refused = true;
    }
  });
  TvxNotifyFunction tryToUseMetadata([&](TObject*) {
    try {
      late.SetMetadataProvider(metadata);
    } catch (const EInvalidOperation&) {
      refusedMetadata = true;
    }
  });
  // The wrappers are locals, and both providers are deleted before the test returns, so no
  // provider is left holding a handler to a dead object.
  syntax->OnDestroying().AddHandler<&TvxNotifyFunction::Invoke>(&tryToUse);
  metadata->OnDestroying().AddHandler<&TvxNotifyFunction::Invoke>(&tryToUseMetadata);
  delete syntax;
  delete metadata;
  EXPECT_TRUE(refused);
  EXPECT_TRUE(refusedMetadata);
  EXPECT_EQ(late.SyntaxProvider(), syntax2);
  EXPECT_EQ(late.MetadataProvider(), nullptr);
  EXPECT_EQ(lateChanged.count, 0);
  // The refusal must not leave a batch open, or later events would be held back.
  EXPECT_FALSE(late.IsUpdating());
}

// Setting the same pointer again raises nothing, and going back to null counts as a change.
TEST_F(ContextRoad, TheMetadataContainerIsStoredOnChangeOnly)
{
  auto* container = reinterpret_cast<TvxMetadataContainer*>(&owner);
  context.SetMetadataContainer(container);
  context.SetMetadataContainer(container);
  EXPECT_EQ(context.MetadataContainer(), container);
  EXPECT_EQ(updated.count, 1);
  EXPECT_EQ(changed.count, 0);
  context.SetMetadataContainer(nullptr);
  EXPECT_EQ(updated.count, 2);
}

// The two setters run inside one batch, so the updated event fires once and not twice. The
// source's container is set on purpose to show that the copy stays null.
TEST_F(ContextRoad, AssignCopiesBothProvidersInOneBatchButNotTheContainer)
{
  TvxBaseSQLContext source;
  source.SetSyntaxProvider(syntax);
  source.SetMetadataProvider(metadata);
  source.SetMetadataContainer(reinterpret_cast<TvxMetadataContainer*>(&owner));
  context.Assign(&source);
  EXPECT_EQ(context.SyntaxProvider(), syntax);
  EXPECT_EQ(context.MetadataProvider(), metadata);
  EXPECT_EQ(context.MetadataContainer(), nullptr);
  EXPECT_EQ(changed.count, 1);
  EXPECT_EQ(updated.count, 1);
  ExpectEveryNodeToldTimes(1);
  // The copy follows the providers on its own.
  delete metadata;
  EXPECT_EQ(context.MetadataProvider(), nullptr);
  EXPECT_EQ(source.MetadataProvider(), nullptr);
}

// A foreign object and null are both refused before anything is touched, and assigning a context
// to itself does nothing. The counters are cleared first because setting the dialect has already
// fired them.
TEST_F(ContextRoad, AssignFromSomethingElseIsRefusedAndChangesNothing)
{
  context.SetSyntaxProvider(syntax);
  changed = {};
  updated = {};
  TvxUpdatablePersistent stranger;
  EXPECT_THROW(context.Assign(&stranger), EConvertError);
  EXPECT_THROW(context.Assign(nullptr), EConvertError);
  context.Assign(&context);
  EXPECT_EQ(context.SyntaxProvider(), syntax);
  EXPECT_EQ(changed.count, 0);
  EXPECT_EQ(updated.count, 0);
  EXPECT_FALSE(context.IsUpdating());
}

// Records the order of the steps of a change of dialect.
class TTracingContext : public TvxBaseSQLContext {
public:
  // Must be set before the first change of dialect, since the overrides write through it
  // unchecked.
  QStringList* trace = nullptr;

protected:
  // This override and the ones below only note the call and do not run the base version, so no
  // cached state is dropped. That is enough here, as the test parses nothing.
  void InvalidateAggregateNamesCache() override { *trace << "aggregates"; }
  void InvalidateBuiltinFunctionNamesCache() override { *trace << "functions"; }
  void FreeIdentifiersParser() override { *trace << "parser"; }
  void FreeIdentifiersScanner() override { *trace << "scanner"; }
  void FreeComparisonOperatorsList() override { *trace << "operators"; }
};

TEST(ContextChangeOrder, DialectStateIsDroppedBeforeAnyNodeIsToldAndTheReportComesLast)
{
  QStringList trace;
  TvxNotifyFunction report([&](TObject*) { trace << "reported"; });
  TTracingContext context;
  context.trace = &trace;
  std::vector<std::unique_ptr<TTestContextNode>> nodes;
  for (int i = 0; i < 3; ++i) {
    nodes.push_back(std::make_unique<TTestContextNode>(&context));
    nodes.back()->OnChanged = [&trace](TTestContextNode& n) {
      trace << QStringLiteral("node %1").arg(n.Index());
    };
  }
  context.OnSyntaxProviderChanged().AddHandler<&TvxNotifyFunction::Invoke>(&report);
  TTestSyntaxProvider provider;
  context.SetSyntaxProvider(&provider);
  // The cached state of the old dialect goes first, so a node that asks the context something
  // while being told cannot get an old answer. Nodes follow in slot order, and listeners hear of
  // it when all nodes are done.
  EXPECT_EQ(trace, (QStringList{"aggregates", "functions", "parser", "scanner", "operators", "node 0",
                                "node 1", "node 2", "reported"}));
  nodes.clear();
  // The provider is declared after the context and so is destroyed before it. Detaching here means
  // the context no longer follows it by then.
  context.SetSyntaxProvider(nullptr);
}

// The telling must go by slot and look at the current slot count at each step. A stored pointer
// into the list would dangle once it grows, and a count taken at the start would miss the new
// nodes.
TEST(ContextChangeOrder, NodesMadeWhileNodesAreToldAreToldToo)
{
  TvxBaseSQLContext context;
  std::vector<std::unique_ptr<TTestContextNode>> nodes;
  std::vector<std::unique_ptr<TTestContextNode>> extenders;
  // Enough nodes that the ones made while telling move the registry's storage.
  for (int i = 0; i < TvxBaseSQLContext::InitialAstNodeCapacity; ++i)
    nodes.push_back(std::make_unique<TTestContextNode>(&context));
  // Node 0 adds ten nodes the first time it is told. All initial slots are taken at that moment,
  // so the new ones go to the end; the check for empty keeps later tellings from adding more.
  nodes.front()->OnChanged = [&](TTestContextNode&) {
    if (extenders.empty())
      for (int i = 0; i < 10; ++i)
        extenders.push_back(std::make_unique<TTestContextNode>(&context));
  };
  // And one that goes away while an earlier one is told.
  nodes[1]->OnChanged = [&](TTestContextNode&) { nodes[5].reset(); };
  TTestSyntaxProvider provider;
  context.SetSyntaxProvider(&provider);
  // Slot 5 was emptied before its turn, so its pointer is null and is skipped.
  for (const auto& node : nodes) {
    if (node) {
      EXPECT_EQ(node->ChangedCount(), 1) << node->Index();
    }
  }
  for (const auto& node : extenders)
    EXPECT_EQ(node->ChangedCount(), 1) << node->Index();
  // Ten nodes were added and one was removed, which leaves nine more than at the start.
  EXPECT_EQ(context.AstNodeCount(), TvxBaseSQLContext::InitialAstNodeCapacity + 9);
  // Tells the nodes once more, with harmless callbacks: extenders is no longer empty, and nodes[5]
  // is already null.
  context.SetSyntaxProvider(nullptr);
  extenders.clear();
  nodes.clear();
}

TEST(ContextLog, ThePrefixNamesTheContextsClassAndAddress)
{
  TvxBaseSQLContext context;
  // The address is written in upper case hex and padded with zeros to two digits per byte, which
  // is 16 digits for an 8 byte pointer.
  const QString hex = QString::number(reinterpret_cast<quintptr>(&context), 16)
                          .toUpper()
                          .rightJustified(int(sizeof(void*) * 2), u'0');
  EXPECT_EQ(context.LogHelper().Prefix(), QStringLiteral("TvxBaseSQLContext(") + hex + QStringLiteral(")."));
  // A derived context must log its own class name and not that of the base. Its trace stays null,
  // which is fine as its dialect is not changed.
  TTracingContext derived;
  EXPECT_TRUE(derived.LogHelper().Prefix().startsWith(QStringLiteral("TTracingContext(")));
  auto logger = std::make_shared<TvxStringsLogger>();
  context.SetLogger(logger);
  EXPECT_EQ(context.Logger(), logger);
  EXPECT_TRUE(context.LogHelper().IsActive());
}

} // namespace
