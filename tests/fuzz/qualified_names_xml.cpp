// The qualified-name list's XML reader over any text: malformed XML raises
// "Error parsing XML: ..." and leaves the list as it was; whatever reads is
// written back so that reading and writing again gives the same document.

#include "FuzzSupport.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/base/VxException.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/xml/TvxXmlDocument.h"

using namespace vx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const QString text = fuzz::Text(data, size);
  static TvxBaseSQLContext context;
  {
    TSQLQualifiedNamesList list(&context);
    list.AddIdentifier(QStringLiteral("kept"), true);
    const QString before = list.GetXML(QStringLiteral("names"), QStringLiteral("name"));
    try {
      list.SetXML(QStringLiteral("name"), text);
    } catch (const EXmlParseError& e) {
      VX_FUZZ_CHECK(e.Message().startsWith(QLatin1String("Error parsing XML: ")), e.Message());
      VX_FUZZ_CHECK(list.GetXML(QStringLiteral("names"), QStringLiteral("name")) == before, text);
      return 0;
    }
    const QString saved = list.GetXML(QStringLiteral("names"), QStringLiteral("name"));
    TSQLQualifiedNamesList again(&context);
    again.SetXML(QStringLiteral("name"), saved);
    VX_FUZZ_CHECK(again.Count() == list.Count(), saved);
    VX_FUZZ_CHECK(again.GetXML(QStringLiteral("names"), QStringLiteral("name")) == saved, saved);
  }
  VX_FUZZ_CHECK(context.AstNodeCount() == 0, text);
  return 0;
}
