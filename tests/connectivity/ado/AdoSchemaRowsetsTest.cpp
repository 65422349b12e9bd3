// The ODBC provider's catalogue answers on scripted rows of the ODBC catalogue functions:
// the OLE DB shaped rowsets, and the desktop-database route of the MS Access syntax.
#include "connectivity/ado/TADOConnection.h"
#include "connectivity/ado/TODBCCatalogueFunctions.h"
#include "connectivity/ado/TvxADOMetadataProvider.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/log/TvxLogHelper.h"
#include "core/log/TvxStringsLogger.h"
#include "core/utils/VxComponentClone.h"
#include "dialects/access/TvxMSAccessSyntaxProvider.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataRelation.h"
#include "metadata/db/EDatabaseError.h"

#include "VxTestSupport.h"

#include <gtest/gtest.h>

#include <map>

using namespace vx;

namespace {

// Answers each catalogue function with its table; records the calls.
class TScriptedCatalogue : public TODBCCatalogueFunctions {
public:
  // Tests fill these before the call they check. A table left unset is answered as it was
  // default-constructed.
  TMemoryTable TablesRows, ColumnsRows, PrimaryKeysRows, ProceduresRows, ProcedureColumnsRows;
  // Foreign keys per table name.
  std::map<QString, TMemoryTable> ForeignKeysRows;
  // Calls in the order they came, arguments included where a test may look at them.
  // ProcedureColumns leaves no entry, so its use can't be checked here.
  QStringList Calls;
  // Makes Procedures throw instead of answering, whatever ProceduresRows holds.
  bool ProceduresFail = false;
  // Only stored and handed back. Changing it filters no rows.
  QString Catalog;

  // The arguments are noted but not applied: the same rows come back for every filter. Whatever is
  // missing from a result was therefore left out by the code under test.
  TMemoryTable Tables(const QVariant& c, const QVariant& s, const QVariant& t, const QVariant& types) override
  {
    // The four texts go in with one arg call, which replaces all places in a single pass. Chained
    // calls would expand a "%2" that came in with an argument.
    Calls << QStringLiteral("Tables(%1,%2,%3,%4)").arg(Text(c), Text(s), Text(t), Text(types));
    return TablesRows;
  }
  TMemoryTable Columns(const QVariant&, const QVariant&, const QVariant& t) override
  {
    Calls << QStringLiteral("Columns(%1)").arg(Text(t));
    return ColumnsRows;
  }
  TMemoryTable PrimaryKeys(const QVariant&, const QVariant&, const QVariant& t) override
  {
    Calls << QStringLiteral("PrimaryKeys(%1)").arg(Text(t));
    return PrimaryKeysRows;
  }
  TMemoryTable ForeignKeys(const QVariant&, const QVariant&, const QVariant& t) override
  {
    Calls << QStringLiteral("ForeignKeys(%1)").arg(Text(t));
    // The name must match exactly. find is used because operator[] would add an empty entry for
    // each unknown table; a table without an entry has no foreign keys and gets an empty table.
    const auto found = ForeignKeysRows.find(t.toString());
    return found == ForeignKeysRows.end() ? TMemoryTable() : found->second;
  }
  TMemoryTable Procedures(const QVariant&, const QVariant&, const QVariant&) override
  {
    // Noted before the throw, so a failed request still shows in Calls.
    Calls << QStringLiteral("Procedures");
    if (ProceduresFail)
      throw EDatabaseError(QStringLiteral("no procedures here"));
    return ProceduresRows;
  }
  TMemoryTable ProcedureColumns(const QVariant&, const QVariant&, const QVariant&) override
  {
    return ProcedureColumnsRows;
  }
  QString CurrentCatalog() override { return Catalog; }
  void SetCurrentCatalog(const QString& catalog) override { Catalog = catalog; }

private:
  // Null and the empty string stay apart in the record, as ODBC's SQLTables treats them
  // differently: null sets no filter, while empty strings take part in its special listing forms.
  static QString Text(const QVariant& v)
  {
    return v.isNull() || !v.isValid() ? QStringLiteral("null") : v.toString();
  }
};

// A connection "open" on the scripted catalogue, with no driver behind it.
class TScriptedADOConnection : public TADOConnection {
public:
  // Public and held by value, so a test can script it through the connection, and the reference
  // from Catalogue stays good as long as the connection lives.
  TScriptedCatalogue Scripted;
  TODBCCatalogueFunctions& Catalogue() override { return Scripted; }

protected:
  // Connecting only sets the flag that GetConnected reports, so no data source can make these
  // tests fail.
  void DoConnect() override { FOpen = true; }
  void DoDisconnect() override { FOpen = false; }
  bool GetConnected() const override { return FOpen; }

private:
  bool FOpen = false;
};

// One row per table type the load has to tell apart. LINK and PASS-THROUGH are the two that depend
// on the linked tables switch, and SYSTEM TABLE is the one expected with the system flag set.
const char* const AccessTables = R"(
TABLE_CAT | TABLE_SCHEM | TABLE_NAME  | TABLE_TYPE   | REMARKS
NULL      | NULL        | Orders      | TABLE        | NULL
NULL      | NULL        | Linked      | LINK         | NULL
NULL      | NULL        | Passthru    | PASS-THROUGH | NULL
NULL      | NULL        | MSysObjects | SYSTEM TABLE | NULL
NULL      | NULL        | qOrders     | VIEW         | NULL
NULL      | NULL        | Alias1      | ALIAS        | NULL
)";

