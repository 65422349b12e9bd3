/*
 * Checks what the universal syntax provider works out about the output columns of a SELECT: their
 * names, unique aliases, types, and how an ordering is carried to an outer query. Most tests parse
 * a statement against a small catalogue, bind its first SELECT so that columns know their sources,
 * call the provider, then compare the returned values and the written SQL. Expansion and wrapping
 * change or take over the parsed tree, so those tests read it again afterwards and parse the
 * written text back. The fixture shares one provider, context and catalogue among the helpers of a
 * test, and builds them anew for the next one.
 */
#include "VxTestSupport.h"

#include "core/ast/TSQLExpressionFunctions.h"
#include "core/ast/TSQLExpressionOperators.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/ast/VxLogicalTransforms.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/utils/VxFieldTypes.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

using UExpr = std::unique_ptr<TSQLExpressionItem>;

// The universal dialect over a catalogue with sales.dbo.t(x Integer, y VarChar) and
// sales.dbo.orders(id, total); default database sales, default schema dbo.
class ResultColumns : public ::testing::Test {
protected:
  // The default database and schema let a bare t in a test's FROM resolve to sales.dbo.t. The
  // column names a, b and z used in many cases are deliberately absent from the catalogue, so they
  // show how unresolved names are handled.
  void SetUp() override
  {
    Context.SetSyntaxProvider(&Provider);
    Container = std::make_unique<TvxMetadataContainer>(&Context);
    Context.SetMetadataContainer(Container.get());
    Container->SetDefaultDatabaseNameStr(QStringLiteral("sales"));
    Container->SetDefaultSchemaNamesStr(QStringLiteral("dbo"));
    TvxMetadataTable* t = Container->AddTable(QStringLiteral("sales.dbo.t"));
    t->Fields()->AddField(QStringLiteral("x"))->SetFieldType(TFieldType::ftInteger);
    // Items(0) is the x added just above and Items(1) the y, so the fields must be added in this
    // order. The typing tests expect both the type and its name, which are set separately.
    t->Fields()->Items(0)->SetFieldTypeName(QStringLiteral("Integer"));
    t->Fields()->AddField(QStringLiteral("y"))->SetFieldType(TFieldType::ftString);
    t->Fields()->Items(1)->SetFieldTypeName(QStringLiteral("VarChar"));
    TvxMetadataTable* orders = Container->AddTable(QStringLiteral("sales.dbo.orders"));
    orders->Fields()->AddField(QStringLiteral("id"));
    orders->Fields()->AddField(QStringLiteral("total"));
  }
  void TearDown() override
  {
    // The context holds a plain pointer to the container, so it is detached before the container
    // is destroyed.
    Context.SetMetadataContainer(nullptr);
    Container.reset();
  }

  // A failed parse is reported but still returns null, because EXPECT does not stop the test.
  // Callers therefore assert on the result before using it.
  std::unique_ptr<TSQLSelectStatement> Parse(const QString& text)
  {
    auto statement = Context.ParseSelect(text);
    EXPECT_TRUE(statement) << text.toStdString();
    return statement;
  }
  // Binds the names of one SELECT through the library's binding pass.
  void Bind(TSQLSubDaderSelectExpression* select) { select->PrepareAndFixupRecursive(nullptr); }
  // For a union this is its first SELECT. The pointer is owned by the statement and is valid only
  // as long as that lives.
  TSQLSubDaderSelectExpression* First(TSQLSubSelectStatement* statement)
  {
    return statement->FirstUnionSubDader();
  }
  QString Text(TastNode* node) { return node->SimpleSQL(Context.SQLVavezarExpressionForServer()); }

  // Members are destroyed in reverse order, so the provider outlives the context that points to
  // it. Keep this order.
  TvxUniversalSyntaxProvider Provider;
  TvxBaseSQLContext Context;
  std::unique_ptr<TvxMetadataContainer> Container;
};

// ---- Output names ----

