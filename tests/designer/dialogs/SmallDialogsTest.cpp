// The procedure-parameters dialog and the about box.
#include "DialogTestSupport.h"

#include "designer/dialogs/TfVxRDAboutForm.h"
#include "designer/dialogs/TvxProcedureParams.h"
#include "metadata/TvxMetadataContainer.h"
#include "model/TvxDatasource.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace vx::test {
namespace {

using ProcedureParams = DialogTest;

// ReadArguments is tried here without a dialog. Its optional keeps two results apart: blank input
// is valid and reads as an empty string, while text that is no complete argument list gives no
// value.
TEST_F(ProcedureParams, ArgumentsStayInsideTheCall)
{
  const struct {
    const char* typed;
    const char* arguments; // null: refused
  } cases[] = {
      {"", ""},
      {"   ", ""},
      {"1, 'a'", "1, 'a'"},
      {"'it''s'", "'it''s'"},
      {"A.x + 1", "A.x + 1"},
      // Text that would close the call early or go on after it.
      {"1) x, (select 1 from A", nullptr},
      {"1) + vx_procedure_arguments(2", nullptr},
      {"1 --", nullptr},
      {"1)", nullptr},
      {"'a", nullptr},
  };
  for (const auto& c : cases) {
    const std::optional<QString> read = TvxProcedureParams::ReadArguments(Engine.SQLContext(), c.typed);
    if (!c.arguments) {
      EXPECT_FALSE(read.has_value()) << c.typed << " -> " << read.value_or("").toStdString();
    } else {
      // Stops here on a refusal, because the next line dereferences the optional, which is
      // undefined without a value.
      ASSERT_TRUE(read.has_value()) << c.typed;
      EXPECT_EQ(*read, c.arguments) << c.typed;
    }
  }
}

TEST_F(ProcedureParams, DialogLaysOutTheCallAndRefusesBrokenArguments)
{
  TvxProcedureParams dialog(&Parent, Engine.SQLContext());
  QString message;
  bool stayedOpen = false;
  // ShowModal returns only when the dialog has closed, so the script that drives it is registered
  // first. The same dialog object serves every question in this test, so text left over from an
  // earlier one would show.
  WhenModal([&](QDialog*) {
    EXPECT_EQ(dialog.windowTitle(), "Edit Procedure Parameter Values");
    EXPECT_EQ(dialog.ProcNameLabel()->text(), "dbo.proc1(");
    // QRect::right() is the last pixel inside, hence the + 1, and 4 is the gap. A label at x 20
    // and 60 wide has right() 79, so the edit must start at 84.
    EXPECT_EQ(dialog.ParamsEdit()->x(), dialog.ProcNameLabel()->geometry().right() + 1 + 4);
    EXPECT_EQ(dialog.ProcBracketLabel()->x(), dialog.ParamsEdit()->geometry().right() + 1 + 4);
    EXPECT_EQ(dialog.width(), dialog.ProcBracketLabel()->geometry().right() + 1 + 20);
    EXPECT_LE(dialog.CancelButton()->geometry().right(), dialog.width());
    EXPECT_EQ(dialog.focusWidget(), dialog.ParamsEdit());
    QTest::keyClicks(dialog.ParamsEdit(), "1)");
    SaveShot(&dialog, "procedure-params");
    // The message appears while OK is being handled, so its answer has to be arranged before the
    // click.
    AcceptNextMessage(&dialog, message);
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    // Recorded inside the script, since the dialog is closed in any case once ShowModal returns.
    stayedOpen = dialog.isVisible();
    dialog.ParamsEdit()->clear();
    QTest::keyClicks(dialog.ParamsEdit(), "7,'x'");
    QTest::keyClick(dialog.ParamsEdit(), Qt::Key_Return);
  });
  EXPECT_EQ(dialog.ShowModal("dbo.proc1"), QDialog::Accepted);
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(message, "\"1)\" is not valid expression");
  // The input was 7,'x' without a space, so the call is built from re-rendered arguments and not
  // from the raw text.
  EXPECT_EQ(dialog.GetResultExpression(), "dbo.proc1(7, 'x')");

  // A second question starts empty; no arguments give an empty pair of parentheses.
  WhenModal([&](QDialog*) {
    EXPECT_TRUE(dialog.ParamsEdit()->text().isEmpty());
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  });
  EXPECT_EQ(dialog.ShowModal("p"), QDialog::Accepted);
  EXPECT_EQ(dialog.GetResultExpression(), "p()");
  WhenModal([&](QDialog*) { QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton); });
  EXPECT_EQ(dialog.ShowModal("p"), QDialog::Rejected);
}

TEST_F(ProcedureParams, AStoredProcedureIsAddedWithTheArgumentsTyped)
{
  Engine.MetadataContainer()->AddProcedure("proc1");
  Engine.SetSql("select 1 from A");
  WhenModal([](QDialog* d) {
    auto* dialog = qobject_cast<TvxProcedureParams*>(d);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->ProcNameLabel()->text(), "proc1(");
    QTest::keyClicks(dialog->ParamsEdit(), "2, 'b'");
    QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
  });
  ASSERT_NE(Select()->AddStoredProc("proc1", "proc1_"), nullptr);
  EXPECT_EQ(Sql(), "Select 1 From A, proc1(2, 'b') proc1_");

  // Cancel adds nothing; the application's handler answers without the dialog.
  WhenModal([](QDialog* d) { d->reject(); });
  // A null result is the sign of a cancel. The last SQL check also proves that p2 left no trace,
  // as only proc1_ and p3 are listed.
  EXPECT_EQ(Select()->AddStoredProc("proc1", "p2"), nullptr);
  // With the handler set, no modal script is registered: the text it puts into call goes into the
  // FROM clause as it stands.
  Engine.OnDaderProcedureParameters = [](QObject*, const TSQLQualifiedName*, TvxMetadataProcedure* proc,
                                         QString& call, bool&) {
    EXPECT_NE(proc, nullptr);
    call = "proc1(3)";
  };
  ASSERT_NE(Select()->AddStoredProc("proc1", "p3"), nullptr);
  EXPECT_EQ(Sql(), "Select 1 From A, proc1(2, 'b') proc1_, proc1(3) p3");
}

TEST(AboutBox, ShowsTheVersionAndOpensItsLinks)
{
  TfVxRDAboutForm about;
  QStringList opened;
  // Collects the addresses in click order, which the comparison below relies on.
  about.OnNavigate = [&](const QString& address) {
    opened << address;
    return true;
  };
  about.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
  EXPECT_EQ(about.windowTitle(), "About Vorlex");
  EXPECT_EQ(about.size(), QSize(358, 215));
  EXPECT_EQ(about.VersionLabel()->text(), "1.26.36.0");
  EXPECT_TRUE(about.SupportLink()->text().endsWith("/support.html"));
  QTest::mouseClick(about.HomeLink(), Qt::LeftButton);
  QTest::mouseClick(about.SupportLink(), Qt::LeftButton);
  QTest::mouseClick(about.Logo(), Qt::LeftButton);
  // The logo leads to the same address as the home link, so the home page is expected first and
  // last.
  EXPECT_EQ(opened, QStringList({TfVxRDAboutForm::HomePage(), TfVxRDAboutForm::SupportPage(),
                                 TfVxRDAboutForm::HomePage()}));
  SaveShot(&about, "about");
  QTest::mouseClick(about.CloseButton(), Qt::LeftButton);
  EXPECT_FALSE(about.isVisible());
  EXPECT_EQ(about.result(), QDialog::Accepted);
}

} // namespace
} // namespace vx::test
