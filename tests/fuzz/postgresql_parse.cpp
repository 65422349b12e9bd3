// The parse entry points and the round trip (ParseRoundTrip.h) on the PostgreSQL dialect.

#include "ParseRoundTrip.h"
#include "core/base/VxException.h"
#include "dialects/postgresql/TvxPGSQLSyntaxProvider.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  try {
    return vx::fuzz::ParseRoundTrip<vx::TvxPGSQLSyntaxProvider>(data, size);
  } catch (const vx::EConvertError&) {
    // LIMIT, OFFSET and $n beyond 32 bits end the parse with the conversion error, as designed.
    return 0;
  }
}
