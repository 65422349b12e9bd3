#include "core/ast/TvxStats.h"

#include "core/base/VxException.h"

namespace vx {

TvxStatsObject::TvxStatsObject(TvxBaseSQLContext* context, TvxMetadataObject* metadataObject)
    : FContext(context), FMetadataObject(metadataObject)
{
}

void TvxStatsObject::Assign(const TPersistent* source)
{
  if (auto* other = dynamic_cast<const TvxStatsObject*>(source))
    FMetadataObject = other->FMetadataObject;
  else
    TPersistent::Assign(source);
}

TvxStatsColumn::TvxStatsColumn(TvxBaseSQLContext* context, TvxMetadataObject* metadataObject,
                               TvxMetadataField* metadataField)
    : FContext(context), FMetadataObject(metadataObject), FMetadataField(metadataField)
{
}

void TvxStatsColumn::Assign(const TPersistent* source)
{
  if (auto* other = dynamic_cast<const TvxStatsColumn*>(source)) {
    FMetadataObject = other->FMetadataObject;
    FMetadataField = other->FMetadataField;
  } else {
    TPersistent::Assign(source);
  }
}

TvxStatsObject* TvxStatsObjects::GetItems(int index) const
{
  if (index < 0 || index >= GetCount())
    throw EListError::IndexError(index);
  return FItems[size_t(index)].get();
}

TvxStatsObject* TvxStatsObjects::AddObject(TvxMetadataObject* metadataObject)
{
  FItems.push_back(std::make_unique<TvxStatsObject>(FContext, metadataObject));
  return FItems.back().get();
}

TvxStatsObject* TvxStatsObjects::FindObject(TvxMetadataObject* metadataObject) const
{
  for (const auto& item : FItems)
    if (item->MetadataObject() == metadataObject)
      return item.get();
  return nullptr;
}

int TvxStatsObjects::AddObjects(const TvxStatsObjects* other)
{
  if (!other)
    return 0;
  int added = 0;
  for (const auto& item : other->FItems)
    if (!FindObject(item->MetadataObject())) {
      AddObject(item->MetadataObject());
      ++added;
    }
  return added;
}

void TvxStatsObjects::Assign(const TPersistent* source)
{
  auto* other = dynamic_cast<const TvxStatsObjects*>(source);
  if (!other) {
    TPersistent::Assign(source);
    return;
  }
  Clear();
  for (const auto& item : other->FItems)
    AddObject(item->MetadataObject());
}

TvxStatsColumn* TvxStatsColumns::GetItems(int index) const
{
  if (index < 0 || index >= GetCount())
    throw EListError::IndexError(index);
  return FItems[size_t(index)].get();
}

TvxStatsColumn* TvxStatsColumns::AddColumn(TvxMetadataObject* metadataObject, TvxMetadataField* metadataField)
{
  FItems.push_back(std::make_unique<TvxStatsColumn>(FContext, metadataObject, metadataField));
  return FItems.back().get();
}

TvxStatsColumn* TvxStatsColumns::FindColumn(TvxMetadataObject* metadataObject,
                                            TvxMetadataField* metadataField) const
{
  for (const auto& item : FItems)
    if (item->MetadataObject() == metadataObject && item->MetadataField() == metadataField)
      return item.get();
  return nullptr;
}

int TvxStatsColumns::AddColumns(const TvxStatsColumns* other)
{
  if (!other)
    return 0;
  int added = 0;
  for (const auto& item : other->FItems)
    if (!FindColumn(item->MetadataObject(), item->MetadataField())) {
      AddColumn(item->MetadataObject(), item->MetadataField());
      ++added;
    }
  return added;
}

void TvxStatsColumns::Assign(const TPersistent* source)
{
  auto* other = dynamic_cast<const TvxStatsColumns*>(source);
  if (!other) {
    TPersistent::Assign(source);
    return;
  }
  Clear();
  for (const auto& item : other->FItems)
    AddColumn(item->MetadataObject(), item->MetadataField());
}

} // namespace vx
