// The parse entry points and the round trip (ParseRoundTrip.h) on the MySQL dialect,
// without the token check: the dialect writes '||' and '&&' as OR and AND, select
// options in their fixed order, a JOIN without ON as CROSS JOIN (the tree tests in
// tests/dialects/mysql check these); parse, fixpoint and meaning still hold.

#include "ParseRoundTrip.h"
#include "dialects/mysql/TvxMYSQLSyntaxProvider.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  // Not the criteria entry (first byte 6): a criterion ending in AND, OR or NOT
  // keeps its empty last operand in the tree, and the writer leaves it out, so
  // the tree of the rendering differs by design.
  if (size > 0 && data[0] == 6)
    return 0;
  return vx::fuzz::ParseRoundTrip<vx::TvxMYSQLSyntaxProvider, false>(data, size);
}
