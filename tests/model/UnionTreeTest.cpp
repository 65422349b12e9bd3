/*
 * Checks how a query's union members and bracketed groups are built from SQL text, moved, deleted,
 * added and shown in controls. A test loads text with SetSql, calls an edit or gesture on a member
 * or group, and then compares the SQL written back, and often the flat member order, with fixed
 * expectations. The tests share the fixture's Dader and Engine, so one that lends the engine a
 * local syntax provider puts the fixture's own back before it ends. Fake controls stand in for the
 * designer's widgets and keep the last values the model gave them.
 */
#include "QueryModelFixture.h"

#include "core/ast/TSQLSelectStatement.h"
#include "core/base/VxException.h"
#include "core/builder/TSQLVavezar.h"

#include <functional>

using namespace vx;
using namespace vx::test;

namespace {

class UnionTree : public QueryModelTest {
public:
  // Gives null when the item at the index is a plain member, so a non-null result also proves that
  // the brackets became a group. The gestures below call through the result unchecked, so their
  // index must be that of a group.
  TvxUnionGroup* Group(int index) const { return dynamic_cast<TvxUnionGroup*>(Dader->GetItems(index)); }
  // The text as the parser and the expression builder give it, without the model.
  QString Parsed(const QString& sql)
  {
    return Context().ParseSelect(sql)->SimpleSQL(Context().SQLVavezarExpression());
  }
};

// A dialect that has no unions at all.
class TNoUnionsProvider : public TvxUniversalSyntaxProvider {
public:
  // This answer is behind the exception that Add raises for a second member and behind the
  // disabled menu entries further down.
  bool IsSupportUnions() const override { return false; }
  bool IsSupportBracketsInUnions() const override { return false; }
};

// One fake control for every kind: it records what the model tells it.
class TFakeControl : public IvxDesignerControl,
                     public IvxSubDaderControl,
                     public IvxUnionOperatorControl,
                     public IvxUnionSubDaderNavButtonControl {
public:
  bool Visible = false;
  QString Op;
  bool All = false;
  bool Active = false;
  // A count, not a flag, so a test can note it before a gesture and see that another alignment
  // followed.
  int Aligns = 0;
  QString Caption;

  void SetVisible(bool visible) override { Visible = visible; }
  void MarkDestroying() override {}
  bool IsDestroying() const override { return false; }
  void Detach() override {}
  void Activate() override {}
  void SetCaption(const QString& caption) override { Caption = caption; }
  void AlignUnionNavBar() override { ++Aligns; }
  QWidget* GetUnionNavBar() const override { return nullptr; }
  void SetUnionOperator(const QString& op) override { Op = op; }
  void SetAll(bool all) override { All = all; }
  void SetActive(bool active) override { Active = active; }
};

// The requested kind is ignored and the same class is returned for each one, which is why
// TFakeControl has to implement all four control interfaces.
class TFakeControlFactory : public IvxControlFactory {
public:
  std::unique_ptr<IvxDesignerControl> CreateControl(TVorlexControlOwner&, int) override
  {
    return std::make_unique<TFakeControl>();
  }
};

TFakeControl* Fake(IvxDesignerControl* control)
{
  // A null control, or one of another class, comes back as null. Most checks dereference the
  // result directly, so a control that was not created crashes the test instead of failing an
  // expectation.
  return dynamic_cast<TFakeControl*>(control);
}

TEST_F(UnionTree, ALoadedChainKeepsItsMembersOperatorsAndOrder)
{
  // The brackets nest c and d one level down: the top level has three items (a, b and the group),
  // while the flat list has four names.
  const QString sql =
      "select 1 from a union select 1 from b union all (select 1 from c except select 1 from d)";
  Dader->SetSql(sql);

  ASSERT_EQ(Dader->GetCount(), 3);
  TvxUnionGroup* group = Group(2);
  ASSERT_TRUE(group);
  EXPECT_EQ(Dader->GetItems(0), U("a"));
  EXPECT_EQ(Dader->GetItems(1), U("b"));
  // An operator belongs to the item that follows it: the first union is kept by b, the "union all"
  // by the group as a whole, and the except by d.
  EXPECT_EQ(U("b")->GetUnionOperator().toLower(), "union");
  EXPECT_FALSE(U("b")->GetUnionAllFlag());
  EXPECT_EQ(group->GetUnionOperator().toLower(), "union");
  EXPECT_TRUE(group->GetUnionAllFlag());
  ASSERT_EQ(group->GetCount(), 2);
  EXPECT_EQ(group->GetItems(1), U("d"));
  EXPECT_EQ(U("d")->GetUnionOperator().toLower(), "except");
  // The member nodes went to the members.
  EXPECT_EQ(group->GetUnionGroupAst()->GetCount(), 0);
  // If the nodes stayed here as well, the same SELECT would have two owners, the collection and
  // its member.
  EXPECT_EQ(Dader->GetSubDaderAST()->GetCount(), 0);

  EXPECT_EQ(FlatList(), QStringList({"a", "b", "c", "d"}));
  EXPECT_EQ(Dader->ActiveUnionSubDader(), U("a"));
  EXPECT_EQ(Dader->FirstSelect(), U("a"));
  EXPECT_TRUE(Dader->IsDaderWithUnions());
  // The tree is written out and compared with the parser's own text, so this holds only if
  // splitting the chain among the members lost nothing.
  EXPECT_EQ(Sql(), Parsed(sql));
}

TEST_F(UnionTree, TheFullOperatorSetsTextAndAllFlagAndReportsOnlyAChange)
{
  // Loading "except" makes the later "union all" change both halves, the operator's text and its
  // all flag.
  Dader->SetSql("select 1 from a except select 1 from b");
  TvxUnionSubDader* b = U("b");
  int updates = 0;
  TvxNotifyFunction counter([&](TObject*) { ++updates; });
  b->OnUpdated().AddHandler<&TvxNotifyFunction::Invoke>(&counter);

  b->SetUnionOperatorFull("union all");
  EXPECT_EQ(b->GetUnionOperator(), "union");
  EXPECT_TRUE(b->GetUnionAllFlag());
  EXPECT_EQ(Sql(), "Select 1 From a union All Select 1 From b");
  // How many notifications one change raises is left open. Only the count reached here matters, as
  // the next call must not add to it.
  const int after = updates;
  EXPECT_GT(after, 0);
  // The same operator in upper case, "UNION ALL", is no change, so the comparison behind the
  // setter must ignore case.
  b->SetUnionOperatorFull(b->GetUnionOperatorFull().toUpper());
  EXPECT_EQ(updates, after);
  // The handler points to a local object, so it has to be removed before that goes out of scope.
  b->OnUpdated().RemoveHandler<&TvxNotifyFunction::Invoke>(&counter);
}

// Each gesture on a freshly loaded chain, checked by the SQL it gives and the flat list.
TEST_F(UnionTree, MoveRulesOfTheNavigationBar)
{
  // In these names the capitals are the members inside brackets: aBC is a union (b except c), ABc
  // is (a except b) union c.
  const QString ab = "select 1 from a union select 1 from b";
  const QString abc = "select 1 from a union select 1 from b except select 1 from c";
  const QString aBC = "select 1 from a union (select 1 from b except select 1 from c)";
  const QString ABc = "(select 1 from a except select 1 from b) union select 1 from c";
  struct Case {
    const char* Name;
    QString Sql;
    // Runs after the case's text is loaded and finds its members then. Pointers taken earlier
    // would belong to the tree of the case before.
    std::function<void(UnionTree&)> Gesture;
    QString Expected;
    QStringList Flat;
  };
  // The comparison is case-sensitive. An operator that stays with its item keeps the case of the
  // text, "union", while one newly given to an item comes out as "Union". When b leaves the group
  // in aBC, b gets "Union", the group keeps its "union", and c loses "except" because it is now
  // first inside the brackets. With InsertBefore and InsertAfter the receiver stays put and the
  // argument is the member that travels.
  const Case cases[] = {
      {"move left of the first member of the query does nothing",
       ab,
       [](UnionTree& t) { t.U("a")->MoveLeftEvent(); },
       "Select 1 From a union Select 1 From b",
       {"a", "b"}},
      {"move right of the last member of the query does nothing",
       ab,
       [](UnionTree& t) { t.U("b")->MoveRightEvent(); },
       "Select 1 From a union Select 1 From b",
       {"a", "b"}},
      {"move left of a group's first member leaves it with the group's operator",
       aBC,
       [](UnionTree& t) { t.U("b")->MoveLeftEvent(); },
       "Select 1 From a Union Select 1 From b union (Select 1 From c)",
       {"a", "b", "c"}},
      {"move left of a group's only member frees the group",
       "select 1 from a union (select 1 from b)",
       [](UnionTree& t) { t.U("b")->MoveLeftEvent(); },
       "Select 1 From a Union Select 1 From b",
       {"a", "b"}},
      {"move right past a sibling keeps the operator between the two",
       abc,
       [](UnionTree& t) { t.U("a")->MoveRightEvent(); },
       "Select 1 From b Union Select 1 From a except Select 1 From c",
       {"b", "a", "c"}},
      {"move left of the second member swaps the first two",
       abc,
       [](UnionTree& t) { t.U("b")->MoveLeftEvent(); },
       "Select 1 From b Union Select 1 From a except Select 1 From c",
       {"b", "a", "c"}},
      {"move left into the group before, keeping the operator",
       ABc,
       [](UnionTree& t) { t.U("c")->MoveLeftEvent(); },
       "(Select 1 From a except Select 1 From b union Select 1 From c)",
       {"a", "b", "c"}},
      {"move right into the group after",
       aBC,
       [](UnionTree& t) { t.U("a")->MoveRightEvent(); },
       "(Select 1 From a Union Select 1 From b except Select 1 From c)",
       {"a", "b", "c"}},
      {"move right of a group's last member leaves it",
       ABc,
       [](UnionTree& t) { t.U("b")->MoveRightEvent(); },
       "(Select 1 From a) except Select 1 From b union Select 1 From c",
       {"a", "b", "c"}},
      {"remove brackets: the first member takes the group's operator",
       "select 1 from a union select 1 from b union all (select 1 from c except select 1 from d)",
       [](UnionTree& t) { t.Group(2)->RemoveBracketsEvent(); },
       "Select 1 From a union Select 1 From b Union All Select 1 From c except Select 1 From d",
       {"a", "b", "c", "d"}},
      {"enclose in brackets: the group takes the member's operator",
       ab,
       [](UnionTree& t) { t.U("b")->BracketsEvent(); },
       "Select 1 From a Union (Select 1 From b)",
       {"a", "b"}},
      {"left bracket moved left takes the member before in",
       aBC,
       [](UnionTree& t) { t.Group(1)->MoveLeftForwardEvent(); },
       "(Select 1 From a Union Select 1 From b except Select 1 From c)",
       {"a", "b", "c"}},
      {"left bracket moved right lets the first member out",
       aBC,
       [](UnionTree& t) { t.Group(1)->MoveLeftBackwardEvent(); },
       "Select 1 From a Union Select 1 From b union (Select 1 From c)",
       {"a", "b", "c"}},
      {"right bracket moved right takes the member after in",
       ABc,
       [](UnionTree& t) { t.Group(0)->MoveRightBackwardEvent(); },
       "(Select 1 From a except Select 1 From b union Select 1 From c)",
       {"a", "b", "c"}},
      {"right bracket moved left lets the last member out",
       ABc,
       [](UnionTree& t) { t.Group(0)->MoveRightForwardEvent(); },
       "(Select 1 From a) except Select 1 From b union Select 1 From c",
       {"a", "b", "c"}},
      {"insert before brings a member of another group in front",
       ABc,
       [](UnionTree& t) { t.U("c")->InsertBefore(t.U("b")); },
       "(Select 1 From a) except Select 1 From b union Select 1 From c",
       {"a", "b", "c"}},
      {"insert after brings a member of another group behind",
       aBC,
       [](UnionTree& t) { t.U("a")->InsertAfter(t.U("b")); },
       "Select 1 From a Union Select 1 From b union (Select 1 From c)",
       {"a", "b", "c"}},
      {"copy to new appends the SELECT again",
       ab,
       [](UnionTree& t) { t.U("a")->CopyToNewEvent(); },
       "Select 1 From a union Select 1 From b Union Select 1 From a",
       {"a", "b", "a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case starts from its own text, so cases can be added or reordered without affecting one
    // another.
    Dader->SetSql(c.Sql);
    c.Gesture(*this);
    EXPECT_EQ(Sql(), c.Expected);
    // The flat list ignores brackets: aBC and ABc both give a, b, c. Only the SQL above proves
    // where the brackets ended up.
    EXPECT_EQ(FlatList(), c.Flat);
  }
}

TEST_F(UnionTree, DeletingAMemberActivatesItsRightNeighbourOrElseItsLeftOne)
{
  const QString abc = "select 1 from a union select 1 from b union select 1 from c";
  struct Case {
    const char* Deleted;
    const char* Active;
    const char* NewActive;
    const char* Sql;
  };
  // The first row deletes b while a is active, and still c becomes active: the neighbour of the
  // deleted member decides, not the selection before. In the last row c has nothing to its right,
  // so b is taken.
  const Case cases[] = {
      {"b", "a", "c", "Select 1 From a union Select 1 From c"},
      {"a", "a", "b", "Select 1 From b union Select 1 From c"},
      {"c", "c", "b", "Select 1 From a union Select 1 From b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Deleted);
    Dader->SetSql(abc);
    Dader->SetActiveUnionSubquery(U(c.Active));
    U(c.Deleted)->RemoveEvent();
    EXPECT_EQ(Dader->ActiveUnionSubDader(), U(c.NewActive));
    EXPECT_EQ(Sql(), c.Sql);
  }
  // Deleting the member that empties a group frees the group too.
  Dader->SetSql("select 1 from a union (select 1 from b)");
  U("b")->RemoveEvent();
  // Had the empty group stayed, the count would be two.
  EXPECT_EQ(Dader->GetCount(), 1);
  EXPECT_EQ(Sql(), "Select 1 From a");
}

TEST_F(UnionTree, NewMembersFollowTheDialectAndTheListBounds)
{
  Dader->SetSql("select 1 from a");
  // Inserting at 0 pushes the loaded member to second place. It had no operator as the only
  // member, so it is written with "Union" once the new one has text.
  TvxUnionSubDader* added = Dader->Insert(0);
  EXPECT_EQ(Dader->GetItems(0), added);
  // The new member has no text until something is in it.
  EXPECT_EQ(Sql(), "Select 1 From a");
  added->SetSql("select 2 from b");
  EXPECT_EQ(Sql(), "Select 2 From b Union Select 1 From a");
  // The query holds two members here, so 5 lies past the end; the -1 below tests the other bound.
  EXPECT_THROW(Dader->Insert(5), EListError);
  try {
    Dader->InsertGroup(-1);
    ADD_FAILURE();
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), "List index out of bounds (-1)");
  }

  TNoUnionsProvider noUnions;
  Engine.SetSyntaxProvider(&noUnions);
  // One member is loaded first, so that Add would make a second and thus need a union.
  Dader->SetSql("select 1 from a");
  try {
    Dader->Add();
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "The server doesn't support unions.");
  }
  EXPECT_THROW(Dader->AddGroup(), Exception);
  // The refused calls must leave the query as it was, with no half-made member behind.
  EXPECT_EQ(Sql(), "Select 1 From a");
  // The first SELECT of an empty query is always allowed.
  Dader->Clear();
  // The dialect without unions is still set here. A single SELECT needs no operator, so Add has
  // nothing to refuse.
  ASSERT_TRUE(Dader->Add());
  EXPECT_EQ(Dader->UnionSubQueries().size(), 1u);
  // The engine was given the address of the local provider, so the fixture's one must return
  // before this scope ends.
  Engine.SetSyntaxProvider(&Provider);
}

// A member the text writes as "SELECT *" from nothing beside other members is what the
// text says; a member just added is blank and stays out of the text until it says
// something, also beside an empty query's only member.
TEST_F(UnionTree, AMemberWrittenAsAStarStaysANewBlankOneDoesNot)
{
  Dader->SetSql("select * union select b from u");
  EXPECT_EQ(Sql(), "Select * union Select b From u");
  EXPECT_EQ(Dader->UnionSubQueries().size(), 2u);
  // This makes a third member, yet the text keeps two, since a blank one is left out together with
  // its operator.
  Dader->Add();
  EXPECT_EQ(Sql(), "Select * union Select b From u");
  // Loaded again from its text, nothing changes.
  Dader->SetSql("select b from u union select *");
  EXPECT_EQ(Sql(), "Select b From u union Select *");
  // Unlike the star loaded beside another member above, a lone "select *" counts as an empty
  // query: it disappears from the text once the added member has some.
  for (const char* empty : {"", "select *"}) {
    Dader->SetSql(empty);
    Dader->Add()->SetSql("select b from u");
    EXPECT_EQ(Sql(), "Select b From u") << empty;
  }
}

TEST_F(UnionTree, OperatorSignsShowBetweenMembersOnly)
{
  TFakeControlFactory factory;
  // The factory has to be set before CreateControl and SetSql, otherwise the controls made there
  // would not be fakes.
  Engine.SetControlFactory(&factory);
  Engine.SetControlsCreated(true);
  Dader->CreateControl();
  Dader->SetSql("select 1 from a union select 1 from b except select 1 from c");
  ASSERT_TRUE(Fake(U("a")->GetUnionOperatorControl()));
  // The first member has a sign control too, but it stays hidden because no operator stands before
  // it.
  EXPECT_FALSE(Fake(U("a")->GetUnionOperatorControl())->Visible);
  EXPECT_TRUE(Fake(U("b")->GetUnionOperatorControl())->Visible);
  EXPECT_EQ(Fake(U("c")->GetUnionOperatorControl())->Op, "except");
  EXPECT_EQ(Fake(Dader->GetDaderPage())->Caption, "Main");

  const int aligns = Fake(Dader->GetDaderPage())->Aligns;
  // The swap makes b the first member, so its sign must hide and that of a must appear with the
  // operator between them.
  U("b")->MoveLeftEvent();
  EXPECT_FALSE(Fake(U("b")->GetUnionOperatorControl())->Visible);
  EXPECT_TRUE(Fake(U("a")->GetUnionOperatorControl())->Visible);
  EXPECT_EQ(Fake(U("a")->GetUnionOperatorControl())->Op.toLower(), "union");
  EXPECT_GT(Fake(Dader->GetDaderPage())->Aligns, aligns);

  // The sign receives the two parts separately: "intersect" as the operator and true for the all
  // flag.
  U("c")->SetUnionOperatorFull("intersect all");
  EXPECT_EQ(Fake(U("c")->GetUnionOperatorControl())->Op, "intersect");
  EXPECT_TRUE(Fake(U("c")->GetUnionOperatorControl())->All);

  // The active member's button is pressed and its page shown; the previous page hides.
  Dader->SetActiveUnionSubquery(U("a"));
  // Activating a just before makes sure that its page had been shown, so finding it hidden
  // afterwards means something.
  Dader->SetActiveUnionSubquery(U("c"));
  EXPECT_TRUE(Fake(U("c")->GetUnionButton())->Active);
  EXPECT_TRUE(Fake(U("c")->GetUnionPage())->Visible);
  EXPECT_FALSE(Fake(U("a")->GetUnionPage())->Visible);
  Engine.Clear();
  Engine.DestroyInternalControlsMsg();
}

TEST_F(UnionTree, TheApplicationMayRefuseAnotherActiveMember)
{
  Dader->SetSql("select 1 from a union select 1 from b");
  Engine.SetActiveSubDaderInternal(Dader);
  QStringList log;
  // The handler answers through allow: only b is refused. Any other member is logged as "new",
  // which here is the one that NewEvent creates.
  Engine.OnActiveUnionSubDaderChanging = [&](QObject*, TvxUnionSubDader* u, bool& allow) {
    log << "changing " + (u == U("b") ? QString("b") : QString("new"));
    allow = u != U("b");
  };
  Engine.OnActiveUnionSubDaderChanged = [&](QObject*, TvxUnionSubDader* previous) {
    log << "changed from " + (previous == U("a") ? QString("a") : QString("other"));
  };
  Dader->SetActiveUnionSubquery(U("b"));
  EXPECT_EQ(Dader->ActiveUnionSubDader(), U("a"));
  U("a")->NewEvent();
  // No "changed" entry follows "changing b", so a refusal ends the switch early. The new member
  // passes both steps, with a reported as the previous one.
  EXPECT_EQ(log.join(", "), "changing b, changing new, changed from a");
  // Both handlers hold a reference to the local log, so they are dropped before it goes away.
  Engine.OnActiveUnionSubDaderChanging = nullptr;
  Engine.OnActiveUnionSubDaderChanged = nullptr;
}

TEST_F(UnionTree, TheMenusOfferWhatTheDialectAllows)
{
  Dader->SetSql("select 1 from a union (select 1 from b)");
  TvxPopupMenu* menu = U("a")->GetPopupMenu(nullptr);
  ASSERT_TRUE(menu);
  // As first member of the whole query a has nowhere to go on the left, while on the right the
  // group follows.
  EXPECT_FALSE(menu->Find("Move Left")->Enabled);
  EXPECT_TRUE(menu->Find("Move Right")->Enabled);
  EXPECT_TRUE(menu->Find("Remove")->Enabled);
  // Inside a group both ways are open, even for its only member.
  menu = U("b")->GetPopupMenu(nullptr);
  EXPECT_TRUE(menu->Find("Move Left")->Enabled);
  EXPECT_TRUE(menu->Find("Move Right")->Enabled);
  // A bracketed member can be enclosed again: b gets a group of its own inside the existing one,
  // hence the double brackets.
  menu->Find("Enclose In Brackets")->Click();
  EXPECT_EQ(Sql(), "Select 1 From a union ((Select 1 From b))");

  TNoUnionsProvider noUnions;
  Engine.SetSyntaxProvider(&noUnions);
  Dader->SetSql("select 1 from a");
  menu = U("a")->GetPopupMenu(nullptr);
  // The menu is fetched anew after the dialect changed, and entries that would need a union or
  // brackets are now disabled, not left out.
  EXPECT_FALSE(menu->Find("New Union Sub-Dader")->Enabled);
  EXPECT_FALSE(menu->Find("Enclose In Brackets")->Enabled);
  EXPECT_FALSE(menu->Find("Remove")->Enabled);
  Engine.SetSyntaxProvider(&Provider);
}

} // namespace
