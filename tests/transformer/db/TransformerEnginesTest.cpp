// The transformer's SQL on the real engines: SQLite (embedded), PostgreSQL and MariaDB
// with their dialects. For a table of user queries times transformations, the rows the
// generated SQL returns equal what the transformation gives computed here over the
// rows of the user query itself.

#include "VxTestSupport.h"

#include "dialects/mysql/TvxMYSQLSyntaxProvider.h"
#include "dialects/postgresql/TvxPGSQLSyntaxProvider.h"
#include "dialects/sqlite/TvxSQLiteSyntaxProvider.h"
#include "core/base/VxException.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/db/TField.h"
#include "model/engine/DaderEngine.h"
#include "tests/connectivity/DbServers.h"
#include "transformer/TvxDaderTransformer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace vx;
using namespace vx::testdb;

namespace {

using Row = QStringList;
using Rows = std::vector<Row>;

Rows Fetch(TSQLConnection& connection, const QString& sql)
{
  Rows rows;
  for (auto dataSet = OpenQuery(connection, sql); !dataSet->Eof(); dataSet->Next()) {
    Row row;
    for (int i = 0; i < dataSet->FieldCount(); ++i) {
      const TField& f = dataSet->Fields(i);
      row << (f.IsNull() ? QStringLiteral("<null>") : f.AsString());
    }
    rows.push_back(row);
  }
  return rows;
}

double Number(const QString& text)
{
  return text == u"<null>" ? 0 : text.toDouble();
}

// Numbers compare by value: servers write sums and products in their own ways.
bool SameValue(const QString& a, const QString& b)
{
  bool okA = false, okB = false;
  const double x = a.toDouble(&okA), y = b.toDouble(&okB);
  return okA && okB ? qAbs(x - y) < 1e-9 : a == b;
}

bool SameRows(Rows a, Rows b, bool ordered)
{
  if (a.size() != b.size())
    return false;
  if (!ordered) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
  }
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].size() != b[i].size())
      return false;
    for (qsizetype j = 0; j < a[i].size(); ++j)
      if (!SameValue(a[i][j], b[i][j]))
        return false;
  }
  return true;
}

QString Dump(const Rows& rows)
{
  QStringList lines;
  for (const Row& row : rows)
    lines << row.join(QLatin1Char('|'));
  return lines.join(QStringLiteral("; "));
}

// A user query: Key is a column with unique values, Num a numeric one.
struct UserQuery {
  const char* Name;
  const char* Sql; // "Q" stands for the server's identifier quote
  int Key;
  int Num;
};

const UserQuery kQueries[] = {
    {"JoinWithDuplicateNames",
     "select c.id, o.id, o.amount from vx_tr_customers c join vx_tr_orders o on o.customer_id = c.id", 1, 2},
    {"UnionOrderedByOrdinal",
     "select id, name from vx_tr_customers union select id + 100, 'o' from vx_tr_orders order by 2", 0, 0},
    {"UnionOrderedByAColumn",
     "select id, name from vx_tr_customers union select id, 'o' from vx_tr_orders order by id", 0, 0},
    {"CommonTableExpression",
     "with big as (select id, amount from vx_tr_orders where amount > 6) select id, amount from big", 0, 1},
    {"Aggregates",
     "select customer_id, sum(amount) as total, count(*) as cnt from vx_tr_orders group by customer_id", 0,
     1},
    {"DerivedTable", "select d.id, d.amount from (select id, amount from vx_tr_orders) d", 0, 1},
    {"QuotedAliasAndBareExpression", "select c.id, c.name as QMixed NameQ, c.id * 2 from vx_tr_customers c",
     0, 2},
    {"UserRowLimit", "select id, amount from vx_tr_orders order by amount desc limit 3", 0, 1},
};

