/*
 * Checks how an identifier stores its text and its case-sensitive flag, and when writing it adds
 * quotes. The fixture owns a context with an Alpha dialect, and the tests vary the case rule, the
 * quoting option or the dialect itself before they render. Further tests read text back through
 * the dialect, copy identifiers between contexts with different keywords, and pass them through
 * XML elements.
 */
#include "VxTestSupport.h"

#include "core/ast/TastTokenIdentifier.h"
#include "core/base/VxException.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "fixtures/dialects/FixtureParse.h"
#include "fixtures/dialects/FixtureProviders.h"

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::fixtures;

namespace {

// Alpha with a two-character end quote.
class TLongQuoteSyntaxProvider : public TvxAlphaSyntaxProvider {
public:
  using TvxAlphaSyntaxProvider::TvxAlphaSyntaxProvider;
  QString GetQuoteBegin() const override { return QStringLiteral("<<"); }
  QString GetQuoteEnd() const override { return QStringLiteral(">>"); }
};

struct Identifiers : ParseTest {
  // Parent of the providers made with new, which it deletes. It is declared before the context and
  // so outlives it.
  QObject owner;
  TvxAlphaSyntaxProvider* alpha = new TvxAlphaSyntaxProvider(&owner);
  TvxBaseSQLContext context;

