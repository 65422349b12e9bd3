// The metadata tree inside the designer widget: folders, order, expansion, the
// options' rebuilds, adding objects by double-click and by dragging onto the pane.

#include "MetadataTreeTestSupport.h"

#include "MetadataDialogsTestSupport.h"

#include "designer/pane/TVorlexWorkArea.h"
#include "designer/TvxWidgetControl.h"
#include "designer/pane/TvxUnionSubDaderTabSheet.h"
#include "model/TvxDatasource.h"
#include "dialects/sqlite/TvxSQLiteSyntaxProvider.h"
#include "model/options/TvxFieldsListOptions.h"

namespace vx::test {
namespace {

// Changes the container or the options and compares the tree's lines, then uses double-clicks and
// drags and checks the query they produce. In the listings two spaces stand for one level and a
// plus marks an expanded node. Changes to the container and the options show up in the tree
// without an explicit reload, so most checks follow the change directly. Objects added from the
// tree become data sources of the query, which the tests read back as SQL text.
TEST_F(MetadataTreeTest, OneDatabaseHidesTheDatabaseLevelASecondBringsItBack)
{
  AddTable(QStringLiteral("dbo.Orders"));
  AddTable(QStringLiteral("dbo.Customers"));
  AddTable(QStringLiteral("sales.Items"));
  EXPECT_EQ(Nodes(), (QStringList{"+dbo", "  Customers", "  Orders", "+sales", "  Items"}));

  AddTable(QStringLiteral("db2.dbo.Archive"));
  EXPECT_EQ(Nodes(), (QStringList{"+(current database)", "  +dbo", "    Customers", "    Orders", "  +sales",
                                  "    Items", "+db2", "  +dbo", "    Archive"}));

  // With the option off the database level stays even when the removal below leaves a single
  // database.
  Options().SetHideSingleDatabaseNode(false);
  Container().Remove(
      Container().FindTableByName(QStringLiteral("Archive"), QStringLiteral("dbo"), QStringLiteral("db2")));
  EXPECT_EQ(Nodes().first(), "+(current database)");
}

TEST_F(MetadataTreeTest, AlternativeNamesFollowTheComponentSetting)
{
  AddTable(QStringLiteral("dbo.Orders"));
  TvxMetadataObject* orders =
      Container().FindTableByName(QStringLiteral("Orders"), QStringLiteral("dbo"), {});
  ASSERT_NE(orders, nullptr);
  orders->SetAltName(QStringLiteral("Bestellungen"));
  // The test reloads by hand after changing the name on the object itself; the changes of the
  // setting further down need no such call.
  Tree().ReloadNodes(true);
  EXPECT_EQ(Nodes(), (QStringList{"+dbo", "  Bestellungen"}));
  // Nothing else changes in the container: only the setting decides the texts.
  Engine().SetUseAltNames(false);
  EXPECT_EQ(Nodes(), (QStringList{"+dbo", "  Orders"}));
  Engine().SetUseAltNames(true);
  EXPECT_EQ(Nodes(), (QStringList{"+dbo", "  Bestellungen"}));
}

TEST_F(MetadataTreeTest, FoldersFollowTheSortOrderAndTheGrouping)
{
  Options().SetGroupingType(ogtDatabaseSchemaType);
  Container().AddTable(QStringLiteral("dbo.b"));
  Container().AddView(QStringLiteral("dbo.a"));
  // By name the view comes first, so its folder does.
  EXPECT_EQ(Nodes(), (QStringList{"+dbo", "  +Views", "    a", "  +Tables", "    b"}));
  // Ordering by type first puts Tables ahead of Views, whatever the names inside them are.
  Options().SetSortingType(ostTypeName);
  EXPECT_EQ(Nodes(), (QStringList{"+dbo", "  +Tables", "    b", "  +Views", "    a"}));

  struct Case {
    TvxRDObjectsGroupingType Grouping;
    QStringList Expected;
  };
  // Where no folder stands for the schema, the object's own text carries it: "dbo.b" under ogtNone
  // and ogtType, but plain "b" below a dbo folder.
  const Case cases[] = {
      {ogtNone, {"dbo.b", "dbo.a"}},
      {ogtType, {"+Tables", "  dbo.b", "+Views", "  dbo.a"}},
      {ogtTypeDatabaseSchema, {"+Tables", "  +dbo", "    b", "+Views", "  +dbo", "    a"}},
  };
  // The sort order set above still holds, which is why dbo.b, a table, comes before dbo.a, a view,
  // even without folders.
  for (const Case& c : cases) {
    Options().SetGroupingType(c.Grouping);
    EXPECT_EQ(Nodes(), c.Expected) << int(c.Grouping);
  }
}

TEST_F(MetadataTreeTest, ExpandLevelsAndSystemTablesRebuildAtOnce)
{
  AddTable(QStringLiteral("dbo.Orders"));
  // The second argument flags the table as a system object, so it stays hidden until
  // SetShowSystemTables(true).
  Container().AddTable(QStringLiteral("dbo.sys_objects"), true);
  Options().SetGroupingType(ogtDatabaseSchemaType);
  EXPECT_EQ(Nodes(), (QStringList{"+dbo", "  +Tables", "    Orders"}));

  // The level tells how deep nodes are opened: 0 opens none, 1 opens dbo but not Tables, and -1
  // opens them all.
  Options().SetDefaultExpandLevel(0);
  EXPECT_EQ(Nodes(), (QStringList{"dbo", "  Tables", "    Orders"}));
  Options().SetDefaultExpandLevel(1);
  EXPECT_EQ(Nodes(), (QStringList{"+dbo", "  Tables", "    Orders"}));

  Options().SetDefaultExpandLevel(-1);
  Options().SetShowSystemTables(true);
  EXPECT_EQ(Nodes(), (QStringList{"+dbo", "  +Tables", "    Orders", "    sys_objects"}));
  // The two switches are independent: with user tables off, only the system table remains.
  Options().SetShowUserTables(false);
  EXPECT_EQ(Nodes(), (QStringList{"+dbo", "  +Tables", "    sys_objects"}));
  // The first root node is selected after each rebuild.
  EXPECT_EQ(Tree().currentIndex().data().toString(), "dbo");
}

TEST_F(MetadataTreeTest, DoubleClickAddsObjectsButNotFoldersNorBesideTheLabel)
{
  AddTable(QStringLiteral("dbo.Orders"), {"ID", "Amount"});
  QWidget* viewport = Tree().viewport();

  const QModelIndex folder = Find(QStringLiteral("dbo"));
  QTest::mouseDClick(viewport, Qt::LeftButton, {}, LabelPoint(folder));
  EXPECT_TRUE(Select()->GetDatasources().empty());

  const QModelIndex orders = Find(QStringLiteral("Orders"));
  const QRect row = Tree().visualRect(orders);
  // Four pixels from the right end of the row, on the same line as the label but past its text.
  QTest::mouseDClick(viewport, Qt::LeftButton, {}, QPoint(row.right() - 4, row.center().y()));
  EXPECT_TRUE(Select()->GetDatasources().empty());

  QTest::mouseDClick(viewport, Qt::LeftButton, {}, LabelPoint(orders));
  ASSERT_EQ(Select()->GetDatasources().size(), 1u);
  EXPECT_EQ(Sql().simplified(), "Select * From dbo.Orders");
}

TEST_F(MetadataTreeTest, AddingFollowsTheLinkAndFieldOptions)
{
  // Has to be set before the object is added, because the selected fields appear in the query as
  // part of the adding.
  Engine().FieldsListOptions()->SetSelectAllFieldsByDefault(true);
  AddTable(QStringLiteral("Orders"), {"Code", "Amount"});
  ASSERT_TRUE(Tree().AddMetadataObject(Container().FindTableByName(QStringLiteral("Orders"))));
  EXPECT_EQ(Sql().simplified(), "Select Orders.Code, Orders.Amount From Orders");
}

TEST_F(MetadataTreeTest, AProcedureIsAddedWithItsNameAndAnUnderscoreAsAlias)
{
  Container().AddProcedure(QStringLiteral("proc1"));
  QString askedFor;
  // Stands in for the dialog that would ask for parameters. The text it puts into expression
  // becomes the source in the query, and the last argument, left alone here, can call the adding
  // off.
  Engine().OnDaderProcedureParameters = [&](QObject*, const TSQLQualifiedName* name,
                                            TvxMetadataProcedure* proc, QString& expression, bool&) {
    // "/known" shows that the handler received the container's procedure object along with the
    // name.
    askedFor = const_cast<TSQLQualifiedName*>(name)->GetQualifiedName() + (proc ? "/known" : "/unknown");
    expression = QStringLiteral("proc1(1)");
  };
  QTest::mouseDClick(Tree().viewport(), Qt::LeftButton, {}, LabelPoint(Find(QStringLiteral("proc1"))));
  EXPECT_EQ(askedFor, "proc1/known");
  ASSERT_EQ(Select()->GetDatasources().size(), 1u);
  // The alias is the procedure's name with an underscore: proc1 becomes proc1_.
  EXPECT_EQ(Sql().simplified(), "Select * From proc1(1) proc1_");

  // An aborting handler adds nothing.
  Engine().OnDaderProcedureParameters = [](QObject*, const TSQLQualifiedName*, TvxMetadataProcedure*,
                                           QString&, bool& abort) { abort = true; };
  EXPECT_EQ(Tree().AddMetadataObjectFromNode(Find(QStringLiteral("proc1"))), nullptr);
  // Still the one source from the double-click above.
  EXPECT_EQ(Select()->GetDatasources().size(), 1u);
}

TEST_F(MetadataTreeTest, LoadingNodeOnlyOnAnEmptyTree)
{
  Tree().NotifyAsyncLoadingStarted();
  EXPECT_EQ(Nodes(), QStringList{"Loading..."});
  // The loading node carries no object: double-clicking it adds nothing.
  QTest::mouseDClick(Tree().viewport(), Qt::LeftButton, {}, LabelPoint(Find(QStringLiteral("Loading..."))));
  EXPECT_TRUE(Select()->GetDatasources().empty());
  Tree().NotifyAsyncLoadingCompleted();
  EXPECT_TRUE(Nodes().isEmpty());

  AddTable(QStringLiteral("dbo.Orders"));
  // The tree already has something to show, so the start of a load leaves its nodes in place.
  Tree().NotifyAsyncLoadingStarted();
  EXPECT_EQ(Nodes(), (QStringList{"+dbo", "  Orders"}));
  EXPECT_FALSE(Tree().HasLoadingNode());
}

TEST_F(MetadataTreeTest, ABackgroundLoadShowsLoadingUntilItsObjectsArrive)
{
  SQLiteFixture fixture;
  TvxSQLiteSyntaxProvider dialect;
  TvxRDdbExMetadataProvider provider;
  provider.SetConnection(&fixture.Connection);
  Engine().SetSyntaxProvider(&dialect);
  Engine().SetMetadataProvider(&provider);
  QList<QStringList> shown;
  // Records the listing at each reset of the model, so the short-lived loading state can be
  // checked after the load is over.
  QObject::connect(Tree().model(), &QAbstractItemModel::modelReset, [&] { shown << Nodes(); });

  Engine().LoadMetadataAsync();
  // Waits in steps of 5 ms, at most 2000 times, so for about ten seconds. qWait keeps events
  // running, which the background load needs to deliver its result.
  for (int i = 0; i < 2000 && Engine().IsAsyncMetadataLoading(); ++i)
    QTest::qWait(5);
  QCoreApplication::processEvents();
  ASSERT_FALSE(Engine().IsAsyncMetadataLoading());
  // At least two resets are needed: one for the loading node and one for the objects that replace
  // it.
  ASSERT_GE(shown.size(), 2);
  EXPECT_EQ(shown.first(), QStringList{"Loading..."});
  EXPECT_FALSE(Tree().HasLoadingNode());
  // One database, hidden; SQLite has no schemas, so the objects stand at the top.
  EXPECT_EQ(Nodes(), (QStringList{"big_orders", "customers", "orders", "sys_config"}));

  // Both providers are locals of this test and die before the fixture's engine, so the engine is
  // taken off them and gets the fixture's dialect back.
  Engine().SetMetadataProvider(nullptr);
  Engine().SetSyntaxProvider(&Provider);
}

TEST_F(MetadataTreeTest, DraggingAnObjectOntoThePaneAddsItWhereItIsDropped)
{
  AddTable(QStringLiteral("Customers"));
  AddTable(QStringLiteral("Orders"));
  auto* page = dynamic_cast<TvxUnionPageControl*>(Select()->GetUnionPage());
  ASSERT_TRUE(page);
  QWidget* pane = page->Page()->WorkArea()->viewport();
  QWidget* viewport = Tree().viewport();
  const QPoint start = LabelPoint(Find(QStringLiteral("Orders")));
  // The mouse events all go to the tree's viewport, even those over the pane. The drop point,
  // (120, 60) in the pane, is therefore converted through screen coordinates into the viewport's
  // own.
  const QPoint drop = viewport->mapFromGlobal(pane->mapToGlobal(QPoint(120, 60)));

  QTest::mousePress(viewport, Qt::LeftButton, {}, start);
  // A short move away from the pressed point begins the drag; the next one carries it over the
  // pane.
  QTest::mouseMove(viewport, start + QPoint(10, 0));
  QTest::mouseMove(viewport, drop);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, drop);

