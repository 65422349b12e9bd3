// Statements whose rendering once changed their meaning, kept as named cases:
// rendered, they read back as the same statement.

#include "VxTestSupport.h"

#include "core/ast/TSQLSelectStatement.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

struct RoundTripRegression : ::testing::Test {
  TvxUniversalSyntaxProvider provider;
  TvxBaseSQLContext context;
  TSQLVavezar vavezar;

  void SetUp() override
  {
    context.SetSyntaxProvider(&provider);
    vavezar.SetNewLineText("\n");
  }
  void TearDown() override { context.SetSyntaxProvider(nullptr); }
  QString Render(const QString& text) { return context.ParseSelect(text)->SimpleSQL(&vavezar); }
};

// An aggregate with an empty argument list was written as COUNT(*) is.
TEST_F(RoundTripRegression, AggregateWithoutArgumentsIsNoStarAggregate)
{
  const struct {
    const char* text;
    const char* call;
  } cases[] = {
      {"SELECT AVG(ALL ) FROM t", "Avg()"},
      {"SELECT SUM() FROM t", "Sum()"},
      {"SELECT COUNT(DISTINCT) FROM t", "Count(Distinct)"},
      {"SELECT COUNT(*) FROM t", "Count(*)"},
  };
  for (const auto& c : cases) {
    const QString rendered = Render(c.text);
    EXPECT_TRUE(rendered.contains(c.call)) << rendered.toStdString();
    EXPECT_EQ(Render(rendered), rendered);
  }
}

} // namespace
