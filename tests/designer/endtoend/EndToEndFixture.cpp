/*
 * Drives the complete designer widget with synthetic mouse and keyboard events against a real
 * database. A cache owned by this code holds the sample database of a backend from its first use
 * until DropAll; SetUp takes it from there, Open gives the widget a connection, dialect and
 * metadata provider, and only then is the widget shown and focused. The helpers look up model
 * objects, their widgets and points on them, send events, and call Settle so that queued work is
 * finished before a scenario asserts. Expected SQL is parsed and rendered by the engine itself,
 * which leaves layout and spacing out of the comparison.
 */
#include "EndToEndFixture.h"

#include "apps/demo/TvxSampleDatabase.h"
#include "dialects/postgresql/TvxPGSQLSyntaxProvider.h"
#include "dialects/sqlite/TvxSQLiteSyntaxProvider.h"
#include "designer/frame/TvxDaderTabSheet.h"
#include "designer/grid/TVorlexSelectListInplaceEdit.h"
#include "designer/metadata/TvxTreeViewMetadata.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "metadata/db/TDataSet.h"
#include "metadata/db/TField.h"
#include "model/TvxSelectList.h"
#include "VxTestPaths.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <map>

namespace vx::test {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TBackend. Without it a failure message would show the parameter's raw bytes.
void PrintTo(const TBackend& backend, std::ostream* os)
{
  *os << backend.Name;
}

namespace {

// The temporary data set lives until the end of the statement, which is long enough because
// nothing is read back.
void Execute(TSQLConnection& connection, const QString& sql)
{
  connection.CreateDataSet()->PSExecuteStatement(sql, TParams());
}

// The database file lies in a temporary directory, which QTemporaryDir deletes with this object.
// The sample must therefore outlive the connections made from it.
class TSQLiteSample : public TSampleDatabase {
public:
  bool Make()
  {
    // The directory is created when the object is constructed; this is where a failure to do so
    // shows.
    if (!FDir.isValid())
      return false;
    // Made the way the demo makes it, from the script in the source tree.
    QFile file(QStringLiteral(VX_SOURCE_DIR "/resources/sample/orderentry.sql"));
    if (!file.open(QIODevice::ReadOnly))
      return false;
    // Ensure reports through its result: an empty text means success, and any other text is
    // recorded as a test failure before Make returns false.
    const QString error = TvxSampleDatabase::Ensure(DatabasePath(), QString::fromUtf8(file.readAll()));
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return error.isEmpty();
  }
  // Opens a further connection to the same file on each call, so the designer and Rows do not
  // share one.
  std::unique_ptr<TSQLConnection> Connect() override
  {
    auto connection = std::make_unique<TSQLConnection>();
    connection->SetDriverName(QStringLiteral("QSQLITE"));
    connection->SetParam(QStringLiteral("Database"), DatabasePath());
    connection->Open();
    return connection;
  }
  std::unique_ptr<TvxBaseSyntaxProvider> NewDialect() override
  {
    return std::make_unique<TvxSQLiteSyntaxProvider>();
  }
  void LoadMetadata(DaderEngine& engine) override { engine.LoadMetadata(); }

private:
  QString DatabasePath() const { return FDir.filePath(QStringLiteral("orderentry.db")); }
  QTemporaryDir FDir;
};

// The sample's five tables with their keys and a few rows, under the names SQLite has
// (quoted, so their case stays), in a schema of this process that the connection searches.
class TPostgreSQLSample : public TSampleDatabase {
public:
  // Builds the schema with one statement at a time. The process id in its name keeps parallel runs
  // on one server apart: process 4711 works in vx_endtoend_4711. FSchema has to be set before
  // Connect, which puts it in the search path; PostgreSQL accepts a path naming a schema that does
  // not exist yet.
  bool Make()
  {
    FSchema = QStringLiteral("vx_endtoend_%1").arg(QCoreApplication::applicationPid());
    std::unique_ptr<TSQLConnection> connection = Connect();
    const QString s = FSchema;
    // The order matters: a table comes after the ones it references, and rows are inserted in the
    // same order, since order 2 needs customer 2 and employee 1. The leading drop clears what an
    // earlier process with the same id may have left.
    const QStringList statements = {
        QStringLiteral("drop schema if exists %1 cascade").arg(s),
        QStringLiteral("create schema %1").arg(s),
        QStringLiteral(
            "create table %1.\"Customers\" (\"ID\" integer primary key, \"Name\" varchar(60) not null, "
            "\"City\" varchar(40), \"Country\" varchar(40))")
            .arg(s),
        QStringLiteral(
            "create table %1.\"Employees\" (\"ID\" integer primary key, \"FirstName\" varchar(30) not "
            "null, \"LastName\" varchar(30) not null, \"Title\" varchar(40), \"ReportsTo\" integer "
            "references %1.\"Employees\" (\"ID\"))")
            .arg(s),
        QStringLiteral(
            "create table %1.\"Products\" (\"ID\" integer primary key, \"Name\" varchar(60) not null, "
            "\"Category\" varchar(30), \"UnitPrice\" numeric(10, 2) not null)")
            .arg(s),
        QStringLiteral(
            "create table %1.\"Orders\" (\"ID\" integer primary key, \"CustomerID\" integer not null "
            "references %1.\"Customers\" (\"ID\"), \"EmployeeID\" integer references "
            "%1.\"Employees\" (\"ID\"), \"OrderDate\" date not null, \"Amount\" numeric(10, 2))")
            .arg(s),
        QStringLiteral(
            "create table %1.\"OrderItems\" (\"ID\" integer primary key, \"OrderID\" integer not null "
            "references %1.\"Orders\" (\"ID\"), \"ProductID\" integer not null references "
            "%1.\"Products\" (\"ID\"), \"Quantity\" integer not null, \"UnitPrice\" numeric(10, 2) "
            "not null)")
            .arg(s),
        QStringLiteral("insert into %1.\"Customers\" values (1, 'Anna Albers', 'Lisbon', 'Portugal'), "
                       "(2, 'Bruno Berg', 'Lyon', 'France')")
            .arg(s),
        QStringLiteral("insert into %1.\"Employees\" values (1, 'Marta', 'Sousa', 'Sales Director', null)")
            .arg(s),
        QStringLiteral("insert into %1.\"Products\" values (1, 'Classic Kettle', 'Kitchen', 25.50)").arg(s),
        QStringLiteral("insert into %1.\"Orders\" values (1, 1, 1, '2024-01-05', 120.00), "
                       "(2, 2, 1, '2024-02-11', 80.00)")
            .arg(s),
        QStringLiteral("insert into %1.\"OrderItems\" values (1, 1, 1, 4, 25.50)").arg(s),
    };
    for (const QString& sql : statements)
      Execute(*connection, sql);
    // Tells the destructor that there is a schema to drop; it is set only once the statements have
    // run.
    FMade = true;
    return true;
  }
  // Drops the schema over a connection of its own, and cascade takes the tables with it. Without
  // FMade an instance that was never built would connect to the server just to be destroyed.
  ~TPostgreSQLSample() override
  {
    if (FMade)
      Execute(*Connect(), QStringLiteral("drop schema if exists %1 cascade").arg(FSchema));
  }
  // Takes the server's address and login from the environment. Get checks VX_PG_HOST before it
  // creates this class.
  std::unique_ptr<TSQLConnection> Connect() override
  {
    auto connection = std::make_unique<TSQLConnection>();
    connection->SetDriverName(QStringLiteral("QPSQL"));
    connection->SetParam(QStringLiteral("HostName"), qEnvironmentVariable("VX_PG_HOST"));
    connection->SetParam(QStringLiteral("Port"), qEnvironmentVariable("VX_PG_PORT"));
    connection->SetParam(QStringLiteral("Database"), qEnvironmentVariable("VX_PG_DATABASE"));
    connection->SetParam(QStringLiteral("User_Name"), qEnvironmentVariable("VX_PG_USER"));
    connection->SetParam(QStringLiteral("Password"), qEnvironmentVariable("VX_PG_PASSWORD"));
    // The schema is the connection's default, so the designer leaves it out of the SQL.
    connection->SetParam(QStringLiteral("ConnectOptions"),
                         QStringLiteral("options=-csearch_path=%1,pg_catalog").arg(FSchema));
    connection->Open();
    return connection;
  }
  std::unique_ptr<TvxBaseSyntaxProvider> NewDialect() override
  {
    return std::make_unique<TvxPGSQLSyntaxProvider>();
  }
  // Restricts loading to this process's schema, because the server may hold other schemas with
  // tables of the same names and TreeNode goes by the text alone.
  void LoadMetadata(DaderEngine& engine) override { engine.LoadMetadataByMask(QStringLiteral("%"), FSchema); }

private:
  QString FSchema;
  bool FMade = false;
};

// Owns the samples, keyed by backend name. An entry holding null records that making that sample
// failed.
std::map<std::string, std::unique_ptr<TSampleDatabase>>& Databases()
{
  static std::map<std::string, std::unique_ptr<TSampleDatabase>> databases;
  return databases;
}

} // namespace

// Returns the cached sample or makes it on first use; the map keeps ownership. A failed Make is
// cached as null, so later tests do not try again and fail at the null check in SetUp instead. The
// exits for a missing server come before the caching, so there every test reads the environment
// anew and gets its own skip reason or failure.
TSampleDatabase* TSampleDatabase::Get(const TBackend& backend, QString& skipReason)
{
  auto& databases = Databases();
  if (auto found = databases.find(backend.Name); found != databases.end())
    return found->second.get();
  std::unique_ptr<TSampleDatabase> made;
  // The quoting flag also selects the backend: true means PostgreSQL, false SQLite.
  if (backend.KeepsQuotes) {
    if (qEnvironmentVariable("VX_PG_HOST").isEmpty()) {
      if (qEnvironmentVariable("VX_DB_SERVERS_OPTIONAL") == u"1")
        skipReason = QStringLiteral("VX_DB_SERVERS_OPTIONAL=1 and no PostgreSQL server");
      else
        ADD_FAILURE()
            << "VX_PG_HOST is not set: start the servers with scripts/test-servers.sh start and eval "
               "\"$(scripts/test-servers.sh env)\" (or set VX_DB_SERVERS_OPTIONAL=1 to skip)";
      return nullptr;
    }
    auto sample = std::make_unique<TPostgreSQLSample>();
    if (sample->Make())
      made = std::move(sample);
  } else {
    auto sample = std::make_unique<TSQLiteSample>();
    if (sample->Make())
      made = std::move(sample);
    else
      ADD_FAILURE() << "the sample database could not be made from " VX_SOURCE_DIR
                       "/resources/sample/orderentry.sql";
  }
  // Stores the result even when it is null, which is what stops a second attempt.
  return (databases[backend.Name] = std::move(made)).get();
}

// Destroying the samples drops the PostgreSQL schema and deletes the SQLite directory. Pointers
// obtained from Get dangle afterwards, so this belongs after the last test of the suite.
void TSampleDatabase::DropAll()
{
  Databases().clear();
}

void EndToEnd::SetUp()
{
  QString skipReason;
  FDatabase = TSampleDatabase::Get(GetParam(), skipReason);
  // Has to come before the null check, because a skip also returns null and would otherwise count
  // as a failure.
  if (!skipReason.isEmpty())
    GTEST_SKIP() << skipReason.toStdString();
  ASSERT_NE(FDatabase, nullptr);
  FVorlex = std::make_unique<TVorlex>();
  Open(*FVorlex);
  // A fixed size gives the drop points and window positions the same room in every run; the second
  // designer in the layout scenario uses it too.
  FVorlex->resize(800, 600);
  FVorlex->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(FVorlex.get()));
  FVorlex->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(FVorlex.get()));
  // Presses act only while the focus is inside the designer.
  FVorlex->PageControl()->setFocus();
  Settle();
}

