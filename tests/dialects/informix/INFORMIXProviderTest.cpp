/*
 * Checks the Informix syntax provider on small statements: reading and rewriting row limits, its
 * lists of names and type words, its version, and the rendering and cloning of its own clauses. A
 * statement checker bound to the provider parses the text, the provider or the tree is then worked
 * on, and the result is mostly compared as rendered SQL with its white space collapsed. Where
 * equal text could hide a difference, as with a cloned node, the tests look at the extender
 * objects in the tree. Each test gets a fresh provider and checker from the fixture.
 */
#include "VxTestSupport.h"

#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/base/VxException.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "dialects/informix/TinfExtenders.h"
#include "dialects/informix/TvxInformixSyntaxProvider.h"
#include "metadata/TvxMetadataQualifiedNamesList.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

// Target for the provider's change event. The event is given its address, so the handler must be
// removed while the counter still exists.
struct Counter {
  int Count = 0;
  void Fired(TObject*) { ++Count; }
};

class INFORMIXProvider : public ::testing::Test {
protected:
  QString Limited(const char* text, const char* offset, const char* count)
  {
    auto s = checker.Parse(QString::fromUtf8(text));
    auto t = provider.TransformDaderLimits(s.get(), QString::fromUtf8(offset), QString::fromUtf8(count));
    return t ? checker.Render(t.get()).simplified() : QStringLiteral("<none>");
  }
  // Runs one of the provider's name getters, passed as a member pointer, and returns the names in
  // list order, parted by blanks.
  QString Names(void (TvxInformixSyntaxProvider::*get)(TSQLQualifiedNamesList&) const)
  {
    TSQLQualifiedNamesList list(&checker.Context());
    // The getter has to clear the list before filling it; if it merely added names, "stale" would
    // head the result. This also gives meaning to the empty result expected of
    // Get1ParamAggregateNames.
    list.AddIdentifier(QStringLiteral("stale"), false);
    (provider.*get)(list);
    QStringList out;
    for (int i = 0; i < list.Count(); ++i)
      out << list.GetItems(i)->GetQualifiedNameWithoutQuotes();
    return out.join(QLatin1Char(' '));
  }

  // Must stay above checker, which is given its address: members are built in this order and
  // destroyed in reverse.
  TvxInformixSyntaxProvider provider;
  TvxStatementChecker checker{&provider};
};

// What GetDaderLimits reads from a statement: MIDDLE's SKIP is no offset.
TEST_F(INFORMIXProvider, RowLimitsAreReadFromASingleBlock)
{
  // found is the return value, the other two are the texts handed back. The call can succeed with
  // both empty, as for SKIP 10 without a count; a union and a bracketed select give false.
  struct {
    const char* text;
    bool found;
    const char* offset;
    const char* count;
  } cases[] = {
      {"SELECT SKIP 10 FIRST 5 * FROM t", true, "10", "5"},
      {"SELECT SKIP 10 LIMIT 5 * FROM t", true, "10", "5"},
      {"SELECT SKIP 10 MIDDLE 5 * FROM t", true, "", "5"},
      {"SELECT FIRST 5 * FROM t", true, "", "5"},
      {"SELECT SKIP 10 * FROM t", true, "", ""},
      {"SELECT * FROM t", false, "", ""},
      {"SELECT FIRST 1 a FROM t UNION SELECT b FROM u", false, "", ""},
      {"(SELECT FIRST 1 a FROM t)", false, "", ""},
  };
  for (const auto& c : cases) {
    // Filled with marks beforehand, so the empty texts expected below show that the call clears
    // both, even when it returns false.
    QString offset = QStringLiteral("x"), count = QStringLiteral("y");
    EXPECT_EQ(provider.GetDaderLimits(checker.Parse(QString::fromUtf8(c.text)).get(), offset, count), c.found)
        << c.text;
    EXPECT_EQ(offset, QLatin1String(c.offset)) << c.text;
    EXPECT_EQ(count, QLatin1String(c.count)) << c.text;
  }
  QString offset, count;
  // A null statement is allowed and simply has no limits.
  EXPECT_FALSE(provider.GetDaderLimits(nullptr, offset, count));
}

