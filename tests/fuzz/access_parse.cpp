// The parse entry points and the round trip (ParseRoundTrip.h) on the MS Access dialect.

#include "ParseRoundTrip.h"
#include "dialects/access/TvxMSAccessSyntaxProvider.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  return vx::fuzz::ParseRoundTrip<vx::TvxMSAccessSyntaxProvider>(data, size);
}
