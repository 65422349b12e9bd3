/*
 * Presents the palette classes to Qt Designer as custom widgets. The plugin's constructor prepares
 * the library and creates one TvxDesignerWidget per palette entry. Each of these forwards its
 * initialization to the plugin, whose FCore is the state they share: it ensures that the task
 * menus are registered once, and it tells createWidget whether Qt Designer is running or a form
 * loader is merely building widgets.
 */
#include "design/plugin/VxDesignerPlugin.h"

#include "design/plugin/TVorlexEditor.h"
#include "design/widgets/TvxComponentSite.h"
#include "design/widgets/VxPaletteIcons.h"
#include "designer/dialogs/TvxPropertiesFormRegistry.h"
#include "model/VxInitialize.h"

#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QExtensionManager>

namespace vx {

// FClass is a reference, so the entry must outlive this object. Entries from PaletteClasses() do,
// as they live in a constant static vector.
TvxDesignerWidget::TvxDesignerWidget(const TvxPaletteClass& paletteClass, TvxDesignerPlugin* collection)
    : FClass(paletteClass), FCollection(collection)
{
}

QIcon TvxDesignerWidget::icon() const
{
  return PaletteIcon(FClass.ClassName);
}

QWidget* TvxDesignerWidget::createWidget(QWidget* parent)
{
  QWidget* widget = FClass.Create(parent);
  // Shown on the forms Qt Designer edits and in its widget box; hidden in previews and
  // in forms a loader builds, as at run time.
  if (auto* site = qobject_cast<TvxComponentSite*>(widget))
    site->SetDesigning(FCollection->IsInitialized() &&
                       (!parent || QDesignerFormWindowInterface::findFormWindow(parent)));
  return widget;
}

bool TvxDesignerWidget::isInitialized() const
{
  return FCollection->IsInitialized();
}

void TvxDesignerWidget::initialize(QDesignerFormEditorInterface* core)
{
  FCollection->Initialize(core);
}

QString TvxDesignerWidget::domXml() const
{
  // New objects are named as the class without its leading T: vorlex, vxMSSQLSyntaxProvider, ...
  QString objectName = FClass.ClassName.mid(1);
  // Needs a class name of at least two characters, so that one is left to lower after the first is
  // dropped.
  objectName[0] = objectName[0].toLower();
  // TVorlex starts at 640 by 400, a usable working size; the other classes get a 28 by 28 square.
  const bool site = FClass.WidgetClassName != QLatin1String("vx::TVorlex");
  const QString geometry = site ? QStringLiteral("<property name=\"geometry\"><rect><x>0</x><y>0</y>"
                                                 "<width>28</width><height>28</height></rect></property>")
                                : QStringLiteral("<property name=\"geometry\"><rect><x>0</x><y>0</y>"
                                                 "<width>640</width><height>400</height></rect></property>");
  // The class attribute must match what name() returns, or Qt Designer cannot relate the XML to
  // this widget.
  return QStringLiteral("<ui language=\"c++\"><widget class=\"%1\" name=\"%2\">%3</widget></ui>")
      .arg(FClass.WidgetClassName, objectName, geometry);
}

TvxDesignerPlugin::TvxDesignerPlugin(QObject* parent) : QObject(parent)
{
  // This is the library's free function, not the member Initialize(core). It belongs in the
  // constructor because a form loader creates the plugin without ever passing a core.
  initialize();
  RegisterDesignerForms();
  for (const TvxPaletteClass& paletteClass : PaletteClasses())
    FWidgets.push_back(std::make_unique<TvxDesignerWidget>(paletteClass, this));
}

TvxDesignerPlugin::~TvxDesignerPlugin() = default;

QList<QDesignerCustomWidgetInterface*> TvxDesignerPlugin::customWidgets() const
{
  // The pointers are borrowed; FWidgets keeps ownership.
  QList<QDesignerCustomWidgetInterface*> widgets;
  for (const auto& widget : FWidgets)
    widgets << widget.get();
  return widgets;
}

void TvxDesignerPlugin::Initialize(QDesignerFormEditorInterface* core)
{
  // Each custom widget forwards its own initialize call here, so this runs once per palette entry.
  // Only the first call with a core gets past this test.
  if (FCore || !core)
    return;
  FCore = core;
  if (QExtensionManager* manager = core->extensionManager())
    manager->registerExtensions(new TvxTaskMenuFactory(manager), Q_TYPEID(QDesignerTaskMenuExtension));
}

} // namespace vx
