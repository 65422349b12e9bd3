/*
 * Small builders for the dialogs' widgets, which name each widget and leave it to its Qt parent,
 * with helpers for an edit's look and a child's place.
 */
#include "designer/dialogs/VxDialogWidgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>

namespace vx {

QLineEdit* NewReadOnlyEdit(QWidget* parent, const QString& name)
{
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  SetEditWritable(edit, false);
  return edit;
}

void SetEditWritable(QLineEdit* edit, bool writable)
{
  edit->setReadOnly(!writable);
  QPalette palette = edit->palette();
  // A fresh QPalette carries the application's colours, so repeated switching does not depend on a
  // colour set here earlier.
  palette.setColor(QPalette::Base, QPalette().color(writable ? QPalette::Base : QPalette::Button));
  edit->setPalette(palette);
}

QLabel* NewLabel(QWidget* parent, const QString& name, const QString& text)
{
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

QWidget* NewPanel(QWidget* parent, const QString& name)
{
  auto* panel = new QWidget(parent);
  panel->setObjectName(name);
  return panel;
}

void SetLogicalGeometry(QWidget* child, const QRect& rect)
{
  const QWidget* form = child->parentWidget();
  // In a right-to-left form 300 wide, a child at x 10, width 80, lands at 300 - 10 - 80 = 210.
  child->setGeometry(form ? QStyle::visualRect(form->layoutDirection(), form->rect(), rect) : rect);
}

} // namespace vx
