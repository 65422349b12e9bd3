// Link lines on a design pane: a fake union page and fake datasource windows stand in for
// the pane's widgets; the lines are the real ones the designer registers.
#include "designer/TvxWidgetControl.h"
#include "designer/TvxWidgetControlFactory.h"
#include "designer/IvxUnionPageWidgets.h"
#include "designer/links/TVorlexLinkControl.h"
#include "designer/links/TvxLinkLayer.h"
#include "core/ast/TSQLQualifiedName.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "model/IvxUserInteraction.h"
#include "model/TvxDatasource.h"
#include "model/TvxDatasourceGroup.h"
#include "model/TvxLink.h"
#include "model/TvxPopupMenu.h"
#include "model/TvxSelectList.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"
#include "model/VxInitialize.h"
#include "model/engine/DaderEngine.h"
#include "model/options/TvxDesignerOptions.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFrame>
#include <QHash>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace vx {
namespace {

// The pane's content widget; counts the presses that reach it.
class TContent : public QWidget {
public:
  using QWidget::QWidget;
  int Presses = 0;
  int DoubleClicks = 0;

protected:
  // Neither handler calls the base class, so Qt leaves the event accepted and it goes no further
  // up than this widget.
  void mousePressEvent(QMouseEvent*) override { ++Presses; }
  void mouseDoubleClickEvent(QMouseEvent*) override { ++DoubleClicks; }
};

class TFakePage : public TvxWidgetControl, public IvxUnionPageWidgets {
public:
  // Shown at once: the frame shows the active page, and there is no frame here.
  explicit TFakePage(QWidget* parent) : TvxWidgetControl(new TContent(parent))
  {
    // The same size as the test's root window and, as a new child, at its origin. A point on the
    // content is therefore also that point in a grab of the root.
    Widget()->resize(600, 400);
    Widget()->show();
  }
  // The datasource factory makes its windows children of this widget, so their geometry is in the
  // same coordinates as the link layer that lies on it.
  QWidget* GetDatasourcesParent() override { return Widget(); }
  QWidget* GetSelectListParent() override { return nullptr; }
  QRect GetUnionNavigatorAlignmentRect() override { return {}; }
};

// A window with a 20-pixel caption and 16-pixel rows for the fields x, y, z.
class TFakeWindow : public TvxWidgetControl, public IvxDatasourceControl {
public:
  TFakeWindow(QWidget* parent, const QRect& place) : TvxWidgetControl(new QFrame(parent))
  {
    auto* frame = static_cast<QFrame*>(Widget());
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setGeometry(place);
    frame->setAutoFillBackground(true);
    frame->setPalette(QPalette(Qt::white));
  }
  void ReloadFieldsList() override {}
  void UpdateChecksOnFields() override {}
  QString GetCaption() const override { return {}; }
  void SetCaption(const QString&) override {}
  // Finds the row by the last part of the name and returns its place in the parent's coordinates.
  // For A at (20, 30), 120 x 90, field x is row 0 and gives {23, 50, 137, 66}; for B at (300,
  // 130), field y is row 1 and gives {303, 166, 417, 182}.
  TvxRect CalcFieldRect(const TSQLQualifiedName* fieldName) const override
  {
    const QString name =
        fieldName
            ? const_cast<TSQLQualifiedName*>(fieldName)->GetQualifiedNameWithoutQuotes().section('.', -1)
            : "";
    const int row = QStringList({"x", "y", "z"}).indexOf(name);
    // A null name was turned into an empty text above, so it ends here too, like a field other
    // than x, y and z.
    if (row < 0)
      return {};
    const QRect g = Widget()->geometry();
    // The list is inset by the window frame; the line replaces the sides by the window's.
    return {g.left() + 3, g.top() + 20 + 16 * row, g.right() - 2, g.top() + 36 + 16 * row};
  }
  void SetOptimalHeight() override {}
  void TuneSize() override {}
};

class TDialect : public TvxUniversalSyntaxProvider {
public:
  // Read at each call, so a test can switch it between two loads of SQL.
  bool FullJoins = true;
  bool IsSupportFullANSIJoin() const override { return FullJoins; }
  QString GetEditPropsFormKey(const TObject*) const override { return QStringLiteral("link"); }
};

// Answers in place of the dialogs, without blocking: it counts the requests to edit and lets a
// test play the user's part through OnEdit.
class TInteraction : public IvxUserInteraction {
public:
  int Edits = 0;
  std::function<void(TVorlexControlOwner&)> OnEdit;
  bool EditProperties(TVorlexControlOwner& object, const QString&, TPosition) override
  {
    ++Edits;
    // Calling an empty std::function throws, and most tests leave OnEdit unset.
    if (OnEdit)
      OnEdit(object);
    // False even when OnEdit has changed the object; the double-click test expects an emptied link
    // to be dropped all the same.
    return false;
  }
  std::optional<QString> InputText(const QString&, const QString&, const QString&) override { return {}; }
  bool Confirm(const QString&, const QString&) override { return false; }
  void ShowMessage(TvxMessageKind, const QString&, const QString&) override {}
  std::optional<QString> AskProcedureParameters(const TSQLQualifiedName&, TvxMetadataProcedure*) override
  {
    return {};
  }
  void ShowAddObjectForm() override {}
  void ShowAbout() override {}
  bool EditMetadataContainer() override { return false; }
};

// Where the fake windows go, by datasource name.
QHash<QString, QRect>& Places()
{
  // Shared by the whole suite because the factory functions are registered once and capture
  // nothing. The fixture's constructor refills it, so a place changed by one test does not reach
  // the next.
  static QHash<QString, QRect> places;
  return places;
}

class LinkLines : public ::testing::Test {
public:
  static void SetUpTestSuite()
  {
    // Name binding, which makes links simple.
    initialize();
    RegisterDesignerControls();
    // Registered after the designer's own controls, so these win: no query tab sheet and
    // no columns grid, a fake union page straight in the window.
    TvxWidgetControlFactory::Register<TvxSubDader>(0, [](TVorlexControlOwner&, QWidget*) { return nullptr; });
    TvxWidgetControlFactory::Register<TvxSelectList>(0,
                                                     [](TVorlexControlOwner&, QWidget*) { return nullptr; });
    TvxWidgetControlFactory::Register<TvxUnionSubDader>(
        0, [](TVorlexControlOwner&, QWidget* root) { return std::make_unique<TFakePage>(root); });
    TvxWidgetControlFactory::Register<TvxDatasource>(0, [](TVorlexControlOwner& owner, QWidget*) {
      auto& datasource = static_cast<TvxDatasource&>(owner);
      // The window's parent comes from the union page, so the page's control has to exist before
      // that of the datasource.
      auto* page = dynamic_cast<IvxUnionPageWidgets*>(datasource.UnionSubDader()->GetUnionPage());
      return std::make_unique<TFakeWindow>(
          page->GetDatasourcesParent(), Places().value(datasource.GetDataSourceName(), QRect(0, 0, 100, 80)));
    });
  }

