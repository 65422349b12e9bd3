/*
 * Supplies the task menu that Qt Designer shows for a TVorlex widget. The constructor creates the
 * actions once, and taskActions brings captions, enabled state and check marks up to date each
 * time the menu is requested. A triggered verb runs through ExecuteVerb, which shows errors, into
 * RunVerb, while a link painter choice goes to SetLinkPainter. Both kinds of change end in
 * SetComponentProperty, which prefers the form window's cursor to a direct property write. The
 * widget is held by a QPointer and can disappear while the editor still exists, so the entry
 * points test it first.
 */
#include "design/plugin/TVorlexEditor.h"

#include "design/plugin/TvxRDPropsFormLocalEditor.h"
#include "design/widgets/TvxComponentSite.h"
#include "design/widgets/TvxRDLocalizerNode.h"
#include "designer/VxMessageBoxes.h"
#include "designer/dialogs/TfVxRDAboutForm.h"
#include "designer/frame/TVorlex.h"
#include "designer/links/TVorlexLinkPainter.h"
#include "designer/metadata/TfMetadataContainerEditor.h"
#include "metadata/TvxMetadataContainer.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>

namespace vx {

TVorlexEditor::TVorlexEditor(TVorlex* component, QObject* parent) : QObject(parent), FComponent(component)
{
  for (int i = 0; i < GetVerbCount(); ++i) {
    // The actions have no text until taskActions passes them to PrepareItem. The lambda copies i,
    // so each action keeps its own verb index after the loop ends.
    FVerbs[i] = new QAction(this);
    connect(FVerbs[i], &QAction::triggered, this, [this, i] { ExecuteVerb(i); });
  }
  // A QMenu accepts only a QWidget as parent and this editor is a plain QObject, so the unique_ptr
  // owns the menu instead.
  FLinkPainterMenu = std::make_unique<QMenu>();
  FLinkPainterAction = new QAction(QStringLiteral("LinkPainter"), this);
  FLinkPainterAction->setMenu(FLinkPainterMenu.get());
  // An action group is exclusive by default, so checking one painter unchecks the previous one.
  // The painter names are read once here; a painter registered later does not appear in this
  // editor's menu.
  auto* group = new QActionGroup(this);
  for (const QString& value : LinkPainterValues()) {
    QAction* choice = FLinkPainterMenu->addAction(value);
    choice->setCheckable(true);
    group->addAction(choice);
    connect(choice, &QAction::triggered, this, [this, value] { SetLinkPainter(value); });
  }
}

// Defined here because the header only forward-declares QMenu, and the unique_ptr needs the
// complete type to delete it.
TVorlexEditor::~TVorlexEditor() = default;

QString TVorlexEditor::GetVerb(int index) const
{
  switch (index) {
  case 0:
    return QStringLiteral("Vorlex %1 ...").arg(TfVxRDAboutForm::ProductVersion());
  case 1:
    return QStringLiteral("Preload Metadata Container...");
  case 2: {
    // The caption carries the current object count: with 12 objects it reads "Clear Metadata
    // Container (12) objects". The count is 0 once the widget is gone.
    const int count = FComponent ? FComponent->Engine()->MetadataContainer()->Count() : 0;
    return QStringLiteral("Clear Metadata Container (") + QString::number(count) +
           QStringLiteral(") objects");
  }
  default:
    return {};
  }
}

void TVorlexEditor::PrepareItem(int index, QAction* item) const
{
  item->setText(GetVerb(index));
  if (index == 2)
    item->setEnabled(FComponent && FComponent->IsMetadataStored());
}

void TVorlexEditor::ExecuteVerb(int index)
{
  if (!FComponent)
    return;
  // Called from a menu: what the editors raise is shown here, as Qt Designer has no
  // handler of its own for it.
  try {
    RunVerb(index);
  } catch (const std::exception& error) {
    ShowMessageBox(FComponent, QMessageBox::Warning, QStringLiteral("Vorlex"), ErrorText(error));
  }
}

// Needs a live FComponent, which ExecuteVerb has checked. Exceptions are left to pass to
// ExecuteVerb, which turns them into a message box.
void TVorlexEditor::RunVerb(int index)
{
  DaderEngine* engine = FComponent->Engine();
  switch (index) {
  case 1:
    // The Metadata property is written only when the editor returns true; otherwise the form is
    // neither changed nor marked as modified.
    if (EditMetadataContainer(FComponent, engine->MetadataContainer(), false, engine->MetadataFilter())) {
      SetComponentProperty("Metadata", FComponent->MetadataXml());
      Modified();
    }
    break;
  case 2:
    // Repeats the condition that enables the menu item, because ExecuteVerb can also be called
    // without PrepareItem having run.
    if (FComponent->IsMetadataStored()) {
      SetComponentProperty("Metadata", QString());
      Modified();
    }
    break;
  default:
    break;
  }
}

QStringList TVorlexEditor::LinkPainterValues()
{
  QStringList values{TVorlex::DefaultLinkPainterName()};
  TVorlexLinkPainters::GetPaintersList().GetUserNames([&](const QString& name) { values << name; });
  return values;
}

void TVorlexEditor::SetLinkPainter(const QString& styleName)
{
  SetComponentProperty("LinkPainter", styleName);
}

void TVorlexEditor::SetComponentProperty(const char* name, const QVariant& value)
{
  if (!FComponent)
    return;
  // A widget outside a form window takes the direct setProperty path, which leaves no undo step.
  if (QDesignerFormWindowInterface* form = QDesignerFormWindowInterface::findFormWindow(FComponent))
    form->cursor()->setWidgetProperty(FComponent, QLatin1String(name), value);
  else
    FComponent->setProperty(name, value);
}

void TVorlexEditor::Modified()
{
  if (QDesignerFormWindowInterface* form = QDesignerFormWindowInterface::findFormWindow(FComponent))
    form->setDirty(true);
}

QList<QAction*> TVorlexEditor::taskActions() const
{
  QList<QAction*> actions;
  for (int i = 0; i < GetVerbCount(); ++i) {
    // Done on each request, since the object count and the stored state can change between two
    // openings of the menu.
    PrepareItem(i, FVerbs[i]);
    actions << FVerbs[i];
  }
  const QString current = FComponent ? FComponent->LinkPainter() : QString();
  // setChecked emits toggled but not triggered, so marking the current painter does not call
  // SetLinkPainter and leaves the form unchanged.
  for (QAction* choice : FLinkPainterMenu->actions())
    choice->setChecked(choice->text() == current);
  actions << FLinkPainterAction;
  return actions;
}

QAction* TVorlexEditor::preferredEditAction() const
{
  // Verb 1, the metadata container editor, is the default edit action. Its caption is set in
  // taskActions.
  return FVerbs[1];
}

TvxTaskMenuFactory::TvxTaskMenuFactory(QExtensionManager* parent) : QExtensionFactory(parent)
{
}

QObject* TvxTaskMenuFactory::createExtension(QObject* object, const QString& iid, QObject* parent) const
{
  // Returning null tells the extension manager that this factory has nothing for the requested
  // interface or object.
  if (iid != Q_TYPEID(QDesignerTaskMenuExtension))
    return nullptr;
  if (auto* component = qobject_cast<TVorlex*>(object))
    return new TVorlexEditor(component, parent);
  if (auto* site = qobject_cast<TvxRDLocalizerSite*>(object))
    return new TvxRDPropsFormLocalEditor(site, parent);
  return nullptr;
}

} // namespace vx
