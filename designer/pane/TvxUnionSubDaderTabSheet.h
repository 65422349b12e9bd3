#pragma once

#include "designer/IvxUnionPageWidgets.h"
#include "designer/TvxWidgetControl.h"
#include "designer/pane/TvxSplitPanel.h"

namespace vx {

class DaderEngine;
class TVorlexWorkArea;
class TvxUnionSubDader;

// The page of a union sub-query: its design pane in the upper pane, the columns grid in
// the lower pane, a splitter between them. Only the active union sub-query's page of a
// query is shown.
class TvxUnionSubDaderTabSheet : public TvxSplitPanel {
  Q_OBJECT
public:
  TvxUnionSubDaderTabSheet(TvxUnionSubDader* unionSubDader, QWidget* parent);

  TvxUnionSubDader* UnionSubDader() const { return FUnionSubDader; }
  TVorlexWorkArea* WorkArea() const { return FWorkArea; }
  void DetachModel();

  QWidget* GetDatasourcesParent() const;
  QWidget* GetSelectListParent() const;
  QRect GetUnionNavigatorAlignmentRect() const;
  int GetColumnsPaneHeight() const;
  // A height opens the splitter and gives the lower pane that height; 0 closes it.
  void SetColumnsPaneHeight(int height);
  // Scrolls the pane so that the window is in view with the layout margins around it.
  void EnsureDatasourceVisible(QWidget* window);
  void UpdateControlVisualParams();
  // Shows the page in front of the other union pages of its query, which it hides.
  void ShowPage();
  // Takes the page's place in its parent and lays out the panes, the design pane and
  // its viewport now, also while hidden: windows and the grid are sized from them as
  // soon as they are made.
  void LayOut();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  TvxUnionSubDader* FUnionSubDader;
  DaderEngine* FComponent;
  TVorlexWorkArea* FWorkArea;
};

// The model's adapter of a union page.
class TvxUnionPageControl : public TvxWidgetControl,
                            public IvxUnionSubDaderControl,
                            public IvxUnionPageWidgets,
                            public IvxControl {
public:
  explicit TvxUnionPageControl(TvxUnionSubDaderTabSheet* page);
  ~TvxUnionPageControl() override;

  TvxUnionSubDaderTabSheet* Page() const;

  void SetVisible(bool visible) override;
  void MarkDestroying() override;

  int DesignPaneClientWidth() const override;
  void EnsureDatasourceVisible(IvxDesignerControl* datasourceControl) override;
  double Ratio() const override;
  void SetRatio(double ratio) override;

  QWidget* GetDatasourcesParent() override;
  QWidget* GetSelectListParent() override;
  QRect GetUnionNavigatorAlignmentRect() override;

  void UpdateControlVisualParams(TVorlexControlOwner& owner) override;
};

} // namespace vx
