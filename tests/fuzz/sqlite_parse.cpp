// The parse entry points and the round trip (ParseRoundTrip.h) on the SQLite dialect.

#include "ParseRoundTrip.h"
#include "dialects/sqlite/TvxSQLiteSyntaxProvider.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  return vx::fuzz::ParseRoundTrip<vx::TvxSQLiteSyntaxProvider>(data, size);
}
