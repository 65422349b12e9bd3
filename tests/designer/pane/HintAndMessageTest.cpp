// The hint window takes the pending text over; user-message arguments copy.
#include "designer/pane/TvxHintWindow.h"
#include "model/TvxUserMessageParams.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

// Checks two small value hand-overs without a designer: pending hint text passes from static
// storage into a window during measuring, and one message's arguments are assigned to another.
TEST(HintWindow, TakesThePendingTextWhenMeasuring)
{
  TvxHintWindow hint;
  TvxHintWindow::SetPendingHint(QStringLiteral("Orders.CustomerID = Customers.ID"));
  // The 1000 limit leaves room for one line, so the width below is the text's advance plus 6.
  const QRect r = hint.CalcHintRect(1000);
  EXPECT_EQ(hint.HintText(), "Orders.CustomerID = Customers.ID");
  EXPECT_TRUE(TvxHintWindow::PendingHint().isEmpty());
  EXPECT_EQ(r.width(), hint.fontMetrics().horizontalAdvance(hint.HintText()) + 6);
  // Wrapped at the given width.
  TvxHintWindow::SetPendingHint(QStringLiteral("Orders.CustomerID = Customers.ID"));
  // The text had to be set again because the first measurement emptied the pending slot.
  EXPECT_GT(hint.CalcHintRect(60).height(), r.height());
}

TEST(UserMessageParams, AssignCopiesIdAndText)
{
  TvxUserMessageParams a(vxMsgColumnNameAlreadyUsed, "a");
  const TvxUserMessageParams b(vxMsgDeletingAliasCauseConflict, "b");
  // Both id and text differ beforehand, so neither check can pass unless Assign replaced that
  // value.
  a.Assign(&b);
  EXPECT_EQ(a.MessageId(), vxMsgDeletingAliasCauseConflict);
  EXPECT_EQ(a.MessageText(), "b");
}

} // namespace
} // namespace vx
