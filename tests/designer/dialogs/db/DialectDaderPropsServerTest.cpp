// What the query-properties dialogs write, run on the real engines: MariaDB and
// PostgreSQL of the test servers, and SQLite on its fixture. A SELECT must return the
// rows its options mean; INTO OUTFILE, which would write on the server, must prepare.
#include "../DialectPropsSupport.h"

#include "dialects/mysql/TvxMYSQLSyntaxProvider.h"
#include "dialects/postgresql/TvxPGSQLSyntaxProvider.h"
#include "dialects/sqlite/TvxSQLiteSyntaxProvider.h"
#include "tests/connectivity/DbServers.h"

namespace vx::test {
namespace {

using namespace vx::testdb;

// Selects how Run checks the SQL: Rows opens it and compares the rows, Prepare only has the server
// prepare it, and IntoTemp executes it and then reads the table it created.
enum class TRun { Rows, Prepare, IntoTemp };

// A row is one string with its columns joined by tabs. A Prepare case leaves rows empty and needs
// reference, because Run compares outcomes there instead of data.
struct TCase {
  const char* sql;
  std::function<void(QDialog*)> act;
  QStringList rows;
  TRun run = TRun::Rows;
  // For Prepare: a hand-written text whose answer from the server must be the same.
  const char* reference = nullptr;
};

// The server's answer to preparing sql: empty, or its error (a user without the FILE
// privilege is refused only after the text has been read).
QString PrepareOutcome(TSQLConnection& connection, QString sql)
{
  // The statement is nested in a quoted literal. Backslashes are doubled before quotes are
  // escaped; in the other order the backslash added to a quote would be doubled as well, and the
  // quote in o'k would end the literal.
  sql.replace(QLatin1String("\\"), QLatin1String("\\\\")).replace(QLatin1String("'"), QLatin1String("\\'"));
  try {
    connection.CreateDataSet()->PSExecuteStatement(QStringLiteral("prepare vx_s from '%1'").arg(sql),
                                                   TParams());
    return {};
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  }
}

class DialectDialogsOnServers : public DialogTest {
public:
  // Each case through the dialog, then the designer's SQL on the server.
  void Run(const TServer& server, TvxBaseSyntaxProvider* dialect, const std::vector<TCase>& cases)
  {
    VX_CONNECT_OR_SKIP(connection, server);
    connection->Open();
    Engine.SetSyntaxProvider(dialect);
    for (const TCase& c : cases) {
      Engine.SetSql(c.sql);
      WhenModal([&](QDialog* d) {
        c.act(d);
        EXPECT_EQ(PressOk(d), "");
      });
      Select()->EditProps(poMainFormCenter);
      const QString sql = Sql();
      SCOPED_TRACE(sql.toStdString());
      try {
        switch (c.run) {
        case TRun::Rows:
          EXPECT_EQ(DataSetRows(*OpenQuery(*connection, sql)), c.rows);
          break;
        case TRun::Prepare: {
          const QString outcome = PrepareOutcome(*connection, sql);
          // Equal outcomes alone would also pass if both texts were rejected for the same syntax
          // error, so that is ruled out separately. A refusal for a missing privilege is allowed
          // when the reference gets the same one.
          EXPECT_FALSE(outcome.contains(QLatin1String("syntax"))) << outcome.toStdString();
          EXPECT_EQ(outcome.toStdString(),
                    PrepareOutcome(*connection, QString::fromUtf8(c.reference)).toStdString());
          break;
        }
        case TRun::IntoTemp:
          // A temporary table is visible only to the connection that created it, so creating,
          // reading and dropping all go through this one.
          connection->CreateDataSet()->PSExecuteStatement(sql, TParams());
          EXPECT_EQ(DataSetRows(*OpenQuery(*connection, QStringLiteral("select * from vx_into order by 1"))),
                    c.rows);
          connection->CreateDataSet()->PSExecuteStatement(QStringLiteral("drop table vx_into"), TParams());
          break;
        }
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
      }
    }
  }
};

// The whole table in id order, expected where the options leave the result complete.
const QStringList BothCustomers = {"1\tAlice", "2\tBob"};

TEST_F(DialectDialogsOnServers, MariaDB)
{
  TvxMYSQLSyntaxProvider mysql;
  Run(Servers[2], &mysql,
      {
          {"select 1 as k from customers", [](QDialog* d) { Click(d, "rbDistinct"); }, {"1"}},
          {"select id, name from customers order by id",
           [](QDialog* d) {
             Click(d, "cbLimit");
             Type(d, "eLimit", "1");
             Click(d, "cbOffset");
             Type(d, "eOffset", "1");
           },
           {"2\tBob"}},
          {"select id, name from customers order by id limit 1, 1",
           [](QDialog* d) { Type(d, "eOffset", "0"); },
           {"1\tAlice"}},
          {"select id, name from customers order by id",
           [](QDialog* d) {
             // These options affect how the server runs, caches or locks the query, not its rows.
             // The big-result option has a case of its own, where the cache and lock boxes are
             // ticked without a radio choice, so their preset choice is used.
             for (const char* name :
                  {"cbHighPriority", "cbStraightJoin", "cbSmallResult", "cbBufferResult", "cbCalcFoundRows",
                   "cbCacheOp", "rbNoCache", "cbLock", "rbLockInShareMode"})
               Click(d, name);
           },
           BothCustomers},
          {"select id, name from customers order by id",
           [](QDialog* d) {
             for (const char* name : {"cbBigResult", "cbCacheOp", "cbLock"})
               Click(d, name);
           },
           BothCustomers},
          {"select count(*) as n from customers group by name",
           [](QDialog* d) { Click(d, "cbGroupByWithRollup"); },
           {"1", "1", "2"}},
          {"select id, name from customers",
           [](QDialog* d) {
             // The boxes are ticked before the edits are filled. The escape and the row terminator
             // get no text of their own, so the reference spells out their presets, a backslash
             // and \n.
             for (const char* name : {"cbInto", "cbFTerminated", "cbFEnclosed", "cbFEnclosedOpt",
                                      "cbFEscaped", "cbRStarting", "cbRTerminated"})
               Click(d, name);
             Type(d, "eFileName", "/nonexistent/o'k.txt");
             Type(d, "eFTerm", ";");
             Type(d, "eFEnc", "\"");
             // The C++ literal is two backslashes, the same pair that stands in the reference's
             // starting by clause, so this text is typed in its SQL-escaped form. The quote in the
             // file name is typed plain, and the reference doubles it.
             Type(d, "eRStart", "\\\\");
           },
           {},
           TRun::Prepare,
           "select id, name into outfile '/nonexistent/o''k.txt' fields terminated by ';' optionally "
           "enclosed by "
           "'\"' escaped by '\\\\' lines starting by '\\\\' terminated by '\\n' from customers"},
          {"select id, name from customers",
           [](QDialog* d) {
             // No file name is typed, so the reference names the preset filename.dat.
             Click(d, "cbInto");
             Click(d, "rbDumpFile");
           },
           {},
           TRun::Prepare,
           "select id, name into dumpfile 'filename.dat' from customers"},
      });
}

// Clicking ALL on a DISTINCT query must bring back one row for each customer, so 1 is expected
// twice.
TEST_F(DialectDialogsOnServers, PostgreSQL)
{
  TvxPGSQLSyntaxProvider pg;
  Run(Servers[1], &pg,
      {
          {"select 1 as k from customers", [](QDialog* d) { Click(d, "rbDistinct"); }, {"1"}},
          {"select distinct 1 as k from customers", [](QDialog* d) { Click(d, "rbAll"); }, {"1", "1"}},
          {"select id, name from customers order by id",
           [](QDialog* d) {
             Click(d, "cbOffset");
             Type(d, "eOffset", "1");
           },
           {"2\tBob"}},
          {"select id, name from customers order by id offset 1",
           [](QDialog* d) {
             // The query keeps its offset 1, and limit 0 leaves no rows, hence the empty list.
             Click(d, "cbLimit");
             Type(d, "eLimit", "0");
           },
           {}},
          {"select id, name from customers",
           [](QDialog* d) {
             Click(d, "checkIntoClause");
             Click(d, "checkTemporary");
             // Run reads and drops the table under this fixed name.
             Type(d, "editTableName", "vx_into");
           },
           BothCustomers, TRun::IntoTemp},
      });
}

// In the form limit 1, 1 the first number is the offset, so raising the limit to 5 still skips
// Alice and finds only Bob. SQLite has no OFFSET without LIMIT, so unticking the limit must drop
// the offset too, and both customers return.
TEST_F(DialectDialogsOnServers, SQLite)
{
  TvxSQLiteSyntaxProvider sqlite;
  Run(Servers[0], &sqlite,
      {
          {"select 1 as k from customers", [](QDialog* d) { Click(d, "rbDistinct"); }, {"1"}},
          {"select id, name from customers order by id limit 1",
           [](QDialog* d) {
             Click(d, "cbOffset");
             Type(d, "eOffset", "1");
           },
           {"2\tBob"}},
          {"select id, name from customers order by id limit 1, 1",
           [](QDialog* d) { Type(d, "eLimit", "5"); },
           {"2\tBob"}},
          {"select id, name from customers order by id limit 1 offset 1",
           [](QDialog* d) { Click(d, "cbLimit"); }, BothCustomers},
      });
}

} // namespace
} // namespace vx::test
