// The parse entry points and the round trip (ParseRoundTrip.h) on the SQL-89 dialect.

#include "ParseRoundTrip.h"
#include "dialects/sql89/TvxSQL89SyntaxProvider.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  return vx::fuzz::ParseRoundTrip<vx::TvxSQL89SyntaxProvider>(data, size);
}
