// The demo's own tool bar, buttons and status bar in the language it was started with,
// right to left where the language is.
#include "VxTestSupport.h"

#include "apps/demo/TvxDemoWindow.h"
#include "apps/demo/TvxSampleDatabase.h"
#include "core/lang/TvxRDLanguageManager.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace vx {
namespace {

// The name must match exactly, including letter case. The result is -1 when no language has it,
// which the test checks before using the index.
int LanguageIndex(const QString& name)
{
  TvxRDLanguageManager* manager = vxRDLanguageManager();
  for (int i = 0; i < manager->GetLanguagesCount(); ++i)
    if (manager->GetLanguage(i)->LanguageName() == name)
      return i;
  return -1;
}

TEST(DemoLanguage, TheDemosOwnTextsFollowTheLanguageItStartedWith)
{
  // The expected texts are UTF-8 bytes, so they are compared through fromUtf8. Connected holds
  // only the beginning of the status message.
  const struct {
    const char* Language;
    const char* Run;
    const char* Connect;
    const char* Connected;
    Qt::LayoutDirection Direction;
  } cases[] = {
      {"English", "Run", "Connect...", "Connected: ", Qt::LeftToRight},
      {"German", "Ausführen", "Verbinden...", "Verbunden: ", Qt::LeftToRight},
      {"Farsi", "اجرا", "اتصال...", "متصل: ", Qt::RightToLeft},
      {"Japanese", "実行", "接続...", "接続済み: ", Qt::LeftToRight},
  };
  InitializeDemo();
  QTemporaryDir dir;
  const QString database = dir.filePath(QStringLiteral("sample.db"));
  ASSERT_EQ(TvxSampleDatabase::Ensure(database), QString());
  TvxRDLanguageManager* manager = vxRDLanguageManager();
  const int before = manager->CurrentLanguageIndex();
  // The language manager is shared by the whole process, and a failed ASSERT returns from the test
  // at once. Restoring in a destructor puts the earlier language back on that path too.
  struct TRestore {
    TvxRDLanguageManager* Manager;
    int Index;
    ~TRestore() { Manager->SetCurrentLanguageIndex(Index); }
  } restore{manager, before};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Language);
    const int index = LanguageIndex(QLatin1String(c.Language));
    ASSERT_GE(index, 0);
    // The language is set before the window is constructed, because the test is about the language
    // a window starts with. Each case therefore builds its own window.
    manager->SetCurrentLanguageIndex(index);
    TvxDemoWindow window;
    window.resize(1280, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(window.Start(database), QString());
    EXPECT_EQ(window.RunButton()->text(), QString::fromUtf8(c.Run));
    EXPECT_TRUE(window.statusBar()->currentMessage().startsWith(QString::fromUtf8(c.Connected)))
        << window.statusBar()->currentMessage().toStdString();
    // Texts from all tool bars are pooled, so the check does not depend on which bar holds the
    // connect action or where.
    QStringList tools;
    for (auto* bar : window.findChildren<QToolBar*>())
      for (QAction* action : bar->actions())
        tools << action->text();
    EXPECT_TRUE(tools.contains(QString::fromUtf8(c.Connect))) << tools.join(u", ").toStdString();
    EXPECT_EQ(window.layoutDirection(), c.Direction);
    EXPECT_EQ(window.RunButton()->layoutDirection(), c.Direction);
    // SQL reads left to right in every language.
    EXPECT_EQ(window.SqlEdit()->layoutDirection(), Qt::LeftToRight);
    // Events are processed, for up to 20 ms a turn, until the window stops running. Only then may
    // the window be destroyed at the end of the loop body, and the database folder after the last
    // case.
    while (window.Running())
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
}

} // namespace
} // namespace vx
