// The parse entry points and the round trip (ParseRoundTrip.h) on the Sybase dialect.

#include "ParseRoundTrip.h"
#include "dialects/sybase/TvxSybaseSyntaxProvider.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  return vx::fuzz::ParseRoundTrip<vx::TvxSybaseSyntaxProvider>(data, size);
}
