// The MySQL syntax tree: what the grammar puts into the dialect's extenders, how
// they write it back (the renderer's fixed spellings included), and the
// provider's row limits, INTO test and date literals over parsed statements.

#include "VxTestSupport.h"

#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/base/VxException.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/parse/EvxSQLError.h"
#include "dialects/mysql/TMYSQLSubDaderSelectExpressionExtender.h"
#include "dialects/mysql/TvxMYSQLSyntaxProvider.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace vx;

namespace {

// Gives each test a provider, a context tied to it and a writer. Tests parse a text, look into the
// dialect's extender through Select, and compare what Render writes. A new fixture is built for
// each test, so a changed provider setting does not reach the next one.
class MYSQLTree : public ::testing::Test {
protected:
  void SetUp() override
  {
    // The writer may break lines, but Render folds every break into a space, so expected texts do
    // not depend on the layout.
    FVavezar.SetNewLineText(QStringLiteral("\n"));
    context.SetSyntaxProvider(&provider);
  }
  // Unties the context before the members are destroyed.
  void TearDown() override { context.SetSyntaxProvider(nullptr); }

  // A text that cannot be read raises EvxSQLError, so callers use the tree without checking it for
  // null.
  std::unique_ptr<TSQLSelectStatement> Parse(const char* text)
  {
    return context.ParseSelect(QString::fromUtf8(text));
  }
  // The rendering on one line, runs of blanks as one space.
  QString Render(TastNode* node)
  {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // Folds blanks everywhere, string literals included, so a test text should not rely on two
    // blanks in a row inside quotes.
    return node->SimpleSQL(&FVavezar).replace(blanks, QStringLiteral(" ")).trimmed();
  }
  // The parsed tree is a temporary that lives until Render has returned its string, so nothing
  // refers to it afterwards.
  QString RoundTrip(const char* text) { return Render(Parse(text).get()); }
  // The member is the position of the select within a union, 0 for the first. Casting to a
  // reference makes a wrong extender type throw instead of giving a null pointer. The result
  // belongs to the statement and is valid only while that lives.
  static TMYSQLSubDaderSelectExpressionExtender& Select(TSQLSelectStatement& s, int member = 0)
  {
    return dynamic_cast<TMYSQLSubDaderSelectExpressionExtender&>(*s.GetItems(member)->Extender());
  }