// TransformDaderLimits writes SKIP and FIRST on the block, replacing what it had; a
// union is wrapped first, and the statement's FOR clause stays outside.
TEST_F(INFORMIXProvider, RowLimitsAreWrittenAsSkipAndFirst)
{
  // An empty offset or count leaves that part out, and whatever the block had before goes: with
  // both empty, SKIP 2 FIRST 3 vanishes. For a union the ORDER BY moves to the outer select, since
  // the limit has to apply to the sorted whole.
  struct {
    const char* text;
    const char* offset;
    const char* count;
    const char* result;
  } cases[] = {
      {"SELECT SKIP 1 LIMIT 3 DISTINCT a FROM t ORDER BY a", "20", "10",
       "Select Skip 20 First 10 Distinct a From t Order By a"},
      {"SELECT MIDDLE 3 a FROM t", "", "10", "Select First 10 a From t"},
      {"SELECT a FROM t", "5", "", "Select Skip 5 a From t"},
      {"SELECT SKIP 2 FIRST 3 a FROM t FOR READ ONLY", "", "", "Select a From t For Read Only"},
      {"SELECT a FROM t UNION SELECT b FROM u ORDER BY 1", "2", "3",
       "Select Skip 2 First 3 * From (Select a From t UNION Select b From u) q Order By 1"},
      {"SELECT a FROM t UNION ALL SELECT b FROM u FOR READ ONLY", "", "4",
       "Select First 4 * From (Select a From t UNION All Select b From u) q For Read Only"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Limited(c.text, c.offset, c.count), QString::fromUtf8(c.result)) << c.text;

  // Looks at the tree instead of the text: a block that said LIMIT 3 must now hold the keyword
  // First with the new count, while the source tree keeps its Limit, as the transformation works
  // on a copy.
  auto s = checker.Parse(QStringLiteral("SELECT LIMIT 3 a FROM t"));
  auto t = provider.TransformDaderLimits(s.get(), QStringLiteral("20"), QStringLiteral("10"));
  auto* x = InformixSelectExtender(t->FirstUnionSubDader());
  // Stops the test on a missing extender or keyword, which the next lines dereference.
  ASSERT_TRUE(x && x->LimitKeyword());
  EXPECT_EQ(x->SkipCount(), QStringLiteral("20"));
  EXPECT_EQ(x->LimitKeyword()->Token(), QStringLiteral("First"));
  EXPECT_EQ(x->LimitCount(), QStringLiteral("10"));
  // The original is untouched.
  EXPECT_EQ(InformixSelectExtender(s->FirstUnionSubDader())->LimitKeyword()->Token(),
            QStringLiteral("Limit"));
  // A null statement gives a null result.
  EXPECT_FALSE(provider.TransformDaderLimits(nullptr, QString(), QStringLiteral("1")));
}

// A count must be a non-negative integer: any other text would reach the server as SQL.
TEST_F(INFORMIXProvider, RowLimitsThatAreNoCountsAreRefused)
{
  auto s = checker.Parse(QStringLiteral("SELECT a FROM t"));
  // The check is strict: no sign, no blanks around the digits, no fraction, no parameter mark.
  // 99999999999 has only digits but exceeds 2147483647, the largest 32-bit integer.
  for (const char* bad : {"x", "1; drop table t", "-1", "1.5", " 2", "2 ", "+3", "99999999999", "?"}) {
    // Each text is tried as offset and then as count with the other left empty; an empty text is
    // no error, so the exception comes from the bad one.
    EXPECT_THROW(provider.TransformDaderLimits(s.get(), QString::fromUtf8(bad), QString()), EConvertError)
        << bad;
    EXPECT_THROW(provider.TransformDaderLimits(s.get(), QString(), QString::fromUtf8(bad)), EConvertError)
        << bad;
  }
  try {
    provider.TransformDaderLimits(s.get(), QString(), QStringLiteral("a b"));
  } catch (const EConvertError& e) {
    // The message quotes the refused text as it was given.
    EXPECT_EQ(e.Message(), QStringLiteral("'a b' is not a valid row count"));
  }
  // Both ends of the range are accepted, so zero is a valid limit.
  EXPECT_NO_THROW(provider.TransformDaderLimits(s.get(), QStringLiteral("0"), QStringLiteral("2147483647")));
}

TEST_F(INFORMIXProvider, NamesAndWordsOfTheDialect)
{
  EXPECT_EQ(Names(&TvxInformixSyntaxProvider::GetStarAggregateNames), QStringLiteral("Count"));
  EXPECT_EQ(Names(&TvxInformixSyntaxProvider::Get1ParamAggregateNames), QString());
  EXPECT_EQ(Names(&TvxInformixSyntaxProvider::GetPrefixed1ParamAggregateNames),
            QStringLiteral("Avg Count Max Min Sum Range StdEv Variance"));
  // Names joins with blanks, so splitting on blanks gives the right count as long as no builtin
  // name contains one. The count, the first and the last name have to be changed here along with
  // the list.
  const QStringList builtins = Names(&TvxInformixSyntaxProvider::GetBuiltinFunctionNames).split(u' ');
  EXPECT_EQ(builtins.size(), 67);
  EXPECT_EQ(builtins.first(), QStringLiteral("Abs"));
  EXPECT_EQ(builtins.last(), QStringLiteral("Ifx_Allow_NewLine"));
  // Type names are compared without regard to case, and names of several words are known too.
  // Character types that take a length are not fixed in size, but lvarchar below counts as fixed.
  for (const char* sized : {"NVARCHAR", "national character", "Char Varying", "char"})
    EXPECT_FALSE(provider.IsFixedSizeType(QString::fromLatin1(sized))) << sized;
  for (const char* fixed : {"integer", "lvarchar", "datetime"})
    EXPECT_TRUE(provider.IsFixedSizeType(QString::fromLatin1(fixed))) << fixed;
  EXPECT_EQ(provider.GetStringTokenIds(), (std::vector<int>{8}));
  EXPECT_FALSE(provider.IsSupportDerivedTables());
  EXPECT_FALSE(provider.IsSupportSubDaderDerivedTables());
  EXPECT_EQ(provider.ServerName(), QStringLiteral("Informix"));
  EXPECT_EQ(provider.GetIdentCaseSens(), icsNonSensitive);
  EXPECT_EQ(provider.GetKeywords().size(), 114);
}

// The version informs only; it follows the detected major version and Assign.
TEST_F(INFORMIXProvider, VersionsAndTheirNotifications)
{
  // A provider of its own, so that the defaults are seen before anything has set a version.
  TvxInformixSyntaxProvider fresh;
  EXPECT_EQ(fresh.ServerVersion(), TvxInformixSyntaxProvider::svInformixDS11);
  EXPECT_TRUE(fresh.GetDetectServerVersion());
  EXPECT_EQ(TvxInformixSyntaxProvider::VersionOfMajor(7), TvxInformixSyntaxProvider::svInformixDS11);
  EXPECT_EQ(TvxInformixSyntaxProvider::VersionOfMajor(8), TvxInformixSyntaxProvider::svInformixDS8);
  EXPECT_EQ(TvxInformixSyntaxProvider::VersionOfMajor(10), TvxInformixSyntaxProvider::svInformixDS10);
  // A major version above the newest known generation is taken for that generation.
  EXPECT_EQ(TvxInformixSyntaxProvider::VersionOfMajor(12), TvxInformixSyntaxProvider::svInformixDS11);
  Counter changes;
  fresh.OnChanged().AddHandler<&Counter::Fired>(&changes);
  // Setting the version it already has is no change and fires no event.
  fresh.SetServerVersion(TvxInformixSyntaxProvider::svInformixDS11);
  EXPECT_EQ(changes.Count, 0);
  TvxInformixSyntaxProvider other;
  other.SetServerVersion(TvxInformixSyntaxProvider::svInformixDS9);
  // Assign copies the version, from svInformixDS11 to svInformixDS9 here, and reports it with a
  // single event.
  fresh.Assign(&other);
  EXPECT_EQ(fresh.ServerVersion(), TvxInformixSyntaxProvider::svInformixDS9);
  EXPECT_EQ(changes.Count, 1);
  // changes is declared after fresh and so destroyed before it; without this line the event would
  // hold the address of a dead counter.
  fresh.OnChanged().RemoveHandler<&Counter::Fired>(&changes);
}

// Re-rendering under another keyword case and quoting changes only those.
TEST_F(INFORMIXProvider, RenderingFollowsBuilderOptions)
{
  // Gathers pieces of the dialect that a builder could easily spoil: a cast with a substring, a
  // multiset, a datetime literal and a FOR UPDATE list.
  auto s = checker.Parse(QStringLiteral("SELECT SKIP 2 FIRST 3 UNIQUE e.n::LVARCHAR[1,2], MULTISET(1, 2), "
                                        "DATETIME(2004-10-12 10:30) YEAR TO MINUTE FROM emp e "
                                        "ORDER BY 1 FOR UPDATE OF n"));
  TSQLVavezar vavezar;
  vavezar.SetNewLineText(QStringLiteral("\n"));
  vavezar.SetKeywordFormat(TvxKeywordFormat::akfUpperCase);
  // Quoting touches column, alias and table names, also in the FOR UPDATE list, but not the type
  // LVARCHAR or the word MULTISET.
  vavezar.SetQuoteIdentifiers(TvxIdentQuotation::icAll);
  EXPECT_EQ(s->SimpleSQL(&vavezar).simplified(),
            QStringLiteral("SELECT SKIP 2 FIRST 3 UNIQUE \"e\".\"n\"::LVARCHAR[1,2], MULTISET(1, 2), "
                           "DATETIME(2004-10-12 10:30) YEAR TO MINUTE FROM \"emp\" \"e\" ORDER BY 1 "
                           "FOR UPDATE OF \"n\""));
  // The same tree and builder are used again with other options, so the first rendering must have
  // left no trace in the tree.
  vavezar.SetKeywordFormat(TvxKeywordFormat::akfLowerCase);
  vavezar.SetQuoteIdentifiers(TvxIdentQuotation::icNone);
  EXPECT_EQ(
      s->SimpleSQL(&vavezar).simplified(),
      QStringLiteral("select skip 2 first 3 unique e.n::lvarchar[1,2], multiset(1, 2), "
                     "datetime(2004-10-12 10:30) year to minute from emp e order by 1 for update of n"));
}

// A clone keeps the row limit and the FOR clause as objects of its own.
TEST_F(INFORMIXProvider, CloningKeepsTheExtendersParts)
{
  auto s = checker.Parse(QStringLiteral("SELECT SKIP 4 MIDDLE 2 a FROM t FOR UPDATE OF a, b"));
  // Cloned into the same context, so the two trees can be compared node by node.
  std::unique_ptr<TSQLSelectStatement> c = CloneNode(s.get(), &checker.Context());
  auto* from = InformixSelectExtender(s->FirstUnionSubDader());
  auto* to = InformixSelectExtender(c->FirstUnionSubDader());
  ASSERT_TRUE(from && to && to->LimitKeyword());
  EXPECT_EQ(to->SkipCount(), QStringLiteral("4"));
  EXPECT_EQ(to->LimitCount(), QStringLiteral("2"));
  // Equal values are not enough: if the clone shared this node, a change to one statement would
  // show in the other.
  EXPECT_NE(to->LimitKeyword(), from->LimitKeyword());
  auto* forFrom = InformixStatementExtender(s.get());
  auto* forTo = InformixStatementExtender(c.get());
  ASSERT_TRUE(forFrom && forTo && forTo->ForClause());
  EXPECT_NE(forTo->ForClause(), forFrom->ForClause());
  // Equal text covers whatever the checks above did not look at.
  EXPECT_EQ(checker.Render(c.get()), checker.Render(s.get()));
}

} // namespace
