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
  // The width is moved off its default of 150, so the 210 in the document can only come from this
  // option.
  vorlex.TreeOptionsMetadata()->SetTreeWidth(210);
  const QString xml = vorlex.Engine()->GetPropertiesXML();
  EXPECT_TRUE(xml.contains("<metadata-tree><visible><value>1</value></visible><width><value>210</value>"))
      << xml.toStdString();

  // The document names just one of the two trees. The other keeps its settings, which the last
  // check confirms. Flags are written as 1 but are also read as the word False.
  vorlex.Engine()->SetPropertiesXML(
      "<properties><visual><structure-tree><visible><value>False</value></visible>"
      "<color><value>255</value></color></structure-tree></visual></properties>");
  EXPECT_FALSE(vorlex.TreeOptions()->TreeVisible());
  EXPECT_EQ(vorlex.TreeOptions()->TreeColor(), 255);
  EXPECT_TRUE(vorlex.TreeOptionsMetadata()->TreeVisible());
}

TEST(FramePropertiesXml, TheTreesGroupingSortingAndFlagsAreTheWidgetsOwn)
{
  TVorlex vorlex;
  TvxMetadataTreeOptions* metadata = vorlex.TreeOptionsMetadata();
  vorlex.Engine()->SetPropertiesXML(
      "<properties><visual><metadata-tree><grouping-type><value>ogtType</value></grouping-type>"
      "<sorting-type><value>1</value></sorting-type><default-expand-level><value>0</value>"
      "</default-expand-level><show-system-tables><value>True</value></show-system-tables></metadata-tree>"
      "<structure-tree><show-from><value>False</value></show-from><expand-query-nodes><value>0</value>"
      "</expand-query-nodes></structure-tree></visual></properties>");
  // The document gives the grouping by its enumerator's name and the sorting by number, where 1
  // stands for ostTypeName. Both forms have to be understood.
  EXPECT_EQ(metadata->GroupingType(), TvxMetadataTreeOptions::ogtType);
  EXPECT_EQ(metadata->SortingType(), TvxMetadataTreeOptions::ostTypeName);
  EXPECT_EQ(metadata->DefaultExpandLevel(), 0);
  EXPECT_TRUE(metadata->ShowSystemTables());
  EXPECT_FALSE(vorlex.TreeOptions()->ShowFrom());
  // This flag arrives as 0 while the one before it arrives as False; both turn the option off.
  EXPECT_FALSE(vorlex.TreeOptions()->ExpandDaderNodes());

  // The opposite direction: an option changed in code shows up in the next document, with false
  // written as 0.
  metadata->SetShowUserViews(false);
  EXPECT_TRUE(vorlex.Engine()->GetPropertiesXML().contains("<show-user-views><value>0</value></show-user-views>"));
}

} // namespace
} // namespace vx
