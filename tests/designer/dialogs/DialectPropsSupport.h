#pragma once

// Driving the dialects' query-properties dialogs with the mouse and the keyboard.

#include "DialogTestSupport.h"

#include "designer/dialogs/TvxRDPropertiesForm.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace vx::test {

// The named widget of the dialog; the test fails when there is none.
template <class W> W* Child(QWidget* dialog, const char* name)
{
  auto* widget = dialog->findChild<W*>(QLatin1String(name));
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

// Shows the page that holds widget, as a click on its tab would.
inline void ShowPageOf(QWidget* widget)
{
  for (QWidget* w = widget; w; w = w->parentWidget())
    if (auto* tabs =
            qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr)) {
      const int index = tabs->indexOf(w);
      if (index >= 0 && tabs->currentIndex() != index) {
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
      }
    }
}

// Clicks a check box or radio button by name (on its indicator).
inline void Click(QWidget* dialog, const char* name)
{
  auto* button = Child<QAbstractButton>(dialog, name);
  if (!button)
    return;
  ShowPageOf(button);
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// Ticks or clears a box by clicking it when it is not as wanted.
inline void SetBox(QWidget* dialog, const char* name, bool checked)
{
  auto* box = Child<QCheckBox>(dialog, name);
  if (box && box->isChecked() != checked)
    Click(dialog, name);
}

// Replaces the text of an edit by typing.
inline void Type(QWidget* dialog, const char* name, const QString& text)
{
  auto* edit = Child<QLineEdit>(dialog, name);
  if (!edit)
    return;
  ShowPageOf(edit);
  QTest::mouseClick(edit, Qt::LeftButton);
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

inline bool Checked(QWidget* dialog, const char* name)
{
  auto* button = Child<QAbstractButton>(dialog, name);
  return button && button->isChecked();
}

inline bool Enabled(QWidget* dialog, const char* name)
{
  auto* widget = Child<QWidget>(dialog, name);
  return widget && widget->isEnabled();
}

inline QString Text(QWidget* dialog, const char* name)
{
  auto* edit = Child<QLineEdit>(dialog, name);
  return edit ? edit->text() : QString();
}

// Presses OK; when a message box opens over the dialog its text comes back and the
// dialog stays open.
inline QString PressOk(QDialog* dialog)
{
  QString message;
  AcceptNextMessage(dialog, message);
  QTest::mouseClick(static_cast<TvxRDPropertiesForm*>(dialog)->OkButton(), Qt::LeftButton);
  return message;
}

} // namespace vx::test
