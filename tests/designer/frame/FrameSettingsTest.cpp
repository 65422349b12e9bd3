// The frame around the tabs: side panels by the tree options and the border settings,
// the tab sheet's layout, dialogs and the error sink, and re-creating the controls.
#include "FrameTestSupport.h"

#include "core/base/TvxUiDispatcher.h"
#include "core/base/VxException.h"
#include "designer/IvxUnionPageWidgets.h"
#include "designer/TvxWidgetControl.h"
#include "designer/TvxWidgetControlFactory.h"
#include "designer/grid/TVorlexSelectListControl.h"
#include "designer/grid/TVorlexSelectListInplaceEdit.h"
#include "designer/links/TVorlexLinkPainter.h"
#include "designer/frame/TvxTreeOptions.h"
#include "designer/frame/VxFrameVisuals.h"
#include "model/IvxUserInteraction.h"
#include "model/TvxSelectList.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"
#include "model/options/TvxDesignerOptions.h"
#include "model/options/TvxSelectListOptions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QSplitter>
#include <QTimer>

#include <cmath>

namespace vx::test {
namespace {

// Runs answer on the next modal dialog once it is up (the call that opens it may still
// be queued).
void OnNextDialog(std::function<void(QWidget*)> answer)
{
  // The timer belongs to the application object because it must outlive this call. A modal dialog
  // blocks its caller in a nested event loop, and the timer fires inside that loop. Call this
  // before the code that opens the dialog.
  auto* timer = new QTimer(qApp);
  timer->setInterval(1);
  // The lambda is mutable because it counts its own ticks. After 2000 ticks without a dialog it
  // gives up, so no timer is left polling during later tests.
  QObject::connect(timer, &QTimer::timeout, [timer, answer = std::move(answer), tries = 0]() mutable {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog && ++tries < 2000)
      return;
    // Stopped before the answer runs, since the answer may process events and a further tick would
    // then answer twice. Deletion is deferred because the timer is still emitting the signal that
    // runs this lambda.
    timer->stop();
    timer->deleteLater();
    // If no dialog came, the answer is not called, and the test has to notice that from the result
    // it was waiting for.
    if (dialog)
      answer(dialog);
  });
  timer->start();
}

using Frame = FrameTest;

TEST_F(Frame, SidePanelsFollowTheTreeOptionsAndBorderSettings)
{
  struct Case {
    bool Visible;
    int TreeWidth;
    int BorderWidth;
    int TreeSplitterWidth;
    bool PanelShown;
    int Size;
    int Handle;
  };
  // The last two columns are derived. The size is the tree width capped at 300, or 0 when hidden;
  // the handle is the larger of border and splitter width. Width 120 with border 5 and splitter 3
  // gives 120 and 5.
  const Case cases[] = {
      {true, 150, 0, 3, true, 150, 3}, // the defaults
      {true, 0, 0, 3, true, 0, 3},     // width 0 closes the splitter
      {false, 150, 0, 3, false, 0, 3}, // hidden with its splitter
      {true, 120, 5, 3, true, 120, 5}, // the border is the thicker one
      {true, 400, 0, 7, true, 300, 7}, // no wider than 300
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Visible << ' ' << c.TreeWidth << ' ' << c.BorderWidth);
    Vorlex.TreeOptions()->BeginUpdate();
    Vorlex.TreeOptions()->SetTreeVisible(c.Visible);
    Vorlex.TreeOptions()->SetTreeWidth(c.TreeWidth);
    Vorlex.TreeOptions()->EndUpdate();
    Engine().SetBorderWidth(c.BorderWidth);
    Engine().SetTreeSplitterWidth(c.TreeSplitterWidth);
    // Showing, hiding and resizing may wait for the event loop, so events are processed before
    // anything is measured.
    QApplication::processEvents();
    EXPECT_EQ(Vorlex.StructurePanel()->isVisible(), c.PanelShown);
    EXPECT_EQ(Vorlex.Splitter()->sizes().value(0), c.Size);
    EXPECT_EQ(Vorlex.Splitter()->handleWidth(), c.Handle);
    // The structure panel is at index 0 of the splitter and the metadata panel at index 2.
    // Changing the first tree's options must leave the second panel visible at its own 150.
    EXPECT_TRUE(Vorlex.MetadataPanel()->isVisible());
    EXPECT_EQ(Vorlex.Splitter()->sizes().value(2), 150);
    // The tree margins add the page control's border to the panel's.
    EXPECT_EQ(Vorlex.StructurePanel()->layout()->contentsMargins().left(),
              c.BorderWidth + TVorlexPageControl::BorderWidth);
  }
  // The last case left a border width of 0, so what disappears here is the share that comes from
  // the page control's border.
  Engine().OptionsView()->SetTreeMargins(false);
  EXPECT_EQ(Vorlex.MetadataPanel()->layout()->contentsMargins().left(), 0);
  // Negative widths are ignored.
  Vorlex.TreeOptions()->SetTreeWidth(-5);
  // The 400 of the last case is still stored although the panel was shown at 300: the cap limits
  // the display, not the option.
  EXPECT_EQ(Vorlex.TreeOptions()->TreeWidth(), 400);
}

