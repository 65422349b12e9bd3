#include "VxTestSupport.h"

#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/parse/EvxSQLError.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "dialects/universal/UNIVERSALGrammar.h"
#include "fixtures/ilike/TvxILikeSyntaxProvider.h"
#include "tests/fixtures/ilike/ILIKEGrammar.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

// ilike.grm states only its differences from universal.grm; its parser runs the
// same replay helpers and its trees render and round-trip like the universal ones.
TEST(DerivedDialect, AddedBranchParsesRendersAndRoundTrips)
{
  fixtures::TvxILikeSyntaxProvider p;
  TvxStatementChecker checker(&p);
  const QString sql = QStringLiteral("select a from t where a ilike 'x%' and b not ilike 'y' and c like 'z'");
  EXPECT_EQ(checker.Render(checker.Parse(sql).get()),
            "Select a\nFrom t\nWhere a ILike 'x%' And b Not ILike 'y' And c Like 'z'");
  const TvxStatementChecker::Result r = checker.RoundTrip(sql);
  EXPECT_EQ(r.Failed, TvxStatementChecker::Stage::Passed) << r.Detail.toStdString();

  // The universal dialect has no ILIKE.
  TvxUniversalSyntaxProvider u;
  TvxStatementChecker universal(&u);
  EXPECT_THROW(universal.Parse(sql), EvxSQLError);
}

TEST(DerivedDialect, DroppedBranchIsGone)
{
  const QString sql = QStringLiteral("select a from t except select a from u");
  fixtures::TvxILikeSyntaxProvider p;
  EXPECT_THROW(TvxStatementChecker(&p).Parse(sql), EvxSQLError);
  TvxUniversalSyntaxProvider u;
  EXPECT_NO_THROW(TvxStatementChecker(&u).Parse(sql));
  const QString union_ = QStringLiteral("select a from t union select a from u");
  EXPECT_NO_THROW(TvxStatementChecker(&p).Parse(union_));
}

TEST(DerivedDialect, InheritedKindTableGrowsAtItsEnd)
{
  EXPECT_EQ(ilike::_SELECT, universal::_SELECT);
  EXPECT_EQ(ilike::Sym("<="), universal::Sym("<="));
  EXPECT_EQ(ilike::_ILIKE, universal::noSym);
  EXPECT_EQ(ilike::noSym, universal::noSym + 1);
  EXPECT_EQ(ilike::KeywordKind(u"ILike"), ilike::_ILIKE);
  // One group of alternatives more than the base would be a fault: branches change inside groups.
  EXPECT_EQ(ILIKEParser::AltCount, UNIVERSALParser::AltCount);
  EXPECT_EQ(ILIKEParser::OptCount, UNIVERSALParser::OptCount + 1);
}

} // namespace
