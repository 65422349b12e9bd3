#pragma once

#include "core/base/TPersistent.h"

#include <QString>

namespace vx {

// The naming conflicts the component reports through OnUserMessage.
enum TvxUserMessageId {
  vxMsgColumnNameAlreadyUsed,
  vxMsgDeletingAliasCauseConflict,
  vxMsgSelectingExpressionCauseConflict
};

// What OnUserMessage receives: the conflict and its text. Free of GUI types, so the
// engine can raise the event itself.
class TvxUserMessageParams : public TPersistent {
public:
  TvxUserMessageParams(TvxUserMessageId id, const QString& text) : MessageId(id), MessageText(text) {}

  // Copies from another message; other sources as TPersistent does.
  void Assign(const TPersistent* source) override
  {
    if (const auto* other = dynamic_cast<const TvxUserMessageParams*>(source)) {
      MessageId = other->MessageId;
      MessageText = other->MessageText;
      return;
    }
    TPersistent::Assign(source);
  }

  TvxUserMessageId MessageId;
  QString MessageText;
};

} // namespace vx
