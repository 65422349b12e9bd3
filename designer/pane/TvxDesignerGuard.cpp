#include "designer/pane/TvxDesignerGuard.h"

#include "core/base/VxException.h"
#include "model/IvxUserInteraction.h"
#include "model/engine/DaderEngine.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QWidget>

#include <exception>

namespace vx {

namespace {

bool Inside(const QWidget* component, const QWidget* widget)
{
  return component && widget && (widget == component || component->isAncestorOf(widget));
}

// Qt moves the focus to the clicked widget before the press reaches it, so the guard
// must know where the focus was before the press: the widget that lost the focus to the
// mouse just before a press, or the focused widget when no focus changed.
class TFocusWatcher : public QObject {
public:
  QPointer<QWidget> FocusBeforePress;
  // The designer (its component widget, or the window without one) that a refused press
  // activated; it stays active until a widget outside it takes the focus.
  QPointer<QWidget> Activated;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    switch (event->type()) {
    case QEvent::FocusIn:
      if (Activated && watched->isWidgetType() && !Inside(Activated, static_cast<QWidget*>(watched)))
        Activated = nullptr;
      break;
    case QEvent::FocusOut:
      if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason && watched->isWidgetType()) {
        FLostToMouse = static_cast<QWidget*>(watched);
        FPending = true;
      }
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (watched->isWidgetType()) {
        FocusBeforePress = FPending ? FLostToMouse.data() : QApplication::focusWidget();
        FPending = false;
      }
      break;
    case QEvent::Wheel:
    case QEvent::MouseButtonRelease:
      FPending = false;
      break;
    default:
      break;
    }
    return false;
  }

private:
  QPointer<QWidget> FLostToMouse;
  bool FPending = false;
};

TFocusWatcher* Watcher()
{
  static TFocusWatcher* watcher = [] {
    auto* w = new TFocusWatcher;
    qApp->installEventFilter(w);
    return w;
  }();
  return watcher;
}

} // namespace

void TvxDesignerGuard::Install()
{
  Watcher();
}

QWidget* TvxDesignerGuard::ComponentWidget(const DaderEngine* engine)
{
  return engine ? qobject_cast<QWidget*>(engine->parent()) : nullptr;
}

bool TvxDesignerGuard::IsFocusedControlInDaderVavezar(const DaderEngine* engine, const QWidget* widget)
{
  const QWidget* component = ComponentWidget(engine);
  if (!component && widget)
    component = widget->window();
  return Inside(component, QApplication::focusWidget());
}

bool TvxDesignerGuard::PassMousePress(const DaderEngine* engine, QWidget* pressed)
{
  QWidget* component = ComponentWidget(engine);
  QWidget* area = component ? component : (pressed ? pressed->window() : nullptr);
  TFocusWatcher* watcher = Watcher();
  if (Inside(area, watcher->FocusBeforePress.data()) || (area && watcher->Activated == area))
    return true;
  // The first press into an inactive designer only activates it: the focus moves into it
  // even when the widget pressed takes none (buttons, window frames, the pane), and the
  // designer stays active until the focus goes elsewhere.
  watcher->Activated = area;
  if (pressed && (pressed->focusPolicy() & Qt::ClickFocus) && Inside(area, pressed))
    pressed->setFocus(Qt::OtherFocusReason);
  else if (component && !Inside(component, QApplication::focusWidget()))
    component->setFocus(Qt::OtherFocusReason);
  watcher->FocusBeforePress = QApplication::focusWidget();
  return false;
}

void TvxDesignerGuard::Run(DaderEngine* engine, const std::function<void()>& body)
{
  QString message;
  try {
    body();
    return;
  } catch (const Exception& e) {
    message = e.Message();
  } catch (const std::exception& e) {
    message = QString::fromUtf8(e.what());
  } catch (...) {
    message = QStringLiteral("Unknown error");
  }
  if (!engine)
    return;
  if (IvxUserInteraction* interaction = engine->UserInteraction())
    interaction->ShowMessage(TvxMessageKind::mkError, QApplication::applicationDisplayName(), message);
  else if (engine->Log().IsActive())
    engine->Log().Error(message);
}

} // namespace vx
