// The Firebird corpus (tests/corpus/firebird/engine.sql) on the real Firebird 3 server, over
// its fixture schema, at the newest server version: each statement and its renderings run
// and return the same rows; the FIRST/SKIP limits TransformDaderLimits writes return the rows
// they stand for, unions included; the RDB$ catalogue loads through this provider; PLAN
// clauses in sub-queries, union members and derived tables come out of the query model in
// a form the server accepts, with the same rows.

#include "VxTestSupport.h"

#include "apps/roundtrip/VxModelRoundTrip.h"

#include "dialects/firebird/TvxFirebirdSyntaxProvider.h"
#include "dialects/interbase/db/RdbServerChecks.h"
#include "VxTestPaths.h"

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::testdb;
using namespace vx::testdb::rdb;

namespace {

TEST(FirebirdEngine, RenderedStatementsReturnTheSameRows)
{
  VX_CONNECT_OR_SKIP(server, Firebird);
  server->Open();
  TvxFirebirdSyntaxProvider provider;
  provider.SetServerVersion(TvxFirebirdSyntaxProvider::svFirebird2_5);
  ExpectRenderingsReturnTheSameRows(*server, provider,
                                    QStringLiteral(VX_SOURCE_DIR "/tests/corpus/firebird/engine.sql"));
}

TEST(FirebirdEngine, FirstAndSkipSelectTheRowsTheyStandFor)
{
  VX_CONNECT_OR_SKIP(server, Firebird);
  TSQLConnection& connection = *server;
  connection.Open();
  TvxFirebirdSyntaxProvider provider;
  provider.SetServerVersion(TvxFirebirdSyntaxProvider::svFirebird2_5);
  TvxStatementChecker checker(&provider);
  struct Case {
    const char* offset;
    const char* count;
  };
  const Case cases[] = {{"0", "2"}, {"2", "3"}, {"5", "4"}, {"", "4"}, {"4", ""}, {"", ""}};
  // A single SELECT takes the clause itself; a union is wrapped into one.
  for (const char* base : {"SELECT id FROM vx_values UNION ALL SELECT id FROM child UNION ALL "
                           "SELECT id FROM customers ORDER BY 1",
                           "SELECT FIRST 1 SKIP 1 x FROM parent UNION ALL SELECT x FROM parent ORDER BY 1",
                           "SELECT id FROM child ORDER BY 1 DESC"}) {
    const QStringList all = Fetch(connection, QString::fromLatin1(base)).Rows;
    ASSERT_GE(all.size(), 2) << base;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(base) + " " + c.offset + "/" + c.count);
      auto tree = checker.Parse(QString::fromLatin1(base));
      auto limited = provider.TransformDaderLimits(tree.get(), QString::fromLatin1(c.offset),
                                                   QString::fromLatin1(c.count));
      const QString sql = checker.Render(limited.get());
      const Outcome got = Fetch(connection, sql);
      ASSERT_TRUE(got.Error.isEmpty()) << sql.toStdString() << "\n" << got.Error.toStdString();
      const int offset = QString::fromLatin1(c.offset).toInt();
      const int count = *c.count ? QString::fromLatin1(c.count).toInt() : int(all.size());
      EXPECT_EQ(got.Rows, all.mid(offset, count)) << sql.toStdString();
    }
  }
}

// Each stream is named as its own SELECT knows it; the model writes the streams it binds
// with their sources' names, and the server runs both texts alike.
TEST(FirebirdEngine, PlansWrittenByTheModelRunAsTheirOriginals)
{
  VX_CONNECT_OR_SKIP(server, Firebird);
  TSQLConnection& connection = *server;
  connection.Open();
  TvxFirebirdSyntaxProvider provider;
  provider.SetServerVersion(TvxFirebirdSyntaxProvider::svFirebird2_5);
  TvxModelChecker checker(&provider);
  for (const char* sql : {
           // The sub-query's stream h is its own child, not the outer customers h.
           "SELECT h.id, h.name FROM customers h WHERE EXISTS (SELECT 1 FROM child h WHERE h.id > 0 "
           "PLAN (H NATURAL)) PLAN (H NATURAL)",
           "SELECT c.id FROM customers c WHERE EXISTS (SELECT 1 FROM child WHERE child.id = c.id "
           "PLAN (CHILD NATURAL)) PLAN (C NATURAL)",
           "SELECT id FROM customers c PLAN (C NATURAL) UNION SELECT h.id FROM child h PLAN (H NATURAL)",
           "SELECT d.id FROM (SELECT c.id FROM customers c PLAN (C NATURAL)) d",
           "SELECT n.name FROM customer_names n, customers c WHERE n.id = c.id PLAN JOIN (N NATURAL, C "
           "NATURAL)",
           "SELECT (SELECT COUNT(*) FROM child h WHERE h.a = c.id PLAN (H NATURAL)) FROM customers c "
           "PLAN (C NATURAL)",
       }) {
    SCOPED_TRACE(sql);
    const TvxModelChecker::Result result = checker.RoundTrip(QString::fromUtf8(sql));
    ASSERT_STREQ(TvxModelChecker::StageName(result.Failed), "passed") << result.Detail.toStdString();
    Outcome original = Fetch(connection, QString::fromUtf8(sql));
    Outcome rendered = Fetch(connection, result.Rendered);
    ASSERT_TRUE(original.Error.isEmpty()) << original.Error.toStdString();
    ASSERT_TRUE(rendered.Error.isEmpty()) << result.Rendered.toStdString() << "\n"
                                          << rendered.Error.toStdString();
    EXPECT_FALSE(original.Rows.isEmpty());
    original.Rows.sort();
    rendered.Rows.sort();
    EXPECT_EQ(rendered.Rows, original.Rows) << result.Rendered.toStdString();
  }
}

TEST(FirebirdEngine, CatalogueLoadsTheFixtureSchema)
{
  VX_CONNECT_OR_SKIP(server, Firebird);
  QObject owner;
  ExpectCatalogueLoadsTheFixtureSchema(*server, new TvxFirebirdSyntaxProvider(&owner), scsSupport);
}

} // namespace
