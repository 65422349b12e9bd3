// The union navigation bar on a real designer widget: one button per union member,
// operator signs between members, brackets around nested groups, the add button, and
// the drags of buttons and brackets that reorder members and move brackets; the bar
// settles once laid out and keeps to its corner on every query's tab.
#include "designer/TvxDragController.h"
#include "designer/TvxWidgetControl.h"
#include "designer/frame/TVorlex.h"
#include "designer/frame/TVorlexPageControl.h"
#include "designer/frame/TvxDaderTabSheet.h"
#include "designer/pane/TVorlexWorkArea.h"
#include "designer/pane/TvxUnionSubDaderTabSheet.h"
#include "designer/unionbar/TvxUnionBarControls.h"
#include "designer/unionbar/TvxUnionNavBar.h"
#include "dialects/postgresql/TvxPGSQLSyntaxProvider.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "model/TvxPopupMenu.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/DaderEngine.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>

namespace vx::test {

namespace {

class NoUnionsProvider : public TvxUniversalSyntaxProvider {
public:
  bool IsSupportUnions() const override { return false; }
  bool IsSupportSubDaderUnions() const override { return false; }
};

class UnionBar : public ::testing::Test {
public:
  UnionBar()
  {
    Vorlex.Engine()->SetSyntaxProvider(&Provider);
    Vorlex.resize(900, 500);
    Vorlex.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Vorlex));
    Vorlex.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Vorlex));
    // Presses act only while the focus is inside the designer.
    Vorlex.PageControl()->setFocus();
    Settle();
  }

  static void Settle()
  {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

  void SetSql(const QString& sql)
  {
    Vorlex.SetSql(sql);
    Settle();
  }
  std::string Sql() const { return Vorlex.SQL().simplified().toStdString(); }

  TvxSubDader* Root() const { return Vorlex.Engine()->Dader(); }
  TvxUnionNavBar* Bar() const
  {
    return qobject_cast<TvxUnionNavBar*>(TvxDaderTabSheet::Of(Root())->UnionNavBar());
  }
  TvxUnionSubDader* Member(int index) const { return Root()->UnionSubQueries().at(size_t(index)); }
  static TvxUnionButton* Button(const TvxUnionSubDader* u)
  {
    return qobject_cast<TvxUnionButton*>(TvxWidgetControl::WidgetOf(u, 1));
  }
  static TvxUnionOperator* Sign(const TvxDaderBase* member)
  {
    return qobject_cast<TvxUnionOperator*>(TvxWidgetControl::WidgetOf(member, 2));
  }
  static TvxBracket* Bracket(const TvxUnionGroup* group, bool left)
  {
    return qobject_cast<TvxBracket*>(TvxWidgetControl::WidgetOf(group, left ? 0 : 1));
  }
  // The controls that show, left to right.
  std::vector<QWidget*> Shown() const
  {
    std::vector<QWidget*> shown;
    for (QObject* child : Bar()->children())
      if (auto* w = qobject_cast<QWidget*>(child); w && !w->isHidden())
        shown.push_back(w);
    std::sort(shown.begin(), shown.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    return shown;
  }
  // The bar as text: Q per button (* when pressed), brackets, operators by their caption, + for add.
  std::string BarText() const
  {
    QString text;
    for (QWidget* w : Shown()) {
      if (auto* b = qobject_cast<TvxUnionButton*>(w))
        text += b->isChecked() ? QStringLiteral("Q*") : QStringLiteral("Q");
      else if (auto* s = qobject_cast<TvxUnionOperator*>(w))
        text += QLatin1Char(' ') + s->Caption() + QLatin1Char(' ');
      else if (auto* br = qobject_cast<TvxBracket*>(w))
        text += br->text();
      else if (w == Bar()->AddButton())
        text += QStringLiteral(" +");
    }
    return text.toStdString();
  }
  // Presses on from, moves by steps to the centre of to (or by offset when to is null), releases.
  static void Drag(QWidget* from, QWidget* to, QPoint offset = {})
  {
    const QPoint start = from->rect().center();
    const QPoint end = to ? from->mapFromGlobal(to->mapToGlobal(to->rect().center())) : start + offset;
    QTest::mousePress(from, Qt::LeftButton, {}, start);
    for (int step = 1; step <= 4; ++step)
      QTest::mouseMove(from, start + (end - start) * step / 4);
    QTest::mouseRelease(from, Qt::LeftButton, {}, end);
    Settle();
  }

  TvxUniversalSyntaxProvider Provider;
  TVorlex Vorlex;
};

TEST_F(UnionBar, OneMemberShowsOneButtonNoOperatorAndTheAddButtonByDialect)
{
  EXPECT_EQ(BarText(), "Q* +");
  EXPECT_TRUE(Bar()->AddButton()->isEnabled());
  // The bar sits in the sheet's strip, as wide as its controls.
  EXPECT_EQ(Bar()->width(), Bar()->CalcWidth());
  EXPECT_EQ(Bar()->CalcWidth(), 3 + 21 + 16 + 1);

  NoUnionsProvider noUnions;
  Vorlex.Engine()->SetSyntaxProvider(&noUnions);
  SetSql("select a from t");
  EXPECT_EQ(BarText(), "Q* +");
  EXPECT_FALSE(Bar()->AddButton()->isEnabled());
  QTest::mouseClick(Bar()->AddButton(), Qt::LeftButton);
  EXPECT_EQ(Root()->UnionSubQueries().size(), 1u);
  Vorlex.Engine()->SetSyntaxProvider(&Provider);
}

TEST_F(UnionBar, AddButtonAppendsAMemberAndActivatesIt)
{
  SetSql("select a from t");
  QTest::mouseClick(Bar()->AddButton(), Qt::LeftButton);
  Settle();
  ASSERT_EQ(Root()->UnionSubQueries().size(), 2u);
  EXPECT_EQ(Root()->ActiveUnionSubDader(), Member(1));
  EXPECT_EQ(BarText(), "Q u Q* +");
  EXPECT_EQ(Sign(Member(1))->toolTip().toStdString(), "union");
  EXPECT_EQ(Bar()->width(), Bar()->CalcWidth());
}

TEST_F(UnionBar, ClickingAButtonActivatesItsMemberUnlessTheApplicationRefuses)
{
  SetSql("select a from t union all select b from u");
  EXPECT_EQ(BarText(), "Q* ua Q +");
  EXPECT_EQ(Sign(Member(1))->toolTip().toStdString(), "union all");
  QTest::mouseClick(Button(Member(1)), Qt::LeftButton);
  EXPECT_EQ(Root()->ActiveUnionSubDader(), Member(1));
  EXPECT_EQ(BarText(), "Q ua Q* +");

  Vorlex.Engine()->OnActiveUnionSubDaderChanging = [](QObject*, TvxUnionSubDader*, bool& allow) {
    allow = false;
  };
  QTest::mouseClick(Button(Member(0)), Qt::LeftButton);
  EXPECT_EQ(Root()->ActiveUnionSubDader(), Member(1));
  EXPECT_EQ(BarText(), "Q ua Q* +");
}

TEST_F(UnionBar, ADragStartsBeyondFourPixels)
{
  SetSql("select a from t Union select b from u");
  auto& drag = TvxDragController::Instance();
  for (const auto& [distance, dragging] : {std::pair{4, false}, std::pair{5, true}}) {
    SCOPED_TRACE(distance);
    TvxUnionButton* button = Button(Member(0));
    const QPoint start = button->rect().center();
    QTest::mousePress(button, Qt::LeftButton, {}, start);
    QTest::mouseMove(button, start + QPoint(distance, 0));
    EXPECT_EQ(drag.IsDragging(), dragging);
    QTest::mouseMove(button, start + QPoint(0, distance));
    EXPECT_EQ(drag.IsDragging(), dragging);
    QTest::mouseRelease(button, Qt::LeftButton, {}, start);
    Settle();
  }
  EXPECT_EQ(Sql(), "Select a From t Union Select b From u");
}

TEST_F(UnionBar, DraggingTheLastButtonOntoTheFirstMakesItFirst)
{
  SetSql("select a from t Union select b from u Except select c from v");
  TvxUnionSubDader* a = Member(0);
  TvxUnionSubDader* c = Member(2);
  Drag(Button(c), Button(a));
  EXPECT_EQ(Root()->GetItems(0), c);
  EXPECT_EQ(Root()->GetItems(1), a);
  // The former first member takes the dragged member's operator; the new first shows none.
  EXPECT_EQ(Sql(), "Select c From v Except Select a From t Union Select b From u");
  EXPECT_TRUE(Sign(c)->isHidden());
  EXPECT_EQ(BarText(), "Q* e Q u Q +");

  // And back: the first dropped after the last takes the second member's operator.
  Drag(Button(c), Button(Member(2)));
  EXPECT_EQ(Sql(), "Select a From t Union Select b From u Except Select c From v");
}

TEST_F(UnionBar, BracketDragsNarrowAndWidenTheGroupAndAnEmptiedGroupIsFreed)
{
  SetSql("select a from t Union select b from u Union "
         "(select c from v Union select d from w Except select e from x)");
  auto* group = dynamic_cast<TvxUnionGroup*>(Root()->GetItems(2));
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(BarText(), "Q* u Q u (Q u Q e Q) +");
  QPointer<QWidget> left = Bracket(group, true);
  auto member = [this](const QString& sql) {
    for (TvxUnionSubDader* u : Root()->UnionSubQueries())
      if (u->GetResultSQL().simplified() == sql)
        return u;
    ADD_FAILURE() << sql.toStdString();
    return static_cast<TvxUnionSubDader*>(nullptr);
  };

  // Onto a member inside its group: the bracket moves right past it.
  Drag(left, Button(member("Select d From w")));
  EXPECT_EQ(Sql(), "Select a From t Union Select b From u Union Select c From v Union Select d From w "
                   "Except (Select e From x)");
  EXPECT_EQ(BarText(), "Q* u Q u Q u Q e (Q) +");

  // The right bracket is refused over a button before its group: nothing moves.
  Drag(Bracket(group, false), Button(member("Select b From u")));
  EXPECT_EQ(BarText(), "Q* u Q u Q u Q e (Q) +");

  // Onto a member before the group: the bracket moves left to it.
  Drag(left, Button(member("Select b From u")));
  EXPECT_EQ(Sql(), "Select a From t Union (Select b From u Union Select c From v Union Select d From w "
                   "Except Select e From x)");
  EXPECT_EQ(BarText(), "Q* u (Q u Q u Q e Q) +");

  // The right bracket onto the group's first member empties it: the group goes with its brackets.
  Drag(Bracket(group, false), Button(member("Select b From u")));
  Settle();
  EXPECT_EQ(Sql(), "Select a From t Union Select b From u Union Select c From v Union Select d From w "
                   "Except Select e From x");
  EXPECT_EQ(Root()->GetCount(), 5);
  EXPECT_TRUE(left.isNull());
  EXPECT_EQ(BarText(), "Q* u Q u Q u Q e Q +");
}

TEST_F(UnionBar, ButtonsDroppedOnABracketMoveOutOfOrIntoTheGroup)
{
  SetSql("select a from t Union (select b from u Union select c from v)");
  auto* group = dynamic_cast<TvxUnionGroup*>(Root()->GetItems(1));
  ASSERT_NE(group, nullptr);
  TvxUnionSubDader* a = Member(0);
  TvxUnionSubDader* c = Member(2);
  // From inside, onto the opening bracket: out, right before the group.
  Drag(Button(c), Bracket(group, true));
  EXPECT_EQ(Sql(), "Select a From t Union Select c From v Union (Select b From u)");
  // From before, onto the opening bracket: in, as the group's first member.
  Drag(Button(a), Bracket(group, true));
  EXPECT_EQ(Root()->GetItems(0), c);
  EXPECT_EQ(group->GetItems(0), a);
  EXPECT_EQ(BarText(), "Q u (Q* u Q) +");
}

TEST_F(UnionBar, OperatorMenuListsTheDialectsOperatorsWithTheCurrentOneChecked)
{
  SetSql("select a from t UNION ALL select b from u");
  TvxUnionOperator* sign = Sign(Member(1));
  TvxPopupMenu* menu = sign->GetPopupMenu();
  ASSERT_NE(menu, nullptr);
  QStringList operators;
  Provider.GetUnionOperatorsList(operators);
  ASSERT_GE(menu->Count(), int(operators.size()));
  QStringList captions;
  QStringList checked;
  for (int i = 0; i < int(operators.size()); ++i) {
    captions << menu->Items(i)->Caption;
    if (menu->Items(i)->Checked)
      checked << menu->Items(i)->Caption;
  }
  EXPECT_EQ(captions, (QStringList{"Union", "Union All", "Except", "Intersect"}));
  EXPECT_EQ(checked, QStringList{"Union All"});

  // A left click pops the real menu up; choosing an entry sets the operator.
  QTimer::singleShot(0, [] {
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    for (QAction* action : popup->actions())
      if (action->text().remove(QLatin1Char('&')) == "Intersect")
        QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(action).center());
  });
  QTest::mouseClick(sign, Qt::LeftButton);
  Settle();
  EXPECT_EQ(Sql(), "Select a From t Intersect Select b From u");
  EXPECT_EQ(Sign(Member(1))->toolTip().toStdString(), "intersect");
}

