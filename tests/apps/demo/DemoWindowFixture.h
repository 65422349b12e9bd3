#pragma once
// The demo's window on the sample database, laid out and started as the program does,
// and the user's moves on it that the demo's tests share.
#include "apps/demo/TvxDemoWindow.h"
#include "apps/demo/TvxSampleDatabase.h"
#include "designer/frame/TVorlex.h"
#include "designer/metadata/TvxTreeViewMetadata.h"
#include "designer/pane/TVorlexDataSourceControl.h"
#include "model/engine/DaderEngine.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace vx {

class DemoWindowTest : public ::testing::Test {
public:
  static void SetUpTestSuite()
  {
    InitializeDemo();
    Dir = std::make_unique<QTemporaryDir>();
    ASSERT_EQ(TvxSampleDatabase::Ensure(DatabasePath()), QString());
  }
  static void TearDownTestSuite() { Dir.reset(); }
  static QString DatabasePath() { return Dir->filePath(QStringLiteral("sample.db")); }

  DemoWindowTest()
  {
    // As the program does: the window is laid out before the sample query is placed on it.
    Window.resize(1280, 800);
    Window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window));
    EXPECT_EQ(Window.Start(DatabasePath()), QString());
    EXPECT_TRUE(WaitForRun());
  }

  // Waits until the running query has reported; its success.
  bool WaitForRun()
  {
    if (!Window.Running())
      return false;
    QSignalSpy finished(&Window, &TvxDemoWindow::QueryFinished);
    if (!finished.wait(60000))
      return false;
    return finished.front().front().toBool();
  }
  // Clicks Run and waits for the rows.
  bool ClickRun()
  {
    QTest::mouseClick(Window.RunButton(), Qt::LeftButton);
    return WaitForRun();
  }

  DaderEngine& Engine() { return *Window.Vorlex()->Engine(); }
  QString Sql() { return Window.Vorlex()->SQL(); }
  QString Text() { return Window.SqlEdit()->toPlainText(); }
  QList<TVorlexDataSourceControl*> Windows() { return Window.findChildren<TVorlexDataSourceControl*>(); }
  TVorlexDataSourceControl* WindowOf(const QString& table)
  {
    for (TVorlexDataSourceControl* window : Windows())
      if (window->GetCaption().endsWith(table))
        return window;
    return nullptr;
  }
  // Every node text of the metadata tree, depth first.
  QStringList TreeTexts(const QModelIndex& parent = {})
  {
    QStringList texts;
    const QAbstractItemModel* model = Window.Vorlex()->MetadataTree()->model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
      const QModelIndex node = model->index(row, 0, parent);
      texts << node.data().toString() << TreeTexts(node);
    }
    return texts;
  }
  void TypeAndApply(const QString& text)
  {
    Window.SqlEdit()->clear();
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
      if (i)
        QTest::keyClick(Window.SqlEdit(), Qt::Key_Return);
      QTest::keyClicks(Window.SqlEdit(), lines[i]);
    }
    QTest::keyClick(Window.SqlEdit(), Qt::Key_Return, Qt::ControlModifier);
    QCoreApplication::processEvents();
  }

  // Picks a dialect in the tool bar's box as a user does: the list opens on a click and
  // the entry is taken.
  void ChooseDialect(const QString& className)
  {
    QComboBox* box = Window.DialectBox();
    const int index = box->findData(className);
    ASSERT_GE(index, 0) << className.toStdString();
    QTest::mouseClick(box, Qt::LeftButton);
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    // The list takes the entry with the keys: a click that comes right after the list
    // opened is taken for the release of the opening press.
    list->setCurrentIndex(list->model()->index(index, 0));
    QTest::keyClick(list, Qt::Key_Return);
    QCoreApplication::processEvents();
  }
  // Answers the next message box by clicking the button with this text; the box's text
  // goes to *text. Call before the move that opens it.
  void AnswerNextMessageBox(const QString& button, QString* text = nullptr, bool* answered = nullptr)
  {
    QTimer::singleShot(0, &Window, [this, button, text, answered] { Answer(button, text, answered, 100); });
  }

private:
  void Answer(const QString& button, QString* text, bool* answered, int triesLeft)
  {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      if (triesLeft > 0)
        QTimer::singleShot(20, &Window, [=, this] { Answer(button, text, answered, triesLeft - 1); });
      return;
    }
    if (text)
      *text = box->text() + u'\n' + box->informativeText();
    for (QAbstractButton* candidate : box->buttons())
      if (candidate->text() == button) {
        if (answered)
          *answered = true;
        QTest::mouseClick(candidate, Qt::LeftButton);
        return;
      }
    ADD_FAILURE() << "no button " << button.toStdString() << " in " << box->text().toStdString();
    box->reject();
  }

public:
  inline static std::unique_ptr<QTemporaryDir> Dir;
  TvxDemoWindow Window;
};

} // namespace vx
