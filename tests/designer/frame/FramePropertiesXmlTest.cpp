// The side trees' settings travel in the component's properties document.
#include "designer/frame/TVorlex.h"
#include "designer/frame/TvxTreeOptions.h"
#include "model/engine/DaderEngine.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

TEST(FramePropertiesXml, TheTreeOptionsAreReadAndWrittenThroughTheDocument)
{
  TVorlex vorlex;
  vorlex.TreeOptionsMetadata()->SetTreeWidth(210);
  const QString xml = vorlex.Engine()->GetPropertiesXML();
  EXPECT_TRUE(xml.contains("<metadata-tree><visible><value>1</value></visible><width><value>210</value>"))
      << xml.toStdString();

  vorlex.Engine()->SetPropertiesXML(
      "<properties><visual><structure-tree><visible><value>False</value></visible>"
      "<color><value>255</value></color></structure-tree></visual></properties>");
  EXPECT_FALSE(vorlex.TreeOptions()->TreeVisible());
  EXPECT_EQ(vorlex.TreeOptions()->TreeColor(), 255);
  EXPECT_TRUE(vorlex.TreeOptionsMetadata()->TreeVisible());
}

} // namespace
} // namespace vx
