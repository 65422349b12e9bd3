// The statements of the Netezza corpus that PostgreSQL runs too
// (tests/corpus/netezza/engine.sql, over the SQL:2003 corpus's fixture), with
// Netezza's LIMIT and OFFSET: each statement and its rendering by the Netezza
// dialect return the same rows there. No Netezza engine exists; PostgreSQL stands
// in for the shared subset.

#include "VxTestSupport.h"

#include "dialects/netezza/TvxNetezzaSyntaxProvider.h"
#include "tests/connectivity/EngineRows.h"
#include "VxTestPaths.h"

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::testdb;

namespace {

TEST(NetezzaEngine, RenderedStatementsReturnTheSameRowsOnPostgreSQL)
{
  VX_CONNECT_OR_SKIP(server, Servers[1]);
  server->Open();
  TvxNetezzaSyntaxProvider provider;
  ExpectRenderingsReturnTheRowsOnPostgreSQL(
      *server, provider, QStringLiteral(VX_SOURCE_DIR "/tests/corpus/sql2003/fixture.sql"),
      QStringLiteral(VX_SOURCE_DIR "/tests/corpus/netezza/engine.sql"), 300);
}

} // namespace
