// The parse entry points and the round trip (ParseRoundTrip.h) on the DB2 dialect.
// Without the token check: a system name lib/file is written lib.file under SQL
// naming, one token against three.

#include "ParseRoundTrip.h"
#include "dialects/db2/TvxDB2SyntaxProvider.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  return vx::fuzz::ParseRoundTrip<vx::TvxDB2SyntaxProvider, false>(data, size);
}
