#pragma once

#include "core/base/TPersistent.h"

#include <QString>

namespace vx {

// The naming conflicts the select list reports to the user.
enum TvxUserMessageId {
  vxMsgColumnNameAlreadyUsed,
  vxMsgDeletingAliasCauseConflict,
  vxMsgSelectingExpressionCauseConflict
};

// What OnUserMessage receives: the message and its text, which the handler may show
// in its own way.
class TvxUserMessageParams : public TPersistent {
public:
  TvxUserMessageParams(TvxUserMessageId messageId, const QString& messageText)
      : FMessageId(messageId), FMessageText(messageText)
  {
  }

  TvxUserMessageId MessageId() const { return FMessageId; }
  void SetMessageId(TvxUserMessageId value) { FMessageId = value; }
  const QString& MessageText() const { return FMessageText; }
  void SetMessageText(const QString& value) { FMessageText = value; }

  void Assign(const TPersistent* source) override
  {
    if (auto* params = dynamic_cast<const TvxUserMessageParams*>(source)) {
      FMessageId = params->FMessageId;
      FMessageText = params->FMessageText;
      return;
    }
    TPersistent::Assign(source);
  }

private:
  TvxUserMessageId FMessageId;
  QString FMessageText;
};

} // namespace vx
