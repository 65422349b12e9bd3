// The parse entry points and the round trip (ParseRoundTrip.h) on the SQLite dialect.

#include "ParseRoundTrip.h"
#include "core/base/VxException.h"
#include "dialects/sqlite/TvxSQLiteSyntaxProvider.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  try {
    return vx::fuzz::ParseRoundTrip<vx::TvxSQLiteSyntaxProvider>(data, size);
  } catch (const vx::EConvertError&) {
    // A LIMIT number beyond 32 bits ends the parse with the conversion error, as designed.
    return 0;
  }
}
