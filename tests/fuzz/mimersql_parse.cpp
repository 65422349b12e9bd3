// The parse entry points and the round trip (ParseRoundTrip.h) on the Mimer SQL dialect.

#include "ParseRoundTrip.h"
#include "dialects/mimersql/TvxMimerSQLSyntaxProvider.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  return vx::fuzz::ParseRoundTrip<vx::TvxMimerSQLSyntaxProvider>(data, size);
}
