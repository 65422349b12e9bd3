/*
 * Copies, validates and orders the settings of a field list and its four columns. A column's
 * Assign falls back on its base class when the source is of another kind, so two different columns
 * still exchange the settings they share. The owner passes itself to the columns as their parent;
 * a delivered change reaches its DoUpdated, which rebuilds the draw order before passing the
 * update on.
 */
#include "model/options/TvxFieldsListOptions.h"

#include "core/lang/VxMessages.h"

#include <algorithm>

namespace vx {

// The last stop for columns: a source that is no column at all goes on to the update base class.
void TvxFieldsListBaseColumnOptions::Assign(const TPersistent* source)
{
  const auto* s = dynamic_cast<const TvxFieldsListBaseColumnOptions*>(source);
  if (!s)
    return TvxUpdatablePersistent::Assign(source);
  detail::InBatch(*this, [&] {
    SetVisible(s->Visible());
    SetDrawOrder(s->DrawOrder());
    SetWidth(s->Width());
    SetMargin(s->Margin());
    SetPrefix(s->Prefix());
    SetSuffix(s->Suffix());
  });
}

// Given a mark column, which has no font, the cast fails and the base copies the six shared
// settings; the font here stays as it was.
void TvxFieldsListBaseTextColumnOptions::Assign(const TPersistent* source)
{
  const auto* s = dynamic_cast<const TvxFieldsListBaseTextColumnOptions*>(source);
  if (!s)
    return TvxFieldsListBaseColumnOptions::Assign(source);
  detail::InBatch(*this, [&] {
    TvxFieldsListBaseColumnOptions::Assign(source);
    SetFontStyle(s->FontStyle());
    SetFontColor(s->FontColor());
  });
}

TvxFieldsListMarkColumnOptions::TvxFieldsListMarkColumnOptions(IvxBatchUpdatable* parent)
    : TvxFieldsListBaseColumnOptions(parent)
{
  // Written to the fields and not through setters, so nothing is reported to the parent, which may
  // itself still be under construction.
  FDrawOrder = 0;
  FWidth = 10;
  FMargin = 0;
}

void TvxFieldsListMarkColumnOptions::Assign(const TPersistent* source)
{
  const auto* s = dynamic_cast<const TvxFieldsListMarkColumnOptions*>(source);
  if (!s)
    return TvxFieldsListBaseColumnOptions::Assign(source);
  detail::InBatch(*this, [&] {
    TvxFieldsListBaseColumnOptions::Assign(source);
    SetPKIcon(s->PKIcon());
  });
}

TvxFieldsListNameColumnOptions::TvxFieldsListNameColumnOptions(IvxBatchUpdatable* parent)
    : TvxFieldsListBaseTextColumnOptions(parent)
{
  FDrawOrder = 1;
}

void TvxFieldsListNameColumnOptions::Assign(const TPersistent* source)
{
  // A type column fails this cast but passes the one in the base class, so it hands over its font
  // and shared settings while PKFontStyle and PKFontColor stay.
  const auto* s = dynamic_cast<const TvxFieldsListNameColumnOptions*>(source);
  if (!s)
    return TvxFieldsListBaseTextColumnOptions::Assign(source);
  detail::InBatch(*this, [&] {
    TvxFieldsListBaseTextColumnOptions::Assign(source);
    SetPKFontStyle(s->PKFontStyle());
    SetPKFontColor(s->PKFontColor());
  });
}

TvxFieldsListTypeColumnOptions::TvxFieldsListTypeColumnOptions(IvxBatchUpdatable* parent)
    : TvxFieldsListBaseTextColumnOptions(parent)
{
  FDrawOrder = 2;
  FMargin = 3;
  FFontColor = clGrayText;
}

void TvxFieldsListTypeColumnOptions::Assign(const TPersistent* source)
{
  const auto* s = dynamic_cast<const TvxFieldsListTypeColumnOptions*>(source);
  if (!s)
    return TvxFieldsListBaseTextColumnOptions::Assign(source);
  detail::InBatch(*this, [&] {
    TvxFieldsListBaseTextColumnOptions::Assign(source);
    SetFieldTypeCase(s->FieldTypeCase());
  });
}

TvxFieldsListDescriptionColumnOptions::TvxFieldsListDescriptionColumnOptions(IvxBatchUpdatable* parent)
    : TvxFieldsListBaseTextColumnOptions(parent)
{
  FVisible = false;
  FDrawOrder = 3;
  FMargin = 3;
  FFontColor = clGrayText;
}

void TvxFieldsListDescriptionColumnOptions::Assign(const TPersistent* source)
{
  TvxFieldsListBaseTextColumnOptions::Assign(source);
}

// ---- TvxFieldsListOptions ------------------------------------------------------------------

TvxFieldsListOptions::TvxFieldsListOptions(IvxBatchUpdatable* parent)
    : TvxUpdatablePersistent(parent),
      FMarkColumnOptions(std::make_unique<TvxFieldsListMarkColumnOptions>(this)),
      FNameColumnOptions(std::make_unique<TvxFieldsListNameColumnOptions>(this)),
      FTypeColumnOptions(std::make_unique<TvxFieldsListTypeColumnOptions>(this)),
      FDescriptionColumnOptions(std::make_unique<TvxFieldsListDescriptionColumnOptions>(this))
{
  // The array holds null pointers until this first sort; with the defaults it becomes mark 0, name
  // 1, type 2, description 3.
  SortColumns();
}

TvxFieldsListOptions::~TvxFieldsListOptions() = default;

// Refills the array and sorts it without looking at Visible, so hidden columns stay in it. If the
// name column moves from 1 to 5, the result is mark 0, type 2, description 3, name 5.
void TvxFieldsListOptions::SortColumns()
{
  FColumnsByDrawOrder = {FMarkColumnOptions.get(), FNameColumnOptions.get(), FTypeColumnOptions.get(),
                         FDescriptionColumnOptions.get()};
  std::sort(FColumnsByDrawOrder.begin(), FColumnsByDrawOrder.end(),
            [](const auto* a, const auto* b) { return a->DrawOrder() < b->DrawOrder(); });
}

// Sorts before the base class runs, so whatever that informs finds the new order. Until this call
// the array still has the order from before the change.
void TvxFieldsListOptions::DoUpdated()
{
  SortColumns();
  TvxUpdatablePersistent::DoUpdated();
}

// The column object is kept and its settings are overwritten, so pointers obtained from
// MarkColumnOptions stay valid.
void TvxFieldsListOptions::SetMarkColumnOptions(const TvxFieldsListMarkColumnOptions* value)
{
  if (value != FMarkColumnOptions.get())
    FMarkColumnOptions->Assign(value);
}

void TvxFieldsListOptions::SetNameColumnOptions(const TvxFieldsListNameColumnOptions* value)
{
  if (value != FNameColumnOptions.get())
    FNameColumnOptions->Assign(value);
}

void TvxFieldsListOptions::SetTypeColumnOptions(const TvxFieldsListTypeColumnOptions* value)
{
  if (value != FTypeColumnOptions.get())
    FTypeColumnOptions->Assign(value);
}

void TvxFieldsListOptions::SetDescriptionColumnOptions(const TvxFieldsListDescriptionColumnOptions* value)
{
  if (value != FDescriptionColumnOptions.get())
    FDescriptionColumnOptions->Assign(value);
}

void TvxFieldsListOptions::SetCollapseExpandButtonLocation(TAlign value)
{
  if (value == FCollapseExpandButtonLocation)
    return;
  // Checked before the store, so the field holds either alTop or alBottom; Assign relies on this,
  // since its source has passed the same check.
  if (value != alTop && value != alBottom)
    throw Exception(LocalizedMessage(vxRDFieldsListBadCollapseExpandButtonLocation));
  FCollapseExpandButtonLocation = value;
  NotifyUpdated();
}

void TvxFieldsListOptions::Assign(const TPersistent* source)
{
  const auto* s = dynamic_cast<const TvxFieldsListOptions*>(source);
  if (!s)
    return TvxUpdatablePersistent::Assign(source);
  detail::InBatch(*this, [&] {
    SetMarkColumnOptions(s->MarkColumnOptions());
    SetNameColumnOptions(s->NameColumnOptions());
    SetTypeColumnOptions(s->TypeColumnOptions());
    SetDescriptionColumnOptions(s->DescriptionColumnOptions());
    SetSortType(s->SortType());
    SetHideAsteriskItem(s->HideAsteriskItem());
    SetSelectAllFieldsByDefault(s->SelectAllFieldsByDefault());
    SetShowCollapseExpandButton(s->ShowCollapseExpandButton());
    SetCollapseExpandButtonLocation(s->CollapseExpandButtonLocation());
  });
}

} // namespace vx
