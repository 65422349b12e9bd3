// The load wizard on a real SQLite database: page order with and without providers,
// the checks that keep it on a page, the filter list, and what a loading run logs and
// leaves in the target container.

#include "MetadataDialogsTestSupport.h"

#include "connectivity/dbexpress/gui/TfrVxRDdbExConnectionEdit.h"
#include "designer/metadata/TfMetadataContainerEditor.h"
#include "designer/metadata/TfvxRDMetadataContainerLoad.h"
#include "designer/metadata/VxConnectionEditFrames.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataFilter.h"
#include "metadata/TvxMetadataProvidersList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace vx::test {
namespace {

// Walks the load wizard page by page against a real SQLite file and checks the page order, the log
// and the target container. The fixture sets both providers on Context and registers the
// connection frame; tests then change the route by removing the frame, switching databases off in
// Dialect or passing a context without providers. Forward clicks on and returns the page name, so
// a page that refuses to let go returns its own name again. Errors and messages go into lists.
// Dialect flags sys_config as a system object, so a default load brings three objects and not
// four.
class LoadWizardTest : public ::testing::Test {
public:
  LoadWizardTest()
  {
    RegisterDbExMetadataProvider();
    RegisterDbExConnectionEditFrame();
    // The fixture has already opened this connection and created its tables, so the provider can
    // read from it straight away.
    Provider.SetConnection(&Fixture.Connection);
    Context.SetSyntaxProvider(&Dialect);
    Context.SetMetadataProvider(&Provider);
    Context.SetMetadataContainer(&Target);
  }
  ~LoadWizardTest() override
  {
    // Registering an empty entry under the provider's name takes the frame away again. Several
    // tests do the same at their start to have the connection page skipped.
    RegisterConnectionEditFrame(QStringLiteral("TvxRDdbExMetadataProvider"), {});
    // Target is destroyed before Context, so the pointer to it is cleared while both still exist.
    Context.SetMetadataContainer(nullptr);
  }

  std::unique_ptr<TfvxRDMetadataContainerLoad> Wizard(TvxMetadataContainer& target, bool saveToFile = false)
  {
    auto wizard = std::make_unique<TfvxRDMetadataContainerLoad>(nullptr, &target, saveToFile);
    // The handlers are set before the wizard is shown and capture the fixture, so a wizard must
    // not outlive its test. The tests keep it in a local unique_ptr.
    wizard->OnError = [this](const QString& message) { Errors << message; };
    wizard->OnMessage = [this](const QString& message) { Messages << message; };
    wizard->show();
    return wizard;
  }
  // Clicks Next (or Load where it stands) and tells the page reached.
  static QString Forward(TfvxRDMetadataContainerLoad& wizard)
  {
    // Only one of the two buttons is on show at a time, and Click fails on a hidden one, so the
    // choice is made afresh at each call.
    Click(wizard.LoadButton()->isVisible() ? wizard.LoadButton() : wizard.NextButton());
    return wizard.CurrentPageName();
  }
  static void CheckDatabase(TfvxRDMetadataContainerLoad& wizard, int row)
  {
    // Callers must be on a page whose list is already filled: item() gives null for a row that
    // does not exist, and the next line uses it unchecked by design of the callers' order.
    auto* list = wizard.findChild<QListWidget*>(QStringLiteral("lvDatabases"));
    list->item(row)->setCheckState(Qt::Checked);
  }
  QStringList TargetNames() const
  {
    QStringList names;
    for (int i = 0; i < Target.Count(); ++i)
      names << Target.Items(i)->NameStrNotQuoted();
    // Sorted, so that the comparisons do not depend on the order in which the objects were loaded.
    names.sort();
    return names;
  }

