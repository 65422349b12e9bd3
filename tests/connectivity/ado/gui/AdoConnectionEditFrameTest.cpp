// The ODBC connection edit frame, driven by keyboard and mouse on an embedded SQLite file.
#include "connectivity/ado/TADOConnection.h"
#include "connectivity/ado/TvxADOMetadataProvider.h"
#include "connectivity/ado/gui/TfVxODBCConnectionStringDialog.h"
#include "connectivity/ado/gui/TfrVxRDADOConnectionEdit.h"
#include "designer/metadata/VxConnectionEditFrames.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vx;

namespace {

// Sends real key and mouse events to the ODBC edit frame and checks what arrives in the connection
// bound to it. The fixture points the connection at a SQLite file in a temporary folder, so it can
// really be opened, and then binds it to the frame. Typing in the memo, the check box and the
// dialog each change the connection directly, and the tests check which of them close it. The
// password is never shown in the memo, so the tests follow it through the connection instead. The
// last test goes through the frame registration and the provider's own connection.
QString SQLiteDriver()
{
  for (const char* dir :
       {"/usr/lib/x86_64-linux-gnu/odbc", "/usr/lib/aarch64-linux-gnu/odbc", "/usr/lib/odbc"}) {
    const QFileInfo file(QDir(QString::fromLatin1(dir)), QStringLiteral("libsqlite3odbc.so"));
    if (file.exists())
      return file.absoluteFilePath();
  }
  // Found in none of the folders: a bare file name leaves the search to the library loader.
  return QStringLiteral("libsqlite3odbc.so");
}

class AdoConnectionEditFrame : public testing::Test {
protected:
  // The order of the members matters. The folder is destroyed last, after the connection that uses
  // files in it, and the window goes before the connection, taking the frame with it. The control
  // pointers are looked up in the frame and so must come after it.
  QTemporaryDir dir;
  TADOConnection connection;
  QWidget window;
  TfrVxRDADOConnectionEdit* frame = new TfrVxRDADOConnectionEdit(&window);
  QPlainTextEdit* memo = frame->findChild<QPlainTextEdit*>(QStringLiteral("eConnectionString"));
  QCheckBox* loginPrompt = frame->findChild<QCheckBox*>(QStringLiteral("cbLoginPrompt"));
  QPushButton* edit = frame->findChild<QPushButton*>(QStringLiteral("bEditConnectionString"));
  QStringList errors;

