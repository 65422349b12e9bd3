// The transformer's SQL on the real engines: SQLite (embedded), PostgreSQL and MariaDB
// with their dialects. For a table of user queries times transformations, the rows the
// generated SQL returns equal what the transformation gives computed here over the
// rows of the user query itself; and so do the rows of a second transformer that read
// the first one's state XML.

#include "VxTestSupport.h"

#include "core/base/VxException.h"
#include "dialects/mysql/TvxMYSQLSyntaxProvider.h"
#include "dialects/postgresql/TvxPGSQLSyntaxProvider.h"
#include "dialects/sqlite/TvxSQLiteSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/db/TField.h"
#include "metadata/db/TParam.h"
#include "model/engine/DaderEngine.h"
#include "tests/connectivity/DbServers.h"
#include "transformer/TvxDaderTransformer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

using namespace vx;
using namespace vx::testdb;

namespace {

using Row = QStringList;
using Rows = std::vector<Row>;

// Stands for NULL in fetched rows, so that a row can be a plain list of strings and NULL stays
// apart from empty text. It does not read as a number, so Number() gives nullopt for it.
const QString kNull = QStringLiteral("<null>");

// The value every user query with a parameter gets for it.
constexpr int kMinimum = 6;

// Runs the SQL and returns the rows as text, in the order the server sends them. User queries and
// transformed queries both go through here, so both sides of a comparison are read the same way.
Rows Fetch(TSQLConnection& connection, const QString& sql)
{
  std::unique_ptr<TDataSet> dataSet = connection.CreateDataSet();
  dataSet->PSSetCommandText(sql);
  // The parameters are known once the command text is set and need their values before Open. Each
  // gets the same value, so the transformed query filters by the same minimum as the user query.
  for (int i = 0; i < dataSet->Params().Count(); ++i)
    dataSet->Params().Items(i).SetValue(kMinimum);
  dataSet->Open();
  Rows rows;
  for (; !dataSet->Eof(); dataSet->Next()) {
    Row row;
    for (int i = 0; i < dataSet->FieldCount(); ++i) {
      const TField& f = dataSet->Fields(i);
      row << (f.IsNull() ? kNull : f.AsString());
    }
    rows.push_back(row);
  }
  return rows;
}

// Gives a value only when the whole text reads as a number; names and the NULL marker give
// nullopt.
std::optional<double> Number(const QString& text)
{
  bool ok = false;
  const double value = text.toDouble(&ok);
  return ok ? std::optional<double>(value) : std::nullopt;
}

// Numbers compare by value: servers write sums, averages and decimals in their own ways
// (an average to four places on MariaDB).
bool SameValue(const QString& a, const QString& b)
{
  const std::optional<double> x = Number(a), y = Number(b);
  // The tolerance is 0.001 for values up to 1 and a thousandth of the value above that. An average
  // of 14.357142 from a server thus equals the 14.3571 computed here, where 0.0143 would be
  // allowed. If either side is not a number the texts must be identical, so NULL equals only NULL.
  return x && y ? qAbs(*x - *y) <= 1e-3 * std::max(1.0, qAbs(*x)) : a == b;
}

// Takes both row sets by value because it may sort them. Without ordered they are compared as
// bags: duplicates count, the order of rows does not.
bool SameRows(Rows a, Rows b, bool ordered)
{
  if (a.size() != b.size())
    return false;
  if (!ordered) {
    // Numbers are written differently by each server; their values order them.
    const auto less = [](const Row& x, const Row& y) {
      // The first column whose values differ decides. Cells that SameValue accepts are skipped, so
      // a difference in the way a number is written does not send equal rows to different places.
      for (qsizetype i = 0; i < std::min(x.size(), y.size()); ++i) {
        if (SameValue(x[i], y[i]))
          continue;
        const std::optional<double> p = Number(x[i]), q = Number(y[i]);
        return p && q ? *p < *q : x[i] < y[i];
      }
      return x.size() < y.size();
    };
    std::sort(a.begin(), a.end(), less);
    std::sort(b.begin(), b.end(), less);
  }
  for (size_t i = 0; i < a.size(); ++i) {
    // A missing or extra column fails the comparison even when the shared cells agree.
    if (a[i].size() != b[i].size())
      return false;
    for (qsizetype j = 0; j < a[i].size(); ++j)
      if (!SameValue(a[i][j], b[i][j]))
        return false;
  }
  return true;
}

// Writes rows for a failure message, as in "10|5.5; 11|20".
QString Dump(const Rows& rows)
{
  QStringList lines;
  for (const Row& row : rows)
    lines << row.join(QLatin1Char('|'));
  return lines.join(QStringLiteral("; "));
}

// A user query: Key is a column with unique values that are numbers, Num a numeric
// column (NULLs allowed), Txt a text column or -1.
struct UserQuery {
  const char* Name;
  const char* Sql; // "#" stands for the server's identifier quote
  // Key, Num and Txt are zero-based positions in the query's output. They index both
  // Columns()->Items and the fetched rows, so they must change together with the select list.
  // Star, for example, gives ID, Name and City of the customers at 0 to 2 and ID, CustomerID and
  // Amount of the orders at 3 to 5, hence Key 3, Num 5 and Txt 1.
  int Key;
  int Num;
  int Txt;
  bool MySQLGrammar = true; // false: the MySQL grammar has no such construct
};

// A new entry must return more than three rows, or the test stops, and its Key must be unique and
// never NULL, because sorting and paging rely on it to settle the order. Num may be the same
// column as Key when the query has no other number. The unions keep their keys unique because
// customer IDs run from 1 to 5 and order IDs from 10 to 17.
const UserQuery kQueries[] = {
    {"OrderBy", "select ID, Name, City from vx_trr_customers order by Name desc", 0, 0, 1},
    {"OrderByAndLimit", "select ID, Amount from vx_trr_orders order by Amount desc limit 5", 0, 1, -1},
    {"Union", "select ID, Name from vx_trr_customers union select ID, 'order' from vx_trr_orders", 0, 0, 1},
    {"UnionAllOrderedByOrdinal",
     "select ID, Amount from vx_trr_orders where Amount > 10 union all "
     "select ID + 100, Amount from vx_trr_orders where Amount <= 10 order by 2",
     0, 1, -1},
    {"UnionOrderedByAColumn",
     "select ID, Name from vx_trr_customers union select ID, 'o' from vx_trr_orders order by ID", 0, 0, 1},
    {"Distinct", "select distinct CustomerID, CustomerID * 10 from vx_trr_orders", 0, 1, -1},
    {"DuplicateNames",
     "select c.ID, o.ID, o.Amount from vx_trr_customers c join vx_trr_orders o on o.CustomerID = c.ID", 1, 2,
     -1},
    {"QuotedAliases",
     "select o.ID as #Order Id#, c.Name as #select#, o.Amount as #Group By# from vx_trr_customers c "
     "join vx_trr_orders o on o.CustomerID = c.ID",
     0, 2, 1},
    {"Parameter", "select ID, Amount from vx_trr_orders where Amount > :minimum", 0, 1, -1},
    {"Nulls", "select o.ID, o.Amount, o.Quantity from vx_trr_orders o", 0, 1, -1},
    {"GroupBy",
     "select o.CustomerID, SUM(o.Amount) AS Total, count(*) as Cnt from vx_trr_orders o group by "
     "o.CustomerID",
     0, 1, -1},
    {"CommonTableExpression",
     "with big as (select ID, Amount from vx_trr_orders where Amount > 6) select ID, Amount from big", 0, 1,
     -1, false},
    {"UnnamedExpressions", "select ID, Amount * 2, Quantity + 1 from vx_trr_orders", 0, 1, -1},
    {"Star", "select * from vx_trr_customers c join vx_trr_orders o on o.CustomerID = c.ID", 3, 5, 1},
    {"TableStar", "select o.*, c.Name from vx_trr_orders o join vx_trr_customers c on c.ID = o.CustomerID", 0,
     2, 4},
    {"View", "select CustomerID, Total from vx_trr_totals", 0, 1, -1},
    {"ScalarSubDader",
     "select c.ID, (select sum(o.Amount) from vx_trr_orders o where o.CustomerID = c.ID) as Spent, c.Name "
     "from vx_trr_customers c",
     0, 1, 2},
    {"DerivedTable", "select d.ID, d.Amount from (select ID, Amount from vx_trr_orders) d", 0, 1, -1},
};

// What the computation of expected rows has to know about the server. The flag describes ascending
// order; descending order turns it around.
struct Server {
  // Ascending order puts NULLs first (SQLite, MariaDB); PostgreSQL puts them last.
  bool NullsFirst;
};

// Values of the numeric column the filters compare with, taken from the user rows.
struct Values {
  std::vector<double> Sorted; // the non-null values, ascending
  // An index past the end gives the largest value, and an empty list gives 0, so conditions can
  // ask for a fixed position whatever the query returned. With 5.5, 8 and 9.75, At(3) is 9.75.
  double At(size_t i) const { return Sorted.empty() ? 0 : Sorted[std::min(i, Sorted.size() - 1)]; }
  // Writes at most six significant digits, while the expected rows are computed from the full
  // value. Fixture amounts must fit in six digits for the SQL and the computation to use the same
  // bound.
  QString Text(size_t i) const { return QString::number(At(i)); }
};

// Collects the bounds from the untransformed rows of the user query. NULLs are left out, so a
// bound is always a number.
Values ValuesOf(const UserQuery& q, const Rows& rows)
{
  Values v;
  for (const Row& row : rows)
    if (std::optional<double> x = Number(row[q.Num]); x && row[q.Num] != kNull)
      v.Sorted.push_back(*x);
  std::sort(v.Sorted.begin(), v.Sorted.end());
  return v;
}

// SQL's three-valued logic: nullopt is unknown.
using Truth = std::optional<bool>;

// Unknown stays unknown, which is why a NULL passes neither LIKE nor NOT LIKE.
Truth Not(Truth a)
{
  return a ? Truth(!*a) : std::nullopt;
}
// One false operand decides the result even when the other is unknown; otherwise an unknown
// operand makes the result unknown.
Truth And(Truth a, Truth b)
{
  if ((a && !*a) || (b && !*b))
    return false;
  return a && b ? Truth(true) : std::nullopt;
}
// The mirror of And: one true operand decides, otherwise an unknown operand makes the result
// unknown.
Truth Or(Truth a, Truth b)
{
  if ((a && *a) || (b && *b))
    return true;
  return a && b ? Truth(false) : std::nullopt;
}

// A condition built on an output column and its meaning for one value of that column.
struct Condition {
  // Builds the condition for the transformer and hands its ownership to the caller.
  std::function<std::unique_ptr<TvxFilterCondition>(const TvxOutputColumn*, const Values&)> Make;
  // Gets the column's fetched text and the same Values as Make, so the SQL and the check use the
  // same bounds.
  std::function<Truth(const QString&, const Values&)> Holds;
};

// A NULL gives unknown without asking the test, as a comparison with NULL does in SQL.
Truth Compare(const QString& value, const std::function<bool(double)>& test)
{
  if (value == kNull)
    return std::nullopt;
  return test(Number(value).value_or(0));
}

// LIKE '_o%' means the same on every server whatever its letter case rules: the
// fixture's names have no upper-case letter after the first.
Truth LikeSecondO(const QString& value)
{
  if (value == kNull)
    return std::nullopt;
  // The underscore needs exactly one character, so a text of one letter never matches. Dora and
  // Boris match, Bruno does not.
  return value.size() >= 2 && value[1] == u'o';
}

// Each entry pairs a filter method with the same test on doubles, and both must use the same
// indexes into Values. For the amounts 5.5, 8, 9.75, 12, 15.25, 20 and 30, Between takes 8 and 12
// and keeps three rows, while In takes 5.5 and 9.75 and keeps two. The low indexes leave rows on
// both sides of a bound. IsNull and IsNotNull answer true or false for a NULL as well, so they do
// not go through Compare.
const std::pair<const char*, Condition> kNumberConditions[] = {
    {"Equal",
     {[](auto c, auto& v) { return c->Equal(v.Text(1)); },
      [](auto& x, auto& v) { return Compare(x, [&](double d) { return d == v.At(1); }); }}},
    {"Not_Equal",
     {[](auto c, auto& v) { return c->Not_Equal(v.Text(1)); },
      [](auto& x, auto& v) { return Compare(x, [&](double d) { return d != v.At(1); }); }}},
    {"Greater",
     {[](auto c, auto& v) { return c->Greater(v.Text(1)); },
      [](auto& x, auto& v) { return Compare(x, [&](double d) { return d > v.At(1); }); }}},
    {"GreaterEqual",
     {[](auto c, auto& v) { return c->GreaterEqual(v.Text(1)); },
      [](auto& x, auto& v) { return Compare(x, [&](double d) { return d >= v.At(1); }); }}},
    {"Less",
     {[](auto c, auto& v) { return c->Less(v.Text(2)); },
      [](auto& x, auto& v) { return Compare(x, [&](double d) { return d < v.At(2); }); }}},
    {"LessEqual",
     {[](auto c, auto& v) { return c->LessEqual(v.Text(2)); },
      [](auto& x, auto& v) { return Compare(x, [&](double d) { return d <= v.At(2); }); }}},
    {"In",
     {[](auto c, auto& v) { return c->In_("(" + v.Text(0) + ", " + v.Text(2) + ")"); },
      [](auto& x, auto& v) { return Compare(x, [&](double d) { return d == v.At(0) || d == v.At(2); }); }}},
    // NOT IN over non-null values: unknown only for a null column value.
    {"Not_In",
     {[](auto c, auto& v) { return c->Not_In("(" + v.Text(0) + ", " + v.Text(2) + ")"); },
      [](auto& x, auto& v) { return Compare(x, [&](double d) { return d != v.At(0) && d != v.At(2); }); }}},
    {"Between",
     {[](auto c, auto& v) { return c->Between(v.Text(1), v.Text(3)); },
      [](auto& x, auto& v) { return Compare(x, [&](double d) { return d >= v.At(1) && d <= v.At(3); }); }}},
    {"Not_Between",
     {[](auto c, auto& v) { return c->Not_Between(v.Text(1), v.Text(3)); },
      [](auto& x, auto& v) { return Compare(x, [&](double d) { return d < v.At(1) || d > v.At(3); }); }}},
    {"IsNull", {[](auto c, auto&) { return c->IsNull(); }, [](auto& x, auto&) { return Truth(x == kNull); }}},
    {"IsNotNull",
     {[](auto c, auto&) { return c->IsNotNull(); }, [](auto& x, auto&) { return Truth(x != kNull); }}},
};

// A transformation and what it does to the user query's rows.
struct Transformation {
  std::string Name;
  // Applies the change to a new transformer already attached to the loaded query.
  std::function<void(TvxDaderTransformer&, const UserQuery&, const Values&)> Set;
  // Computes the rows the change should give. It gets its own copy of the user rows and may sort
  // or cut it.
  std::function<Rows(const UserQuery&, const Values&, const Server&, Rows)> Expected;
  // True when the order of rows is part of the result, or when there is just one row.
  bool Ordered = false;
  // True when Set and Expected use the text column; such an entry is skipped for queries whose Txt
  // is -1.
  bool NeedsText = false;
};

// Keeps a row only when the condition is known to be true, as WHERE does: false and unknown both
// drop it. The order of the rows stays.
Rows Keep(const Rows& rows, const std::function<Truth(const Row&)>& holds)
{
  Rows kept;
  for (const Row& row : rows)
    if (Truth t = holds(row); t && *t)
      kept.push_back(row);
  return kept;
}

// By the column (NULLs where the server puts them), then by the key ascending.
void SortBy(Rows& rows, int column, bool descending, int key, const Server& server)
{
  std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
    const bool na = a[column] == kNull, nb = b[column] == kNull;
    // Exactly one side is NULL. Ascending on PostgreSQL with a as the NULL gives (true == false)
    // != false, which is false, so a goes behind; with NullsFirst set it gives true and a goes in
    // front. Descending flips both answers.
    if (na != nb)
      return (na == server.NullsFirst) != descending;
    const double x = Number(a[column]).value_or(0), y = Number(b[column]).value_or(0);
    // Two NULLs or two equal numbers fall through to the key, which sorts ascending even when the
    // column sorts descending.
    if (!na && x != y)
      return descending ? x > y : x < y;
    return Number(a[key]).value_or(0) < Number(b[key]).value_or(0);
  });
}

