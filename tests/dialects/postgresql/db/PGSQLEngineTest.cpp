// The engine statements of the PostgreSQL corpus (tests/corpus/postgresql/engine.sql,
// over fixture.sql) on the real server: each statement and its rendering run
// prepared (PREPARE / EXECUTE) inside a transaction that is rolled back, and the
// rendering returns the rows the original text returns. Then the provider's
// detection and custom aggregates on the same server.

#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/parse/EvxSQLError.h"
#include "dialects/postgresql/TvxPGSQLSyntaxProvider.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataQualifiedNamesList.h"
#include "tests/dialects/postgresql/db/PGSQLStatementRows.h"
#include "VxTestPaths.h"

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::testdb;

namespace {

QString CorpusFile(const char* name)
{
  return QStringLiteral(VX_SOURCE_DIR "/tests/corpus/postgresql/") + QLatin1String(name);
}

// Every string prefix the server reads stays glued to its quote: written apart,
// N, X or B would be a type name or a column.
TEST(PGSQLEngine, PrefixedStringsKeepTheirMeaning)
{
  VX_CONNECT_OR_SKIP(server, Servers[1]);
  TSQLConnection& connection = *server;
  connection.Open();
  TvxPGSQLSyntaxProvider provider;
  TvxStatementChecker checker(&provider);
  const char* const cases[] = {
      "SELECT N'abc', n'it''s' AS q",
      "SELECT X'4F', x'1f' b, B'0101', b'' AS e",
      "SELECT E'a\\nb', e'it\\'s', U&'d\\0061t', u&'!0061' UESCAPE '!'",
      "SELECT 1 AS one WHERE X'1F' = B'00011111' AND N'a' = 'a' AND 'b' || N'c' = 'bc'",
      "SELECT CAST(N'x' AS text), B'0001' | X'8', length(X'ABC')",
  };
  for (const char* c : cases) {
    const QString text = QString::fromUtf8(c);
    const QString rendered = checker.Render(checker.Parse(text).get());
    const TStatementRows original = PGSQLStatementRows(connection, text);
    const TStatementRows again = PGSQLStatementRows(connection, rendered);
    EXPECT_TRUE(original.Error.isEmpty()) << c << "\n" << original.Error.toStdString();
    EXPECT_TRUE(again.Error.isEmpty()) << rendered.toStdString() << "\n" << again.Error.toStdString();
    EXPECT_EQ(original.InOrder.size(), 1) << c;
    EXPECT_EQ(original.InOrder, again.InOrder) << rendered.toStdString();
  }
}

TEST(PGSQLEngine, RenderedStatementsReturnTheSameRows)
{
  VX_CONNECT_OR_SKIP(server, Servers[1]);
  TSQLConnection& connection = *server;
  connection.Open();
  const TPGSQLFixtureSchema fixture(connection, dialect_test::ReadLines(CorpusFile("fixture.sql")));
  const QString& schema = fixture.Name();

  TvxPGSQLSyntaxProvider provider;
  TvxStatementChecker checker(&provider);
  const QStringList statements = dialect_test::ReadLines(CorpusFile("engine.sql"));
  ASSERT_GE(statements.size(), 100);
  int failures = 0;
  long long rows = 0;
  for (const QString& s : statements) {
    std::unique_ptr<TSQLSelectStatement> tree;
    try {
      tree = checker.Parse(s);
    } catch (const EvxSQLError& e) {
      ADD_FAILURE() << "no PostgreSQL statement: " << s.toStdString() << "\n" << e.Message().toStdString();
      continue;
    }
    const QString rendered = checker.Render(tree.get());
    // The target of SELECT ... INTO, read back in the same transaction.
    QString into;
    if (TastNode* table = PGSQLIntoTable(tree.get()))
      into = checker.Render(table);
    const TStatementRows original = PGSQLStatementRows(connection, s, into);
    const TStatementRows again = PGSQLStatementRows(connection, rendered, into);
    const bool ordered = s.contains(QLatin1String(" ORDER BY "), Qt::CaseInsensitive);
    if (!original.Error.isEmpty() || !again.Error.isEmpty() ||
        !SameRows(ordered, original.InOrder, again.InOrder)) {
      if (++failures <= 5)
        ADD_FAILURE() << s.toStdString() << "\n=> " << rendered.toStdString() << "\n  original "
                      << original.Error.toStdString() << " " << original.InOrder.size() << " rows, rendered "
                      << again.Error.toStdString() << " " << again.InOrder.size() << " rows";
      continue;
    }
    rows += original.InOrder.size();
  }
  EXPECT_EQ(failures, 0);
  EXPECT_GT(rows, 0);
  RecordProperty("rows_compared", QString::number(rows).toStdString());

  // The server is recognised, and an aggregate of the search path is known by its
  // bare name, while the dialect's own ones are not stored again.
  Execute(connection, QStringLiteral("create aggregate vx_total(integer) (sfunc = int4pl, stype = integer)"));
  QObject owner;
  auto* metadata = new TvxBaseMetadataProvider(&owner);
  metadata->SetConnection(&connection);
  EXPECT_EQ(provider.IsSupportConnectedServer(metadata, &connection), scsSupport);
  checker.Context().SetMetadataProvider(metadata);
  TvxMetadataContainer container(&checker.Context());
  container.SetDefaultSchemaNamesStr(schema);
  provider.LoadMetadataCustomAggregateNames(&checker.Context(), &connection, &container, nullptr);
  EXPECT_GE(container.CustomAggregateFunctions()->FindByName(QStringLiteral("vx_total")), 0);
  EXPECT_LT(container.CustomAggregateFunctions()->FindByName(QStringLiteral("sum")), 0);
  checker.Context().SetMetadataProvider(nullptr);
}

} // namespace
