#pragma once

#include "core/lang/TvxRDLanguageSource.h"

class QObject;

namespace vx {

// Gives widgets of a localized form the current language's reading order: a right-to-left
// language (Farsi, Hebrew, Arabic) mirrors every widget, any other sets left to right.
// Fonts are left alone: Qt fonts have no character set, and glyph fallback already covers
// the scripts of every built-in language.
void LocalizeWidget(QObject* object, TvxBiDiMode biDiMode, int charSet);

// Installs LocalizeWidget as the form localizer's control hook; the widgets library's
// initialisation calls it. Safe to call more than once.
void InstallWidgetLocalizerHook();

} // namespace vx
