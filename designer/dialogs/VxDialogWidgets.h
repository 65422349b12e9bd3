#pragma once

#include <QString>

class QLabel;
class QRect;
class QLineEdit;
class QWidget;

namespace vx {

// Gives a new widget its object name (the name tests and language files find it by).
template <class W> W* Named(W* widget, const char* name)
{
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}
// A read-only edit in the button face colour, as the dialogs show names they do not edit.
QLineEdit* NewReadOnlyEdit(QWidget* parent, const QString& name);
// Makes an edit writable again, in the window colour.
void SetEditWritable(QLineEdit* edit, bool writable);
// A named label.
QLabel* NewLabel(QWidget* parent, const QString& name, const QString& text);
// A named panel without frame.
QWidget* NewPanel(QWidget* parent, const QString& name);
// Places a child of a hand-laid form at rect, given as read from the left; a form that
// reads from the right gets it mirrored across its width, so the form's width must be
// final first.
void SetLogicalGeometry(QWidget* child, const QRect& rect);

} // namespace vx
