// The data-access backends (Qt SQL, ODBC, the Firebird client library) behave alike on every
// server of the fixture they reach.
#include "connectivity/dbexpress/TSQLDader.h"
#include "metadata/db/EDatabaseError.h"
#include "tests/connectivity/BackendServers.h"

#include "VxTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>

#include <limits>

using namespace vx;
using namespace vx::testdb;

namespace {

class DataAccessConformance : public testing::TestWithParam<TBackendServer> {};
class DbExpressTableNames : public testing::TestWithParam<TBackendServer> {};

TEST_P(DataAccessConformance, FieldDefinitionsComeWithoutRunningTheQuery)
{
  VX_CONNECT_BACKEND_OR_SKIP(connection, GetParam());
  connection->Open();
  std::unique_ptr<TDataSet> dataSet = connection->CreateDataSet();
  dataSet->PSSetCommandText(QStringLiteral("select id, name, note from customers where id >= :min"));
  dataSet->UpdateFieldDefs();
  const TFieldDefs& defs = dataSet->FieldDefs();
  ASSERT_EQ(defs.Count(), 3);
  EXPECT_EQ(defs[0].Name.toLower(), u"id");
  EXPECT_EQ(defs[0].DataType, TFieldType::ftInteger);
  EXPECT_EQ(defs[1].Name.toLower(), u"name");
  EXPECT_EQ(defs[1].DataType, TFieldType::ftString);
  EXPECT_EQ(defs[1].Size, 40);
  // NOT NULL as the table declares it.
  EXPECT_EQ(defs[1].Required, GetParam().ReportsNotNull);
  EXPECT_FALSE(defs[2].Required);
  EXPECT_FALSE(dataSet->Active());

  // This text fails as soon as a row is computed, so a description that fetched one would raise.
  dataSet->PSSetCommandText(QString::fromUtf8(GetParam().Server.FailsWhenRun));
  dataSet->UpdateFieldDefs();
  ASSERT_EQ(dataSet->FieldDefs().Count(), 2);
  EXPECT_EQ(dataSet->FieldDefs()[0].Name.toLower(), u"n");
  EXPECT_THROW(dataSet->Open(), EDatabaseError);
  EXPECT_FALSE(dataSet->Active());
}

TEST_P(DataAccessConformance, FieldsAreFoundInAnyLetterCase)
{
  VX_CONNECT_BACKEND_OR_SKIP(connection, GetParam());
  connection->Open();
  auto dataSet = OpenQuery(*connection, QStringLiteral("select id, name from customers order by id"));
  ASSERT_NE(dataSet->FindField(QStringLiteral("ID")), nullptr);
  EXPECT_EQ(dataSet->FieldByName(QStringLiteral("nAmE")).AsString(), u"Alice");
  EXPECT_EQ(dataSet->FindField(QStringLiteral("Name")), &dataSet->Fields(1));
  EXPECT_EQ(dataSet->FindField(QStringLiteral("missing")), nullptr);
  EXPECT_THROW(dataSet->FieldByName(QStringLiteral("missing")), EDatabaseError);
  // The field list from the open result agrees with the description.
  for (int i = 0; i < dataSet->FieldCount(); ++i)
    EXPECT_EQ(dataSet->Fields(i).DataType(), i == 0 ? TFieldType::ftInteger : TFieldType::ftString);
  EXPECT_EQ(dataSet->Fields(1).Required(), GetParam().ReportsNotNull);
}

TEST_P(DataAccessConformance, NullIsNotEmptyText)
{
  VX_CONNECT_BACKEND_OR_SKIP(connection, GetParam());
  connection->Open();
  auto dataSet = OpenQuery(*connection, QStringLiteral("select note from customers order by id"));
  TField& note = dataSet->Fields(0);
  ASSERT_FALSE(dataSet->Eof());
  EXPECT_TRUE(note.IsNull());
  EXPECT_TRUE(note.Value().isNull());
  dataSet->Next();
  ASSERT_FALSE(dataSet->Eof());
  EXPECT_FALSE(note.IsNull());
  EXPECT_EQ(note.AsString(), u"");
  dataSet->Next();
  EXPECT_TRUE(dataSet->Eof());
}

TEST_P(DataAccessConformance, NonAsciiNamesAndTextRoundTrip)
{
  VX_CONNECT_BACKEND_OR_SKIP(connection, GetParam());
  connection->Open();
  const QString street = QString::fromUtf8("Straße");
  const QString value = QString::fromUtf8("Übergrößenträger");
  auto dataSet = connection->CreateDataSet();
  dataSet->PSSetCommandText(
      QStringLiteral("select %1 from %2 where %1 = :v")
          .arg(connection.Quoted(street), connection.Quoted(QString::fromUtf8("Größe"))));
  dataSet->Params().ParamByName(QStringLiteral("v")).SetAsWideString(value);
  dataSet->Open();
  ASSERT_FALSE(dataSet->Eof());
  EXPECT_EQ(dataSet->Fields(0).FieldName(), street);
  EXPECT_EQ(dataSet->FieldByName(street).AsWideString(), value);

  // A quote inside a delimited name reaches the server as it stands.
  auto brien = OpenQuery(*connection, QStringLiteral("select %1 from %1").arg(connection.Quoted("O'Brien")));
  ASSERT_FALSE(brien->Eof());
  EXPECT_EQ(brien->Fields(0).FieldName(), u"O'Brien");
  EXPECT_EQ(brien->Fields(0).AsString(), u"O'Brien");
}

TEST_P(DataAccessConformance, IntegersOfEveryWidthCompareByValue)
{
  VX_CONNECT_BACKEND_OR_SKIP(connection, GetParam());
  connection->Open();
  auto dataSet = OpenQuery(*connection, QStringLiteral("select i16, i32, i64 from vx_values order by id"));
  EXPECT_EQ(dataSet->Fields(0).DataType(), TFieldType::ftSmallint);
  EXPECT_EQ(dataSet->Fields(1).DataType(), TFieldType::ftInteger);
  EXPECT_EQ(dataSet->Fields(2).DataType(), TFieldType::ftLargeint);
  const struct {
    qint64 i16, i32, i64;
  } rows[] = {{32767, 2147483647, std::numeric_limits<qint64>::max()},
              {-32768, -2147483647 - 1, std::numeric_limits<qint64>::min()}};
  for (const auto& row : rows) {
    ASSERT_FALSE(dataSet->Eof());
    EXPECT_EQ(dataSet->Fields(0).AsLargeInt(), row.i16);
    EXPECT_EQ(dataSet->Fields(1).AsInteger(), row.i32);
    EXPECT_EQ(dataSet->Fields(2).AsLargeInt(), row.i64);
    EXPECT_EQ(dataSet->Fields(0).Value(), QVariant(row.i16));
    EXPECT_EQ(dataSet->Fields(2).Value(), QVariant(row.i64));
    dataSet->Next();
  }
  EXPECT_TRUE(dataSet->Eof());
}

TEST_P(DataAccessConformance, QueryErrorsCarryTheServersMessage)
{
  VX_CONNECT_BACKEND_OR_SKIP(connection, GetParam());
  connection->Open();
  const QString expected = QString::fromUtf8(GetParam().Server.UnknownTableText);
  const QString sql = QStringLiteral("select * from no_such_table");
  auto dataSet = connection->CreateDataSet();
  dataSet->PSSetCommandText(sql);
  for (int step = 0; step < 3; ++step) {
    try {
      if (step == 0)
        dataSet->Open();
      else if (step == 1)
        dataSet->UpdateFieldDefs();
      else
        dataSet->PSExecuteStatement(sql, TParams());
      ADD_FAILURE() << "no error at step " << step;
    } catch (const EDatabaseError& e) {
      EXPECT_TRUE(e.Message().contains(expected, Qt::CaseInsensitive))
          << "step " << step << ": " << e.Message().toStdString();
    }
  }
  // The connection stays usable.
  auto next = OpenQuery(*connection, QStringLiteral("select name from customers where id = 2"));
  EXPECT_EQ(next->Fields(0).AsString(), u"Bob");
}

TEST_P(DataAccessConformance, StatementsCommitOnTheirOwn)
{
  VX_CONNECT_BACKEND_OR_SKIP(connection, GetParam());
  connection->Open();
  std::unique_ptr<TCustomConnection> other(
      qobject_cast<TCustomConnection*>(CloneConnection(connection.get())));
  ASSERT_TRUE(other);
  other->Open();
  // Tests of other processes share the servers: a table of this process's own, made while no
  // other process runs this test (on Firebird 3, two attachments creating tables at once
  // made the insert below fail now and then with "Table unknown").
  QLockFile ddl(QDir::temp().filePath(QStringLiteral("vx-conformance-ddl.lock")));
  ASSERT_TRUE(ddl.lock());
  const QString table = QStringLiteral("vx_autocommit_%1").arg(QCoreApplication::applicationPid());
  auto writer = connection->CreateDataSet();
  writer->PSExecuteStatement(QStringLiteral("create table %1 (id integer not null primary key)").arg(table),
                             TParams());
  TParams params;
  params.CreateParam(TFieldType::ftInteger, QStringLiteral("id"), TParamType::ptInput).SetAsInteger(7);
  EXPECT_EQ(writer->PSExecuteStatement(QStringLiteral("insert into %1 (id) values (:id)").arg(table), params),
            1);
  {
    auto reader = OpenQuery(*other, QStringLiteral("select id from %1").arg(table));
    ASSERT_FALSE(reader->Eof());
    EXPECT_EQ(reader->Fields(0).AsInteger(), 7);
  }
  other->Close();
  writer->PSExecuteStatement(QStringLiteral("drop table %1").arg(table), TParams());
}

// Qt SQL describes only what it runs: the generic bridge's description may change nothing,
// and a query the server refuses as a derived table is still described.
class GenericBridgeDescribe : public testing::TestWithParam<TBackendServer> {};

TEST_P(GenericBridgeDescribe, ADescriptionChangesNothingAndCoversEveryQuery)
{
  VX_CONNECT_BACKEND_OR_SKIP(connection, GetParam());
  connection->Open();
  auto dataSet = connection->CreateDataSet();
  dataSet->PSSetCommandText(QStringLiteral("update customers set note = 'changed' where id = 1"));
  EXPECT_THROW(dataSet->UpdateFieldDefs(), EDatabaseError);
  EXPECT_TRUE(
      OpenQuery(*connection, QStringLiteral("select note from customers where id = 1"))->Fields(0).IsNull());

  // Two columns of one name: MariaDB refuses them in a derived table.
  dataSet->PSSetCommandText(QStringLiteral("select id as a, name as a from customers where id = :id"));
  dataSet->UpdateFieldDefs();
  const TFieldDefs& defs = dataSet->FieldDefs();
  ASSERT_EQ(defs.Count(), 2);
  EXPECT_EQ(defs[0].DataType, TFieldType::ftInteger);
  EXPECT_EQ(defs[1].Name.toLower(), u"a");
  EXPECT_EQ(defs[1].DataType, TFieldType::ftString);
  // The run that described it, in a transaction rolled back, leaves the session in autocommit.
  if (GetParam().Server.Env == QByteArray("MYSQL")) {
    EXPECT_EQ(OpenQuery(*connection, QStringLiteral("select @@autocommit"))->Fields(0).AsInteger(), 1);
  }
}

TEST_P(DbExpressTableNames, TableNamesFollowTheTableScope)
{
  VX_CONNECT_BACKEND_OR_SKIP(backend, GetParam());
  TSQLConnection* connection = &backend.QtConnection();
  connection->Open();
  const auto has = [](const QStringList& names, const char* name) {
    return names.contains(QString::fromLatin1(name), Qt::CaseInsensitive);
  };
  connection->SetTableScope(unsigned(TTableScope::tsTable));
  QStringList names = connection->GetTableNames(false);
  EXPECT_TRUE(has(names, "customers"));
  EXPECT_FALSE(has(names, "customer_names"));
  connection->SetTableScope(unsigned(TTableScope::tsView));
  names = connection->GetTableNames(false);
  EXPECT_FALSE(has(names, "customers"));
  EXPECT_TRUE(has(names, "customer_names"));
  // The system flag lists the system tables alone (none at all for some drivers).
  EXPECT_FALSE(has(connection->GetTableNames(true), "customers"));
}

// Every backend, and Qt's ODBC driver through the Qt SQL backend's generic bridge.
std::vector<TBackendServer> ConformanceServers()
{
  std::vector<TBackendServer> result = AllBackendServers();
  result.insert(result.end(), std::begin(QtOdbcServers), std::end(QtOdbcServers));
  return result;
}

// The table scope is the Qt SQL backend's: its tuned drivers and the generic bridge.
std::vector<TBackendServer> QtSqlServers()
{
  std::vector<TBackendServer> result;
  for (const TServer& server : Servers)
    if (IsQtSql(server))
      result.push_back({TBackend::QtSql, server, nullptr});
  result.insert(result.end(), std::begin(QtOdbcServers), std::end(QtOdbcServers));
  return result;
}

INSTANTIATE_TEST_SUITE_P(Backends, DataAccessConformance, testing::ValuesIn(ConformanceServers()),
                         BackendServerName);
INSTANTIATE_TEST_SUITE_P(Backends, GenericBridgeDescribe, testing::ValuesIn(QtOdbcServers),
                         BackendServerName);
INSTANTIATE_TEST_SUITE_P(Servers, DbExpressTableNames, testing::ValuesIn(QtSqlServers()), BackendServerName);

} // namespace
