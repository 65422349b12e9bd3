/*
 * Checks a connection that answers from a script instead of a server. A test queues the statements
 * it expects with their answers, and datasets created by the connection then use up those steps in
 * order. A statement or parameter that differs raises an error which the script also remembers, so
 * a mismatch shows even if the calling code swallows it. The remaining tests cover closed, cloned
 * and destroyed connections, and how a new command text treats parameter values already set.
 */
#include "VxTestSupport.h"

#include "core/utils/VxComponentClone.h"
#include "metadata/db/EDatabaseError.h"
#include "metadata/db/TScriptedConnection.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

const QString VersionSql = QStringLiteral("select cast(version() as char(10)), 1 as t");
// The \r\n breaks belong to the statement: the text recorded as sent is later compared with this
// constant and must keep them.
const QString ObjectsSql =
    QStringLiteral("select nspname, relname\r\nfrom pg_class\r\nwhere relkind = :kind");

// Runs one query through a fresh dataset of the connection, as a provider does.
QStringList Query(TCustomConnection& connection, const QString& sql, const TParams& params = {})
{
  std::unique_ptr<TDataSet> ds = connection.CreateDataSet();
  ds->PSSetCommandText(sql);
  // Setting the command text already builds a parameter list from its references, so values are
  // handed over only when the caller has some.
  if (!params.IsEmpty())
    ds->PSSetParams(params);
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

TEST(ScriptedConnection, AnswersTheExpectedSequence)
{
  auto script = std::make_shared<TSqlScript>();
  script->Expect(VersionSql).Returns(u"VERSION | T:Integer\nPostgreSQL | 1");
  script->Expect(ObjectsSql)
      .WithParams({TParam("kind", TFieldType::ftString, TParamType::ptInput, QStringLiteral("r"))})
      .Returns(TMemoryTable{{{"NSPNAME", TFieldType::ftString}, {"RELNAME", TFieldType::ftString}},
                            {{"public", "orders"}, {"sales", QVariant::fromValue(nullptr)}}});
  script->Expect("delete from t").Affects(3);
  script->Expect("select broken").Fails("relation \"broken\" does not exist");
  script->Expect("select 1 where 0 <> 0").Returns(u"A:Integer | B:WideString(20)");

  TScriptedConnection connection(script);
  connection.Open();
  EXPECT_EQ(Query(connection, VersionSql), QStringList({"PostgreSQL|1"}));
  // The step was declared with kind and the query sends KIND: parameter names match in either
  // letter case.
  EXPECT_EQ(Query(connection, ObjectsSql, {TParam("KIND", TFieldType::ftString, TParamType::ptInput, "r")}),
            QStringList({"public|orders", "sales|NULL"}));
  std::unique_ptr<TDataSet> ds = connection.CreateDataSet();
  // A statement without rows gives back the scripted count of affected rows and leaves the dataset
  // closed.
  EXPECT_EQ(ds->PSExecuteStatement("delete from t", {}), 3);
  EXPECT_FALSE(ds->Active());
  try {
    Query(connection, "select broken");
    FAIL() << "no error";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.Message(), "relation \"broken\" does not exist"); // the server's own message
  }
  // Field definitions without opening.
  ds->PSSetCommandText("select 1 where 0 <> 0");
  // Fetching the definitions sends the statement and uses up the fifth step although the dataset
  // stays closed. Without this call CheckFinished() would find a step left over.
  ds->UpdateFieldDefs();
  EXPECT_FALSE(ds->Active());
  ASSERT_EQ(ds->FieldDefs().Count(), 2);
  EXPECT_EQ(ds->FieldDefs()[1].DataType, TFieldType::ftWideString);
  EXPECT_EQ(ds->FieldDefs()[1].Size, 20);

  EXPECT_NO_THROW(script->CheckFinished());
  // The statement that failed counts as sent too, which makes five with the two queries, the
  // delete and the definitions request.
  EXPECT_EQ(script->Sent().size(), 5);
  EXPECT_EQ(script->Sent()[1], ObjectsSql);
}

