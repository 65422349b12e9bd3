#pragma once

#include "model/IvxUserInteraction.h"

#include <QPointer>
#include <QWidget>

namespace vx {

// The dialogs and message boxes of the designer, modal over the component's window.
// Properties dialogs, the add-object dialog and the metadata container editor are
// looked up by the forms that register later; until then those questions are
// answered "cancel". The metadata container editor is the designer's own.
class TvxWidgetUserInteraction : public IvxUserInteraction {
public:
  explicit TvxWidgetUserInteraction(QWidget* parent) : FParent(parent) {}

  bool EditProperties(TVorlexControlOwner& object, const QString& formKey, TPosition position) override;
  std::optional<QString> InputText(const QString& caption, const QString& prompt,
                                   const QString& value) override;
  bool Confirm(const QString& caption, const QString& text) override;
  void ShowMessage(TvxMessageKind kind, const QString& caption, const QString& text) override;
  std::optional<QString> AskProcedureParameters(const TSQLQualifiedName& name,
                                                TvxMetadataProcedure* procedure) override;
  void ShowAddObjectForm() override {}
  void ShowAbout() override;
  // The container editor on the component's container and metadata filter.
  bool EditMetadataContainer() override;

private:
  QPointer<QWidget> FParent;
};

} // namespace vx