  LinkLines() : Factory(&Root)
  {
    // Set before any SQL is loaded, because the factory reads a window's place when it makes the
    // window.
    Places() = {{"A", QRect(20, 30, 120, 90)}, {"B", QRect(300, 130, 120, 90)}};
    Root.resize(600, 400);
    Root.show();
    Root.activateWindow();
    // Keyboard focus needs an active window, and the tests check a focused line. This is an EXPECT
    // because a gtest ASSERT returns from the function and cannot be used in a constructor.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Root));
    Engine.SetSyntaxProvider(&Dialect);
    Engine.SetUserInteraction(&Interaction);
    Engine.SetControlFactory(&Factory);
    Engine.SetControlsCreated(true);
    Engine.Dader()->CreateControl();
    // Comes last: dialect, interaction and factory are in place by now, and the tests look up the
    // line without any further call to create it.
    Engine.Dader()->SetSql("select 1 from A inner join B on A.x = B.y");
  }
  ~LinkLines() override
  {
    // Done in the destructor's body, while the root window and the factory are still alive.
    Engine.Clear();
    Engine.DestroyInternalControlsMsg();
  }

  TvxDatasourceGroup* Top() const { return Engine.Dader()->FirstSelect()->FromGroup(); }
  TvxLink* Link() const { return Top()->GetLinksCount() ? Top()->GetLink(0) : nullptr; }
  // Looked up from the current link at each call, so it follows a reload of the SQL and is null
  // once the link is gone.
  TVorlexLinkControl* Line() const
  {
    return Link() ? dynamic_cast<TVorlexLinkControl*>(Link()->GetILinkControl()) : nullptr;
  }
  TContent* Content() const
  {
    // The static_cast holds because TFakePage always hands a TContent to its base class.
    return static_cast<TContent*>(
        dynamic_cast<TFakePage*>(Engine.Dader()->FirstSelect()->GetUnionPage())->Widget());
  }
  // Reached through the line, so a test that deletes the link must fetch the layer first.
  TvxLinkLayer* Layer() const { return Line() ? Line()->Layer() : nullptr; }
  std::string Sql() { return Engine.Dader()->GetSql().toStdString(); }

