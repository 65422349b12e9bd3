// The Qt Designer plugin as Qt Designer and a form loader meet it: loaded with
// QPluginLoader (with no static TLS to spare for loaded libraries, as Qt Designer may
// run), its "Vorlex" group, every widget it creates, the task menus, the link painter
// and a form file that uses its classes.
#include "VxTestPaths.h"

#include "core/lang/TvxRDLocalizerForm.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "design/widgets/TfVxFormLocalEditor.h"
#include "design/widgets/TvxComponentSite.h"
#include "designer/frame/TVorlex.h"
#include "metadata/TvxMetadataContainer.h"
#include "model/engine/DaderEngine.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPluginLoader>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUiLoader>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QExtensionManager>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace vx;

// The part of Qt Designer's core the plugin uses: the extension manager.
class TFormEditor : public QDesignerFormEditorInterface {
public:
  // The extension manager is a child of this object and goes with it. TaskMenu looks up its menus
  // there.
  TFormEditor() { setExtensionManager(new QExtensionManager(this)); }
};

// The statics load the plugin on the first call and keep it for the rest of the run, so all tests
// share one instance. If loading fails, the loader's error is reported and the result is null.
QDesignerCustomWidgetCollectionInterface* Collection()
{
  static QPluginLoader loader(QStringLiteral(VX_DESIGNER_PLUGIN_FILE));
  static QObject* instance = loader.instance();
  EXPECT_NE(instance, nullptr) << loader.errorString().toStdString();
  return qobject_cast<QDesignerCustomWidgetCollectionInterface*>(instance);
}

// Looks a widget up by its full name with the namespace, such as vx::TVorlex, and returns null if
// the plugin offers no such widget.
QDesignerCustomWidgetInterface* Widget(const QString& name)
{
  for (QDesignerCustomWidgetInterface* widget : Collection()->customWidgets())
    if (widget->name() == name)
      return widget;
  return nullptr;
}

// Makes the editor core once and passes it to every widget's initialize before anyone gets to see
// it. The static flag keeps later calls from initializing the widgets again.
TFormEditor& Core()
{
  static TFormEditor core;
  static const bool initialized = [] {
    for (QDesignerCustomWidgetInterface* widget : Collection()->customWidgets())
      widget->initialize(&core);
    return true;
  }();
  (void)initialized;
  return core;
}

// Goes through Core() so that the widgets are initialized before their menus are asked for. The
// result is null if no menu extension is registered for the object.
QDesignerTaskMenuExtension* TaskMenu(QObject* widget)
{
  return qt_extension<QDesignerTaskMenuExtension*>(Core().extensionManager(), widget);
}

// Accepts the next modal dialog once it shows.
void AcceptNextDialog()
{
  // The timer fires inside the event loop of the dialog, so this has to be called before the
  // action that opens it. While no modal dialog is active, the function sets itself up again for
  // the next round.
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog)
      dialog->accept();
    else
      AcceptNextDialog();
  });
}

TEST(DesignerPlugin, OffersTheVorlexGroupInPaletteOrder)
{
  ASSERT_NE(Collection(), nullptr);
  QStringList names, classes;
  for (QDesignerCustomWidgetInterface* widget : Collection()->customWidgets()) {
    EXPECT_EQ(widget->group(), "Vorlex");
    // The name is that of the widget class put on the form, while the tool tip names the
    // component, so the two lists differ: vx::TvxMSSQLSyntaxProviderSite goes with
    // TvxMSSQLSyntaxProvider.
    names << widget->name();
    classes << widget->toolTip();
    // Only the localizer has no palette picture.
    EXPECT_EQ(widget->icon().isNull(), widget->toolTip() == "TvxRDLocalizerForm")
        << widget->name().toStdString();
    EXPECT_TRUE(widget->domXml().contains(widget->name()));
  }
  QStringList expected = {
      "TVorlex",
      "TvxEventMetadataProvider",
      "TvxUniversalSyntaxProvider",
      "TvxAutoSyntaxProvider",
      "TvxSQL92SyntaxProvider",
      "TvxSQL2003SyntaxProvider",
      "TvxSQL89SyntaxProvider",
      "TvxMSSQLSyntaxProvider",
      "TvxMSSQLCESyntaxProvider",
      "TvxMYSQLSyntaxProvider",
      "TvxPGSQLSyntaxProvider",
      "TvxSQLiteSyntaxProvider",
      "TvxIBSyntaxProvider",
      "TvxOracleSyntaxProvider",
      "TvxFirebirdSyntaxProvider",
      "TvxInformixSyntaxProvider",
      "TvxMSAccessSyntaxProvider",
      "TvxSybaseSyntaxProvider",
      "TvxDB2SyntaxProvider",
      "TvxMimerSQLSyntaxProvider",
      "TvxAdvantageSyntaxProvider",
      "TvxNetezzaSyntaxProvider",
      "TvxRDLocalizerForm",
      "TvxDaderTransformer",
      "TvxSQLVavezarPlainText",
      "TvxRDdbExMetadataProvider",
  };
  // The connectivity providers of the libraries built here.
#ifdef VX_DESIGN_ADO
  expected << "TvxADOMetadataProvider";
#endif
#ifdef VX_DESIGN_IBX
  expected << "TvxRDIBExMetadataProvider";
#endif
  // Compares the order as well as the contents, so a new component has to be entered above at its
  // place in the palette.
  EXPECT_EQ(classes, expected);
  EXPECT_EQ(names.first(), "vx::TVorlex");
  EXPECT_TRUE(names.contains("vx::TvxMSSQLSyntaxProviderSite"));
}

