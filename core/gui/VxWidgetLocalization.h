#pragma once

#include "core/lang/TvxRDLanguageSource.h"

class QObject;
class QWidget;

namespace vx {

// Gives widgets of a localized form the current language's reading order: a right-to-left
// language (Farsi, Hebrew, Arabic) mirrors every widget, any other sets left to right.
// Fonts are left alone: Qt fonts have no character set, and glyph fallback already covers
// the scripts of every built-in language.
void LocalizeWidget(QObject* object, TvxBiDiMode biDiMode, int charSet);

// Gives a widget the reading order of the global language manager's current language; with
// no language current it follows its parent (a window, the application) again.
void ApplyLanguageLayoutDirection(QWidget* widget);

// Installs LocalizeWidget as the form localizer's control hook; the widgets library's
// initialisation calls it. Safe to call more than once.
void InstallWidgetLocalizerHook();

} // namespace vx
