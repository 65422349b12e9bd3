// The query-structure tree on a real designer widget: its outline of queries, unions,
// fields and FROM sources, the expansion it keeps across rebuilds, and the way it and
// the designer follow each other.
#include "designer/TvxWidgetControl.h"
#include "designer/frame/TVorlex.h"
#include "designer/frame/TvxTreeOptions.h"
#include "designer/grid/TVorlexSelectListControl.h"
#include "designer/structure/TvxTreeViewDaderStructure.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "model/TvxDatasourceGroup.h"
#include "model/TvxSelectItem.h"
#include "model/TvxSelectList.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/DaderEngine.h"

#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

// Readable failures; defined by the GUI test main.
void PrintTo(const QStringList& l, std::ostream* os);

namespace vx::test {

namespace {

// Runs the tree inside a shown, active designer, because clicks and focus need a real window. A
// test sets the SQL, lets pending work finish through Settle, then reads the tree as text with
// Outline or by item with Node, and compares it with the model objects that Root and Member
// return. Items are looked up by their text each time, since a rebuild may replace them. Tests go
// both ways: clicks in the tree change the designer, and changes in the designer move the tree's
// selection.
class StructureTree : public ::testing::Test {
public:
  StructureTree()
  {
    Vorlex.Engine()->SetSyntaxProvider(&Provider);
    Vorlex.resize(900, 500);
    Vorlex.TreeOptions()->SetTreeWidth(250);
    Vorlex.show();
    // EXPECT, not ASSERT: the fatal macros return from the function, which a constructor does not
    // allow. The tree can take the focus only once the window is active.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Vorlex));
    Vorlex.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Vorlex));
    Tree().setFocus();
  }

