// The parse entry points and the round trip (ParseRoundTrip.h) on the Firebird dialect, at
// the newest server version, where every construct of the grammar is open.

#include "ParseRoundTrip.h"
#include "dialects/firebird/TvxFirebirdSyntaxProvider.h"

namespace {

struct TNewestFirebird : vx::TvxFirebirdSyntaxProvider {
  TNewestFirebird() { SetServerVersion(svFirebird2_5); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  return vx::fuzz::ParseRoundTrip<TNewestFirebird>(data, size);
}