  // The order matters: members are destroyed from the last to the first, so the engine goes before
  // the interaction, dialect, factory and window it was given pointers to.
  QWidget Root;
  TvxWidgetControlFactory Factory;
  TDialect Dialect;
  TInteraction Interaction;
  DaderEngine Engine;
};

TEST_F(LinkLines, TheLineJoinsTheFieldRowsOnALayerUnderTheWindows)
{
  ASSERT_NE(Line(), nullptr);
  TvxLinkLayer* layer = Layer();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->parentWidget(), Content());
  // Qt keeps child widgets in stacking order, the lowest first.
  EXPECT_EQ(Content()->children().first(), layer) << "the layer lies under every window";
  EXPECT_EQ(layer->geometry(), Content()->rect());
  Content()->resize(800, 500);
  EXPECT_EQ(layer->size(), QSize(800, 500));

  // A.x is row 0 of A (y 50..66), B.y row 1 of B (y 166..182); the ends lie on the facing
  // window edges: A's right edge at 140 (just outside), B's left edge at 300.
  ASSERT_TRUE(Line()->Geometry());
  // The ends lie at mid-row: (50 + 66) / 2 = 58 and (166 + 182) / 2 = 174. Each stub is 16 long:
  // 140 + 16 = 156 and 300 - 16 = 284.
  const TVorlexPointArray expected{QPoint(140, 58), QPoint(156, 58), QPoint(284, 174), QPoint(300, 174)};
  EXPECT_EQ(Line()->Geometry()->Points, expected);

  // A window that moves tells its links.
  QWidget* windowB = TvxWidgetControl::WidgetOf(Top()->GetItems(1), 0);
  windowB->move(300, 30);
  // The fake window does not report its own moves, so the test does it. B went up by 100, which
  // takes the end from 174 to 74.
  Top()->GetItems(1)->RealignLinks();
  EXPECT_EQ(Line()->Geometry()->Points[3], QPoint(300, 74));
  Places()["B"] = QRect(300, 30, 120, 90);

  // A link that is no column pair ends at the middle of the windows' caption bars.
  Engine.Dader()->SetSql("select 1 from A inner join B on A.x = B.y + B.z");
  ASSERT_NE(Line(), nullptr);
  ASSERT_FALSE(Link()->IsSimple());
  ASSERT_TRUE(Line()->Geometry());
  // Depends on the font, so the expected y is computed: a font 14 high gives a caption of 20 and a
  // line that starts at 30 + 10 = 40.
  const int caption = windowB->fontMetrics().height() + 6;
  EXPECT_EQ(Line()->Geometry()->Points[0], QPoint(140, 30 + caption / 2));

