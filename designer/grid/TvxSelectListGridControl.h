#pragma once

#include "designer/TvxWidgetControl.h"

namespace vx {

class TVorlexSelectListControl;
class TvxSelectList;

// The columns grid as the select list knows it.
class TvxSelectListGridControl : public TvxWidgetControl, public IvxSelectListControl, public IvxControl {
public:
  explicit TvxSelectListGridControl(TVorlexSelectListControl* grid);

  TVorlexSelectListControl* Grid() const;

  int GetCurrentRow() const override;
  void SetCurrentRow(int row) override;
  int GetCurrentCol() const override;
  void SetCurrentCol(int col) override;
  void FillList() override;
  std::vector<int> GeneralColumnsWidth() const override;
  void SetGeneralColumnsWidth(const std::vector<int>& widths) override;
  std::vector<int> ConditionsColumnsWidth() const override;
  void SetConditionsColumnsWidth(const std::vector<int>& widths) override;
  void UpdateControlVisualParams(TVorlexControlOwner& owner) override;
  // The grid is freed later than the select list: it lets go of it here.
  void Detach() override;
};

// Registers the columns grid as the select list's control of kind 0.
void RegisterGridControls();

} // namespace vx
