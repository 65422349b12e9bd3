#pragma once

#include "core/base/TvxUpdatablePersistent.h"
#include "model/VxDesignerTypes.h"
#include "model/options/VxOptionProperty.h"

#include <algorithm>

namespace vx {

// The side trees' settings that the component frame applies to their panels: shown or
// not, width (0 closes the splitter; negative values are ignored) and colour. The
// trees themselves add their node settings here. Assign copies everything but the
// width, which belongs to the user's splitter position.
class TvxTreeOptions : public TvxUpdatablePersistent {
  Q_GADGET
  Q_PROPERTY(bool TreeVisible READ TreeVisible WRITE SetTreeVisible)
  Q_PROPERTY(int TreeWidth READ TreeWidth WRITE SetTreeWidth)
  Q_PROPERTY(qint32 TreeColor READ TreeColor WRITE SetTreeColor)
public:
  explicit TvxTreeOptions(IvxBatchUpdatable* parent = nullptr) : TvxUpdatablePersistent(parent) {}
  void Assign(const TPersistent* source) override;

  VX_OPTION_PROPERTY(bool, TreeVisible)
  int TreeWidth() const { return FTreeWidth; }
  void SetTreeWidth(int value);
  // Follows the user's splitter without a change report.
  void SetTreeWidthSilently(int value) { FTreeWidth = std::max(0, value); }
  VX_OPTION_PROPERTY(TColor, TreeColor)

private:
  bool FTreeVisible = true;
  int FTreeWidth = 150;
  TColor FTreeColor = clWindow;
};

// The metadata tree's settings.
class TvxMetadataTreeOptions : public TvxTreeOptions {
  Q_GADGET
public:
  using TvxTreeOptions::TvxTreeOptions;
};

} // namespace vx
