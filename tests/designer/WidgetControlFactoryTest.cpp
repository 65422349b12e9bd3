// The widgets library's control factory: creators chosen by model class and kind, and
// the adapter that frees its widget through the event loop.
#include "designer/TvxWidgetControl.h"
#include "designer/TvxWidgetControlFactory.h"
#include "model/engine/DaderEngine.h"
#include "model/TvxDatasource.h"
#include "model/TvxSubDader.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace vx {
namespace {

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

  QPointer<QWidget> alive(widget);
  control.reset();
  EXPECT_FALSE(alive.isNull()) << "freed under a possibly running handler";
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(alive.isNull());
}

} // namespace
} // namespace vx
