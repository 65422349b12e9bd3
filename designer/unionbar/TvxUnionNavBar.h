#pragma once

#include "designer/pane/TvxPanel.h"

#include <QPointer>

#include <vector>

class QToolButton;

namespace vx {

class DaderEngine;
class TvxDaderBase;
class TvxDaderTabSheet;
class TvxSubDader;
class TvxUnionGroup;
class TvxUnionSubDader;
struct TvxDragPayload;

// The union navigation bar of a query's tab sheet: the query's union tree in one row,
// a button per union sub-query, an operator sign before every member but the first of
// its group, a bracket label on each side of a nested group, and the add button at the
// end. The buttons, brackets and operators are the model objects' controls, parented
// here; the bar places them and carries out what is dropped on them.
class TvxUnionNavBar : public TvxPanel {
  Q_OBJECT
public:
  static constexpr int BarHeight = 24;

  explicit TvxUnionNavBar(TvxDaderTabSheet* sheet);

  TvxDaderTabSheet* GetDaderTabSheet() const { return FSheet.data(); }
  // The root of the union tree shown; null without a sheet.
  TvxSubDader* SubDader() const;
  DaderEngine* Component() const;
  QToolButton* AddButton() const { return FAddButton; }

  // Every member in order; a group stands at its opening and again at its closing place.
  static void BuildList(std::vector<TvxDaderBase*>& list, const TvxUnionGroup* group);
  // The controls in the order they show: per member its operator, then its button, or
  // the group's left bracket, its members' controls and its right bracket.
  static void BuildControlsList(std::vector<QWidget*>& list, const TvxUnionGroup* group);
  // The places of group's two entries in a BuildList list; -1 when absent.
  static void FindDaderBounds(const std::vector<TvxDaderBase*>& list, const TvxUnionGroup* group, int& first,
                              int& last);

  // Refreshes the operator signs and places every control from the left.
  void AlignControls();
  // The width the bar needs for its visible controls.
  int CalcWidth();
  QSize sizeHint() const override;

  // Appends a union sub-query to the group of the active one and activates it.
  void OnAddUnionHandler();
  // Presses the button of the active union sub-query only.
  void SyncButtons();

  // ---- Drops on the bar's controls ----
  bool DragOverButton(TvxUnionSubDader* target, const TvxDragPayload& payload);
  void DropOnButton(TvxUnionSubDader* target, const TvxDragPayload& payload);
  bool DragOverBracket(TvxUnionGroup* group, bool left, const TvxDragPayload& payload);
  void DropOnBracket(TvxUnionGroup* group, bool left, const TvxDragPayload& payload);

protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  // The dragged member when it belongs to this bar's tree (looked up by address, so a
  // freed one is never touched), else null.
  TvxDaderBase* SourceMember(const TvxDragPayload& payload, bool& isLeftBracket) const;
  void RefreshOperators();
  void UpdateAddButton();
  void PostAlign();
  // Runs a drop with the alignment held and realigns after, also on failure.
  template <class Body> void Dropping(Body&& body);

  QPointer<TvxDaderTabSheet> FSheet;
  QToolButton* FAddButton;
  int FAlignDisabled = 0;
  bool FAligning = false;
  bool FAlignPosted = false;
};

} // namespace vx