TEST_F(Frame, DraggingATreeSplitterChangesTheWidthWithoutReapplying)
{
  int updates = 0;
  // The handler is registered by address, so this local must stay alive until it is removed at the
  // end of the test.
  TvxNotifyFunction counter([&](TObject*) { ++updates; });
  Vorlex.TreeOptionsMetadata()->OnUpdated().AddHandler<&TvxNotifyFunction::Invoke>(&counter);
  // In a QSplitter, handle(2) lies just before the widget at index 2, which is the metadata panel.
  QSplitterHandle* handle = Vorlex.Splitter()->handle(2);
  const QPoint start = handle->rect().center();
  QTest::mousePress(handle, Qt::LeftButton, {}, start);
  // Moving the handle 40 pixels left widens the panel to its right: 150 + 40 = 190, with one pixel
  // of tolerance.
  QTest::mouseMove(handle, start - QPoint(40, 0));
  QTest::mouseRelease(handle, Qt::LeftButton, {}, start - QPoint(40, 0));
  EXPECT_NEAR(Vorlex.TreeOptionsMetadata()->TreeWidth(), 190, 1);
  EXPECT_EQ(Vorlex.TreeOptionsMetadata()->TreeWidth(), Vorlex.Splitter()->sizes().value(2));
  EXPECT_EQ(Vorlex.TreeOptions()->TreeWidth(), 150);
  // The new width is stored without an update notice. The splitter already has that size, so
  // nothing needs applying again.
  EXPECT_EQ(updates, 0);
  Vorlex.TreeOptionsMetadata()->OnUpdated().RemoveHandler<&TvxNotifyFunction::Invoke>(&counter);
}

TEST_F(Frame, BorderStylesOfTheSidePanels)
{
  struct Case {
    TvxBorderStyle Style;
    int Shape;
    int Shadow;
  };
  const Case cases[] = {
      {vrbs3D, QFrame::StyledPanel, QFrame::Sunken},
      {vrbsFlat, QFrame::Panel, QFrame::Sunken},
      {vrbsUltraFlat, QFrame::Box, QFrame::Plain},
      {vrbsNone, QFrame::NoFrame, QFrame::Plain},
  };
  Engine().SetBorderColor(0x000080); // red in the component's byte order
  // The inner frame is found by its object name, so renaming it in the panel breaks this lookup.
  auto* inner = Vorlex.StructurePanel()->findChild<QFrame*>("FStructureInnerPanel");
  ASSERT_NE(inner, nullptr);
  for (const Case& c : cases) {
    Engine().SetBorderStyle(c.Style);
    EXPECT_EQ(inner->frameShape(), c.Shape) << int(c.Style);
    EXPECT_EQ(inner->frameShadow(), c.Shadow) << int(c.Style);
    // The border colour is set once for all styles but may reach the palette only for the
    // ultra-flat one. The others must keep their own colour even after that style has been
    // applied.
    const bool coloured = inner->palette().color(QPalette::WindowText) == QColor(0x80, 0, 0);
    EXPECT_EQ(coloured, c.Style == vrbsUltraFlat) << int(c.Style);
  }
}

