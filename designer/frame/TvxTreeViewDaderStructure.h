#pragma once

#include <QTreeWidget>

namespace vx {

class DaderEngine;
class TVorlexControlOwner;

// The query-structure tree at the left of the designer. For now an empty pane that the
// component frame places, sizes and colours; the outline of the query comes later.
class TvxTreeViewDaderStructure : public QTreeWidget {
  Q_OBJECT
public:
  TvxTreeViewDaderStructure(DaderEngine* engine, QWidget* parent);

  // Rebuilds the outline from the query model.
  void UpdateDaderStructure() {}
  // Selects the node of owner.
  void SelectOwner(TVorlexControlOwner*) {}

  DaderEngine* Engine() const { return FEngine; }

private:
  DaderEngine* FEngine;
};

} // namespace vx
