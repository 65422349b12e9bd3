/*
 * Collects the database objects and columns a statement uses, as lists of records that pair
 * metadata pointers with cloned names. The add-if-missing methods search first and append only
 * when nothing matches, and AddObjects and AddColumns merge another list by the same search.
 * Matching goes by metadata pointer when one is given and otherwise by name as the context
 * compares names. Records own their names and aliases but only point to the metadata, which must
 * therefore outlive their use.
 */
#include "core/ast/TvxStats.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TastNodeWithList.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/base/VxException.h"
#include "core/context/TvxBaseSQLContext.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"

namespace vx {

namespace {

// A missing name becomes an empty node, never null, so the Assign methods can dereference a
// record's names without a check.
std::unique_ptr<TSQLQualifiedName> CloneName(const TSQLQualifiedName* name, TvxBaseSQLContext* context)
{
  if (name)
    return name->Clone(context);
  return NewNode<TSQLQualifiedName>(context);
}

void AssignName(TSQLQualifiedName& own, const TSQLQualifiedName* source)
{
  // A null source empties the name in place; the record keeps its own node.
  if (source)
    own.Assign(source);
  else
    own.Clear();
}

bool NamesEqual(TvxBaseSQLContext* context, const TSQLQualifiedName* a, const TSQLQualifiedName* b)
{
  // Without a context there are no rules to compare names by, so only the same node, or two nulls,
  // count as equal.
  return context ? context->IsQualifiedNamesEqual(a, b) : a == b;
}

// Appends to target a clone of alias unless target holds an equal identifier.
bool AddAlias(TastIdentifiersList& target, const TastTokenIdentifier* alias)
{
  // Null and empty aliases are passed over, so callers may hand on whatever the statement had.
  if (!alias || alias->Token().isEmpty() || target.FindByIdToken(alias) >= 0)
    return false;
  // The clone is made in the target's context, so the list does not depend on the node the caller
  // passed.
  target.AddNode(CloneNode(alias, target.Context()), false, 0);
  return true;
}

} // namespace

// ---- TvxStatsObject ------------------------------------------------------------

TvxStatsObject::TvxStatsObject(TvxBaseSQLContext* context, TvxMetadataObject* metadataObject,
                               const TSQLQualifiedName* name)
    : FContext(context), FMetadataObject(metadataObject), FObjectName(CloneName(name, context)),
      FAliases(NewNode<TastIdentifiersList>(context))
{
}

TvxStatsObject::~TvxStatsObject() = default;

void TvxStatsObject::Assign(const TPersistent* source)
{
  // A source of another class is left to TPersistent::Assign, and the fields here stay untouched.
  auto* other = AssignSourceAs<TvxStatsObject>(this, source);
  if (!other) {
    TPersistent::Assign(source);
    return;
  }
  // The metadata pointer is shared with the source, while names and aliases are copied by content.
  // FContext stays that of this record.
  FMetadataObject = other->FMetadataObject;
  AssignName(*FObjectName, other->FObjectName.get());
  FAliases->Assign(other->FAliases.get());
}

// ---- TvxStatsColumn ------------------------------------------------------------

TvxStatsColumn::TvxStatsColumn(TvxBaseSQLContext* context, TvxMetadataObject* metadataObject,
                               const TSQLQualifiedName* objectName, TvxMetadataField* metadataField,
                               const TSQLQualifiedName* columnName)
    : FContext(context), FMetadataObject(metadataObject), FMetadataField(metadataField),
      FObjectName(CloneName(objectName, context)), FColumnName(CloneName(columnName, context))
{
}

TvxStatsColumn::~TvxStatsColumn() = default;

void TvxStatsColumn::Assign(const TPersistent* source)
{
  auto* other = AssignSourceAs<TvxStatsColumn>(this, source);
  if (!other) {
    TPersistent::Assign(source);
    return;
  }
  // Both metadata pointers are shared with the source; only the names are copied.
  FMetadataObject = other->FMetadataObject;
  FMetadataField = other->FMetadataField;
  AssignName(*FObjectName, other->FObjectName.get());
  AssignName(*FColumnName, other->FColumnName.get());
}

// ---- TvxStatsObjects -----------------------------------------------------------

TvxStatsObjects::TvxStatsObjects(TvxBaseSQLContext* context) : FContext(context)
{
}

TvxStatsObjects::~TvxStatsObjects() = default;

TvxStatsObject* TvxStatsObjects::GetItems(int index) const
{
  // Checked while still signed: cast to size_t, -1 would become a huge index.
  if (index < 0 || index >= GetCount())
    throw EListError::IndexError(index);
  return FItems[size_t(index)].get();
}

TvxStatsObject* TvxStatsObjects::AddObject(TvxMetadataObject* metadataObject, const TSQLQualifiedName* name)
{
  // Appends without looking for an equal record; AddObjectIfNotExists does that. The list owns the
  // record, and since the vector holds pointers, the one returned stays valid when the list grows.
  FItems.push_back(std::make_unique<TvxStatsObject>(FContext, metadataObject, name));
  return FItems.back().get();
}

TvxStatsObject* TvxStatsObjects::FindObject(TvxMetadataObject* metadataObject,
                                            const TSQLQualifiedName* name) const
{
  for (const auto& item : FItems) {
    // Given metadata, only the pointer counts and the name is ignored. Without it, only records
    // that have no metadata either are compared by name, so a resolved object and an unresolved
    // one of the same name stay two records.
    if (metadataObject) {
      if (item->MetadataObject() == metadataObject)
        return item.get();
    } else if (!item->MetadataObject() && NamesEqual(FContext, item->ObjectName(), name)) {
      return item.get();
    }
  }
  return nullptr;
}

bool TvxStatsObjects::AddObjectIfNotExists(TvxMetadataObject* metadataObject, const TSQLQualifiedName* name,
                                           const TastTokenIdentifier* alias)
{
  TvxStatsObject* record = FindObject(metadataObject, name);
  const bool added = record == nullptr;
  if (added)
    record = AddObject(metadataObject, name);
  // The alias is added to a found record too. Adding one table first as a and then as b returns
  // true, then false, and leaves one record with both aliases.
  AddAlias(*record->Aliases(), alias);
  return added;
}

int TvxStatsObjects::AddObjects(const TvxStatsObjects* other)
{
  // Merging a list into itself is skipped, so the loop never walks the vector that AddObject
  // appends to.
  if (!other || other == this)
    return 0;
  int added = 0;
  for (const auto& item : other->FItems) {
    // Searches the growing list each time, so equal records within other also end up as one. The
    // cost is the product of both lengths.
    TvxStatsObject* record = FindObject(item->MetadataObject(), item->ObjectName());
    if (!record) {
      record = AddObject(item->MetadataObject(), item->ObjectName());
      ++added;
    }
    const TastIdentifiersList* aliases = item->Aliases();
    // Aliases are merged for found records as well, without being counted: if two of three records
    // were known, the result is 1. An item that is no identifier casts to null, which AddAlias
    // skips.
    for (int i = 0; i < aliases->GetCount(); ++i)
      AddAlias(*record->Aliases(), dynamic_cast<const TastTokenIdentifier*>(aliases->GetItems(i)));
  }
  return added;
}

void TvxStatsObjects::Assign(const TPersistent* source)
{
  auto* other = AssignSourceAs<TvxStatsObjects>(this, source);
  if (!other) {
    TPersistent::Assign(source);
    return;
  }
  // Must come before Clear, which would otherwise destroy the records about to be copied.
  if (other == this)
    return;
  Clear();
  // Appends without searching, so the order and number of records match the source.
  for (const auto& item : other->FItems)
    AddObject(item->MetadataObject(), item->ObjectName());
}

// ---- TvxStatsColumns -----------------------------------------------------------

TvxStatsColumns::TvxStatsColumns(TvxBaseSQLContext* context) : FContext(context)
{
}

TvxStatsColumns::~TvxStatsColumns() = default;

TvxStatsColumn* TvxStatsColumns::GetItems(int index) const
{
  if (index < 0 || index >= GetCount())
    throw EListError::IndexError(index);
  return FItems[size_t(index)].get();
}

TvxStatsColumn* TvxStatsColumns::AddColumn(TvxMetadataObject* metadataObject,
                                           const TSQLQualifiedName* objectName,
                                           TvxMetadataField* metadataField,
                                           const TSQLQualifiedName* columnName)
{
  // The record clones both names, so the caller keeps its own nodes.
  FItems.push_back(
      std::make_unique<TvxStatsColumn>(FContext, metadataObject, objectName, metadataField, columnName));
  return FItems.back().get();
}

TvxStatsColumn* TvxStatsColumns::FindColumn(TvxMetadataObject* metadataObject,
                                            const TSQLQualifiedName* objectName,
                                            TvxMetadataField* metadataField,
                                            const TSQLQualifiedName* columnName) const
{
  for (const auto& item : FItems) {
    // Object and column are matched independently, each by pointer when one is given and by name
    // otherwise. A known object with an unresolved column is thus found by object pointer plus
    // column name.
    const bool objectMatches = metadataObject ? item->MetadataObject() == metadataObject
                                              : NamesEqual(FContext, item->ObjectName(), objectName);
    if (!objectMatches)
      continue;
    const bool columnMatches = metadataField ? item->MetadataField() == metadataField
                                             : NamesEqual(FContext, item->ColumnName(), columnName);
    if (columnMatches)
      return item.get();
  }
  return nullptr;
}

bool TvxStatsColumns::AddColumnIfNotExists(TvxMetadataObject* metadataObject,
                                           const TSQLQualifiedName* objectName,
                                           TvxMetadataField* metadataField,
                                           const TSQLQualifiedName* columnName)
{
  // A match leaves the existing record unchanged; nothing from the arguments is merged into it.
  if (FindColumn(metadataObject, objectName, metadataField, columnName))
    return false;
  AddColumn(metadataObject, objectName, metadataField, columnName);
  return true;
}

int TvxStatsColumns::AddColumns(const TvxStatsColumns* other)
{
  if (!other || other == this)
    return 0;
  int added = 0;
  // Counts only records really appended: of five columns with two already known, the result is 3,
  // or less if the other three repeat each other.
  for (const auto& item : other->FItems)
    if (AddColumnIfNotExists(item->MetadataObject(), item->ObjectName(), item->MetadataField(),
                             item->ColumnName()))
      ++added;
  return added;
}

void TvxStatsColumns::Assign(const TPersistent* source)
{
  auto* other = AssignSourceAs<TvxStatsColumns>(this, source);
  if (!other) {
    TPersistent::Assign(source);
    return;
  }
  if (other == this)
    return;
  // Old records are destroyed here, so pointers obtained from GetItems, AddColumn or FindColumn
  // before the call must not be used afterwards.
  Clear();
  for (const auto& item : other->FItems)
    AddColumn(item->MetadataObject(), item->ObjectName(), item->MetadataField(), item->ColumnName());
}

} // namespace vx
