// The committed parse fuzz corpora, each input typed into the SQL pane of the demo and
// applied with its dialect: nothing crashes, and the pane and the model stay in step
// (a failed input leaves the model as it was).
#include "VxTestSupport.h"

#include "apps/demo/TvxDemoWindow.h"
#include "apps/demo/TvxSampleDatabase.h"
#include "apps/roundtrip/VxDialects.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "designer/frame/TVorlex.h"
#include "VxTestPaths.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace vx {
namespace {

// The corpus folder; its name starts with the dialect's short name.
class FuzzCorpusThroughSqlPane : public ::testing::TestWithParam<const char*> {
public:
  static QString DialectOf(const QString& folder)
  {
    const QMetaObject* provider = FindDialect(folder.section(u'_', 0, 0));
    return provider ? TvxBaseSyntaxProvider::ClassNameOf(provider) : QString();
  }
};

TEST_P(FuzzCorpusThroughSqlPane, NothingCrashesAndThePaneFollowsTheModel)
{
  InitializeDemo();
  QTemporaryDir dir;
  const QString database = dir.filePath(QStringLiteral("sample.db"));
  TvxDemoWindow window;
  window.resize(1280, 800);
  ASSERT_EQ(window.Start(database), QString());
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QString folder = QLatin1String(GetParam());
  window.SelectDialect(DialectOf(folder));
  ASSERT_EQ(window.SyntaxProvider()->ClassName(), DialectOf(folder));

  const QDir corpus(QStringLiteral(VX_SOURCE_DIR "/tests/fuzz/corpus/") + folder);
  const QStringList files = corpus.entryList(QDir::Files, QDir::Name);
  ASSERT_FALSE(files.isEmpty()) << corpus.path().toStdString();
  int accepted = 0;
  for (const QString& name : files) {
    QFile file(corpus.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const QString text = QString::fromUtf8(file.readAll());
    const QString before = window.Vorlex()->SQL();
    window.SqlEdit()->setPlainText(text);
    window.ApplyButton()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    const QString after = window.Vorlex()->SQL();
    if (window.SqlMessage()->text().isEmpty()) {
      ++accepted;
      const QString formatted = window.SqlEdit()->toPlainText();
      EXPECT_EQ(formatted, window.FormattedSql()) << name.toStdString();
      // The pane's formatted text reads back as the same query (the model keeps the
      // spelling of set operators and some names, which the upper-case style changed)
      // and shows as the same text.
      window.ApplyButton()->click();
      EXPECT_EQ(window.SqlMessage()->text(), QString()) << name.toStdString();
      EXPECT_EQ(window.Vorlex()->SQL().toLower(), after.toLower()) << name.toStdString();
      EXPECT_EQ(window.SqlEdit()->toPlainText(), formatted) << name.toStdString();
    } else {
      EXPECT_EQ(after, before) << name.toStdString();
    }
  }
  // A corpus that nothing passes would test only the error path.
  EXPECT_GT(accepted, 0);
}

INSTANTIATE_TEST_SUITE_P(Dialects, FuzzCorpusThroughSqlPane,
                         ::testing::Values("universal_parse", "sql92_parse", "postgresql_parse",
                                           "sqlite_parse", "mysql_parse"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

} // namespace
} // namespace vx
