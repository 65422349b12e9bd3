/*
 * Tests how a context compares identifiers, judges whether a text needs quoting, and writes names
 * through its own builders. Comparison depends on the quoting of both sides and on the case rule
 * of the attached dialect, while validity depends on the grammar and settings of that dialect.
 * Tests therefore switch or alter the provider while identifiers are alive and expect the same
 * nodes to answer differently. The fixture detaches the provider at the end and requires that no
 * syntax nodes remain in the context.
 */
#include "VxTestSupport.h"

#include "core/ast/TSQLDatabaseObject.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "fixtures/dialects/FixtureParse.h"
#include "fixtures/dialects/FixtureProviders.h"

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::fixtures;

namespace {

// Alpha, refusing identifiers with an underscore while its switch is on.
class TUnderscoreSyntaxProvider : public TvxAlphaSyntaxProvider {
public:
  using TvxAlphaSyntaxProvider::TvxAlphaSyntaxProvider;
  // This replaces the inherited check instead of adding to it: with the switch off every text
  // passes, and with it on only an underscore causes refusal.
  bool IsValidIdent(const QString& text) const override { return !(RefuseUnderscore && text.contains(u'_')); }
  void SetRefuseUnderscore(bool value)
  {
    // The field is stored before Changed is called, so whatever reacts to the change already reads
    // the new value.
    RefuseUnderscore = value;
    Changed();
  }

private:
  bool RefuseUnderscore = false;
};

struct ContextNames : ParseTest {
  // The providers are children of owner, which is declared before the context and so is destroyed
  // after it. The raw provider pointers need no delete.
  QObject owner;
  TvxAlphaSyntaxProvider* alpha = new TvxAlphaSyntaxProvider(&owner);
  TvxBetaSyntaxProvider* beta = new TvxBetaSyntaxProvider(&owner);
  TvxBaseSQLContext context;

