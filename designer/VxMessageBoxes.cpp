/*
 * Runs modal dialogs and turns the way they ended into a plain answer. ShowMessageBox and
 * InputTextBox create a dialog owned by parent and pass it to RunDialog, which sets its reading
 * order, runs it, lets a callback read the answer and frees it.
 */
#include "designer/VxMessageBoxes.h"

#include "core/gui/VxWidgetLocalization.h"

#include <QInputDialog>
#include <QPointer>

namespace vx {

namespace {

// Runs a dialog made over parent and frees it; the dialog may go with its parent while
// its loop runs.
template <class TDialog, class TAnswer> auto RunDialog(QPointer<TDialog> dialog, TAnswer answer)
{
  ApplyLanguageLayoutDirection(dialog);
  const int result = dialog->exec();
  // The answer must be read before the delete. If the parent took the dialog with it during exec,
  // the guarded pointer is null: the callbacks test for that, and the delete does nothing.
  const auto value = answer(dialog.data(), result);
  delete dialog.data();
  return value;
}

} // namespace

QMessageBox::StandardButton ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                           const QString& text, QMessageBox::StandardButtons buttons)
{
  return RunDialog(QPointer<QMessageBox>(new QMessageBox(icon, caption, text, buttons, parent)),
                   [](QMessageBox* box, int result) {
                     // For AskYesNo this Cancel is simply not Yes, so it returns false.
                     if (!box || result == -1)
                       return QMessageBox::Cancel;
                     return box->standardButton(box->clickedButton());
                   });
}

bool AskYesNo(QWidget* parent, const QString& caption, const QString& text)
{
  return ShowMessageBox(parent, QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

std::optional<QString> InputTextBox(QWidget* parent, const QString& caption, const QString& prompt,
                                    const QString& value)
{
  auto* dialog = new QInputDialog(parent);
  dialog->setWindowTitle(caption);
  dialog->setLabelText(prompt);
  dialog->setTextEchoMode(QLineEdit::Normal);
  dialog->setTextValue(value);
  return RunDialog(QPointer<QInputDialog>(dialog), [](QInputDialog* input, int result) {
    // An empty line that was accepted gives an optional holding an empty string, which differs
    // from the empty optional of a cancelled prompt.
    return input && result == QDialog::Accepted ? std::optional<QString>(input->textValue()) : std::nullopt;
  });
}

} // namespace vx
