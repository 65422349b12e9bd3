#include "designer/frame/TvxTreeOptions.h"

namespace vx {

void TvxTreeOptions::SetTreeWidth(int value)
{
  if (value >= 0)
    detail::SetOption(*this, FTreeWidth, value);
}

void TvxTreeOptions::Assign(const TPersistent* source)
{
  const auto* s = dynamic_cast<const TvxTreeOptions*>(source);
  if (!s)
    return TvxUpdatablePersistent::Assign(source);
  detail::InBatch(*this, [&] {
    SetTreeVisible(s->TreeVisible());
    SetTreeColor(s->TreeColor());
    SetUnionsNodeText(s->UnionsNodeText());
    SetShowFields(s->ShowFields());
    SetFieldsNodeText(s->FieldsNodeText());
    SetShowFrom(s->ShowFrom());
    SetFromNodeText(s->FromNodeText());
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

} // namespace vx
