// The widgets library's control factory: creators chosen by model class and kind, and
// the adapter that frees its widget through the event loop.
#include "designer/TvxPopupMenuView.h"
#include "designer/TvxWidgetControl.h"
#include "designer/TvxWidgetControlFactory.h"
#include "model/engine/DaderEngine.h"
#include "model/TvxPopupMenu.h"
#include "model/TvxSubDader.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>

#include <gtest/gtest.h>

namespace vx {
namespace {

// Registers two creators for kind 7 and expects the engine's dader to get the TvxDader one, while
// kind 8 yields null. The made label hangs under the factory's root widget, and dropping the
// adapter only schedules its deletion. The second test builds a menu description and checks the
// QMenu that Fill makes from it.
TEST(WidgetControlFactory, PicksTheLatestMatchingCreatorAndFreesTheWidgetLater)
{
  QWidget root;
  TvxWidgetControlFactory::Register<TVorlexControlOwner>(7, [](TVorlexControlOwner&, QWidget* parent) {
    return std::make_unique<TvxWidgetControl>(new QLabel("base", parent));
  });
  TvxWidgetControlFactory::Register<TvxDader>(7, [](TVorlexControlOwner&, QWidget* parent) {
    return std::make_unique<TvxWidgetControl>(new QLabel("query", parent));
  });
  TvxWidgetControlFactory factory(&root);
  DaderEngine engine;
  auto control = factory.CreateControl(*engine.Dader(), 7);
  ASSERT_NE(control, nullptr);
  auto* widget = static_cast<TvxWidgetControl*>(control.get())->Widget();
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(static_cast<QLabel*>(widget)->text(), "query");
  EXPECT_EQ(widget->parentWidget(), &root);
  EXPECT_EQ(factory.CreateControl(*engine.Dader(), 8), nullptr);

  // QPointer turns null when its widget is destroyed, so it can be tested after the reset without
  // touching freed memory.
  QPointer<QWidget> alive(widget);
  control.reset();
  EXPECT_FALSE(alive.isNull()) << "freed under a possibly running handler";
  // No event loop runs in the test, so the pending deletion has to be delivered by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(alive.isNull());
}

TEST(PopupMenuView, MirrorsTheDescription)
{
  TvxPopupMenu description;
  int clicks = 0;
  description.Add("Open", [&](TvxMenuItem&) { ++clicks; })->Default = true;
  description.AddSeparator();
  TvxMenuItem* sub = description.Add("Join");
  sub->Add("Inner")->Checked = true;
  description.Add("Off")->Enabled = false;

  QMenu menu;
  TvxPopupMenuView::Fill(menu, description);
  const auto actions = menu.actions();
  // Open, the separator, Join and Off make four; Inner belongs to Join's submenu and is not
  // counted here.
  ASSERT_EQ(actions.size(), 4);
  EXPECT_TRUE(actions[0]->font().bold());
  EXPECT_TRUE(actions[1]->isSeparator());
  ASSERT_NE(actions[2]->menu(), nullptr);
  EXPECT_TRUE(actions[2]->menu()->actions().at(0)->isChecked());
  EXPECT_FALSE(actions[3]->isEnabled());
}

} // namespace
} // namespace vx