TEST(FrameVisuals, ComponentColours)
{
  const QPalette palette = QApplication::palette();
  EXPECT_EQ(ColorFromTColor(clNavy), QColor(0, 0, 0x80));
  // The lowest byte is red and the third is blue, so 0x336699 reads as red 0x99, green 0x66, blue
  // 0x33.
  EXPECT_EQ(ColorFromTColor(0x00336699), QColor(0x99, 0x66, 0x33));
  // System colours have no fixed value; they are looked up in the palette that is passed in.
  EXPECT_EQ(ColorFromTColor(clWindow, palette), palette.color(QPalette::Base));
  EXPECT_EQ(ColorFromTColor(clBtnFace, palette), palette.color(QPalette::Button));
  // No colour becomes an invalid QColor, which a caller can tell apart from black.
  EXPECT_FALSE(ColorFromTColor(clNone).isValid());
}

TEST_F(Frame, TabSettingsReachThePageControl)
{
  Engine().SetSubqueriesTabColor(0x0000FF);
  EXPECT_EQ(Pages().tabBar()->palette().color(QPalette::Button), QColor(0xFF, 0, 0));
  Engine().SetTabStyle(tsFlatButtons);
  EXPECT_TRUE(Pages().documentMode());
  Engine().SetTabHotTrack(true);
  EXPECT_TRUE(Pages().tabBar()->testAttribute(Qt::WA_Hover));
  // clNone removes the earlier red and the tab bar returns to the default palette's button colour.
  Engine().SetSubqueriesTabColor(clNone);
  EXPECT_EQ(Pages().tabBar()->palette().color(QPalette::Button), QPalette().color(QPalette::Button));
}

TEST_F(Frame, UnionPagesFillTheSheetAndTheBarTakesItsCorner)
{
  TvxDaderTabSheet* sheet = Pages().Sheet(0);
  ASSERT_NE(sheet, nullptr);
  auto* page = new QWidget(sheet);
  QWidget bar;
  // These fixed dimensions are the 60 and 24 in the expected positions below.
  bar.setFixedSize(60, 24);
  bar.setParent(sheet);
  sheet->SetUnionNavBar(&bar);
  QApplication::processEvents();
  const QSize size = sheet->size();
  // The bar keeps to the design pane's visible area, clear of its scroll bars, when the
  // active union page is there; else to the sheet.
  auto area = [&] {
    TvxUnionSubDader* active = Engine().Dader()->ActiveUnionSubDader();
    // With no active union part, or a page that lacks this interface, the result is null and the
    // sheet's own rectangle is used.
    auto* widgets = active ? dynamic_cast<IvxUnionPageWidgets*>(active->GetUnionPage()) : nullptr;
    return widgets ? widgets->GetUnionNavigatorAlignmentRect() : sheet->rect();
  };
  struct Case {
    TvxUnionNavBarPosition Pos;
    bool Right, Bottom;
    int PagesTop;
  };
  // A bar at the top pushes the pages down by its height of 24. At the bottom it takes no room
  // from them, and the page keeps the full height of the sheet.
  const Case cases[] = {
      {unbTopRight, true, false, 24},
      {unbTopLeft, false, false, 24},
      {unbBottomRight, true, true, 0},
      {unbBottomLeft, false, true, 0},
  };
  for (const Case& c : cases) {
    Engine().SetUnionNavBarPos(c.Pos);
    // Asked again after each move, because the design pane's visible area may have changed with
    // it.
    const QRect a = area();
    // The right edge is computed as left plus width, because QRect::right() is one less than that
    // for historical reasons.
    EXPECT_EQ(bar.pos(), QPoint(c.Right ? a.left() + a.width() - 60 : a.left(),
                                c.Bottom ? a.top() + a.height() - 24 : 0))
        << int(c.Pos);
    EXPECT_EQ(page->geometry(), QRect(0, c.PagesTop, size.width(), size.height() - c.PagesTop)) << int(c.Pos);
  }
  // The bar is a local widget, so the sheet has to let go of it before the function ends and
  // destroys it.
  sheet->SetUnionNavBar(nullptr);
  bar.setParent(nullptr);
}

