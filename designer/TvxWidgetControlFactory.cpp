/*
 * Keeps one process-wide list of control creators and searches it from the newest entry back to
 * the oldest. RegisterDesignerControls fills the list through the folders' registration calls, so
 * it has to run before CreateControl can find their entries.
 */
#include "designer/TvxWidgetControlFactory.h"

#include "designer/frame/TvxDaderTabSheet.h"
#include "designer/pane/TvxPaneControls.h"
#include "designer/grid/TvxSelectListGridControl.h"
#include "designer/links/TVorlexLinkControl.h"
#include "designer/unionbar/TvxUnionBarControls.h"

#include "model/TVorlexControlOwner.h"

#include <mutex>

namespace vx {

namespace {

struct TEntry {
  int Index;
  std::function<bool(TVorlexControlOwner&)> Matches;
  TvxWidgetControlFactory::TCreator Creator;
};

std::vector<TEntry>& Entries()
{
  // Built on first use, so a registration does not depend on the order in which static objects are
  // initialised.
  static std::vector<TEntry> entries;
  return entries;
}

} // namespace

void TvxWidgetControlFactory::RegisterEntry(int index, std::function<bool(TVorlexControlOwner&)> matches,
                                            TCreator creator)
{
  Entries().push_back({index, std::move(matches), std::move(creator)});
}

std::unique_ptr<IvxDesignerControl> TvxWidgetControlFactory::CreateControl(TVorlexControlOwner& owner,
                                                                           int index)
{
  const auto& entries = Entries();
  // With a base class entry at position 0 and a derived one at position 3, both for the same
  // index, a derived owner gets the creator at 3 and a plain base owner falls through to 0. The
  // first match ends the search, even if its creator returns null.
  for (auto it = entries.rbegin(); it != entries.rend(); ++it)
    if (it->Index == index && it->Matches(owner))
      return it->Creator(owner, FRootParent.data());
  return nullptr;
}

void RegisterDesignerControls()
{
  static std::once_flag once;
  std::call_once(once, [] {
    // Each designer folder adds its registration call here, bases before derived classes.
    // The union group's brackets come before the query (a union group too) gets its sheet.
    RegisterUnionBarControls();
    RegisterFrameControls();
    RegisterPaneControls();
    RegisterGridControls();
    RegisterLinksControls();
  });
}

} // namespace vx
