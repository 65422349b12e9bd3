#include "VxTestSupport.h"

#include "core/providers/TvxBaseSyntaxProvider.h"
#include "core/providers/VxQuotedIdentifier.h"
#include "fixtures/dialects/FixtureProviders.h"

#include <gtest/gtest.h>

using namespace vx;

namespace vxtest {

// Provider classes named like dialects with and without a keyword list of their own.
class TvxSQL92SyntaxProvider : public TvxBaseSyntaxProvider {
  Q_OBJECT
public:
  using TvxBaseSyntaxProvider::TvxBaseSyntaxProvider;
};

class TvxSQL92DerivedSyntaxProvider : public TvxSQL92SyntaxProvider {
  Q_OBJECT
public:
  using TvxSQL92SyntaxProvider::TvxSQL92SyntaxProvider;
};

} // namespace vxtest

namespace {

TEST(Keywords, TheBaseListInResourceOrder)
{
  TvxBaseSyntaxProvider provider;
  const QStringList words = provider.GetKeywords();
  ASSERT_EQ(words.size(), 226);
  EXPECT_EQ(words.first(), "avg");
  EXPECT_EQ(words.mid(0, 6), (QStringList{"avg", "min", "max", "sum", "count", "absolute"}));
  EXPECT_EQ(words.last(), "zone");
  for (const QString& w : words)
    EXPECT_EQ(w, w.toLower().trimmed()) << w.toStdString();
}

TEST(Keywords, AClassWithoutAListTakesItsNearestAncestors)
{
  EXPECT_EQ(TvxBaseSyntaxProvider::KeywordsResourceName(&TvxBaseSyntaxProvider::staticMetaObject),
            "BASESYNTAXPROVIDER_KEYWORDS");
  EXPECT_EQ(TvxBaseSyntaxProvider::KeywordsResourceName(&vxtest::TvxSQL92SyntaxProvider::staticMetaObject),
            "SQL92SYNTAXPROVIDER_KEYWORDS");
  // The parent's list, not the base list further up.
  EXPECT_EQ(
      TvxBaseSyntaxProvider::KeywordsResourceName(&vxtest::TvxSQL92DerivedSyntaxProvider::staticMetaObject),
      "SQL92SYNTAXPROVIDER_KEYWORDS");
  EXPECT_EQ(TvxBaseSyntaxProvider::KeywordsResourceName(&fixtures::TvxBetaSyntaxProvider::staticMetaObject),
            "BASESYNTAXPROVIDER_KEYWORDS");
  // A class that is no provider has none.
  EXPECT_EQ(TvxBaseSyntaxProvider::KeywordsResourceName(&QObject::staticMetaObject), QString());
  EXPECT_TRUE(TvxBaseSyntaxProvider::KeywordsOf(&QObject::staticMetaObject).isEmpty());

  vxtest::TvxSQL92DerivedSyntaxProvider derived;
  EXPECT_EQ(derived.GetKeywords().size(), 226);
  // The SQL-92 list is the base list under its own name, not a copy.
  EXPECT_EQ(TvxBaseSyntaxProvider::KeywordsOf(&vxtest::TvxSQL92SyntaxProvider::staticMetaObject),
            TvxBaseSyntaxProvider::KeywordsOf(&TvxBaseSyntaxProvider::staticMetaObject));
}

struct QuoteCase {
  const char* name;
  QString text, begin, end, extracted;
};

class ExtractQuoted : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(ExtractQuoted, RemovesOneLevel)
{
  const QuoteCase& c = GetParam();
  EXPECT_EQ(ExtractQuotedIdentifier(c.text, c.begin, c.end), c.extracted);
}

INSTANTIATE_TEST_SUITE_P(
    Quoting, ExtractQuoted,
    ::testing::Values(QuoteCase{"Brackets", "[a]]b]", "[", "]", "a]b"},
                      QuoteCase{"Unquoted", "abc", "[", "]", "abc"},
                      QuoteCase{"JustTheQuotes", "\"\"", "\"", "\"", ""},
                      QuoteCase{"DoubledQuote", "\"a\"\"b\"", "\"", "\"", "a\"b"},
                      QuoteCase{"LoneEndQuoteInside", "[a]b]", "[", "]", "a]b"},
                      // Without its end quote the text is not quoted: nothing of it is lost.
                      QuoteCase{"NoEndQuote", "\"ab", "\"", "\"", "\"ab"},
                      QuoteCase{"LetterQuotesIgnoreCase", "QabQ", "q", "q", "ab"},
                      QuoteCase{"LongQuotes", "<<a>>>>b>>", "<<", ">>", "a>>b"},
                      QuoteCase{"EmptyQuoteStrings", "\"a\"", "", "", "\"a\""},
                      QuoteCase{"TooShort", "\"", "\"", "\"", "\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Quoting, CreateDoublesEveryEndQuote)
{
  EXPECT_EQ(CreateQuotedIdentifier("a\"b", "\"", "\""), "\"a\"\"b\"");
  EXPECT_EQ(CreateQuotedIdentifier("", "[", "]"), "[]");
  EXPECT_EQ(CreateQuotedIdentifier("a]b[", "[", "]"), "[a]]b[]");
  EXPECT_EQ(CreateQuotedIdentifier("ab", "`", ""), "`ab");
  for (const QString& text : {QString("x"), QString("a]]b"), QString("]"), QString("\u00e9 \"]")})
    for (const auto& [b, e] :
         {std::pair{QString("["), QString("]")}, std::pair{QString("\""), QString("\"")}})
      EXPECT_EQ(ExtractQuotedIdentifier(CreateQuotedIdentifier(text, b, e), b, e), text)
          << text.toStdString();
}

} // namespace

#include "KeywordListTest.moc"
