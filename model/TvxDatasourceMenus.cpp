// The popup menus of datasource windows and the linked-objects submenu.
#include "model/TvxDatasource.h"

#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataQualifiedNamesList.h"
#include "metadata/TvxMetadataRelation.h"
#include "model/TvxLink.h"
#include "model/TvxPopupMenu.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/DaderEngine.h"

#include <algorithm>

namespace vx {

// Wraps an action without parameters in the handler form PopupMenuAddItem expects and adds it at
// the top level, since the parent is null. Component() is used without a check, so the engine must
// exist; GetPopupMenu tests that before any entry is added.
void TvxDatasource::AddPopupMenuEntry(const TvxMessageKey& key, std::function<void()> action, bool isDefault)
{
  Component()->PopupMenuAddItem(
      nullptr, LocalizedMessage(key), [action = std::move(action)](TvxMenuItem&) { action(); }, isDefault,
      false, true);
}

TvxMenuItem* TvxDatasource::AddLinkedObjectsEntry()
{
  // The entry is added even when no metadata object is bound, but then the last argument is false
  // and the submenu stays empty.
  const bool bound = GetMetadataObject() != nullptr;
  TvxMenuItem* entry =
      Component()->PopupMenuAddItem(nullptr, LocalizedMessage(vxRDAddLinkedObject), {}, false, false, bound);
  if (bound)
    FillLinkedObjectsPopupMenu(entry);
  return entry;
}

void TvxDatasource::AddAutofitHeightEntry()
{
  AddPopupMenuEntry(vxRDAftofitHeight, [this] { TuneHeightEvent(); });
}

void TvxDatasource::TuneHeightEvent()
{
  if (IvxDatasourceControl* window = GetIDSControl())
    window->SetOptimalHeight();
}

// Builds the menu in the engine's own TvxPopupMenu and returns its address, so the caller gets no
// menu of its own. The entries must be added between PopupMenuStart and PopupMenuCompleted.
TvxPopupMenu* TvxDatasource::GetPopupMenu(IvxDesignerControl* forControl)
{
  DaderEngine* engine = Component();
  if (!engine)
    return nullptr;
  engine->PopupMenuStart();
  AddPopupMenuEntry(vxRDCheckAll, [this] { CheckAllEvent(); });
  AddPopupMenuEntry(vxRDUncheckAll, [this] { UncheckAllEvent(); });
  engine->PopupMenuAddItem(nullptr, QStringLiteral("-"), {}, false, false, true);
  // The rest depends on the kind of datasource: TvxDataSourceObject and TvxDatasourceDader have
  // their own AddPopupMenuEntries, with other entries in another order.
  AddPopupMenuEntries();
  engine->PopupMenuCompleted(this, forControl);
  return &engine->PopupMenu();
}

void TvxDatasource::AddPopupMenuEntries()
{
  AddPopupMenuEntry(vxRDRemove, [this] { RemoveEvent(); });
  AddPopupMenuEntry(
      vxRDEdit, [this] { EditPropsEvent(); }, true);
  AddAutofitHeightEntry();
  AddLinkedObjectsEntry();
}

void TvxDataSourceObject::AddPopupMenuEntries()
{
  AddPopupMenuEntry(vxRDRemove, [this] { RemoveEvent(); });
  if (CTESubDader())
    AddPopupMenuEntry(vxRDDeleteCTE, [this] {
      // Asked again at click time, because the answer from when the menu was built may no longer
      // hold.
      if (TvxSubDader* cte = CTESubDader())
        cte->RemoveCTEEvent();
    });
  AddLinkedObjectsEntry();
  AddPopupMenuEntry(
      vxRDEdit, [this] { EditPropsEvent(); }, true);
  AddAutofitHeightEntry();
}

void TvxDatasourceDader::AddPopupMenuEntries()
{
  AddPopupMenuEntry(vxRDSwitchToDerivedTable, [this] { SwitchToDerivedTableEvent(); });
  AddPopupMenuEntry(vxRDRemove, [this] { RemoveEvent(); });
  AddPopupMenuEntry(
      vxRDEdit, [this] { EditPropsEvent(); }, true);
  AddAutofitHeightEntry();
}

void TvxDatasourceDader::SwitchToSubqueryTab()
{
  if (TvxSubDader* query = SubDader(); query && Component())
    Component()->SetActiveSubquery(query);
}

// ---- Linked objects ------------------------------------------------------------------------

namespace {

// One line of the submenu: the object at the other end, the relation leading there, and the name
// that serves as both sort key and caption.
struct TLinkedEntry {
  TvxMetadataObject* Other;
  TvxMetadataRelation* Relation;
  QString Name;
};

// A missing or empty list gives null, which FieldText turns into an empty string, so captions can
// be built without further checks.
TSQLQualifiedName* FirstField(const TvxMetadataQualifiedNamesList* fields)
{
  return fields && fields->Count() > 0 ? fields->Items(0) : nullptr;
}

QString FieldText(TSQLQualifiedName* name)
{
  return name ? name->GetQualifiedNameWithoutQuotes() : QString();
}

} // namespace

void TvxDatasource::FillLinkedObjectsPopupMenu(TvxMenuItem* parent)
{
  DaderEngine* engine = Component();
  TvxMetadataObject* object = GetMetadataObject();
  if (!engine || !parent)
    return;
  // Relations already drawn as links at this datasource; their entries are ticked below.
  // GetRelation finds only relations of one field pair, so a relation over several fields is not
  // ticked.
  std::vector<TvxMetadataRelation*> used;
  if (FUnionSubDader && FUnionSubDader->FromGroup()) {
    std::vector<TvxLink*> links;
    FUnionSubDader->FromGroup()->GetLinksRecursive(links);
    for (TvxLink* link : links)
      if (link->LeftDatasource() == this || link->RightDatasource() == this)
        if (TvxMetadataRelation* relation = link->GetRelation())
          used.push_back(relation);
  }
  TSQLVavezar* vavezar = SQLContext()->SQLVavezarMetadata();
  bool any = false;
  // The objects this one refers to, then those that refer to it; image 0 and 1.
  for (int part = 0; part < 2 && object; ++part) {
    const bool referencing = part == 0;
    std::vector<TLinkedEntry> entries;
    for (TvxMetadataRelation* relation :
         referencing ? object->GetReferencingRelations() : object->GetReferencedRelations()) {
      if (relation->KeyFields()->Count() == 0 || relation->ChildFields()->Count() == 0)
        continue;
      // Inverted() swaps the ends. In part 0 the other object is the child end of a plain relation
      // and the key end of an inverted one; in part 1 it is the reverse.
      const bool childIsOther = referencing != relation->Inverted();
      TvxMetadataObject* other =
          childIsOther ? relation->ChildMetadataObject() : relation->KeyMetadataObject();
      if (!other)
        continue;
      entries.push_back({other, relation, other->GetNameAsString(true, true, true, vavezar)});
    }
    // The stable sort leaves relations with equal names in the order the metadata lists them.
    std::stable_sort(entries.begin(), entries.end(), [](const TLinkedEntry& a, const TLinkedEntry& b) {
      return QString::compare(a.Name, b.Name, Qt::CaseInsensitive) < 0;
    });
    for (const TLinkedEntry& entry : entries) {
      // Several relations to one object would give equal captions, so a field is added. With two
      // relations to Orders, part 0 shows "Orders.CustomerID", the other side's first field, and
      // part 1 shows "Orders (ID)", this side's first field.
      const auto count = std::count_if(entries.begin(), entries.end(),
                                       [&](const TLinkedEntry& e) { return e.Other == entry.Other; });
      QString caption = entry.Name;
      if (count > 1) {
        const bool childIsOther = referencing != entry.Relation->Inverted();
        const TvxMetadataQualifiedNamesList* otherFields =
            childIsOther ? entry.Relation->ChildFields() : entry.Relation->KeyFields();
        const TvxMetadataQualifiedNamesList* ownFields =
            childIsOther ? entry.Relation->KeyFields() : entry.Relation->ChildFields();
        caption += referencing ? QLatin1Char('.') + FieldText(FirstField(otherFields))
                               : QStringLiteral(" (") + FieldText(FirstField(ownFields)) + QLatin1Char(')');
      }
      // The relation travels as the item's tag object, which is where AddLinkedObject reads it
      // back from the clicked item.
      TvxMenuItem* item = engine->PopupMenuAddItem(
          parent, caption, [this](TvxMenuItem& clicked) { AddLinkedObject(clicked); }, false,
          std::find(used.begin(), used.end(), entry.Relation) != used.end(), true, entry.Relation);
      item->ImageIndex = referencing ? 0 : 1;
      any = true;
    }
  }
  if (!any)
    engine->PopupMenuAddItem(parent, LocalizedMessage(vxRDNoLinkedObjects), {}, false, false, false);
}

// Turns the clicked relation into links, one for each field pair. An item without a relation, or a
// datasource outside a query or without metadata, does nothing.
void TvxDatasource::AddLinkedObject(TvxMenuItem& item)
{
  auto* relation = dynamic_cast<TvxMetadataRelation*>(item.TagObject);
  TvxUnionSubDader* query = FUnionSubDader;
  TvxMetadataObject* object = GetMetadataObject();
  if (!relation || !query || !object)
    return;
  // The other end: a datasource of the object already in the query, else a new one.
  auto otherSide = [&](TvxMetadataObject* other) -> TvxDatasource* {
    if (!other)
      return nullptr;
    // Skipping this datasource matters for a table related to itself: the other end must be a
    // second datasource of the same object, not this one.
    for (TvxDatasource* datasource : query->GetDatasources())
      if (datasource != this && datasource->GetMetadataObject() == other)
        return datasource;
    return query->AddObject(other);
  };
  WithBatch(query, [&] {
    // When the object is at both ends of the relation, this datasource takes the key side.
    const bool isKey = relation->KeyMetadataObject() == object;
    TvxDatasource* keySide = isKey ? this : otherSide(relation->KeyMetadataObject());
    TvxDatasource* childSide = isKey ? otherSide(relation->ChildMetadataObject()) : this;
    if (!keySide || !childSide)
      return;
    // Lists of unequal length are paired up to the shorter one: 2 key fields and 3 child fields
    // give 2 links.
    const int pairs = std::min(relation->KeyFields()->Count(), relation->ChildFields()->Count());
    for (int i = 0; i < pairs; ++i) {
      const TSQLQualifiedName* keyField = relation->KeyFields()->Items(i);
      const TSQLQualifiedName* childField = relation->ChildFields()->Items(i);
      // Looked up in both directions, so choosing the same relation again adds no second link for
      // a pair that is already joined.
      if (!query->FindLink(keySide, keyField, childSide, childField) &&
          !query->FindLink(childSide, childField, keySide, keyField))
        query->AddLink(keySide, keyField, childSide, childField);
    }
    if (IvxUnionSubDaderControl* page = query->GetIUnionPage())
      page->EnsureDatasourceVisible(childSide->GetControls(0));
  });
}

} // namespace vx