  ASSERT_EQ(Select()->GetDatasources().size(), 1u);
  EXPECT_EQ(Sql().simplified(), "Select * From Orders");
  const QWidget* window =
      dynamic_cast<TvxWidgetControl*>(Select()->GetDatasources()[0]->GetControls(0))->Widget();
  // The new window's corner should lie at the drop point, with two pixels of tolerance.
  EXPECT_NEAR(window->x(), 120, 2);
  EXPECT_NEAR(window->y(), 60, 2);

  // A folder cannot be dragged.
  Options().SetGroupingType(ogtType);
  const QPoint folder = LabelPoint(Find(QStringLiteral("Tables")));
  QTest::mousePress(viewport, Qt::LeftButton, {}, folder);
  QTest::mouseMove(viewport, folder + QPoint(10, 0));
  QTest::mouseMove(viewport, drop);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, drop);
  // The same movements as before, started on a folder, leave the single source from the first
  // drag.
  EXPECT_EQ(Select()->GetDatasources().size(), 1u);
}

TEST_F(MetadataTreeTest, ManyTablesRenderOnlyTheTextsShown)
{
  Options().SetDefaultExpandLevel(-1);
  // Holds back the tree's updates while 10000 tables are added, so that they are handled together
  // at EndUpdate.
  Container().BeginUpdate();
  // Spreads the tables over ten schemas and pads the number to five digits: 123 gives s3.t00123.
  for (int i = 0; i < 10000; ++i)
    Container().AddTable(QStringLiteral("s%1.t%2").arg(i % 10).arg(i, 5, 10, QLatin1Char('0')));
  int rendered = 0;
  // The original function is kept, so that the counting wrapper can still return the proper text.
  auto render = Tree().Model()->ObjectText;
  // Installed before EndUpdate, so texts asked for while the tree is rebuilt are counted along
  // with those painted by grab().
  Tree().Model()->ObjectText = [&](TvxMetadataObject* object, TvxMetadataTreeModel::TNameForm form) {
    ++rendered;
    return render(object, form);
  };
  Container().EndUpdate();
  Vorlex.grab();
  EXPECT_GT(rendered, 0);
  // Far below the 10000 tables: a model that prepared the text of each one would exceed this at
  // once.
  EXPECT_LT(rendered, 500);
  EXPECT_EQ(Tree().model()->rowCount(), 10);
  // 10000 tables over ten schemas make 1000 in each, so the rows all exist even though few texts
  // were asked for.
  EXPECT_EQ(Tree().model()->rowCount(Tree().model()->index(3, 0)), 1000);
  Screenshot(Vorlex, QStringLiteral("metadata-tree-10000"));
}

} // namespace
} // namespace vx::test
