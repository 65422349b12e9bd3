#pragma once

#include "designer/TvxTreeView.h"
#include "designer/metadata/TvxMetadataTreeModel.h"

#include <QPoint>
#include <QTreeView>

namespace vx {

class DaderEngine;
class TObject;
class TvxDatasource;
class TvxMetadataContainer;
class TvxMetadataObject;
class TvxMetadataTreeOptions;

// The database objects tree at the side of the designer: the objects of the
// component's metadata container, grouped into database, schema and kind folders and
// sorted as the component's metadata-tree options say. A double-click on an object
// adds it to the active SELECT; dragging it onto a design pane adds it where it is
// dropped. While a background load fills an empty container it shows "Loading...".
class TvxTreeViewMetadata : public TvxTreeView<QTreeView> {
  Q_OBJECT
public:
  // options may be null (the defaults then).
  TvxTreeViewMetadata(DaderEngine* engine, TvxMetadataTreeOptions* options, QWidget* parent);
  ~TvxTreeViewMetadata() override;

  TvxMetadataTreeModel* Model() const { return FModel; }

  // Rebuilds the nodes; without force only when the container's object list changed
  // since its last update notification.
  void ReloadNodes(bool force);

  void NotifyAsyncLoadingStarted();
  void NotifyAsyncLoadingCompleted();
  bool HasLoadingNode() const { return FLoadingNode != nullptr; }

  // The object of a node; null for folders.
  TvxMetadataObject* ObjectOf(const QModelIndex& node) const;
  QModelIndex NodeOfObject(const TvxMetadataObject* object) const;

  // Adds the object to the active union sub-query at point (content coordinates of the
  // design pane; (0, 0) lets the window find its place). Null when nothing was added.
  TvxDatasource* AddMetadataObjectAt(TvxMetadataObject* object, QPoint point);
  TvxDatasource* AddMetadataObject(TvxMetadataObject* object) { return AddMetadataObjectAt(object, {}); }
  TvxDatasource* AddMetadataObjectFromNodeAt(const QModelIndex& node, QPoint point);
  TvxDatasource* AddMetadataObjectFromNode(const QModelIndex& node)
  {
    return AddMetadataObjectFromNodeAt(node, {});
  }

protected:
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
  void MetadataContainerUpdated(TObject* sender);
  void MetadataTreeOptionsUpdated(TObject* sender);
  void ObjectLeaving(class TvxMetadataContainer* sender, TvxMetadataObject* object);
  TvxMetadataContainer* Container() const;
  const TvxMetadataTreeOptions& Options() const;
  QString RenderObject(TvxMetadataObject* object, TvxMetadataTreeModel::TNameForm form) const;
  // Whether pos (viewport coordinates) lies on a node's icon or text.
  bool IsOnNodeLabel(const QPoint& pos) const;
  void AddObjectNode(TvxMetadataTreeModel::TNode& root, TvxMetadataObject* object, bool hideDatabases);

  TvxMetadataTreeOptions* FOptions;
  std::unique_ptr<TvxMetadataTreeOptions> FOwnOptions;
  TvxMetadataContainer* FContainer = nullptr;
  TvxMetadataTreeModel* FModel;
  const TvxMetadataTreeModel::TNode* FLoadingNode = nullptr;
  // The tree lists objects (not only the loading node), which removals must drop first.
  bool FHasObjects = false;
  bool FDestroying = false;
};

} // namespace vx
