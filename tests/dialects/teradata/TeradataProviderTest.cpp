/*
 * Tests the Teradata provider by its plain answers about types and capabilities, and by parsing
 * statements and rendering them again. The fixture's checker parses and renders with the fixture's
 * provider. TOP and QUALIFY are reached through the extender of the first select, and the last
 * test renders one tree with two differently configured builders.
 */
#include "VxTestSupport.h"

#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/base/VxException.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/parse/EvxSQLError.h"
#include "dialects/teradata/TeradataTokens.h"
#include "dialects/teradata/TvxTeradataExtenders.h"
#include "dialects/teradata/TvxTeradataSyntaxProvider.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

class TeradataProvider : public ::testing::Test {
protected:
  std::unique_ptr<TSQLSelectStatement> Parse(const char* text)
  {
    return checker.Parse(QString::fromUtf8(text));
  }
  // Gives null when the select has no extender of this type, so the tests assert the result before
  // using it. For a union it looks at the first select.
  static TvxTeradataSubDaderSelectExpressionExtender* Extender(const TSQLSelectStatement* s)
  {
    return dynamic_cast<TvxTeradataSubDaderSelectExpressionExtender*>(s->FirstUnionSubDader()->Extender());
  }

  // The checker below is built with its address, so the provider has to be declared first.
  TvxTeradataSyntaxProvider provider;
  TvxStatementChecker checker{&provider};
};

TEST_F(TeradataProvider, NewProvider)
{
  EXPECT_EQ(provider.IdentCaseSens(), TvxIdentCaseSensitivity::icsNonSensitive);
  EXPECT_FALSE(provider.DenyIntoClause());
  EXPECT_EQ(provider.GetDaderToLoadFieldsTemplate(), "select top 1 %0:s from %1:s a");
  // Sets the same text that was just read. It still does not count as stored, so the decision
  // rests on comparing with the default, not on whether the setter was called.
  provider.SetDaderToLoadFieldsTemplate(QStringLiteral("select top 1 %0:s from %1:s a"));
  EXPECT_FALSE(provider.IsDaderToLoadFieldsTemplateStored());
  EXPECT_EQ(provider.GetStringTokenIds(), (std::vector<int>{8, 9, 10}));
  QStringList unions;
  provider.GetUnionOperatorsList(unions);
  EXPECT_EQ(unions,
            (QStringList{"Union", "Union All", "Except", "Except All", "Intersect", "Intersect All"}));
  EXPECT_EQ(provider.ServerName(), "Teradata");
  EXPECT_TRUE(provider.IsSupportCTE());
  EXPECT_TRUE(provider.IsCTEColumnNamesMandatory());
  EXPECT_FALSE(provider.IsSupportDatabases());
  EXPECT_FALSE(provider.IsInnerKeywordInLinksMandatory());
  // Both agree with the next but one test, where asking for a row limit raises an error.
  EXPECT_FALSE(provider.IsSupportLimitCount());
  EXPECT_FALSE(provider.IsSupportLimitOffset());
}

TEST_F(TeradataProvider, FixedSizeTypes)
{
  for (const char* sized : {"VarChar", "char", "VARYING", "binary", "varbinary"})
    EXPECT_FALSE(provider.IsFixedSizeType(QString::fromLatin1(sized))) << sized;
  // An empty name counts as fixed, and so does clob.
  for (const char* fixed : {"integer", "", "clob"})
    EXPECT_TRUE(provider.IsFixedSizeType(QString::fromLatin1(fixed))) << fixed;
}

// No row-limit rewrite: asking for one raises the base error, whatever the limits.
TEST_F(TeradataProvider, RowLimitsRaiseTheBaseError)
{
  // The statement already has a TOP, which does not help: the refusal covers changing an existing
  // limit too, and even a call with both limits empty.
  auto s = Parse("SELECT TOP 5 a FROM t");
  const std::pair<const char*, const char*> cases[] = {{"", "10"}, {"5", ""}, {"5", "10"}, {"", ""}};
  for (const auto& [offset, count] : cases) {
    try {
      (void)provider.TransformDaderLimits(s.get(), QString::fromLatin1(offset), QString::fromLatin1(count));
      // Reached if nothing was raised; the loop goes on to the next pair.
      ADD_FAILURE() << "no exception for " << offset << "/" << count;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "This syntax does not support TransformDaderLimits");
    }
  }
}

