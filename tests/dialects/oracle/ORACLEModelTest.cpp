// Oracle statements through the query model: loaded as the designer loads them and
// written back, they keep database links on their columns and the outer-join mark in
// their conditions only.

#include "VxTestSupport.h"

#include "apps/roundtrip/VxModelRoundTrip.h"
#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastMeaning.h"
#include "dialects/oracle/TvxOracleSyntaxProvider.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

TEST(ORACLEModel, ColumnsKeepTheirLinksAndKeysDropTheOuterJoinMark)
{
  TvxOracleSyntaxProvider provider;
  TvxModelChecker checker(&provider);
  const struct {
    const char* Text;
    const char* Written;
  } cases[] = {
      // The column binds to the linked table: its name stays, the link is the table's.
      {"Select s.t.a@lnk From s.t@lnk", "Select s.t.a@lnk From s.t@lnk"},
      {"Select t.a From s.t@lnk", "Select s.t.a@lnk From s.t@lnk"},
      {"Select s.t.RowNum@lnk, s.t.\"Mixed Case\"@lnk From s.t@lnk",
       "Select s.t.RowNum@lnk, s.t.\"Mixed Case\"@lnk From s.t@lnk"},
      // A link the table does not have is not dropped by binding to it.
      {"Select t.a@lnk From t", "Select t.a@lnk From t"},
      // The mark belongs to the condition; the row that also sorts or groups is
      // written without it there.
      {"Select a From t, u Where t.a = u.a (+) And u.b (+) = 3 Order By a Desc, u.b",
       "Select a From t, u Where t.a = u.a(+) And u.b(+) = 3 Order By a Desc, u.b"},
      {"Select u.b From t, u Where t.a = u.a (+) And u.b (+) = 3 Group By u.b",
       "Select u.b From t, u Where t.a = u.a(+) And u.b(+) = 3 Group By u.b"},
      // A sort key of an aliased output column stays the column where it names the
      // column, and the alias where it names the alias.
      {"Select a As x From t Order By a", "Select a As x From t Order By a"},
      {"Select a As x From t Order By x", "Select a As x From t Order By x"},
  };
  for (const auto& c : cases) {
    const TvxModelChecker::Result result = checker.RoundTrip(QString::fromUtf8(c.Text));
    EXPECT_EQ(result.Failed, TvxModelChecker::Stage::Passed)
        << c.Text << ": " << TvxModelChecker::StageName(result.Failed) << ": " << result.Detail.toStdString();
    EXPECT_EQ(result.Rendered.toStdString(), c.Written) << c.Text;
  }
}

} // namespace

// The clauses the extenders hold, and what their fields mean, are part of what a
// statement means: two statements that differ only there do not compare equal.
TEST(ORACLEMeaning, ClausesOfExtendersCount)
{
  TvxOracleSyntaxProvider provider;
  TvxStatementChecker checker(&provider);
  const struct {
    const char* A;
    const char* B;
  } pairs[] = {
      {"SELECT a FROM t CONNECT BY PRIOR a = b", "SELECT a FROM t CONNECT BY NOCYCLE PRIOR a = b"},
      {"SELECT a FROM t CONNECT BY PRIOR a = b", "SELECT a FROM t"},
      {"SELECT a FROM t FOR UPDATE WAIT 5", "SELECT a FROM t FOR UPDATE NOWAIT"},
      {"SELECT a FROM t SAMPLE (5)", "SELECT a FROM t SAMPLE BLOCK (5)"},
      {"SELECT a FROM t PARTITION (p1)", "SELECT a FROM t PARTITION (p2)"},
      {"SELECT a FROM (SELECT a FROM u WITH READ ONLY) q",
       "SELECT a FROM (SELECT a FROM u WITH CHECK OPTION) q"},
      // The words of a MODEL clause that its nodes keep as values.
      {"SELECT a FROM t MODEL IGNORE NAV DIMENSION BY (a) MEASURES (b) RULES (b[1] = 0)",
       "SELECT a FROM t MODEL KEEP NAV DIMENSION BY (a) MEASURES (b) RULES (b[1] = 0)"},
      {"SELECT a FROM t MODEL UNIQUE DIMENSION DIMENSION BY (a) MEASURES (b) RULES (b[1] = 0)",
       "SELECT a FROM t MODEL UNIQUE SINGLE REFERENCE DIMENSION BY (a) MEASURES (b) RULES (b[1] = 0)"},
      {"SELECT a FROM t MODEL RETURN ALL ROWS DIMENSION BY (a) MEASURES (b) RULES (b[1] = 0)",
       "SELECT a FROM t MODEL RETURN UPDATED ROWS DIMENSION BY (a) MEASURES (b) RULES (b[1] = 0)"},
      {"SELECT a FROM t MODEL DIMENSION BY (a) MEASURES (b) RULES UPSERT (b[1] = 0)",
       "SELECT a FROM t MODEL DIMENSION BY (a) MEASURES (b) RULES UPSERT ALL (b[1] = 0)"},
      {"SELECT a FROM t MODEL DIMENSION BY (a) MEASURES (b) RULES AUTOMATIC ORDER (b[1] = 0)",
       "SELECT a FROM t MODEL DIMENSION BY (a) MEASURES (b) RULES SEQUENTAL ORDER (b[1] = 0)"},
      {"SELECT a FROM t MODEL DIMENSION BY (a) MEASURES (b) RULES (UPDATE b[1] = 0)",
       "SELECT a FROM t MODEL DIMENSION BY (a) MEASURES (b) RULES (UPSERT b[1] = 0)"},
  };
  for (const auto& p : pairs) {
    const auto a = checker.Parse(QString::fromUtf8(p.A));
    const auto b = checker.Parse(QString::fromUtf8(p.B));
    EXPECT_FALSE(FirstMeaningDifference(a.get(), b.get()).isEmpty()) << p.A << " vs " << p.B;
    EXPECT_TRUE(FirstMeaningDifference(a.get(), checker.Parse(QString::fromUtf8(p.A)).get()).isEmpty())
        << p.A;
  }
}