TEST(FrameControls, WithoutAPageControlASheetFillsTheRootWindow)
{
  // Registration comes first, so that the factory has the control classes when the engine asks for
  // the sheet.
  RegisterDesignerControls();
  QWidget root;
  root.resize(300, 200);
  TvxWidgetControlFactory factory(&root);
  TvxUniversalSyntaxProvider provider;
  // Declared after the factory and the provider, the engine is destroyed before them, so the
  // pointers it was given stay valid for its whole life.
  DaderEngine engine;
  engine.SetSyntaxProvider(&provider);
  engine.SetControlFactory(&factory);
  engine.SetControlsCreated(true);
  engine.Dader()->CreateControl();
  auto* sheet = TvxDaderTabSheet::Of(engine.Dader());
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->parentWidget(), &root);
  EXPECT_EQ(sheet->geometry(), root.rect());
  // Taken down in the order it was built: the flag first, then the control, and both while the
  // root window still exists.
  engine.SetControlsCreated(false);
  engine.Dader()->DestroyControl();
  engine.DestroyInternalControlsMsg();
}

TEST_F(Frame, ErrorsOfDeferredCallsGoToTheSinkOrAWarningBox)
{
  QStringList errors;
  Vorlex.OnError = [&](std::exception_ptr error) {
    try {
      // An exception_ptr cannot be inspected directly. Throwing it again is the way to reach its
      // type and message.
      std::rethrow_exception(error);
    } catch (const Exception& e) {
      errors << e.Message();
    }
  };
  // The exception is thrown when the event loop runs the posted call, not here, so no caller's try
  // block could catch it. The message arriving unchanged shows that the sink received it.
  Engine().UiDispatcher()->Post([] { throw Exception("deferred failure"); });
  QApplication::processEvents();
  EXPECT_EQ(errors, QStringList{"deferred failure"});

  // With no sink set, the same kind of failure has to end in a message box.
  Vorlex.OnError = nullptr;
  QString boxText;
  // Arranged before events are processed, because the box is modal and processEvents does not
  // return until it is closed.
  OnNextDialog([&](QWidget* w) {
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
      boxText = box->text();
      box->accept();
    }
  });
  Engine().UiDispatcher()->Post([] { throw Exception("shown to the user"); });
  QApplication::processEvents();
  EXPECT_EQ(boxText, "shown to the user");
}

