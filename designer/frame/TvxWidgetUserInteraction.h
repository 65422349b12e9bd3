#pragma once

#include "model/IvxUserInteraction.h"

#include <QPointer>
#include <QWidget>

namespace vx {

class TvxAddObjectForm;

// The dialogs and message boxes of the designer, modal over the component's window.
// Properties dialogs are the forms registered under the providers' form keys; a key
// without a form answers "cancel". The metadata container editor is the designer's own.
class TvxWidgetUserInteraction : public IvxUserInteraction {
public:
  explicit TvxWidgetUserInteraction(QWidget* parent) : FParent(parent) {}
  ~TvxWidgetUserInteraction() override;

  bool EditProperties(TVorlexControlOwner& object, const QString& formKey, TPosition position) override;
  std::optional<QString> InputText(const QString& caption, const QString& prompt,
                                   const QString& value) override;
  bool Confirm(const QString& caption, const QString& text) override;
  void ShowMessage(TvxMessageKind kind, const QString& caption, const QString& text) override;
  std::optional<QString> AskProcedureParameters(const TSQLQualifiedName& name,
                                                TvxMetadataProcedure* procedure) override;
  // Made on first use and kept; modal or not as the component's options say.
  void ShowAddObjectForm() override;
  void ShowAbout() override;
  TvxAddObjectForm* AddObjectForm() const;
  void DestroyAddObjectForm();
  // The container editor on the component's container and metadata filter.
  bool EditMetadataContainer() override;

private:
  QPointer<QWidget> FParent;
  QPointer<TvxAddObjectForm> FAddObjectForm;
};

} // namespace vx
