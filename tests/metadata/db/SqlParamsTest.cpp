/*
 * Checks how parameter references such as :name are found in SQL text and how parameter lists
 * treat their values. The parser reports each reference with its position, repeats included; a
 * replacing function uses those positions to rewrite the text, and a parameter list reduces them
 * to distinct names. A table of cases covers the places where a colon does not start a reference.
 * The last test separates a parameter without a value from one set to null.
 */
#include "VxTestSupport.h"

#include "metadata/db/EDatabaseError.h"
#include "metadata/db/TParam.h"
#include "metadata/db/VxSqlParams.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

// One row of the table: a statement and the names the parser must report for it, an empty list
// meaning that no reference is found.
struct ParamCase {
  const char16_t* Sql;
  QStringList Names; // every reference, in order
};

class SqlParamNamesTable : public ::testing::TestWithParam<ParamCase> {};

TEST_P(SqlParamNamesTable, FindsReferencesOutsideLiteralsAndComments)
{
  const ParamCase& c = GetParam();
  const QString sql = QString::fromUtf16(c.Sql);
  QStringList names;
  // The parser gives positions as well as names, and both are checked, since replacing text relies
  // on the positions.
  for (const TSqlParamRef& ref : ParseSqlParams(sql)) {
    names << ref.Name;
    // Start and length cover the reference exactly as written.
    const QString written = sql.mid(ref.Start, ref.Length);
    // The name of a quoted reference comes without its quotes and with doubled quotes undone, as
    // :"a""b" gives a"b. The written text therefore cannot be compared with the name, and the
    // closing quote is checked instead.
    if (written.startsWith(QStringLiteral(":\"")))
      EXPECT_TRUE(written.endsWith(QLatin1Char('"'))) << sql.toStdString();
    else
      EXPECT_EQ(written, ":" + ref.Name) << sql.toStdString();
  }
  EXPECT_EQ(names, c.Names) << QString::fromUtf16(c.Sql).toStdString();
}

// In the first case the literal, the cast and the comment yield nothing, while :a and :A are both
// listed: the parser does not merge names.
INSTANTIATE_TEST_SUITE_P(
    Cases, SqlParamNamesTable,
    ::testing::Values(ParamCase{u"select :a, ':b', x::int, /* :c */ :A", {"a", "A"}},
                      ParamCase{u"select * from t where id = :id", {"id"}}, // a name at the very end
                      ParamCase{u"select :", {}},                           // a lone colon at the end
                      ParamCase{u"where a = :p and b = :q or c = :p", {"p", "q", "p"}}, // repeated names
                      ParamCase{u"select 'it''s :no', :yes", {"yes"}},      // doubled quote in a literal
                      ParamCase{u"select E'a\\' :no', :yes", {"yes"}},      // backslash escape in E'...'
                      ParamCase{u"select 'C:\\', :yes", {"yes"}},           // no escapes in a plain literal
                      ParamCase{u"select \"a:b\", \"x\"\":y\", :z", {"z"}}, // quoted identifiers
                      ParamCase{u"select `m:n`, [o:p], :q", {"q"}},         // backquotes and brackets
                      ParamCase{u"select 1 -- :no\n, :yes", {"yes"}},       // line comment ends at the line
                      ParamCase{u"select 1 -- :no\r\n, :yes -- :no", {"yes"}},
                      ParamCase{u"select /* a\n :no */ :yes /* :no",
                                {"yes"}}, // unterminated comment runs out
                      ParamCase{u"select a::text, b:::int, :c::varchar(10)", {"c"}}, // casts
                      ParamCase{u"begin x := :v; end", {"v"}},                       // := is no reference
                      ParamCase{u"select :1, :_x2, :\u00e9t\u00e9", {"1", "_x2", "\u00e9t\u00e9"}},
                      ParamCase{u"select :\"my param\", :\"a\"\"b\"", {"my param", "a\"b"}},
                      ParamCase{u"select 'unterminated :no", {}},
                      ParamCase{u"select - :neg, 5/:div", {"neg", "div"}}));

TEST(SqlParams, ReplaceAndDistinctNames)
{
  const QString sql = QStringLiteral("a = :p and b = ':p' and c = :Q and d = :P");
  // :p and :P count as one name here, and the first spelling is kept.
  EXPECT_EQ(SqlParamNames(sql), QStringList({"p", "Q"}));
  // The callback runs per reference, not per distinct name, so :P gets its own ordinal. Ordinals
  // start at 0, hence the added 1 that gives $1 to $3.
  const QString positional =
      ReplaceSqlParams(sql, ParseSqlParams(sql), [](const TSqlParamRef& ref, int ordinal) {
        return QStringLiteral("$%1/%2").arg(ordinal + 1).arg(ref.Name);
      });
  EXPECT_EQ(positional, "a = $1/p and b = ':p' and c = $2/Q and d = $3/P");

  TParams params;
  // A leftover parameter that the statement does not mention; parsing must replace it, type and
  // direction included.
  params.CreateParam(TFieldType::ftInteger, "old", TParamType::ptOutput);
  // Three markers face two parameters, because the first and the third stand for the same name.
  EXPECT_EQ(params.ParseSQL(sql, true), "a = ? and b = ':p' and c = ? and d = ?");
  ASSERT_EQ(params.Count(), 2);
  EXPECT_EQ(params[0].Name(), "p");
  EXPECT_EQ(params[1].Name(), "Q");
  EXPECT_EQ(params[0].ParamType(), TParamType::ptInput);
  EXPECT_FALSE(params[0].Bound());
}

TEST(SqlParams, ParamsKeepUnassignedAndNullApart)
{
  TParams params{TParam("a"), TParam("b", TFieldType::ftInteger)};
  // Null is a value: setting it binds the parameter. IsNull() holds for both parameters, so
  // Bound() is what tells them apart.
  params.ParamByName("B").SetNull();
  EXPECT_FALSE(params[0].Bound());
  EXPECT_TRUE(params[0].IsNull());
  EXPECT_TRUE(params[1].Bound());
  EXPECT_TRUE(params[1].IsNull());
  EXPECT_EQ(params.FindParam("missing"), nullptr);
  EXPECT_THROW(params.ParamByName("missing"), EDatabaseError);

  params.ParamByName("a").SetAsInteger(7);
  // Setting an integer also gives the untyped parameter its data type.
  EXPECT_EQ(params[0].DataType(), TFieldType::ftInteger);
  TParams copy = params;
  copy[0].SetAsString("changed");
  EXPECT_EQ(params[0].Value(), 7); // a deep copy

  TParams target{TParam("A"), TParam("c")};
  // Values are matched by name in either letter case, so A receives the 7 of a. c has no
  // counterpart and stays unbound.
  target.AssignValues(params);
  EXPECT_EQ(target[0].Name(), "A"); // the name stays as the target spells it
  EXPECT_EQ(target[0].Value(), 7);
  EXPECT_FALSE(target[1].Bound());
}

} // namespace
