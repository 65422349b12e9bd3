#pragma once

#include "designer/TvxTreeView.h"

#include <QTreeWidget>

#include <memory>

namespace vx {

class DaderEngine;
class TVorlexControlOwner;
class TvxSubDader;
class TvxTreeOptions;
class TvxUnionGroup;
class TvxUnionSubDader;

// The query-structure tree at the side of the designer: one node per query, union
// group and union sub-query, and under each union sub-query its output columns and its
// FROM sources. Each node carries the model object it stands for. Selecting a node
// switches the designer to that part of the query; a double click opens the object's
// properties. The tree is rebuilt after every change of the query and keeps the
// expansion and selection of the nodes whose objects remain.
class TvxTreeViewDaderStructure : public TvxTreeView<QTreeWidget> {
  Q_OBJECT
public:
  // The model object of a node.
  static constexpr int DataRole = Qt::UserRole;
  // Set on the node that lists a query's own union group.
  static constexpr int UnionsNodeRole = Qt::UserRole + 1;

  // Without options the tree keeps a default set of its own.
  TvxTreeViewDaderStructure(DaderEngine* engine, QWidget* parent, TvxTreeOptions* options = nullptr);
  ~TvxTreeViewDaderStructure() override;

  TvxTreeOptions* Options() const { return FOptions; }

  // Rebuilds the outline from the query model.
  void UpdateDaderStructure();
  // Selects the first node of owner, or of its nearest owner object that has one,
  // without acting back on the designer.
  void UpdateTreePosition(TVorlexControlOwner* owner);
  void SelectOwner(TVorlexControlOwner* owner) { UpdateTreePosition(owner); }
  // While the counter is above 0 the tree reacts to no selection or double click.
  void BeginUpdate();
  void EndUpdate();
  bool IsUpdating() const { return FUpdateCount > 0; }

  static TVorlexControlOwner* NodeData(const QTreeWidgetItem* node);
  // The first node, in node order, whose object is owner; null when none.
  QTreeWidgetItem* FindNode(const TVorlexControlOwner* owner) const;

protected:
  void showEvent(QShowEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

private:
  QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const QString& text, TVorlexControlOwner* data,
                           int imageIndex, bool unionsNode = false);
  void AddSubDaderNode(QTreeWidgetItem* parent, TvxSubDader* subDader);
  void AddUnionsNode(QTreeWidgetItem* parent, TvxUnionGroup* group, const QString& text, bool ownGroup);
  void AddUnionSubDaderContent(QTreeWidgetItem* node, TvxUnionSubDader* unionSubDader);
  void Change(QTreeWidgetItem* current);

  std::unique_ptr<TvxTreeOptions> FOwnOptions;
  TvxTreeOptions* FOptions;
  int FUpdateCount = 0;
  // The tree itself drives the designer: the designer's answer must not move the selection.
  bool FChanging = false;
};

} // namespace vx