// A transformation and what it does to the user query's rows.
struct Transformation {
  const char* Name;
  std::function<void(TvxDaderTransformer&, const UserQuery&, const Rows&)> Set;
  std::function<Rows(const UserQuery&, Rows)> Expected;
  bool Ordered;
};

// The second smallest value of the numeric column: rows above it are kept.
double Threshold(const UserQuery& q, const Rows& rows)
{
  std::vector<double> values;
  for (const Row& row : rows)
    values.push_back(Number(row[q.Num]));
  std::sort(values.begin(), values.end());
  return values.size() > 1 ? values[1] : 0;
}

void SortBy(Rows& rows, int column, bool descending, int key)
{
  std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
    const double x = Number(a[column]), y = Number(b[column]);
    if (x != y)
      return descending ? x > y : x < y;
    return Number(a[key]) < Number(b[key]);
  });
}

const Transformation kTransformations[] = {
    {"Filter",
     [](TvxDaderTransformer& t, const UserQuery& q, const Rows& rows) {
       t.Where(t.Columns()->Items(q.Num)->Greater(QString::number(Threshold(q, rows))));
     },
     [](const UserQuery& q, Rows rows) {
       const double limit = Threshold(q, rows);
       Rows kept;
       for (const Row& row : rows)
         if (row[q.Num] != u"<null>" && Number(row[q.Num]) > limit)
           kept.push_back(row);
       return kept;
     },
     false},
    {"Sort",
     [](TvxDaderTransformer& t, const UserQuery& q, const Rows&) {
       t.OrderBy(t.Columns()->Items(q.Num), false).OrderBy(t.Columns()->Items(q.Key), true);
     },
     [](const UserQuery& q, Rows rows) {
       // A second sorting on the same column takes the first one's place.
       SortBy(rows, q.Num, q.Num != q.Key, q.Key);
       return rows;
     },
     true},
    {"Page",
     [](TvxDaderTransformer& t, const UserQuery& q, const Rows&) {
       t.OrderBy(t.Columns()->Items(q.Key), true).Skip("1").Take("2");
     },
     [](const UserQuery& q, Rows rows) {
       SortBy(rows, q.Key, false, q.Key);
       return Rows(rows.begin() + std::min<size_t>(1, rows.size()),
                   rows.begin() + std::min<size_t>(3, rows.size()));
     },
     true},
    {"Count", [](TvxDaderTransformer& t, const UserQuery&, const Rows&) { t.SelectRecordsCount("n"); },
     [](const UserQuery&, Rows rows) { return Rows{{QString::number(rows.size())}}; }, true},
    {"FilteredSum",
     [](TvxDaderTransformer& t, const UserQuery& q, const Rows& rows) {
       t.Where(t.Columns()->Items(q.Num)->Greater(QString::number(Threshold(q, rows))));
       t.Select(t.Columns()->Items(q.Num)->Sum(), "s").SelectRecordsCount("n");
     },
     [](const UserQuery& q, Rows rows) {
       const double limit = Threshold(q, rows);
       double sum = 0;
       int count = 0;
       for (const Row& row : rows)
         if (row[q.Num] != u"<null>" && Number(row[q.Num]) > limit) {
           sum += Number(row[q.Num]);
           ++count;
         }
       return Rows{{QString::number(sum), QString::number(count)}};
     },
     true},
    {"HideTheKey",
     [](TvxDaderTransformer& t, const UserQuery& q, const Rows&) {
       t.Columns()->Items(q.Key)->SetVisible(false);
     },
     [](const UserQuery& q, Rows rows) {
       for (Row& row : rows)
         row.removeAt(q.Key);
       return rows;
     },
     false},
    {"Distinct",
     [](TvxDaderTransformer& t, const UserQuery&, const Rows&) {
       t.SetSelectMode(smDistinct);
       t.SetAlwaysWrapInSubDader(true);
     },
     [](const UserQuery&, Rows rows) { return rows; }, false},
};

