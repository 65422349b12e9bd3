#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace vx {

// A read-only edit in the button face colour, as the dialogs show names they do not edit.
QLineEdit* NewReadOnlyEdit(QWidget* parent, const QString& name);
// Makes an edit writable again, in the window colour.
void SetEditWritable(QLineEdit* edit, bool writable);
// A named label.
QLabel* NewLabel(QWidget* parent, const QString& name, const QString& text);
// A named panel without frame.
QWidget* NewPanel(QWidget* parent, const QString& name);

} // namespace vx
