// The parse entry points and the round trip (ParseRoundTrip.h) on the PostgreSQL dialect.

#include "ParseRoundTrip.h"
#include "dialects/postgresql/TvxPGSQLSyntaxProvider.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  return vx::fuzz::ParseRoundTrip<vx::TvxPGSQLSyntaxProvider>(data, size);
}
