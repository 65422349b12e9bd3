/*
 * Sets up the query-structure tree as a frameless, headerless and read-only pane, and keeps the
 * engine pointer for later use.
 */
#include "designer/frame/TvxTreeViewDaderStructure.h"

namespace vx {

TvxTreeViewDaderStructure::TvxTreeViewDaderStructure(DaderEngine* engine, QWidget* parent)
    : QTreeWidget(parent), FEngine(engine)
{
  setObjectName(QStringLiteral("FStructureTree"));
  setFrameShape(QFrame::NoFrame);
  setHeaderHidden(true);
  setEditTriggers(NoEditTriggers);
}

} // namespace vx
