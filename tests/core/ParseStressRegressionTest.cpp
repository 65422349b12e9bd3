// Hostile statements of extreme shape: each ends in a decision (and later a
// tree) or a clean parse error, never in a crash, a stack overflow or
// unbounded work. Inputs are generated here, not stored.

#include "VxTestSupport.h"

#include "core/parse/TvxWayPoint.h"
#include "dialects/universal/UNIVERSALParser.h"
#include "dialects/universal/UNIVERSALScanner.h"

#include <gtest/gtest.h>


using namespace vx;

namespace {

QString Repeat(const QString& s, int n)
{
  QString r;
  r.reserve(s.size() * n);
  for (int i = 0; i < n; ++i)
    r += s;
  return r;
}

// What each input must come to: a decision, or the depth limit's parse error.
struct Stress {
  const char* Name;
  QString Text;
  bool Decides;
};

std::vector<Stress> Inputs()
{
  std::vector<Stress> v;
  v.push_back({"Brackets100k", "SELECT " + Repeat("(", 100000) + "1" + Repeat(")", 100000) + " FROM t", false});
  v.push_back({"Unclosed100k", "SELECT " + Repeat("(", 100000), false});
  QString big = "SELECT a FROM t WHERE ";
  while (big.size() < 10 * 1024 * 1024)
    big += "a = 'xxxxxxxxxxxxxxxxxxxxxxxx' OR b > 12345 AND c IS NOT NULL OR ";
  big += "1 = 1";
  v.push_back({"TenMegabytes", big, true});
  v.push_back({"Unions100k", "SELECT a FROM t" + Repeat(" UNION SELECT a FROM t", 100000), true});
  v.push_back({"InList200k", "SELECT a FROM t WHERE a IN (0" + Repeat(", 1", 199999) + ")", true});
  // Lone surrogates and NUL are identifier characters of the dialect, and text in strings.
  QString odd = "SELECT 'a";
  odd += QChar(0xD800);
  odd += "b', x";
  odd += QChar(0);
  odd += QChar(0xDC00);
  odd += " FROM t";
  odd += QChar(0);
  v.push_back({"SurrogatesAndNul", odd, true});
  return v;
}

TEST(ParseStress, DecisionPhaseEndsInADecisionOrTheDepthLimit)
{
  for (const Stress& s : Inputs()) {
    SCOPED_TRACE(s.Name);
    auto scanner = TvxBaseScanner::Create<UNIVERSALScanner>();
    scanner->Init(s.Text);
    UNIVERSALParser parser(scanner.get());
    EXPECT_EQ(parser.Decide(TvxParseEntry::Select), s.Decides);
    EXPECT_EQ(parser.LimitHit(), s.Decides ? TvxParseLimit::None : TvxParseLimit::Depth);
  }
  EXPECT_EQ(WayPointCache().LiveCount(), 0);
  EXPECT_EQ(WayPointListCache().OutstandingCount(), 0);
}

} // namespace
