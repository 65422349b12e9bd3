/*
 * Checks how the items of a FROM clause are rearranged when links between them are added, change
 * their join kind or disappear. A table of cases loads SQL through Dader, changes the first
 * select, and compares the text written back with the expected one. The changed model is then
 * searched for unfinished work, and the text is loaded a second time to show that the result is
 * stable; single cases switch one of these steps off. Small syntax providers override one dialect
 * answer each, so a case depends on that rule alone. Provider and reorder option must be set
 * before the query is loaded.
 */
#include "QueryModelFixture.h"

#include "core/ast/TSQLJoinKind.h"
#include "model/TvxDatasource.h"
#include "model/TvxLink.h"

#include <functional>

using namespace vx;
using namespace vx::test;

namespace {

// With this answer a chain of three is written as a bracketed pair joined to the third item, not
// as a flat list.
class TBinaryJoinsProvider : public TvxUniversalSyntaxProvider {
public:
  bool IsForceBinaryANSIJoins() const override { return true; }
};
// Without RIGHT joins the same rows need the operands exchanged: A Right Join B has to be written
// as B Left Outer Join A.
class TNoRightJoinsProvider : public TvxUniversalSyntaxProvider {
public:
  bool IsSupportRightANSIJoin() const override { return false; }
};
// Lets an outer WHERE link be written with (+) while the other answers stay those of the universal
// dialect.
class TOracleJoinsProvider : public TvxUniversalSyntaxProvider {
public:
  bool IsSupportOracleJoins() const override { return true; }
};

class JoinOrder : public QueryModelTest {
public:
  TvxUnionSubDader* First() const { return Dader->FirstSelect(); }
  // Counts through nested groups in the order of the text: for A inner join (B inner join C, D),
  // index 1 is B and index 2 is C.
  TvxDatasource* D(int index) const { return First()->GetDatasources().at(size_t(index)); }