  const QImage shot = Root.grab().toImage();
  shot.save("/tmp/vx-links-line.png");
  // x 148 is halfway along the left stub, which runs from 140 to 156.
  EXPECT_EQ(shot.pixelColor(148, 30 + caption / 2), QColor(Qt::black)) << "the stub is drawn";
}

TEST_F(LinkLines, APressBesideTheLineSelectsItOrGoesToThePane)
{
  TvxLinkLayer* layer = Layer();
  ASSERT_NE(layer, nullptr);
  // 6 pixels below the left stub selects the line; 7 pixels goes to the pane.
  QTest::mousePress(layer, Qt::LeftButton, {}, QPoint(148, 64));
  EXPECT_EQ(Content()->Presses, 0);
  EXPECT_EQ(layer->CurrentLine(), Line());
  EXPECT_TRUE(layer->IsLineFocused(Line()));
  QTest::mouseRelease(layer, Qt::LeftButton, {}, QPoint(148, 64));
  QImage shot = Root.grab().toImage();
  // The stub lies at y 58; the second pixel of a focused line is the one above it.
  EXPECT_EQ(shot.pixelColor(150, 57), QColor(Qt::black)) << "a focused line is 2 pixels wide";

  QTest::mousePress(layer, Qt::LeftButton, {}, QPoint(148, 65));
  // The press was sent to the layer itself, so the content can count it only if the layer lets it
  // through.
  EXPECT_EQ(Content()->Presses, 1);
  QTest::mouseRelease(layer, Qt::LeftButton, {}, QPoint(148, 65));
}

