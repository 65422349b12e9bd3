/*
 * Passes the model's show, detach and destroy requests to a widget that Qt may free first, so each
 * one tests the guarded pointer before touching it.
 */
#include "designer/TvxWidgetControl.h"

#include "model/TVorlexControlOwner.h"

namespace vx {

TvxWidgetControl::TvxWidgetControl(QWidget* widget) : FWidget(widget)
{
}

TvxWidgetControl::~TvxWidgetControl()
{
  if (FWidget) {
    // Without this the widget would stay on screen until the event loop runs the deferred delete.
    FWidget->hide();
    FWidget->deleteLater();
  }
}

void TvxWidgetControl::SetVisible(bool visible)
{
  if (FWidget && !FDestroying)
    FWidget->setVisible(visible);
}

void TvxWidgetControl::Detach()
{
  if (FWidget) {
    FWidget->hide();
    FWidget->setParent(nullptr);
  }
}

QWidget* TvxWidgetControl::WidgetOf(const TVorlexControlOwner* owner, int index)
{
  if (!owner)
    return nullptr;
  auto* control = dynamic_cast<TvxWidgetControl*>(owner->GetControls(index));
  return control ? control->Widget() : nullptr;
}

} // namespace vx
