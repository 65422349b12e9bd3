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
  });
}

} // namespace vx