// Skipping past the end gives no rows, a page longer than the rest stops at the last row, and no
// take means everything after the skip. With eight rows, skip 1 and take 2 return the second and
// third.
Rows Page(Rows rows, size_t skip, std::optional<size_t> take)
{
  const size_t first = std::min(skip, rows.size());
  const size_t last = take ? std::min(first + *take, rows.size()) : rows.size();
  return Rows(rows.begin() + first, rows.begin() + last);
}

// The aggregate of the numeric column as the servers compute it: NULLs left out.
QString Aggregate(const QString& function, const UserQuery& q, const Rows& rows)
{
  std::vector<double> values;
  for (const Row& row : rows)
    if (row[q.Num] != kNull)
      values.push_back(Number(row[q.Num]).value_or(0));
  // Count has to come before the check for an empty list: over no values it is 0, while the other
  // functions give NULL.
  if (function == u"Count")
    return QString::number(values.size());
  if (values.empty())
    return kNull;
  double sum = 0;
  for (double x : values)
    sum += x;
  if (function == u"Sum")
    return QString::number(sum);
  if (function == u"Avg")
    return QString::number(sum / double(values.size()));
  // Whatever is not one of the names tested before is computed as the maximum, so a new function
  // name needs its own branch above.
  return QString::number(function == u"Min" ? *std::min_element(values.begin(), values.end())
                                            : *std::max_element(values.begin(), values.end()));
}

