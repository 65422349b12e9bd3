// The sample database: made from the compiled-in script on first run, used as it is
// afterwards, and never left half-made.
#include "VxTestSupport.h"

#include "apps/demo/TvxSampleDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

namespace vx {
namespace {

// The value of a one-value query on a SQLite file, opened on its own connection.
QVariant ValueOf(const QString& file, const QString& sql)
{
  QVariant value;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sample-test"));
    db.setDatabaseName(file);
    if (db.open()) {
      QSqlQuery query(db);
      if (query.exec(sql) && query.next())
        value = query.value(0);
    }
  }
  QSqlDatabase::removeDatabase(QStringLiteral("sample-test"));
  return value;
}

TEST(SampleDatabase, TheScriptSplitsAtSemicolonsThatEndALine)
{
  EXPECT_EQ(TvxSampleDatabase::SplitScript(QStringLiteral("-- note\nCREATE TABLE a (x text);\r\n\n"
                                                          "INSERT INTO a VALUES ('p;q'),\n  ('r');  \n"
                                                          "SELECT 1;")),
            (QStringList{"-- note\nCREATE TABLE a (x text)", "INSERT INTO a VALUES ('p;q'),\n  ('r')",
                         "SELECT 1"}));
  EXPECT_FALSE(TvxSampleDatabase::Script().isEmpty()) << "the script is compiled in";
}

TEST(SampleDatabase, FirstRunCreatesItAndLaterRunsUseItAsItIs)
{
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("data/sample.db"));
  ASSERT_EQ(TvxSampleDatabase::Ensure(path), QString());

  const struct {
    const char* Table;
    int Rows;
  } counts[] = {
      {"Customers", 200}, {"Employees", 10}, {"Products", 50}, {"Orders", 2000}, {"OrderItems", 5000}};
  for (const auto& c : counts)
    EXPECT_EQ(ValueOf(path, QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(c.Table))).toInt(),
              c.Rows)
        << c.Table;
  EXPECT_EQ(ValueOf(path, QStringLiteral("SELECT count(*) FROM CustomerTotals")).toInt(), 200);
  // The word lists that generate the rows are gone; only the made file is in the folder.
  EXPECT_EQ(
      ValueOf(path, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'FirstNames'")).toInt(),
      0);
  EXPECT_EQ(QDir(dir.filePath(QStringLiteral("data"))).entryList(QDir::Files), QStringList{"sample.db"});

  // A second start keeps what the user changed.
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sample-edit"));
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open());
    ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("DELETE FROM OrderItems WHERE ID > 10")));
  }
  QSqlDatabase::removeDatabase(QStringLiteral("sample-edit"));
  ASSERT_EQ(TvxSampleDatabase::Ensure(path), QString());
  EXPECT_EQ(ValueOf(path, QStringLiteral("SELECT count(*) FROM OrderItems")).toInt(), 10);
}

TEST(SampleDatabase, AFailedCreationLeavesNoFile)
{
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("sample.db"));
  const QString error = TvxSampleDatabase::Ensure(
      path, QStringLiteral(
                "CREATE TABLE a (x integer);\nINSERT INTO a VALUES (1);\nINSERT INTO missing VALUES (2);\n"));
  EXPECT_TRUE(error.contains(QLatin1String("missing"))) << error.toStdString();
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());

  // A folder in the way is reported, not overwritten.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.db")));
  EXPECT_NE(TvxSampleDatabase::Ensure(dir.filePath(QStringLiteral("taken.db"))), QString());
  EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("taken.db"))).isDir());
}

} // namespace
} // namespace vx
