/*
 * Builds and searches the tree of menu entries and runs an entry's handler; a parent owns its
 * entries, so a returned pointer lives until Clear or the parent's end.
 */
#include "model/TvxPopupMenu.h"

namespace vx {

TvxMenuItem* TvxMenuItem::Add(const QString& caption, TvxMenuClickEvent onClick)
{
  auto item = std::make_unique<TvxMenuItem>();
  item->Caption = caption;
  item->OnClick = std::move(onClick);
  item->FParent = this;
  FItems.push_back(std::move(item));
  return FItems.back().get();
}

TvxMenuItem* TvxMenuItem::Find(const QString& caption) const
{
  for (const auto& item : FItems)
    if (item->Caption == caption)
      return item.get();
  return nullptr;
}

void TvxMenuItem::Click()
{
  if (Enabled && OnClick)
    OnClick(*this);
}

} // namespace vx
