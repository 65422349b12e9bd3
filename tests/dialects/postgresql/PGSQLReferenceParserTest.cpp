// PostgreSQL's own parser (libpg_query) accepts every rendered statement of the
// accepted corpus, all of which it accepts as written; and the scanner reads
// backslashes in strings as that parser does.

#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/context/TvxBaseSQLContext.h"
#include "dialects/postgresql/TvxPGSQLSyntaxProvider.h"
#include "VxTestPaths.h"

#include <pg_query.h>

#include <gtest/gtest.h>

using namespace vx;

namespace {

// The reference parser's message, or an empty text when it accepts the statement.
QString ReferenceError(const QString& sql)
{
  const QByteArray utf8 = sql.toUtf8();
  PgQueryParseResult result = pg_query_parse(utf8.constData());
  const QString error = result.error ? QString::fromUtf8(result.error->message) : QString();
  pg_query_free_parse_result(result);
  return error;
}

TEST(PGSQLReferenceParser, AcceptsEveryRenderedStatement)
{
  TvxPGSQLSyntaxProvider provider;
  TvxStatementChecker checker(&provider);
  int failed = 0;
  for (const QString& s :
       dialect_test::ReadLines(QStringLiteral(VX_SOURCE_DIR "/tests/corpus/postgresql/accepted.sql"))) {
    const QString rendered = checker.Render(checker.Parse(s).get());
    const QString error = ReferenceError(rendered);
    if (!error.isEmpty() && ++failed <= 10)
      ADD_FAILURE() << error.toStdString() << "\n  " << s.toStdString() << "\n  " << rendered.toStdString();
  }
  EXPECT_EQ(failed, 0);
}

// A plain string takes no backslash escape, an E'' string does: each text is one
// statement for both parsers, or for neither.
TEST(PGSQLReferenceParser, BackslashesInStrings)
{
  TvxPGSQLSyntaxProvider provider;
  TvxBaseSQLContext context;
  context.SetSyntaxProvider(&provider);
  for (const char* text : {"SELECT 'a\\'", "SELECT 'a\\' || 'b'", "SELECT E'a\\'b'", "SELECT e'a\\\\'",
                           "SELECT 'a\\' FROM t", "SELECT E'a\\'' FROM t", "SELECT E'a\\' FROM t"}) {
    const QString sql = QString::fromLatin1(text);
    bool ours = true;
    try {
      context.ParseSelect(sql);
    } catch (const Exception&) {
      ours = false;
    }
    EXPECT_EQ(ours, ReferenceError(sql).isEmpty()) << text;
  }
  context.SetSyntaxProvider(nullptr);
}

} // namespace
