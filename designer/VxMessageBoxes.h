#pragma once

#include <QMessageBox>

#include <optional>

class QString;
class QWidget;

namespace vx {

// The designer's message boxes and text prompt, modal over parent. A window does not
// take the reading order of the widget it opens over but the application's, so each
// takes the reading order of the designer's current language instead; the
// application's own windows keep theirs. The answer of a box closed without a button
// (Escape with no cancel button, its parent gone) is Cancel.
QMessageBox::StandardButton ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                           const QString& text,
                                           QMessageBox::StandardButtons buttons = QMessageBox::Ok);
// Yes or No; True for Yes.
bool AskYesNo(QWidget* parent, const QString& caption, const QString& text);
// A line of text, the value given first; nothing when cancelled.
std::optional<QString> InputTextBox(QWidget* parent, const QString& caption, const QString& prompt,
                                    const QString& value);

} // namespace vx
