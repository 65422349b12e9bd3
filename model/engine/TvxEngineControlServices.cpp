/*
 * Gives the designer's controls one reusable popup menu, turns message ids into localized text for
 * the user, and frees controls later than the moment they are handed over. Such controls pass
 * through FPendingControls: DestroyInternalControl queues them and posts a round if none is marked
 * as posted, and the round frees all but those listed in FProtectedControls. The shared FAlive
 * flag turns a round that outlives this object into a no-op.
 */
#include "model/engine/TvxEngineControlServices.h"

#include "core/base/TvxUiDispatcher.h"
#include "core/base/VxException.h"
#include "core/lang/VxMessages.h"
#include "model/IvxControl.h"
#include "model/IvxUserInteraction.h"
#include "model/TvxUserMessageParams.h"
#include "model/engine/DaderEngine.h"

#include <algorithm>

namespace vx {

TvxEngineControlServices::TvxEngineControlServices(DaderEngine& engine, std::shared_ptr<bool> alive)
    : FEngine(engine), FAlive(alive ? std::move(alive) : std::make_shared<bool>(true))
{
}

TvxEngineControlServices::~TvxEngineControlServices()
{
  *FAlive = false;
  // The flag is already false here, so a control given up during this freeing may still post a
  // round, but that round will do nothing.
  FreeAllControls();
}

// ---- The shared popup menu --------------------------------------------------------------

void TvxEngineControlServices::PopupMenuStart()
{
  FPopupMenu.Clear();
}

TvxMenuItem* TvxEngineControlServices::PopupMenuAddItem(TvxMenuItem* parent, const QString& caption,
                                                        TvxMenuClickEvent onClick, bool isDefault,
                                                        bool checked, bool enabled, TObject* tag)
{
  TvxMenuItem* item = (parent ? parent : &FPopupMenu)->Add(caption, std::move(onClick));
  item->Default = isDefault;
  item->Checked = checked;
  item->Enabled = enabled;
  if (tag)
    item->TagObject = tag;
  return item;
}

void TvxEngineControlServices::PopupMenuCompleted(TVorlexControlOwner* controlOwner,
                                                  IvxDesignerControl* forControl)
{
  // The handler runs before the separator and the About entry exist, so it sees only the control's
  // own entries.
  if (FEngine.OnValidatePopupMenu)
    FEngine.OnValidatePopupMenu(&FEngine, controlOwner, forControl, FPopupMenu);
  FPopupMenu.AddSeparator();
  FPopupMenu.Add(LocalizedMessage(vxRDAbout), [this](TvxMenuItem&) {
    if (IvxUserInteraction* interaction = FEngine.UserInteraction())
      interaction->ShowAbout();
  });
}

// ---- Messages to the user ---------------------------------------------------------------

void TvxEngineControlServices::DoUserMessage(int messageId)
{
  QString text;
  switch (messageId) {
  case vxMsgColumnNameAlreadyUsed:
    text = LocalizedMessage(vxRDColumnNameAlreadyUsed);
    break;
  case vxMsgDeletingAliasCauseConflict:
    text = LocalizedMessage(vxRDDeletingAliasCauseConflict);
    break;
  case vxMsgSelectingExpressionCauseConflict:
    text = LocalizedMessage(vxRDSelectingExpressionCauseConflict);
    break;
  default:
    throw Exception(QStringLiteral("Unknown user message ID: ") + QString::number(messageId));
  }
  if (FEngine.OnUserMessage) {
    // params is not read after the call, so a handler has to show the text itself; no warning box
    // follows.
    TvxUserMessageParams params(TvxUserMessageId(messageId), text);
    FEngine.OnUserMessage(&FEngine, params);
  } else if (IvxUserInteraction* interaction = FEngine.UserInteraction())
    interaction->ShowMessage(TvxMessageKind::mkWarning, QString(), text);
}

// ---- Controls given up by model objects --------------------------------------------------

void TvxEngineControlServices::DestroyInternalControl(std::unique_ptr<IvxDesignerControl> control)
{
  if (!control)
    return;
  control->MarkDestroying();
  FPendingControls.push_back(std::move(control));
  // One round serves all controls queued before it runs: three given up in one handler cause a
  // single post.
  if (!FDestroyMessagePosted)
    PostDestroyContainedControlsMsg();
}

void TvxEngineControlServices::PreventInternalControlDestroying(IvxDesignerControl* control)
{
  // Protection does not nest: however often a control is protected, one
  // AllowInternalControlDestroying ends it.
  if (std::find(FProtectedControls.begin(), FProtectedControls.end(), control) == FProtectedControls.end())
    FProtectedControls.push_back(control);
}

void TvxEngineControlServices::AllowInternalControlDestroying(IvxDesignerControl* control)
{
  std::erase(FProtectedControls, control);
}

void TvxEngineControlServices::PostDestroyContainedControlsMsg()
{
  IvxUiDispatcher* dispatcher = FEngine.UiDispatcher();
  if (!dispatcher)
    return;
  FDestroyMessagePosted = true;
  // The lambda owns a share of the flag, so the flag can be read even after this object is gone.
  dispatcher->Post([this, alive = FAlive] {
    if (*alive)
      DestroyInternalControlsMsg();
  });
}

void TvxEngineControlServices::DestroyInternalControlsMsg()
{
  // Freeing an adapter may give up further controls; they wait for the next round.
  std::vector<std::unique_ptr<IvxDesignerControl>> pending;
  pending.swap(FPendingControls);
  for (auto& control : pending) {
    const bool isProtected = std::find(FProtectedControls.begin(), FProtectedControls.end(), control.get()) !=
                             FProtectedControls.end();
    if (isProtected)
      FPendingControls.push_back(std::move(control));
  }
  // Cleared before the freeing below, so that a control given up by a destructor posts a new round
  // instead of waiting in the queue without one.
  FDestroyMessagePosted = false;
  pending.clear();
}

void TvxEngineControlServices::FreeAllControls()
{
  FProtectedControls.clear();
  // A control freed here may give up another; it is freed in the next turn of the loop.
  while (!FPendingControls.empty()) {
    // The batch is swapped out first because destructors may append to FPendingControls while the
    // batch is being cleared.
    std::vector<std::unique_ptr<IvxDesignerControl>> pending;
    pending.swap(FPendingControls);
    pending.clear();
  }
}

} // namespace vx
