// The parse entry points and the round trip (ParseRoundTrip.h) on the Informix dialect.

#include "ParseRoundTrip.h"
#include "dialects/informix/TvxInformixSyntaxProvider.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  return vx::fuzz::ParseRoundTrip<vx::TvxInformixSyntaxProvider>(data, size);
}