// Works on its own copy of the row. Positions after the removed column move down by one.
Row Without(Row row, int column)
{
  row.removeAt(column);
  return row;
}

// Builds the list that is run against each user query. In each entry Set and Expected describe the
// same change, once through the transformer and once on plain rows, so an edit to one needs the
// same edit to the other. Entries refer to columns by Key, Num and Txt, so they fit every query in
// the table.
std::vector<Transformation> Transformations()
{
  std::vector<Transformation> list;
  for (const auto& [name, condition] : kNumberConditions) {
    // The lambdas are called long after this loop has ended, so each holds its own copy of the
    // condition.
    const Condition c = condition;
    list.push_back({std::string("Filter") + name,
                    [c](TvxDaderTransformer& t, const UserQuery& q, const Values& v) {
                      t.Where(c.Make(t.Columns()->Items(q.Num), v));
                    },
                    [c](const UserQuery& q, const Values& v, const Server&, Rows rows) {
                      return Keep(rows, [&](const Row& row) { return c.Holds(row[q.Num], v); });
                    }});
  }
  list.push_back({"FilterLike",
                  [](TvxDaderTransformer& t, const UserQuery& q, const Values&) {
                    t.Where(t.Columns()->Items(q.Txt)->Like("'_o%'"));
                  },
                  [](const UserQuery& q, const Values&, const Server&, Rows rows) {
                    return Keep(rows, [&](const Row& row) { return LikeSecondO(row[q.Txt]); });
                  },
                  false, true});
  list.push_back({"FilterNotLike",
                  [](TvxDaderTransformer& t, const UserQuery& q, const Values&) {
                    t.Where(t.Columns()->Items(q.Txt)->Not_Like("'_o%'"));
                  },
                  [](const UserQuery& q, const Values&, const Server&, Rows rows) {
                    // Negating the three-valued result keeps NULL texts out. A plain "does not
                    // match" would let them in.
                    return Keep(rows, [&](const Row& row) { return Not(LikeSecondO(row[q.Txt])); });
                  },
                  false, true});
  // The key column of a join over * shares its name with the other table's key.
  list.push_back({"FilterOnTheKey",
                  [](TvxDaderTransformer& t, const UserQuery& q, const Values&) {
                    t.Where(t.Columns()->Items(q.Key)->Greater("2"));
                  },
                  [](const UserQuery& q, const Values&, const Server&, Rows rows) {
                    return Keep(rows,
                                [&](const Row& row) { return Truth(Number(row[q.Key]).value_or(0) > 2); });
                  }});
  list.push_back({"AndJunctionNextToAnOrCondition",
                  [](TvxDaderTransformer& t, const UserQuery& q, const Values& v) {
                    auto both = TvxFilterFactory::And_();
                    both->Add(t.Columns()->Items(q.Num)->Greater(v.Text(0)));
                    both->Add(t.Columns()->Items(q.Num)->LessEqual(v.Text(3)));
                    // The top junction still joins with "or", so this reads (Num > v0 and Num <=
                    // v3) or Num is null. With amounts 5.5, 8, 9.75, 12 and upward it keeps 8,
                    // 9.75, 12 and the NULL row.
                    t.Where(std::move(both)).Where(t.Columns()->Items(q.Num)->IsNull());
                  },
                  [](const UserQuery& q, const Values& v, const Server&, Rows rows) {
                    return Keep(rows, [&](const Row& row) {
                      const QString& x = row[q.Num];
                      // For a NULL both comparisons are unknown, And stays unknown, and the true
                      // on the right still makes Or true.
                      return Or(And(Compare(x, [&](double d) { return d > v.At(0); }),
                                    Compare(x, [&](double d) { return d <= v.At(3); })),
                                Truth(x == kNull));
                    });
                  }});
  list.push_back(
      {"NotJunction",
       [](TvxDaderTransformer& t, const UserQuery& q, const Values& v) {
         auto either = TvxFilterFactory::Or_();
         either->Add(t.Columns()->Items(q.Num)->Greater(v.Text(2)));
         either->Add(t.Columns()->Items(q.Key)->Equal("1"));
         either->SetNot(true);
         // The top junction has to be switched to "and", otherwise the negated junction and the
         // key test would be alternatives.
         t.Filters()->SetOperator(jtAnd);
         t.Where(std::move(either)).Where(t.Columns()->Items(q.Key)->Not_Equal("2"));
       },
       [](const UserQuery& q, const Values& v, const Server&, Rows rows) {
         return Keep(rows, [&](const Row& row) {
           const double key = Number(row[q.Key]).value_or(0);
           // With a NULL number and a key other than 1, Or is unknown, Not leaves it unknown, and
           // the row is dropped. With key 1, Or is true and the row is dropped as well.
           return And(Not(Or(Compare(row[q.Num], [&](double d) { return d > v.At(2); }), Truth(key == 1))),
                      Truth(key != 2));
         });
       }});
  for (const bool descending : {true, false}) {
    list.push_back({descending ? "SortDescendingThenByKey" : "SortAscendingThenByKey",
                    [descending](TvxDaderTransformer& t, const UserQuery& q, const Values&) {
                      t.OrderBy(t.Columns()->Items(q.Num), !descending);
                      // A second OrderBy on the same column does not add a sorting but changes the
                      // direction of the first. With Key equal to Num it would turn the descending
                      // case into an ascending one.
                      if (q.Key != q.Num)
                        t.OrderBy(t.Columns()->Items(q.Key), true);
                    },
                    [descending](const UserQuery& q, const Values&, const Server& s, Rows rows) {
                      SortBy(rows, q.Num, descending, q.Key, s);
                      return rows;
                    },
                    true});
  }
  // Each page is given twice, as text for Skip and Take and as numbers for Page(); the two must
  // agree.
  const std::tuple<const char*, const char*, const char*, size_t, std::optional<size_t>> pages[] = {
      {"SkipOnly", "2", "", 2, std::nullopt}, {"TakeOnly", "", "3", 0, 3}, {"SkipAndTake", "1", "2", 1, 2}};
  for (const auto& [name, skip, take, skipped, taken] : pages) {
    list.push_back({name,
                    [skip, take](TvxDaderTransformer& t, const UserQuery& q, const Values&) {
                      // A page is only determined when the order is total. Sorting by the unique
                      // key makes every server cut out the same rows.
                      t.OrderBy(t.Columns()->Items(q.Key), true).Skip(skip).Take(take);
                    },
                    [skipped, taken](const UserQuery& q, const Values&, const Server& s, Rows rows) {
                      SortBy(rows, q.Key, false, q.Key, s);
                      return Page(rows, skipped, taken);
                    },
                    true});
  }
  for (const char* function : {"Sum", "Avg", "Min", "Max", "Count"}) {
    list.push_back({std::string("Aggregate") + function,
                    [function](TvxDaderTransformer& t, const UserQuery& q, const Values&) {
                      const TvxOutputColumn* c = t.Columns()->Items(q.Num);
                      const QString f = QString::fromLatin1(function);
                      // The blank in the result name means that it has to be quoted in each
                      // dialect.
                      t.Select(f == u"Sum"   ? c->Sum()
                               : f == u"Avg" ? c->Avg()
                               : f == u"Min" ? c->Min()
                               : f == u"Max" ? c->Max()
                                             : c->Count(),
                               QStringLiteral("Result Value"));
                    },
                    [function](const UserQuery& q, const Values&, const Server&, Rows rows) {
                      // An aggregate without grouping returns one row with one cell, also when no
                      // value went into it.
                      return Rows{{Aggregate(QString::fromLatin1(function), q, rows)}};
                    },
                    true});
  }
  list.push_back({"FilteredSumAndCount",
                  [](TvxDaderTransformer& t, const UserQuery& q, const Values& v) {
                    // The aggregates must see only the filtered rows. With the fixture's amounts
                    // the bound is 8, which leaves 9.75, 12, 15.25, 20 and 30: a sum of 87 and a
                    // count of 5.
                    t.Where(t.Columns()->Items(q.Num)->Greater(v.Text(1)));
                    t.Select(t.Columns()->Items(q.Num)->Sum(), "s").SelectRecordsCount("n");
                  },
                  [](const UserQuery& q, const Values& v, const Server&, Rows rows) {
                    rows = Keep(rows, [&](const Row& row) {
                      return Compare(row[q.Num], [&](double d) { return d > v.At(1); });
                    });
                    // The second cell counts rows, not values of the column, so it takes the size
                    // of the filtered rows.
                    return Rows{{Aggregate("Sum", q, rows), QString::number(rows.size())}};
                  },
                  true});
  list.push_back({"HideTheKeyAndFilter",
                  [](TvxDaderTransformer& t, const UserQuery& q, const Values& v) {
                    // For queries where Key and Num are the same column, the filter works on a
                    // column that no longer appears in the result.
                    t.Columns()->Items(q.Key)->SetVisible(false);
                    t.Where(t.Columns()->Items(q.Num)->GreaterEqual(v.Text(1)));
                  },
                  [](const UserQuery& q, const Values& v, const Server&, Rows rows) {
                    rows = Keep(rows, [&](const Row& row) {
                      return Compare(row[q.Num], [&](double d) { return d >= v.At(1); });
                    });
                    // The key is removed only after filtering, because q.Num is a position in the
                    // full row. In DuplicateNames, Key is 1 and Num is 2, so Amount moves to
                    // position 1 here.
                    for (Row& row : rows)
                      row = Without(row, q.Key);
                    return rows;
                  }});
  list.push_back(
      {"RenameAndSortAndSum",
       [](TvxDaderTransformer& t, const UserQuery& q, const Values&) {
         t.Columns()->Items(q.Num)->SetPreassignedName("Renamed Value");
         t.OrderBy(t.Columns()->Items(q.Key), false);
         // Counting the key gives the number of rows because the key is never NULL. The sorting
         // has no effect on a single result row.
         t.Select(t.Columns()->Items(q.Num)->Sum(), "").Select(t.Columns()->Items(q.Key)->Count(), "");
       },
       [](const UserQuery& q, const Values&, const Server&, Rows rows) {
         return Rows{{Aggregate("Sum", q, rows), QString::number(rows.size())}};
       },
       true});
  list.push_back({"Rename",
                  [](TvxDaderTransformer& t, const UserQuery& q, const Values&) {
                    // A reserved word as the new name has to be quoted to run at all. Only the
                    // name changes, so the expected rows are the user's rows.
                    t.Columns()->Items(q.Num)->SetPreassignedName("select");
                  },
                  [](const UserQuery&, const Values&, const Server&, Rows rows) { return rows; }});
  list.push_back({"RenameDuplicatesAndExpand",
                  [](TvxDaderTransformer& t, const UserQuery& q, const Values&) {
                    t.SetRenameDuplicatedColumns(true);
                    t.SetAlwaysExpandColumnsInDader(true);
                    // In queries with two ID columns the sorting has to reach the right one after
                    // the renaming; the expected order shows which one was used.
                    t.OrderBy(t.Columns()->Items(q.Key), false);
                  },
                  [](const UserQuery& q, const Values&, const Server& s, Rows rows) {
                    SortBy(rows, q.Key, true, q.Key, s);
                    return rows;
                  },
                  true});
  list.push_back({"Distinct",
                  [](TvxDaderTransformer& t, const UserQuery&, const Values&) {
                    t.SetSelectMode(smDistinct);
                    t.SetAlwaysWrapInSubDader(true);
                  },
                  [](const UserQuery&, const Values&, const Server&, Rows rows) { return rows; }});
  return list;
}

