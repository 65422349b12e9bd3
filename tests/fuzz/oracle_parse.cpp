// The parse entry points and the round trip (ParseRoundTrip.h) on the Oracle dialect.

#include "ParseRoundTrip.h"
#include "dialects/oracle/TvxOracleSyntaxProvider.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  return vx::fuzz::ParseRoundTrip<vx::TvxOracleSyntaxProvider>(data, size);
}
