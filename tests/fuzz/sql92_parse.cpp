// The parse entry points and the round trip (ParseRoundTrip.h) on the SQL-92 dialect.

#include "ParseRoundTrip.h"
#include "dialects/sql92/TvxSQL92SyntaxProvider.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  return vx::fuzz::ParseRoundTrip<vx::TvxSQL92SyntaxProvider>(data, size);
}
