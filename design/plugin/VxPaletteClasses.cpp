/*
 * Builds the list of classes offered in the widget box, once, on first use. Each entry joins a
 * component's name to the widget class that stands for it on a form, the header to include and a
 * function that creates the widget. The order of the list is the palette order, with the
 * connectivity providers appended last.
 */
#include "design/plugin/VxPaletteClasses.h"

#include "design/widgets/TvxComponentSites.h"
#include "designer/frame/TVorlex.h"

namespace vx {

namespace {

const char* const kSites = "design/widgets/TvxComponentSites.h";

// Takes the widget class name from the meta-object, so it includes the namespace, as in
// "vx::TvxAutoSyntaxProviderSite". TSite therefore needs Q_OBJECT; without it the base class's
// name would be reported.
template <class TSite> TvxPaletteClass Site(const char* className, const char* includeFile)
{
  return {QLatin1String(className), QLatin1String(TSite::staticMetaObject.className()),
          QLatin1String(includeFile), [](QWidget* parent) -> QWidget* { return new TSite(parent); }};
}

std::vector<TvxPaletteClass> MakeClasses()
{
  // TVorlex is written out because it is its own widget and has no site. A site added here also
  // needs an entry in SiteClass in TvxFormLoader.cpp; otherwise TvxFormLoader passes its name on
  // to QUiLoader.
  std::vector<TvxPaletteClass> classes = {
      {"TVorlex", "vx::TVorlex", "designer/frame/TVorlex.h",
       [](QWidget* parent) -> QWidget* { return new TVorlex(parent); }},
      Site<TvxEventMetadataProviderSite>("TvxEventMetadataProvider", kSites),
      Site<TvxUniversalSyntaxProviderSite>("TvxUniversalSyntaxProvider", kSites),
      Site<TvxAutoSyntaxProviderSite>("TvxAutoSyntaxProvider", kSites),
      Site<TvxSQL92SyntaxProviderSite>("TvxSQL92SyntaxProvider", kSites),
      Site<TvxSQL2003SyntaxProviderSite>("TvxSQL2003SyntaxProvider", kSites),
      Site<TvxSQL89SyntaxProviderSite>("TvxSQL89SyntaxProvider", kSites),
      Site<TvxMSSQLSyntaxProviderSite>("TvxMSSQLSyntaxProvider", kSites),
      Site<TvxMSSQLCESyntaxProviderSite>("TvxMSSQLCESyntaxProvider", kSites),
      Site<TvxMYSQLSyntaxProviderSite>("TvxMYSQLSyntaxProvider", kSites),
      Site<TvxPGSQLSyntaxProviderSite>("TvxPGSQLSyntaxProvider", kSites),
      Site<TvxSQLiteSyntaxProviderSite>("TvxSQLiteSyntaxProvider", kSites),
      Site<TvxIBSyntaxProviderSite>("TvxIBSyntaxProvider", kSites),
      Site<TvxOracleSyntaxProviderSite>("TvxOracleSyntaxProvider", kSites),
      Site<TvxFirebirdSyntaxProviderSite>("TvxFirebirdSyntaxProvider", kSites),
      Site<TvxInformixSyntaxProviderSite>("TvxInformixSyntaxProvider", kSites),
      Site<TvxMSAccessSyntaxProviderSite>("TvxMSAccessSyntaxProvider", kSites),
      Site<TvxSybaseSyntaxProviderSite>("TvxSybaseSyntaxProvider", kSites),
      Site<TvxDB2SyntaxProviderSite>("TvxDB2SyntaxProvider", kSites),
      Site<TvxMimerSQLSyntaxProviderSite>("TvxMimerSQLSyntaxProvider", kSites),
      Site<TvxAdvantageSyntaxProviderSite>("TvxAdvantageSyntaxProvider", kSites),
      Site<TvxNetezzaSyntaxProviderSite>("TvxNetezzaSyntaxProvider", kSites),
      Site<TvxRDLocalizerSite>("TvxRDLocalizerForm", "design/widgets/TvxComponentSite.h"),
      Site<TvxDaderTransformerSite>("TvxDaderTransformer", kSites),
      Site<TvxSQLVavezarPlainTextSite>("TvxSQLVavezarPlainText", kSites),
  };
  // Besides adding entries, this registers the providers and their connection frames, so it should
  // run only once per process.
  AddConnectivityClasses(classes);
  return classes;
}

} // namespace

const std::vector<TvxPaletteClass>& PaletteClasses()
{
  // A local static is initialized exactly once, even with concurrent first calls. Its entries keep
  // their addresses afterwards, which the references held by TvxDesignerWidget rely on.
  static const std::vector<TvxPaletteClass> classes = MakeClasses();
  return classes;
}

} // namespace vx
