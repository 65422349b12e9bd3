/*
 * Checks how the engine delivers user messages: to the application's OnUserMessage handler if one
 * is set, otherwise as a warning box. The fixture gives the engine a recording message box, so a
 * test can see what was shown, or that nothing was.
 */
#include "QueryModelFixture.h"

#include "model/TvxSelectItem.h"
#include "model/TvxSelectList.h"
#include "model/TvxUserMessageParams.h"

namespace vx::test {
namespace {

// A message box that records what it was asked to show.
class TRecordingInteraction : public TScriptedInteraction {
public:
  void ShowMessage(TvxMessageKind kind, const QString&, const QString& text) override
  {
    // The kind becomes a prefix, so one string comparison covers both kind and text.
    Shown << QString(kind == TvxMessageKind::mkWarning ? "warning: " : "other: ") + text;
  }
  QStringList Shown;
};

class UserMessages : public QueryModelTest {
public:
  UserMessages() { Engine.SetUserInteraction(&Boxes); }
  TvxSelectItem* Row(int index) { return Dader->FirstSelect()->SelectList()->GetItems(index); }

  TRecordingInteraction Boxes;
};

TEST_F(UserMessages, AliasConflictsAreReportedWithTheirMessage)
{
  std::vector<std::pair<int, QString>> received;
  Engine.OnUserMessage = [&](QObject*, TvxUserMessageParams& params) {
    received.emplace_back(params.MessageId(), params.MessageText());
  };
  Dader->SetSql("Select a, b As x From t");
  // Only two of these three edits conflict. Naming b "a" repeats the first column, clearing its
  // alias leaves a and b, and clearing x from the second a gives two columns named a.
  Row(1)->SetAliasStringUI("a");
  Row(1)->SetAliasStringUI("");
  Dader->SetSql("Select a, a As x From t");
  Row(1)->SetAliasStringUI("");
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].first, vxMsgColumnNameAlreadyUsed);
  EXPECT_EQ(received[0].second, "The column with same name already exists in the current sub-query.");
  EXPECT_EQ(received[1].first, vxMsgDeletingAliasCauseConflict);
  // With a handler set, no box may appear as well.
  EXPECT_TRUE(Boxes.Shown.isEmpty());
}

TEST_F(UserMessages, WithoutHandlerTheMessageIsAWarningBox)
{
  Engine.DoUserMessage(vxMsgSelectingExpressionCauseConflict);
  EXPECT_EQ(Boxes.Shown,
            QStringList{"warning: Adding this expression has led to duplicated column names in the current "
                        "sub-query."});
  try {
    // An ID without a text is an error, not an empty box.
    Engine.DoUserMessage(7);
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Unknown user message ID: 7");
  }
}

} // namespace
} // namespace vx::test
