// The Qt SQL backend's connection edit frame, typed into: named connections and drivers from
// their INI files, and every edit written into the connection at once.
#include "connectivity/dbexpress/TSQLConnection.h"
#include "connectivity/dbexpress/VxDbxRegistry.h"
#include "connectivity/dbexpress/gui/TfrVxRDdbExConnectionEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// Types into the Qt SQL connection frame and checks that each edit reaches the bound connection at
// once. The named connections and drivers come from two INI files that the fixture writes to a
// temporary folder and sets as the registry files. Choosing a name known there fills in the
// driver, libraries and parameters, and the frame shows them in turn. The registry paths are set
// outside the fixture's objects, so its destructor sets them back for later tests.
void PrintTo(const QString& s, std::ostream* os);

namespace vx {
namespace {

class DbExConnectionEdit : public testing::Test {
protected:
  DbExConnectionEdit()
  {
    // NoDriver has no DriverName, which gives the case of a named connection that brings no
    // driver.
    Write(QStringLiteral("connections.ini"), "[PG1]\nDriverName=QPSQL\nHostName=db.example\nDatabase=sales\n"
                                             "[NoDriver]\nHostName=elsewhere\n");
    // The blanks around the library names are part of the test: those of VendorLib are trimmed,
    // while the one after libvxpg.so is kept.
    Write(QStringLiteral("drivers.ini"), "[QPSQL]\nLibraryName=libvxpg.so \nVendorLib=  libpq.so.5  \n"
                                         "GetDriverFunc=getSQLDriverPOSTGRESQL\n");
    // The frame is a member and already exists here. The paths are set before it is shown and
    // bound, so its lists are filled from these files.
    SetConnectionRegistryFile(Dir.filePath(QStringLiteral("connections.ini")));
    SetDriverRegistryFile(Dir.filePath(QStringLiteral("drivers.ini")));
    Frame.show();
    Frame.SetConnection(&Connection);
  }
  ~DbExConnectionEdit() override
  {
    SetConnectionRegistryFile({});
    SetDriverRegistryFile({});
  }
  void Write(const QString& name, const char* text)
  {
    // Opening for writing empties an existing file, so a second call with the same name replaces
    // the contents. A failed assertion only leaves this function, not the calling test.
    QFile file(Dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  // Goes through the keyboard, so the connection also sees the emptied text and each partial one,
  // not just the final value.
  static void Retype(QWidget* widget, const QString& text)
  {
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Delete);
    QTest::keyClicks(widget, text);
  }

  // The frame is destroyed first, while the connection it is bound to still exists, and the folder
  // goes last.
  QTemporaryDir Dir;
  TSQLConnection Connection;
  TfrVxRDdbExConnectionEdit Frame;
};

TEST_F(DbExConnectionEdit, ANamedConnectionBringsItsDriverLibrariesAndParameters)
{
  EXPECT_EQ(Frame.cbConnectionName->count(), 2);
  EXPECT_GE(Frame.cbDriverName->findText(QStringLiteral("QSQLITE")), 0);
  QTest::keyClicks(Frame.cbConnectionName, QStringLiteral("PG1"));
  EXPECT_EQ(Connection.ConnectionName(), "PG1");
  EXPECT_EQ(Connection.DriverName(), "QPSQL");
  // VendorLib loses its blanks; the other two stay as read.
  EXPECT_EQ(Connection.VendorLib(), "libpq.so.5");
  EXPECT_EQ(Connection.LibraryName(), "libvxpg.so ");
  EXPECT_EQ(Connection.GetDriverFunc(), "getSQLDriverPOSTGRESQL");
  // DriverName is a property of its own and does not appear among the parameters.
  EXPECT_EQ(Connection.Params(), QStringList({"HostName=db.example", "Database=sales"}));
  // The frame shows what the connection now holds.
  EXPECT_EQ(Frame.cbDriverName->currentText(), "QPSQL");
  EXPECT_EQ(Frame.eVendorLib->text(), "libpq.so.5");
  EXPECT_EQ(Frame.mParams->toPlainText(), "HostName=db.example\nDatabase=sales");

  // A section without a driver empties the driver and leaves the libraries alone.
  Retype(Frame.cbConnectionName->lineEdit(), QStringLiteral("NoDriver"));
  EXPECT_EQ(Connection.ConnectionName(), "NoDriver");
  EXPECT_EQ(Connection.DriverName(), "");
  EXPECT_EQ(Connection.VendorLib(), "libpq.so.5");
  // The parameters of PG1 stay too: HostName=elsewhere from the NoDriver section is not taken
  // over.
  EXPECT_EQ(Connection.Params(), QStringList({"HostName=db.example", "Database=sales"}));
}

TEST_F(DbExConnectionEdit, EveryEditClosesTheConnectionAndWritesIntoIt)
{
  const QString file = Dir.filePath(QStringLiteral("edit.db"));
  QTest::keyClicks(Frame.cbDriverName->lineEdit(), QStringLiteral("QSQLITE"));
  QTest::keyClicks(Frame.mParams, QStringLiteral("Database=") + file);
  EXPECT_EQ(Connection.DriverName(), "QSQLITE");
  EXPECT_EQ(Connection.Param(QStringLiteral("Database")), file);
  Connection.Open();
  ASSERT_TRUE(Connection.Connected());

  // Pairs each edit field with the getter of the value it must write. The lambdas capture nothing,
  // so they convert to plain function pointers.
  const struct {
    QWidget* Widget;
    const char* Text;
    QString (*Read)(const TSQLConnection&);
  } edits[] = {
      {Frame.eLibraryName, "libvx.so", [](const TSQLConnection& c) { return c.LibraryName(); }},
      {Frame.eGetDriverFunc, "getVx", [](const TSQLConnection& c) { return c.GetDriverFunc(); }},
      {Frame.eVendorLib, "libsqlite3.so.0", [](const TSQLConnection& c) { return c.VendorLib(); }},
  };
  for (const auto& edit : edits) {
    // The edit of the pass before closed the connection, so it must be opened again for the next
    // one to have something to close.
    Connection.Open();
    QTest::keyClicks(edit.Widget, QString::fromLatin1(edit.Text));
    EXPECT_FALSE(Connection.Connected()) << edit.Text;
    EXPECT_EQ(edit.Read(Connection), QString::fromLatin1(edit.Text));
  }
  // Compared with its opposite below, so the test doesn't depend on the default value.
  const bool prompt = Connection.LoginPrompt();
  Connection.Open();
  QTest::mouseClick(Frame.cbLoginPrompt, Qt::LeftButton, {}, QPoint(5, Frame.cbLoginPrompt->height() / 2));
  EXPECT_EQ(Connection.LoginPrompt(), !prompt);
  EXPECT_FALSE(Connection.Connected());
}

TEST_F(DbExConnectionEdit, OpeningTheListReadsTheNamesAnew)
{
  // Changes the file behind the frame's back: NoDriver is gone and Added is new, while the list
  // still holds the old names.
  Write(QStringLiteral("connections.ini"), "[PG1]\nDriverName=QPSQL\n[Added]\nDriverName=QSQLITE\n");
  QTest::keyClicks(Frame.cbConnectionName->lineEdit(), QStringLiteral("Ad"));
  Frame.cbConnectionName->showPopup();
  // Index 1 was NoDriver before, so finding Added there shows that the old names were replaced and
  // not added to.
  EXPECT_EQ(Frame.cbConnectionName->findText(QStringLiteral("Added")), 1);
  // What was typed stays.
  EXPECT_EQ(Frame.cbConnectionName->currentText(), "Ad");
  Frame.cbConnectionName->hidePopup();
}

} // namespace
} // namespace vx