// A suffix such as ":Integer" gives the column its type; the columns without one hold names and
// remarks. NULL cells stand for values the driver did not supply.
const char* const AccessProcedures = R"(
PROCEDURE_CAT | PROCEDURE_SCHEM | PROCEDURE_NAME | NUM_INPUT_PARAMS:Integer | NUM_OUTPUT_PARAMS:Integer | NUM_RESULT_SETS:Integer | REMARKS | PROCEDURE_TYPE:Smallint
NULL          | NULL            | qByCustomer    | NULL                     | NULL                      | NULL                    | NULL    | 1
)";

class AdoCatalogue : public testing::Test {
protected:
  // Declared first and so destroyed last, after the container and the context. As a QObject parent
  // it deletes the provider, the connection and the syntax providers the tests create.
  QObject owner;
  TvxADOMetadataProvider* provider = new TvxADOMetadataProvider(&owner);
  TScriptedADOConnection* connection = new TScriptedADOConnection;
  TvxBaseSQLContext context;
  std::unique_ptr<TvxMetadataContainer> container;

  void SetUp() override
  {
    // The connection was created without a parent. From here on the owner deletes it, so no test
    // may delete it or keep it past the fixture.
    connection->setParent(&owner);
    connection->Scripted.TablesRows = TMemoryTable::FromText(QString::fromUtf8(AccessTables));
    connection->Scripted.ProceduresRows = TMemoryTable::FromText(QString::fromUtf8(AccessProcedures));
    provider->SetConnection(connection);
    context.SetMetadataProvider(provider);
    container = std::make_unique<TvxMetadataContainer>(&context);
    context.SetMetadataContainer(container.get());
  }
  void TearDown() override
  {
    // The context drops its pointer before the container goes, so it never points at a destroyed
    // one. The providers are still alive at this point, since the owner is destroyed only after
    // TearDown.
    context.SetMetadataContainer(nullptr);
    container.reset();
    context.SetMetadataProvider(nullptr);
    context.SetSyntaxProvider(nullptr);
  }
  // Each object as "class name [system]", in the container's order.
  QStringList Objects() const
  {
    // Lets a test compare kind, name and system flag in one text, for example "TvxMetadataTable
    // MSysObjects system"; an ordinary object ends after its name.
    QStringList result;
    for (int i = 0; i < container->Count(); ++i) {
      TvxMetadataObject* object = container->Items(i);
      result << QStringLiteral("%1 %2%3").arg(object->ClassName(), object->NameStrNotQuoted(),
                                              object->System() ? QStringLiteral(" system") : QString());
    }
    return result;
  }
};

