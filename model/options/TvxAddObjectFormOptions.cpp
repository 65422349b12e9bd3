/*
 * Keeps the settings of the add-object dialog and copies them between objects. Both Assign methods
 * go through the setters inside one batch instead of writing the fields. The size has two sources:
 * the stored fields, and a query that takes precedence whenever it returns a value.
 */
#include "model/options/TvxAddObjectFormOptions.h"

namespace vx {

void TvxAddObjectSizeConstraints::Assign(const TPersistent* source)
{
  // A null source fails this cast too and is left to the base class, like a source of another
  // type.
  const auto* s = dynamic_cast<const TvxAddObjectSizeConstraints*>(source);
  if (!s)
    return TvxUpdatablePersistent::Assign(source);
  detail::InBatch(*this, [&] {
    SetMinHeight(s->MinHeight());
    SetMinWidth(s->MinWidth());
    SetMaxHeight(s->MaxHeight());
    SetMaxWidth(s->MaxWidth());
  });
}

TvxAddObjectFormOptions::TvxAddObjectFormOptions(DaderEngine* component)
    : FComponent(component), FConstraints(std::make_unique<TvxAddObjectSizeConstraints>(this))
{
  // The dialog needs more room than the declared defaults of its constraints.
  FConstraints->SetMinHeight(430);
  FConstraints->SetMinWidth(430);
}

TvxAddObjectFormOptions::~TvxAddObjectFormOptions() = default;

void TvxAddObjectFormOptions::SetImageListSmall(QObject* list)
{
  // The pointer reads as null once its list is freed, so passing null after that counts as no
  // change and reports nothing.
  if (FImageListSmall == list)
    return;
  FImageListSmall = list;
  NotifyUpdated();
}

void TvxAddObjectFormOptions::SetImageListLarge(QObject* list)
{
  if (FImageListLarge == list)
    return;
  FImageListLarge = list;
  NotifyUpdated();
}

void TvxAddObjectFormOptions::SetConstraints(const TvxAddObjectSizeConstraints* value)
{
  // The values are copied into the existing object, so pointers obtained from Constraints stay
  // valid.
  if (value != FConstraints.get())
    FConstraints->Assign(value);
}

std::optional<QSize> TvxAddObjectFormOptions::FormSize() const
{
  // No installed query and a query without an answer look the same to callers, which then use the
  // stored size.
  return FFormSizeQuery ? FFormSizeQuery() : std::nullopt;
}

int TvxAddObjectFormOptions::Width() const
{
  const std::optional<QSize> size = FormSize();
  return size ? size->width() : FWidth;
}

int TvxAddObjectFormOptions::Height() const
{
  const std::optional<QSize> size = FormSize();
  return size ? size->height() : FHeight;
}

void TvxAddObjectFormOptions::SetWidth(int value)
{
  detail::SetOption(*this, FWidth, value);
  // Read back after the report: if 500 was asked for and the dialog stands at 430, 430 is stored.
  // The correction goes straight to the field, without a second report.
  if (const std::optional<QSize> size = FormSize(); size && size->width() != FWidth)
    FWidth = size->width();
}

void TvxAddObjectFormOptions::SetHeight(int value)
{
  detail::SetOption(*this, FHeight, value);
  if (const std::optional<QSize> size = FormSize(); size && size->height() != FHeight)
    FHeight = size->height();
}

void TvxAddObjectFormOptions::Assign(const TPersistent* source)
{
  const auto* s = dynamic_cast<const TvxAddObjectFormOptions*>(source);
  if (!s)
    return TvxUpdatablePersistent::Assign(source);
  detail::InBatch(*this, [&] {
    SetEnabled(s->Enabled());
    SetShowAsModal(s->ShowAsModal());
    SetListViewStyle(s->ListViewStyle());
    SetImageListSmall(s->ImageListSmall());
    SetImageListLarge(s->ImageListLarge());
    SetImageIndexTables(s->ImageIndexTables());
    SetImageIndexViews(s->ImageIndexViews());
    SetImageIndexProcs(s->ImageIndexProcs());
    SetImageIndexSynonyms(s->ImageIndexSynonyms());
    SetImageIndexQueries(s->ImageIndexQueries());
    SetPosition(s->Position());
    SetConstraints(s->Constraints());
    SetWidth(s->Width());
    SetHeight(s->Height());
    SetTablesVisible(s->TablesVisible());
    SetViewsVisible(s->ViewsVisible());
    SetProceduresVisible(s->ProceduresVisible());
    SetSynonymsVisible(s->SynonymsVisible());
  });
}

} // namespace vx
