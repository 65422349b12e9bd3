/*
 * Opens the localization editor from a localizer site's task menu and carries its changes back to
 * the form. The menu action asks TfVxFormLocalDesigner::Of for the designer that is a child of the
 * site, so the editor window does not depend on the lifetime of the menu extension and is reused
 * on the next call. Whenever the editor calls OnUpdated, the localizer's property list is copied
 * to the site.
 */
#include "design/plugin/TvxRDPropsFormLocalEditor.h"

#include "core/lang/TvxRDLocalizerForm.h"
#include "design/widgets/TfVxFormLocalEditor.h"
#include "design/widgets/TvxComponentSite.h"

#include <QAction>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>

namespace vx {

namespace {

// The edited form: the form window's main container in Qt Designer, else the site's window.
QObject* EditedForm(TvxRDLocalizerSite* site)
{
  // A form window may not have a main container yet; the site's top-level window is then used, as
  // it is outside Qt Designer.
  if (QDesignerFormWindowInterface* form = QDesignerFormWindowInterface::findFormWindow(site))
    if (QWidget* container = form->mainContainer())
      return container;
  return site->window();
}

} // namespace

TfVxFormLocalDesigner::TfVxFormLocalDesigner(TvxRDLocalizerSite* site) : QObject(site), FSite(site)
{
  TvxRDLocalizerForm* localizer = site->Localizer(EditedForm(site));
  // The form being designed keeps its own texts.
  localizer->SetDesigning(true);
  FEditor = std::make_unique<TfVxFormLocalEditor>(localizer);
  // FEditor owns the window. If closing deleted it, the unique_ptr would dangle and the next Show
  // would use a destroyed object.
  FEditor->setAttribute(Qt::WA_DeleteOnClose, false);
  FEditor->OnUpdated = [this] { OnDesignerFormUpdated(); };
}

// Defined here because TfVxFormLocalEditor is only forward-declared in the header and must be
// complete to be deleted.
TfVxFormLocalDesigner::~TfVxFormLocalDesigner() = default;

TfVxFormLocalDesigner* TfVxFormLocalDesigner::Of(TvxRDLocalizerSite* site)
{
  // The constructor makes the site the parent, so a direct-child search is enough to find an
  // earlier designer and keep to one per site.
  if (auto* existing = site->findChild<TfVxFormLocalDesigner*>(QString(), Qt::FindDirectChildrenOnly))
    return existing;
  return new TfVxFormLocalDesigner(site);
}

void TfVxFormLocalDesigner::Show()
{
  FEditor->show();
  FEditor->raise();
  FEditor->activateWindow();
}

void TfVxFormLocalDesigner::OnDesignerFormUpdated()
{
  if (!FSite)
    return;
  const QStringList properties = FEditor->Localizer()->Properties();
  if (QDesignerFormWindowInterface* form = QDesignerFormWindowInterface::findFormWindow(FSite)) {
    form->cursor()->setWidgetProperty(FSite, QStringLiteral("Properties"), properties);
    form->setDirty(true);
  } else {
    FSite->SetProperties(properties);
  }
}

TvxRDPropsFormLocalEditor::TvxRDPropsFormLocalEditor(TvxRDLocalizerSite* site, QObject* parent)
    : QObject(parent), FSite(site), FVerb(new QAction(GetVerb(0), this))
{
  connect(FVerb, &QAction::triggered, this, [this] { ExecuteVerb(0); });
}

void TvxRDPropsFormLocalEditor::ExecuteVerb(int index)
{
  // An index other than 0, or a site that has been destroyed, is ignored.
  if (index == 0 && FSite)
    TfVxFormLocalDesigner::Of(FSite)->Show();
}

QList<QAction*> TvxRDPropsFormLocalEditor::taskActions() const
{
  return {FVerb};
}

} // namespace vx