  // Declared first and therefore destroyed last: Provider keeps using the connection inside it.
  SQLiteFixture Fixture;
  TTestSQLiteProvider Dialect;
  TvxRDdbExMetadataProvider Provider;
  TvxBaseSQLContext Context;
  // Built from the address of Context, so it has to come after it.
  TvxMetadataContainer Target{&Context};
  QStringList Errors;
  QStringList Messages;
};

TEST_F(LoadWizardTest, WithBothProvidersSetTheWizardAsksOnlyForConnectionDatabasesAndFilter)
{
  Target.AddTable(QStringLiteral("old_table"));
  auto wizard = Wizard(Target);
  EXPECT_EQ(wizard->CurrentPageName(), "tsWelcome");
  // The target holds an object: clearing is offered and proposed.
  auto* clear = wizard->findChild<QCheckBox*>(QStringLiteral("cbClearBeforeLoading"));
  EXPECT_TRUE(clear->isChecked() && clear->isEnabled());
  EXPECT_FALSE(wizard->BackButton()->isEnabled());
  Screenshot(*wizard, QStringLiteral("wizard-welcome"));

  // Context already has a dialect and a metadata provider, so tsSyntax and tsMetadata are left
  // out.
  EXPECT_EQ(Forward(*wizard), "tsMetadataOpts");
  // The frame of the provider in use shows the application's connection.
  auto* frame = wizard->findChild<TfrVxRDdbExConnectionEdit*>();
  ASSERT_TRUE(frame);
  // Compares addresses: the frame works on the application's connection itself and not on a copy.
  EXPECT_EQ(frame->Connection(), &Fixture.Connection);
  EXPECT_EQ(frame->cbDriverName->currentText(), "QSQLITE");
  Click(wizard->findChild<QPushButton*>(QStringLiteral("bTestConnection")));
  EXPECT_EQ(Messages, QStringList{"Test Connection Successful!"});
  Screenshot(*wizard, QStringLiteral("wizard-connection"));

  EXPECT_EQ(Forward(*wizard), "tsLoadOpts");
  auto* databases = wizard->findChild<QListWidget*>(QStringLiteral("lvDatabases"));
  ASSERT_GE(databases->count(), 1);
  EXPECT_EQ(databases->item(0)->text(), "main (current database)");
  Screenshot(*wizard, QStringLiteral("wizard-databases"));
  // Nothing checked keeps the wizard here.
  EXPECT_EQ(Forward(*wizard), "tsLoadOpts");
  EXPECT_EQ(Errors, QStringList{"You must select one or more databases to load metadata from!"});
  CheckDatabase(*wizard, 0);

  EXPECT_EQ(Forward(*wizard), "tsFilter");
  // The next page is the last: Load stands where Next was.
  EXPECT_TRUE(wizard->LoadButton()->isVisible());
  EXPECT_FALSE(wizard->NextButton()->isVisible());
  Click(wizard->BackButton());
  EXPECT_EQ(wizard->CurrentPageName(), "tsLoadOpts");
  EXPECT_TRUE(wizard->NextButton()->isVisible());
  EXPECT_EQ(Forward(*wizard), "tsFilter");

  EXPECT_EQ(Forward(*wizard), "tsLoading");
  Screenshot(*wizard, QStringLiteral("wizard-loading"));
  EXPECT_FALSE(wizard->BackButton()->isEnabled());
  EXPECT_FALSE(wizard->NextButton()->isEnabled());
  // old_table is gone because clearing was left checked, and sys_config is missing because system
  // objects are left out by default.
  EXPECT_EQ(TargetNames(), (QStringList{"big_orders", "customers", "orders"}));
  // The whole run happens within the click on Load, so the log is already complete here and no
  // waiting is needed.
  EXPECT_TRUE(wizard->LogText().contains("Loading metadata from default database...\n"
                                         "Loading metadata object list...success\n"
                                         "Loading metadata relation list...success\n"));
  EXPECT_TRUE(wizard->LogText().contains("Loading fields list for object main.orders...success"));
  EXPECT_TRUE(wizard->LogText().endsWith("Writing metadata to MetadataContainer...success\n"
                                         "Loading completed successfully..."));
  // The loaded copies carry their fields.
  TvxMetadataTable* orders = Target.FindTableByName(QStringLiteral("orders"), {}, QStringLiteral("main"));
  ASSERT_TRUE(orders);
  // The three columns of orders: id, customer_id and amount.
  EXPECT_EQ(orders->Fields()->Count(), 3);
  Click(wizard->CloseButton());
  // After a completed load, the Close button counts as acceptance.
  EXPECT_EQ(wizard->result(), QDialog::Accepted);
}

TEST_F(LoadWizardTest, WithoutProvidersTheWizardAsksForADialectAndAConnectionType)
{
  // This context has neither provider, which brings in the two pages the previous test skipped.
  TvxBaseSQLContext bare;
  TvxMetadataContainer target(&bare);
  auto wizard = Wizard(target);
  // Closing before a loading run reports no success.
  EXPECT_EQ(Forward(*wizard), "tsSyntax");
  auto* syntax = wizard->findChild<QComboBox*>(QStringLiteral("cbSyntax"));
  EXPECT_GT(syntax->count(), 1);
  syntax->setCurrentIndex(syntax->findText(QStringLiteral("SQLite")));
  Screenshot(*wizard, QStringLiteral("wizard-syntax"));

  EXPECT_EQ(Forward(*wizard), "tsMetadata");
  auto* kind = wizard->findChild<QComboBox*>(QStringLiteral("cbMetadata"));
  ASSERT_GE(kind->findText(QStringLiteral("DBExpress Connection")), 0);
  kind->setCurrentIndex(kind->findText(QStringLiteral("DBExpress Connection")));
  Screenshot(*wizard, QStringLiteral("wizard-connection-type"));

  EXPECT_EQ(Forward(*wizard), "tsMetadataOpts");
  // The connection is typed into the dbExpress frame: driver, then parameters.
  auto* frame = wizard->findChild<TfrVxRDdbExConnectionEdit*>();
  ASSERT_TRUE(frame);
  QTest::keyClicks(frame->cbDriverName, QStringLiteral("QSQLITE"));
  // A file that cannot be opened keeps the wizard on the connection page.
  QTest::keyClicks(frame->mParams,
                   QStringLiteral("Database=") + Fixture.Dir.filePath(QStringLiteral("missing/none.db")));
  // The folder "missing" does not exist. A missing file in an existing folder would not do, since
  // SQLite creates the database file when it opens it.
  EXPECT_EQ(Forward(*wizard), "tsMetadataOpts");
  ASSERT_EQ(Errors.size(), 1);
  EXPECT_TRUE(Errors[0].startsWith("Can not connect to Database. Error message:\r\n"))
      << Errors[0].toStdString();
  // Typing adds to what is there, so the wrong path has to be removed before the right one goes
  // in.
  frame->mParams->selectAll();
  QTest::keyClick(frame->mParams, Qt::Key_Delete);
  QTest::keyClicks(frame->mParams, QStringLiteral("Database=") + Fixture.Path());

  EXPECT_EQ(Forward(*wizard), "tsLoadOpts");
  CheckDatabase(*wizard, 0);
  EXPECT_EQ(Forward(*wizard), "tsFilter");
  EXPECT_EQ(Forward(*wizard), "tsLoading");
  // The plain SQLite dialect flags nothing as system: sys_config comes too.
  EXPECT_EQ(target.Count(), 4);
  EXPECT_TRUE(target.FindViewByName(QStringLiteral("big_orders"), {}, QStringLiteral("main")));
}

TEST_F(LoadWizardTest, FetchingMetadataToAFileAsksForEverythingAndFillsOnlyTheFile)
{
  const QString file = Fixture.Dir.filePath(QStringLiteral("fetched.xml"));
  QStringList pages;
  // FetchMetadataToFile runs its wizard modally and returns only when it is closed. The whole walk
  // is therefore queued first and runs inside the wizard's event loop.
  QTimer::singleShot(0, [&] {
    auto* wizard = qobject_cast<TfvxRDMetadataContainerLoad*>(QApplication::activeModalWidget());
    ASSERT_NE(wizard, nullptr);
    // The operands of << are evaluated from left to right, so the current page is noted before
    // Forward leaves it.
    pages << wizard->CurrentPageName() << Forward(*wizard);
    auto* syntax = wizard->findChild<QComboBox*>(QStringLiteral("cbSyntax"));
    syntax->setCurrentIndex(syntax->findText(QStringLiteral("SQLite")));
    pages << Forward(*wizard);
    auto* kind = wizard->findChild<QComboBox*>(QStringLiteral("cbMetadata"));
    kind->setCurrentIndex(kind->findText(QStringLiteral("DBExpress Connection")));
    pages << Forward(*wizard);
    auto* frame = wizard->findChild<TfrVxRDdbExConnectionEdit*>();
    ASSERT_TRUE(frame);
    QTest::keyClicks(frame->cbDriverName, QStringLiteral("QSQLITE"));
    QTest::keyClicks(frame->mParams, QStringLiteral("Database=") + Fixture.Path());
    pages << Forward(*wizard);
    CheckDatabase(*wizard, 0);
    // Two steps: from the databases to tsFilter, and from there to tsSaveToFile, where the name is
    // typed next.
    pages << Forward(*wizard) << Forward(*wizard);
    QTest::keyClicks(wizard->findChild<QLineEdit*>(QStringLiteral("edFileName")), file);
    pages << Forward(*wizard);
    Click(wizard->CloseButton());
  });
  // A value left from before, to show that the call replaces it with the name typed in the wizard.
  QString fileName = QStringLiteral("stale.xml");
  EXPECT_TRUE(FetchMetadataToFile(nullptr, fileName));
  EXPECT_EQ(pages, (QStringList{"tsWelcome", "tsSyntax", "tsMetadata", "tsMetadataOpts", "tsLoadOpts",
                                "tsFilter", "tsSaveToFile", "tsLoading"}));
  EXPECT_EQ(fileName, file);
  TvxMetadataContainer saved(&Context);
  saved.LoadFromXMLFile(file);
  // The dialect chosen in the wizard is the plain one and not the fixture's, so sys_config is not
  // flagged and counts as the fourth object.
  EXPECT_EQ(saved.Count(), 4);
  EXPECT_EQ(Target.Count(), 0) << "the application's container is not touched";

  // Closed before loading: no success, and the name typed so far.
  QTimer::singleShot(0, [] {
    auto* wizard = qobject_cast<TfvxRDMetadataContainerLoad*>(QApplication::activeModalWidget());
    ASSERT_NE(wizard, nullptr);
    Click(wizard->CloseButton());
  });
  EXPECT_FALSE(FetchMetadataToFile(nullptr, fileName));
  // The variable still held the path from the first call. It comes back empty because nothing was
  // typed this time.
  EXPECT_TRUE(fileName.isEmpty());
}

TEST_F(LoadWizardTest, ADialectWithoutDatabasesSkipsThatPageAndLoadsTheDefaultOnce)
{
  Dialect.Databases = false;
  // Without a registered frame there is nothing to edit the connection with, so the wizard goes
  // from the welcome page straight to the filter.
  RegisterConnectionEditFrame(QStringLiteral("TvxRDdbExMetadataProvider"), {});
  auto wizard = Wizard(Target);
  // No frame: the connection page is skipped too.
  EXPECT_EQ(Forward(*wizard), "tsFilter");
  EXPECT_EQ(Forward(*wizard), "tsLoading");
  // Exactly one pass, although there was no page on which a database could be checked.
  EXPECT_EQ(wizard->LogText().count("Loading metadata from"), 1);
  EXPECT_TRUE(wizard->LogText().contains("Loading metadata from default database..."));
  EXPECT_EQ(TargetNames(), (QStringList{"big_orders", "customers", "orders"}));
}

TEST_F(LoadWizardTest, FilterRulesListAsTheyRead)
{
  RegisterConnectionEditFrame(QStringLiteral("TvxRDdbExMetadataProvider"), {});
  Dialect.Databases = false;
  auto wizard = Wizard(Target);
  auto* list = wizard->findChild<QListWidget*>(QStringLiteral("lbFilter"));
  auto* remove = wizard->findChild<QPushButton*>(QStringLiteral("bFilterRemove"));
  auto* clear = wizard->findChild<QPushButton*>(QStringLiteral("bFilterClear"));
  // With no rule in the list there is nothing to remove or clear.
  EXPECT_FALSE(remove->isEnabled());
  EXPECT_FALSE(clear->isEnabled());
  wizard->Next();
  ASSERT_EQ(wizard->CurrentPageName(), "tsFilter");

  Click(wizard->findChild<QPushButton*>(QStringLiteral("bFilterAdd")));
  ASSERT_EQ(list->count(), 1);
  // A rule reads as sign, schema mask, object mask and kinds. A new one includes everything.
  EXPECT_EQ(list->item(0)->text(), "+ %.% (All)");
  EXPECT_TRUE(remove->isEnabled() && clear->isEnabled());

  // From here on the controls edit the selected rule, and its line in the list is rewritten as
  // they change.
  Click(wizard->findChild<QRadioButton*>(QStringLiteral("rbExclude")));
  auto* schema = wizard->findChild<QLineEdit*>(QStringLiteral("edSchemaMask"));
  schema->selectAll();
  QTest::keyClicks(schema, QStringLiteral("dbo"));
  auto* object = wizard->findChild<QLineEdit*>(QStringLiteral("edObjectMask"));
  object->selectAll();
  QTest::keyClick(object, Qt::Key_Delete);
  // A new rule has every kind checked. Clicking these three clears them and leaves only the views,
  // shown as (V).
  for (const char* kind : {"cbTables", "cbProcedures", "cbSynonyms"})
    Click(wizard->findChild<QCheckBox*>(QLatin1String(kind)));
  // The object mask was emptied and reads as %, which matches any name.
  EXPECT_EQ(list->item(0)->text(), "- dbo.% (V)");
  Screenshot(*wizard, QStringLiteral("wizard-filter"));

  // The rules reach the loading: SQLite objects have no schema "dbo" to exclude, and
  // an include rule narrows every kind to its mask.
  Click(wizard->findChild<QPushButton*>(QStringLiteral("bFilterAdd")));
  // The added rule becomes the current one, so the edits below change row 1 and leave the first
  // rule alone.
  EXPECT_EQ(list->currentRow(), 1);
  object->selectAll();
  QTest::keyClicks(object, QStringLiteral("cust%"));
  schema->selectAll();
  QTest::keyClick(schema, Qt::Key_Delete);
  // An empty schema mask drops out of the text together with its dot, unlike the empty object mask
  // above.
  EXPECT_EQ(list->item(1)->text(), "+ cust% (All)");
  EXPECT_EQ(Forward(*wizard), "tsLoading");
  // Of the objects in the file only customers fits cust%; orders and big_orders do not.
  EXPECT_EQ(TargetNames(), QStringList{"customers"});
}

TEST_F(LoadWizardTest, AFailingRelationQueryIsLoggedAndTheObjectsStillLoad)
{
  Dialect.Databases = false;
  // Makes the dialect throw when the relations are read, after the objects have been loaded
  // without trouble.
  Dialect.FailRelations = true;
  RegisterConnectionEditFrame(QStringLiteral("TvxRDdbExMetadataProvider"), {});
  auto wizard = Wizard(Target);
  wizard->Next();
  wizard->Next();
  ASSERT_EQ(wizard->CurrentPageName(), "tsLoading");
  const QStringList log = wizard->LogText().split(u'\n');
  // Looks for a whole line. A step that succeeds has "success" on the same line, so this text
  // alone is found only when the step did not succeed.
  const int relations = log.indexOf(QStringLiteral("Loading metadata relation list..."));
  // indexOf gives -1 when the line is missing, and the index arithmetic below would then look at
  // the wrong lines.
  ASSERT_GE(relations, 0) << wizard->LogText().toStdString();
  EXPECT_TRUE(log[relations + 1].startsWith("Loading FAILED. Error message: "))
      << log[relations + 1].toStdString();
  // The error takes one line, and the run goes on with the next step right after it.
  EXPECT_EQ(log[relations + 2], "Loading custom aggregate list...success");
  EXPECT_EQ(log.back(), "Loading completed successfully...");
  EXPECT_EQ(TargetNames(), (QStringList{"big_orders", "customers", "orders"}));
}

TEST_F(LoadWizardTest, ALoadThatCannotReadTheDatabaseIsAFailureAndLosesNothing)
{
  Dialect.Databases = false;
  RegisterConnectionEditFrame(QStringLiteral("TvxRDdbExMetadataProvider"), {});
  // A connection without a driver, as a provider that was never given one has.
  TSQLConnection nowhere;
  Provider.SetConnection(&nowhere);
  // The object that must survive the failed load.
  Target.AddTable(QStringLiteral("kept"));
  auto wizard = Wizard(Target);
  // Clearing is proposed and stays checked, so the run would be entitled to empty the target. That
  // makes the last check on "kept" meaningful.
  EXPECT_TRUE(wizard->findChild<QCheckBox*>(QStringLiteral("cbClearBeforeLoading"))->isChecked());
  Click(wizard->NextButton());
  ASSERT_EQ(wizard->CurrentPageName(), "tsFilter");
  Click(wizard->LoadButton());
  ASSERT_EQ(wizard->CurrentPageName(), "tsLoading");
  const QStringList log = wizard->LogText().split(u'\n');
  const int objects = log.indexOf(QStringLiteral("Loading metadata object list..."));
  ASSERT_GE(objects, 0) << wizard->LogText().toStdString();
  EXPECT_TRUE(log[objects + 1].startsWith("Loading FAILED. Error message: "))
      << log[objects + 1].toStdString();
  EXPECT_FALSE(wizard->LogText().contains("completed successfully")) << wizard->LogText().toStdString();
  // The closing line reports the failure as well, so the last line of the log is enough to tell
  // how a run ended.
  EXPECT_EQ(log.back(), "Loading FAILED: the metadata could not be read.");
  EXPECT_EQ(TargetNames(), QStringList{"kept"});
  Click(wizard->CloseButton());
  // After a failed run the same Close button reports rejection.
  EXPECT_EQ(wizard->result(), QDialog::Rejected);
}

TEST_F(LoadWizardTest, SystemObjectsStayOutUnlessAsked)
{
  Dialect.Databases = false;
  RegisterConnectionEditFrame(QStringLiteral("TvxRDdbExMetadataProvider"), {});
  for (bool exclude : {true, false}) {
    // Removes what the previous pass loaded, so that each pass counts only its own objects.
    Target.Clear();
    auto wizard = Wizard(Target);
    wizard->Next();
    // The box stands on this page, and Click accepts only a visible button, so the page must be
    // reached first.
    ASSERT_EQ(wizard->CurrentPageName(), "tsFilter");
    auto* box = wizard->findChild<QCheckBox*>(QStringLiteral("cbDontLoadSystemObjects"));
    EXPECT_TRUE(box->isChecked());
    if (!exclude)
      Click(box);
    wizard->Next();
    // Without databases the objects carry none.
    TvxMetadataTable* system = Target.FindTableByName(QStringLiteral("sys_config"));
    // One check for both passes: the system table is there exactly when it was not excluded.
    EXPECT_EQ(system != nullptr, !exclude);
    if (system) {
      EXPECT_TRUE(system->System());
    }
    EXPECT_EQ(Target.Count(), exclude ? 3 : 4);
  }
}

TEST_F(LoadWizardTest, SaveToFileNeedsANameAndWritesTheLoadedObjects)
{
  Dialect.Databases = false;
  RegisterConnectionEditFrame(QStringLiteral("TvxRDdbExMetadataProvider"), {});
  // The second argument asks for a file to be written, which puts tsSaveToFile between the filter
  // and the loading.
  auto wizard = Wizard(Target, true);
  wizard->Next();
  EXPECT_EQ(Forward(*wizard), "tsSaveToFile");
  // The file name is still empty, so the second step stays on the page and records the error
  // checked next.
  EXPECT_EQ(Forward(*wizard), "tsSaveToFile");
  EXPECT_EQ(Errors, QStringList{"You must specify File Name to save metadata!"});
  const QString file = Fixture.Dir.filePath(QStringLiteral("saved.xml"));
  QTest::keyClicks(wizard->findChild<QLineEdit*>(QStringLiteral("edFileName")), file);
  EXPECT_EQ(Forward(*wizard), "tsLoading");
  EXPECT_EQ(wizard->GetXMLFileName(), file);
  TvxMetadataContainer saved(&Context);
  saved.LoadFromXMLFile(file);
  // Three and not four: system objects were left out by default, and the file holds what was
  // loaded.
  EXPECT_EQ(saved.Count(), 3);
}

} // namespace
} // namespace vx::test
