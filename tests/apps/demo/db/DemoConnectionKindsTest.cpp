// The demo's connection dialog offers the connections of every data-access library
// registered at run time; the Firebird client library's, typed into its frame, reaches the
// test server, lists its tables and runs a query there.
#ifdef VX_DEMO_IBX

#include "VxTestSupport.h"

#include "apps/demo/TvxConnectionDialog.h"
#include "apps/demo/TvxDemoWindow.h"
#include "apps/demo/TvxResultsModel.h"
#include "connectivity/ibx/gui/TfrVxRDIBExConnectionEdit.h"
#include "designer/frame/TVorlex.h"
#include "designer/metadata/TvxTreeViewMetadata.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace vx {
namespace {

// Walks the tree depth first, column 0 only: a node's text comes before those of its children, and
// an invalid parent stands for the root. A root holding A (with children B and C) and D gives A,
// B, C, D.
QStringList TreeTexts(const QAbstractItemModel* model, const QModelIndex& parent = {})
{
  QStringList texts;
  for (int row = 0; row < model->rowCount(parent); ++row) {
    const QModelIndex node = model->index(row, 0, parent);
    texts << node.data().toString() << TreeTexts(model, node);
  }
  return texts;
}

TEST(DemoConnectionKinds, TheFirebirdClientConnectionTypedIntoItsFrameRunsAQuery)
{
  // Only the host variable decides the skip, before any window is made; the other VX_FB_ settings
  // are used unchecked.
  const QString host = qEnvironmentVariable("VX_FB_HOST");
  if (host.isEmpty())
    GTEST_SKIP() << "no Firebird server settings";
  InitializeDemo();
  TvxDemoWindow window;
  window.resize(1280, 800);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  bool driven = false;
  // Queued before ChooseConnection() so that it fires inside the dialog's modal event loop, while
  // the call below is still waiting. An ASSERT in here leaves only the lambda, so driven is set
  // last and tells the test body that each step ran.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<TvxConnectionDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    QComboBox* kinds = dialog->KindBox();
    EXPECT_EQ(kinds->itemText(0), "Qt SQL");
    const int index = kinds->findText(QStringLiteral("IBExpress Connection"));
    // findText() gives -1 for a missing entry and "Qt SQL" holds index 0, so anything above 0 is a
    // real second library.
    ASSERT_GT(index, 0);
    kinds->setCurrentIndex(index);
    auto* frame = qobject_cast<TfrVxRDIBExConnectionEdit*>(dialog->Frame());
    ASSERT_TRUE(frame);
    // A radio button reacts to its indicator and label only, so the click goes near the left edge
    // and not into the middle of a possibly wider widget.
    QTest::mouseClick(frame->rbRemote, Qt::LeftButton, {}, QPoint(6, frame->rbRemote->height() / 2));
    frame->cbProtocol->setFocus();
    QTest::keyClick(frame->cbProtocol, Qt::Key_Down);
    // Server and port share one field: host "db" and port "3050" are typed as "db/3050".
    QTest::keyClicks(frame->eServer, host + u'/' + qEnvironmentVariable("VX_FB_PORT"));
    QTest::keyClicks(frame->eDatabase, qEnvironmentVariable("VX_FB_DATABASE"));
    frame->pcMain->setCurrentWidget(frame->tsParams);
    QTest::keyClicks(frame->eUser, qEnvironmentVariable("VX_FB_USER"));
    QTest::keyClicks(frame->ePassword, qEnvironmentVariable("VX_FB_PASSWORD"));
    dialog->accept();
    driven = true;
  });
  window.ChooseConnection();
  ASSERT_TRUE(driven);
  ASSERT_TRUE(window.ActiveProvider());
  EXPECT_EQ(window.ActiveProvider()->GetConnectionDescription(), "IBExpress Connection");
  const QStringList tree = TreeTexts(window.Vorlex()->MetadataTree()->model());
  EXPECT_TRUE(tree.contains(QLatin1String("customers"), Qt::CaseInsensitive))
      << tree.join(u' ').toStdString();

  window.SqlEdit()->setPlainText(QStringLiteral("Select customers.id, customers.name From customers"));
  QTest::mouseClick(window.ApplyButton(), Qt::LeftButton);
  ASSERT_EQ(window.SqlMessage()->text(), QString());
  // The spy has to exist before the click to record the signal. wait() counts only emissions that
  // come after it starts, so the query must finish through the event loop and not within the
  // click.
  QSignalSpy finished(&window, &TvxDemoWindow::QueryFinished);
  QTest::mouseClick(window.RunButton(), Qt::LeftButton);
  ASSERT_TRUE(finished.wait(60000)) << window.ResultsMessage()->text().toStdString();
  EXPECT_TRUE(finished.front().front().toBool()) << window.ResultsMessage()->text().toStdString();
  // Column 1 is customers.name, the second column of the query.
  QStringList names;
  for (int row = 0; row < window.Results()->rowCount(); ++row)
    names << window.Results()->index(row, 1).data().toString();
  EXPECT_TRUE(names.contains(QLatin1String("Alice")) && names.contains(QLatin1String("Bob")))
      << names.join(u',').toStdString();
}

} // namespace
} // namespace vx

#endif
