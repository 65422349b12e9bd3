// The demo as a program: --screenshot renders the window into a PNG, and without a
// display it says so instead of aborting in Qt.
#include "VxTestSupport.h"
#include "VxTestPaths.h"

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The environment of the test without any display or platform choice.
QProcessEnvironment Headless(const QTemporaryDir& home)
{
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    env.remove(QLatin1String(name));
  // The default database goes to the per-user data folder: keep it in the scratch folder.
  env.insert(QStringLiteral("HOME"), home.path());
  env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
  return env;
}

struct TDemoRun {
  int Exit;
  QString Err;
};

TDemoRun RunDemo(const QTemporaryDir& home, const QStringList& args)
{
  QProcess demo;
  demo.setProcessEnvironment(Headless(home));
  demo.start(QStringLiteral(VX_DEMO_BINARY), args);
  const bool finished = demo.waitForFinished(120000);
  EXPECT_TRUE(finished);
  if (!finished)
    demo.kill();
  return {demo.exitStatus() == QProcess::NormalExit ? demo.exitCode() : -1,
          QString::fromLocal8Bit(demo.readAllStandardError())};
}

TEST(DemoProgram, ScreenshotRendersTheWindowIntoAPngOnTheDefaultDatabase)
{
  QTemporaryDir home;
  const QString picture = home.filePath(QStringLiteral("demo.png"));
  const TDemoRun run = RunDemo(home, {QStringLiteral("--screenshot"), picture});
  ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
  const QImage image(picture);
  EXPECT_EQ(image.size(), QSize(1280, 800));
  EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("data/vorlex-demo/sample.db"))))
      << "the sample database is made in the per-user data folder";
}

TEST(DemoProgram, ScreenshotInALanguageFromAFileOrByName)
{
  QTemporaryDir home;
  QFile file(home.filePath(QStringLiteral("farsi.lng")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[General Settings]\nCharSet=ARABIC_CHARSET\nBiDiMode=BiDiRightToLeft\n"
             "[Vorlex]\nvxRDMainDader=\xd8\xa7\xd8\xb5\xd9\x84\xdb\x8c\n");
  file.close();
  for (const QString& language : {file.fileName(), QStringLiteral("german")}) {
    SCOPED_TRACE(language.toStdString());
    const QString picture = home.filePath(QStringLiteral("demo.png"));
    QFile::remove(picture);
    const TDemoRun run =
        RunDemo(home, {QStringLiteral("--language"), language, QStringLiteral("--screenshot"), picture});
    ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
    EXPECT_EQ(QImage(picture).size(), QSize(1280, 800));
  }
}

TEST(DemoProgram, FailuresExitNonZeroWithAMessage)
{
  QTemporaryDir home;
  const struct {
    QStringList Args;
    const char* Says;
  } cases[] = {
      // No display and no screenshot.
      {{}, "--screenshot FILE"},
      // The picture cannot be written.
      {{QStringLiteral("--screenshot"), home.filePath(QStringLiteral("no/such/folder/x.png"))},
       "cannot write"},
      // A language that is neither built in nor a file.
      {{QStringLiteral("--language"), QStringLiteral("Klingon"), QStringLiteral("--screenshot"),
        home.filePath(QStringLiteral("x.png"))},
       "unknown language Klingon"},
      // The database cannot be made.
      {{QStringLiteral("--database"), home.filePath(QStringLiteral("file/sample.db")),
        QStringLiteral("--screenshot"), home.filePath(QStringLiteral("x.png"))},
       "cannot"},
  };
  // A file where the database's folder should be.
  QFile blocker(home.filePath(QStringLiteral("file")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Args.join(u' ').toStdString());
    const TDemoRun run = RunDemo(home, c.Args);
    EXPECT_NE(run.Exit, 0);
    EXPECT_TRUE(run.Err.contains(QLatin1String(c.Says))) << run.Err.toStdString();
  }
  EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("x.png"))));
}

} // namespace
