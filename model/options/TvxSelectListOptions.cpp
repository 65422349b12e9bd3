/*
 * Copies the grid options in one batch and passes delivered updates on to the component given at
 * construction. A setter that finds a difference reports it; once the report is delivered,
 * DoUpdated lets the base class act first and then has the component re-apply its control
 * settings.
 */
#include "model/options/TvxSelectListOptions.h"

#include "model/engine/DaderEngine.h"

namespace vx {

// Null is accepted; the options then work without a component.
TvxSelectListOptions::TvxSelectListOptions(DaderEngine* component) : FComponent(component)
{
}

void TvxSelectListOptions::Assign(const TPersistent* source)
{
  const auto* s = dynamic_cast<const TvxSelectListOptions*>(source);
  if (!s)
    return TvxUpdatablePersistent::Assign(source);
  // Twenty setters run here; the batch keeps their reports from reaching the component one by one.
  detail::InBatch(*this, [&] {
    SetUseMSStyleGrouping(s->UseMSStyleGrouping());
    SetAcceptTabs(s->AcceptTabs());
    SetShowToolbarColumn(s->ShowToolbarColumn());
    SetToolbarDeleteAlwaysVisible(s->ToolbarDeleteAlwaysVisible());
    SetSelectColumnWidth(s->SelectColumnWidth());
    SetExpressionColumnWidth(s->ExpressionColumnWidth());
    SetAggregateColumnWidth(s->AggregateColumnWidth());
    SetAliasColumnWidth(s->AliasColumnWidth());
    SetSortTypeColumnWidth(s->SortTypeColumnWidth());
    SetSortOrderColumnWidth(s->SortOrderColumnWidth());
    SetGroupingColumnWidth(s->GroupingColumnWidth());
    SetGroupingTypeColumnWidth(s->GroupingTypeColumnWidth());
    SetConditionsTypeColumnWidth(s->ConditionsTypeColumnWidth());
    SetConditionsColumnWidth(s->ConditionsColumnWidth());
    SetCreateColumnAliasesFromAltNames(s->CreateColumnAliasesFromAltNames());
    SetCreateColumnAliasesForUnnamedColumns(s->CreateColumnAliasesForUnnamedColumns());
    SetResolveColumnNamingConflictsAutomatically(s->ResolveColumnNamingConflictsAutomatically());
    SetOLEDragAndDrop(s->OLEDragAndDrop());
    SetDisableDirectEditingIn(s->DisableDirectEditingIn());
    SetUseCustomExpressionVavezar(s->UseCustomExpressionVavezar());
  });
}

void TvxSelectListOptions::DoUpdated()
{
  TvxUpdatablePersistent::DoUpdated();
  // Without a component the update ends here.
  if (FComponent)
    FComponent->DoUpdateControlParams();
}

} // namespace vx
