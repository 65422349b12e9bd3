#pragma once

#include "model/TvxPopupMenu.h"

#include <QString>

#include <memory>
#include <vector>

namespace vx {

class DaderEngine;
class IvxDesignerControl;
class TObject;
class TVorlexControlOwner;

// What the designer controls ask of the engine besides the query: the one popup menu
// they all share, the messages telling the user of a naming conflict, and the freeing
// of controls that model objects give up. A control may be given up from inside its
// own handler, so it is freed only after the current event, through the engine's UI
// dispatcher.
//
// The engine's dispatcher, user interaction and events are read when they are used, so
// they may be installed and replaced at any time. Runs on the user-interface thread.
class TvxEngineControlServices {
public:
  // A posted round of freeing runs only while *alive holds: the engine hands over the
  // flag it clears when its destruction starts. Without one the services keep their own.
  explicit TvxEngineControlServices(DaderEngine& engine, std::shared_ptr<bool> alive = nullptr);
  // Frees the pending controls; a round posted before runs into nothing.
  ~TvxEngineControlServices();
  TvxEngineControlServices(const TvxEngineControlServices&) = delete;
  TvxEngineControlServices& operator=(const TvxEngineControlServices&) = delete;

  // ---- The shared popup menu ----
  // A control empties it, adds its entries, completes it and pops it up.
  TvxPopupMenu& PopupMenu() { return FPopupMenu; }
  void PopupMenuStart();
  // Appended to parent, or to the top level when parent is null.
  TvxMenuItem* PopupMenuAddItem(TvxMenuItem* parent, const QString& caption, TvxMenuClickEvent onClick,
                                bool isDefault, bool checked, bool enabled, TObject* tag = nullptr);
  // Lets the application change the entries (the engine's OnValidatePopupMenu), then
  // appends a separator and the About entry.
  void PopupMenuCompleted(TVorlexControlOwner* controlOwner, IvxDesignerControl* forControl);

  // ---- Messages to the user ----
  // Through the engine's OnUserMessage when assigned, else as a warning box. An id
  // outside TvxUserMessageId raises.
  void DoUserMessage(int messageId);

  // ---- Controls given up by model objects ----
  // Takes a control over and frees it after the current event (through the UI
  // dispatcher; without one it waits for DestroyInternalControlsMsg or the end).
  void DestroyInternalControl(std::unique_ptr<IvxDesignerControl> control);
  // A control whose own handler still runs is not freed until allowed again.
  void PreventInternalControlDestroying(IvxDesignerControl* control);
  void AllowInternalControlDestroying(IvxDesignerControl* control);
  // Posts one round of freeing; nothing without a dispatcher.
  void PostDestroyContainedControlsMsg();
  bool IsDestroyContainedControlsMsgPosted() const { return FDestroyMessagePosted; }
  // Frees the pending controls that are not protected. Controls given up meanwhile
  // wait for the next round.
  void DestroyInternalControlsMsg();
  int PendingControlsCount() const { return int(FPendingControls.size()); }
  // Frees every pending control, protected or not, and forgets the protections: the
  // engine is going away.
  void FreeAllControls();

private:
  DaderEngine& FEngine;
  std::shared_ptr<bool> FAlive;
  TvxPopupMenu FPopupMenu;
  std::vector<std::unique_ptr<IvxDesignerControl>> FPendingControls;
  std::vector<IvxDesignerControl*> FProtectedControls;
  bool FDestroyMessagePosted = false;
};

} // namespace vx