TEST(DesignerPlugin, CreatesEveryWidgetWithItsComponent)
{
  Core();
  // Not a form of Qt Designer's: the sites are created as a form loader or a preview does.
  QWidget form;
  for (QDesignerCustomWidgetInterface* widget : Collection()->customWidgets()) {
    QWidget* created = widget->createWidget(&form);
    ASSERT_NE(created, nullptr) << widget->name().toStdString();
    // Form files refer to widgets by class name, so the class created must be the one announced.
    EXPECT_EQ(QString::fromLatin1(created->metaObject()->className()), widget->name());
    // Sites stand for components that are not widgets: outside Qt Designer they stay hidden and
    // don't count as designing. A widget that is no site, such as the frame itself, skips these
    // checks.
    if (auto* site = qobject_cast<TvxComponentSite*>(created)) {
      EXPECT_FALSE(site->IsDesigning());
      EXPECT_TRUE(site->isHidden());
      EXPECT_EQ(site->ComponentClassName(), widget->toolTip());
      if (!qobject_cast<TvxRDLocalizerSite*>(site)) {
        ASSERT_NE(site->Component(), nullptr) << widget->name().toStdString();
        // The tool tip has no namespace but the meta-object's class name does, hence the prefix.
        EXPECT_EQ(QString::fromLatin1(site->Component()->metaObject()->className()),
                  "vx::" + widget->toolTip());
      }
    }
  }
}

TEST(DesignerPlugin, TheComponentEditorsVerbs)
{
  QWidget form;
  auto* vorlex = qobject_cast<TVorlex*>(Widget("vx::TVorlex")->createWidget(&form));
  ASSERT_NE(vorlex, nullptr);
  QDesignerTaskMenuExtension* menu = TaskMenu(vorlex);
  ASSERT_NE(menu, nullptr);
  QList<QAction*> actions = menu->taskActions();
  // Checked with ASSERT because the actions are read by index below. The fourth one holds the link
  // painters and has a test of its own.
  ASSERT_EQ(actions.size(), 4);
  EXPECT_EQ(actions[0]->text(), "Vorlex 1.26.36.0 ...");
  EXPECT_EQ(actions[1]->text(), "Preload Metadata Container...");
  EXPECT_EQ(actions[2]->text(), "Clear Metadata Container (0) objects");
  EXPECT_TRUE(actions[0]->isEnabled());
  EXPECT_TRUE(actions[1]->isEnabled());
  // With an empty container there is nothing to clear, so the verb is shown but disabled.
  EXPECT_FALSE(actions[2]->isEnabled());

  // The first verb does nothing; the container editor's OK keeps what it holds. The
  // component reads names through a syntax provider taken from its site, as a form wires it.
  auto* sql92 =
      qobject_cast<TvxComponentSite*>(Widget("vx::TvxSQL92SyntaxProviderSite")->createWidget(&form));
  vorlex->Engine()->SetSyntaxProvider(qobject_cast<TvxBaseSyntaxProvider*>(sql92->Component()));
  TvxMetadataContainer* container = vorlex->Engine()->MetadataContainer();
  container->AddTable("Orders");
  container->AddTable("Items");
  // Fired before a dialog handler is set up: if this verb opened a modal dialog, nothing would
  // close it and the test would hang.
  actions[0]->trigger();
  AcceptNextDialog();
  actions[1]->trigger();
  // The actions are asked for again because their texts and states are expected to follow the
  // container from one call to the next.
  actions = menu->taskActions();
  EXPECT_EQ(actions[2]->text(),
            QStringLiteral("Clear Metadata Container (%1) objects").arg(container->Count()));
  EXPECT_GT(container->Count(), 0);
  EXPECT_TRUE(actions[2]->isEnabled());
  // The metadata counts as stored once the dialog was accepted, and it is then available as XML
  // too.
  EXPECT_TRUE(vorlex->IsMetadataStored());
  EXPECT_FALSE(vorlex->MetadataXml().isEmpty());

  actions[2]->trigger();
  EXPECT_EQ(container->Count(), 0);
  actions = menu->taskActions();
  EXPECT_EQ(actions[2]->text(), "Clear Metadata Container (0) objects");
  EXPECT_FALSE(actions[2]->isEnabled());
}

