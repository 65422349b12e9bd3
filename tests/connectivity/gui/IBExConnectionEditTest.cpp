// The Firebird client library's connection edit frame: database names folded and unfolded,
// parameters written as they are typed, and a connection typed in that opens on the server.
#ifdef VX_TEST_IBX

#include "connectivity/ibx/TIBDatabase.h"
#include "connectivity/ibx/TIBTransaction.h"
#include "connectivity/ibx/TvxRDIBExMetadataProvider.h"
#include "connectivity/ibx/gui/TfrVxRDIBExConnectionEdit.h"
#include "core/context/TvxBaseSQLContext.h"
#include "designer/metadata/TfvxRDMetadataContainerLoad.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataProvidersList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

// Declared at global scope, where QString lives, so that argument-dependent lookup finds it and
// GoogleTest prints the strings of a failed comparison through it.
void PrintTo(const QString& s, std::ostream* os);

namespace vx {
namespace {

using Frame = TfrVxRDIBExConnectionEdit;

// One row serves both directions: the three parts must build Name, and Name must parse back into
// the same three parts.
struct TNameCase {
  int Type;
  const char* Server;
  const char* Database;
  const char* Name;
};

TEST(IBExDatabaseNames, BuildAndParseBackAlike)
{
  // The rows fix what separates the parts: a colon for TCP, leading backslashes for pipes, an at
  // sign for SPX. "dbhost/3051:C:\data\sales.fdb" has two colons and must split at the first,
  // while "C:\data\sales.gdb" has one and must still come out local, its drive letter not taken
  // for a server.
  const TNameCase cases[] = {
      {Frame::ctTCP, "dbhost", "/data/sales.fdb", "dbhost:/data/sales.fdb"},
      // A port after the server, and a Windows path on the server.
      {Frame::ctTCP, "dbhost/3051", "C:\\data\\sales.fdb", "dbhost/3051:C:\\data\\sales.fdb"},
      {Frame::ctNamedPipes, "dbhost", "sales.fdb", "\\\\dbhost\\sales.fdb"},
      {Frame::ctSPX, "dbhost", "vol1:sales.fdb", "dbhost@vol1:sales.fdb"},
      {Frame::ctLocal, "", "C:\\data\\sales.gdb", "C:\\data\\sales.gdb"},
      {Frame::ctLocal, "", "/var/lib/sales.fdb", "/var/lib/sales.fdb"},
      {Frame::ctLocal, "", "employee", "employee"},
  };
  for (const TNameCase& c : cases) {
    const QString server = QString::fromLatin1(c.Server);
    const QString database = QString::fromLatin1(c.Database);
    EXPECT_EQ(Frame::CreateDatabaseName(c.Type, server, database), c.Name);
    // Type and server start with values that no row expects, so a parse that leaves one of them
    // unwritten fails the checks, also for local names, whose server must become empty.
    int type = -1;
    QString parsedServer = QStringLiteral("x");
    QString parsedDatabase;
    Frame::ParseDatabaseName(QString::fromLatin1(c.Name), type, parsedServer, parsedDatabase);
    EXPECT_EQ(type, c.Type) << c.Name;
    EXPECT_EQ(parsedServer, server) << c.Name;
    EXPECT_EQ(parsedDatabase, database) << c.Name;
  }
  // An at sign wins over every other rule; pipes without a path name the server alone.
  int type = -1;
  QString server;
  QString database;
  // This name carries the marks of all three remote forms. The split is at the at sign, and the
  // backslashes before it stay in the server part.
  Frame::ParseDatabaseName(QStringLiteral("\\\\a@b:c"), type, server, database);
  EXPECT_EQ(type, Frame::ctSPX);
  EXPECT_EQ(server, "\\\\a");
  // The variables are reused from the parse before, so the empty database expected here also shows
  // that an absent part is written as empty.
  Frame::ParseDatabaseName(QStringLiteral("\\\\dbhost"), type, server, database);
  EXPECT_EQ(type, Frame::ctNamedPipes);
  EXPECT_EQ(server, "dbhost");
  EXPECT_EQ(database, "");
}

class IBExConnectionEdit : public testing::Test {
protected:
  // Shown before any test types into it, because a hidden widget does not take the keyboard focus
  // that setFocus asks for.
  IBExConnectionEdit() { Edit.show(); }
  // Replaces the text by key presses, so the frame sees the edits a user would make, the clearing
  // included. An empty text leaves the edit cleared.
  static void Retype(QLineEdit* edit, const QString& text)
  {
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
  }
  // Clicks near the left edge at half height, where check boxes and radio buttons draw their
  // indicator. The middle of a wide button may lie beyond the part that reacts.
  static void ClickOn(QAbstractButton* button)
  {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  }
  // The user, password, role, character set and memo tests call this first, so the edits they type
  // into are on the visible page.
  void ShowParams() { Edit.pcMain->setCurrentWidget(Edit.tsParams); }

