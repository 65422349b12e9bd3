/*
 * Teaches the control factory to build widgets for two model types, each through a lambda that
 * receives the model object and picks the parent for its widget. The datasource's parent comes
 * from its union sub-query's page, so that page must exist first.
 */
#include "designer/pane/TvxPaneControls.h"

#include "designer/TvxWidgetControlFactory.h"
#include "designer/pane/TVorlexDataSourceControl.h"
#include "designer/pane/TvxUnionSubDaderTabSheet.h"
#include "model/TvxDatasource.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"

namespace vx {

void RegisterPaneControls()
{
  TvxWidgetControlFactory::Register<TvxUnionSubDader>(
      0, [](TVorlexControlOwner& owner, QWidget* rootParent) -> std::unique_ptr<IvxDesignerControl> {
        auto& u = static_cast<TvxUnionSubDader&>(owner);
        // The page goes under the root query's widget, or under the factory's root parent when
        // there is none.
        QWidget* parent = TvxWidgetControl::WidgetOf(u.GetRootDader(), 0);
        if (!parent)
          parent = rootParent;
        return std::make_unique<TvxUnionPageControl>(new TvxUnionSubDaderTabSheet(&u, parent));
      });
  TvxWidgetControlFactory::Register<TvxDatasource>(
      0, [](TVorlexControlOwner& owner, QWidget*) -> std::unique_ptr<IvxDesignerControl> {
        auto& datasource = static_cast<TvxDatasource&>(owner);
        TvxUnionSubDader* u = datasource.UnionSubDader();
        // Without a sub-query, or with a page lacking the widget interface, the parent stays null.
        auto* page = u ? dynamic_cast<IvxUnionPageWidgets*>(u->GetUnionPage()) : nullptr;
        QWidget* parent = page ? page->GetDatasourcesParent() : nullptr;
        // A window lives on its union sub-query's pane only.
        if (!parent)
          return nullptr;
        return std::make_unique<TvxDatasourceWindowControl>(
            new TVorlexDataSourceControl(&datasource, parent));
      });
}

} // namespace vx
