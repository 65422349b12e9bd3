#pragma once

#include "core/base/TPersistent.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace vx {

class TvxMenuItem;
using TvxMenuClickEvent = std::function<void(TvxMenuItem& sender)>;

// One entry of a popup menu as the model describes it; the widgets turn the tree into
// a real menu when it pops up, and tests read it and click entries without one. A
// caption of "-" is a separator.
class TvxMenuItem {
public:
  TvxMenuItem() = default;
  TvxMenuItem(const TvxMenuItem&) = delete;
  TvxMenuItem& operator=(const TvxMenuItem&) = delete;

  QString Caption;
  bool Enabled = true;
  bool Checked = false;
  // Shown in bold; a double click does the same.
  bool Default = false;
  int ImageIndex = -1;
  // A portable key sequence text, such as "Ctrl+Up"; empty for none.
  QString ShortCut;
  int Tag = 0;
  // The object the entry acts on; not owned.
  TObject* TagObject = nullptr;
  TvxMenuClickEvent OnClick;

  bool IsSeparator() const { return Caption == QLatin1String("-"); }

  int Count() const { return int(FItems.size()); }
  TvxMenuItem* Items(int index) const { return FItems.at(size_t(index)).get(); }
  TvxMenuItem* Parent() const { return FParent; }
  // Appends a new entry and returns it.
  TvxMenuItem* Add(const QString& caption, TvxMenuClickEvent onClick = {});
  TvxMenuItem* AddSeparator() { return Add(QStringLiteral("-")); }
  void Clear() { FItems.clear(); }
  // The first entry with that caption among the direct entries, or null.
  TvxMenuItem* Find(const QString& caption) const;
  // Runs OnClick when the entry is enabled and has one.
  void Click();

private:
  TvxMenuItem* FParent = nullptr;
  std::vector<std::unique_ptr<TvxMenuItem>> FItems;
};

// The component's one shared popup menu: a root entry whose entries a control fills
// before it pops the menu up.
class TvxPopupMenu : public TvxMenuItem {};

} // namespace vx
