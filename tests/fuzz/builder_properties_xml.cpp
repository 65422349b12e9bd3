// The settings XML of the SQL text builder component over any text: a document
// either sets the settings or raises EConvertError; what was read is written, read
// by a fresh builder and written again unchanged.

#include "FuzzSupport.h"

#include "core/base/VxException.h"
#include "model/builders/TvxBaseSQLVavezar.h"

using namespace vx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const QString text = fuzz::Text(data, size);
  TvxSQLVavezarPlainText builder;
  try {
    builder.SetPropertiesXML(text);
  } catch (const EConvertError&) {
  }
  const QString written = builder.GetPropertiesXML();
  TvxSQLVavezarPlainText again;
  again.SetPropertiesXML(written);
  VX_FUZZ_CHECK(again.GetPropertiesXML() == written, written);
  return 0;
}
