// The parse entry points and the round trip (ParseRoundTrip.h) on the universal dialect.

#include "ParseRoundTrip.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  return vx::fuzz::ParseRoundTrip<vx::TvxUniversalSyntaxProvider>(data, size);
}
