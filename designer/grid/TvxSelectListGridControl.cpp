/*
 * Adapts the columns grid widget to the interfaces through which the select list drives it. Calls
 * are passed on while the grid exists; without it, getters answer -1 or an empty list and setters
 * do nothing. RegisterGridControls gives the factory a function that picks the parent pane,
 * creates the grid, makes it fill the pane and returns the adapter around it.
 */
#include "designer/grid/TvxSelectListGridControl.h"

#include "designer/IvxUnionPageWidgets.h"
#include "designer/TvxWidgetControlFactory.h"
#include "designer/grid/TVorlexSelectListControl.h"
#include "model/TvxSelectList.h"
#include "model/TvxUnionSubDader.h"

#include <QEvent>
#include <QLayout>

namespace vx {

TvxSelectListGridControl::TvxSelectListGridControl(TVorlexSelectListControl* grid) : TvxWidgetControl(grid)
{
  // Gives the grid its way back to this adapter.
  grid->SetControl(this);
}

TVorlexSelectListControl* TvxSelectListGridControl::Grid() const
{
  // The cast holds because the constructor accepts no other widget type. The result can be null,
  // which is why callers test it.
  return static_cast<TVorlexSelectListControl*>(Widget());
}

int TvxSelectListGridControl::GetCurrentRow() const
{
  return Grid() ? Grid()->GetCurrentRow() : -1;
}

void TvxSelectListGridControl::SetCurrentRow(int row)
{
  if (Grid())
    Grid()->SetCurrentRow(row);
}

int TvxSelectListGridControl::GetCurrentCol() const
{
  return Grid() ? Grid()->GetCurrentCol() : -1;
}

void TvxSelectListGridControl::SetCurrentCol(int col)
{
  if (Grid())
    Grid()->SetCurrentCol(col);
}

void TvxSelectListGridControl::FillList()
{
  // A refill or repaint request that arrives during destruction is dropped.
  if (Grid() && !IsDestroying())
    Grid()->FillList();
}

std::vector<int> TvxSelectListGridControl::GeneralColumnsWidth() const
{
  return Grid() ? Grid()->GetGeneralColumnsWidth() : std::vector<int>{};
}

void TvxSelectListGridControl::SetGeneralColumnsWidth(const std::vector<int>& widths)
{
  if (Grid())
    Grid()->SetGeneralColumnsWidth(widths);
}

std::vector<int> TvxSelectListGridControl::ConditionsColumnsWidth() const
{
  return Grid() ? Grid()->GetConditionsColumnsWidth() : std::vector<int>{};
}

void TvxSelectListGridControl::SetConditionsColumnsWidth(const std::vector<int>& widths)
{
  if (Grid())
    Grid()->SetConditionsColumnsWidth(widths);
}

void TvxSelectListGridControl::UpdateControlVisualParams(TVorlexControlOwner&)
{
  if (Grid() && !IsDestroying())
    Grid()->UpdateControlVisualParams();
}

void TvxSelectListGridControl::Detach()
{
  // The grid is looked up again after the base class has detached, and it lets go of the select
  // list if it is still there.
  TvxWidgetControl::Detach();
  if (Grid())
    Grid()->ReleaseSelectList();
}

namespace {

// Keeps the grid filling the pane it was placed in (the pane has no layout of its own).
class TFillParent : public QObject {
public:
  // Being a child of the grid, the filter is deleted with it, and Qt then drops it from the pane.
  explicit TFillParent(QWidget* child) : QObject(child), FChild(child)
  {
    // The pane may already have its final size and send no further resize, so the grid is fitted
    // at once.
    if (QWidget* parent = child->parentWidget()) {
      parent->installEventFilter(this);
      child->setGeometry(parent->rect());
    }
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    // Comparing with the current parent ignores resizes of an old pane if the grid is moved to
    // another one.
    if (event->type() == QEvent::Resize && watched == FChild->parentWidget())
      FChild->setGeometry(FChild->parentWidget()->rect());
    return false;
  }

private:
  QWidget* FChild;
};

} // namespace

void RegisterGridControls()
{
  TvxWidgetControlFactory::Register<TvxSelectList>(
      0, [](TVorlexControlOwner& owner, QWidget* rootParent) -> std::unique_ptr<IvxDesignerControl> {
        auto& selectList = static_cast<TvxSelectList&>(owner);
        QWidget* parent = rootParent;
        // The cast accepts null, so a select list without a union page, or a page without a pane,
        // keeps rootParent.
        if (auto* page = dynamic_cast<IvxUnionPageWidgets*>(
                selectList.UnionSubDader() ? selectList.UnionSubDader()->GetIUnionPage() : nullptr))
          if (QWidget* pane = page->GetSelectListParent())
            parent = pane;
        auto* grid = new TVorlexSelectListControl(&selectList, parent);
        // A layout takes over the sizing; without one the filter does it. With no parent the grid
        // is left as it is.
        if (parent && parent->layout())
          parent->layout()->addWidget(grid);
        else if (parent)
          new TFillParent(grid);
        return std::make_unique<TvxSelectListGridControl>(grid);
      });
}

} // namespace vx
