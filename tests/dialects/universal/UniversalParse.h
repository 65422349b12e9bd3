#pragma once

#include "core/parse/TvxBaseParser.h"
#include "core/parse/TvxWayPoint.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace vx::universal_test {

// Where a decision phase starts: an entry, or (nullopt) the start production.
using Start = std::optional<TvxParseEntry>;

// What a decision phase decided: success, the replayed way, the error token,
// the replay's tree text, and the counts that guard its complexity.
struct Outcome {
  bool Ok = false;
  std::string Way;
  int BadToken = -1;
  QString Tree;
  int PeakWays = 0;
  long long Work = 0;
  int Tokens = 0; // significant tokens, the end of text included
  bool Limit = false;
};

struct RunOptions {
  Start Entry = TvxParseEntry::Select;
  TvxParserOptions Parser;
  bool LeftOperandRequired = true;
  bool Replay = false;
};

// The generated parser.
Outcome RunGenerated(const QString& text, const RunOptions& options = {});
// The reference interpreter of the literal scheme over the generated IR.
Outcome RunOracle(const QString& text, const RunOptions& options = {});

// The non-empty lines of a corpus file.
QStringList ReadCorpus(const char* file);

// The decision values a replayed way takes, per construct ("Opt12" -> value
// -> count), added to coverage.
using Coverage = std::map<std::string, std::map<int, long long>>;
void AddCoverage(const QString& text, const RunOptions& options, Coverage& coverage);

// Base of parser tests: no way point may leak and every list must go back to
// its pool.
class UniversalTest : public ::testing::Test {
protected:
  void TearDown() override
  {
    EXPECT_EQ(WayPointCache().LiveCount(), 0) << "way points leaked";
    EXPECT_EQ(WayPointListCache().OutstandingCount(), 0) << "way lists not returned";
  }
};

} // namespace vx::universal_test