TEST_F(UnionBar, ThreeMembersAndABracketGroupLookRight)
{
  SetSql("select a from t union (select b from u except select c from v)");
  Vorlex.resize(700, 300);
  Settle();
  EXPECT_EQ(BarText(), "Q* u (Q e Q) +");
  // Left to right without gaps or overlaps.
  int left = Shown().front()->x();
  for (QWidget* w : Shown()) {
    EXPECT_GE(w->x(), left);
    left = w->x() + w->width();
  }
  EXPECT_LE(left, Bar()->width());
  Bar()->grab().scaled(Bar()->size() * 3).save("/tmp/unionbar-three-members.png");
  TvxDaderTabSheet::Of(Root())->grab().save("/tmp/unionbar-sheet.png");
}

// Counts the paint and layout events of one window's widgets.
class TEventCounter : public QObject {
public:
  explicit TEventCounter(QWidget* window) : FWindow(window) { qApp->installEventFilter(this); }
  ~TEventCounter() override { qApp->removeEventFilter(this); }

  std::map<std::string, int> Counts;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    const QEvent::Type type = event->type();
    if (type != QEvent::Paint && type != QEvent::LayoutRequest)
      return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && (widget == FWindow || FWindow->isAncestorOf(widget)))
      ++Counts[std::string(type == QEvent::Paint ? "paint " : "layout ") + widget->metaObject()->className()];
    return false;
  }

