/*
 * Edits the connection string and login prompt of a TADOConnection in place, with no separate
 * apply step. SetConnection loads the controls; after that, typing, the Edit button and the check
 * box each write straight to FConnection, and do nothing while it is null. FLoading marks text the
 * frame sets itself, so that it is not stored as if typed. Errors raised while the string is being
 * changed go to Report. RegisterADOConnectionEditFrame ties the frame to its provider class.
 */
#include "connectivity/ado/gui/TfrVxRDADOConnectionEdit.h"

#include "connectivity/ado/TADOConnection.h"
#include "connectivity/ado/TvxADOMetadataProvider.h"
#include "connectivity/ado/gui/TfVxODBCConnectionStringDialog.h"
#include "core/lang/TvxRDLocalizerForm.h"
#include "designer/VxMessageBoxes.h"
#include "designer/metadata/VxConnectionEditFrames.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <mutex>

namespace vx {

TfrVxRDADOConnectionEdit::TfrVxRDADOConnectionEdit(QWidget* owner) : QFrame(owner)
{
  setObjectName(QStringLiteral("TfrVxRDADOConnectionEdit"));
  setFocusPolicy(Qt::TabFocus);
  lConnectionString = new QLabel(tr("Connection String:"), this);
  lConnectionString->setObjectName(QStringLiteral("lConnectionString"));
  bEditConnectionString = new QPushButton(tr("Edit..."), this);
  bEditConnectionString->setObjectName(QStringLiteral("bEditConnectionString"));
  eConnectionString = new QPlainTextEdit(this);
  eConnectionString->setObjectName(QStringLiteral("eConnectionString"));
  // Tab moves on to the check box instead of putting a tab character into the string.
  eConnectionString->setTabChangesFocus(true);
  // Enter does not break the line: a connection string is one line.
  eConnectionString->installEventFilter(this);
  cbLoginPrompt = new QCheckBox(tr("Login prompt"), this);
  cbLoginPrompt->setObjectName(QStringLiteral("cbLoginPrompt"));
  setTabOrder(bEditConnectionString, eConnectionString);
  setTabOrder(eConnectionString, cbLoginPrompt);

  connect(bEditConnectionString, &QPushButton::clicked, this,
          &TfrVxRDADOConnectionEdit::bEditConnectionStringClick);
  // textChanged also fires for setPlainText, hence the FLoading guard; clicked, used for the check
  // box, fires only on user action, so setChecked needs none.
  connect(eConnectionString, &QPlainTextEdit::textChanged, this,
          &TfrVxRDADOConnectionEdit::eConnectionStringChange);
  connect(cbLoginPrompt, &QCheckBox::clicked, this, &TfrVxRDADOConnectionEdit::cbLoginPromptClick);

  auto* localizer = new TvxRDLocalizerForm(this);
  // Each entry starts with an object name set above, so renaming a control means changing its
  // entry too.
  localizer->SetProperties({QStringLiteral("lConnectionString.Caption"),
                            QStringLiteral("bEditConnectionString.Caption"),
                            QStringLiteral("cbLoginPrompt.Caption")});
  localizer->Loaded();
  resize(186, 155);
}

TfrVxRDADOConnectionEdit::~TfrVxRDADOConnectionEdit() = default;

void TfrVxRDADOConnectionEdit::resizeEvent(QResizeEvent* event)
{
  QFrame::resizeEvent(event);
  // The form's anchors: the memo grows with the frame, the button keeps to the right, the
  // check box to the bottom.
  const int w = width();
  const int h = height();
  lConnectionString->setGeometry(2, 11, 89, 13);
  bEditConnectionString->setGeometry(w - 78, 6, 75, 23);
  // At 186 by 155 the memo is 182 by 97 and ends at 129, above the check box at 134. The minimum
  // of 20 keeps sizes positive in a very small frame.
  eConnectionString->setGeometry(2, 32, std::max(20, w - 4), std::max(20, h - 58));
  cbLoginPrompt->setGeometry(2, h - 21, std::max(20, w - 4), 17);
}

bool TfrVxRDADOConnectionEdit::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == eConnectionString && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Returning true keeps the key from the memo; leaving the event ignored lets Qt offer it to
      // the parent widgets, such as a dialog with a default button.
      event->ignore();
      return true;
    }
  }
  return QFrame::eventFilter(watched, event);
}

void TfrVxRDADOConnectionEdit::SetConnection(TADOConnection* connection)
{
  // Setting the same connection again does not reload the controls; null clears them.
  if (connection == FConnection)
    return;
  FConnection = connection;
  FLoading = true;
  eConnectionString->setPlainText(connection ? connection->ConnectionString() : QString());
  cbLoginPrompt->setChecked(connection && connection->LoginPrompt());
  FLoading = false;
}

void TfrVxRDADOConnectionEdit::ShowConnectionString()
{
  FLoading = true;
  eConnectionString->setPlainText(FConnection ? FConnection->ConnectionString() : QString());
  FLoading = false;
}

void TfrVxRDADOConnectionEdit::Report(const std::exception& error)
{
  const QString message = QString::fromUtf8(error.what());
  if (OnError)
    OnError(message);
  else
    ShowMessageBox(this, QMessageBox::Critical, windowTitle(), message);
}

void TfrVxRDADOConnectionEdit::bEditConnectionStringClick()
{
  if (!FConnection)
    return;
  try {
    FConnection->Close();
    const QString initial = FConnection->ConnectionString();
    const QString result = PromptDataSource ? PromptDataSource(this, initial)
                                            : TfVxODBCConnectionStringDialog::PromptDataSource(this, initial);
    // Tested again because the prompt runs its own event loop, during which the connection may
    // have gone. After a cancel this stores the initial string again, and the connection stays
    // closed.
    if (FConnection)
      FConnection->SetConnectionString(result);
  } catch (const std::exception& error) {
    Report(error);
  }
  // Runs after a failure too, so the memo shows what the connection really holds.
  ShowConnectionString();
}

// Runs on every change of the text, so the first keystroke already closes the connection. After an
// error the typed text stays in the memo, unlike in bEditConnectionStringClick.
void TfrVxRDADOConnectionEdit::eConnectionStringChange()
{
  if (FLoading || !FConnection)
    return;
  try {
    FConnection->Close();
    FConnection->SetConnectionString(eConnectionString->toPlainText());
  } catch (const std::exception& error) {
    Report(error);
  }
}

void TfrVxRDADOConnectionEdit::cbLoginPromptClick()
{
  if (FConnection)
    FConnection->SetLoginPrompt(cbLoginPrompt->isChecked());
}

// Repeated calls register nothing more. For a provider of another class the cast gives null, and
// the frame is returned without a connection.
void RegisterADOConnectionEditFrame()
{
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterConnectionEditFrame(QStringLiteral("TvxADOMetadataProvider"),
                                [](TvxBaseMetadataProvider* provider, QWidget* parent) -> QWidget* {
                                  auto* frame = new TfrVxRDADOConnectionEdit(parent);
                                  if (auto* ado = qobject_cast<TvxADOMetadataProvider*>(provider))
                                    frame->SetConnection(ado->Connection());
                                  return frame;
                                });
  });
}

} // namespace vx
