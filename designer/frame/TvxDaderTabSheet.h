#pragma once

#include "designer/TvxWidgetControl.h"
#include "designer/frame/TVorlexPageControl.h"

#include <QPointer>
#include <QWidget>

namespace vx {

class DaderEngine;
class TvxSubDader;

// The tab sheet of one query. Its union pages (one per member of the query's union)
// fill it below a strip kept for the union navigation bar when the bar sits at the top;
// only the active member's page is shown. The bar goes to the corner the component's
// UnionNavBarPos names, clear of the design pane's scroll bars.
class TvxDaderTabSheet : public QWidget {
  Q_OBJECT
public:
  static constexpr int UnionNavBarHeight = 24;

  TvxDaderTabSheet(TvxSubDader* subDader, QWidget* parent = nullptr);
  ~TvxDaderTabSheet() override;

  // The sheet of a query, or null when the query has none.
  static TvxDaderTabSheet* Of(const TvxSubDader* subDader);

  TvxSubDader* SubDader() const { return FSubDader; }
  DaderEngine* Component() const { return FComponent; }
  TVorlexPageControl* PageControl() const { return FPageControl.data(); }
  void SetPageControl(TVorlexPageControl* pageControl) { FPageControl = pageControl; }
  // The page control is going away and takes the sheet with it.
  void ForgetPageControl() { FPageControl = nullptr; }
  bool IsDestroying() const { return FDestroying; }
  void MarkDestroying() { FDestroying = true; }

  // The union navigation bar, not owned; none until one is set.
  QWidget* UnionNavBar() const { return FUnionNavBar.data(); }
  void SetUnionNavBar(QWidget* bar);
  // Where union pages go: the client area below the bar's strip.
  QRect PagesRect() const;
  // Lays the union pages and the navigation bar out again.
  void AlignControls();

protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  int StripHeight() const;
  void AlignUnionNavBar();

  TvxSubDader* FSubDader;
  DaderEngine* FComponent;
  QPointer<TVorlexPageControl> FPageControl;
  QPointer<QWidget> FUnionNavBar;
  bool FDestroying = false;
  bool FAligning = false;
};

// The adapter through which the query reaches its tab sheet.
class TvxDaderTabSheetControl : public TvxWidgetControl, public IvxSubDaderControl, public IvxControl {
public:
  explicit TvxDaderTabSheetControl(TvxDaderTabSheet* sheet);

  TvxDaderTabSheet* Sheet() const { return static_cast<TvxDaderTabSheet*>(Widget()); }

  // A tab's visibility is the page control's business.
  void SetVisible(bool) override {}
  void MarkDestroying() override;
  void Detach() override;
  void Activate() override;
  void SetCaption(const QString& caption) override;
  void AlignUnionNavBar() override;
  QWidget* GetUnionNavBar() const override;
  void UpdateControlVisualParams(TVorlexControlOwner& owner) override;
};

// Registers the controls of the component frame (the query tab sheets) with the factory.
void RegisterFrameControls();

} // namespace vx
