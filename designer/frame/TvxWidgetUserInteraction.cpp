/*
 * Answers the model's requests for dialogs by opening widgets over the parent window. Most methods
 * create a dialog, wait for it and return its result, so nothing outlives the call. The add-object
 * form is the exception: it is kept between calls and destroyed with this object or on request.
 * Methods that need the engine get it by casting the parent to TVorlex and do nothing when that
 * fails.
 */
#include "designer/frame/TvxWidgetUserInteraction.h"

#include "core/ast/TSQLQualifiedName.h"
#include "designer/dialogs/TfVxRDAboutForm.h"
#include "designer/dialogs/TvxAddObjectForm.h"
#include "designer/dialogs/TvxProcedureParams.h"
#include "designer/dialogs/TvxPropertiesFormRegistry.h"
#include "designer/dialogs/TvxRDPropertiesForm.h"
#include "designer/VxMessageBoxes.h"
#include "designer/frame/TVorlex.h"
#include "designer/metadata/TfMetadataContainerEditor.h"
#include "model/TVorlexControlOwner.h"
#include "model/engine/DaderEngine.h"
#include "model/options/TvxAddObjectFormOptions.h"


namespace vx {

TvxWidgetUserInteraction::~TvxWidgetUserInteraction()
{
  // The form is also a child of the component, which may have deleted it already; the guarded
  // pointer is then null and the delete does nothing.
  DestroyAddObjectForm();
}

bool TvxWidgetUserInteraction::EditProperties(TVorlexControlOwner& object, const QString& formKey,
                                              TPosition position)
{
  // The unique pointer destroys the form on every way out, including an exception from Edit.
  std::unique_ptr<TvxRDPropertiesForm> form = TvxPropertiesFormRegistry::Create(formKey, FParent);
  if (!form)
    return false;
  // Set before Edit, which runs the dialog.
  form->SetPosition(position);
  return form->Edit(&object, object.SQLContext());
}

std::optional<QString> TvxWidgetUserInteraction::InputText(const QString& caption, const QString& prompt,
                                                           const QString& value)
{
  return InputTextBox(FParent, caption, prompt, value);
}

bool TvxWidgetUserInteraction::Confirm(const QString& caption, const QString& text)
{
  return AskYesNo(FParent, caption, text);
}

void TvxWidgetUserInteraction::ShowMessage(TvxMessageKind kind, const QString& caption, const QString& text)
{
  // The information icon is the starting value, so mkInformation needs no assignment.
  QMessageBox::Icon icon = QMessageBox::Information;
  switch (kind) {
  case TvxMessageKind::mkInformation:
    break;
  case TvxMessageKind::mkWarning:
    icon = QMessageBox::Warning;
    break;
  case TvxMessageKind::mkError:
    icon = QMessageBox::Critical;
    break;
  }
  ShowMessageBox(FParent, icon, caption, text);
}

std::optional<QString> TvxWidgetUserInteraction::AskProcedureParameters(const TSQLQualifiedName& name,
                                                                        TvxMetadataProcedure*)
{
  // Rendering the name only reads it.
  auto& procName = const_cast<TSQLQualifiedName&>(name);
  // Lives on the stack, so the result expression has to be read before the method returns.
  TvxProcedureParams dialog(FParent, procName.Context());
  // Closing the dialog in any way but accepting it gives an empty optional, which differs from an
  // accepted but empty expression.
  if (dialog.ShowModal(procName.GetQualifiedName()) != QDialog::Accepted)
    return std::nullopt;
  return dialog.GetResultExpression();
}

void TvxWidgetUserInteraction::ShowAddObjectForm()
{
  auto* component = qobject_cast<TVorlex*>(FParent.data());
  if (!component)
    return;
  DaderEngine* engine = component->Engine();
  // The form is made once and found again through the guarded pointer; if it was deleted in
  // between, the pointer is null and a new one is made.
  if (!FAddObjectForm)
    FAddObjectForm = new TvxAddObjectForm(engine, engine->MetadataContainer(), component);
  // Read at each call, so a changed option takes effect the next time the form is shown.
  if (engine->AddObjectFormOptions()->ShowAsModal())
    FAddObjectForm->ShowModal();
  else
    FAddObjectForm->ShowMy();
}

TvxAddObjectForm* TvxWidgetUserInteraction::AddObjectForm() const
{
  return FAddObjectForm.data();
}

void TvxWidgetUserInteraction::DestroyAddObjectForm()
{
  // Deleting clears the guarded pointer, so a second call is harmless and the next show makes a
  // new form.
  delete FAddObjectForm.data();
}

void TvxWidgetUserInteraction::ShowAbout()
{
  ShowVorlexAbout(FParent);
}

bool TvxWidgetUserInteraction::EditMetadataContainer()
{
  auto* vorlex = qobject_cast<TVorlex*>(FParent.data());
  if (!vorlex)
    return false;
  DaderEngine* engine = vorlex->Engine();
  // The vx:: prefix is needed: without it the name would find this member function, which hides
  // the free function.
  return vx::EditMetadataContainer(FParent, engine->MetadataContainer(), false, engine->MetadataFilter());
}

} // namespace vx
