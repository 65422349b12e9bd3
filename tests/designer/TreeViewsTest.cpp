// What the designer's two trees share: the selection stays visible while another control
// has the focus, a right click selects the node under it, and no node is edited in place.
#include "designer/frame/TVorlex.h"
#include "designer/metadata/TvxTreeViewMetadata.h"
#include "designer/structure/TvxTreeViewDaderStructure.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace vx::test {
namespace {

TEST(TreeViews, SelectionStaysVisibleAndARightClickSelects)
{
  TvxUniversalSyntaxProvider provider;
  TVorlex vorlex;
  vorlex.Engine()->SetSyntaxProvider(&provider);
  vorlex.Engine()->MetadataContainer()->AddTable(QStringLiteral("Orders"));
  vorlex.Engine()->MetadataContainer()->AddTable(QStringLiteral("Customers"));
  vorlex.resize(900, 500);
  vorlex.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&vorlex));
  vorlex.SetSql(QStringLiteral("Select o.Amount From Orders o"));
  QCoreApplication::processEvents();

  QTreeView* trees[] = {vorlex.StructureTree(), vorlex.MetadataTree()};
  for (QTreeView* tree : trees) {
    SCOPED_TRACE(tree->objectName().toStdString());
    EXPECT_EQ(tree->editTriggers(), QAbstractItemView::NoEditTriggers);
    const QPalette& p = tree->palette();
    EXPECT_EQ(p.color(QPalette::Inactive, QPalette::Highlight),
              p.color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(p.color(QPalette::Inactive, QPalette::HighlightedText),
              p.color(QPalette::Active, QPalette::HighlightedText));

    // The last visible node, right-clicked, becomes the current one.
    QModelIndex last = tree->model()->index(tree->model()->rowCount() - 1, 0);
    while (last.isValid() && tree->model()->rowCount(last) > 0 && tree->isExpanded(last))
      last = tree->model()->index(tree->model()->rowCount(last) - 1, 0, last);
    ASSERT_TRUE(last.isValid());
    ASSERT_NE(tree->currentIndex(), last);
    QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, tree->visualRect(last).center());
    EXPECT_EQ(tree->currentIndex(), last);
  }
}

} // namespace
} // namespace vx::test
