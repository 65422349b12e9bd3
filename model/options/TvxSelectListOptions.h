/*
 * Stores the settings of the columns grid and tells a component when they change. The ordinary
 * setters compare, store and report; DoUpdated then reaches the component through the pointer
 * given at construction. The two column sets are bit masks built with AffectedColumnBit and are
 * written without a report. Former width names are accepted by setters that forward to the present
 * ones, so both spellings share one field.
 */
#pragma once

#include "core/base/TvxUpdatablePersistent.h"
#include "model/VxDesignerTypes.h"
#include "model/options/VxOptionProperty.h"

#include <cstdint>

namespace vx {

// A forward declaration is enough, as this header just keeps a pointer; the call on it is made in
// the source file.
class DaderEngine;

// Columns of the columns grid that some options apply to, as a set of bits.
enum TvxAffectedColumnsItems { vxColumnExpressions, vxColumnConditions };
using TvxAffectedColumns = std::uint8_t;
// Turns an enumerator into its own bit: vxColumnExpressions is 0 and gives 1, vxColumnConditions
// is 1 and gives 2, so both together are 3. The order of the enumerators is therefore part of a
// stored value, and the eight-bit type has room for eight of them.
constexpr TvxAffectedColumns AffectedColumnBit(TvxAffectedColumnsItems item)
{
  return TvxAffectedColumns(1u << unsigned(item));
}

// The columns grid and the select items. After each delivered change the component
// re-applies its visual settings when its controls exist.
class TvxSelectListOptions : public TvxUpdatablePersistent {
  // The toolbar images and the former width names have setters but no entry here, so the Qt
  // property system does not list them.
  Q_GADGET
  Q_PROPERTY(bool UseMSStyleGrouping READ UseMSStyleGrouping WRITE SetUseMSStyleGrouping)
  Q_PROPERTY(bool AcceptTabs READ AcceptTabs WRITE SetAcceptTabs)
  Q_PROPERTY(bool ShowToolbarColumn READ ShowToolbarColumn WRITE SetShowToolbarColumn)
  Q_PROPERTY(
      bool ToolbarDeleteAlwaysVisible READ ToolbarDeleteAlwaysVisible WRITE SetToolbarDeleteAlwaysVisible)
  Q_PROPERTY(int SelectColumnWidth READ SelectColumnWidth WRITE SetSelectColumnWidth)
  Q_PROPERTY(int ExpressionColumnWidth READ ExpressionColumnWidth WRITE SetExpressionColumnWidth)
  Q_PROPERTY(int AggregateColumnWidth READ AggregateColumnWidth WRITE SetAggregateColumnWidth)
  Q_PROPERTY(int AliasColumnWidth READ AliasColumnWidth WRITE SetAliasColumnWidth)
  Q_PROPERTY(int SortTypeColumnWidth READ SortTypeColumnWidth WRITE SetSortTypeColumnWidth)
  Q_PROPERTY(int SortOrderColumnWidth READ SortOrderColumnWidth WRITE SetSortOrderColumnWidth)
  Q_PROPERTY(int GroupingColumnWidth READ GroupingColumnWidth WRITE SetGroupingColumnWidth)
  Q_PROPERTY(int GroupingTypeColumnWidth READ GroupingTypeColumnWidth WRITE SetGroupingTypeColumnWidth)
  Q_PROPERTY(int ConditionsTypeColumnWidth READ ConditionsTypeColumnWidth WRITE SetConditionsTypeColumnWidth)
  Q_PROPERTY(int ConditionsColumnWidth READ ConditionsColumnWidth WRITE SetConditionsColumnWidth)
  Q_PROPERTY(bool ShowNullOrderingInSortTypeColumn READ ShowNullOrderingInSortTypeColumn WRITE
                 SetShowNullOrderingInSortTypeColumn)
  Q_PROPERTY(bool CreateColumnAliasesFromAltNames READ CreateColumnAliasesFromAltNames WRITE
                 SetCreateColumnAliasesFromAltNames)
  Q_PROPERTY(bool CreateColumnAliasesForUnnamedColumns READ CreateColumnAliasesForUnnamedColumns WRITE
                 SetCreateColumnAliasesForUnnamedColumns)
  Q_PROPERTY(bool ResolveColumnNamingConflictsAutomatically READ ResolveColumnNamingConflictsAutomatically
                 WRITE SetResolveColumnNamingConflictsAutomatically)
  Q_PROPERTY(bool OLEDragAndDrop READ OLEDragAndDrop WRITE SetOLEDragAndDrop)
  Q_PROPERTY(quint8 DisableDirectEditingIn READ DisableDirectEditingIn WRITE SetDisableDirectEditingIn)
  Q_PROPERTY(
      quint8 UseCustomExpressionVavezar READ UseCustomExpressionVavezar WRITE SetUseCustomExpressionVavezar)
public:
  // Takes the component and not a batch parent. The options keep the bare pointer and do not
  // delete it, so the component has to live as long as updates can arrive.
  explicit TvxSelectListOptions(DaderEngine* component = nullptr);
  // Every property except ShowNullOrderingInSortTypeColumn and the toolbar images.
  void Assign(const TPersistent* source) override;

  DaderEngine* Component() const { return FComponent; }

