#pragma once

#include "model/VxDesignerTypes.h"

#include <QString>

#include <optional>

namespace vx {

class TSQLQualifiedName;
class TVorlexControlOwner;
class TvxMetadataProcedure;

// The kind of a message box.
enum class TvxMessageKind { mkInformation, mkWarning, mkError };

// Dialogs and message boxes that the model and the engine open, without any GUI type:
// the widgets library implements it with real dialogs, tests script the answers. With
// none installed the engine runs headless and every question is answered "cancel".
class IvxUserInteraction {
public:
  virtual ~IvxUserInteraction() = default;

  // Runs the properties dialog registered under formKey for the object, placed as
  // position says; true when the user confirmed it and the object may have changed.
  virtual bool EditProperties(TVorlexControlOwner& object, const QString& formKey, TPosition position) = 0;
  // A line of text, or nothing when cancelled.
  virtual std::optional<QString> InputText(const QString& caption, const QString& prompt,
                                           const QString& value) = 0;
  // A yes/no question; true for yes.
  virtual bool Confirm(const QString& caption, const QString& text) = 0;
  virtual void ShowMessage(TvxMessageKind kind, const QString& caption, const QString& text) = 0;
  // The call text of a stored procedure with its parameters filled in, or nothing to abort.
  virtual std::optional<QString> AskProcedureParameters(const TSQLQualifiedName& name,
                                                        TvxMetadataProcedure* procedure) = 0;
  virtual void ShowAddObjectForm() = 0;
  virtual void ShowAbout() = 0;
  // Opens the metadata container editor; true when the container was changed.
  virtual bool EditMetadataContainer() = 0;
};

} // namespace vx
