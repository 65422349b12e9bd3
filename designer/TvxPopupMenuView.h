#pragma once

#include <QPoint>

class QMenu;
class QWidget;

namespace vx {

class TvxMenuItem;

// Turns the model's menu description into a real menu. Clicking an entry runs its
// OnClick after the menu closed, so a handler may free the object the menu was for.
class TvxPopupMenuView {
public:
  // Fills menu with the entries of item (separators, sub-menus, checks, bold default,
  // shortcuts shown as text).
  static void Fill(QMenu& menu, const TvxMenuItem& item);
  // Pops the menu up at a global position and runs the chosen entry; true when one was chosen.
  static bool Popup(const TvxMenuItem& item, const QPoint& globalPos, QWidget* parent = nullptr);
};

} // namespace vx