  VX_OPTION_PROPERTY(bool, UseMSStyleGrouping)
  VX_OPTION_PROPERTY(bool, AcceptTabs)
  VX_OPTION_PROPERTY(bool, ShowToolbarColumn)
  VX_OPTION_PROPERTY(bool, ToolbarDeleteAlwaysVisible)
  VX_OPTION_PROPERTY(int, SelectColumnWidth)
  VX_OPTION_PROPERTY(int, ExpressionColumnWidth)
  VX_OPTION_PROPERTY(int, AggregateColumnWidth)
  VX_OPTION_PROPERTY(int, AliasColumnWidth)
  VX_OPTION_PROPERTY(int, SortTypeColumnWidth)
  VX_OPTION_PROPERTY(int, SortOrderColumnWidth)
  VX_OPTION_PROPERTY(int, GroupingColumnWidth)
  VX_OPTION_PROPERTY(int, GroupingTypeColumnWidth)
  VX_OPTION_PROPERTY(int, ConditionsTypeColumnWidth)
  VX_OPTION_PROPERTY(int, ConditionsColumnWidth)
  VX_OPTION_PROPERTY(bool, ShowNullOrderingInSortTypeColumn)
  VX_OPTION_PROPERTY(bool, CreateColumnAliasesFromAltNames)
  VX_OPTION_PROPERTY(bool, CreateColumnAliasesForUnnamedColumns)
  VX_OPTION_PROPERTY(bool, ResolveColumnNamingConflictsAutomatically)
  VX_OPTION_PROPERTY(TvxImageRef, ToolbarImageUp)
  VX_OPTION_PROPERTY(TvxImageRef, ToolbarImageDown)
  VX_OPTION_PROPERTY(TvxImageRef, ToolbarImageInsert)
  VX_OPTION_PROPERTY(TvxImageRef, ToolbarImageDelete)
  VX_OPTION_PROPERTY(TvxImageRef, ToolbarImageCollapse)
  VX_OPTION_PROPERTY(TvxImageRef, ToolbarImageExpand)
  VX_OPTION_PROPERTY(bool, OLEDragAndDrop)
  VX_PLAIN_OPTION_PROPERTY(TvxAffectedColumns, DisableDirectEditingIn)
  VX_PLAIN_OPTION_PROPERTY(TvxAffectedColumns, UseCustomExpressionVavezar)

  // Former names of the widths, write-only and never stored: forms saved with them
  // load into the current properties.
  void SetDefSelectColumnWidth(int value) { SetSelectColumnWidth(value); }
  // This and its neighbours call the current setter, so a width loaded under an old name is
  // compared and reported like a new one.
  void SetDefExpressionColumnWidth(int value) { SetExpressionColumnWidth(value); }
  void SetDefAggregateColumnWidth(int value) { SetAggregateColumnWidth(value); }
  void SetDefAliasColumnWidth(int value) { SetAliasColumnWidth(value); }
  void SetDefSortTypeColumnWidth(int value) { SetSortTypeColumnWidth(value); }
  void SetDefSortOrderColumnWidth(int value) { SetSortOrderColumnWidth(value); }
  void SetDefGroupingColumnWidth(int value) { SetGroupingColumnWidth(value); }
  void SetDefGroupingTypeColumnWidth(int value) { SetGroupingTypeColumnWidth(value); }
  void SetDefConditionsTypeColumnWidth(int value) { SetConditionsTypeColumnWidth(value); }
  // The old name has Condition in the singular; it stands for the width of the conditions column,
  // not of the conditions type column handled just above.
  void SetDefConditionColumnWidth(int value) { SetConditionsColumnWidth(value); }

protected:
  void DoUpdated() override;

private:
  // Static, since it runs in the member initialisers below, before the object is complete. The
  // name has to be Latin-1 text.
  static TvxImageRef ToolbarImage(const char* name)
  {
    return TvxImageRef{QString::fromLatin1(name), {}, false};
  }

  // Null when no component was given; DoUpdated tests for that.
  DaderEngine* FComponent;
  bool FUseMSStyleGrouping = false;
  bool FAcceptTabs = true;
  bool FShowToolbarColumn = false;
  bool FToolbarDeleteAlwaysVisible = true;
  // Starting widths of the ten grid columns; the setters store a width as given, without clamping.
  int FSelectColumnWidth = 40;
  int FExpressionColumnWidth = 100;
  int FAggregateColumnWidth = 80;
  int FAliasColumnWidth = 60;
  int FSortTypeColumnWidth = 60;
  int FSortOrderColumnWidth = 55;
  int FGroupingColumnWidth = 70;
  int FGroupingTypeColumnWidth = 80;
  int FConditionsTypeColumnWidth = 80;
  int FConditionsColumnWidth = 80;
  bool FShowNullOrderingInSortTypeColumn = false;
  bool FCreateColumnAliasesFromAltNames = false;
  bool FCreateColumnAliasesForUnnamedColumns = true;
  bool FResolveColumnNamingConflictsAutomatically = false;
  TvxImageRef FToolbarImageUp = ToolbarImage("VXRDGRIDTOOLBAR_UP");
  TvxImageRef FToolbarImageDown = ToolbarImage("VXRDGRIDTOOLBAR_DOWN");
  TvxImageRef FToolbarImageInsert = ToolbarImage("VXRDGRIDTOOLBAR_INSERT");
  TvxImageRef FToolbarImageDelete = ToolbarImage("VXRDGRIDTOOLBAR_DELETE");
  TvxImageRef FToolbarImageCollapse = ToolbarImage("VXRDGRIDTOOLBAR_COLLAPSE");
  TvxImageRef FToolbarImageExpand = ToolbarImage("VXRDGRIDTOOLBAR_EXPAND");
  bool FOLEDragAndDrop = false;
  // No column is in the set at first. Writing it raises no report, so the component is not asked
  // to re-apply its settings on account of this field alone.
  TvxAffectedColumns FDisableDirectEditingIn = 0;
  // Both bits are set, 1 | 2 = 3, so both columns are in the set from the start. It too is written
  // without a report.
  TvxAffectedColumns FUseCustomExpressionVavezar =
      AffectedColumnBit(vxColumnExpressions) | AffectedColumnBit(vxColumnConditions);
};

} // namespace vx