class TransformerEngines : public ::testing::TestWithParam<TServer> {
public:
  std::unique_ptr<TvxBaseSyntaxProvider> Provider()
  {
    const QString name = QString::fromLatin1(GetParam().Name);
    if (name == u"PostgreSQL")
      return std::make_unique<TvxPGSQLSyntaxProvider>();
    if (name == u"MariaDB")
      return std::make_unique<TvxMYSQLSyntaxProvider>();
    return std::make_unique<TvxSQLiteSyntaxProvider>();
  }

  static void MakeFixture(TSQLConnection& connection)
  {
    const char* statements[] = {
        "drop table if exists vx_tr_orders",
        "drop table if exists vx_tr_customers",
        "create table vx_tr_customers (id integer primary key, name varchar(20), city varchar(20))",
        "create table vx_tr_orders (id integer primary key, customer_id integer, amount integer)",
        "insert into vx_tr_customers values (1, 'Alice', 'Oslo'), (2, 'Bob', 'Rome'), (3, 'Carol', null)",
        "insert into vx_tr_orders values (10, 1, 5), (11, 1, 20), (12, 2, 15), (13, 3, 30), (14, 2, 8)",
    };
    std::unique_ptr<TDataSet> dataSet = connection.CreateDataSet();
    for (const char* sql : statements)
      dataSet->PSExecuteStatement(QString::fromUtf8(sql), TParams());
  }

  static void AddTables(DaderEngine& engine)
  {
    const std::pair<const char*, QStringList> tables[] = {{"vx_tr_customers", {"id", "name", "city"}},
                                                          {"vx_tr_orders", {"id", "customer_id", "amount"}}};
    for (const auto& [name, fields] : tables) {
      TvxMetadataTable* table = engine.MetadataContainer()->AddTable(QString::fromLatin1(name));
      for (const QString& field : fields)
        table->Fields()->AddField(field);
    }
  }
};

TEST_P(TransformerEngines, RowsEqualTheTransformationOfTheUserRows)
{
  VX_CONNECT_OR_SKIP(connection, GetParam());
  connection->Open();
  MakeFixture(*connection);

  std::unique_ptr<TvxBaseSyntaxProvider> provider = Provider();
  DaderEngine engine;
  engine.SetSyntaxProvider(provider.get());
  AddTables(engine);
  const QString quote(QLatin1Char(GetParam().OpenQuote));

  for (const UserQuery& q : kQueries) {
    try {
      engine.SetSql(QString::fromUtf8(q.Sql).replace(QLatin1Char('Q'), quote));
    } catch (const Exception&) {
      // The MySQL grammar has no WITH clause.
      if (QLatin1String(GetParam().Name) == u"MariaDB" && QLatin1String(q.Name) == u"CommonTableExpression")
        continue;
      throw;
    }
    const QString userSql = engine.SQL();
    const Rows userRows = Fetch(*connection, userSql);
    ASSERT_GT(userRows.size(), 2u) << userSql.toStdString();
    for (const Transformation& x : kTransformations) {
      SCOPED_TRACE(std::string(q.Name) + " / " + x.Name);
      TvxDaderTransformer t;
      t.SetDaderVavezar(&engine);
      x.Set(t, q, userRows);
      const QString sql = t.Sql();
      Rows rows;
      try {
        rows = Fetch(*connection, sql);
      } catch (const std::exception& e) {
        ADD_FAILURE() << sql.toStdString() << "\n" << e.what();
        continue;
      }
      const Rows expected = x.Expected(q, userRows);
      EXPECT_TRUE(SameRows(rows, expected, x.Ordered))
          << sql.toStdString() << "\n got:      " << Dump(rows).toStdString()
          << "\n expected: " << Dump(expected).toStdString();
      EXPECT_EQ(engine.SQL(), userSql);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Servers, TransformerEngines, ::testing::Values(Servers[0], Servers[1], Servers[2]),
                         ServerName);

} // namespace
