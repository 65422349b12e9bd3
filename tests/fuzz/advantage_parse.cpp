// The parse entry points and the round trip (ParseRoundTrip.h) on the Advantage dialect.

#include "ParseRoundTrip.h"
#include "dialects/advantage/TvxAdvantageSyntaxProvider.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  return vx::fuzz::ParseRoundTrip<vx::TvxAdvantageSyntaxProvider>(data, size);
}
