#pragma once

// The SQL context's parse entry points on one dialect, with the round trip:
// t0 = parse(s), r1 = render(t0), t1 = parse(r1), r2 = render(t1); when the
// first parse gives a tree, the second must too, r1 must equal r2 and the
// canonical dumps of t0 and t1 must agree. A failed parse must be a clean
// EvxSQLError (or a null fragment); no other exception may escape, and no node
// or way point may outlive its parse (the context's own name caches and its
// identifier parser aside).
//
// A first byte 0x01..0x0B chooses the entry point and is dropped (see kEntries);
// any other first byte parses the whole input as a SELECT statement.

#include "FuzzSupport.h"

#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TastMeaning.h"
#include "core/ast/TSQLDatabaseObject.h"
#include "core/ast/TSQLExpressionItem.h"
#include "core/ast/TSQLFromSource.h"
#include "core/ast/TSQLSelectItem.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/parse/EvxSQLError.h"
#include "core/parse/TvxWayPoint.h"

#include <functional>

namespace vx::fuzz {

using Parse = std::function<std::unique_ptr<TastNode>(TvxBaseSQLContext&, const QString&)>;

template <class F> Parse Entry(F f)
{
  return [f](TvxBaseSQLContext& c, const QString& s) -> std::unique_ptr<TastNode> { return f(c, s); };
}

const Parse kEntries[] = {
    Entry([](TvxBaseSQLContext& c, const QString& s) { return c.ParseSelect(s); }),
    Entry([](TvxBaseSQLContext& c, const QString& s) { return c.ParseSubDader(s); }),
    Entry([](TvxBaseSQLContext& c, const QString& s) { return c.ParseUnionSubDader(s); }),
    Entry([](TvxBaseSQLContext& c, const QString& s) { return c.ParseExpression(s); }),
    Entry([](TvxBaseSQLContext& c, const QString& s) { return c.ParseLogicalExpression(s); }),
    Entry([](TvxBaseSQLContext& c, const QString& s) { return c.ParseLogicalExpression(s, false, false); }),
    Entry([](TvxBaseSQLContext& c, const QString& s) { return c.ParseSelectItem(s); }),
    Entry([](TvxBaseSQLContext& c, const QString& s) { return c.ParseDatasource(s); }),
    Entry([](TvxBaseSQLContext& c, const QString& s) { return c.ParseObjectName(s); }),
    Entry([](TvxBaseSQLContext& c, const QString& s) { return c.ParseQualifiedName(s); }),
    Entry([](TvxBaseSQLContext& c, const QString& s) { return c.ParseIdentifier(s); }),
};
constexpr int kEntryCount = int(std::size(kEntries));

// Null for a clean syntax error; anything but EvxSQLError escapes as a finding.
inline std::unique_ptr<TastNode> Try(const Parse& parse, TvxBaseSQLContext& context, const QString& text)
{
  try {
    return parse(context, text);
  } catch (const EvxSQLError&) {
    return nullptr;
  }
}

// Tokens off: for a dialect whose writer has fixed spellings that the token
// check does not know (the rest of the round trip still holds).
template <class Provider, bool Tokens = true> int ParseRoundTrip(const std::uint8_t* data, std::size_t size)
{
  int entry = 0;
  if (size > 0 && data[0] >= 1 && data[0] <= kEntryCount) {
    entry = data[0] - 1;
    ++data;
    --size;
  }
  const QString text = fuzz::Text(data, size);
  // Made once and never destroyed: the context must not outlive the way-point
  // caches that the end of the program takes down.
  static auto* provider = new Provider;
  static auto* checker = new TvxStatementChecker(provider);
  TvxBaseSQLContext& context = checker->Context();
  const Parse& parse = kEntries[entry];
  // The context fills its name caches on first use; a parse of its own must
  // leave no node behind, so a second run of the input leaves the count alike.
  const int before = context.AstNodeCount();
  const auto pointsBefore = WayPointCache().LiveCount();
  for (int run = 0; run < 2; ++run) {
    const int start = context.AstNodeCount();
    const auto points = WayPointCache().LiveCount();
    {
      std::unique_ptr<TastNode> t0 = Try(parse, context, text);
      if (t0) {
        const QString r1 = checker->Render(t0.get());
        std::unique_ptr<TastNode> t1 = Try(parse, context, r1);
        VX_FUZZ_CHECK(t1, QStringLiteral("reparse: ") + text + QStringLiteral("\n=> ") + r1);
        const QString r2 = checker->Render(t1.get());
        VX_FUZZ_CHECK(r1 == r2, QStringLiteral("fixpoint: ") + r1 + QStringLiteral("\n=> ") + r2);
        const QString meaning = FirstMeaningDifference(t0.get(), t1.get());
        VX_FUZZ_CHECK(meaning.isEmpty(), QStringLiteral("meaning: ") + text + QStringLiteral("\n") + meaning);
        if constexpr (Tokens) {
          const QString tokens = checker->TokenDifference(text, r1);
          VX_FUZZ_CHECK(tokens.isEmpty(), QStringLiteral("tokens: ") + text + QStringLiteral("\n") + tokens);
        }
      }
    }
    if ((context.AstNodeCount() == before && WayPointCache().LiveCount() == pointsBefore) || run == 1) {
      VX_FUZZ_CHECK(context.AstNodeCount() == start, text);
      VX_FUZZ_CHECK(WayPointCache().LiveCount() == points, text);
      break;
    }
  }
  return 0;
}

} // namespace vx::fuzz
