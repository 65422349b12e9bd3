// The engine statements of the PostgreSQL corpus (tests/corpus/postgresql/engine.sql,
// over fixture.sql) on the real server: each statement and its rendering run
// prepared (PREPARE / EXECUTE) inside a transaction that is rolled back, and the
// rendering returns the rows the original text returns. Then the provider's
// detection and custom aggregates on the same server.

#include "VxTestSupport.h"

#include "VxDialectParse.h"
#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/parse/EvxSQLError.h"
#include "dialects/postgresql/TPgSQLSubSelectStatementExtender.h"
#include "dialects/postgresql/TvxPGSQLSyntaxProvider.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataQualifiedNamesList.h"
#include "metadata/db/TField.h"
#include "tests/connectivity/DbServers.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::testdb;

namespace {

QString CorpusFile(const char* name)
{
  return QStringLiteral(VX_SOURCE_DIR "/tests/corpus/postgresql/") + QLatin1String(name);
}

void Execute(TSQLConnection& connection, const QString& sql)
{
  connection.CreateDataSet()->PSExecuteStatement(sql, TParams());
}

// The rows of a statement, each as its values joined by tabs (null apart from
// empty text), or the server's error. SELECT ... INTO cannot be prepared: it runs
// as it is, and the table it makes is what it returns. The transaction is rolled
// back either way.
struct Rows {
  QStringList InOrder;
  QString Error;
};

Rows StatementRows(TSQLConnection& connection, const QString& sql, const QString& intoTable)
{
  Rows r;
  Execute(connection, QStringLiteral("begin"));
  try {
    QString query = QStringLiteral("execute vx_s");
    if (intoTable.isEmpty())
      Execute(connection, QStringLiteral("prepare vx_s as ") + sql);
    else {
      Execute(connection, sql);
      query = QStringLiteral("select * from ") + intoTable;
    }
    for (auto dataSet = OpenQuery(connection, query); !dataSet->Eof(); dataSet->Next()) {
      QStringList values;
      for (int i = 0; i < dataSet->FieldCount(); ++i) {
        const TField& f = dataSet->Fields(i);
        values << (f.IsNull() ? QStringLiteral("<null>") : f.AsString());
      }
      r.InOrder << values.join(QLatin1Char('\t'));
    }
  } catch (const std::exception& e) {
    r.Error = QString::fromUtf8(e.what());
    if (r.Error.isEmpty())
      r.Error = QStringLiteral("error");
  }
  // The rollback also drops the prepared statement's name.
  Execute(connection, QStringLiteral("rollback"));
  if (r.Error.isEmpty() && intoTable.isEmpty())
    Execute(connection, QStringLiteral("deallocate vx_s"));
  return r;
}

TEST(PGSQLEngine, RenderedStatementsReturnTheSameRows)
{
  VX_CONNECT_OR_SKIP(server, Servers[1]);
  TSQLConnection& connection = *server;
  connection.Open();
  const QString schema = QStringLiteral("vx_pgsql_%1").arg(QRandomGenerator::global()->generate());
  Execute(connection, QStringLiteral("create schema %1").arg(schema));
  Execute(connection, QStringLiteral("set search_path to %1").arg(schema));
  for (const QString& l : dialect_test::ReadLines(CorpusFile("fixture.sql")))
    if (!l.startsWith(QLatin1String("--")))
      Execute(connection, l.trimmed().chopped(1));

  TvxPGSQLSyntaxProvider provider;
  TvxStatementChecker checker(&provider);
  const QStringList statements = dialect_test::ReadLines(CorpusFile("engine.sql"));
  ASSERT_GE(statements.size(), 100);
  int failures = 0;
  long long rows = 0;
  for (const QString& s : statements) {
    std::unique_ptr<TSQLSelectStatement> tree;
    try {
      tree = checker.Parse(s);
    } catch (const EvxSQLError& e) {
      ADD_FAILURE() << "no PostgreSQL statement: " << s.toStdString() << "\n" << e.Message().toStdString();
      continue;
    }
    const QString rendered = checker.Render(tree.get());
    // The target of SELECT ... INTO, read back in the same transaction.
    QString into;
    if (auto* x =
            dynamic_cast<TPgSQLSubDaderSelectExpressionExtender*>(tree->FirstUnionSubDader()->Extender()))
      if (x->IntoClause())
        into = checker.Render(x->IntoClause()->TableName());
    const Rows original = StatementRows(connection, s, into);
    const Rows again = StatementRows(connection, rendered, into);
    QStringList a = original.InOrder, b = again.InOrder;
    const bool ordered = s.contains(QLatin1String(" ORDER BY "), Qt::CaseInsensitive);
    if (!ordered) {
      std::sort(a.begin(), a.end());
      std::sort(b.begin(), b.end());
    }
    if (!original.Error.isEmpty() || !again.Error.isEmpty() || a != b) {
      if (++failures <= 5)
        ADD_FAILURE() << s.toStdString() << "\n=> " << rendered.toStdString() << "\n  original "
                      << original.Error.toStdString() << " " << original.InOrder.size() << " rows, rendered "
                      << again.Error.toStdString() << " " << again.InOrder.size() << " rows";
      continue;
    }
    rows += original.InOrder.size();
  }
  EXPECT_EQ(failures, 0);
  EXPECT_GT(rows, 0);
  RecordProperty("rows_compared", QString::number(rows).toStdString());

  // The server is recognised, and an aggregate of the search path is known by its
  // bare name, while the dialect's own ones are not stored again.
  Execute(connection, QStringLiteral("create aggregate vx_total(integer) (sfunc = int4pl, stype = integer)"));
  QObject owner;
  auto* metadata = new TvxBaseMetadataProvider(&owner);
  metadata->SetConnection(&connection);
  EXPECT_EQ(provider.IsSupportConnectedServer(metadata, &connection), scsSupport);
  checker.Context().SetMetadataProvider(metadata);
  TvxMetadataContainer container(&checker.Context());
  container.SetDefaultSchemaNamesStr(schema);
  provider.LoadMetadataCustomAggregateNames(&checker.Context(), &connection, &container, nullptr);
  EXPECT_GE(container.CustomAggregateFunctions()->FindByName(QStringLiteral("vx_total")), 0);
  EXPECT_LT(container.CustomAggregateFunctions()->FindByName(QStringLiteral("sum")), 0);
  checker.Context().SetMetadataProvider(nullptr);
  Execute(connection, QStringLiteral("drop schema %1 cascade").arg(schema));
}

} // namespace
