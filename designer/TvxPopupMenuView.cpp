#include "designer/TvxPopupMenuView.h"

#include "designer/VxGlyphs.h"
#include "model/TvxPopupMenu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace vx {

namespace {
constexpr const char* kEntryProperty = "vxMenuItem";
} // namespace

void TvxPopupMenuView::Fill(QMenu& menu, const TvxMenuItem& item)
{
  for (int i = 0; i < item.Count(); ++i) {
    TvxMenuItem* entry = item.Items(i);
    if (entry->IsSeparator()) {
      menu.addSeparator();
      continue;
    }
    if (entry->Count() > 0) {
      QMenu* sub = menu.addMenu(entry->Caption);
      sub->setEnabled(entry->Enabled);
      Fill(*sub, *entry);
      continue;
    }
    QAction* action = menu.addAction(entry->Caption);
    action->setEnabled(entry->Enabled);
    // The model's menus number their pictures in the linked-objects image list.
    if (entry->ImageIndex >= 0 && entry->ImageIndex < LinkedObjectsMenuImages().size())
      action->setIcon(LinkedObjectsMenuImages()[entry->ImageIndex]);
    if (entry->Checked) {
      action->setCheckable(true);
      action->setChecked(true);
    }
    if (entry->Default) {
      QFont font = action->font();
      font.setBold(true);
      action->setFont(font);
    }
    if (!entry->ShortCut.isEmpty())
      action->setShortcut(QKeySequence(entry->ShortCut, QKeySequence::PortableText));
    action->setProperty(kEntryProperty, QVariant::fromValue(static_cast<void*>(entry)));
  }
}

bool TvxPopupMenuView::Popup(const TvxMenuItem& item, const QPoint& globalPos, QWidget* parent)
{
  QMenu menu(parent);
  // A menu is a window of its own: it reads in the order of the control it was asked for.
  if (parent)
    menu.setLayoutDirection(parent->layoutDirection());
  Fill(menu, item);
  QAction* chosen = menu.exec(globalPos);
  if (!chosen)
    return false;
  // The entry belongs to the menu description, which outlives the QMenu.
  static_cast<TvxMenuItem*>(chosen->property(kEntryProperty).value<void*>())->Click();
  return true;
}

} // namespace vx