  // Declared before Edit and therefore destroyed after it, so the frame does not outlive the
  // fixture's database.
  TIBDatabase Database;
  Frame Edit;
};

TEST_F(IBExConnectionEdit, BindingShowsTheNameInPartsAndKeepsIt)
{
  Database.SetDatabaseName(QStringLiteral("dbhost/3051:/data/sales.fdb"));
  Database.SetParams({QStringLiteral("user_name=vx"), QStringLiteral("lc_ctype=UTF8")});
  Edit.SetConnection(&Database);
  // Binding fills the server, protocol and database edits one after another. None of these steps
  // may write a partly assembled name back into the database.
  EXPECT_EQ(Database.DatabaseName(), "dbhost/3051:/data/sales.fdb");
  EXPECT_TRUE(Edit.rbRemote->isChecked());
  EXPECT_TRUE(Edit.eServer->isEnabled());
  EXPECT_EQ(Edit.eServer->text(), "dbhost/3051");
  EXPECT_EQ(Edit.cbProtocol->currentText(), "TCP");
  EXPECT_EQ(Edit.eDatabase->text(), "/data/sales.fdb");
  EXPECT_EQ(Edit.eUser->text(), "vx");
  // A character set missing from the list shows as None and stays in the parameters.
  EXPECT_EQ(Edit.cbCharSet->currentIndex(), 0);
  EXPECT_EQ(Database.Param(QStringLiteral("lc_ctype")), "UTF8");

  TIBDatabase local;
  local.SetDatabaseName(QStringLiteral("C:\\data\\sales.gdb"));
  // Binding the same frame again must replace everything shown for the remote name: the local
  // button is checked, and the server and protocol are disabled again.
  Edit.SetConnection(&local);
  EXPECT_TRUE(Edit.rbLocal->isChecked());
  EXPECT_FALSE(Edit.eServer->isEnabled());
  EXPECT_FALSE(Edit.cbProtocol->isEnabled());
  EXPECT_EQ(Edit.eDatabase->text(), "C:\\data\\sales.gdb");
  EXPECT_EQ(local.DatabaseName(), "C:\\data\\sales.gdb");
}

TEST_F(IBExConnectionEdit, TypeServerProtocolAndDatabaseMakeTheName)
{
  Edit.SetConnection(&Database);
  // The name is checked straight after the last key, so it follows the typing without an apply
  // step or a change of focus.
  Retype(Edit.eDatabase, QStringLiteral("/data/sales.fdb"));
  EXPECT_EQ(Database.DatabaseName(), "/data/sales.fdb");
  ClickOn(Edit.rbRemote);
  EXPECT_TRUE(Edit.eServer->isEnabled());
  Retype(Edit.eServer, QStringLiteral("dbhost"));
  // Remote without a protocol: the database part alone.
  EXPECT_EQ(Database.DatabaseName(), "/data/sales.fdb");
  // Each Down key moves one protocol on, from none through TCP and pipes to SPX, and the name is
  // rebuilt from the same server and path. Pipes put their own backslash before the path and leave
  // its slash as typed, which gives "\\dbhost\/data/sales.fdb".
  Edit.cbProtocol->setFocus();
  QTest::keyClick(Edit.cbProtocol, Qt::Key_Down);
  EXPECT_EQ(Edit.cbProtocol->currentText(), "TCP");
  EXPECT_EQ(Database.DatabaseName(), "dbhost:/data/sales.fdb");
  QTest::keyClick(Edit.cbProtocol, Qt::Key_Down);
  EXPECT_EQ(Database.DatabaseName(), "\\\\dbhost\\/data/sales.fdb");
  QTest::keyClick(Edit.cbProtocol, Qt::Key_Down);
  EXPECT_EQ(Database.DatabaseName(), "dbhost@/data/sales.fdb");
  // Going back to local takes the server and the protocol out of the name at once; the path stays.
  ClickOn(Edit.rbLocal);
  EXPECT_FALSE(Edit.eServer->isEnabled());
  EXPECT_EQ(Database.DatabaseName(), "/data/sales.fdb");

  // The browse button puts the chosen file into the database edit.
  Edit.BrowseForDatabase = [](QWidget*) { return QStringLiteral("C:\\db\\picked.gdb"); };
  // The function set above answers in place of a file dialog, so the click returns without waiting
  // for a user. Its path must reach the database name just as typed text does.
  ClickOn(Edit.bBrowse);
  EXPECT_EQ(Edit.eDatabase->text(), "C:\\db\\picked.gdb");
  EXPECT_EQ(Database.DatabaseName(), "C:\\db\\picked.gdb");
}

TEST_F(IBExConnectionEdit, ParametersFollowTheEdits)
{
  Edit.SetConnection(&Database);
  ShowParams();
  QTest::keyClicks(Edit.eUser, QStringLiteral("vx"));
  QTest::keyClicks(Edit.ePassword, QStringLiteral("pw"));
  QTest::keyClicks(Edit.eSQLRole, QStringLiteral("reader"));
  // Two keys went into the user edit, yet there is one user_name line: further typing rewrites the
  // line of its parameter. The lines stand in the order in which the edits were first filled.
  EXPECT_EQ(Database.Params(), QStringList({"user_name=vx", "password=pw", "sql_role_name=reader"}));
  EXPECT_EQ(Edit.ePassword->echoMode(), QLineEdit::Password);
  EXPECT_EQ(Edit.mParams->toPlainText(), "user_name=vx\npassword=pw\nsql_role_name=reader");
  // An emptied edit removes its line.
  Retype(Edit.eUser, QString());
  EXPECT_EQ(Database.Param(QStringLiteral("user_name")), "");
  // Param gives an empty text here, which a leftover "user_name=" line could also give, so the raw
  // lines are searched as well.
  EXPECT_FALSE(Database.Params().join(u'\n').contains(u"user_name"));

  Edit.cbCharSet->setFocus();
  // The first entry stands for no character set. One step down writes ASCII, and the step back up
  // must leave the parameter empty again.
  QTest::keyClick(Edit.cbCharSet, Qt::Key_Down);
  EXPECT_EQ(Database.Param(QStringLiteral("lc_ctype")), "ASCII");
  QTest::keyClick(Edit.cbCharSet, Qt::Key_Up);
  EXPECT_EQ(Database.Param(QStringLiteral("lc_ctype")), "");

  // The memo writes the whole list, and the edits show it.
  Edit.mParams->setFocus();
  // Select all makes the typing replace the old text, so the password and role lines vanish with
  // it and the password edit has to empty too.
  QTest::keyClick(Edit.mParams, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(Edit.mParams, QStringLiteral("user_name=admin"));
  EXPECT_EQ(Database.Params(), QStringList({"user_name=admin"}));
  EXPECT_EQ(Edit.eUser->text(), "admin");
  EXPECT_EQ(Edit.ePassword->text(), "");

  // Read before the click, so the test does not depend on the default.
  const bool prompt = Database.LoginPrompt();
  ClickOn(Edit.cbLoginPrompt);
  EXPECT_EQ(Database.LoginPrompt(), !prompt);
}

// The server's settings, typed in.
TEST_F(IBExConnectionEdit, ConnectionTypedInOpensOnTheServer)
{
  const QString host = qEnvironmentVariable("VX_FB_HOST");
  if (host.isEmpty())
    GTEST_SKIP() << "no Firebird server settings";
  Edit.SetConnection(&Database);
  // Remote comes first, because it enables the server edit and the protocol list used next.
  ClickOn(Edit.rbRemote);
  Edit.cbProtocol->setFocus();
  QTest::keyClick(Edit.cbProtocol, Qt::Key_Down);
  // Host and port share the server edit, joined by a slash as in "dbhost/3051".
  QTest::keyClicks(Edit.eServer, host + u'/' + qEnvironmentVariable("VX_FB_PORT"));
  QTest::keyClicks(Edit.eDatabase, qEnvironmentVariable("VX_FB_DATABASE"));
  ShowParams();
  QTest::keyClicks(Edit.eUser, qEnvironmentVariable("VX_FB_USER"));
  QTest::keyClicks(Edit.ePassword, qEnvironmentVariable("VX_FB_PASSWORD"));
  // Asserted rather than expected, since the closing checked below means nothing unless the
  // connection was open.
  ASSERT_NO_THROW(Database.Open());
  EXPECT_TRUE(Database.Connected());
  // Any edit closes it again.
  QTest::keyClicks(Edit.eSQLRole, QStringLiteral("r"));
  EXPECT_FALSE(Database.Connected());
}

// The load wizard offers the Firebird client library's connection, embeds its frame, and
// loads what the frame's connection reaches.
TEST(IBExLoadWizard, TheFrameLeadsTheWizardToTheServerOnTheServer)
{
  const QString host = qEnvironmentVariable("VX_FB_HOST");
  if (host.isEmpty())
    GTEST_SKIP() << "no Firebird server settings";
  // Both registrations come before the wizard is made: the provider for the connection kind chosen
  // below, the frame for the options page.
  RegisterIBExMetadataProvider();
  RegisterIBExConnectionEditFrame();
  TvxBaseSQLContext bare;
  TvxMetadataContainer target(&bare);
  TfvxRDMetadataContainerLoad wizard(nullptr, &target, false);
  QStringList errors;
  // Collected so that a page that refuses to go on can report its reason in the check below.
  wizard.OnError = [&](const QString& message) { errors << message; };
  wizard.OnMessage = [](const QString&) {};
  wizard.show();
  // Pending events run first, so the buttons have their current visibility. The click goes to Next
  // where it is shown and otherwise to Load, and the page reached is returned for the caller to
  // check.
  const auto forward = [&] {
    QCoreApplication::processEvents();
    QTest::mouseClick(wizard.NextButton()->isVisible() ? wizard.NextButton() : wizard.LoadButton(),
                      Qt::LeftButton);
    return wizard.CurrentPageName();
  };
  ASSERT_EQ(forward(), "tsSyntax");
  auto* syntax = wizard.findChild<QComboBox*>(QStringLiteral("cbSyntax"));
  // findText gives -1 for a missing entry, which leaves nothing selected. The check on the index
  // then stops the test here instead of on a later page.
  syntax->setCurrentIndex(syntax->findText(QStringLiteral("Firebird")));
  ASSERT_GE(syntax->currentIndex(), 0);
  ASSERT_EQ(forward(), "tsMetadata");
  auto* kind = wizard.findChild<QComboBox*>(QStringLiteral("cbMetadata"));
  kind->setCurrentIndex(kind->findText(QStringLiteral("IBExpress Connection")));
  ASSERT_GE(kind->currentIndex(), 0);
  ASSERT_EQ(forward(), "tsMetadataOpts");

  // Looked up after the options page is reached, as a child of the wizard, to show that the wizard
  // embedded the registered frame.
  auto* frame = wizard.findChild<Frame*>();
  ASSERT_TRUE(frame);
  QTest::mouseClick(frame->rbRemote, Qt::LeftButton, {}, QPoint(6, frame->rbRemote->height() / 2));
  frame->cbProtocol->setFocus();
  QTest::keyClick(frame->cbProtocol, Qt::Key_Down);
  QTest::keyClicks(frame->eServer, host + u'/' + qEnvironmentVariable("VX_FB_PORT"));
  QTest::keyClicks(frame->eDatabase, qEnvironmentVariable("VX_FB_DATABASE"));
  frame->pcMain->setCurrentWidget(frame->tsParams);
  QTest::keyClicks(frame->eUser, qEnvironmentVariable("VX_FB_USER"));
  QTest::keyClicks(frame->ePassword, qEnvironmentVariable("VX_FB_PASSWORD"));

  EXPECT_EQ(forward(), "tsFilter") << errors.join(u'\n').toStdString();
  EXPECT_EQ(forward(), "tsLoading");
  EXPECT_TRUE(wizard.LogText().endsWith("Loading completed successfully..."))
      << wizard.LogText().toStdString();
  // One known table is enough to show that objects from the server arrived in the caller's
  // container.
  EXPECT_TRUE(target.FindTableByName(QStringLiteral("CUSTOMERS")));
  // The password typed reaches neither the log nor the metadata written out.
  const QString password = qEnvironmentVariable("VX_FB_PASSWORD");
  EXPECT_FALSE(wizard.LogText().contains(password));
  EXPECT_FALSE(target.GetXML().contains(password));
}

} // namespace
} // namespace vx

#endif