  // No group of the tree asks for another run, no link is left new, and no first item
  // carries a join kind that would never be written.
  static void ExpectSettled(const TvxDatasourceGroup* group, const char* name)
  {
    EXPECT_FALSE(group->IsReorderRequired()) << name;
    // An empty group has no first item to ask.
    if (group->GetCount() > 0) {
      EXPECT_FALSE(group->GetItems(0)->GetJoinKind()) << name;
    }
    for (TvxLink* link : group->Links())
      EXPECT_FALSE(link->IsNew()) << name;
    // Plain datasources fail the cast and are passed over; nested groups are checked by the same
    // rules, down to the innermost one.
    for (int i = 0; i < group->GetCount(); ++i)
      if (auto* nested = dynamic_cast<TvxDatasourceGroup*>(group->GetItems(i)))
        ExpectSettled(nested, name);
  }
};

// The rows share one fixture, so each row sets provider, option and SQL anew instead of relying on
// what the row before left behind.
TEST_F(JoinOrder, TheJoinListFollowsTheLinks)
{
  TBinaryJoinsProvider binary;
  TOracleJoinsProvider oracle;
  TNoRightJoinsProvider noRight;
  const struct {
    const char* name;
    // Null stands for the fixture's own Provider.
    TvxBaseSyntaxProvider* provider;
    const char* sql;
    // Null where loading the text must already give the result, as with a lone bracketed group
    // that is dissolved.
    std::function<void(JoinOrder&)> change;
    const char* expected;
    // False where reordering is off: the order stays as it was, so the model need not be free of
    // pending work.
    bool settles = true;
    // The stand-in dialects only pretend to know the old outer-join marks.
    bool reads = true;
    // Switching the rule empties the query, so it is set before the query loads.
    bool reorders = true;
  } cases[] = {
      {"a new link joins two items", nullptr, "select 1 from A, B",
       [](JoinOrder& t) { t.First()->AddLink(t.D(0), "x", t.D(1), "y"); },
       "Select 1 From A Inner Join B On A.x = B.y"},
      {"the item a condition waits for comes first, the new link flips", nullptr,
       "select 1 from A, B inner join C on A.x = C.x",
       [](JoinOrder& t) { t.First()->AddLink(t.D(1), "k", t.D(2), "k"); },
       "Select 1 From A Inner Join C On A.x = C.x Inner Join B On B.k = C.k"},
      {"unconnected pairs are separated by a comma", nullptr, "select 1 from A, B, C, D",
       [](JoinOrder& t) {
         // The two links share no item, so A-B and C-D are separate chains and no condition can
         // connect them.
         t.First()->AddLink(t.D(0), "x", t.D(1), "y");
         t.First()->AddLink(t.D(2), "x", t.D(3), "y");
       },
       "Select 1 From A Inner Join B On A.x = B.y, C Inner Join D On C.x = D.y"},
      {"an unlinked item leaves its nested group", nullptr,
       "select 1 from A inner join (B inner join C on B.k = C.k, D) on A.n = B.n",
       [](JoinOrder& t) { t.First()->AddLink(t.D(1), "z", t.D(2), "z"); },
       "Select 1 From A Inner Join (B Inner Join C On B.k = C.k And B.z = C.z) On A.n = B.n, D"},
      {"a link of a lone item is dropped", nullptr, "select 1 from A",
       [](JoinOrder& t) { t.First()->AddLink(t.D(0), t.D(0), "A.q > 1"); }, "Select 1 From A"},
      {"a lone nested group is dissolved", nullptr, "select 1 from (A inner join B on A.x = B.y)", nullptr,
       "Select 1 From A Inner Join B On A.x = B.y"},
      // Its items keep their order and join kinds: * returns their columns so, and an ON
      // condition sees the items before it.
      {"a dissolved group keeps its layout", nullptr, "select * from (A, B inner join C on C.k > 1)", nullptr,
       "Select * From A, B Inner Join C On C.k > 1"},
      {"a dissolved group keeps its commas", nullptr, "select * from (A, B) where A.x = B.y", nullptr,
       "Select * From A, B Where A.x = B.y"},
      {"WHERE links of a dissolved group stay out of the layout", nullptr,
       "select 1 from (A left join B on B.x = A.y) where A.k = B.k", nullptr,
       "Select 1 From A Left Outer Join B On B.x = A.y Where A.k = B.k"},
      {"an inner lone group is dissolved into its nested group", nullptr,
       "select 1 from ((A left join B on B.x = A.y)) inner join C on C.k = A.k", nullptr,
       "Select 1 From (A Left Outer Join B On B.x = A.y) Inner Join C On C.k = A.k"},
      {"binary joins nest in pairs", &binary, "select 1 from A, B, C",
       [](JoinOrder& t) {
         // B is an end of both links, so the three items form one chain; A and B make the inner
         // pair and the second link joins C to it.
         t.First()->AddLink(t.D(0), "x", t.D(1), "y");
         t.First()->AddLink(t.D(1), "k", t.D(2), "k");
       },
       "Select 1 From (A Inner Join B On A.x = B.y) Inner Join C On B.k = C.k"},
      {"reordering off moves nothing", nullptr, "select 1 from A, B inner join C on A.x = C.x",
       [](JoinOrder& t) { t.First()->AddLink(t.D(1), "k", t.D(2), "k"); },
       "Select 1 From A, B Inner Join C On A.x = C.x And B.k = C.k", false, true, false},
      {"a WHERE link takes over the outer side of the join", &oracle,
       "select 1 from A left join B on A.x = B.y",
       [](JoinOrder& t) { t.First()->AddLink(t.D(0), "k", t.D(1), "k", lpWhere); },
       "Select 1 From A Left Outer Join B On A.x = B.y Where A.k = B.k(+)", true, false},
      {"a flipped link gives the sides it had before", nullptr, "select 1 from A, B left join C on A.x = C.x",
       [](JoinOrder& t) { t.First()->AddLink(t.D(1), "k", t.D(2), "k"); },
       "Select 1 From A Left Outer Join C On A.x = C.x Left Outer Join B On B.k = C.k"},
      {"a RIGHT join becomes the partner's LEFT join", &noRight, "select 1 from A inner join B on A.x = B.y",
       [](JoinOrder& t) { t.D(1)->SetJoinKindClass(&TSQLJoinKindRight::StaticClass()); },
       "Select 1 From B Left Outer Join A On A.x = B.y"},
      // C keeps all its rows only when the join before it stays whole.
      {"a RIGHT join in a chain becomes a LEFT join of the bracketed chain", &noRight,
       "select 1 from A inner join B on A.x = B.y inner join C on B.k = C.k",
       [](JoinOrder& t) { t.D(2)->SetJoinKindClass(&TSQLJoinKindRight::StaticClass()); },
       "Select 1 From C Left Outer Join (A Inner Join B On A.x = B.y) On B.k = C.k"},
  };
  for (const auto& c : cases) {
    // The provider comes before SetSql because the text is read by the rules of the dialect that
    // is set at that moment.
    Engine.SetSyntaxProvider(c.provider ? c.provider : &Provider);
    Engine.SetCanReorderDatasources(c.reorders);
    Dader->SetSql(c.sql);
    // Calling an empty std::function would throw, so rows without a change are skipped here.
    if (c.change)
      c.change(*this);
    // Compared as std::string, which googletest prints as readable text; the row's name tells
    // which case failed.
    EXPECT_EQ(Sql().toStdString(), c.expected) << c.name;
    if (c.settles)
      ExpectSettled(First()->FromGroup(), c.name);
    // What the run wrote reads back the same.
    if (!c.reads)
      continue;
    // Loads the model's own output. If the first comparison passed, this is the expected text, and
    // a second load must find nothing left to move.
    Dader->SetSql(Sql());
    EXPECT_EQ(Sql().toStdString(), c.expected) << c.name;
  }
}

// B carries the links to A and to C, while D is linked to A directly. Without B, D still has its
// condition and follows A, but C has none left, so it goes behind a comma at the end.
TEST_F(JoinOrder, RemovingTheMiddleItemOfAChainSeparatesTheRest)
{
  Dader->SetSql(
      "select 1 from A inner join B on A.x = B.x inner join C on B.y = C.y inner join D on A.z = D.z");
  // Index 1 is B. The removal can be refused, and then the text below would prove nothing, hence
  // the assertion.
  ASSERT_TRUE(D(1)->TryRemove());
  EXPECT_EQ(Sql(), "Select 1 From A Inner Join D On A.z = D.z, C");
}

} // namespace