// Runs the same rows with both switches off and then both on. Off, Linked, Passthru and
// qByCustomer must be missing; on, all seven objects must be there. The view and the alias load
// either way.
TEST_F(AdoCatalogue, AccessCatalogueLoadsLinkedTablesAndQueriesOnlyWhenAsked)
{
  const struct {
    bool Linked;
    bool Queries;
    QStringList Expected;
  } cases[] = {
      {false,
       false,
       {"TvxMetadataTable Orders", "TvxMetadataTable MSysObjects system", "TvxMetadataView qOrders",
        "TvxMetadataTable Alias1"}},
      {true,
       true,
       {"TvxMetadataTable Orders", "TvxMetadataTable Linked", "TvxMetadataTable Passthru",
        "TvxMetadataTable MSysObjects system", "TvxMetadataView qOrders", "TvxMetadataTable Alias1",
        "TvxMetadataProcedure qByCustomer"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "linked " << c.Linked << ", queries " << c.Queries);
    // Each pass gets a fresh provider, so no setting carries over. The one before it stays alive
    // under the owner.
    auto* access = new TvxMSAccessSyntaxProvider(&owner);
    access->SetLoadLinkedTables(c.Linked);
    access->SetLoadQueriesWithParameters(c.Queries);
    context.SetSyntaxProvider(access);
    // Without this the second pass would add to the objects of the first, and the lists would no
    // longer show what one load gives.
    container->Clear();
    provider->LoadMetadataObjects(&context, connection, container.get(), nullptr, nullptr);
    QStringList got = Objects();
    QStringList expected = c.Expected;
    // Both lists are sorted because the load order is not part of what is checked. An object
    // loaded twice would still make the lists differ.
    got.sort();
    expected.sort();
    EXPECT_EQ(got, expected);
  }
  // The catalogue asks SQLTables for every type.
  EXPECT_TRUE(connection->Scripted.Calls.contains(u"Tables(null,null,null,null)"))
      << connection->Scripted.Calls.join(u' ').toStdString();
}

// A driver may not support the procedure list at all. The EDatabaseError thrown by the scripted
// Procedures must not leave LoadMetadataObjects, or the test fails before its checks; the tables
// must be loaded all the same.
TEST_F(AdoCatalogue, CatalogueWithoutProceduresStillLoadsTables)
{
  auto* access = new TvxMSAccessSyntaxProvider(&owner);
  // Queries are switched on because the load takes qByCustomer only then, as the case table of the
  // test before shows.
  access->SetLoadQueriesWithParameters(true);
  context.SetSyntaxProvider(access);
  connection->Scripted.ProceduresFail = true;
  provider->LoadMetadataObjects(&context, connection, container.get(), nullptr, nullptr);
  EXPECT_TRUE(Objects().contains(u"TvxMetadataTable Orders"));
  EXPECT_FALSE(Objects().contains(u"TvxMetadataProcedure qByCustomer"));
}

TEST_F(AdoCatalogue, DetectedAccessTakesTheCatalogueAndOtherServersTheTablesRowset)
{
  auto* universal = new TvxUniversalSyntaxProvider(&owner);
  // With detection off, the server is the one set in the loop and not one worked out from the
  // connection.
  universal->SetAutoDetectServer(false);
  context.SetSyntaxProvider(universal);
  for (const auto server : {ustMSAccess, ustPostgreSQL}) {
    SCOPED_TRACE(int(server));
    universal->SetPreferredServer(server);
    universal->SetUsedServer(server);
    // One container serves both servers, so objects of the Access pass must not be left to answer
    // for the PostgreSQL pass.
    container->Clear();
    connection->Scripted.Calls.clear();
    provider->LoadMetadataObjects(&context, connection, container.get(), nullptr, nullptr);
    // Only the tables rowset leaves out linked tables and takes procedures from SQLProcedures
    // as procedures of their own.
    EXPECT_EQ(Objects().contains(u"TvxMetadataTable Linked"), false);
    // The right side is false for ustMSAccess and true for ustPostgreSQL. The scripted rows are
    // the same in both passes, so the difference comes from the route the load takes.
    EXPECT_EQ(Objects().contains(u"TvxMetadataProcedure qByCustomer"), server != ustMSAccess);
  }
}

// The rows come in as name, id, other, amount and must leave as id, name, amount, following
// ORDINAL_POSITION 1, 2, 3.
TEST(AdoSchemaRowsets, ColumnsComeInOrdinalOrderWithNullabilityFromTheNullableCode)
{
  TScriptedCatalogue catalogue;
  // Drivers differ: IS_NULLABLE always YES, or empty; NULLABLE is the code they all fill.
  catalogue.ColumnsRows = TMemoryTable::FromText(uR"(
TABLE_CAT | TABLE_SCHEM | TABLE_NAME | COLUMN_NAME | DATA_TYPE:Smallint | TYPE_NAME | COLUMN_SIZE:Integer | BUFFER_LENGTH:Integer | DECIMAL_DIGITS:Smallint | NUM_PREC_RADIX:Smallint | NULLABLE:Smallint | REMARKS | COLUMN_DEF | SQL_DATA_TYPE:Smallint | SQL_DATETIME_SUB:Smallint | CHAR_OCTET_LENGTH:Integer | ORDINAL_POSITION:Integer | IS_NULLABLE
NULL      | NULL        | t          | name        | 12                 | varchar   | 40                  | 40                    | NULL                    | NULL                    | 0                 | NULL    | NULL       | 12                 | NULL                      | 40                        | 2                       | YES
NULL      | NULL        | t          | id          | 4                  | integer   | 10                  | 4                     | 0                       | 10                      | 0                 | NULL    | NULL       | 4                  | NULL                      | NULL                      | 1                       |
NULL      | NULL        | txt        | other       | 4                  | integer   | 10                  | 4                     | 0                       | 10                      | 1                 | NULL    | NULL       | 4                  | NULL                      | NULL                      | 1                       | YES
NULL      | NULL        | t          | amount      | 3                  | decimal   | 10                  | 12                    | 2                       | 10                      | 2                 | NULL    | 0          | 3                  | NULL                      | NULL                      | 3                       | YES
)");
  // The restrictions are catalogue, schema and table, and a null one restricts nothing. The
  // scripted catalogue ignores the table name, so the row of txt reaches OpenSchemaRowset and has
  // to be dropped there.
  const TMemoryTable rows =
      OpenSchemaRowset(catalogue, TSchemaEnum::siColumns, {QVariant(), QVariant(), "t"});
  TMemoryDataSet dataset(rows);
  dataset.Open();
  // Each entry reads name, nullability, character length, precision/scale, and a null reads as
  // empty text. COLUMN_SIZE lands by type: 40 of the varchar becomes its length, giving "40 /",
  // while 10 of the integer becomes its precision, giving two blanks and "10/0". For nullability,
  // name has code 0 and so gives False although IS_NULLABLE says YES; amount has code 2 and takes
  // True from its YES.
  QStringList got;
  for (; !dataset.Eof(); dataset.Next())
    got << QStringLiteral("%1 %2 %3 %4/%5")
               .arg(dataset.FieldByName("COLUMN_NAME").AsString(),
                    dataset.FieldByName("IS_NULLABLE").AsString(),
                    dataset.FieldByName("CHARACTER_MAXIMUM_LENGTH").AsString(),
                    dataset.FieldByName("NUMERIC_PRECISION").AsString(),
                    dataset.FieldByName("NUMERIC_SCALE").AsString());
  // "other" is of a table whose name only matches the pattern t: left out. An unknown code
  // falls back to IS_NULLABLE.
  EXPECT_EQ(got, QStringList({"id False  10/0", "name False 40 /", "amount True  10/2"}));
}

// A reader that builds a key from neighbouring rows would split fk_pq here, because both rows of
// fk_xy lie between its two.
TEST(AdoSchemaRowsets, ForeignKeysOfInterleavedRowsComeKeyByKey)
{
  TScriptedCatalogue catalogue;
  // Only child gets foreign key rows below. Parent is asked too and answers with an empty table,
  // which must add nothing and cause no error.
  catalogue.TablesRows = TMemoryTable::FromText(uR"(
TABLE_CAT | TABLE_SCHEM | TABLE_NAME | TABLE_TYPE | REMARKS
db        | NULL        | child      | TABLE      | NULL
db        | NULL        | parent     | TABLE      | NULL
)");
  // Two two-column keys of child, rows ordered by KEY_SEQ as one driver gives them.
  catalogue.ForeignKeysRows[QStringLiteral("child")] = TMemoryTable::FromText(uR"(
PKTABLE_CAT | PKTABLE_SCHEM | PKTABLE_NAME | PKCOLUMN_NAME | FKTABLE_CAT | FKTABLE_SCHEM | FKTABLE_NAME | FKCOLUMN_NAME | KEY_SEQ:Smallint | UPDATE_RULE:Smallint | DELETE_RULE:Smallint | FK_NAME | PK_NAME | DEFERRABILITY:Smallint
db          | NULL          | parent       | p             | db          | NULL          | child        | c             | 1                | 1                    | 1                    | fk_pq   | NULL    | 7
db          | NULL          | parent       | x             | db          | NULL          | child        | b             | 1                | 1                    | 1                    | fk_xy   | NULL    | 7
db          | NULL          | parent       | y             | db          | NULL          | child        | a             | 2                | 1                    | 1                    | fk_xy   | NULL    | 7
db          | NULL          | parent       | q             | db          | NULL          | child        | d             | 2                | 1                    | 1                    | fk_pq   | NULL    | 7
)");
  // No restriction names a table, so the tables have to be listed first to learn which ones to ask
  // for.
  const TMemoryTable rows = OpenSchemaRowset(catalogue, TSchemaEnum::siForeignKeys, {});
  TMemoryDataSet dataset(rows);
  dataset.Open();
  // Each entry reads key name, ordinal, child column > parent column. The row d>q comes last from
  // the driver but must follow c>p. In fk_xy, b stays before a, so KEY_SEQ decides the order and
  // not the column name.
  QStringList got;
  for (; !dataset.Eof(); dataset.Next())
    got << dataset.FieldByName("FK_NAME").AsString() + u' ' + dataset.FieldByName("ORDINAL").AsString() +
               u' ' + dataset.FieldByName("FK_COLUMN_NAME").AsString() + u'>' +
               dataset.FieldByName("PK_COLUMN_NAME").AsString();
  EXPECT_EQ(got, QStringList({"fk_pq 1 c>p", "fk_pq 2 d>q", "fk_xy 1 b>x", "fk_xy 2 a>y"}));
  // ODBC needs the table: the keys are asked table by table.
  EXPECT_EQ(catalogue.Calls,
            QStringList({"Tables(null,null,null,'TABLE')", "ForeignKeys(child)", "ForeignKeys(parent)"}));
}

// Both rowsets are drawn from the answer of Tables, where a name can stand in several rows and has
// to come out once.
TEST(AdoSchemaRowsets, CatalogsAndSchemataSkipTableRows)
{
  TScriptedCatalogue catalogue;
  // A driver that ignores the catalogs form answers with table rows.
  catalogue.TablesRows = TMemoryTable::FromText(uR"(
TABLE_CAT | TABLE_SCHEM | TABLE_NAME | TABLE_TYPE | REMARKS
db1       | NULL        |            | NULL       | NULL
db2       | s1          |            | NULL       | NULL
db2       | s1          | t          | TABLE      | NULL
db2       | s2          |            | NULL       | NULL
)");
  // Four rows name two catalogues: db1 once and db2 three times. Even without the table row db2 is
  // there twice, so repeats must be dropped as well.
  EXPECT_EQ(OpenSchemaRowset(catalogue, TSchemaEnum::siCatalogs, {}).RowCount(), 2);
  const TMemoryTable schemata = OpenSchemaRowset(catalogue, TSchemaEnum::siSchemata, {QStringLiteral("db2")});
  // Stops the test if the count is wrong, as reading Rows(1) needs two rows. Column 1 holds the
  // schema name; s1 stands in two rows of db2 and is expected once.
  ASSERT_EQ(schemata.RowCount(), 2);
  EXPECT_EQ(schemata.Rows(0).at(1).toString(), u"s1");
  EXPECT_EQ(schemata.Rows(1).at(1).toString(), u"s2");
}

// The password is kept apart from the connection string. Each way out that could show it is
// checked, and the copy must carry it over all the same.
TEST(AdoConnectionString, PasswordsStayOutOfTheStoredStringLogsAndCopies)
{
  TADOConnection connection;
  // Inside braces a semicolon does not end the value and "}}" stands for one "}". So {se;cret}}}
  // reads as se;cret} with the last brace closing it. My Driver needs no braces and is stored
  // without them.
  connection.SetConnectionString(QStringLiteral("Driver={My Driver};Server=h;PWD={se;cret}}};UID=u"));
  EXPECT_EQ(connection.ConnectionString(), u"Driver=My Driver;Server=h;UID=u");
  EXPECT_EQ(connection.Password(), u"se;cret}");
  // A string without a password keeps the one stored: text shown and stored back loses nothing.
  connection.SetConnectionString(QStringLiteral("Driver=x;Server=h2"));
  EXPECT_EQ(connection.Password(), u"se;cret}");
  // The longer key "password" is taken out of the string just like PWD, and its value replaces the
  // stored one.
  connection.SetConnectionString(QStringLiteral("Driver=x;password=other"));
  EXPECT_EQ(connection.Password(), u"other");
  EXPECT_FALSE(connection.Description().contains(u"other"));

  // The caller owns the clone. Since ConnectionString holds no password, a copy made from that
  // text alone would lose it, so the password is checked separately.
  std::unique_ptr<QObject> copy(CloneConnection(&connection));
  auto* adoCopy = qobject_cast<TADOConnection*>(copy.get());
  ASSERT_TRUE(adoCopy);
  EXPECT_EQ(adoCopy->Password(), u"other");
  EXPECT_EQ(adoCopy->ConnectionString(), connection.ConnectionString());

  // The logger is shared between the helper and this test, which reads the collected lines
  // afterwards.
  auto logger = std::make_shared<TvxStringsLogger>();
  TvxLogHelper log;
  log.SetLogger(logger);
  log.Component(&connection);
  const QString dump = logger->Lines().join(u'\n');
  // Shows that the connection string was really logged. Without this, an empty log would pass the
  // password check that follows.
  EXPECT_TRUE(dump.contains(u"Driver=x")) << dump.toStdString();
  EXPECT_FALSE(dump.contains(u"other")) << dump.toStdString();
}

TEST(AdoConnectionString, ParsesAndBuildsBracedValues)
{
  // Blanks around keys and values go, so " DSN = a " gives DSN and a. The semicolon in the braces
  // belongs to the value and "}}" becomes "}", giving x;y};z. The empty piece and novalue, which
  // has no "=", are dropped, leaving three entries.
  const auto entries = ParseConnectionString(QStringLiteral(" DSN = a ; Driver={x;y}};z} ;;novalue; K=v"));
  ASSERT_EQ(entries.size(), 3);
  EXPECT_EQ(entries[0], (QPair<QString, QString>{"DSN", "a"}));
  EXPECT_EQ(entries[1], (QPair<QString, QString>{"Driver", "x;y};z"}));
  EXPECT_EQ(entries[2], (QPair<QString, QString>{"K", "v"}));
  // Building must put the braces back and double the "}" for the Driver value, or parsing would
  // cut it at its first semicolon.
  EXPECT_EQ(ParseConnectionString(BuildConnectionString(entries)), entries);
}

} // namespace
