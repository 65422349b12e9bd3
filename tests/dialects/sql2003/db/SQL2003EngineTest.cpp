// The statements of the SQL:2003 corpus that PostgreSQL runs too
// (tests/corpus/sql2003/engine.sql, over fixture.sql): each statement and its
// rendering by the SQL:2003 dialect run on PostgreSQL, and the rendering returns
// the rows the original text returns. No SQL:2003 engine exists; PostgreSQL
// stands in for the portable subset.

#include "VxTestSupport.h"

#include "dialects/sql2003/TvxSQL2003SyntaxProvider.h"
#include "tests/connectivity/EngineRows.h"
#include "VxTestPaths.h"

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::testdb;

namespace {

QString CorpusFile(const char* name)
{
  return QStringLiteral(VX_SOURCE_DIR "/tests/corpus/sql2003/") + QLatin1String(name);
}

TEST(SQL2003Engine, RenderedStatementsReturnTheSameRowsOnPostgreSQL)
{
  VX_CONNECT_OR_SKIP(server, Servers[1]);
  server->Open();
  TvxSQL2003SyntaxProvider provider;
  ExpectRenderingsReturnTheRowsOnPostgreSQL(*server, provider, CorpusFile("fixture.sql"),
                                            CorpusFile("engine.sql"), 300);
}

} // namespace
