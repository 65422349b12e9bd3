/*
 * Copies tree settings from one options object to another and holds the two setters that need more
 * than a plain assignment. Each Assign tests the source's type, then runs the ordinary setters
 * inside one batch. The metadata version first calls the base version for the shared settings, so
 * a setting added to either class needs a line in that class's Assign to be copied.
 */
#include "designer/frame/TvxTreeOptions.h"

namespace vx {

void TvxTreeOptions::SetTreeWidth(int value)
{
  // A negative width is dropped and the old one stays: after 150, a call with -5 leaves 150, while
  // 0 is stored.
  if (value >= 0)
    detail::SetOption(*this, FTreeWidth, value);
}

void TvxTreeOptions::Assign(const TPersistent* source)
{
  // The cast gives null for a null source as well as for another type; both go to the base class.
  const auto* s = dynamic_cast<const TvxTreeOptions*>(source);
  if (!s)
    return TvxUpdatablePersistent::Assign(source);
  // TreeWidth is left out on purpose, as the class comment says; adding it here would overwrite
  // the splitter position.
  detail::InBatch(*this, [&] {
    SetTreeVisible(s->TreeVisible());
    SetTreeColor(s->TreeColor());
    SetUnionsNodeText(s->UnionsNodeText());
    SetShowFields(s->ShowFields());
    SetFieldsNodeText(s->FieldsNodeText());
    SetShowFrom(s->ShowFrom());
    SetFromNodeText(s->FromNodeText());
    SetImageList(s->ImageList());
    SetQueriesImageIndex(s->QueriesImageIndex());
    SetFieldsImageIndex(s->FieldsImageIndex());
    SetFieldImageIndex(s->FieldImageIndex());
    SetFromImageIndex(s->FromImageIndex());
    SetFromObjImageIndex(s->FromObjImageIndex());
    SetExpandDaderNodes(s->ExpandDaderNodes());
    SetExpandUnionsNodes(s->ExpandUnionsNodes());
    SetExpandFieldsNodes(s->ExpandFieldsNodes());
    SetExpandFromNodes(s->ExpandFromNodes());
  });
}

void TvxTreeOptions::SetImageList(const QList<QIcon>& value)
{
  // Icons compare by identity: the same shared icons are no change.
  const auto key = [](const QIcon& icon) { return icon.cacheKey(); };
  // The four-iterator form of std::equal also answers false when the lengths differ, so a longer
  // or shorter list counts as a change.
  if (std::equal(FImageList.begin(), FImageList.end(), value.begin(), value.end(),
                 [&](const QIcon& a, const QIcon& b) { return key(a) == key(b); }))
    return;
  FImageList = value;
  NotifyUpdated();
}

void TvxMetadataTreeOptions::Assign(const TPersistent* source)
{
  const auto* s = dynamic_cast<const TvxMetadataTreeOptions*>(source);
  // A source that is only a TvxTreeOptions still hands over the shared settings through the base
  // version.
  if (!s)
    return TvxTreeOptions::Assign(source);
  detail::InBatch(*this, [&] {
    // The base version opens a batch of its own, nested in this one.
    TvxTreeOptions::Assign(source);
    SetShowUserTables(s->ShowUserTables());
    SetShowUserViews(s->ShowUserViews());
    SetShowUserProcedures(s->ShowUserProcedures());
    SetShowUserSynonyms(s->ShowUserSynonyms());
    SetShowSystemTables(s->ShowSystemTables());
    SetShowSystemViews(s->ShowSystemViews());
    SetShowSystemProcedures(s->ShowSystemProcedures());
    SetShowSystemSynonyms(s->ShowSystemSynonyms());
    SetTablesNodeName(s->TablesNodeName());
    SetViewsNodeName(s->ViewsNodeName());
    SetProceduresNodeName(s->ProceduresNodeName());
    SetSynonymsNodeName(s->SynonymsNodeName());
    SetGroupingType(s->GroupingType());
    SetSortingType(s->SortingType());
    SetDatabaseImageIndex(s->DatabaseImageIndex());
    SetSchemaImageIndex(s->SchemaImageIndex());
    SetTablesNodeImageIndex(s->TablesNodeImageIndex());
    SetViewsNodeImageIndex(s->ViewsNodeImageIndex());
    SetProceduresNodeImageIndex(s->ProceduresNodeImageIndex());
    SetSynonymsNodeImageIndex(s->SynonymsNodeImageIndex());
    SetUserTablesImageIndex(s->UserTablesImageIndex());
    SetSystemTablesImageIndex(s->SystemTablesImageIndex());
    SetUserViewsImageIndex(s->UserViewsImageIndex());
    SetSystemViewsImageIndex(s->SystemViewsImageIndex());
    SetUserProceduresImageIndex(s->UserProceduresImageIndex());
    SetSystemProceduresImageIndex(s->SystemProceduresImageIndex());
    SetUserSynonymsImageIndex(s->UserSynonymsImageIndex());
    SetSystemSynonymsImageIndex(s->SystemSynonymsImageIndex());
    SetDefaultExpandLevel(s->DefaultExpandLevel());
    SetHideSingleDatabaseNode(s->HideSingleDatabaseNode());
  });
}

} // namespace vx
