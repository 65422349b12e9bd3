#pragma once

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace vx {

// A class of the "Vorlex" group of Qt Designer's widget box: the component's class and
// the widget that holds it on a form (the component itself when it is a widget).
struct TvxPaletteClass {
  QString ClassName;
  QString WidgetClassName;
  QString IncludeFile;
  std::function<QWidget*(QWidget* parent)> Create;
};

// The group's classes in palette order: the main component and the components of the
// libraries, then the connectivity providers (VxConnectivityPalette).
const std::vector<TvxPaletteClass>& PaletteClasses();
void AddConnectivityClasses(std::vector<TvxPaletteClass>& classes);

} // namespace vx
