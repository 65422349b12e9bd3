// The add-object dialog over the component's container: filter entries, names, tabs,
// size, and adding the selected objects to the active SELECT.
#include "DialogTestSupport.h"

#include "designer/dialogs/TvxAddObjectForm.h"
#include "designer/dialogs/TvxProcedureParams.h"
#include "designer/frame/TVorlex.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataQualifiedNamesList.h"
#include "metadata/TvxMetadataRelation.h"
#include "model/TvxDatasource.h"
#include "model/options/TvxAddObjectFormOptions.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace vx::test {
namespace {

// Drives the add-object dialog over a metadata container, checking what its filter, lists and tabs
// show and what its Add button writes into the query. NewForm loads schemas and metadata, and the
// static helpers turn widgets into string lists that compare in one step. Tests that run the
// dialog modally queue their clicks first, because ShowModal does not return until the dialog
// closes. The last test leaves the fixture and opens the dialog through a whole TVorlex.
class AddObjectForm : public DialogTest {
public:
  // Gives every test an active SELECT with one datasource, X, so the datasource counts below start
  // at 1.
  AddObjectForm() { Engine.SetSql("select 1 from X"); }

  TvxMetadataContainer* Container() const { return Engine.MetadataContainer(); }
  // Objects a test wants listed must be in the container before this call, since the lists are
  // filled here.
  std::unique_ptr<TvxAddObjectForm> NewForm()
  {
    auto form = std::make_unique<TvxAddObjectForm>(&Engine, Container(), &Parent);
    form->LoadSchemas();
    form->LoadMetadata();
    return form;
  }
  static QStringList Items(const QComboBox* box)
  {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
      items << box->itemText(i);
    return items;
  }
  static QStringList Captions(const QTreeWidget* list)
  {
    QStringList captions;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      captions << list->topLevelItem(i)->text(0);
    return captions;
  }
  static QStringList TabTexts(const QTabWidget* tabs)
  {
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
      texts << tabs->tabText(i);
    return texts;
  }
  // The click goes to the viewport because visualItemRect is in viewport coordinates. The list's
  // page must be the current one, or the item has no place to be hit.
  static void ClickItem(QTreeWidget* list, int row, Qt::KeyboardModifiers modifiers = {})
  {
    const QRect rect = list->visualItemRect(list->topLevelItem(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, rect.center());
  }
};

TEST_F(AddObjectForm, AnEmptyContainerOffersNothing)
{
  auto form = NewForm();
  form->show();
  EXPECT_EQ(Items(form->SchemasBox()), QStringList({"(All objects)"}));
  EXPECT_FALSE(form->SchemasBox()->isEnabled());
  // The cast relies on the kinds being numbered from 0 up to KindCount without gaps.
  for (int kind = 0; kind < TvxAddObjectForm::KindCount; ++kind)
    EXPECT_EQ(form->List(TvxAddObjectForm::TKind(kind))->topLevelItemCount(), 0);
  EXPECT_FALSE(form->AddButton()->isEnabled());
  EXPECT_EQ(TabTexts(form->ObjectsPages()), QStringList({"Tables", "Views", "Procedures", "Synonyms"}));
  // The minimum size wins over the stored 294 x 342.
  EXPECT_EQ(form->size(), QSize(430, 430));
  // Showing the form writes its real width back to the options, so the stored 294 has become 430.
  EXPECT_EQ(Engine.AddObjectFormOptions()->Width(), 430);
}

TEST_F(AddObjectForm, FilterEntriesAndNames)
{
  // The three tables cover a full name with database D and schema S, a schema without a database,
  // and a bare name.
  Container()->AddTable("D.S.T1");
  Container()->AddTable("S2.T2");
  Container()->AddTable("T3");
  Container()->AddView("D.S.V1")->SetAltName("Nice view");
  Engine.SetObjectPrefixSkipping(TvxObjectPrefixSkipping::opsSkipNone);
  auto form = NewForm();
  QComboBox* box = form->SchemasBox();
  EXPECT_EQ(Items(box), QStringList({"(All objects)", "D", "S2", "D.S"}));
  EXPECT_TRUE(box->isEnabled());
  QTreeWidget* tables = form->List(TvxAddObjectForm::okTables);
  QTreeWidget* views = form->List(TvxAddObjectForm::okViews);
  // By database, schema, then name.
  EXPECT_EQ(Captions(tables), QStringList({"T3", "S2.T2", "D.S.T1"}));

  // A filter strips from the captions the part it already names: D leaves S.T1 and D.S leaves T1.
  // Without a filter the full names stay, and those lacking a database sort before D.S.T1.
  const struct {
    const char* filter;
    QStringList tables;
  } cases[] = {
      {"D.S", {"T1"}}, {"D", {"S.T1"}}, {"S2", {"T2"}}, {"(All objects)", {"T3", "S2.T2", "D.S.T1"}}};
  for (const auto& c : cases) {
    box->setCurrentIndex(box->findText(c.filter));
    EXPECT_EQ(Captions(tables), c.tables) << c.filter;
    // The alternate name is shown under any filter that lists the object.
    if (QString(c.filter) != "S2") {
      // S2 is left out because the only view lives in D.S.
      EXPECT_EQ(Captions(views), QStringList({"Nice view"})) << c.filter;
    }
  }

  // The selected entry survives a reload while it exists, else "(All objects)" is selected.
  box->setCurrentIndex(box->findText("S2"));
  form->LoadSchemas();
  EXPECT_EQ(box->currentText(), "S2");
  // T2 was the only object in S2, so the entry disappears with it and the selection falls back to
  // index 0.
  Container()->Remove(Container()->FindTableByFullName(QStringLiteral("S2.T2")));
  form->LoadSchemas();
  EXPECT_EQ(box->currentIndex(), 0);
  EXPECT_EQ(Items(box), QStringList({"(All objects)", "D", "D.S"}));
}

TEST_F(AddObjectForm, HiddenTabComesBackLast)
{
  auto form = NewForm();
  TvxAddObjectFormOptions* options = Engine.AddObjectFormOptions();
  // The option acts on the existing form at once, with no reload. A tab shown again is appended,
  // not put back in its old place.
  options->SetTablesVisible(false);
  EXPECT_EQ(TabTexts(form->ObjectsPages()), QStringList({"Views", "Procedures", "Synonyms"}));
  options->SetTablesVisible(true);
  EXPECT_EQ(TabTexts(form->ObjectsPages()), QStringList({"Views", "Procedures", "Synonyms", "Tables"}));
}

TEST_F(AddObjectForm, SelectedTablesAreAddedWithTheirForeignKeyLinks)
{
  TvxMetadataTable* customers = Container()->AddTable("Customers");
  customers->Fields()->AddField("cid")->SetPrimaryKey(true);
  TvxMetadataTable* orders = Container()->AddTable("Orders");
  orders->Fields()->AddField("oid")->SetPrimaryKey(true);
  orders->Fields()->AddField("cust");
  // The relation hangs on the parent table: its key field cid pairs with cust in the child,
  // Orders. This pair becomes the join condition expected at the end.
  TvxMetadataRelation* relation = customers->Relations()->Add();
  relation->KeyFields()->Add("cid");
  relation->ChildFields()->Add("cust");
  relation->SetChildNameStr("Orders");
  // The second argument marks the table as a system one, which the list must leave out.
  Container()->AddTable("Sys", true);
  Engine.SetSql("select 1 from X");

  auto form = NewForm();
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  QTreeWidget* tables = form->List(TvxAddObjectForm::okTables);
  EXPECT_EQ(Captions(tables), QStringList({"Customers", "Orders"})) << "system tables stay hidden";
  ClickItem(tables, 0);
  EXPECT_FALSE(form->AddButton()->isEnabled()) << "the list's changes are not followed outside a show";

  // The plain show ends here so that ShowModal can open the form anew, this time with selection
  // changes reaching the Add button.
  form->hide();
  // Queued before ShowModal, the script runs inside its event loop. Capturing locals by reference
  // works because ShowModal returns before they go out of scope.
  QTimer::singleShot(0, form.get(), [&] {
    ClickItem(tables, 0);
    ClickItem(tables, 1, Qt::ControlModifier);
    EXPECT_TRUE(form->AddButton()->isEnabled());
    SaveShot(form.get(), "add-object");
    QTest::mouseClick(form->AddButton(), Qt::LeftButton);
    EXPECT_TRUE(form->isVisible()) << "the dialog stays open";
    EXPECT_EQ(tables->selectedItems().size(), 2);
    // Ends the modal loop. The result is Rejected even though objects were added, so it does not
    // tell whether the query changed.
    QTest::mouseClick(form->CloseButton(), Qt::LeftButton);
  });
  EXPECT_EQ(form->ShowModal(), QDialog::Rejected);
  EXPECT_EQ(Sql(), "Select 1 From X, Customers Inner Join Orders On Customers.cid = Orders.cust");
}

TEST_F(AddObjectForm, DoubleClickAddsTheFocusedItemAndProceduresAskForArguments)
{
  Container()->AddView("V");
  Container()->AddProcedure("P");
  auto form = NewForm();
  QTimer::singleShot(0, form.get(), [&] {
    // The page has to be in front before its list can take mouse events.
    form->ObjectsPages()->setCurrentWidget(form->TabSheet(TvxAddObjectForm::okViews));
    QTreeWidget* views = form->List(TvxAddObjectForm::okViews);
    // Nothing focused yet: a double click adds nothing.
    QTest::mouseDClick(views->viewport(), Qt::LeftButton, {}, QPoint(5, views->viewport()->height() - 5));
    EXPECT_EQ(Select()->GetDatasources().size(), 1u);
    // The press of a double click focuses the item.
    ClickItem(views, 0);
    QTest::mouseDClick(views->viewport(), Qt::LeftButton, {},
                       views->visualItemRect(views->topLevelItem(0)).center());
    // X and V; the earlier double click on empty space added nothing.
    EXPECT_EQ(Select()->GetDatasources().size(), 2u);

    form->ObjectsPages()->setCurrentWidget(form->TabSheet(TvxAddObjectForm::okProcedures));
    EXPECT_FALSE(form->AddButton()->isEnabled());
    ClickItem(form->List(TvxAddObjectForm::okProcedures), 0);
    // Must be armed before the Add click, which opens the parameters dialog and blocks until that
    // is closed.
    WhenModal([](QDialog* d) {
      auto* params = qobject_cast<TvxProcedureParams*>(d);
      ASSERT_NE(params, nullptr);
      QTest::keyClicks(params->ParamsEdit(), "5");
      QTest::mouseClick(params->OkButton(), Qt::LeftButton);
    });
    QTest::mouseClick(form->AddButton(), Qt::LeftButton);
    // Without this the outer ShowModal would never return and the test would hang.
    form->reject();
  });
  form->ShowModal();
  EXPECT_EQ(Sql(), "Select 1 From X, V, P(5) P_");
}

TEST(AddObjectFormInTheComponent, MadeOnceAndShownWithoutAModalLoopWhenAsked)
{
  RegisterDesignerForms();
  TvxUniversalSyntaxProvider provider;
  TVorlex vorlex;
  DaderEngine& engine = *vorlex.Engine();
  engine.SetSyntaxProvider(&provider);
  engine.MetadataContainer()->AddTable("T");
  engine.SetSql("select 1 from X");
  vorlex.show();
  // The showing below then returns at once, so the test can drive the form in straight order
  // without a timer.
  engine.AddObjectFormOptions()->SetShowAsModal(false);
  engine.UserInteraction()->ShowAddObjectForm();
  auto* interaction = dynamic_cast<TvxWidgetUserInteraction*>(engine.UserInteraction());
  ASSERT_NE(interaction, nullptr);
  TvxAddObjectForm* form = interaction->AddObjectForm();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(form->isModal());
  QTreeWidget* tables = form->List(TvxAddObjectForm::okTables);
  ASSERT_EQ(tables->topLevelItemCount(), 1);
  // Unlike after a plain show(), the selection enables Add here; a click on a disabled button
  // would leave the query unchanged.
  tables->topLevelItem(0)->setSelected(true);
  QTest::mouseClick(form->AddButton(), Qt::LeftButton);
  EXPECT_EQ(engine.GetSql(), "Select 1 From X, T");
  QTest::mouseClick(form->CloseButton(), Qt::LeftButton);
  EXPECT_FALSE(form->isVisible());
  engine.UserInteraction()->ShowAddObjectForm();
  EXPECT_EQ(interaction->AddObjectForm(), form) << "kept between showings";
  // The form pointer must not be used after this; the interaction no longer holds the form.
  vorlex.DestroyControls();
  EXPECT_EQ(interaction->AddObjectForm(), nullptr);
}

} // namespace
} // namespace vx::test
