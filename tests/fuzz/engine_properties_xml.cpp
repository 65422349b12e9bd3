// The component's properties document over any text: a document either sets the
// settings or raises EConvertError; what was read is written, read by a fresh engine
// and written again unchanged.

#include "FuzzSupport.h"

#include "core/base/VxException.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "model/engine/DaderEngine.h"

using namespace vx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const QString text = fuzz::Text(data, size);
  // A changed reordering rule empties the query, which needs a dialect.
  TvxUniversalSyntaxProvider provider;
  DaderEngine engine;
  engine.SetSyntaxProvider(&provider);
  try {
    engine.SetPropertiesXML(text);
  } catch (const EConvertError&) {
  }
  VX_FUZZ_CHECK(!engine.IsUpdating(), text);
  const QString written = engine.GetPropertiesXML();
  DaderEngine again;
  again.SetSyntaxProvider(&provider);
  again.SetPropertiesXML(written);
  VX_FUZZ_CHECK(again.GetPropertiesXML() == written, written);
  return 0;
}
