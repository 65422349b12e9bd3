#pragma once

#include "designer/frame/TVorlex.h"
#include "designer/frame/TVorlexPageControl.h"
#include "designer/frame/TvxDaderTabSheet.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "model/TvxSubDader.h"
#include "model/engine/DaderEngine.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace vx::test {

// A designer widget on the universal dialect, shown in a window of its own.
class FrameTest : public ::testing::Test {
public:
  FrameTest()
  {
    Vorlex.Engine()->SetSyntaxProvider(&Provider);
    Vorlex.resize(800, 500);
    Vorlex.show();
  }

  DaderEngine& Engine() { return *Vorlex.Engine(); }
  TVorlexPageControl& Pages() { return *Vorlex.PageControl(); }
  QStringList TabTexts()
  {
    QStringList texts;
    for (int i = 0; i < Pages().count(); ++i)
      texts << Pages().tabText(i);
    return texts;
  }
  QString CurrentTab() { return Pages().tabText(Pages().currentIndex()); }
  TvxSubDader* Query(int index) { return Engine().SubQueries().at(size_t(index)); }
  // The query whose caption is caption.
  TvxSubDader* Query(const QString& caption)
  {
    for (TvxSubDader* query : Engine().SubQueries())
      if (query->GetCaption() == caption)
        return query;
    ADD_FAILURE() << "no query " << caption.toStdString();
    return nullptr;
  }
  // Clicks the tab with that text as a user would.
  void ClickTab(const QString& text, Qt::MouseButton button = Qt::LeftButton)
  {
    const int index = TabTexts().indexOf(text);
    ASSERT_GE(index, 0) << text.toStdString();
    QTabBar* bar = Pages().tabBar();
    QTest::mouseClick(bar, button, {}, bar->tabRect(index).center());
  }
  // Runs the deferred freeing of controls.
  static void Settle()
  {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  TvxUniversalSyntaxProvider Provider;
  TVorlex Vorlex;
};

} // namespace vx::test
