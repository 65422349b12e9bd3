// The Firebird-legal statements of the InterBase corpus (tests/corpus/interbase/engine.sql)
// on the real Firebird 3 server, over its fixture schema (scripts/test-servers/firebird.sql):
// each statement and its rendering run and return the same rows; the row limits that
// TransformDaderLimits writes return the rows a through b that they stand for; the
// RDB$ catalogue loads the fixture schema through this provider.

#include "VxTestSupport.h"

#include "dialects/interbase/TvxIBSyntaxProvider.h"
#include "dialects/interbase/db/RdbServerChecks.h"
#include "VxTestPaths.h"

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::testdb;
using namespace vx::testdb::rdb;

namespace {

TEST(InterbaseEngine, RenderedStatementsReturnTheSameRows)
{
  VX_CONNECT_OR_SKIP(server, Firebird);
  server->Open();
  TvxIBSyntaxProvider provider;
  ExpectRenderingsReturnTheSameRows(*server, provider,
                                    QStringLiteral(VX_SOURCE_DIR "/tests/corpus/interbase/engine.sql"));
}

// ROWS a TO b returns rows a through b: the limits read from a statement, and those
// written into one, select the rows of the same positions of the full result.
TEST(InterbaseEngine, RowLimitsSelectTheRowsTheyStandFor)
{
  VX_CONNECT_OR_SKIP(server, Firebird);
  TSQLConnection& connection = *server;
  connection.Open();
  TvxIBSyntaxProvider provider;
  TvxStatementChecker checker(&provider);
  const QString base = QStringLiteral("SELECT id FROM vx_values UNION ALL SELECT id FROM child UNION ALL "
                                      "SELECT id FROM customers ORDER BY 1");
  const QStringList all = Fetch(connection, base).Rows;
  ASSERT_EQ(all.size(), 6);
  struct Case {
    const char* offset;
    const char* count;
  };
  for (const Case& c : {Case{"0", "2"}, Case{"2", "3"}, Case{"5", "4"}, Case{"", "4"}, Case{"4", ""}}) {
    SCOPED_TRACE(std::string(c.offset) + "/" + c.count);
    auto tree = checker.Parse(base);
    auto limited = provider.TransformDaderLimits(tree.get(), QString::fromLatin1(c.offset),
                                                 QString::fromLatin1(c.count));
    const QString sql = checker.Render(limited.get());
    const Outcome got = Fetch(connection, sql);
    ASSERT_TRUE(got.Error.isEmpty()) << sql.toStdString() << "\n" << got.Error.toStdString();
    const int offset = QString::fromLatin1(c.offset).toInt();
    const int count = *c.count ? QString::fromLatin1(c.count).toInt() : int(all.size());
    EXPECT_EQ(got.Rows, all.mid(offset, count)) << sql.toStdString();
  }
  // The limits read back from a written statement select those rows too.
  for (const char* text :
       {"SELECT id FROM child ORDER BY 1 ROWS 2 TO 2", "SELECT id FROM vx_values ORDER BY 1 ROWS 1"}) {
    SCOPED_TRACE(text);
    auto tree = checker.Parse(QString::fromLatin1(text));
    QString offset, count;
    ASSERT_TRUE(provider.GetDaderLimits(tree.get(), offset, count));
    const QStringList whole =
        Fetch(connection, QString::fromLatin1(text).section(QStringLiteral(" ROWS"), 0, 0)).Rows;
    EXPECT_EQ(Fetch(connection, QString::fromLatin1(text)).Rows, whole.mid(offset.toInt(), count.toInt()));
  }
}

// A Firebird server is told apart from InterBase, and its catalogue loads.
TEST(InterbaseEngine, CatalogueLoadsTheFixtureSchema)
{
  VX_CONNECT_OR_SKIP(server, Firebird);
  QObject owner;
  ExpectCatalogueLoadsTheFixtureSchema(*server, new TvxIBSyntaxProvider(&owner), scsMaybeSupport);
}

} // namespace