// Runs driver once the next modal dialog over the one showing now has come up.
void WhenNextDialogShows(QWidget* under, const std::function<void(QDialog*)>& driver)
{
  // Works like AcceptNextDialog but passes over the dialog named by under, which remains the
  // active one until the next has opened. With null the first modal dialog is taken. The driver is
  // copied into the timer's function, so the caller's object may be gone by then.
  QTimer::singleShot(0, [under, driver] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog && dialog != under)
      driver(dialog);
    else
      WhenNextDialogShows(under, driver);
  });
}

// Hidden buttons are skipped, so a button of the same text on a page not showing is never clicked.
// The text must match exactly, with the ampersand of its shortcut.
QPushButton* Button(QWidget* dialog, const QString& text)
{
  for (QPushButton* button : dialog->findChildren<QPushButton*>())
    if (button->isVisible() && button->text() == text)
      return button;
  return nullptr;
}

TEST(DesignerPlugin, PreloadingMetadataReachesTheConnectionOptionsOfTheKindChosen)
{
  QWidget form;
  auto* vorlex = qobject_cast<TVorlex*>(Widget("vx::TVorlex")->createWidget(&form));
  ASSERT_NE(vorlex, nullptr);
  auto* sql92 =
      qobject_cast<TvxComponentSite*>(Widget("vx::TvxSQL92SyntaxProviderSite")->createWidget(&form));
  vorlex->Engine()->SetSyntaxProvider(qobject_cast<TvxBaseSyntaxProvider*>(sql92->Component()));
  QStringList pages;
  // Minus one means that the options panel was never found, which a count of 0 from an empty panel
  // could not tell.
  int frameWidgets = -1;
  // Preload opens the container editor; its Load... button opens the wizard, whose Next
  // goes from the welcome page to the connection type and on to the connection options.
  WhenNextDialogShows(nullptr, [&](QDialog* editor) {
    // Set up before the click on Load..., because that click does not return until the wizard has
    // closed. The container editor is passed as the dialog to wait past.
    WhenNextDialogShows(editor, [&](QDialog* wizard) {
      // The first Next leads to tsMetadata and the second to tsMetadataOpts, and each page is
      // noted right after its click.
      for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(Button(wizard, QStringLiteral("&Next >")), Qt::LeftButton);
        pages << wizard->findChild<QStackedWidget*>()->currentWidget()->objectName();
      }
      if (auto* panel = wizard->findChild<QWidget*>(QStringLiteral("pnlMetadataOpts")))
        frameWidgets = panel->layout()->count();
      QTest::mouseClick(Button(wizard, QStringLiteral("&Close")), Qt::LeftButton);
    });
    QTest::mouseClick(Button(editor, QStringLiteral("Load...")), Qt::LeftButton);
    // Runs once the wizard has closed, and closes the container editor in turn so that the trigger
    // below can return.
    editor->reject();
  });
  // Action 1 is the preload verb. It blocks until both dialogs are closed, which keeps the local
  // variables the handlers refer to alive and makes the results ready for the checks.
  TaskMenu(vorlex)->taskActions()[1]->trigger();
  EXPECT_EQ(pages, (QStringList{"tsMetadata", "tsMetadataOpts"}));
  EXPECT_EQ(frameWidgets, 1) << "the connection edit frame of the kind chosen";
}

