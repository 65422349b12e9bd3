#include "designer/frame/TvxWidgetUserInteraction.h"

#include "core/ast/TSQLQualifiedName.h"
#include "designer/dialogs/TfVxRDAboutForm.h"
#include "designer/dialogs/TvxAddObjectForm.h"
#include "designer/dialogs/TvxProcedureParams.h"
#include "designer/dialogs/TvxPropertiesFormRegistry.h"
#include "designer/dialogs/TvxRDPropertiesForm.h"
#include "designer/frame/TVorlex.h"
#include "designer/metadata/TfMetadataContainerEditor.h"
#include "model/TVorlexControlOwner.h"
#include "model/engine/DaderEngine.h"
#include "model/options/TvxAddObjectFormOptions.h"

#include <QInputDialog>
#include <QMessageBox>

namespace vx {

TvxWidgetUserInteraction::~TvxWidgetUserInteraction()
{
  DestroyAddObjectForm();
}

bool TvxWidgetUserInteraction::EditProperties(TVorlexControlOwner& object, const QString& formKey,
                                              TPosition position)
{
  std::unique_ptr<TvxRDPropertiesForm> form = TvxPropertiesFormRegistry::Create(formKey, FParent);
  if (!form)
    return false;
  form->SetPosition(position);
  return form->Edit(&object, object.SQLContext());
}

std::optional<QString> TvxWidgetUserInteraction::InputText(const QString& caption, const QString& prompt,
                                                           const QString& value)
{
  bool ok = false;
  const QString text = QInputDialog::getText(FParent, caption, prompt, QLineEdit::Normal, value, &ok);
  if (!ok)
    return std::nullopt;
  return text;
}

bool TvxWidgetUserInteraction::Confirm(const QString& caption, const QString& text)
{
  return QMessageBox::question(FParent, caption, text, QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

void TvxWidgetUserInteraction::ShowMessage(TvxMessageKind kind, const QString& caption, const QString& text)
{
  switch (kind) {
  case TvxMessageKind::mkInformation:
    QMessageBox::information(FParent, caption, text);
    break;
  case TvxMessageKind::mkWarning:
    QMessageBox::warning(FParent, caption, text);
    break;
  case TvxMessageKind::mkError:
    QMessageBox::critical(FParent, caption, text);
    break;
  }
}

std::optional<QString> TvxWidgetUserInteraction::AskProcedureParameters(const TSQLQualifiedName& name,
                                                                        TvxMetadataProcedure*)
{
  // Rendering the name only reads it.
  auto& procName = const_cast<TSQLQualifiedName&>(name);
  TvxProcedureParams dialog(FParent, procName.Context());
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
  if (!FAddObjectForm)
    FAddObjectForm = new TvxAddObjectForm(engine, engine->MetadataContainer(), component);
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
  return vx::EditMetadataContainer(FParent, engine->MetadataContainer(), false, engine->MetadataFilter());
}

} // namespace vx