class TransformerEngines : public ::testing::TestWithParam<TServer> {
public:
  bool IsMariaDB() const { return QLatin1String(GetParam().Name) == u"MariaDB"; }

  // A server that is neither PostgreSQL nor MariaDB gets the SQLite dialect. The caller must keep
  // the provider alive for as long as the engine, which is given a plain pointer.
  std::unique_ptr<TvxBaseSyntaxProvider> Provider() const
  {
    if (QLatin1String(GetParam().Name) == u"PostgreSQL")
      return std::make_unique<TvxPGSQLSyntaxProvider>();
    if (IsMariaDB())
      return std::make_unique<TvxMYSQLSyntaxProvider>();
    return std::make_unique<TvxSQLiteSyntaxProvider>();
  }

  static void MakeFixture(TSQLConnection& connection)
  {
    // The view reads the orders table, so it is dropped before the tables and created after them.
    // Dropping first lets the test run on a database that still holds the tables of an earlier
    // run. Amount, Quantity and City each contain a NULL, and customer 3 has only a NULL amount,
    // which makes its total NULL too.
    const char* statements[] = {
        "drop view if exists vx_trr_totals",
        "drop table if exists vx_trr_orders",
        "drop table if exists vx_trr_customers",
        "create table vx_trr_customers (ID integer primary key, Name varchar(20), City varchar(20))",
        "create table vx_trr_orders (ID integer primary key, CustomerID integer, Amount numeric(10, 2), "
        "Quantity integer)",
        "create view vx_trr_totals as select CustomerID, sum(Amount) as Total from vx_trr_orders group by "
        "CustomerID",
        "insert into vx_trr_customers values (1, 'Anna', 'Lisbon'), (2, 'Bruno', 'Porto'), (3, 'Clara', "
        "null), (4, 'Dora', 'Lisbon'), (5, 'Boris', null)",
        "insert into vx_trr_orders values (10, 1, 5.5, 1), (11, 1, 20, 2), (12, 2, 15.25, 3), (13, 3, null, "
        "1), (14, 2, 8, 5), (15, 4, 30, 2), (16, 5, 12, null), (17, 1, 9.75, 4)",
    };
    std::unique_ptr<TDataSet> dataSet = connection.CreateDataSet();
    for (const char* sql : statements)
      dataSet->PSExecuteStatement(QString::fromUtf8(sql), TParams());
  }

