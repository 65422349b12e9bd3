// The metadata container's XML reader over any text: a text that is not
// XML, or whose root is not "metadata", raises its message and leaves the
// container as it was; whatever the container holds after a read saves to a
// document that, once settled, reads and saves to itself; no node outlives the
// container.

#include "FuzzSupport.h"

#include "core/base/VxException.h"
#include "core/context/TvxBaseSQLContext.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"

using namespace vx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const QString text = fuzz::Text(data, size);
  // Made once and never destroyed: the context must not outlive the way-point
  // caches that the end of the program takes down.
  static auto* provider = new TvxUniversalSyntaxProvider;
  static TvxBaseSQLContext& context = [] () -> TvxBaseSQLContext& {
    auto* c = new TvxBaseSQLContext;
    c->SetSyntaxProvider(provider);
    return *c;
  }();
  const int nodes = context.AstNodeCount();
  {
    TvxMetadataContainer container(&context);
    context.SetMetadataContainer(&container);
    container.AddTable(QStringLiteral("kept.T"))->Fields()->AddField(QStringLiteral("ID"));
    const QString before = container.GetXML();
    bool consistent = true;
    try {
      container.LoadFromXML(text);
    } catch (const Exception& e) {
      // Text that is no metadata document is refused before anything changes;
      // a bad value met while reading leaves what was read so far.
      if (e.Message().startsWith(QLatin1String("Error parsing XML: ")) ||
          e.Message().startsWith(QLatin1String("Bad XML file: "))) {
        VX_FUZZ_CHECK(container.GetXML() == before, e.Message() + QLatin1Char('\n') + text);
        consistent = false;
      }
    }
    if (consistent) {
      // A value the format cannot hold (an unknown cardinality is written empty
      // and reads back as the default) settles after one save; then the text is
      // a fixed point.
      QString saved = container.GetXML();
      for (int round = 0; round < 2; ++round) {
        TvxMetadataContainer again(&context);
        again.LoadFromXML(saved);
        const QString resaved = again.GetXML();
        if (resaved == saved)
          break;
        VX_FUZZ_CHECK(round == 0, saved + QStringLiteral("\n=> ") + resaved);
        saved = resaved;
      }
    }
    context.SetMetadataContainer(nullptr);
  }
  VX_FUZZ_CHECK(context.AstNodeCount() == nodes, text);
  return 0;
}