  void SetUp() override { context.SetSyntaxProvider(alpha); }
  void TearDown() override
  {
    // The context keeps the identifiers parser of its dialect, with its last way.
    context.SetSyntaxProvider(nullptr);
    // Identifiers held by a test body are gone by now, so a count above zero means that something
    // still holds a node of this context.
    EXPECT_EQ(context.AstNodeCount(), 0);
    ParseTest::TearDown();
  }
  std::unique_ptr<TastTokenIdentifier> Id(const QString& text, bool quoted)
  {
    return NewNode<TastTokenIdentifier>(&context, text, quoted);
  }
};

// NoProvider stands for a context without a dialect; the other three values select a case rule on
// the alpha provider.
enum Rule { NoProvider, NonSensitive, UpperCase, LowerCase };

struct RuleCase {
  const char* name;
  Rule rule;
  const char* a;
  bool aQuoted;
  const char* b;
  bool bQuoted;
  bool equal;
};

// WithParamInterface adds only the parameter, since the test base already comes in through
// ContextNames.
class IdentifierRule : public ContextNames, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(IdentifierRule, FoldsThenComparesExactly)
{
  const RuleCase& c = GetParam();
  // SetUp has attached alpha, so the case without a provider must detach it again before the
  // identifiers are made.
  if (c.rule == NoProvider)
    context.SetSyntaxProvider(nullptr);
  else
    alpha->SetIdentCaseSens(c.rule == NonSensitive ? icsNonSensitive
                            : c.rule == UpperCase  ? icsSensitiveUpperCase
                                                   : icsSensitiveLowerCase);
  auto a = Id(c.a, c.aQuoted);
  auto b = Id(c.b, c.bQuoted);
  // Only equality is checked, not the sign of the result. Both argument orders and the token calls
  // must agree with the identifier calls.
  EXPECT_EQ(context.CompareIdentifiers(a.get(), b.get()) == 0, c.equal);
  EXPECT_EQ(context.CompareIdentifiers(b.get(), a.get()) == 0, c.equal);
  EXPECT_EQ(context.IsIdentifiersEqual(a.get(), b.get()), c.equal);
  EXPECT_EQ(context.CompareTokens(a.get(), b.get()) == 0, c.equal);
  EXPECT_EQ(context.IsTokensEqual(a.get(), b.get()), c.equal);
  EXPECT_EQ(context.IsTokensEqual(b.get(), a.get()), c.equal);
}

// Unquoted text is folded and quoted text is taken as it stands, except under NonSensitive, where
// quoting makes no difference. Under UpperCase, unquoted abc becomes ABC and meets quoted ABC, but
// quoted abc stays lower and misses it. Without a provider the rows give the same results as upper
// case folding. Folding covers full Unicode: the sharp s becomes SS in upper case, so the two
// spellings meet, whereas lower case keeps it as one letter and they differ.
INSTANTIATE_TEST_SUITE_P(
    Context, IdentifierRule,
    ::testing::Values(RuleCase{"NoProviderUnquoted", NoProvider, "abc", false, "ABC", false, true},
                      RuleCase{"NoProviderQuoted", NoProvider, "abc", true, "ABC", true, false},
                      RuleCase{"NoProviderMixed", NoProvider, "ABC", true, "abc", false, true},
                      RuleCase{"UpperUnquoted", UpperCase, "abc", false, "ABC", false, true},
                      RuleCase{"UpperQuoted", UpperCase, "abc", true, "ABC", true, false},
                      RuleCase{"UpperQuotedUpperMeetsUnquoted", UpperCase, "ABC", true, "abc", false, true},
                      RuleCase{"UpperQuotedLowerMissesUnquoted", UpperCase, "abc", true, "abc", false, false},
                      RuleCase{"NonSensitiveUnquoted", NonSensitive, "abc", false, "ABC", false, true},
                      RuleCase{"NonSensitiveQuoted", NonSensitive, "abc", true, "ABC", true, true},
                      RuleCase{"NonSensitiveMixed", NonSensitive, "abc", true, "ABC", false, true},
                      RuleCase{"LowerUnquoted", LowerCase, "abc", false, "ABC", false, true},
                      RuleCase{"LowerQuotedLowerMeetsUnquoted", LowerCase, "abc", true, "ABC", false, true},
                      RuleCase{"LowerQuotedUpperMissesUnquoted", LowerCase, "ABC", true, "ABC", false, false},
                      RuleCase{"UnicodeFolding", UpperCase, "stra\u00dfe", false, "STRASSE", false, true},
                      RuleCase{"UnicodeFoldingLower", LowerCase, "stra\u00dfe", false, "STRASSE", false, false},
                      RuleCase{"AsciiPrefixDecides", UpperCase, "ab\u00df", false, "AC\u00df", false, false},
                      RuleCase{"LengthsDiffer", UpperCase, "abc", false, "ABCD", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContextNames, OtherTokensCompareByTextIgnoringCase)
{
  // The identifier rules apply only when both tokens are identifiers. Against a keyword the quotes
  // and the case of From are ignored, so it equals FROM.
  auto id = Id("From", true);
  auto keyword = NewNode<TastTokenKeyword>(&context, QStringLiteral("FROM"));
  EXPECT_EQ(context.CompareTokens(id.get(), keyword.get()), 0);
  EXPECT_TRUE(context.IsTokensEqual(keyword.get(), id.get()));
  EXPECT_TRUE(context.IsTokensEqual(nullptr, nullptr));
  EXPECT_FALSE(context.IsTokensEqual(id.get(), nullptr));
  EXPECT_EQ(context.CompareTokens(nullptr, nullptr), 0);
  // A null token sorts before an existing one, and two nulls are equal.
  EXPECT_LT(context.CompareTokens(nullptr, id.get()), 0);

  auto list = NewNode<TastIdentifiersList>(&context);
  list->Add(Id("a", false));
  list->Add(Id("b", true));
  auto upperB = Id("B", false);
  auto quotedB = Id("b", true);
  // Alpha folds unquoted B to B, which is not the quoted b at index 1. FindByToken with the
  // keyword A below ignores case instead and finds a at index 0.
  EXPECT_EQ(list->FindByIdToken(upperB.get()), -1) << "unquoted B is not the quoted b";
  EXPECT_EQ(list->FindByIdToken(quotedB.get()), 1);
  EXPECT_EQ(list->FindByToken(keyword.get()), -1);
  auto a = NewNode<TastTokenKeyword>(&context, QStringLiteral("A"));
  EXPECT_EQ(list->FindByToken(a.get()), 0);
}

TEST_F(ContextNames, ValidIdentifiersOfEachDialect)
{
  // Words such as name and limit are free in alpha but refused by beta, which shows that the
  // answer comes from the grammar of the dialect. Empty text, surrounding or inner spaces, dots,
  // quotes and a trailing comment mark are refused by both, so a text must be exactly one plain
  // identifier.
  struct {
    const char* text;
    bool alpha, beta;
  } const cases[] = {{"name", true, false}, {"limit", true, false}, {"select", false, false},
                     {"a1", true, true},    {"", false, false},     {"a b", false, false},
                     {" a", false, false},  {"a.b", false, false},  {"\"a\"", false, false},
                     {"[a]", false, false}, {"1a", false, false},   {"a--", false, false}};
  for (const auto& c : cases) {
    // The provider is set again on each pass because the previous pass ended with beta.
    context.SetSyntaxProvider(alpha);
    EXPECT_EQ(context.IsValidIdent(c.text), c.alpha) << "alpha " << c.text;
    context.SetSyntaxProvider(beta);
    EXPECT_EQ(context.IsValidIdent(c.text), c.beta) << "beta " << c.text;
  }
}

// A change of dialect reaches identifiers already made, and they judge their text
// with the new dialect's grammar.
TEST_F(ContextNames, ValidityFollowsTheDialect)
{
  // Both the identifier and the object name are made under alpha and kept through the switches
  // below, so their validity cannot be fixed at creation.
  auto id = Id("name", false);
  auto object = context.ParseObjectName("s.name");
  ASSERT_TRUE(object);
  EXPECT_TRUE(id->ValidIdentifier());
  EXPECT_EQ(id->SimpleSQL(context.SQLVavezarExpression()), "name");
  EXPECT_EQ(object->GetQualifiedName(), "s.name");

  context.SetSyntaxProvider(beta);
  EXPECT_FALSE(context.IsValidIdent("name"));
  EXPECT_FALSE(id->ValidIdentifier());
  // Quoted in the case the unquoted name meant.
  EXPECT_EQ(id->SimpleSQL(context.SQLVavezarExpression()), "[NAME]");
  // Quoting is decided for each part: beta accepts s as it is and only name needs brackets.
  EXPECT_EQ(object->GetQualifiedName(), "s.[NAME]");
  // What is written reads back in the new dialect as the same name.
  auto reread = context.ParseObjectName(object->GetQualifiedName());
  ASSERT_TRUE(reread);
  // The reread part is quoted NAME and the old one is still unquoted name. They compare equal
  // because the unquoted text folds to upper case, which is why the brackets must hold NAME and
  // not name.
  EXPECT_EQ(context.CompareTokens(reread->GetItems(0), object->GetItems(0)), 0);
  EXPECT_EQ(context.CompareTokens(reread->GetItems(1), object->GetItems(1)), 0);

  // Writing the quoted form did not alter the stored text, so going back to alpha gives the plain
  // spelling again.
  context.SetSyntaxProvider(alpha);
  EXPECT_TRUE(id->ValidIdentifier());
  EXPECT_EQ(object->GetQualifiedName(), "s.name");
}

TEST_F(ContextNames, ValidityFollowsTheDialectsSettings)
{
  auto* dialect = new TUnderscoreSyntaxProvider(&owner);
  context.SetSyntaxProvider(dialect);
  auto id = Id("a_b", false);
  EXPECT_TRUE(context.IsValidIdent("a_b"));
  EXPECT_TRUE(id->ValidIdentifier());
  // The provider stays attached here and only its setting changes. The identifier must still drop
  // its earlier verdict, which relies on the Changed call in the setter.
  dialect->SetRefuseUnderscore(true);
  EXPECT_FALSE(context.IsValidIdent("a_b"));
  EXPECT_FALSE(id->ValidIdentifier());
  EXPECT_EQ(id->SimpleSQL(context.SQLVavezarExpression()), "\"A_B\"");
  dialect->SetRefuseUnderscore(false);
  EXPECT_TRUE(context.IsValidIdent("a_b"));
}

TEST_F(ContextNames, TheSixBuilders)
{
  // Each row pairs a builder with its expected settings and the text it gives for one shared name.
  // With icAll the unquoted parts s and abc are folded to upper case before they are quoted, while
  // T x, quoted from the start, keeps its case. With icIfNeed only T x gets quotes, because of its
  // space.
  struct {
    TSQLVavezarFast* builder;
    TvxIdentQuotation quotation;
    bool altNames, expand;
    const char* written;
  } const rows[] = {
      {context.SQLVavezarExpression(), TvxIdentQuotation::icIfNeed, true, false, "s.\"T x\".abc"},
      {context.SQLVavezarExpressionQuoted(), TvxIdentQuotation::icAll, true, false, "\"S\".\"T x\".\"ABC\""},
      {context.SQLVavezarExpressionNonQuoted(), TvxIdentQuotation::icNone, true, false, "s.T x.abc"},
      {context.SQLVavezarExpressionForServer(), TvxIdentQuotation::icIfNeed, false, true, "s.\"T x\".abc"},
      {context.SQLVavezarExpressionForServerWithoutQuotes(), TvxIdentQuotation::icNone, false, true,
       "s.T x.abc"},
      {context.SQLVavezarMetadata(), TvxIdentQuotation::icNone, true, false, "s.T x.abc"}};
  auto name = context.ParseQualifiedName("s.\"T x\"");
  ASSERT_TRUE(name);
  name->AddName("abc", false);
  for (const auto& r : rows) {
    EXPECT_EQ(r.builder->QuoteIdentifiers(), r.quotation);
    EXPECT_EQ(r.builder->UseAltNames(), r.altNames);
    EXPECT_EQ(r.builder->ExpandVirtualFields(), r.expand);
    EXPECT_EQ(r.builder->ExpandVirtualObjects(), r.expand);
    EXPECT_FALSE(r.builder->ParenthesizeANDGroups());
    EXPECT_FALSE(r.builder->ParenthesizeSingleCriterion());
    EXPECT_EQ(name->SimpleSQL(r.builder), r.written);
  }

  // Setting a builder copies its settings into the context's own.
  TSQLVavezarFast other;
  other.SetQuoteIdentifiers(TvxIdentQuotation::icAll);
  TSQLVavezarFast* own = context.SQLVavezarExpression();
  context.SetSQLVavezarExpression(&other);
  // The pointer must stay the same, so code that already holds this builder sees the new setting.
  EXPECT_EQ(context.SQLVavezarExpression(), own);
  EXPECT_EQ(own->QuoteIdentifiers(), TvxIdentQuotation::icAll);

  // A context copies the builders' settings of another.
  TvxBaseSQLContext copy;
  // The copy refers to the same provider object and takes over the changed expression builder as
  // well as the metadata builder, which kept icNone.
  copy.Assign(&context);
  EXPECT_EQ(copy.SyntaxProvider(), alpha);
  EXPECT_EQ(copy.SQLVavezarExpression()->QuoteIdentifiers(), TvxIdentQuotation::icAll);
  EXPECT_EQ(copy.SQLVavezarMetadata()->QuoteIdentifiers(), TvxIdentQuotation::icNone);
}

TEST_F(ContextNames, ComparisonOperatorsAreKeptUntilTheDialectChanges)
{
  const QStringList& first = context.GetComparisonOperators();
  EXPECT_EQ(first, (QStringList{"=", ">", ">=", "<", "<=", "<>"}));
  // Comparing addresses shows that the second call returns the stored list instead of building
  // another.
  EXPECT_EQ(&context.GetComparisonOperators(), &first);
  // After the switch the list is fetched anew, and the earlier reference is not used again.
  context.SetSyntaxProvider(beta);
  EXPECT_EQ(context.GetComparisonOperators().size(), 6);
}

} // namespace
