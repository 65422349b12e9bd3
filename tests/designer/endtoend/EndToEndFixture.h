#pragma once

// The whole designer widget on the sample order-entry database, as a user meets it: the
// metadata comes from a real database through the data-access provider, and every step
// is a mouse or keyboard event. One scenario body serves both backends: SQLite made from
// the sample script, and PostgreSQL on the test server in a private schema with the same
// tables under quoted mixed-case names.

#include "connectivity/dbexpress/TSQLConnection.h"
#include "connectivity/dbexpress/TvxRDdbExMetadataProvider.h"
#include "designer/TvxWidgetControl.h"
#include "designer/frame/TVorlex.h"
#include "designer/grid/TVorlexSelectListControl.h"
#include "designer/links/TVorlexLinkControl.h"
#include "designer/links/TvxLinkLayer.h"
#include "designer/pane/TVorlexDataSourceControl.h"
#include "designer/pane/TVorlexDatasourceFieldsList.h"
#include "designer/pane/TVorlexWorkArea.h"
#include "designer/pane/TvxUnionSubDaderTabSheet.h"
#include "model/TvxDatasource.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/DaderEngine.h"
#include "support/VxTestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace vx {
class TvxBaseSyntaxProvider;
}

namespace vx::test {

struct TBackend {
  const char* Name;
  // PostgreSQL on the test server. The scenarios write tables and columns quoted, which
  // keeps their case there; on SQLite the quotes are dropped.
  bool KeepsQuotes;
};

void PrintTo(const TBackend& backend, std::ostream* os);

// One sample database per backend for the whole program; PostgreSQL's schema is dropped at
// the end.
class TSampleDatabase {
public:
  virtual ~TSampleDatabase() = default;
  // Null with the reason in skipReason (no server and VX_DB_SERVERS_OPTIONAL=1), or a
  // failure recorded.
  static TSampleDatabase* Get(const TBackend& backend, QString& skipReason);
  static void DropAll();

  // A new open connection to the sample database.
  virtual std::unique_ptr<TSQLConnection> Connect() = 0;
  virtual std::unique_ptr<TvxBaseSyntaxProvider> NewDialect() = 0;
  // Loads the sample's objects into the component's container.
  virtual void LoadMetadata(DaderEngine& engine) = 0;
};

class EndToEnd : public ::testing::TestWithParam<TBackend> {
public:
  void SetUp() override;
  void TearDown() override;
  static void TearDownTestSuite() { TSampleDatabase::DropAll(); }

  // Makes a designer widget on the sample database; the first one is the scenario's.
  void Open(TVorlex& vorlex);
  static void Settle();
  // Saves the widget as <build>/tests/endtoend-png/<test>.png.
  void SaveScreenshot(const QString& suffix = {});

  // The scenarios' own text in this backend's form: quotes dropped where they are not kept.
  QString Text(const QString& text) const;
  // The engine's rendering of text (with Text applied), whitespace-normalised.
  std::string Rendered(const QString& text);
  std::string Sql() { return Vorlex().SQL().simplified().toStdString(); }
  // What the sample database answers to sql: a row a line, cells joined by '|'.
  QStringList Rows(const QString& sql);

  TVorlex& Vorlex() { return *FVorlex; }
  DaderEngine& Engine() { return *FVorlex->Engine(); }
  TvxSubDader* Root() { return Engine().Dader(); }
  TvxUnionSubDader* Select(int member = 0) { return Root()->UnionSubQueries().at(size_t(member)); }
  TvxDatasource* Datasource(const QString& name, int member = 0);
  TVorlexWorkArea* Pane(int member = 0);
  static TVorlexDataSourceControl* WindowOf(const TvxDatasource* datasource);
  TVorlexDataSourceControl* Window(const QString& name, int member = 0)
  {
    return WindowOf(Datasource(name, member));
  }
  TVorlexSelectListControl* Grid(int member = 0);
  TvxLinkLayer* Layer(int member = 0);

  // The metadata tree: an object's node and the centre of its text in the viewport.
  QModelIndex TreeNode(const QString& text, const QModelIndex& parent = {});
  QPoint TreePoint(const QString& text);
  void DragFromTree(const QString& object, QWidget* target, const QPoint& at);
  void DoubleClickInTree(const QString& object);

  // A field's row in a window's list: the check column, or the name.
  static QPoint CheckPoint(const TVorlexDatasourceFieldsList* list, const QString& field);
  static QPoint NamePoint(const TVorlexDatasourceFieldsList* list, const QString& field);
  void ClickCheck(const QString& datasource, const QString& field, int member = 0);
  // Presses on from, moves in steps to at (from's coordinates) and releases there.
  static void Drag(QWidget* from, const QPoint& start, QWidget* to, const QPoint& at);
  // Clicks the grid cell and types text over its content, then Return.
  void TypeIntoCell(TVorlexSelectListControlColumn column, int row, const QString& text);
  // Right-clicks widget at pos and chooses the menu entry of that text.
  static void ChooseFromMenu(QWidget* widget, const QPoint& pos, const QString& entry);

  // A point of the line's middle segment, in the layer's coordinates.
  static QPoint MiddleOf(const TVorlexLinkControl* line);
  // Pixels of the widget's picture of that colour within a square of the given radius.
  static int PixelsNear(const QImage& image, const QPoint& at, int radius, QRgb colour);

  // What the component's events saw, by event name. Kept by the fixture: the handlers
  // outlive the scenario's body and may still fire while the widget is taken down.
  std::map<std::string, int> Fired;
  bool Allow = true;

private:
  TSampleDatabase* FDatabase = nullptr;
  std::vector<std::unique_ptr<TSQLConnection>> FConnections;
  std::vector<std::unique_ptr<TvxBaseSyntaxProvider>> FDialects;
  std::vector<std::unique_ptr<TvxRDdbExMetadataProvider>> FProviders;
  std::unique_ptr<TVorlex> FVorlex;
};

} // namespace vx::test
