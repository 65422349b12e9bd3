#pragma once

#include "model/VxDesignerTypes.h"

#include <QDialog>

#include <functional>
#include <memory>

class QPushButton;
class QWidget;

namespace vx {

class TObject;
class TvxBaseSQLContext;
class TvxRDLocalizerForm;

// Base of every properties dialog. Edit loads the object into the controls, runs the
// dialog modally, validates before an OK close and writes the controls back only when
// the user confirmed. A descendant refuses input by raising from CheckCanClose: the
// message is shown and the dialog stays open with what the user typed.
class TvxRDPropertiesForm : public QDialog {
  Q_OBJECT
public:
  explicit TvxRDPropertiesForm(QWidget* parent = nullptr);
  ~TvxRDPropertiesForm() override;

  TvxBaseSQLContext* SQLContext() const { return FSQLContext; }
  TObject* EditedObject() const { return FEditedObject; }

  // True exactly when the dialog was closed with OK (and the object saved).
  bool Edit(TObject* object, TvxBaseSQLContext* context);
  // Where Edit places the dialog once its controls are loaded.
  void SetPosition(TPosition position) { FPosition = position; }

  // How an invalid input is told; a message box over the dialog unless replaced.
  std::function<void(const QString& message)> OnShowError;

  QPushButton* OkButton() const { return FOk; }
  QPushButton* CancelButton() const { return FCancel; }
  TvxRDLocalizerForm* Localizer() const { return FLocalizer; }

  // The close query: any result but Rejected validates first.
  void done(int result) override;

protected:
  virtual void LoadProps() {}
  virtual void SaveProps() {}
  virtual void CheckCanClose() {}

  // The bottom row "pButtons" with "OK" (default) and "Cancel" at the right.
  QWidget* CreateButtonsPanel();
  // The form's localizer over its section; the paths are the captions it translates.
  void CreateLocalizer(const QStringList& properties);
  // A text of the form's own language section, by key, with the built-in default.
  QString LocalizedText(const QString& key, const QString& defaultText) const;
  void showEvent(QShowEvent* event) override;

private:
  // Grows the form to what its layout needs.
  void FitToLayout();

  TvxBaseSQLContext* FSQLContext = nullptr;
  TObject* FEditedObject = nullptr;
  QPushButton* FOk = nullptr;
  QPushButton* FCancel = nullptr;
  TvxRDLocalizerForm* FLocalizer = nullptr;
  TPosition FPosition = poDesigned;
};

// Places a dialog over its parent's window or the screen, as the position says.
void PlaceDialog(QWidget* dialog, TPosition position);

} // namespace vx
