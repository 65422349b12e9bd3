/*
 * Parses the same four texts first on one thread, to learn the right results, and then on eight
 * threads at once. A parse ends either in the dump of its tree or in the message of its error, and
 * both count as results to compare. The threads share just the texts, the expected results and an
 * atomic count of differences, which has to end at zero.
 */
#include "VxTestSupport.h"

#include "core/parse/EvxSQLError.h"
#include "core/parse/VxParseLimits.h"
#include "fixtures/dialects/FixtureParse.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace vx;
using namespace vx::fixtures;

namespace {

class ParserThreads : public ParseTest {};

// Way points and lists come from shared pools: parses on several threads, each
// with its own scanner and parser, must neither race nor leak.
TEST_F(ParserThreads, EightThreadsParseTenThousandTimesEach)
{
  const QStringList texts = {"SELECT a, b FROM t WHERE a = 1 AND (b + 2) <> c UNION SELECT 1",
                             "SELECT * FROM s.t x, u WHERE NOT a < 1",
                             "SELECT a FROM t WHERE", // fails
                             "(SELECT 1) EXCEPT ALL SELECT x FROM y"};
  std::vector<QString> expected;
  for (const QString& t : texts) {
    try {
      expected.push_back(ParseStatement(Dialect::Alpha, t)->Dump());
    } catch (const EvxSQLError& e) {
      expected.push_back(e.Message());
    }
  }
  std::atomic<int> mismatches{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < 10000; ++i) {
        // Thread t starts at text t modulo 4, so threads 0 to 3 each begin with a different text.
        const int k = (i + t) % int(texts.size());
        QString got;
        try {
          got = ParseStatement(Dialect::Alpha, texts[k])->Dump();
        } catch (const EvxSQLError& e) {
          got = e.Message();
        }
        if (got != expected[std::size_t(k)])
          ++mismatches;
      }
    });
  for (auto& th : threads)
    th.join();
  EXPECT_EQ(mismatches.load(), 0);
}

} // namespace