  void SetUp() override { context.SetSyntaxProvider(alpha); }
  void TearDown() override
  {
    context.SetSyntaxProvider(nullptr);
    // The locals of the test body are already destroyed here, so a count other than zero means
    // that a node leaked.
    EXPECT_EQ(context.AstNodeCount(), 0);
    ParseTest::TearDown();
  }
  // Takes the text as the bare token and the flag as given; nothing is parsed, so quotes inside
  // the text are part of the name.
  std::unique_ptr<TastTokenIdentifier> Id(const QString& text, bool quoted)
  {
    return NewNode<TastTokenIdentifier>(&context, text, quoted);
  }
};

struct QuotingCase {
  const char* name;
  TvxIdentCaseSensitivity rule;
  TvxIdentQuotation quotation;
  const char* text;
  bool caseSensitive;
  const char* written;
};

void PrintTo(const QuotingCase& c, std::ostream* os)
{
  *os << c.name;
}

class IdentifierQuoting : public Identifiers, public ::testing::WithParamInterface<QuotingCase> {};

// icNone writes the text bare even when it is invalid, and icAll quotes regardless of need.
// icIfNeed adds quotes for an invalid or empty name, or where folding would change a
// case-sensitive spelling.
TEST_P(IdentifierQuoting, DecidesByOptionValidityAndFolding)
{
  const QuotingCase& c = GetParam();
  alpha->SetIdentCaseSens(c.rule);
  TSQLVavezarFast builder;
  builder.SetQuoteIdentifiers(c.quotation);
  EXPECT_EQ(Id(c.text, c.caseSensitive)->SimpleSQL(&builder), c.written);
}

using enum TvxIdentQuotation;

// A name that was not case-sensitive is folded before it is quoted: under the upper rule, orders
// with icAll becomes "ORDERS", because quoting it as orders would name a different object. The
// bare word zone stays bare, while select gets quotes even though its flag is false.
INSTANTIATE_TEST_SUITE_P(
    Writing, IdentifierQuoting,
    ::testing::Values(
        // Upper-folding, case-sensitive: only a spelling the fold would change needs quotes.
        QuotingCase{"MixedCaseQuoted", icsSensitiveUpperCase, icIfNeed, "Orders", true, "\"Orders\""},
        QuotingCase{"UpperCaseQuoted", icsSensitiveUpperCase, icIfNeed, "ORDERS", true, "ORDERS"},
        QuotingCase{"LowerCaseUnquoted", icsSensitiveUpperCase, icIfNeed, "orders", false, "orders"},
        QuotingCase{"AllFoldsUnquoted", icsSensitiveUpperCase, icAll, "orders", false, "\"ORDERS\""},
        QuotingCase{"AllKeepsQuoted", icsSensitiveUpperCase, icAll, "Orders", true, "\"Orders\""},
        QuotingCase{"NoneEvenInvalid", icsSensitiveUpperCase, icNone, "a b", true, "a b"},
        QuotingCase{"KeywordQuotedFolded", icsSensitiveUpperCase, icIfNeed, "select", false, "\"SELECT\""},
        // Lower-folding: the mirror image.
        QuotingCase{"LowerRuleUpperQuoted", icsSensitiveLowerCase, icIfNeed, "ORDERS", true, "\"ORDERS\""},
        QuotingCase{"LowerRuleLowerQuoted", icsSensitiveLowerCase, icIfNeed, "orders", true, "orders"},
        QuotingCase{"LowerRuleAllFolds", icsSensitiveLowerCase, icAll, "Orders", false, "\"orders\""},
        // Case-insensitive: the case never needs quotes, and quoting keeps the text.
        QuotingCase{"InsensitiveMixed", icsNonSensitive, icIfNeed, "Orders", true, "Orders"},
        QuotingCase{"InsensitiveAll", icsNonSensitive, icAll, "Orders", false, "\"Orders\""},
        // A word of the dialect's keyword list written quoted keeps its quotes, whatever
        // the case rule; written bare it stays bare where the grammar read it so.
        QuotingCase{"KeywordListQuoted", icsNonSensitive, icIfNeed, "zone", true, "\"zone\""},
        QuotingCase{"KeywordListQuotedAnyCase", icsSensitiveLowerCase, icIfNeed, "ZONE", true, "\"ZONE\""},
        QuotingCase{"KeywordListBare", icsNonSensitive, icIfNeed, "zone", false, "zone"},
        // The end quote is doubled inside an invalid identifier.
        QuotingCase{"QuoteDoubled", icsSensitiveUpperCase, icIfNeed, "a\"b", true, "\"a\"\"b\""},
        QuotingCase{"Empty", icsSensitiveUpperCase, icIfNeed, "", false, "\"\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Identifiers, EndQuotesOfAnotherLengthAreLeftAsTheyAre)
{
  auto* dialect = new TLongQuoteSyntaxProvider(&owner);
  context.SetSyntaxProvider(dialect);
  // A one-character end quote inside a name is doubled, but this two-character one is not, so a>>b
  // gains only the outer pair. An empty name is still quoted.
  EXPECT_EQ(Id("a>>b", true)->SimpleSQL(context.SQLVavezarExpression()), "<<a>>b>>");
  EXPECT_EQ(Id("", false)->SimpleSQL(context.SQLVavezarExpression()), "<<>>");
}

TEST_F(Identifiers, WithoutADialectTheTextIsWrittenAsStored)
{
  // Without a dialect there are no quote characters and no rule to judge by: the name counts as
  // invalid, yet even the quoting builder writes it unchanged.
  context.SetSyntaxProvider(nullptr);
  auto id = Id("a b", true);
  EXPECT_FALSE(id->ValidIdentifier());
  EXPECT_EQ(id->SimpleSQL(context.SQLVavezarExpressionQuoted()), "a b");
  EXPECT_EQ(Id("", false)->SimpleSQL(context.SQLVavezarExpressionQuoted()), "");
}

TEST_F(Identifiers, TextIsReadAsTheDialectReadsIt)
{
  // Text that cannot stand as a bare word is taken whole as a quoted name: a b becomes
  // case-sensitive and invalid without having any quotes. Both a"b and its properly quoted form
  // "a""b" end as the same token.
  struct {
    const char* text;
    const char* token;
    bool caseSensitive;
    bool valid;
  } const cases[] = {
      {"Orders", "Orders", false, true},
      {"\"Orders\"", "Orders", true, true},
      {"a b", "a b", true, false},
      {"select", "select", true, false},
      {"a\"b", "a\"b", true, false},
      {"\"a\"\"b\"", "a\"b", true, false},
      {"", "", false, false},
  };
  for (const auto& c : cases) {
    // Unlike the Id helper, this constructor gets no flag and works it out from the text.
    auto id = NewNode<TastTokenIdentifier>(&context, QString::fromUtf8(c.text));
    EXPECT_EQ(id->Token(), c.token) << c.text;
    EXPECT_EQ(id->CaseSensitive(), c.caseSensitive) << c.text;
    EXPECT_EQ(id->ValidIdentifier(), c.valid) << c.text;
    // What is written reads back as the same identifier.
    if (!id->IsEmpty()) {
      auto reread = NewNode<TastTokenIdentifier>(&context, id->SimpleSQL(context.SQLVavezarExpression()));
      EXPECT_TRUE(context.IsIdentifiersEqual(reread.get(), id.get())) << c.text;
    }
  }
  auto id = Id("x", true);
  // Setting an empty text also drops the case-sensitive flag, although the identifier was created
  // with it.
  id->SetTokenStr("");
  EXPECT_EQ(id->Token(), "");
  EXPECT_FALSE(id->CaseSensitive());
}

// Validity depends on the dialect, so a flag copied along with the text would be wrong in the
// other context and name would be written there without its brackets.
TEST_F(Identifiers, AssignRecomputesValidityOnlyAcrossContexts)
{
  // Declared before the second context so that its provider is deleted only after that context is
  // gone.
  QObject betaOwner;
  TvxBaseSQLContext beta;
  beta.SetSyntaxProvider(new TvxBetaSyntaxProvider(&betaOwner));
  auto source = Id("name", true); // a keyword in Beta only
  ASSERT_TRUE(source->ValidIdentifier());
  auto there = NewNode<TastTokenIdentifier>(&beta);
  there->Assign(source.get());
  EXPECT_EQ(there->Token(), "name");
  EXPECT_TRUE(there->CaseSensitive());
  EXPECT_FALSE(there->ValidIdentifier());
  EXPECT_EQ(there->SimpleSQL(beta.SQLVavezarExpression()), "[name]");
  auto back = Id("", false);
  // Copying back into Alpha, where the word is no keyword, makes the name valid again.
  back->Assign(there.get());
  EXPECT_TRUE(back->ValidIdentifier());
}

TEST_F(Identifiers, XmlElement)
{
  TvxXmlDocument document;
  TvxXmlNode root = document.CreateDocumentElement("root");
  Id("Orders", true)->GetXMLNode(root, "item");
  EXPECT_EQ(document.Xml(), "<root><item name=\"Orders\" case_sens=\"True\"/></root>");

  // The flag is read in any letter case and also as a number, where 0 is false and -1 is true. A
  // missing name attribute keeps the old token, whereas an empty one clears it.
  struct {
    const char* xml;
    const char* token;
    bool caseSensitive;
  } const reads[] = {
      {"<i name=\"a\" case_sens=\"TRUE\"/>", "a", true},
      {"<i name=\"a\" case_sens=\"0\"/>", "a", false},
      {"<i name=\"a\" case_sens=\"-1\"/>", "a", true},
      {"<i case_sens=\"true\"/>", "keep", true},
      {"<i name=\"\"/>", "", false},
      {"<i/>", "keep", false},
  };
  for (const auto& r : reads) {
    TvxXmlDocument d;
    d.LoadXML(r.xml);
    auto id = Id("keep", false);
    id->LoadFromXMLNode(d.DocumentElement());
    EXPECT_EQ(id->Token(), r.token) << r.xml;
    EXPECT_EQ(id->CaseSensitive(), r.caseSensitive) << r.xml;
  }
  // A flag that is no Boolean changes nothing.
  TvxXmlDocument bad;
  bad.LoadXML("<i name=\"b\" case_sens=\"yes\"/>");
  auto id = Id("keep", true);
  // The new name b must not be stored before the flag has been converted, or the failed load would
  // leave the identifier half changed.
  EXPECT_THROW(id->LoadFromXMLNode(bad.DocumentElement()), EConvertError);
  EXPECT_EQ(id->Token(), "keep");
  EXPECT_TRUE(id->CaseSensitive());
}

} // namespace
