#pragma once

#include "designer/pane/TvxPanel.h"

namespace vx {

class TvxSplitterBase;

// One pane of a split panel: the widgets placed in it fill it.
class TvxSplitPanelPane : public TvxPanel {
  Q_OBJECT
public:
  using TvxPanel::TvxPanel;
  void FillChildren();

protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
};

// An upper pane over a lower pane with a splitter between them. The lower pane keeps a
// share of the height (Ratio) when the panel is resized; moving the splitter sets the
// share anew.
class TvxSplitPanel : public TvxPanel {
  Q_OBJECT
public:
  static constexpr double kDefaultRatio = 0.3;

  explicit TvxSplitPanel(QWidget* parent = nullptr);

  double Ratio() const { return FRatio; }
  // NaN becomes 0.3, below 0 becomes 0, above 1 becomes 1; then applied.
  void SetRatio(double value);
  // Gives the lower pane its share: at most the panel's height less 10; none closes the splitter.
  void ApplyRatio();
  // Reads the share back from the lower pane's height; nothing is applied.
  void UpdateRatio();
  // Lays the panes and the splitter out: the lower pane at the bottom with its own height.
  void Realign();

  TvxSplitPanelPane* UpperPane() const { return FUpperPane; }
  TvxSplitPanelPane* LowerPane() const { return FLowerPane; }
  TvxSplitterBase* Splitter() const { return FSplitter; }

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  static double CorrectRatio(double value);

  double FRatio = kDefaultRatio;
  TvxSplitPanelPane* FUpperPane;
  TvxSplitterBase* FSplitter;
  TvxSplitPanelPane* FLowerPane;
  bool FRealigning = false;
};

} // namespace vx