  // processEvents does not deliver deferred deletes when no event loop is running, so they are
  // sent by hand; otherwise replaced widgets would linger into the checks.
  static void Settle()
  {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  void SetSql(const QString& sql)
  {
    Vorlex.SetSql(sql);
    Settle();
  }

  TvxTreeViewDaderStructure& Tree() const { return *Vorlex.StructureTree(); }
  TvxSubDader* Root() const { return Vorlex.Engine()->Dader(); }
  TvxUnionSubDader* Member(int index) const { return Root()->UnionSubQueries().at(size_t(index)); }

  // The outline as indented lines; "-" marks a collapsed node that has children.
  static void Dump(const QTreeWidgetItem* node, int depth, QStringList& lines)
  {
    // A leaf gets no mark, whatever its state. The children of a collapsed node are still listed,
    // so "-FIELDS" can be followed by its fields.
    const bool collapsed = node->childCount() > 0 && !node->isExpanded();
    lines << QString(depth * 2, QLatin1Char(' ')) + (collapsed ? "-" : "") + node->text(0).simplified();
    for (int i = 0; i < node->childCount(); ++i)
      Dump(node->child(i), depth + 1, lines);
  }
  QStringList Outline() const
  {
    QStringList lines;
    for (int i = 0; i < Tree().topLevelItemCount(); ++i)
      Dump(Tree().topLevelItem(i), 0, lines);
    return lines;
  }
  // The node with that text below start (depth first).
  static QTreeWidgetItem* Find(QTreeWidgetItem* start, const QString& text)
  {
    // Compares the whole label, with white space reduced as in Outline. The first match in
    // depth-first order wins, so a text that several members share, such as FIELDS, gives the
    // topmost node.
    if (start->text(0).simplified() == text)
      return start;
    for (int i = 0; i < start->childCount(); ++i)
      if (QTreeWidgetItem* found = Find(start->child(i), text))
        return found;
    return nullptr;
  }
  // Needs a tree with at least one top-level item, because Find reads start at once.
  QTreeWidgetItem* Node(const QString& text) const { return Find(Tree().topLevelItem(0), text); }
  void Click(QTreeWidgetItem* node)
  {
    // A failed check leaves only this function; the test that called it goes on.
    ASSERT_NE(node, nullptr);
    // An item out of view has a rectangle outside the viewport, and a click at its centre would
    // miss.
    Tree().scrollToItem(node);
    QTest::mouseClick(Tree().viewport(), Qt::LeftButton, {}, Tree().visualItemRect(node).center());
    Settle();
  }
  static TVorlexSelectListControl* Grid(const TvxUnionSubDader* u)
  {
    return qobject_cast<TVorlexSelectListControl*>(TvxWidgetControl::WidgetOf(u->SelectList(), 0));
  }

  // Declared before Vorlex and so destroyed after it, as the engine is given its address.
  TvxUniversalSyntaxProvider Provider;
  TVorlex Vorlex;
};

TEST_F(StructureTree, ASingleSelectShowsItsFieldsAndFromUnderTheRoot)
{
  SetSql("select a, t.b x from t, u y");
  // An alias comes first, then what it stands for: "t.b x" is shown as "x t.b" and "u y" as "y u".
  EXPECT_EQ(Outline(), (QStringList{"Main", "  FIELDS", "    a", "    x t.b", "  FROM", "    t", "    y u"}));
  EXPECT_EQ(Tree().NodeData(Node("FIELDS")), Member(0)->SelectList());
  EXPECT_EQ(Tree().NodeData(Node("FROM")), static_cast<TVorlexControlOwner*>(Member(0)->FromGroup()));
  Tree().grab().save("/tmp/structure-tree-simple.png");
}

TEST_F(StructureTree, LabelsAreShownWholeAndANarrowPanelScrollsInsteadOfCuttingThem)
{
  SetSql("select Customers.CustomerName, Orders.OrderDate from Customers, Orders");
  // Returns the labels that are cut or missing, so a failure names them and an empty list means
  // that all are whole.
  auto cutLabels = [this] {
    QStringList cut;
    const QFontMetrics metrics(Tree().font());
    for (const QString text : {"Customers.CustomerName", "Orders.OrderDate", "Customers", "Orders"}) {
      QTreeWidgetItem* node = Node(text);
      if (!node) {
        cut << text + " (missing)";
        continue;
      }
      const QModelIndex index = Tree().indexFromItem(node);
      const int width = Tree().visualRect(index).width();
      // Two independent measures: the item against its own size hint, and against the bare text.
      // Equal to the text is still too narrow, since the item needs some room around it.
      if (width < Tree().sizeHintForIndex(index).width() || width <= metrics.horizontalAdvance(text))
        cut << text;
    }
    return cut;
  };
  // A panel wide enough holds every label without scrolling.
  EXPECT_EQ(cutLabels(), QStringList());
  EXPECT_EQ(Tree().horizontalScrollBar()->maximum(), 0);

  Vorlex.TreeOptions()->SetTreeWidth(90);
  Settle();
  // A precondition: the panel must really be narrower than the longest label, or the scroll check
  // below would mean little.
  ASSERT_LT(Tree().viewport()->width(),
            QFontMetrics(Tree().font()).horizontalAdvance("Customers.CustomerName"));
  EXPECT_EQ(cutLabels(), QStringList());
  EXPECT_GT(Tree().horizontalScrollBar()->maximum(), 0);
}

TEST_F(StructureTree, UnionsListTheirMembersAndANestedGroupShowsBrackets)
{
  SetSql("select a from t union (select b from u except select c from v)");
  // With several members each gets a node under UNIONS with its own FIELDS and FROM, and a nested
  // group adds a level called "()". The labels leave out the operators.
  EXPECT_EQ(Outline(),
            (QStringList{"Main", "  UNIONS", "    Select a From t", "      FIELDS", "        a", "      FROM",
                         "        t", "    ()", "      Select b From u", "        FIELDS", "          b",
                         "        FROM", "          u", "      Select c From v", "        FIELDS",
                         "          c", "        FROM", "          v"}));
  Vorlex.grab().save("/tmp/structure-tree-unions.png");
}

TEST_F(StructureTree, OptionsChooseTextsWhatShowsAndWhatIsExpanded)
{
  SetSql("select a from t where a > (select max(b) from u)");
  TvxTreeOptions& options = *Vorlex.TreeOptions();
  options.BeginUpdate();
  options.SetFieldsNodeText("Columns");
  options.SetShowFrom(false);
  options.SetExpandFieldsNodes(false);
  options.EndUpdate();
  // The expansion options apply to nodes the tree has not shown before.
  Tree().clear();
  Tree().UpdateDaderStructure();
  // The subquery in the WHERE clause gets a node directly under Main, labelled with its SQL as it
  // has no alias.
  EXPECT_EQ(Outline(), (QStringList{"Main", "  -Columns", "    a", "  Select Max(b) From u", "    -Columns",
                                    "      b"}));

  // Nodes of objects that remain keep their expansion; an expanded node stays expanded.
  Node("Columns")->setExpanded(true);
  options.SetExpandFieldsNodes(true);
  options.SetShowFrom(true);
  // The subquery's Columns stays collapsed although the option now says expand, because that node
  // was there before; the FROM nodes are new and open. Nothing is settled first, so the setters
  // have to update the tree at once.
  EXPECT_EQ(Outline(), (QStringList{"Main", "  Columns", "    a", "  FROM", "    t", "  Select Max(b) From u",
                                    "    -Columns", "      b", "    FROM", "      u"}));
}

TEST_F(StructureTree, ACollapsedNodeStaysCollapsedAcrossARebuildAndNewNodesFollowTheOptions)
{
  SetSql("select a from t union select b from u");
  QTreeWidgetItem* fields = Node("Select a From t")->child(0);
  ASSERT_EQ(fields->text(0), "FIELDS");
  // The last use of this pointer: the rebuild below may replace the item, so later checks go by
  // text.
  fields->setExpanded(false);

  // A change made in the designer rebuilds the tree over the same objects.
  Member(0)->SelectList()->GetItems(0)->SetAliasString("x");
  Settle();
  // Both labels change with the alias, yet the node stays collapsed: its state goes with the
  // object, not with the text.
  EXPECT_EQ(Outline(), (QStringList{"Main", "  UNIONS", "    Select a As x From t", "      -FIELDS",
                                    "        x a", "      FROM", "        t", "    Select b From u",
                                    "      FIELDS", "        b", "      FROM", "        u"}));

  Root()->Add();
  Settle();
  const QStringList lines = Outline();
  // Guards the index below, which would be negative for a shorter outline.
  ASSERT_GE(lines.size(), 3);
  EXPECT_TRUE(lines.contains("      -FIELDS"));
  EXPECT_EQ(lines.mid(lines.size() - 3), (QStringList{"    Select * From", "      FIELDS", "      FROM"}));
}

TEST_F(StructureTree, SelectingAFieldOfAnotherMemberSwitchesToItAndPutsTheGridOnItsExpression)
{
  SetSql("select a, b from t union select c, d from u");
  ASSERT_EQ(Root()->ActiveUnionSubDader(), Member(0));
  Click(Node("d"));
  EXPECT_EQ(Root()->ActiveUnionSubDader(), Member(1));
  TVorlexSelectListControl* grid = Grid(Member(1));
  ASSERT_NE(grid, nullptr);
  // Rows count from 0, so d, the second of c and d, is row 1.
  EXPECT_EQ(grid->GetCurrentRow(), 1);
  EXPECT_EQ(grid->ColumnOfKind(slcExpression), grid->Col());
  // The tree keeps the node the user chose.
  EXPECT_EQ(Tree().currentItem(), Node("d"));

  // A member's node and a FROM source's node switch too; the FROM node itself does not.
  Click(Node("Select a, b From t"));
  EXPECT_EQ(Root()->ActiveUnionSubDader(), Member(0));
  // Whole labels are compared, so this finds the source u and not the member "Select c, d From u".
  Click(Node("u"));
  EXPECT_EQ(Root()->ActiveUnionSubDader(), Member(1));
}

TEST_F(StructureTree, SelectingAQueryNodeMakesThatQueryActive)
{
  SetSql("select x from (select a from t) q");
  EXPECT_EQ(Outline(), (QStringList{"Main", "  FIELDS", "    x", "  FROM", "    q (Select a From t)", "  q",
                                    "    FIELDS", "      a", "    FROM", "      t"}));
  // The derived table appears twice, as a source under FROM and as a query under Main. The
  // source's longer label does not match, so the click lands on the query.
  Click(Node("q"));
  ASSERT_NE(Vorlex.Engine()->ActiveSubDader(), nullptr);
  EXPECT_EQ(Vorlex.Engine()->ActiveSubDader()->GetCaption(), "q");
  Click(Node("Main"));
  EXPECT_EQ(Vorlex.Engine()->ActiveSubDader(), Root());
}

TEST_F(StructureTree, TheTreeFollowsTheDesigner)
{
  SetSql("select a, b from t union select c from u");
  // Switching members elsewhere moves the selection to the member's node.
  Root()->SetActiveUnionSubquery(Member(1));
  EXPECT_EQ(Tree().currentItem(), Node("Select c From u"));

  // A click on a grid row selects its field node.
  Root()->SetActiveUnionSubquery(Member(0));
  TVorlexSelectListControl* grid = Grid(Member(0));
  ASSERT_NE(grid, nullptr);
  // CellRect counts rows one higher than GetCurrentRow does: the second field, b, is row 2 here.
  const QRect cell = grid->CellRect(grid->ColumnOfKind(slcExpression), 2);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  Settle();
  EXPECT_EQ(Tree().currentItem(), Node("b"));

  // Without a node of its own an object selects its nearest owner's node.
  Tree().UpdateTreePosition(Member(0)->SelectList()->GetItems(0));
  EXPECT_EQ(Tree().currentItem(), Node("a"));
  Vorlex.TreeOptions()->SetShowFields(false);
  Tree().UpdateTreePosition(Member(0)->SelectList()->GetItems(0));
  // With the fields hidden neither the item nor its list has a node, so the search climbs on to
  // the member.
  EXPECT_EQ(Tree().currentItem(), Node("Select a, b From t"));
}

} // namespace

} // namespace vx::test
