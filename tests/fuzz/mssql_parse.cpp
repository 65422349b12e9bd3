// The parse entry points and the round trip (ParseRoundTrip.h) on the SQL Server dialect.

#include "ParseRoundTrip.h"
#include "dialects/mssql/TvxMSSQLSyntaxProvider.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  return vx::fuzz::ParseRoundTrip<vx::TvxMSSQLSyntaxProvider>(data, size);
}
