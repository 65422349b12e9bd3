// The connectivity providers of the "Vorlex" group: one line per connectivity library in
// the list below, with its site class in VxConnectivityPalette.h and its library linked
// by the plugin (design/CMakeLists.txt).
#include "design/plugin/VxConnectivityPalette.h"

#include "connectivity/dbexpress/TvxRDdbExMetadataProvider.h"
#include "design/plugin/VxPaletteClasses.h"

namespace vx {

namespace {

// Registers the provider class with the metadata-provider registry, as the library's own
// start-up does in an application, and puts the provider on the palette.
template <class TProvider, class TSite> TvxPaletteClass Connectivity(void (*registerProvider)())
{
  registerProvider();
  return {QLatin1String(TProvider::staticMetaObject.className()).mid(4),
          QLatin1String(TSite::staticMetaObject.className()),
          QStringLiteral("design/plugin/VxConnectivityPalette.h"),
          [](QWidget* parent) -> QWidget* { return new TSite(parent); }};
}

} // namespace

TvxRDdbExMetadataProviderSite::TvxRDdbExMetadataProviderSite(QWidget* parent)
    : TvxComponentSite(
          QStringLiteral("TvxRDdbExMetadataProvider"),
          [](QObject* owner) -> QObject* { return new TvxRDdbExMetadataProvider(owner); }, parent)
{
}

void AddConnectivityClasses(std::vector<TvxPaletteClass>& classes)
{
  classes.push_back(
      Connectivity<TvxRDdbExMetadataProvider, TvxRDdbExMetadataProviderSite>(&RegisterDbExMetadataProvider));
}

} // namespace vx
