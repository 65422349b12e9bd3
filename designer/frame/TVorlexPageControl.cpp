/*
 * Keeps one tab for each sheet it is given and ties the tab the user picks to the engine's active
 * query. A change of tab arrives in CurrentChanged, which records the page in FHistory and, unless
 * FSilent is above zero, goes on to Change, where the engine is asked to activate the query.
 * Changes the program makes hold a TSilentScope and so stop before the engine. RemoveSheet uses
 * FHistory to find the tab to return to. Right clicks are caught by an event filter on the tab
 * bar, and errors from both user paths end in ReportError.
 */
#include "designer/frame/TVorlexPageControl.h"

#include "designer/TvxPopupMenuView.h"
#include "designer/frame/TvxDaderTabSheet.h"
#include "designer/frame/VxFrameVisuals.h"
#include "model/TvxSubDader.h"
#include "model/engine/DaderEngine.h"

#include <QMouseEvent>
#include <QTabBar>

#include <algorithm>

namespace vx {

namespace {
// Runs a program-made tab change without asking the component.
class TSilentScope {
public:
  // A counter rather than a flag lets scopes nest: silence lasts until the outermost scope ends,
  // also when an exception leaves it.
  explicit TSilentScope(int& counter) : FCounter(counter) { ++FCounter; }
  ~TSilentScope() { --FCounter; }
  TSilentScope(const TSilentScope&) = delete;
  TSilentScope& operator=(const TSilentScope&) = delete;

private:
  int& FCounter;
};
} // namespace

TVorlexPageControl::TVorlexPageControl(DaderEngine* engine, QWidget* parent)
    : QTabWidget(parent), FEngine(engine), FGraveyard(new QWidget(this))
{
  setObjectName(QStringLiteral("FPageControl"));
  FGraveyard->hide();
  tabBar()->installEventFilter(this);
  tabBar()->setAttribute(Qt::WA_Hover, false);
  connect(this, &QTabWidget::currentChanged, this, &TVorlexPageControl::CurrentChanged);
}

TVorlexPageControl::~TVorlexPageControl()
{
  // Qt takes the tabs down after this class is gone: nothing may call back into it.
  FDestroying = true;
  disconnect(this, nullptr, this, nullptr);
  tabBar()->removeEventFilter(this);
  for (int i = 0; i < count(); ++i)
    if (TvxDaderTabSheet* sheet = Sheet(i))
      sheet->ForgetPageControl();
  // Removed sheets are no longer among the tabs, so the ones still waiting under FGraveyard are
  // visited separately.
  for (QObject* child : FGraveyard->children())
    if (auto* sheet = qobject_cast<TvxDaderTabSheet*>(child))
      sheet->ForgetPageControl();
}

int TVorlexPageControl::IndexOfTabAt(const QPoint& pos) const
{
  return tabBar()->tabAt(tabBar()->mapFrom(this, pos));
}

TvxDaderTabSheet* TVorlexPageControl::Sheet(int index) const
{
  // An index of -1 or one past the end gives a null widget, and the cast passes null on;
  // ActiveSheet relies on this when there are no tabs.
  return qobject_cast<TvxDaderTabSheet*>(widget(index));
}

void TVorlexPageControl::SetTabColor(TColor color)
{
  if (color == FTabColor)
    return;
  FTabColor = color;
  QPalette palette = tabBar()->palette();
  const QColor resolved = ColorFromTColor(color, palette);
  palette.setColor(QPalette::Button, resolved.isValid() ? resolved : QPalette().color(QPalette::Button));
  palette.setColor(QPalette::Window, resolved.isValid() ? resolved : QPalette().color(QPalette::Window));
  tabBar()->setPalette(palette);
  tabBar()->update();
}

void TVorlexPageControl::AddSheet(TvxDaderTabSheet* sheet)
{
  // The first tab added to an empty QTabWidget becomes current at once. The scope keeps that from
  // reaching the engine, while CurrentChanged still enters the page in FHistory.
  TSilentScope silent(FSilent);
  addTab(sheet, QString());
}

void TVorlexPageControl::RemoveSheet(TvxDaderTabSheet* sheet, bool freeing)
{
  // The sheet leaves the history first, so the search below cannot choose it; entries of widgets
  // already freed go with it.
  std::erase_if(FHistory, [sheet](const QPointer<QWidget>& w) { return w.isNull() || w == sheet; });
  const int index = indexOf(sheet);
  if (index >= 0) {
    // Must be read before removeTab, which changes the current index.
    const bool wasCurrent = index == currentIndex();
    QWidget* previous = nullptr;
    // Searches from the most recent page back. With a history of A, B, C and C being removed, B
    // comes back, even if C's neighbour in the tab bar is A.
    for (auto it = FHistory.rbegin(); it != FHistory.rend() && !previous; ++it)
      if (indexOf(*it) >= 0)
        previous = *it;
    TSilentScope silent(FSilent);
    // removeTab makes a neighbour current by itself. The flag makes CurrentChanged ignore that
    // step, so the neighbour does not enter FHistory; it is cleared before setCurrentWidget, whose
    // page should be recorded.
    FRemoving = true;
    removeTab(index);
    FRemoving = false;
    if (wasCurrent && previous)
      setCurrentWidget(previous);
  }
  // A sheet that calls from its own destructor must not be hidden or given a new parent.
  if (freeing)
    return;
  sheet->hide();
  sheet->setParent(FGraveyard);
}

void TVorlexPageControl::ActivateSheet(TvxDaderTabSheet* sheet)
{
  if (indexOf(sheet) < 0 || currentWidget() == sheet)
    return;
  TSilentScope silent(FSilent);
  setCurrentWidget(sheet);
}

void TVorlexPageControl::SetSheetCaption(TvxDaderTabSheet* sheet, const QString& caption)
{
  const int index = indexOf(sheet);
  if (index < 0)
    return;
  // Captions come from SQL text: an ampersand is a character, not a mnemonic.
  QString text = caption;
  // A query named A&B is stored as A&&B, which Qt draws as A&B.
  text.replace(QLatin1Char('&'), QStringLiteral("&&"));
  setTabText(index, text);
}

void TVorlexPageControl::SetPageIndex(TvxDaderTabSheet* sheet, int index)
{
  const int from = indexOf(sheet);
  if (from < 0 || index < 0 || index >= count() || index == from)
    return;
  // Moving a tab can change the current index while the same page stays shown: with tab 0 current,
  // moving tab 2 to 0 makes the current index 1. That is not a choice by the user.
  TSilentScope silent(FSilent);
  tabBar()->moveTab(from, index);
}

void TVorlexPageControl::CurrentChanged(int index)
{
  if (FDestroying || FRemoving)
    return;
  if (QWidget* current = widget(index)) {
    // Moves the page to the end without a duplicate: from A, B, C, choosing A gives B, C, A.
    // Silent changes are recorded too; only the call to the engine below is left out.
    std::erase_if(FHistory, [current](const QPointer<QWidget>& w) { return w.isNull() || w == current; });
    FHistory.emplace_back(current);
  }
  if (FSilent == 0)
    Change();
}

void TVorlexPageControl::Change()
{
  TvxDaderTabSheet* sheet = ActiveSheet();
  if (FDestroying || !sheet || sheet->IsDestroying() || !sheet->SubDader())
    return;
  try {
    if (FEngine->Log().IsActive())
      FEngine->Log().Debug(QStringLiteral("SetActiveSubquery: Tab = \"%1\"").arg(tabText(currentIndex())));
    FEngine->SetActiveSubquery(sheet->SubDader());
  } catch (...) {
    ReportError(std::current_exception());
  }
  // The shown tab follows the query that is active now, also when the change was refused.
  TvxSubDader* active = FEngine->ActiveSubDader();
  // ActivateSheet is silent, so going back to the active query's tab does not ask the engine a
  // second time.
  if (active && active != sheet->SubDader())
    if (TvxDaderTabSheet* activeSheet = TvxDaderTabSheet::Of(active))
      ActivateSheet(activeSheet);
}

bool TVorlexPageControl::eventFilter(QObject* watched, QEvent* event)
{
  if (watched != tabBar() || FDestroying)
    return QTabWidget::eventFilter(watched, event);
  // The filter only looks on: the event still goes to the base class below and then to the tab
  // bar. A point beside the tabs gives index -1, and neither branch acts.
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::RightButton) {
      const int index = tabBar()->tabAt(mouse->position().toPoint());
      if (event->type() == QEvent::MouseButtonPress) {
        // Not silent on purpose of the path it takes: the right click goes through Change like any
        // other choice of a tab. The release looks up the tab under the mouse again, so the menu
        // belongs to that tab even when the engine kept another query active.
        if (index >= 0 && index != currentIndex())
          setCurrentIndex(index);
      } else if (index >= 0)
        ShowTabMenu(index, mouse->globalPosition().toPoint());
    }
  }
  return QTabWidget::eventFilter(watched, event);
}

void TVorlexPageControl::ShowTabMenu(int index, const QPoint& globalPos)
{
  TvxDaderTabSheet* sheet = Sheet(index);
  if (!sheet || !sheet->SubDader())
    return;
  // Exceptions must not pass through Qt's event delivery, so they are caught here and handed to
  // ReportError.
  try {
    TvxSubDader* subDader = sheet->SubDader();
    if (TvxPopupMenu* menu = subDader->GetPopupMenu(subDader->GetDaderPage()))
      TvxPopupMenuView::Popup(*menu, globalPos, this);
  } catch (...) {
    ReportError(std::current_exception());
  }
}

void TVorlexPageControl::ReportError(std::exception_ptr error)
{
  if (OnError) {
    OnError(error);
    return;
  }
  // An exception_ptr gives no access to its text, so it is thrown again here to be caught by type.
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    // The text is passed as an argument, not as the format, so a percent sign in it is printed as
    // it is.
    qWarning("%s", e.what());
  } catch (...) {
    qWarning("Unknown error in the page control");
  }
}

} // namespace vx
