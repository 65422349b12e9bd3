#pragma once

#include "connectivity/ado/TADOConnection.h"

#include <QFrame>
#include <QPointer>

#include <functional>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vx {

// The connection string builder the frame's "Edit..." button opens: the string to start
// from in, the string built out (the initial one when the user cancels).
using TvxPromptDataSource = std::function<QString(QWidget* parent, const QString& initial)>;

// Edits one TADOConnection in the metadata load wizard: its connection string, typed or
// built with the connection-string dialog, and its login-prompt switch. The frame never
// owns the connection; every edit of the text closes it and stores the text at once.
class TfrVxRDADOConnectionEdit : public QFrame {
  Q_OBJECT

public:
  explicit TfrVxRDADOConnectionEdit(QWidget* owner = nullptr);
  ~TfrVxRDADOConnectionEdit() override;

  TADOConnection* Connection() const { return FConnection; }
  // Binds the frame and shows the connection's settings; the one bound already: nothing.
  void SetConnection(TADOConnection* connection);

  // The dialog "Edit..." opens; the program's own connection-string dialog by default.
  TvxPromptDataSource PromptDataSource;
  // Errors the connection raises while the user edits; a message box when unset.
  std::function<void(const QString& message)> OnError;

protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void bEditConnectionStringClick();
  void eConnectionStringChange();
  void cbLoginPromptClick();
  void ShowConnectionString();
  void Report(const std::exception& error);

  QLabel* lConnectionString;
  QPlainTextEdit* eConnectionString;
  QPushButton* bEditConnectionString;
  QCheckBox* cbLoginPrompt;
  QPointer<TADOConnection> FConnection;
  bool FLoading = false;
};

// Registers the frame for TvxADOMetadataProvider with the load wizard, once.
void RegisterADOConnectionEditFrame();

} // namespace vx
