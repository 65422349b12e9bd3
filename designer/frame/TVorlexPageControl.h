#pragma once

#include "model/VxDesignerTypes.h"

#include <QPointer>
#include <QTabWidget>

#include <exception>
#include <functional>
#include <vector>

namespace vx {

class DaderEngine;
class TvxDaderTabSheet;

// The sub-query tabs in the middle of the designer: one tab sheet per query whose
// controls exist. A tab the user chooses makes its query the component's active query;
// when the application refuses, the tab of the query that stays active comes back.
// Tabs that the program selects (activation from the model, removal) never ask the
// component. A right click selects the tab under the mouse, and its release shows the
// query's menu.
class TVorlexPageControl : public QTabWidget {
  Q_OBJECT
public:
  // Border the side panels keep beside the tabs when the tree margins are on.
  static constexpr int BorderWidth = 4;

  TVorlexPageControl(DaderEngine* engine, QWidget* parent);
  ~TVorlexPageControl() override;

  DaderEngine* Engine() const { return FEngine; }
  bool IsDestroying() const { return FDestroying; }
  // Receives what a user action raised; without one it is logged.
  std::function<void(std::exception_ptr)> OnError;

  // The tab under a point of the page control, or -1.
  int IndexOfTabAt(const QPoint& pos) const;
  TvxDaderTabSheet* Sheet(int index) const;
  TvxDaderTabSheet* ActiveSheet() const { return Sheet(currentIndex()); }

  TColor TabColor() const { return FTabColor; }
  void SetTabColor(TColor color);

  // Appends a sheet; the current tab stays.
  void AddSheet(TvxDaderTabSheet* sheet);
  // Takes a sheet off; unless it is being freed already it waits hidden, parented here,
  // to be freed. When it was the current one, the tab active before it comes back, not
  // a neighbour.
  void RemoveSheet(TvxDaderTabSheet* sheet, bool freeing = false);
  void ActivateSheet(TvxDaderTabSheet* sheet);
  void SetSheetCaption(TvxDaderTabSheet* sheet, const QString& caption);
  // Moves a sheet's tab; an index out of range leaves it where it is.
  void SetPageIndex(TvxDaderTabSheet* sheet, int index);

protected:
  // The user chose the current tab.
  virtual void Change();
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void CurrentChanged(int index);
  void ShowTabMenu(int index, const QPoint& globalPos);
  void ReportError(std::exception_ptr error);

  DaderEngine* FEngine;
  bool FDestroying = false;
  // Tab changes made by the program run with this above 0.
  int FSilent = 0;
  bool FRemoving = false;
  // Sheets in the order they were last current, the current one last.
  std::vector<QPointer<QWidget>> FHistory;
  // Parent of removed sheets until they are freed.
  QWidget* FGraveyard;
  TColor FTabColor = clNone;
};

} // namespace vx