  // Declared before the context, which keeps a pointer to it; members are destroyed in reverse
  // order, so the provider goes last.
  TvxMYSQLSyntaxProvider provider;
  TvxBaseSQLContext context;

private:
  TSQLVavezar FVavezar;
};

// The forms the renderer writes in one spelling only; the corpus keeps to that
// spelling, so these are the cases that leave the token check.
TEST_F(MYSQLTree, FixedSpellings)
{
  // Options come out in one fixed order and only once, so the second SQL_CACHE disappears. A join
  // without a condition is written as Cross Join. In the case with three tables the single ON
  // belongs to the outer join, which puts b and c in brackets. A FIELDS with nothing after it is
  // dropped.
  const struct {
    const char* text;
    const char* rendered;
  } cases[] = {
      {"SELECT DISTINCT SQL_CALC_FOUND_ROWS SQL_CACHE HIGH_PRIORITY SQL_CACHE a FROM t",
       "Select Distinct High_Priority SQL_Cache SQL_Calc_Found_Rows a From t"},
      {"SELECT a || b && c FROM t", "Select a Or b And c From t"},
      {"SELECT * FROM a INNER JOIN b", "Select * From a Cross Join b"},
      {"SELECT * FROM a JOIN b", "Select * From a Cross Join b"},
      {"SELECT * FROM a JOIN b JOIN c ON x", "Select * From a Inner Join (b Cross Join c) On x"},
      {"SELECT a INTO OUTFILE 'f' FIELDS FROM t", "Select a Into Outfile 'f' From t"},
      {"SELECT a FROM t LIMIT 5, 10", "Select a From t Limit 5, 10"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RoundTrip(c.text), QString::fromUtf8(c.rendered)) << c.text;
}

// The round-trip token check accepts the dialect's own spellings above and no
// other change of tokens.
TEST_F(MYSQLTree, TokenCheckAcceptsTheDialectsRewritesOnly)
{
  // Works on the fixture's provider but parses and renders by itself, without the fixture's
  // context.
  TvxStatementChecker checker(&provider);
  const struct {
    const char* text;
    bool agree;
  } cases[] = {
      {"SELECT * FROM a JOIN b", true},
      {"SELECT a || b && c FROM t", true},
      {"SELECT DISTINCT SQL_CALC_FOUND_ROWS SQL_CACHE HIGH_PRIORITY SQL_CACHE a FROM t", true},
      {"SELECT ?`f`, :`g`, @`h` FROM t", true},
      {"SELECT @schema, @select, @`select`, @`a b` FROM t", true},
  };
  for (const auto& c : cases) {
    const TvxStatementChecker::Result r = checker.RoundTrip(QString::fromUtf8(c.text));
    EXPECT_EQ(r.Failed == TvxStatementChecker::Stage::Passed, c.agree)
        << c.text << ": " << r.Detail.toStdString();
  }
  // Pairs made up by hand, each with a change that the check must report: an added condition, a
  // swapped operator, another option, an extra option, or quotes gained or lost on a parameter
  // name.
  const struct {
    const char* text;
    const char* rendered;
  } changed[] = {
      {"SELECT * FROM a JOIN b ON 1 = 1", "Select * From a Cross Join b On 1 = 1 Or 1"},
      {"SELECT a && b FROM t", "Select a Or b From t"},
      {"SELECT HIGH_PRIORITY a FROM t", "Select Straight_Join a From t"},
      {"SELECT SQL_CACHE a FROM t", "Select SQL_Cache SQL_No_Cache a From t"},
      {"SELECT @schema FROM t", "Select @`schema` From t"},
      {"SELECT @`a b` FROM t", "Select @a From t"},
  };
  // The check returns a description of the first mismatch and an empty text when the tokens agree,
  // so empty is the failure here.
  for (const auto& c : changed)
    EXPECT_FALSE(checker.TokenDifference(QString::fromUtf8(c.text), QString::fromUtf8(c.rendered)).isEmpty())
        << c.text << " vs " << c.rendered;
}

TEST_F(MYSQLTree, SelectOptionsAndClauseOrder)
{
  auto s = Parse("SELECT HIGH_PRIORITY SQL_CACHE a INTO DUMPFILE 'd' FROM t GROUP BY a WITH ROLLUP "
                 "ORDER BY a LIMIT 10 OFFSET 5 PROCEDURE analyse(1) LOCK IN SHARE MODE");
  // Refers into the tree held by s, which therefore has to stay alive for the rest of the test.
  TMYSQLSubDaderSelectExpressionExtender& x = Select(*s);
  EXPECT_TRUE(x.HasOption(TMYSQLSubDaderSelectOption::myopHighPriority));
  EXPECT_TRUE(x.HasOption(TMYSQLSubDaderSelectOption::myopSQLCache));
  EXPECT_FALSE(x.HasOption(TMYSQLSubDaderSelectOption::myopSQLNoCache));
  EXPECT_EQ(x.LockMode(), TMYSQLSubDaderLockMode::mylmLockInShare);
  // LIMIT 10 OFFSET 5 and LIMIT 5, 10 keep their own forms in the tree, and this is the class for
  // the first. A null limit fails the cast too, and the assertion stops the test before the next
  // line would use it.
  ASSERT_NE(dynamic_cast<TSQLLimitOffset*>(x.Limit()), nullptr);
  EXPECT_EQ(x.Limit()->LimitCount(), 10);
  EXPECT_NE(dynamic_cast<TMYSQLSelectIntoDumpFile*>(x.IntoFile()), nullptr);
  EXPECT_EQ(Render(s.get()),
            u"Select High_Priority SQL_Cache a Into Dumpfile 'd' From t Group By a With Rollup "
            u"Order By a Limit 10 Offset 5 Procedure analyse(1) Lock In Share Mode");

  // A copy keeps every part, and they are its own.
  auto copy = CloneNode(s.get(), &context);
  EXPECT_EQ(Render(copy.get()), Render(s.get()));
  // Different addresses show that the limit was copied; a shared node would render the same and go
  // unnoticed in the comparison above.
  EXPECT_NE(Select(*copy).Limit(), x.Limit());
  EXPECT_EQ(Select(*copy).SelectOptions(), x.SelectOptions());
}

TEST_F(MYSQLTree, IntoOutfileParts)
{
  auto s = Parse("SELECT a INTO OUTFILE 'f.txt' FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '#' "
                 "LINES TERMINATED BY ';' FROM t");
  // The target is kept under a common type for both INTO forms, so the cast tells whether OUTFILE
  // was read.
  auto* into = dynamic_cast<TMYSQLSelectIntoOutfile*>(Select(*s).IntoFile());
  ASSERT_NE(into, nullptr);
  // Token gives the literal as written, quotes included.
  EXPECT_EQ(into->FileName()->Token(), u"'f.txt'");
  EXPECT_TRUE(into->Optionally());
  EXPECT_EQ(into->FieldsEncloser()->Token(), u"'#'");
  // A part that the statement does not mention stays null and is not replaced by a default.
  EXPECT_EQ(into->EscapeChar(), nullptr);
  EXPECT_EQ(into->LinePrefix(), nullptr);
  EXPECT_EQ(Render(s.get()),
            u"Select a Into Outfile 'f.txt' Fields Terminated By ',' Optionally Enclosed By '#' "
            u"Lines Terminated By ';' From t");
  auto copy = CloneNode(s.get(), &context);
  // The word OPTIONALLY is a flag and not a node, so a copy that carried over only the child nodes
  // would lose it.
  EXPECT_TRUE(dynamic_cast<TMYSQLSelectIntoOutfile*>(Select(*copy).IntoFile())->Optionally());

  // OPTIONALLY alone writes neither FIELDS nor itself.
  into->SetFieldsTerminator(nullptr);
  // The flag is still set at this point; with no encloser left there is nothing for it to qualify.
  // LINES is written on its own and stays.
  into->SetFieldsEncloser(nullptr);
  EXPECT_EQ(Render(s.get()), u"Select a Into Outfile 'f.txt' Lines Terminated By ';' From t");

  provider.SetDenyIntoClause(true);
  // The same text parsed at the start of this test; with the gate closed the parser refuses it and
  // the context turns that into an exception.
  EXPECT_THROW(Parse("SELECT a INTO OUTFILE 'f' FROM t"), EvxSQLError);
}

TEST_F(MYSQLTree, StringIntroducerAndCollation)
{
  // The writer puts a space after every name, which the server allows after an
  // introducer too.
  auto s = Parse("SELECT _utf8'abc' COLLATE utf8_bin, 'x' collate `my coll` FROM t");
  EXPECT_EQ(Render(s.get()), u"Select _utf8 'abc' Collate utf8_bin, 'x' Collate `my coll` From t");
  // The typed-literal words read as introducers.
  EXPECT_EQ(RoundTrip("SELECT DATE '2001-01-31'"), u"Select DATE '2001-01-31'");
}

TEST_F(MYSQLTree, LimitBeyond32BitsRaisesTheConversionError)
{
  // One more than 2147483647, the largest signed 32-bit integer. The digits are a valid integer
  // token, so the error comes from converting them and not from the grammar.
  EXPECT_THROW(Parse("SELECT a FROM t LIMIT 2147483648"), EvxSQLError);
  EXPECT_EQ(RoundTrip("SELECT a FROM t LIMIT 2147483647"), u"Select a From t Limit 2147483647");
}

TEST_F(MYSQLTree, ParametersAndEmptyNameParts)
{
  // A leading point stands for an empty first name part and has to be written again, both in the
  // table name and in the column reference.
  EXPECT_EQ(RoundTrip("SELECT ?, :id, @v, &p, @`a b`, ?1 FROM .t WHERE .t.c = 1"),
            u"Select ?, :id, @v, &p, @`a b`, ?1 From .t Where .t.c = 1");
  // ~a is one name to the scanners: the operator keeps its space.
  EXPECT_EQ(RoundTrip("SELECT ~ a, ~a, - -1 FROM t"), u"Select ~ a, ~a, - -1 From t");
}

TEST_F(MYSQLTree, ReadsLimitsOfASingleSelect)
{
  const struct {
    const char* text;
    bool found;
    const char* offset;
    const char* count;
  } cases[] = {
      {"SELECT a FROM t LIMIT 10", true, "", "10"},
      {"SELECT a FROM t LIMIT 5, 10", true, "5", "10"},
      {"SELECT a FROM t LIMIT 10 OFFSET 5", true, "5", "10"},
      {"SELECT a FROM t", false, "", ""},
      {"(SELECT a FROM t LIMIT 1) UNION (SELECT b FROM u LIMIT 2)", false, "", ""},
  };
  for (const auto& c : cases) {
    // Filled with "x" beforehand, so the checks prove that both are overwritten, even when no
    // limit is found and they come back empty.
    QString offset = QStringLiteral("x"), count = QStringLiteral("x");
    auto s = Parse(c.text);
    // The two spellings order their numbers differently: in LIMIT 5, 10 the offset comes first, in
    // LIMIT 10 OFFSET 5 last, and both must give offset 5 and count 10. In the union the limits
    // belong to its members, so the statement as a whole has none.
    EXPECT_EQ(provider.GetDaderLimits(s.get(), offset, count), c.found) << c.text;
    EXPECT_EQ(offset, QLatin1String(c.offset)) << c.text;
    EXPECT_EQ(count, QLatin1String(c.count)) << c.text;
  }
}

TEST_F(MYSQLTree, TransformsTheLimitsOfACopy)
{
  // Starts with a limit of its own, to show that the new one replaces it and does not add to it.
  // In the second case the old offset 5 must vanish as well.
  auto s = Parse("SELECT a FROM t LIMIT 5, 10");
  const struct {
    const char* offset;
    const char* count;
    const char* rendered;
  } cases[] = {
      {"20", "30", "Select a From t Limit 30 Offset 20"},
      {"", "7", "Select a From t Limit 7"},
      // No OFFSET without LIMIT here: an offset alone takes every row after it.
      {"20", "", "Select a From t Limit 2147483647 Offset 20"},
  };
  for (const auto& c : cases) {
    // An empty text means that the value is not given. The largest count the parser accepts,
    // 2147483647, stands in when only an offset is asked for.
    auto t = provider.TransformDaderLimits(s.get(), QLatin1String(c.offset), QLatin1String(c.count));
    ASSERT_TRUE(t);
    EXPECT_EQ(Render(t.get()), QLatin1String(c.rendered));
  }
  // Checked after all three calls: the source tree is unchanged, each result being a tree of its
  // own.
  EXPECT_EQ(Render(s.get()), u"Select a From t Limit 5, 10");
  // Values are converted as a whole: "1x" is refused although it begins with a digit, in the
  // offset as well as in the count.
  EXPECT_THROW(provider.TransformDaderLimits(s.get(), QString(), QStringLiteral("ten")), EConvertError);
  EXPECT_THROW(provider.TransformDaderLimits(s.get(), QStringLiteral("1x"), QStringLiteral("1")),
               EConvertError);
  // A union is the caller's to wrap.
  auto u = Parse("SELECT a FROM t UNION SELECT b FROM u");
  // The answer here is an empty result and not an exception, so callers have to test for it.
  EXPECT_FALSE(provider.TransformDaderLimits(u.get(), QString(), QStringLiteral("5")));
}

TEST_F(MYSQLTree, IntoClauseOfTheFirstSelectOnly)
{
  EXPECT_TRUE(provider.IsDaderWithIntoClause(Parse("SELECT a INTO OUTFILE 'f' FROM t").get()));
  // The INTO in the second member of the union does not count, because only the first select is
  // looked at.
  EXPECT_FALSE(
      provider.IsDaderWithIntoClause(Parse("SELECT a FROM t UNION SELECT b INTO DUMPFILE 'f' FROM u").get()));
  // A missing statement is allowed and simply has no INTO clause.
  EXPECT_FALSE(provider.IsDaderWithIntoClause(nullptr));
}

TEST_F(MYSQLTree, DateLiteralsReadBack)
{
  const QDate day(2001, 2, 3);
  EXPECT_EQ(provider.GetDateString(day), u"str_to_date('2001-02-03', '%Y-%m-%d')");
  // Midnight is written as a plain date, so a time of 00:00 cannot be told from no time at all
  // when the text is read back.
  EXPECT_EQ(provider.GetDateTimeString(QDateTime(day, QTime(0, 0))), provider.GetDateString(day));
  // Seconds are written even when they are zero: 10:05 becomes 10:05:00, to match the %s in the
  // format.
  EXPECT_EQ(provider.GetDateTimeString(QDateTime(day, QTime(10, 5))),
            u"str_to_date('2001-02-03 10:05:00', '%Y-%m-%d %H:%i:%s')");
  EXPECT_EQ(provider.GetTimeString(QTime(10, 5, 7)), u"str_to_date('10:05:07', '%H:%i:%s')");
  // The inverse direction: parses an expression and asks the provider for the date text within it.
  // The tree is kept in a local variable while GetDate works on the raw pointer.
  auto read = [&](const QString& text) {
    auto e = context.ParseExpression(text);
    return provider.GetDate(e.get());
  };
  // Brackets around the call are looked through, and the letter case of the function name does not
  // matter.
  EXPECT_EQ(read(QStringLiteral("((STR_TO_DATE('2001-02-03', '%Y-%m-%d')))")), u"2001-02-03");
  EXPECT_EQ(read(provider.GetDateTimeString(QDateTime(day, QTime(10, 5)))), u"2001-02-03 10:05:00");
  // The first argument is a column and not a string, so there is no date to take and the result is
  // empty.
  EXPECT_EQ(read(QStringLiteral("str_to_date(d, '%Y')")), QString());
}

} // namespace
