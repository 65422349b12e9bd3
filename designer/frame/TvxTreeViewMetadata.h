#pragma once

#include <QTreeWidget>

namespace vx {

class DaderEngine;

// The database objects tree at the right of the designer. For now an empty pane that
// the component frame places, sizes and colours; the objects come later.
class TvxTreeViewMetadata : public QTreeWidget {
  Q_OBJECT
public:
  TvxTreeViewMetadata(DaderEngine* engine, QWidget* parent);

  // Lists the objects of the component's metadata container again.
  void ReloadNodes(bool /*full*/) {}

  DaderEngine* Engine() const { return FEngine; }

private:
  DaderEngine* FEngine;
};

} // namespace vx
