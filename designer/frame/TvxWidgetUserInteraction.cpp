#include "designer/frame/TvxWidgetUserInteraction.h"

#include "core/ast/TSQLQualifiedName.h"
#include "designer/frame/TVorlex.h"
#include "designer/metadata/TfMetadataContainerEditor.h"
#include "model/engine/DaderEngine.h"

#include <QInputDialog>
#include <QMessageBox>

namespace vx {

bool TvxWidgetUserInteraction::EditProperties(TVorlexControlOwner&, const QString&, TPosition)
{
  return false;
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
  // The user writes the call; its text is parsed as an expression, never run as it stands.
  // Rendering the name only reads it.
  const QString call = const_cast<TSQLQualifiedName&>(name).GetQualifiedName() + QStringLiteral("()");
  return InputText(QStringLiteral("Procedure parameters"), QStringLiteral("Call:"), call);
}

void TvxWidgetUserInteraction::ShowAbout()
{
  QMessageBox::about(FParent, QStringLiteral("About Vorlex"),
                     QStringLiteral("Vorlex\nA visual designer of SQL SELECT statements."));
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