struct NamesCase {
  const char* Sql;
  // One entry for each output column after stars are expanded. An empty string marks a column
  // without a name, such as a constant.
  QStringList Names;
  // Names are compared ignoring case, and two unnamed columns count as duplicates too: "select 1,
  // 2" gives two empty names and expects true.
  bool Duplicates;
};

const NamesCase kNames[] = {
    {"select a, b as c, u.d, 1 from t", {"a", "c", "", ""}, true}, // u is no source
    {"select a, (b), c.d as e from t", {"a", "b", "e"}, false},
    {"select * from t", {"x", "y"}, false},
    {"select t.*, s.* from t, t s", {"x", "y", "x", "y"}, true},
    {"select * from t, (select 1 as k) u", {"x", "y", "k"}, false}, // the derived table delivers k
    {"select 1, 2", {"", ""}, true},
    {"select a, A from t", {"a", "A"}, true},
    {"select [a b], [A B] from t", {"a b", "A B"}, true},
    {"select z as 'w' from t", {"w"}, false},
};

TEST_F(ResultColumns, ColumnNamesAndDuplicates)
{
  for (const NamesCase& c : kNames) {
    SCOPED_TRACE(c.Sql);
    auto statement = Parse(c.Sql);
    // ASSERT leaves the whole test function, so the remaining rows of the table are not run after
    // a failed parse.
    ASSERT_TRUE(statement);
    // Binding ties the SELECT to its FROM sources first, so that a star can be replaced by the
    // fields of t.
    Bind(First(statement.get()));
    EXPECT_EQ(Provider.GetDaderColumnNames(First(statement.get())), c.Names);
    EXPECT_EQ(Provider.IsDaderHaveDuplicatedColumnNames(First(statement.get())), c.Duplicates);
  }
}