// Destroys the widget while its connection, dialect and provider are still held by the fixture,
// then lets its deferred deletions run. GoogleTest also calls this after a skipped or failed
// SetUp, when FVorlex is null and the reset does nothing.
void EndToEnd::TearDown()
{
  FVorlex.reset();
  Settle();
}

// The engine receives raw pointers, so the fixture keeps the objects until it is destroyed itself.
// Holding them by unique_ptr keeps those pointers valid when a second call makes the vectors grow.
// Both providers must be set before the metadata is loaded through them.
void EndToEnd::Open(TVorlex& vorlex)
{
  FConnections.push_back(FDatabase->Connect());
  FDialects.push_back(FDatabase->NewDialect());
  FProviders.push_back(std::make_unique<TvxRDdbExMetadataProvider>());
  FProviders.back()->SetConnection(FConnections.back().get());
  DaderEngine& engine = *vorlex.Engine();
  engine.SetSyntaxProvider(FDialects.back().get());
  engine.SetMetadataProvider(FProviders.back().get());
  FDatabase->LoadMetadata(engine);
}

// processEvents alone does not deliver deferred deletions posted at this level, so they are sent
// explicitly. The second pass handles whatever the destructors have posted.
void EndToEnd::Settle()
{
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

void EndToEnd::SaveScreenshot(const QString& suffix)
{
  const QString folder = QStringLiteral(VX_ENDTOEND_PNG_DIR);
  QDir().mkpath(folder);
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  QString name = QString::fromLatin1(info->name()).replace(QLatin1Char('/'), QLatin1Char('-'));
  // A parameterised suite is named like OrderEntry/EndToEnd, of which the part before the slash is
  // kept. With the slash in the test name replaced, a file becomes
  // OrderEntry-UnionMembersOnTheNavigationBar-SQLite.png and not a path into a subfolder.
  name =
      QString::fromLatin1(info->test_suite_name()).section(QLatin1Char('/'), 0, 0) + QLatin1Char('-') + name;
  if (!suffix.isEmpty())
    name += QLatin1Char('-') + suffix;
  EXPECT_TRUE(Vorlex().grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// For SQLite, c."Name" becomes c.Name. Applying it twice changes nothing, so Rendered also accepts
// text that has already been through it.
QString EndToEnd::Text(const QString& text) const
{
  return GetParam().KeepsQuotes ? text : QString(text).remove(QLatin1Char('"'));
}

std::string EndToEnd::Rendered(const QString& text)
{
  const std::unique_ptr<TSQLSelectStatement> statement = Engine().ParseSQL(Text(text));
  // Text that does not parse yields a marker that no real SQL equals, so the comparison fails
  // visibly.
  if (!statement)
    return "<no statement>";
  return statement->SimpleSQL(Engine().SQLContext()->SQLVavezarExpressionForServer())
      .simplified()
      .toStdString();
}

// Queries over a new connection, apart from the designer's. The sql is sent as given, without
// Text. A null cell reads NULL to tell it from an empty one, as in 1|Marta|Sousa|Sales
// Director|NULL; no rows give an empty list.
QStringList EndToEnd::Rows(const QString& sql)
{
  std::unique_ptr<TSQLConnection> connection = FDatabase->Connect();
  std::unique_ptr<TDataSet> ds = connection->CreateDataSet();
  ds->PSSetCommandText(sql);
  ds->Open();
  QStringList rows;
  for (; !ds->Eof(); ds->Next()) {
    QStringList cells;
    for (int i = 0; i < ds->FieldCount(); ++i)
      cells << (ds->Fields(i).IsNull() ? QStringLiteral("NULL") : ds->Fields(i).AsString());
    rows << cells.join(QLatin1Char('|'));
  }
  return rows;
}

// Compares without quotes, so one name serves both backends; for an aliased table the name is the
// alias, such as o. If nothing matches it records a failure and returns null, which WindowOf
// passes on.
TvxDatasource* EndToEnd::Datasource(const QString& name, int member)
{
  for (TvxDatasource* datasource : Select(member)->GetDatasources())
    if (datasource->GetNameInDader().remove(QLatin1Char('"')) == name)
      return datasource;
  ADD_FAILURE() << "no datasource " << name.toStdString();
  return nullptr;
}

TVorlexWorkArea* EndToEnd::Pane(int member)
{
  auto* control = dynamic_cast<TvxUnionPageControl*>(Select(member)->GetUnionPage());
  return control ? control->Page()->WorkArea() : nullptr;
}

// Accepts null so that it can be chained after Datasource. Being static, it also works for
// datasources of a second designer.
TVorlexDataSourceControl* EndToEnd::WindowOf(const TvxDatasource* datasource)
{
  auto* control =
      datasource ? dynamic_cast<TvxDatasourceWindowControl*>(datasource->GetControls(0)) : nullptr;
  return control ? control->Window() : nullptr;
}

TVorlexSelectListControl* EndToEnd::Grid(int member)
{
  return qobject_cast<TVorlexSelectListControl*>(TvxWidgetControl::WidgetOf(Select(member)->SelectList(), 0));
}

// Requires a pane to exist for the member; returns null when that pane has no link layer.
TvxLinkLayer* EndToEnd::Layer(int member)
{
  const auto layers = Pane(member)->findChildren<TvxLinkLayer*>();
  return layers.isEmpty() ? nullptr : layers.front();
}

// Searches depth first, testing a node before its children, so the first match in tree order wins.
// An invalid index means that nothing matched.
QModelIndex EndToEnd::TreeNode(const QString& text, const QModelIndex& parent)
{
  const QAbstractItemModel* model = Vorlex().MetadataTree()->model();
  for (int row = 0; row < model->rowCount(parent); ++row) {
    const QModelIndex node = model->index(row, 0, parent);
    if (node.data().toString() == text)
      return node;
    if (QModelIndex found = TreeNode(text, node); found.isValid())
      return found;
  }
  return {};
}

QPoint EndToEnd::TreePoint(const QString& text)
{
  TvxTreeViewMetadata* tree = Vorlex().MetadataTree();
  const QModelIndex node = TreeNode(text);
  EXPECT_TRUE(node.isValid()) << "no tree node " << text.toStdString();
  // Scrolling has to come first, since it moves the row whose rectangle is read next.
  tree->scrollTo(node);
  const QRect rect = tree->visualRect(node);
  // Lies 8 pixels inside the row's left edge at half its height: a row starting at x 40 is pressed
  // at x 48.
  return {rect.left() + 8, rect.center().y()};
}

// The point at is in the coordinates of to, while the events all go to from, as Qt keeps sending
// moves to the widget that was pressed. The end is worked out before the press. From (20, 50) to
// (300, 130) the steps are (90, 70), (160, 90), (230, 110) and (300, 130), so the last move
// already reaches the release point.
void EndToEnd::Drag(QWidget* from, const QPoint& start, QWidget* to, const QPoint& at)
{
  const QPoint end = from->mapFromGlobal(to->mapToGlobal(at));
  QTest::mousePress(from, Qt::LeftButton, {}, start);
  // A first move of 10 pixels, Qt's default drag distance, lets the drag begin before the steps
  // towards the target.
  QTest::mouseMove(from, start + QPoint(10, 0));
  for (int step = 1; step <= 4; ++step)
    QTest::mouseMove(from, start + (end - start) * step / 4);
  QTest::mouseRelease(from, Qt::LeftButton, {}, end);
  Settle();
}

void EndToEnd::DragFromTree(const QString& object, QWidget* target, const QPoint& at)
{
  Drag(Vorlex().MetadataTree()->viewport(), TreePoint(object), target, at);
}

void EndToEnd::DoubleClickInTree(const QString& object)
{
  QWidget* viewport = Vorlex().MetadataTree()->viewport();
  const QPoint at = TreePoint(object);
  QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
  QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
  Settle();
}

namespace {

// An unknown field records a failure and falls back to row 0, so the caller still gets a point and
// the scenario runs on as failed.
int RowOf(const TVorlexDatasourceFieldsList* list, const QString& field)
{
  for (int i = 0; i < list->count(); ++i)
    if (list->ItemText(i) == field)
      return i;
  ADD_FAILURE() << "no field " << field.toStdString();
  return 0;
}

} // namespace

// The rectangle is in viewport coordinates, so the events must go to the list's viewport. With a
// check column 20 pixels wide, this gives x 10 and NamePoint gives x 32.
QPoint EndToEnd::CheckPoint(const TVorlexDatasourceFieldsList* list, const QString& field)
{
  return {list->CheckWidth() / 2, list->visualItemRect(list->item(RowOf(list, field))).center().y()};
}

QPoint EndToEnd::NamePoint(const TVorlexDatasourceFieldsList* list, const QString& field)
{
  return {list->CheckWidth() + 12, list->visualItemRect(list->item(RowOf(list, field))).center().y()};
}

// Toggles the tick, so a second call undoes the first. A failed assertion leaves only this helper,
// not the scenario that called it.
void EndToEnd::ClickCheck(const QString& datasource, const QString& field, int member)
{
  TVorlexDataSourceControl* window = Window(datasource, member);
  ASSERT_NE(window, nullptr);
  TVorlexDatasourceFieldsList* list = window->FieldsList();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, CheckPoint(list, field));
  Settle();
}

// Works on the first union member's grid. The click opens the in-place editor, which can be
// fetched only after Settle; selecting its content makes the typed text replace it, and Return
// commits.
void EndToEnd::TypeIntoCell(TVorlexSelectListControlColumn column, int row, const QString& text)
{
  TVorlexSelectListControl* grid = Grid();
  ASSERT_NE(grid, nullptr);
  const QRect cell = grid->CellRect(grid->ColumnOfKind(column), row);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  Settle();
  TVorlexSelectListInplaceEdit* line = grid->GetInplaceEditor();
  ASSERT_NE(line, nullptr);
  line->selectAll();
  QTest::keyClicks(line, text);
  QTest::keyClick(line, Qt::Key_Return);
  Settle();
}

void EndToEnd::ChooseFromMenu(QWidget* widget, const QPoint& pos, const QString& entry)
{
  bool shown = false, chosen = false;
  // Runs from a timer because a menu opened with exec blocks the sender of the click until it
  // closes. The timer must be started before the click. If no menu came up, it fires during
  // Settle, finds no popup and leaves shown false.
  const auto choose = [&] {
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!popup)
      return;
    shown = true;
    for (QAction* action : popup->actions())
      if (action->text().remove(QLatin1Char('&')) == entry) {
        popup->setActiveAction(action);
        chosen = true;
      }
    // One way or the other the menu has to close, or its event loop would keep the test waiting.
    if (chosen)
      QTest::keyClick(popup, Qt::Key_Return);
    else
      popup->close();
  };
  // Some controls open their menu on the right button itself; the others wait for the
  // context menu event the window system sends after it (QTest does not).
  QTimer::singleShot(0, choose);
  QTest::mouseClick(widget, Qt::RightButton, {}, pos);
  Settle();
  if (!shown) {
    QTimer::singleShot(0, choose);
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &event);
    Settle();
  }
  EXPECT_TRUE(shown) << "no menu";
  EXPECT_TRUE(chosen) << "no menu entry " << entry.toStdString();
}

// Points 0 and 3 are the ends at the windows, and 1 to 2 is the middle segment: (100, 40) and
// (140, 60) give (120, 50). The line must already have its geometry, which the scenarios assert
// first.
QPoint EndToEnd::MiddleOf(const TVorlexLinkControl* line)
{
  const auto& points = line->Geometry()->Points;
  return (points[1] + points[2]) / 2;
}

// The square has a side of 2 * radius + 1, so radius 1 looks at 9 pixels; those outside the image
// are skipped. Alpha is masked off, and only the red, green and blue parts have to match.
int EndToEnd::PixelsNear(const QImage& image, const QPoint& at, int radius, QRgb colour)
{
  int count = 0;
  for (int y = at.y() - radius; y <= at.y() + radius; ++y)
    for (int x = at.x() - radius; x <= at.x() + radius; ++x)
      if (image.rect().contains(x, y) && (image.pixel(x, y) & 0xFFFFFFu) == (colour & 0xFFFFFFu))
        ++count;
  return count;
}

} // namespace vx::test