private:
  QWidget* FWindow;
};

TEST_F(UnionBar, OnceLaidOutTheDesignerStaysIdle)
{
  const auto idle = [this](const QString& sql, const QString& tab) {
    SetSql(sql);
    if (!tab.isEmpty()) {
      QTabBar* tabs = Vorlex.PageControl()->tabBar();
      for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == tab)
          QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
      ASSERT_EQ(Vorlex.PageControl()->tabText(Vorlex.PageControl()->currentIndex()), tab);
    }
    // Time to settle, then a second in which nothing may happen.
    QTest::qWait(300);
    TEventCounter counter(&Vorlex);
    QTest::qWait(1000);
    EXPECT_TRUE(counter.Counts.empty()) << ::testing::PrintToString(counter.Counts);
  };
  for (const auto& [sql, tab] :
       {std::pair{"select a from t", ""},
        std::pair{"select a from t union select b from u except select c from v", ""},
        std::pair{"select x from (select a from t union select b from u) q", "q"}}) {
    SCOPED_TRACE(sql);
    idle(QString::fromLatin1(sql), QString::fromLatin1(tab));
  }
}

TEST_F(UnionBar, SitsAtTheRightEdgeOfEveryQuerysPane)
{
  // A dialect with common table expressions.
  TvxPGSQLSyntaxProvider dialect;
  Vorlex.Engine()->SetSyntaxProvider(&dialect);
  SetSql("with c as (select a from t union select b from u) "
         "select x from (select a from c) q where x in (select b from u union select c from v)");
  // Wider while the other tabs are hidden: they take their sizes only when shown.
  Vorlex.resize(1300, 600);
  Settle();
  TVorlexPageControl* pages = Vorlex.PageControl();
  ASSERT_EQ(pages->count(), 4);
  QTabBar* tabs = pages->tabBar();
  for (int i = 0; i < tabs->count(); ++i) {
    SCOPED_TRACE(tabs->tabText(i).toStdString());
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
    Settle();
    ASSERT_EQ(pages->currentIndex(), i);
    auto* sheet = qobject_cast<TvxDaderTabSheet*>(pages->currentWidget());
    ASSERT_NE(sheet, nullptr);
    QWidget* bar = sheet->UnionNavBar();
    auto* page = dynamic_cast<TvxUnionPageControl*>(sheet->SubDader()->ActiveUnionSubDader()->GetUnionPage());
    ASSERT_NE(page, nullptr);
    TVorlexWorkArea* pane = page->Page()->WorkArea();
    // Clear of the vertical scroll bar's place at the pane's right edge, on top.
    const int paneRight = pane->viewport()->mapTo(sheet, QPoint(pane->viewport()->width(), 0)).x();
    const int scrollBar =
        pane->verticalScrollBar()->isVisible() ? 0 : pane->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    EXPECT_EQ(bar->geometry().right() + 1, paneRight - scrollBar);
    EXPECT_EQ(bar->y(), 0);
    EXPECT_EQ(bar->width(), static_cast<TvxUnionNavBar*>(bar)->CalcWidth());
    if (i == 1)
      sheet->grab().save("/tmp/pane-union-subquery-tab.png");
  }
  Vorlex.SetSql(QString());
  Vorlex.Engine()->SetSyntaxProvider(&Provider);
  Vorlex.resize(900, 500);
}

} // namespace

} // namespace vx::test
