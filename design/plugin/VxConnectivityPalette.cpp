// The connectivity providers of the "Vorlex" group: one line per connectivity library in
// the list below, with its site class in VxConnectivityPalette.h and its library linked
// by the plugin (design/CMakeLists.txt).
#include "design/plugin/VxConnectivityPalette.h"

#include "connectivity/dbexpress/TvxRDdbExMetadataProvider.h"
#include "connectivity/dbexpress/gui/TfrVxRDdbExConnectionEdit.h"
#ifdef VX_DESIGN_ADO
#include "connectivity/ado/TvxADOMetadataProvider.h"
#include "connectivity/ado/gui/TfrVxRDADOConnectionEdit.h"
#endif
#ifdef VX_DESIGN_IBX
#include "connectivity/ibx/TvxRDIBExMetadataProvider.h"
#include "connectivity/ibx/gui/TfrVxRDIBExConnectionEdit.h"
#endif
#include "design/plugin/VxPaletteClasses.h"

namespace vx {

namespace {

// Registers the provider class with the metadata-provider registry and its connection
// edit frame with the frame registry, as an application does at start-up (without the
// frame the load wizard has no connection page to offer), and puts the provider on the
// palette.
template <class TProvider, class TSite>
TvxPaletteClass Connectivity(void (*registerProvider)(), void (*registerFrame)())
{
  registerProvider();
  registerFrame();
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

TvxADOMetadataProviderSite::TvxADOMetadataProviderSite(QWidget* parent)
    : TvxComponentSite(
          QStringLiteral("TvxADOMetadataProvider"),
#ifdef VX_DESIGN_ADO
          [](QObject* owner) -> QObject* { return new TvxADOMetadataProvider(owner); },
#else
          [](QObject*) -> QObject* { return nullptr; },
#endif
          parent)
{
}

TvxRDIBExMetadataProviderSite::TvxRDIBExMetadataProviderSite(QWidget* parent)
    : TvxComponentSite(
          QStringLiteral("TvxRDIBExMetadataProvider"),
#ifdef VX_DESIGN_IBX
          [](QObject* owner) -> QObject* { return new TvxRDIBExMetadataProvider(owner); },
#else
          [](QObject*) -> QObject* { return nullptr; },
#endif
          parent)
{
}

void AddConnectivityClasses(std::vector<TvxPaletteClass>& classes)
{
  classes.push_back(Connectivity<TvxRDdbExMetadataProvider, TvxRDdbExMetadataProviderSite>(
      &RegisterDbExMetadataProvider, &RegisterDbExConnectionEditFrame));
#ifdef VX_DESIGN_ADO
  classes.push_back(Connectivity<TvxADOMetadataProvider, TvxADOMetadataProviderSite>(
      &RegisterADOMetadataProvider, &RegisterADOConnectionEditFrame));
#endif
#ifdef VX_DESIGN_IBX
  classes.push_back(Connectivity<TvxRDIBExMetadataProvider, TvxRDIBExMetadataProviderSite>(
      &RegisterIBExMetadataProvider, &RegisterIBExConnectionEditFrame));
#endif
}

} // namespace vx
