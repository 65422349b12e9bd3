/*
 * Copies groups of designer options from one object to another of the same class. Each Assign
 * casts its source, leaves what does not fit to the base class, and otherwise copies through the
 * setters in one batch. A new option has to be added to the matching Assign as well, or a copy
 * keeps its old value.
 */
#include "model/options/TvxDesignerOptions.h"

namespace vx {

void TvxOptionsView::Assign(const TPersistent* source)
{
  // Null fails the cast as well, so the base class decides what happens then.
  const auto* s = dynamic_cast<const TvxOptionsView*>(source);
  if (!s)
    return TvxUpdatablePersistent::Assign(source);
  detail::InBatch(*this, [&] {
    SetSplitterResizeUpdate(s->SplitterResizeUpdate());
    SetTreeMargins(s->TreeMargins());
  });
}

void TvxDesignPaneOptions::Assign(const TPersistent* source)
{
  const auto* s = dynamic_cast<const TvxDesignPaneOptions*>(source);
  if (!s)
    return TvxUpdatablePersistent::Assign(source);
  detail::InBatch(*this, [&] {
    SetLayoutHorzMargin(s->LayoutHorzMargin());
    SetLayoutVertMargin(s->LayoutVertMargin());
    SetLayoutHorzInterval(s->LayoutHorzInterval());
    SetLayoutVertInterval(s->LayoutVertInterval());
  });
}

void TvxDatasourceOptions::Assign(const TPersistent* source)
{
  const auto* s = dynamic_cast<const TvxDatasourceOptions*>(source);
  if (!s)
    return TvxUpdatablePersistent::Assign(source);
  detail::InBatch(*this, [&] {
    SetShowLinkedObjectsButton(s->ShowLinkedObjectsButton());
    SetDefaultTableWidth(s->DefaultTableWidth());
    SetTableWidthMode(s->TableWidthMode());
    SetMaxTableHeight(s->MaxTableHeight());
  });
}

void TvxLinkOptions::Assign(const TPersistent* source)
{
  // A source of a derived class passes too, but only the options listed below are taken from it.
  const auto* s = dynamic_cast<const TvxLinkOptions*>(source);
  if (!s)
    return TvxUpdatablePersistent::Assign(source);
  detail::InBatch(*this, [&] {
    SetLinkManipulations(s->LinkManipulations());
    SetCreateLinksFromRelations(s->CreateLinksFromRelations());
    SetCreateLinksByIdenticalFieldNames(s->CreateLinksByIdenticalFieldNames());
    SetLinkCompatibleTypesOnly(s->LinkCompatibleTypesOnly());
    SetCreateWhereJoinsByDefault(s->CreateWhereJoinsByDefault());
  });
}

} // namespace vx
