/*
 * Gives metadata tree tests a fixture that builds one designer widget on the universal dialect,
 * shows it and waits until the window is exposed, so each test starts with a laid-out tree. The
 * short accessors all reach into that one widget, so the engine, container, tree and options they
 * return share its state. A test typically fills the container through AddTable, reads the tree
 * back as text with Nodes, or gets an index from Find and turns it into a mouse position with
 * LabelPoint.
 */
#pragma once

#include "designer/frame/TVorlex.h"
#include "designer/frame/TvxTreeOptions.h"
#include "designer/metadata/TvxTreeViewMetadata.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/DaderEngine.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

namespace vx::test {

// The whole designer widget on the universal dialect, shown, with its metadata tree.
class MetadataTreeTest : public ::testing::Test {
public:
  MetadataTreeTest()
  {
    Vorlex.Engine()->SetSyntaxProvider(&Provider);
    Vorlex.resize(900, 500);
    Vorlex.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Vorlex));
  }

  DaderEngine& Engine() { return *Vorlex.Engine(); }
  TvxMetadataContainer& Container() { return *Engine().MetadataContainer(); }
  TvxTreeViewMetadata& Tree() { return *Vorlex.MetadataTree(); }
  TvxMetadataTreeOptions& Options() { return *Vorlex.TreeOptionsMetadata(); }
  TvxUnionSubDader* Select() { return Engine().Dader()->FirstSelect(); }
  QString Sql() { return Vorlex.SQL(); }

  // Without a field list the table gets a single ID field; each field is typed as integer.
  TvxMetadataTable* AddTable(const QString& name, const QStringList& fields = {QStringLiteral("ID")})
  {
    TvxMetadataTable* table = Container().AddTable(name);
    for (const QString& field : fields)
      table->Fields()->AddField(field)->SetFieldTypeName(QStringLiteral("integer"));
    return table;
  }

  // The nodes as indented lines ("+" marks an expanded folder).
  QStringList Nodes(const QModelIndex& parent = {}, const QString& indent = {})
  {
    // Recurses one level per folder with two more spaces of indent, so an expanded folder T
    // holding ID yields "+T" and "  ID". Children of collapsed folders are listed too, because the
    // walk goes over the model and not over the visible rows.
    QStringList lines;
    const QAbstractItemModel* model = Tree().model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
      const QModelIndex node = model->index(row, 0, parent);
      const QString mark = Tree().isExpanded(node) ? QStringLiteral("+") : QString();
      lines << indent + mark + node.data().toString();
      lines << Nodes(node, indent + QStringLiteral("  "));
    }
    return lines;
  }
  // The first node with that text, depth first.
  QModelIndex Find(const QString& text, const QModelIndex& parent = {})
  {
    // A match on a node comes before its children, and a node's whole subtree before its next
    // sibling. An invalid index means nothing matched.
    const QAbstractItemModel* model = Tree().model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
      const QModelIndex node = model->index(row, 0, parent);
      if (node.data().toString() == text)
        return node;
      if (QModelIndex found = Find(text, node); found.isValid())
        return found;
    }
    return {};
  }
  // The centre of a node's text, in the tree viewport's coordinates.
  QPoint LabelPoint(const QModelIndex& node)
  {
    // visualRect depends on the current scroll position, so the node is scrolled into view first.
    Tree().scrollTo(node);
    const QRect rect = Tree().visualRect(node);
    return {rect.left() + 8, rect.center().y()};
  }

  // Declared before the widget, so it is built first and destroyed last; the engine is given a
  // pointer to it.
  TvxUniversalSyntaxProvider Provider;
  TVorlex Vorlex;
};

} // namespace vx::test
