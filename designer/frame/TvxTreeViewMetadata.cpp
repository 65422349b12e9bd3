/*
 * Sets up the metadata tree as a frameless, headerless, read-only pane and remembers its engine.
 */
#include "designer/frame/TvxTreeViewMetadata.h"

namespace vx {

TvxTreeViewMetadata::TvxTreeViewMetadata(DaderEngine* engine, QWidget* parent)
    : QTreeWidget(parent), FEngine(engine)
{
  setObjectName(QStringLiteral("FMetadataTree"));
  setFrameShape(QFrame::NoFrame);
  setHeaderHidden(true);
  setEditTriggers(NoEditTriggers);
}

} // namespace vx