TEST_F(Frame, TheEngineAsksThroughRealDialogs)
{
  IvxUserInteraction* ui = Engine().UserInteraction();
  ASSERT_NE(ui, nullptr);
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  // ShowMessage blocks until the box closes, so the icon is copied out from inside the answer and
  // checked afterwards.
  OnNextDialog([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    icon = box->icon();
    box->accept();
  });
  ui->ShowMessage(TvxMessageKind::mkWarning, "Designer", "Duplicated column names");
  EXPECT_EQ(icon, QMessageBox::Warning);

  OnNextDialog([](QWidget* w) {
    auto* dialog = qobject_cast<QInputDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    // The third argument of InputText is the text the field starts with.
    EXPECT_EQ(dialog->textValue(), "c1");
    dialog->setTextValue("orders_cte");
    dialog->accept();
  });
  EXPECT_EQ(ui->InputText("Rename", "Name:", "c1"), std::optional<QString>("orders_cte"));
  OnNextDialog([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
  // Cancelling returns no value at all, which keeps it distinct from accepting an empty text.
  EXPECT_EQ(ui->InputText("Rename", "Name:", "c1"), std::nullopt);

  OnNextDialog([](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    // Clicks the button itself rather than rejecting the dialog, so an explicit No is what yields
    // false.
    box->button(QMessageBox::No)->click();
  });
  EXPECT_FALSE(ui->Confirm("Delete", "Delete the common table expression?"));
}

TEST_F(Frame, ControlsGoAndComeBackWithTheModel)
{
  Vorlex.SetSql("select x from (select a from t) q");
  QStringList events;
  // The handlers write to a local list but are stored in the fixture's engine, which outlives it.
  // They are cleared at the end so that a later teardown cannot call into a dead list.
  Engine().OnBeforeDestroyControls = [&](QObject*) { events << "before destroy"; };
  Engine().OnAfterDestroyControls = [&](QObject*) { events << "after destroy"; };
  Engine().OnBeforeCreateControls = [&](QObject*) { events << "before create"; };
  Engine().OnAfterCreateControls = [&](QObject*) { events << "after create"; };

  Vorlex.DestroyControls();
  EXPECT_EQ(Vorlex.PageControl(), nullptr);
  EXPECT_FALSE(Engine().ControlsCreated());
  EXPECT_FALSE(Engine().Dader()->ControlsCreated());
  // Settings made meanwhile are kept and applied when the controls come back.
  Engine().SetTreeSplitterWidth(6);
  // There are no tabs at this point, so the new query changes the model alone. The tab "q2" below
  // shows that the controls are built from the model as it stands then, not from what they showed
  // before.
  Vorlex.SetSql("select x from (select a from t) q2");

  Vorlex.CreateControls();
  ASSERT_NE(Vorlex.PageControl(), nullptr);
  EXPECT_EQ(TabTexts(), (QStringList{"Main", "q2"}));
  EXPECT_EQ(Vorlex.Splitter()->handleWidth(), 6);
  // An exact match: each event comes once, with the destroy pair complete before the create pair
  // begins.
  EXPECT_EQ(events, (QStringList{"before destroy", "after destroy", "before create", "after create"}));
  Engine().OnBeforeDestroyControls = Engine().OnAfterDestroyControls = nullptr;
  Engine().OnBeforeCreateControls = Engine().OnAfterCreateControls = nullptr;
  Settle();
}

// Scaling the window scales the grid's column widths, and the three fonts unless they
// follow the widget's own font; a change of that font reaches the three while they do.
TEST_F(Frame, ScalingAndTheWidgetsFontReachTheInnerFonts)
{
  TvxSelectListOptions* columns = Engine().SelectListOptions();
  // An odd width makes the rounding visible: 101 * 1.5 = 151.5, which becomes 152.
  columns->SetExpressionColumnWidth(101);
  const int alias = columns->AliasColumnWidth();
  Engine().SetTreeFont({QStringLiteral("Serif"), 10, fsBold, clRed});

  // An equal numerator and denominator must change nothing.
  Vorlex.ChangeScale(100, 100);
  EXPECT_EQ(columns->ExpressionColumnWidth(), 101);
  Vorlex.ChangeScale(150, 100);
  EXPECT_EQ(columns->ExpressionColumnWidth(), 152);
  EXPECT_EQ(columns->AliasColumnWidth(), int(std::lround(alias * 1.5)));
  // Following the widget's font (the default), the sizes stay: the widget's font scales.
  EXPECT_EQ(Engine().TreeFont().Size, 10);

  // Once the inner fonts no longer follow the widget's, scaling applies to them directly: 10 * 3 /
  // 2 = 15.
  Vorlex.SetParentFont(false);
  Vorlex.ChangeScale(3, 2);
  EXPECT_EQ(Engine().TreeFont().Size, 15);
  EXPECT_EQ(Engine().TreeFont().Family, QStringLiteral("Serif"));
  EXPECT_EQ(Engine().GridFont().Size, 0) << "a size the widget decides stays undecided";

  QFont font = Vorlex.font();
  font.setPointSize(13);
  font.setItalic(true);
  Vorlex.setFont(font);
  EXPECT_EQ(Engine().TreeFont().Size, 15) << "not following the widget's font";
  Vorlex.SetParentFont(true);
  // A different size from the 13 set before makes this a real font change, which is what carries
  // the font to the inner three.
  font.setPointSize(14);
  Vorlex.setFont(font);
  for (const TvxFontSettings& f : {Engine().TreeFont(), Engine().GridFont(), Engine().TableFont()}) {
    EXPECT_EQ(f.Size, 14);
    EXPECT_EQ(f.Family, font.family());
    // The style is replaced, not merged: the tree font was bold and is now italic only.
    EXPECT_EQ(f.Style, fsItalic);
  }
  EXPECT_EQ(Engine().TreeFont().Color, clRed) << "a font has no colour to give";
  // Checks the tree widget itself, as the settings above could be right without having been
  // applied.
  EXPECT_EQ(Vorlex.MetadataTree()->font().pointSize(), 14);
}

TEST_F(Frame, AcceptEditAppliesWhatIsTypedInTheActiveGrid)
{
  Vorlex.SetSql(QStringLiteral("Select a From t"));
  // Lets pending work from the SQL change finish before the grid and its cells are used.
  QCoreApplication::processEvents();
  auto* grid = qobject_cast<TVorlexSelectListControl*>(
      TvxWidgetControl::WidgetOf(Engine().Dader()->FirstSelect()->SelectList()));
  ASSERT_NE(grid, nullptr);
  // Selects the alias cell of row 1, which belongs to the field a: the text typed there ends up as
  // its alias.
  grid->MoveCurrent(grid->ColumnOfKind(slcAlias), 1);
  QCoreApplication::processEvents();
  TVorlexSelectListInplaceEdit* editor = grid->GetInplaceEditor();
  ASSERT_NE(editor, nullptr);
  editor->setFocus();
  QTest::keyClicks(editor, QStringLiteral("x"));
  // The typed text is still only in the editor, so the query is unchanged. AcceptEdit has to carry
  // it into the model without the focus moving or Enter being pressed.
  EXPECT_EQ(Vorlex.SQL(), "Select a From t");
  Vorlex.AcceptEdit();
  EXPECT_EQ(Vorlex.SQL(), "Select a As x From t");
}

TEST_F(Frame, TheLinkPainterByItsRegisteredClass)
{
  const TVorlexLinkPainters& painters = TVorlexLinkPainters::GetPaintersList();
  // With a single painter the loop would never switch from one class to another.
  ASSERT_GT(painters.Count(), 1);
  for (int i = 0; i < painters.Count(); ++i) {
    Vorlex.SetLinkPainterClass(painters.Items(i));
    ASSERT_NE(Vorlex.LinkPainterClass(), nullptr);
    EXPECT_EQ(Vorlex.LinkPainterClass()->Name, painters.Items(i).Name);
    EXPECT_EQ(Vorlex.LinkPainterClassName(), painters.Items(i).Name);
    // One assignment is read back as class, class name and style, and the three must agree for
    // every registered painter.
    EXPECT_EQ(Vorlex.LinkPainter(), TVorlexLinkPainters::GetPainterStyle(painters.Items(i)));
  }
  // An unknown name leads to no class, so callers of LinkPainterClass have to allow for null.
  Vorlex.SetLinkPainterClassName(QStringLiteral("TNoSuchPainter"));
  EXPECT_EQ(Vorlex.LinkPainterClass(), nullptr);
}

} // namespace
} // namespace vx::test
