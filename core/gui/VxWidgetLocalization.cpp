/*
 * Turns a language's reading order into Qt's layout direction, either through the localizer's hook
 * or directly for one widget.
 */
#include "core/gui/VxWidgetLocalization.h"

#include "core/lang/TvxRDLanguageManager.h"
#include "core/lang/TvxRDLocalizerForm.h"

#include <QWidget>

namespace vx {

void LocalizeWidget(QObject* object, TvxBiDiMode biDiMode, int)
{
  // Objects that are not widgets have no layout direction and are skipped.
  if (auto* widget = qobject_cast<QWidget*>(object))
    widget->setLayoutDirection(biDiMode == TvxBiDiMode::bdRightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

void ApplyLanguageLayoutDirection(QWidget* widget)
{
  if (const TvxRDLanguageSourceBase* language = vxRDLanguageManager()->CurrentLanguage())
    LocalizeWidget(widget, language->BiDiMode(), language->CharSet());
  else
    widget->unsetLayoutDirection();
}

void InstallWidgetLocalizerHook()
{
  SetLocalizeControlHook(&LocalizeWidget);
}

} // namespace vx