TEST(ScriptedConnection, MismatchNamesExpectedAndReceived)
{
  auto script = std::make_shared<TSqlScript>();
  script->Expect("select a from t").Returns(u"A");
  TScriptedConnection connection(script);
  connection.Open();
  try {
    // The second blank is deliberate: statements are compared character by character. "select a "
    // fills offsets 0 to 8, so the texts part at offset 9, where f meets a blank.
    Query(connection, "select a  from t");
    FAIL() << "no error";
  } catch (const EScriptMismatch& e) {
    EXPECT_EQ(e.Message(), "Scripted connection: statement 1 is not the one expected\n"
                           "expected:\nselect a from t\nreceived:\nselect a  from t\n"
                           "first difference at offset 9:\n"
                           "  expected ...select a from t...\n  received ...select a  from t...");
  }
  // Code under test may swallow the error; the script keeps it.
  EXPECT_TRUE(script->Failure().startsWith("Scripted connection: statement 1 is not the one expected"));
  EXPECT_THROW(script->CheckFinished(), EScriptMismatch);
  EXPECT_EQ(script->Remaining(), 1); // a mismatch does not consume the step

  auto extra = std::make_shared<TSqlScript>();
  TScriptedConnection other(extra);
  other.Open();
  EXPECT_THROW(Query(other, "select 1"), EScriptMismatch);
  EXPECT_EQ(extra->Failure(), "Scripted connection: statement 1 was not expected (the script has 0)\n"
                              "received:\nselect 1");

  auto params = std::make_shared<TSqlScript>();
  params->Expect("select :p").WithParams({TParam("p", TFieldType::ftInteger, TParamType::ptInput, 1)});
  TScriptedConnection third(params);
  third.Open();
  // The text matches here and the value alone differs, 2 instead of 1, which is enough to refuse
  // the statement.
  EXPECT_THROW(Query(third, "select :p", {TParam("p", TFieldType::ftInteger, TParamType::ptInput, 2)}),
               EScriptMismatch);
  EXPECT_TRUE(params->Failure().contains("expected: p=1 (int)\nreceived: p=2 (int)"))
      << params->Failure().toStdString();

  // The opposite failure: nothing is sent, so no query can raise an error and CheckFinished() has
  // to report the unused step.
  auto unsent = std::make_shared<TSqlScript>();
  unsent->Expect("select x");
  try {
    unsent->CheckFinished();
    FAIL() << "no error";
  } catch (const EScriptMismatch& e) {
    EXPECT_EQ(e.Message(), "Scripted connection: 1 expected statement(s) not sent, the first:\nselect x");
  }
}

TEST(ScriptedConnection, ClosedConnectionsAndCopies)
{
  auto script = std::make_shared<TSqlScript>();
  script->Expect("select 1").Returns(u"A:Integer\n1");
  TScriptedConnection connection(script);
  connection.SetDatabaseName("sales");
  // The closed connection refuses before the script is asked, so the step remains for the query
  // after Open().
  EXPECT_THROW(Query(connection, "select 1"), EDatabaseError); // not opened
  EXPECT_TRUE(script->Sent().isEmpty());

  connection.Open();
  std::unique_ptr<TDataSet> ds = connection.CreateDataSet();
  ds->PSSetCommandText("select 1");
  ds->Open();
  connection.Close(); // closes its datasets first
  EXPECT_FALSE(ds->Active());

  // A copy made from the connection's properties is closed, silent and shares the script.
  std::unique_ptr<QObject> copy(CloneConnection(&connection));
  auto* clone = qobject_cast<TScriptedConnection*>(copy.get());
  ASSERT_NE(clone, nullptr);
  EXPECT_FALSE(clone->Connected());
  EXPECT_FALSE(clone->LoginPrompt());
  // The original has been opened once, but the clone starts its own count at zero.
  EXPECT_EQ(clone->OpenCount(), 0);
  EXPECT_EQ(clone->DatabaseName(), "sales");
  EXPECT_EQ(clone->Script(), script);

  // The error is set on the clone and makes its Open() throw, leaving it unconnected.
  clone->SetConnectError("FATAL: password authentication failed");
  EXPECT_THROW(clone->Open(), EDatabaseError);
  EXPECT_FALSE(clone->Connected());

  // A dataset outliving its connection is detached, not dangling.
  {
    // The assignment replaces the earlier dataset, and the new one outlives its connection, which
    // ends with this block.
    TScriptedConnection shortLived(script);
    ds = shortLived.CreateDataSet();
  }
  EXPECT_EQ(ds->Connection(), nullptr);
  EXPECT_THROW(ds->Open(), EDatabaseError);
}

TEST(ScriptedConnection, CommandTextKeepsValuesOfParametersThatStay)
{
  // Neither a script nor an open connection is needed, because parameters are found by reading the
  // command text alone.
  TScriptedConnection connection;
  std::unique_ptr<TDataSet> ds = connection.CreateDataSet();
  ds->PSSetCommandText("select :a, :b, :a");
  // :a occurs twice but makes one parameter, hence two and not three.
  ASSERT_EQ(ds->PSGetParams().Count(), 2);
  ds->Params().ParamByName("b").SetAsInteger(5);
  // b is found again as :B, so it keeps the value 5 but takes the new spelling. a is dropped, and
  // c is new and therefore unbound.
  ds->PSSetCommandText("select :B, :c");
  ASSERT_EQ(ds->Params().Count(), 2);
  EXPECT_EQ(ds->Params()[0].Name(), "B");
  EXPECT_EQ(ds->Params()[0].Value(), 5);
  EXPECT_FALSE(ds->Params()[1].Bound());
}

} // namespace