  void SetUp() override
  {
    // findChild gives null for a name that isn't there, so a renamed control stops the test here
    // and not in a null access later.
    ASSERT_TRUE(memo && loginPrompt && edit);
    connection.SetConnectionString(QStringLiteral("Driver=%1;Database=%2;PWD=hidden")
                                       .arg(SQLiteDriver(), dir.filePath(QStringLiteral("f.db"))));
    connection.SetLoginPrompt(false);
    frame->OnError = [this](const QString& message) { errors << message; };
    // Binding comes after the string and the login prompt are set, so the frame has them to show
    // from the start.
    frame->SetConnection(&connection);
    window.resize(300, 200);
    window.show();
    // Focus and key events need a window that is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
};

TEST_F(AdoConnectionEditFrame, ShowsTheConnectionWithoutItsPassword)
{
  EXPECT_EQ(memo->toPlainText(), connection.ConnectionString());
  EXPECT_FALSE(memo->toPlainText().contains(u"hidden"));
  EXPECT_FALSE(loginPrompt->isChecked());
  // Binding the same connection again leaves the controls as they are.
  memo->blockSignals(true);
  // With the signals blocked the connection doesn't learn of this text; only the memo holds it.
  // Had the second binding reloaded the controls, the connection string would have replaced
  // "typed".
  memo->setPlainText(QStringLiteral("typed"));
  memo->blockSignals(false);
  frame->SetConnection(&connection);
  EXPECT_EQ(memo->toPlainText(), u"typed");
  // The tab order: button, memo, check box.
  EXPECT_EQ(edit->nextInFocusChain(), memo);
}

TEST_F(AdoConnectionEditFrame, TypingClosesTheConnectionAtTheFirstKeyAndKeepsThePassword)
{
  connection.Open();
  ASSERT_TRUE(connection.Connected());
  memo->setFocus();
  // Moves the cursor to the end, so the keys that follow extend the string and leave the driver
  // and database as they are.
  QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
  // This single key must already close the connection. It also separates the new Timeout pair from
  // the last value.
  QTest::keyClick(memo, Qt::Key_Semicolon);
  EXPECT_FALSE(connection.Connected());
  QTest::keyClicks(memo, QStringLiteral("Timeout=5"));
  // Enter breaks no line.
  QTest::keyClick(memo, Qt::Key_Return);
  EXPECT_FALSE(memo->toPlainText().contains(u'\n'));
  EXPECT_TRUE(connection.ConnectionString().endsWith(u"Timeout=5"))
      << connection.ConnectionString().toStdString();
  // The memo text stored at each key has no password in it, so storing must leave the one held by
  // the connection alone.
  EXPECT_EQ(connection.Password(), u"hidden");
  connection.Open();
  EXPECT_TRUE(connection.Connected());
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(AdoConnectionEditFrame, TheCheckBoxSetsTheLoginPromptWithoutClosing)
{
  connection.Open();
  // Clicks near the left edge, where the box itself is. The middle of a wide check box can lie
  // beyond its label, where a click does nothing.
  QTest::mouseClick(loginPrompt, Qt::LeftButton, {}, QPoint(5, loginPrompt->height() / 2));
  EXPECT_TRUE(connection.LoginPrompt());
  EXPECT_TRUE(connection.Connected());
  QTest::keyClick(loginPrompt, Qt::Key_Space);
  EXPECT_FALSE(connection.LoginPrompt());
}

TEST_F(AdoConnectionEditFrame, EditBuildsTheStringInTheDialog)
{
  connection.Open();
  // Stays empty if the dialog never shows, and then the comparison with f.db below fails.
  QString seenInitial;
  // The dialog is modal: it is filled in once it shows.
  QTimer::singleShot(0, [&] {
    // Runs inside the dialog's own event loop, while the click on the edit button is still
    // waiting.
    auto* dialog = qobject_cast<TfVxODBCConnectionStringDialog*>(QApplication::activeModalWidget());
    if (!dialog)
      return;
    auto* database = dialog->findChild<QLineEdit*>(QStringLiteral("eDatabase"));
    auto* password = dialog->findChild<QLineEdit*>(QStringLiteral("ePassword"));
    seenInitial = database->text();
    database->selectAll();
    QTest::keyClicks(database, dir.filePath(QStringLiteral("g.db")));
    QTest::keyClicks(password, QStringLiteral("new"));
    QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
  });
  // Returns only when the dialog has closed, so the timer has to be set before it. All checks
  // below see the finished edit.
  QTest::mouseClick(edit, Qt::LeftButton);
  EXPECT_EQ(seenInitial, dir.filePath(QStringLiteral("f.db")));
  EXPECT_FALSE(connection.Connected());
  EXPECT_TRUE(connection.ConnectionString().contains(dir.filePath(QStringLiteral("g.db"))));
  EXPECT_EQ(connection.Password(), u"new");
  EXPECT_EQ(memo->toPlainText(), connection.ConnectionString());
  EXPECT_FALSE(memo->toPlainText().contains(u"new"));
  // SQLite creates a missing database file, so finding g.db shows that the connection used the new
  // path.
  connection.Open();
  EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("g.db"))));
}

TEST_F(AdoConnectionEditFrame, CancelledDialogLeavesTheString)
{
  const QString before = connection.ConnectionString();
  // The timer must be set before the click, which doesn't return until Escape has closed the
  // dialog.
  QTimer::singleShot(0, [] {
    if (QWidget* dialog = QApplication::activeModalWidget())
      QTest::keyClick(dialog, Qt::Key_Escape);
  });
  QTest::mouseClick(edit, Qt::LeftButton);
  EXPECT_EQ(connection.ConnectionString(), before);
  EXPECT_EQ(connection.Password(), u"hidden");
}

TEST(AdoConnectionEditFrameRegistration, TheWizardGetsTheFrameBoundToTheProvidersConnection)
{
  // The factory can only return this frame for the provider once it is registered.
  RegisterADOConnectionEditFrame();
  TvxADOMetadataProvider provider;
  // The provider needs a connection of its own before Connection can be used on the next line.
  provider.CreateAndBindInternalConnectionObj();
  provider.Connection()->SetConnectionString(QStringLiteral("DSN=somewhere"));
  QWidget parent;
  // The parent widget owns the frame, so it is not deleted here. The cast gives null if the
  // factory chose another kind of frame.
  auto* frame = qobject_cast<TfrVxRDADOConnectionEdit*>(CreateConnectionEditFrame(&provider, &parent));
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->parent(), &parent);
  EXPECT_EQ(frame->Connection(), provider.Connection());
  EXPECT_EQ(frame->findChild<QPlainTextEdit*>()->toPlainText(), u"DSN=somewhere");
}

} // namespace