TEST(DesignerPlugin, LinkPainterIsChosenFromTheRegisteredPainters)
{
  QWidget form;
  auto* vorlex = qobject_cast<TVorlex*>(Widget("vx::TVorlex")->createWidget(&form));
  ASSERT_NE(vorlex, nullptr);
  EXPECT_EQ(vorlex->property("LinkPainter").toString(), "(default)");
  // Reading with value() gives null if there are fewer than four actions, so the next line fails
  // the test in an orderly way.
  QAction* painter = TaskMenu(vorlex)->taskActions().value(3);
  ASSERT_TRUE(painter && painter->menu());
  QStringList choices;
  for (QAction* choice : painter->menu()->actions())
    choices << choice->text();
  EXPECT_EQ(choices, QStringList({"(default)", "Simple", "MS SQL Style", "Access Style"}));

  // Index 2 is MS SQL Style in the list just checked. The property shows this display name, while
  // the engine keeps the class name of the painter.
  painter->menu()->actions()[2]->trigger();
  EXPECT_EQ(vorlex->property("LinkPainter").toString(), "MS SQL Style");
  EXPECT_EQ(vorlex->Engine()->LinkPainterClassName(), "TVorlexLinkPainterMSSQL");
  // Called only for its effect: it brings the check marks of the menu up to date, and the action
  // fetched earlier is still the one in use.
  TaskMenu(vorlex)->taskActions();
  EXPECT_TRUE(painter->menu()->actions()[2]->isChecked());

  EXPECT_TRUE(vorlex->setProperty("LinkPainter", "Simple"));
  EXPECT_EQ(vorlex->property("LinkPainter").toString(), "Simple");
  // A style nobody registered gets the registry's fallback painter.
  vorlex->setProperty("LinkPainter", "Crayon");
  // The unknown name is not kept: the property reads back the painter actually in use. The word
  // (default), in contrast, is a value of its own and reads back as written.
  EXPECT_EQ(vorlex->property("LinkPainter").toString(), "Access Style");
  vorlex->setProperty("LinkPainter", "(default)");
  EXPECT_EQ(vorlex->property("LinkPainter").toString(), "(default)");

  // The class name behind the choice stays out of the property editor.
  const QMetaObject* meta = vorlex->metaObject();
  EXPECT_FALSE(meta->property(meta->indexOfProperty("LinkPainterClassName")).isDesignable());
  EXPECT_TRUE(meta->property(meta->indexOfProperty("LinkPainter")).isDesignable());
}

TEST(DesignerPlugin, EditLocalizationOpensOneEditorPerLocalizer)
{
  // The editor remembers its recent files in the user's settings: kept apart here.
  QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  TfVxFormLocalEditor::SetSettingsOrganization(QStringLiteral("VorlexLocalizerTest"));
  QWidget form;
  form.setObjectName("OrdersForm");
  auto* label = new QLabel("Customer", &form);
  label->setObjectName("Label1");
  auto* site = qobject_cast<TvxRDLocalizerSite*>(Widget("vx::TvxRDLocalizerSite")->createWidget(&form));
  ASSERT_NE(site, nullptr);
  QList<QAction*> actions = TaskMenu(site)->taskActions();
  ASSERT_EQ(actions.size(), 1);
  EXPECT_EQ(actions[0]->text(), "Edit Localization...");
  actions[0]->trigger();
  TfVxFormLocalEditor* editor = nullptr;
  // The action returns nothing, so the editor is looked for among the application's top-level
  // windows.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* found = qobject_cast<TfVxFormLocalEditor*>(top))
      editor = found;
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(editor->Form(), &form);
  EXPECT_TRUE(site->ExistingLocalizer()->IsDesigning());
  // Hidden first, so that the window counted below must have been shown by the second trigger.
  editor->hide();
  actions[0]->trigger();
  int editors = 0;
  // The condition adds 1 for each localizer editor that is visible and 0 for any other window.
  for (QWidget* top : QApplication::topLevelWidgets())
    editors += qobject_cast<TfVxFormLocalEditor*>(top) && top->isVisible();
  EXPECT_EQ(editors, 1);
}

TEST(DesignerPlugin, AFormLoaderBuildsFormsThatUseTheGroup)
{
  QUiLoader loader;
  // Drops the default plugin directories, so the classes can only come from the plugin just built
  // and not from an installed copy.
  loader.clearPluginPaths();
  loader.addPluginPath(QStringLiteral(VX_DESIGNER_PLUGIN_DIR));
  EXPECT_TRUE(loader.availableWidgets().contains("vx::TVorlex"));
  QFile file(QStringLiteral(VX_SOURCE_DIR "/tests/data/design/LocalizedForm.ui"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The loader creates the widgets by the class names in the form file, through the plugin and
  // without code of this test.
  std::unique_ptr<QWidget> form(loader.load(&file));
  ASSERT_NE(form, nullptr) << loader.errorString().toStdString();
  auto* vorlex = form->findChild<TVorlex*>("vorlex");
  ASSERT_NE(vorlex, nullptr);
  EXPECT_EQ(vorlex->property("LinkPainter").toString(), "MS SQL Style");
  auto* provider = form->findChild<TvxComponentSite*>("vxMSSQLSyntaxProvider");
  ASSERT_NE(provider, nullptr);
  EXPECT_NE(provider->Component(), nullptr);
  auto* site = form->findChild<TvxRDLocalizerSite*>("vxRDLocalizerForm");
  ASSERT_NE(site, nullptr);
  EXPECT_EQ(site->Properties(), QStringList({"Caption", "Panel1.Label1.Caption"}));
  // Outside Qt Designer the sites take no room on the form.
  form->show();
  // A widget counts as visible only when its parents are shown, so these checks mean something
  // only after show(). The frame being visible confirms that the form is really up.
  EXPECT_FALSE(provider->isVisible());
  EXPECT_FALSE(site->isVisible());
  EXPECT_TRUE(vorlex->isVisible());
}

} // namespace