  static void AddMetadata(DaderEngine& engine)
  {
    TvxMetadataContainer* container = engine.MetadataContainer();
    // The field lists follow the column order of the tables, because the positions in Key, Num and
    // Txt also have to fit the columns that a star stands for.
    const std::pair<TvxMetadataObject*, QStringList> objects[] = {
        {container->AddTable("vx_trr_customers"), {"ID", "Name", "City"}},
        {container->AddTable("vx_trr_orders"), {"ID", "CustomerID", "Amount", "Quantity"}},
        {container->AddView("vx_trr_totals"), {"CustomerID", "Total"}}};
    for (const auto& [object, fields] : objects)
      for (const QString& field : fields)
        object->Fields()->AddField(field);
  }
};

// Runs each transformation on each user query for one server. The user query is fetched once, its
// rows supply the filter bounds and the expected rows, and the transformed SQL is then run and
// compared with them. Afterwards the state goes through XML into a second transformer, which has
// to give the same SQL. Setup and execution errors are recorded as failures, so the remaining
// combinations still run.
TEST_P(TransformerEngines, RowsEqualTheTransformationOfTheUserRows)
{
  VX_CONNECT_OR_SKIP(connection, GetParam());
  connection->Open();
  // The tables are rebuilt for each server, so the rows do not depend on earlier runs.
  MakeFixture(*connection);

  // Declared before the engine, so that it is destroyed after it.
  std::unique_ptr<TvxBaseSyntaxProvider> provider = Provider();
  DaderEngine engine;
  engine.SetSyntaxProvider(provider.get());
  AddMetadata(engine);
  const Server server{!(QLatin1String(GetParam().Name) == u"PostgreSQL")};
  const QString quote(QLatin1Char(GetParam().OpenQuote));
  const std::vector<Transformation> transformations = Transformations();

  for (const UserQuery& q : kQueries) {
    if (IsMariaDB() && !q.MySQLGrammar)
      continue;
    SCOPED_TRACE(q.Name);
    // The same character opens and closes an identifier here, so a quoted alias such as #Order Id#
    // works only where both quotes are equal.
    engine.SetSql(QString::fromUtf8(q.Sql).replace(QLatin1Char('#'), quote));
    // Kept as the engine returns it: this text is run for the user rows and later shows whether a
    // transformer changed the engine's query.
    const QString userSql = engine.SQL();
    const Rows userRows = Fetch(*connection, userSql);
    // The bounds and pages need enough rows to keep some and drop others. Too few rows end the
    // whole test for this server, not just this query.
    ASSERT_GT(userRows.size(), 3u) << userSql.toStdString();
    const Values values = ValuesOf(q, userRows);
    for (const Transformation& x : transformations) {
      if (x.NeedsText && q.Txt < 0)
        continue;
      SCOPED_TRACE(x.Name);
      // A new transformer for each entry keeps the settings of one from leaking into the next;
      // only the engine is shared.
      TvxDaderTransformer t;
      t.SetDaderVavezar(&engine);
      try {
        x.Set(t, q, values);
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
        continue;
      }
      const Rows expected = x.Expected(q, values, server, userRows);
      // Returns the SQL also when running it or comparing its rows failed, so the read-back below
      // still has a text to compare with. If building the SQL threw, that text is empty.
      const auto check = [&](TvxDaderTransformer& transformer, const char* label) {
        QString sql;
        Rows rows;
        try {
          sql = transformer.Sql();
          rows = Fetch(*connection, sql);
        } catch (const std::exception& e) {
          ADD_FAILURE() << label << sql.toStdString() << "\n" << e.what();
          return sql;
        }
        EXPECT_TRUE(SameRows(rows, expected, x.Ordered))
            << label << sql.toStdString() << "\n got:      " << Dump(rows).toStdString()
            << "\n expected: " << Dump(expected).toStdString();
        return sql;
      };
      const QString sql = check(t, "");
      // A second transformer that reads the first one's state gives the same text, and
      // so the same rows; they are fetched only when the text differs.
      TvxDaderTransformer copy;
      // The switches are the component's published properties, not part of the state.
      copy.SetAlwaysWrapInSubDader(t.AlwaysWrapInSubDader());
      copy.SetAlwaysExpandColumnsInDader(t.AlwaysExpandColumnsInDader());
      copy.SetRenameDuplicatedColumns(t.RenameDuplicatedColumns());
      copy.SetDaderVavezar(&engine);
      QString copied;
      try {
        // The switches and the engine are already set, so the bound settings in the XML find their
        // columns.
        copy.SetStateXml(t.StateXml());
        copied = copy.Sql();
      } catch (const std::exception& e) {
        ADD_FAILURE() << "read back: " << e.what() << "\n state: " << t.StateXml().toStdString();
        continue;
      }
      if (copied != sql) {
        ADD_FAILURE() << "read back: " << copied.toStdString() << "\n state: " << t.StateXml().toStdString();
        // The differing text is a failure already; running it shows in addition whether the rows
        // are wrong too.
        check(copy, "(read back) ");
      }
      // Both transformers share the engine, and neither may rewrite the user's query.
      EXPECT_EQ(engine.SQL(), userSql);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Servers, TransformerEngines, ::testing::Values(Servers[0], Servers[1], Servers[2]),
                         ServerName);

} // namespace