// SEL passes the SELECT test of the context; other words still fail it there.
TEST_F(TeradataProvider, SelBeginsAQuery)
{
  EXPECT_TRUE(checker.Context().IsSelectStatement(QStringLiteral("sel a from t")));
  // An opening parenthesis before the word is skipped. The word itself must match in full, so
  // "selec" in the next line fails.
  EXPECT_TRUE(checker.Context().IsSelectStatement(QStringLiteral("(SEL 1)")));
  EXPECT_FALSE(checker.Context().IsSelectStatement(QStringLiteral("selec a from t")));
  try {
    Parse("DEL FROM t");
    ADD_FAILURE() << "no exception";
  } catch (const EvxSQLError& e) {
    // The error kind shows that the statement was turned away for its first word and not for a
    // later syntax error.
    EXPECT_EQ(e.ErrorKind(), ekNotSelectStatement);
  }
}

// TOP and QUALIFY live in the extender: a clone carries its own copies, and the
// text is written in Teradata's clause order.
TEST_F(TeradataProvider, TopAndQualifyAreClonedWithTheirNode)
{
  auto s = Parse("SEL TOP 10 PERCENT WITH TIES a FROM t QUALIFY ROW_NUMBER() OVER (ORDER BY a) = 1");
  auto* x = Extender(s.get());
  ASSERT_TRUE(x);
  ASSERT_TRUE(dynamic_cast<TSQLSubDaderTopPercent*>(x->Top()));
  ASSERT_TRUE(x->Top()->WithTiesMarker());
  ASSERT_TRUE(x->Qualify());
  std::unique_ptr<TSQLSelectStatement> clone = CloneNode(s.get(), s->Context());
  auto* cx = Extender(clone.get());
  // Checked before the pointers are used below, since a failed assertion ends the test here.
  ASSERT_TRUE(cx && cx->Top() && cx->Qualify());
  EXPECT_NE(cx->Top(), x->Top());
  // Removing the clause from the source after cloning tests independence: the clone must still
  // write Qualify, while the source writes its text without it.
  x->SetQualify(nullptr);
  EXPECT_EQ(checker.Render(clone.get()).simplified(),
            "Select Top 10 Percent With Ties a From t Qualify Row_Number() Over (Order By a) = 1");
  EXPECT_EQ(checker.Render(s.get()).simplified(), "Select Top 10 Percent With Ties a From t");
}

// The same tree under other builder options: keyword case and quoting.
TEST_F(TeradataProvider, RerenderedUnderBuilderOptions)
{
  // Mixes plain names, a quoted name with an escape clause, a literal with a character set prefix,
  // and MINUS, which both renderings write as EXCEPT.
  auto s =
      Parse("sel top 3 a, U&\"x\" uescape '!', _latin'y' from t qualify a = 1 minus sel b, c, d, e from u");
  TSQLVavezar upper;
  upper.SetNewLineText(QStringLiteral("\n"));
  upper.SetKeywordFormat(TvxKeywordFormat::akfUpperCase);
  // Quotes the plain names, so a becomes "a". U&"x" and the literals keep their spelling, while
  // the keyword parts around them follow the keyword format: uescape becomes UESCAPE and _latin
  // becomes _LATIN.
  upper.SetQuoteIdentifiers(TvxIdentQuotation::icAll);
  EXPECT_EQ(
      s->SimpleSQL(&upper).simplified(),
      "SELECT TOP 3 \"a\", U&\"x\" UESCAPE '!', _LATIN 'y' FROM \"t\" QUALIFY \"a\" = 1 EXCEPT SELECT \"b\", "
      "\"c\", \"d\", \"e\" FROM \"u\"");
  // Renders the same tree a second time; the quotes of the first rendering must not have stuck to
  // its names.
  TSQLVavezar lower;
  lower.SetNewLineText(QStringLiteral("\n"));
  lower.SetKeywordFormat(TvxKeywordFormat::akfLowerCase);
  EXPECT_EQ(
      s->SimpleSQL(&lower).simplified(),
      "select top 3 a, U&\"x\" uescape '!', _latin 'y' from t qualify a = 1 except select b, c, d, e from u");
}

} // namespace
