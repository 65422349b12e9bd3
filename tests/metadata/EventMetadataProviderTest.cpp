// The metadata provider that asks the application through events.
#include "MetadataTestSupport.h"

#include "core/ast/TSQLDatabaseObject.h"
#include "core/providers/TvxEventMetadataProvider.h"
#include "metadata/TvxMetadataProvidersList.h"
#include "metadata/db/TMemoryDataSet.h"

using namespace vx;
using namespace vx::testing_metadata;

namespace {

// Each test assigns the handlers it needs to the provider and then calls a load directly. The
// handlers append to fired, so its content shows which events were raised and in what order; it is
// not reset between two loads of one test.
struct EventMetadataProvider : MetadataTest {
  TvxEventMetadataProvider* provider = new TvxEventMetadataProvider(&owner);
  QStringList fired;

  void SetUp() override
  {
    MetadataTest::SetUp();
    // The context can take the provider only after the base set-up, and TearDown undoes the two
    // steps in reverse order.
    context.SetMetadataProvider(provider);
  }
  void TearDown() override
  {
    // Detached first, so that the context no longer refers to the provider while the base class
    // tears down.
    context.SetMetadataProvider(nullptr);
    MetadataTest::TearDown();
  }
  // A handler that records its name and answers with names.
  TvxGetObjectNamesEvent Names(const QString& event, QStringList names)
  {
    // The handler outlives this call, so event and names are captured by value; only the fixture
    // is reached through its pointer, to append to fired.
    return [this, event, names](TObject*, TSQLDatabaseObjectsList* list) {
      fired << event;
      for (const QString& name : names)
        list->Add(name);
    };
  }
  TvxMetadataTable* AddTable(const QString& name)
  {
    auto table = std::make_unique<TvxMetadataTable>(container.get(), &context);
    table->SetNameStr(name);
    // The raw pointer is taken before the move, because table is null once the container has
    // received it. The container owns the object and the caller only borrows it.
    auto* added = table.get();
    container->Add(std::move(table));
    return added;
  }
  // Gives the qualified spelling of each field name in list order, so a case-sensitive name shows
  // up with its quotes.
  QStringList FieldNames(TvxMetadataObject* object)
  {
    QStringList names;
    for (int i = 0; i < object->Fields()->Count(); ++i)
      names << object->Fields()->Items(i)->Name()->GetQualifiedName();
    return names;
  }
};

TEST_F(EventMetadataProvider, ObjectNamesBecomeObjectsOfTheEventsKind)
{
  // Handlers with an empty answer are set as well: they add no object, but their names in fired
  // prove that the event was raised.
  provider->OnGetTables = Names("tables", {"s1.t1", "t2"});
  provider->OnGetSystemTables = Names("system tables", {});
  provider->OnGetViews = Names("views", {});
  provider->OnGetSystemViews = Names("system views", {"sv"});
  provider->OnGetProcedures = Names("procedures", {"p"});
  provider->OnGetSystemProcedures = Names("system procedures", {});
  provider->OnGetSynonyms = Names("synonyms", {});
  provider->OnGetSystemSynonyms = Names("system synonyms", {"sy"});
  provider->LoadMetadataObjects(&context, nullptr, container.get(), nullptr, nullptr);
  // Each kind is asked for its user objects first and its system objects next, in the order
  // tables, views, procedures, synonyms.
  EXPECT_EQ(fired, QStringList({"tables", "system tables", "views", "system views", "procedures",
                                "system procedures", "synonyms", "system synonyms"}));

  struct Expected {
    const char* fullName;
    const char* kind;
    bool system;
  };
  const Expected expected[] = {
      {"s1.t1", "table", false}, {"t2", "table", false},  {"sv", "view", true},
      {"p", "procedure", false}, {"sy", "synonym", true},
  };
  // Two tables, one system view, one procedure and one system synonym make five; the four empty
  // answers add nothing.
  ASSERT_EQ(container->Count(), int(std::size(expected)));
  for (const Expected& e : expected) {
    // The system flag and the class both come from the event that named the object, since the
    // handler passes on nothing but text.
    TvxMetadataObject* object = container->FindObjectByFullName(QString::fromLatin1(e.fullName));
    ASSERT_TRUE(object) << e.fullName;
    EXPECT_EQ(object->GetXMLItemName(), QString::fromLatin1(e.kind)) << e.fullName;
    EXPECT_EQ(object->System(), e.system) << e.fullName;
  }
  // The text is parsed as a qualified name: "s1.t1" gives schema s1, while "t2" has a schema node
  // with an empty token.
  EXPECT_EQ(container->FindObjectByFullName(u"s1.t1"_qs)->Schema()->Token(), u"s1");
  EXPECT_TRUE(container->FindObjectByFullName(u"t2"_qs)->Schema()->Token().isEmpty());
}

TEST_F(EventMetadataProvider, NamedDatabaseRaisesBeforeAnyEventAndHandlerErrorsPropagate)
{
  provider->OnGetTables = Names("tables", {"t"});
  auto database = Name("db1");
  try {
    // The last argument names a database, which the events have no way to receive. The load raises
    // before the first event, so fired and the container both stay empty.
    provider->LoadMetadataObjects(&context, nullptr, container.get(), nullptr, database.get());
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_TRUE(e.Message().contains(u"not supported for database db1")) << e.Message().toStdString();
  }
  EXPECT_TRUE(fired.isEmpty());
  EXPECT_EQ(container->Count(), 0);

  // The tables handler answers first and is recorded; the views handler then throws without
  // recording itself. The application's error reaches the caller with its own type, and fired ends
  // at "tables".
  provider->OnGetViews = [](TObject*, TSQLDatabaseObjectsList*) { throw EVorlexError(u"app failed"_qs); };
  EXPECT_THROW(provider->LoadMetadataObjects(&context, nullptr, container.get(), nullptr, nullptr),
               EVorlexError);
  EXPECT_EQ(fired, QStringList({"tables"}));
}

TEST_F(EventMetadataProvider, RelationsAreAskedPerTableAndOthersRecordsIgnored)
{
  TvxMetadataTable* orders = AddTable("orders");
  TvxMetadataTable* customers = AddTable("customers");
  // The view is there to show that relations are asked for tables only: asked ends up with two
  // names although the container holds three objects.
  auto view = std::make_unique<TvxMetadataView>(container.get(), &context);
  view->SetNameStr("v");
  container->Add(std::move(view));
  QStringList asked;
  // Every answer holds the customers key, whichever table is asked about.
  provider->OnGetTableRelations = [&](TObject*, const TSQLQualifiedName* table,
                                      std::vector<std::unique_ptr<TObject>>& relations) {
    asked << const_cast<TSQLQualifiedName*>(table)->GetQualifiedName();
    auto record = std::make_unique<TSQLMetadataRelation>(&context);
    record->SetKeyObjectName(Name("customers"));
    record->KeyFields()->AddField("id", false);
    record->SetChildObjectName(Name("sales.orders"));
    record->ChildFields()->AddField("customer_id", false);
    // Ownership of the record passes to the provider's list.
    relations.push_back(std::move(record));
  };
  provider->LoadMetadataRelations(&context, nullptr, container.get(), nullptr, nullptr);
  EXPECT_EQ(asked, QStringList({"orders", "customers"}));
  // The record names customers as its key table. It is dropped when the question was about orders
  // and kept when it was about customers, so the same answer given twice yields one relation.
  EXPECT_EQ(orders->Relations()->Count(), 0);
  ASSERT_EQ(customers->Relations()->Count(), 1);
  TvxMetadataRelation* relation = customers->Relations()->Items(0);
  // The child name "sales.orders" is split into its parts, although the container knows that table
  // only as "orders".
  EXPECT_EQ(relation->ChildName()->Token(), u"orders");
  EXPECT_EQ(relation->ChildSchema()->Token(), u"sales");
  EXPECT_EQ(relation->KeyFields()->Items(0)->GetQualifiedName(), u"id");
  EXPECT_EQ(relation->ChildFields()->Items(0)->GetQualifiedName(), u"customer_id");

  provider->OnGetTableRelations = [](TObject*, const TSQLQualifiedName*,
                                     std::vector<std::unique_ptr<TObject>>& relations) {
    relations.push_back(std::make_unique<TSQLMetadataRelation>(nullptr));
    relations.push_back(std::make_unique<TvxMetadataProvidersList>()); // not a relation
  };
  // A single object of another class makes the whole load raise EConvertError; it is not skipped
  // in favour of the relation before it.
  EXPECT_THROW(provider->LoadMetadataRelations(&context, nullptr, container.get(), nullptr, nullptr),
               EConvertError);
}

TEST_F(EventMetadataProvider, WithoutSqlEventsFieldsComeFromTheFieldNamesEvent)
{
  TvxMetadataTable* table = AddTable("t");
  QString askedSql;
  provider->OnLoadObjectMetadata = [this](TObject*, TvxBaseSQLContext*, TvxMetadataObject*) {
    fired << "object";
  };
  provider->OnGetSQLFieldNames = [&](TObject*, const QString& sql, TvxFieldsList* names) {
    fired << "field names";
    askedSql = sql;
    names->AddField("id", false);
    names->AddField("Name", true);
  };
  // With neither the dataset event nor the statement event set, the provider cannot run SQL, so
  // the field names event is the remaining source of fields.
  EXPECT_FALSE(provider->GetCanExecSQL());
  provider->LoadMetadataForTable(&context, nullptr, table);
  // The object event comes first. Its handler loads nothing here, which is why the provider goes
  // on to ask for the names.
  EXPECT_EQ(fired, QStringList({"object", "field names"}));
  // The handler receives the table's own field-loading statement, built with an empty argument.
  EXPECT_EQ(askedSql, table->GetDaderToLoadFields(QString()));
  // The second argument of AddField decides the quoting: "id" with false stays bare, "Name" with
  // true keeps its case and is quoted.
  EXPECT_EQ(FieldNames(table), QStringList({"id", "\"Name\""}));
  EXPECT_TRUE(table->Fields()->Loaded());
  for (int i = 0; i < table->Fields()->Count(); ++i) {
    TvxMetadataField* field = table->Fields()->Items(i);
    // The event delivers bare names, so each field gets neutral attributes: unknown type, size 0,
    // nullable and not read-only.
    EXPECT_EQ(field->FieldType(), TFieldType::ftUnknown);
    EXPECT_EQ(field->Size(), 0);
    EXPECT_TRUE(field->Nullable());
    EXPECT_FALSE(field->ReadOnly());
  }

  // Without the names event the list is still cleared and marked loaded; fields the
  // object event loaded are kept.
  provider->OnGetSQLFieldNames = nullptr;
  // The flag is dropped so that the check after the load shows the load itself has set it again.
  table->Fields()->SetLoaded(false);
  provider->LoadMetadataForTable(&context, nullptr, table);
  EXPECT_EQ(table->Fields()->Count(), 0);
  EXPECT_TRUE(table->Fields()->Loaded());
  provider->OnLoadObjectMetadata = [](TObject*, TvxBaseSQLContext*, TvxMetadataObject* object) {
    object->Fields()->AddField(u"kept"_qs);
    // Marking the list as loaded tells the provider that the object event has done the work; the
    // earlier handler left the flag alone, and there the list was cleared.
    object->Fields()->SetLoaded(true);
  };
  table->Fields()->SetLoaded(false);
  provider->LoadMetadataForTable(&context, nullptr, table);
  EXPECT_EQ(FieldNames(table), QStringList({"kept"}));
}

TEST_F(EventMetadataProvider, WithOnlyTheDatasetEventCatalogueQueriesFindNothingWhileFieldsLoad)
{
  int created = 0;
  provider->OnCreateSQLDataset = [&created](TObject*, TCustomConnection*, bool, bool,
                                            std::unique_ptr<TDataSet>& dataset) {
    ++created;
    // The text has a header line and no rows: the field names come from the columns of the
    // dataset, so no data is needed.
    dataset = std::make_unique<TMemoryDataSet>(TMemoryTable::FromText(u"ID|LABEL"));
  };
  EXPECT_TRUE(provider->GetCanExecSQL());
  // A set dataset event is enough for GetCanExecSQL to be true, yet a statement run without its
  // own event yields a null dataset rather than an error.
  EXPECT_EQ(provider->ExecSQLDatasetUR(nullptr, u"select * from information_schema.tables"_qs, nullptr),
            nullptr);
  EXPECT_EQ(created, 0); // the statement path does not make datasets

  TvxMetadataTable* table = AddTable("t");
  provider->LoadMetadataForTable(&context, nullptr, table);
  // Loading fields does go through the dataset event. How many datasets it takes is left open; the
  // names must match the header.
  EXPECT_GT(created, 0);
  EXPECT_EQ(FieldNames(table), QStringList({"ID", "LABEL"}));
  EXPECT_TRUE(table->Fields()->Loaded());

  // Only the statement event: its dataset is what ExecSQLDatasetUR returns.
  provider->OnCreateSQLDataset = nullptr;
  provider->OnExecSQLDatasetUR = [](TObject*, const QString& sql, const TParams*,
                                    std::unique_ptr<TDataSet>& dataset) {
    // The answer is one column named SQL with the statement as its single row, so reading the text
    // back proves that it arrived unchanged.
    dataset = std::make_unique<TMemoryDataSet>(TMemoryTable::FromText(QStringLiteral("SQL\n") + sql));
    dataset->Open();
  };
  std::unique_ptr<TDataSet> answer = provider->ExecSQLDatasetUR(nullptr, u"select 1"_qs, nullptr);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->Fields(0).AsString(), u"select 1");
}

TEST(EventMetadataProviderRegistry, RegistersOnce)
{
  // The list may already hold the provider or not; either way two calls must leave exactly one
  // entry. The loop adds 1 for each matching class.
  RegisterEventMetadataProvider();
  RegisterEventMetadataProvider();
  int found = 0;
  for (int i = 0; i < MetadataProvidersList().GetCount(); ++i)
    found += MetadataProvidersList().GetItems(i) == &TvxEventMetadataProvider::staticMetaObject;
  EXPECT_EQ(found, 1);
  std::unique_ptr<TvxBaseMetadataProvider> made(
      TvxMetadataProvidersList::CreateProvider(&TvxEventMetadataProvider::staticMetaObject));
  // Creation by class must give a provider that reports it cannot make a connection of its own.
  EXPECT_FALSE(made->CanCreateInternalConnection());
}

} // namespace
