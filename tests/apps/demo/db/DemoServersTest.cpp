// The demo's window connected to each database server the tests start, as a user would
// through the connection settings: the metadata tree lists the server's tables, the
// dialect follows the server where one can parse its SQL, and a query typed into the SQL
// pane runs in the background and shows the server's rows.
#include "VxTestSupport.h"

#include "apps/demo/TvxDemoWindow.h"
#include "apps/demo/TvxResultsModel.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "designer/frame/TVorlex.h"
#include "designer/metadata/TvxTreeViewMetadata.h"
#include "tests/connectivity/DbServers.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace vx {
namespace {

using testdb::TServer;

QStringList TreeTexts(const QAbstractItemModel* model, const QModelIndex& parent = {})
{
  QStringList texts;
  for (int row = 0; row < model->rowCount(parent); ++row) {
    const QModelIndex node = model->index(row, 0, parent);
    texts << node.data().toString() << TreeTexts(model, node);
  }
  return texts;
}

class DemoServers : public ::testing::TestWithParam<TServer> {};

TEST_P(DemoServers, ConnectingListsTheTablesAndRunShowsTheRows)
{
  const TServer& server = GetParam();
  const QString prefix = QStringLiteral("VX_%1_").arg(QLatin1String(server.Env));
  if (qEnvironmentVariable((prefix + QStringLiteral("HOST")).toLatin1()).isEmpty()) {
    if (qEnvironmentVariable("VX_DB_SERVERS_OPTIONAL") == u"1")
      GTEST_SKIP() << "no " << server.Name << " server";
    FAIL() << prefix.toStdString() << "HOST is not set: start the servers with scripts/test-servers.sh";
  }
  auto setting = [&](const char* key) { return qEnvironmentVariable((prefix + QLatin1String(key)).toLatin1()); };

  InitializeDemo();
  TvxDemoWindow window;
  window.resize(1280, 800);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  TvxConnectionSettings settings;
  settings.Driver = QLatin1String(server.Driver);
  settings.Host = setting("HOST");
  settings.Port = setting("PORT").toInt();
  settings.Database = setting("DATABASE");
  settings.User = setting("USER");
  settings.Password = setting("PASSWORD");
  ASSERT_EQ(window.Connect(settings), QString());
  const std::string name = server.Name;
  if (name == "PostgreSQL") {
    EXPECT_EQ(window.SyntaxProvider()->ClassName(), "TvxPGSQLSyntaxProvider");
  } else if (name == "MariaDB") {
    EXPECT_EQ(window.SyntaxProvider()->ClassName(), "TvxMYSQLSyntaxProvider");
  }

  const QStringList tree = TreeTexts(window.Vorlex()->MetadataTree()->model());
  EXPECT_TRUE(tree.contains(QLatin1String("customers"), Qt::CaseInsensitive)) << tree.join(u' ').toStdString();

  window.SqlEdit()->setPlainText(QStringLiteral("Select customers.id, customers.name From customers"));
  QTest::mouseClick(window.ApplyButton(), Qt::LeftButton);
  ASSERT_EQ(window.SqlMessage()->text(), QString());
  QSignalSpy finished(&window, &TvxDemoWindow::QueryFinished);
  QTest::mouseClick(window.RunButton(), Qt::LeftButton);
  ASSERT_TRUE(finished.wait(60000)) << window.ResultsMessage()->text().toStdString();
  EXPECT_TRUE(finished.front().front().toBool()) << window.ResultsMessage()->text().toStdString();
  // The servers' fixture: Alice and Bob, and more rows some tests add.
  QStringList names;
  for (int row = 0; row < window.Results()->rowCount(); ++row)
    names << window.Results()->index(row, 1).data().toString();
  EXPECT_TRUE(names.contains(QLatin1String("Alice")) && names.contains(QLatin1String("Bob")))
      << names.join(u',').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Servers, DemoServers,
                         ::testing::Values(testdb::Servers[1], testdb::Servers[2], testdb::Servers[3]),
                         testdb::ServerName);

} // namespace
} // namespace vx
