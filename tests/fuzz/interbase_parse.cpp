// The parse entry points and the round trip (ParseRoundTrip.h) on the InterBase dialect.

#include "ParseRoundTrip.h"
#include "dialects/interbase/TvxIBSyntaxProvider.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  return vx::fuzz::ParseRoundTrip<vx::TvxIBSyntaxProvider>(data, size);
}