TEST_F(LinkLines, DeleteAsksTheApplicationFirst)
{
  TvxLinkLayer* layer = Layer();
  ASSERT_NE(layer, nullptr);
  // Selects the line first, so that the Delete key has something to act on.
  QTest::mouseClick(layer, Qt::LeftButton, {}, QPoint(150, 58));
  int asked = 0;
  bool allow = false;
  // Captures by reference, so the same handler refuses at first and agrees once allow is set to
  // true.
  Engine.OnLinkDeleting = [&](QObject*, TvxUnionSubDader* u, TvxLink* link, bool& a) {
    ++asked;
    EXPECT_EQ(u, Engine.Dader()->FirstSelect());
    EXPECT_EQ(link, Link());
    a = allow;
  };
  QTest::keyClick(layer, Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_EQ(asked, 0) << "Delete with a modifier does nothing";
  QTest::keyClick(layer, Qt::Key_Delete);
  EXPECT_EQ(asked, 1);
  ASSERT_NE(Link(), nullptr);

  allow = true;
  QTest::keyClick(layer, Qt::Key_Delete);
  EXPECT_EQ(Link(), nullptr);
  EXPECT_EQ(Sql().find("A.x = B.y"), std::string::npos) << Sql();
  EXPECT_TRUE(layer->Lines().empty()) << "a freed link's line is gone at once";
}

TEST_F(LinkLines, ADoubleClickOpensThePropertiesAndDropsALinkLeftEmpty)
{
  TvxLinkLayer* layer = Layer();
  ASSERT_NE(layer, nullptr);
  QTest::mouseDClick(layer, Qt::LeftButton, {}, QPoint(150, 58));
  EXPECT_EQ(Interaction.Edits, 1);
  EXPECT_EQ(Content()->DoubleClicks, 0) << "the pane's own dialog does not open too";
  ASSERT_NE(Link(), nullptr);

  Interaction.OnEdit = [](TVorlexControlOwner& object) {
    // Empties the link while its properties are being edited, as a user could in the dialog.
    static_cast<TvxLink&>(object).SetLinkExpression(nullptr);
  };
  QTest::mouseDClick(layer, Qt::LeftButton, {}, QPoint(150, 58));
  EXPECT_EQ(Interaction.Edits, 2);
  EXPECT_EQ(Link(), nullptr);
}

TEST_F(LinkLines, UnderDenyTheLineHasNoMenuAndIgnoresDeleteAndDoubleClicks)
{
  TvxLinkLayer* layer = Layer();
  ASSERT_NE(layer, nullptr);
  // Set after the line was made, so the line has to consult the option when it is used, not just
  // when it is created.
  Engine.LinkOptions()->SetLinkManipulations(lmDeny);
  EXPECT_EQ(Line()->GetPopupMenu(), nullptr);
  QTest::mouseDClick(layer, Qt::LeftButton, {}, QPoint(150, 58));
  EXPECT_EQ(Interaction.Edits, 0);
  int asked = 0;
  Engine.OnLinkDeleting = [&](QObject*, TvxUnionSubDader*, TvxLink*, bool&) { ++asked; };
  QTest::keyClick(layer, Qt::Key_Delete);
  // The deletion stops before the application is even asked.
  EXPECT_EQ(asked, 0);
  EXPECT_NE(Link(), nullptr);
  EXPECT_EQ(Sql(), "Select 1 From A Inner Join B On A.x = B.y");
}

TEST_F(LinkLines, TheMenuSelectsAllRowsFromASide)
{
  ASSERT_NE(Line(), nullptr);
  TvxPopupMenu* menu = Line()->GetPopupMenu();
  ASSERT_NE(menu, nullptr);
  QStringList captions;
  for (int i = 0; i < menu->Count(); ++i)
    captions << menu->Items(i)->Caption;
  EXPECT_EQ(captions, QStringList({"Remove", "-", "Select all rows from A", "Select all rows from B", "-",
                                   "Properties...", "-", "About Vorlex..."}));
  // Separators count as items, so index 5 is "Properties...".
  EXPECT_TRUE(menu->Items(5)->Default);

  // Chosen from the real menu, as a user would.
  TvxLinkLayer* layer = Layer();
  // Queued before the menu opens, because sendEvent below returns only after the menu has closed;
  // the timer fires while the menu is up.
  QTimer::singleShot(0, [] {
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // A failed ASSERT leaves only this lambda, not the test.
    ASSERT_NE(popup, nullptr);
    for (QAction* action : popup->actions())
      if (action->text() == "Select all rows from A")
        popup->setActiveAction(action);
    QTest::keyClick(popup, Qt::Key_Return);
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(150, 58), layer->mapToGlobal(QPoint(150, 58)));
  QApplication::sendEvent(layer, &event);
  EXPECT_EQ(Link()->LeftType(), ltOuter);
  EXPECT_EQ(Sql(), "Select 1 From A Left Outer Join B On A.x = B.y");
  Root.grab().save("/tmp/vx-links-outer.png");
  EXPECT_TRUE(Line()->GetPopupMenu()->Items(2)->Checked);
  // Called directly this time; the left side is outer already, so this takes it back to inner.
  Line()->SelectAllRowsFromLeft();
  EXPECT_EQ(Link()->LeftType(), ltInner) << "the entry toggles";
}

TEST_F(LinkLines, SelectingAllRowsOfOneSideClearsTheOtherWithoutFullJoins)
{
  const struct {
    bool fullJoins;
    TVorlexLinkSideType right;
    const char* sql;
  } cases[] = {
      {true, ltOuter, "Select 1 From A Full Outer Join B On A.x = B.y"},
      {false, ltInner, "Select 1 From A Left Outer Join B On A.x = B.y"},
  };
  for (const auto& c : cases) {
    Dialect.FullJoins = c.fullJoins;
    // Loaded anew for each case, so the second does not start from the first one's full join.
    Engine.Dader()->SetSql("select 1 from A right join B on A.x = B.y");
    ASSERT_NE(Line(), nullptr);
    // Makes sure the right side starts as outer; otherwise the case without full joins would pass
    // with nothing cleared.
    ASSERT_EQ(Link()->RightType(), ltOuter);
    Line()->SelectAllRowsFromLeft();
    EXPECT_EQ(Link()->LeftType(), ltOuter) << c.sql;
    EXPECT_EQ(Link()->RightType(), c.right) << c.sql;
    EXPECT_EQ(Sql(), c.sql) << c.fullJoins;
  }
}

} // namespace
} // namespace vx
