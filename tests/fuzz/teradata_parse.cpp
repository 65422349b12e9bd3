// The parse entry points and the round trip (ParseRoundTrip.h) on the Teradata dialect.

#include "ParseRoundTrip.h"
#include "dialects/teradata/TvxTeradataSyntaxProvider.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  return vx::fuzz::ParseRoundTrip<vx::TvxTeradataSyntaxProvider>(data, size);
}
