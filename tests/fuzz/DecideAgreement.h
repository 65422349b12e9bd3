#pragma once

// The decision phase of a dialect's parser from every entry point: no crash,
// no stack overflow, bounded work; the deterministic walk decides exactly as
// the general scheme (outcome, replayed way, error token, limits), and the
// exact optimisations exactly as the literal scheme; way points and lists all
// go back to their pools. The replay, which builds the tree, is the
// round-trip targets' (ParseRoundTrip.h).
//
// A first byte 0x01..0x08 chooses the entry (0x01 is Select) and is dropped;
// 0x09 reads a condition without its left operand. Any other first byte parses
// the whole input as a SELECT statement.

#include "FuzzSupport.h"

#include "core/parse/TvxBaseParser.h"
#include "core/parse/TvxBaseScanner.h"
#include "core/parse/TvxWayPoint.h"

#include <algorithm>

namespace vx::fuzz {

constexpr int kStrictMaxTokens = 64;
constexpr int kStrictMaxDepth = 4;

struct Outcome {
  bool Ok = false;
  bool Limit = false;
  int BadToken = -1;
  std::string Way;
};

// With walk false the general scheme alone decides.
template <class Parser>
Outcome Decide(TvxBaseScanner& scanner, TvxParseEntry entry, bool leftOperandRequired,
               const TvxParserOptions& options, bool walk = true)
{
  Parser parser(&scanner);
  parser.SetOptions(options);
  parser.SetLeftOperandRequired(leftOperandRequired);
  Outcome r;
  r.Ok = walk ? parser.Decide(entry)
              : parser.Decide([&](TvxWayPointsList& l) { parser.EntryWayCalc(entry, l); });
  r.Limit = parser.LimitHit() != TvxParseLimit::None;
  if (!r.Ok) {
    r.BadToken = parser.GetBadToken();
    return r;
  }
  const TvxWayPointsList& way = parser.ChosenWay();
  VX_FUZZ_CHECK(!way.IsEmpty(), scanner.Source());
  r.Way = TvxBaseParser::UnrollWayStr(way[way.Count() - 1]);
  return r;
}

// The literal scheme is exponential in the nesting of expressions: it serves
// as the oracle on small inputs only.
inline bool SmallForStrict(const TvxBaseScanner& scanner, int leftBracket, int rightBracket)
{
  int tokens = 0, depth = 0, deepest = 0;
  for (const TvxToken& t : scanner.Tokens()) {
    tokens += t.IsSignificant();
    depth += t.Kind() == leftBracket;
    depth -= t.Kind() == rightBracket;
    deepest = std::max(deepest, depth);
  }
  return tokens <= kStrictMaxTokens && deepest <= kStrictMaxDepth;
}

template <class Scanner, class Parser>
int DecideAgreement(const std::uint8_t* data, std::size_t size, int leftBracket, int rightBracket)
{
  TvxParseEntry entry = TvxParseEntry::Select;
  bool leftOperandRequired = true;
  if (size > 0 && data[0] >= 1 && data[0] <= TvxParseEntryCount + 1) {
    if (data[0] == TvxParseEntryCount + 1) {
      entry = TvxParseEntry::LogicalExpression;
      leftOperandRequired = false;
    } else {
      entry = TvxParseEntry(data[0] - 1);
    }
    ++data;
    --size;
  }
  const QString text = fuzz::Text(data, size);
  auto scanner = TvxBaseScanner::Create<Scanner>();
  scanner->Init(text);

  const Outcome fast = Decide<Parser>(*scanner, entry, leftOperandRequired, TvxParserOptions());
  const Outcome general = Decide<Parser>(*scanner, entry, leftOperandRequired, TvxParserOptions(), false);
  VX_FUZZ_CHECK(fast.Ok == general.Ok, text);
  VX_FUZZ_CHECK(fast.Way == general.Way, text);
  VX_FUZZ_CHECK(fast.BadToken == general.BadToken, text);
  VX_FUZZ_CHECK(fast.Limit == general.Limit, text);
  if (SmallForStrict(*scanner, leftBracket, rightBracket)) {
    const Outcome strict = Decide<Parser>(*scanner, entry, leftOperandRequired, TvxParserOptions::Strict());
    if (!fast.Limit && !strict.Limit) {
      VX_FUZZ_CHECK(fast.Ok == strict.Ok, text);
      VX_FUZZ_CHECK(fast.Way == strict.Way, text);
      VX_FUZZ_CHECK(fast.BadToken == strict.BadToken, text);
    }
  }
  VX_FUZZ_CHECK(WayPointCache().LiveCount() == 0, text);
  VX_FUZZ_CHECK(WayPointListCache().OutstandingCount() == 0, text);
  return 0;
}

} // namespace vx::fuzz
