// The parse entry points and the round trip (ParseRoundTrip.h) on the Netezza dialect.

#include "ParseRoundTrip.h"
#include "dialects/netezza/TvxNetezzaSyntaxProvider.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  return vx::fuzz::ParseRoundTrip<vx::TvxNetezzaSyntaxProvider>(data, size);
}
