// The parse entry points and the round trip (ParseRoundTrip.h) on the SQL:2003 dialect.

#include "ParseRoundTrip.h"
#include "dialects/sql2003/TvxSQL2003SyntaxProvider.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  return vx::fuzz::ParseRoundTrip<vx::TvxSQL2003SyntaxProvider>(data, size);
}