TEST(ResultColumnNames, CreateUniqueColumnName)
{
  // Start 0 or below tries the bare name first, then 1, 2 and so on: x with X and X1 taken gives
  // x2, and b with Start -3 gives b1. A positive Start skips the bare name, so Column with Start 1
  // becomes Column1 although Column itself is free.
  struct {
    const char* Base;
    QStringList Used;
    int Start;
    const char* Expected;
  } cases[] = {
      {"x", {"X", "X1"}, 0, "x2"},
      {"x", {"x", "X1"}, 0, "x2"}, // taken in any letter case
      {"a", {}, 0, "a"},
      {"Column", {}, 1, "Column1"},
      {"Column", {"COLUMN1", "COLUMN2"}, 1, "Column3"},
      {"b", {"B"}, -3, "b1"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TvxBaseSyntaxProvider::CreateUniqueColumnName(c.Base, c.Used, c.Start), QString(c.Expected))
        << c.Base;
}

// ---- Expansion ----

struct ExpandCase {
  const char* Sql;
  // The names returned by the expansion, which must agree with the aliases in Written.
  QStringList Names;
  const char* Written; // the select list after expansion
};

// Every item ends up with an explicit alias. In "select x, * from t" the star delivers x and y
// after the first x, so its x becomes x1. Bound fields are written with their source (t.x), while
// a and b, unknown to the catalogue, stay bare. Unnamed items are numbered from Column1.
const ExpandCase kExpand[] = {
    {"select a, a from t", {"a", "a1"}, "Select a As a, a As a1 From t"},
    {"select 1, 2", {"Column1", "Column2"}, "Select 1 As Column1, 2 As Column2"},
    {"select * from t", {"x", "y"}, "Select t.x As x, t.y As y From t"},
    {"select x, * from t", {"x", "x1", "y"}, "Select t.x As x, t.x As x1, t.y As y From t"},
    {"select s.*, 1 from t s", {"x", "y", "Column1"}, "Select s.x As x, s.y As y, 1 As Column1 From t s"},
    {"select a as b, b from t", {"b", "b1"}, "Select a As b, b As b1 From t"},
    // Quoted aliases stay quoted, with their letters, also when renamed.
    {"select 1 as [My Col], 2 as [My Col]", {"My Col", "My Col1"}, "Select 1 As [My Col], 2 As [My Col1]"},
    {"select x = 1 from t", {"x"}, "Select 1 As x From t"},
};

TEST_F(ResultColumns, ExpandDaderColumns)
{
  for (const ExpandCase& c : kExpand) {
    SCOPED_TRACE(c.Sql);
    auto statement = Parse(c.Sql);
    ASSERT_TRUE(statement);
    Bind(First(statement.get()));
    // The expansion rewrites the statement in place, so the checks below look at the changed tree,
    // which must have no duplicate names left.
    EXPECT_EQ(Provider.ExpandDaderColumns(First(statement.get())), c.Names);
    const QString written = Text(statement.get());
    EXPECT_EQ(written, QString(c.Written));
    EXPECT_FALSE(Provider.IsDaderHaveDuplicatedColumnNames(First(statement.get())));
    EXPECT_TRUE(Parse(written));
  }
}

// ---- Wrapping ----

struct WrapCase {
  const char* Sql;
  const char* Written;
};

// The outer ORDER BY can use only what q delivers, so t.b becomes q.b, and a selected as x becomes
// q.x. When a is delivered both plainly and as x, the plain name wins. A position such as 1 is
// carried over unchanged, since the outer star keeps the columns in the same order.
const WrapCase kWrap[] = {
    {"select a, b from t order by a desc, t.b",
     "Select * From (Select a, b From t) q Order By q.a Desc, q.b"},
    {"select a from t union select a from t order by 1",
     "Select * From (Select a From t union Select a From t) q Order By 1"},
    {"select a + b as s from t order by s", "Select * From (Select a + b As s From t) q Order By q.s"},
    {"select a from t", "Select * From (Select a From t) q"},
    // An ordered column that the derived table delivers under an alias.
    {"select a as x, b from t order by a, (b)",
     "Select * From (Select a As x, b From t) q Order By q.x, (q.b)"},
    {"select a, a as x from t order by a", "Select * From (Select a, a As x From t) q Order By q.a"},
};

TEST_F(ResultColumns, WrapDaderMovesTheOrderingOut)
{
  for (const WrapCase& c : kWrap) {
    SCOPED_TRACE(c.Sql);
    std::unique_ptr<TSQLSubSelectStatement> statement = Parse(c.Sql);
    ASSERT_TRUE(statement);
    Bind(First(statement.get()));
    // WrapDader takes ownership of the statement, so its address is kept here to check later that
    // the very same object, not a copy, sits inside the derived table.
    TSQLSubSelectStatement* inner = statement.get();
    auto wrapped = Provider.WrapDader(std::move(statement));
    const QString written = Text(wrapped.get());
    EXPECT_EQ(written, QString(c.Written));
    EXPECT_TRUE(Parse(written));

    // The ordered columns now point at the derived table.
    auto* derived = dynamic_cast<TSQLFromDader*>(First(wrapped.get())->FromClause()->GetItems(0));
    ASSERT_TRUE(derived);
    EXPECT_EQ(derived->Statement(), inner);
    TastNodeList columns;
    // Without an ORDER BY the list stays empty and the loop below checks nothing.
    if (TSQLOrderByClause* orderBy = First(wrapped.get())->OrderBy())
      orderBy->GetReferencedColumnsRecursive(columns);
    for (TastNodeBase* column : columns)
      EXPECT_EQ(static_cast<TSQLObjectColumn*>(column)->Datasource(), derived);
  }
}

// The ordering that decides which rows OFFSET and FETCH FIRST keep stays with
// them; the outer query orders by a copy.
TEST_F(ResultColumns, WrapDaderKeepsTheOrderingOfRowLimits)
{
  auto statement = Parse("select a from t order by t.a");
  ASSERT_TRUE(statement);
  Bind(First(statement.get()));
  // The row limits are attached by hand to the parsed and bound statement instead of being written
  // in its SQL.
  auto offset = NewNode<TSQLResultOffsetClause>(&Context);
  offset->SetOffset(Context.ParseExpression("5"));
  statement->SetResultOffset(std::move(offset));
  auto fetch = NewNode<TSQLFetchFirstClause>(&Context);
  fetch->SetRowCount(Context.ParseExpression("3"));
  statement->SetFetchFirst(std::move(fetch));
  // Taken before the statement is moved away, to show that wrapping leaves the inner text
  // unchanged.
  const QString inner = Text(statement.get());

  auto wrapped = Provider.WrapDader(std::move(statement));
  EXPECT_EQ(Text(wrapped.get()), "Select * From (" + inner + ") q Order By q.a");
  // Pins the inner text itself, so the comparison above cannot succeed with an ordering that was
  // missing from the start.
  EXPECT_EQ(inner, "Select a From t Order By t.a Offset 5 Rows Fetch First 3 Rows Only");
}

// Quoted aliases keep their quotes and letters, also when renamed. Names are
// unique ignoring case, so abc does not reuse the name of "Abc".
TEST_F(ResultColumns, RenamedAliasesKeepTheirQuoting)
{
  // Set before parsing, since this test quotes its names with double quotes where the tables above
  // use square brackets.
  Provider.SetUsedServer(ustOracle);
  auto statement = Parse(R"(select 1 as "Abc", 2 as "Abc", abc, 3 as ABC from t)");
  ASSERT_TRUE(statement);
  // The second "Abc" becomes Abc1. For abc, both the bare name and abc1 are then taken ignoring
  // case, which gives abc2, and ABC likewise moves on to ABC3. Each keeps its own letters.
  EXPECT_EQ(Provider.ExpandDaderColumns(First(statement.get())),
            (QStringList{"Abc", "Abc1", "abc2", "ABC3"}));
  const QString written = Text(statement.get());
  EXPECT_EQ(written, QString(R"(Select 1 As "Abc", 2 As "Abc1", abc As abc2, 3 As ABC3 From t)"));
  EXPECT_TRUE(Parse(written));
}

// ---- Typed literals ----

TEST_F(ResultColumns, CastedConstants)
{
  // An empty string means the expression is no literal of that kind. A cast to Date answers as a
  // date and as a date-time, but Time and TimeStamp answer only for themselves. The type name
  // matches in any case, outer brackets are ignored and a doubled quote is read as one. A bare
  // string or a cast column gives nothing.
  struct {
    const char* Expression;
    const char* Date;
    const char* Time;
    const char* DateTime;
  } cases[] = {
      {"CAST('2024-01-31' AS Date)", "2024-01-31", "", "2024-01-31"},
      {"(CAST('2024-01-31' AS DATE))", "2024-01-31", "", "2024-01-31"},
      {"CAST('12:30:00' AS time)", "", "12:30:00", ""},
      {"CAST('2024-01-31 12:30' AS TimeStamp)", "", "", "2024-01-31 12:30"},
      {"CAST('it''s' AS Date)", "it's", "", "it's"},
      {"CAST(d AS Date)", "", "", ""},
      {"CAST('2024-01-31' AS VarChar(10))", "", "", ""},
      {"'2024-01-31'", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Expression);
    UExpr e = Context.ParseExpression(c.Expression);
    ASSERT_TRUE(e);
    EXPECT_EQ(Provider.GetDate(e.get()), QString(c.Date));
    EXPECT_EQ(Provider.GetTime(e.get()), QString(c.Time));
    EXPECT_EQ(Provider.GetDateTime(e.get()), QString(c.DateTime));
  }
}

// ---- Typing ----

TEST_F(ResultColumns, CalcExpressionType)
{
  // In arithmetic with a constant the column decides, so 1 + t.y is VarChar. MAX and SUM take the
  // type of their argument, whereas AVG is a float even over the string y. Where Known is false,
  // the type stays ftUnknown and its name empty.
  struct {
    const char* Expression; // a select item over t
    bool Known;
    TFieldType Type;
    const char* Name;
  } cases[] = {
      {"t.x", true, TFieldType::ftInteger, "Integer"},
      {"(t.y)", true, TFieldType::ftString, "VarChar"},
      {"t.x + 1", true, TFieldType::ftInteger, "Integer"},
      {"1 + t.y", true, TFieldType::ftString, "VarChar"},
      {"count(*)", true, TFieldType::ftInteger, "Integer"},
      {"AVG(t.y)", true, TFieldType::ftFloat, "Number"},
      {"max(t.x)", true, TFieldType::ftInteger, "Integer"},
      {"sum((t.x))", true, TFieldType::ftInteger, "Integer"},
      {"min(z)", false, TFieldType::ftUnknown, ""},
      {"upper(t.y)", false, TFieldType::ftUnknown, ""},
      {"case when t.x > 1 then 1 end", false, TFieldType::ftUnknown, ""},
      {"z", false, TFieldType::ftUnknown, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Expression);
    // The expression is placed in a real SELECT over t so that binding can connect t.x and t.y to
    // their catalogue fields.
    auto statement = Parse(QStringLiteral("select %1 from t").arg(QString::fromLatin1(c.Expression)));
    ASSERT_TRUE(statement);
    Bind(First(statement.get()));
    auto* item = static_cast<TSQLSelectItemExpression*>(First(statement.get())->SelectItems()->GetItems(0));
    TSQLExpressionItem* e = item->Expression();
    EXPECT_EQ(Provider.CalcExpressionType(e), c.Known);
    // The node stores the type as a plain number, hence the conversion before comparing.
    EXPECT_EQ(TFieldType(e->FieldType()), c.Type);
    EXPECT_EQ(e->FieldTypeName(), QString(c.Name));
  }
}

TEST_F(ResultColumns, LogicalExpressionsAreBoolean)
{
  UExpr e = Context.ParseLogicalExpression("a = 1 AND b < 2");
  ASSERT_TRUE(e);
  EXPECT_TRUE(Provider.CalcExpressionType(e.get()));
  EXPECT_EQ(TFieldType(e->FieldType()), TFieldType::ftBoolean);
  EXPECT_EQ(e->FieldTypeName(), "BOOLEAN");
}

// A scalar sub-query takes the type of its one result field, else of its first item.
TEST_F(ResultColumns, ScalarSubDaderType)
{
  auto statement = Parse("select (select max(t.x) from t) from t");
  ASSERT_TRUE(statement);
  auto* item = static_cast<TSQLSelectItemExpression*>(First(statement.get())->SelectItems()->GetItems(0));
  // The sub-query may be wrapped in bracket nodes, which are removed to reach the scalar node
  // itself.
  auto* scalar = dynamic_cast<TSQLExpressionSelect*>(ExpressionRemoveBrackets(item->Expression()));
  ASSERT_TRUE(scalar) << item->Expression()->ClassName().toStdString();
  // Only the inner SELECT is bound, because t.x belongs to its own FROM clause.
  Bind(static_cast<TSQLSubDaderExpressions*>(scalar->SubDader())->FirstUnionSubDader());
  EXPECT_TRUE(Provider.CalcExpressionType(scalar));
  EXPECT_EQ(TFieldType(scalar->FieldType()), TFieldType::ftInteger);

  // Clears the Integer found by the first call, so the second cannot pass on a leftover value.
  scalar->SetFieldType(0);
  scalar->SetFieldTypeName(QString());
  TSQLSubDaderSelectExpression* inner =
      static_cast<TSQLSubDaderExpressions*>(scalar->SubDader())->FirstUnionSubDader();
  inner->ResultFields()->Clear();
  // A float differs from the Integer of max(t.x), so the result shows that the single result field
  // is preferred to the first item.
  inner->ResultFields()->AddField(QStringLiteral("m"))->SetFieldType(TFieldType::ftFloat);
  EXPECT_TRUE(Provider.CalcExpressionType(scalar));
  EXPECT_EQ(TFieldType(scalar->FieldType()), TFieldType::ftFloat);
}

TEST_F(ResultColumns, OnCalcExpressionTypeHasTheLastWord)
{
  UExpr e = Context.ParseExpression("f(1)");
  ASSERT_TRUE(e);
  // Without a handler the type of f(1) is unknown. The handler set next receives that result by
  // reference and turns it into true after filling in the type.
  EXPECT_FALSE(Provider.CalcExpressionType(e.get()));
  Provider.OnCalcExpressionType = [](TObject*, TSQLExpressionItem* expression, bool& result) {
    expression->SetFieldType(std::uint8_t(TFieldType::ftDate));
    expression->SetFieldTypeName(QStringLiteral("Date"));
    result = true;
  };
  EXPECT_TRUE(Provider.CalcExpressionType(e.get()));
  EXPECT_EQ(e->FieldTypeName(), "Date");
  Provider.OnCalcExpressionType = nullptr;
}

// ---- Columns, fields and objects ----

TEST_F(ResultColumns, FindFieldInFieldsList)
{
  TvxMetadataFieldsList* fields = Container->FindTableByFullName(QStringLiteral("sales.dbo.t"))->Fields();
  fields->Items(1)->SetAltName(QStringLiteral("Why"));
  // Returns the index of the field whose name or alternative name matches in any case, or -1. A
  // qualified name such as t.why does not match, even though why alone does.
  auto find = [&](const char* text) {
    UExpr e = Context.ParseExpression(text);
    return Provider.FindFieldInFieldsList(static_cast<TSQLExpressionColumn*>(e.get())->Column(), fields);
  };
  EXPECT_EQ(find("x"), 0);
  EXPECT_EQ(find("Y"), 1);
  EXPECT_EQ(find("why"), 1);
  EXPECT_EQ(find("t.why"), -1);
  EXPECT_EQ(find("z"), -1);
}

TEST_F(ResultColumns, IsColumnOfDBObject)
{
  struct {
    const char* Column;
    const char* Object;
    // The number of leading parts of the column that name the object, or -1 if it is not a column
    // of it. Names are matched from the right, so dbo.orders.id against sales.dbo.orders gives 2,
    // while crm.dbo.orders.id fails on the database. A bare id names no object and gives -1.
    int Parts;
  } cases[] = {
      {"sales.dbo.orders.id", "sales.dbo.orders", 3}, {"dbo.orders.id", "sales.dbo.orders", 2},
      {"orders.id", "sales.dbo.orders", 1},           {"orders.id", "orders", 1},
      {"other.id", "sales.dbo.orders", -1},           {"id", "orders", -1},
      {"crm.dbo.orders.id", "sales.dbo.orders", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Column);
    auto column = NewNode<TSQLObjectColumn>(&Context);
    // The column is assembled from its parts, left to right, and never bound, so the match rests
    // on names alone.
    for (const QString& part : QString(c.Column).split('.'))
      column->AddName(part);
    auto object = Context.ParseObjectName(c.Object);
    ASSERT_TRUE(object);
    EXPECT_EQ(Provider.IsColumnOfDBObject(column.get(), object.get()), c.Parts);
  }
}

// A link is compared with the object's but counts as none of the parts to remove.
TEST_F(ResultColumns, IsColumnOfDBObjectOverALink)
{
  auto link = [&](const char* name) {
    auto result = NewNode<TSQLQualifiedName>(&Context);
    result->AddName(QString::fromUtf8(name));
    return result;
  };
  auto object = Context.ParseObjectName("s.t");
  ASSERT_TRUE(object);
  object->SetDBLink(link("lnk"));
  struct {
    const char* Link;
    int Parts;
  } cases[] = {{"lnk", 2}, {"other", -1}, {nullptr, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Link ? c.Link : "(none)");
    auto column = NewNode<TSQLObjectColumn>(&Context);
    for (const char* part : {"s", "t", "a"})
      column->AddName(QString::fromUtf8(part));
    if (c.Link)
      column->SetDBLink(link(c.Link));
    EXPECT_EQ(Provider.IsColumnOfDBObject(column.get(), object.get()), c.Parts);
  }
}

} // namespace
