// The designer's layout document over any text: reading never raises; the layout an
// engine holds after reading is written, read by a fresh engine and written again
// unchanged.

#include "FuzzSupport.h"

#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "model/engine/DaderEngine.h"

using namespace vx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const QString text = fuzz::Text(data, size);
  TvxUniversalSyntaxProvider provider;
  DaderEngine engine;
  engine.SetSyntaxProvider(&provider);
  // Parse errors go here instead of being swallowed with everything else.
  engine.OnSQLError = [](QObject*, const QString&, const QString&, const QString&, const TvxPos&) {};
  engine.SetLayout(text);
  VX_FUZZ_CHECK(!engine.IsUpdating(), text);
  const QString written = engine.GetLayout();
  VX_FUZZ_CHECK(!written.isEmpty(), text);
  DaderEngine again;
  again.SetSyntaxProvider(&provider);
  again.SetLayout(written);
  VX_FUZZ_CHECK(again.GetLayout() == written, written);
  return 0;
}
