#pragma once

#include <QRect>

class QWidget;

namespace vx {

// The page of a union sub-query (design pane over the columns grid) as the other designer
// controls see it; its adapter implements this next to the model's IvxUnionSubDaderControl.
class IvxUnionPageWidgets {
public:
  // Where datasource windows and link lines live: the design pane's content.
  virtual QWidget* GetDatasourcesParent() = 0;
  // The lower pane; the columns grid placed in it fills it.
  virtual QWidget* GetSelectListParent() = 0;
  // Where the query's union navigation bar is placed, in the tab sheet's coordinates.
  virtual QRect GetUnionNavigatorAlignmentRect() = 0;

protected:
  ~IvxUnionPageWidgets() = default;
};

} // namespace vx
