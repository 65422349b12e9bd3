#include "VxTestSupport.h"

#include "core/providers/TvxBaseSyntaxProvider.h"
#include "core/providers/VxQuotedIdentifier.h"
#include "dialects/postgresql/TvxPGSQLSyntaxProvider.h"
#include "fixtures/dialects/FixtureProviders.h"

#include <QFile>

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

// What each dialect's list for applications holds beside its scanner's keywords in kind
// order: its size and ends, words the flags of its token table move or add (each run
// of words stands so in the list), and words they leave out.
struct ListCase {
  const char* name;
  qsizetype size;
  const char* first;
  const char* last;
  std::vector<QStringList> runs;
  QStringList absent;
};

class KeywordLists : public ::testing::TestWithParam<ListCase> {};

TEST_P(KeywordLists, HoldTheirWordsInTheirOrder)
{
  const ListCase& c = GetParam();
  TvxBaseSyntaxProvider::KeywordsResourceName(&TvxBaseSyntaxProvider::staticMetaObject);
  QFile f(QStringLiteral(":/vx/KEYWORDS/%1SYNTAXPROVIDER_KEYWORDS").arg(QLatin1String(c.name)));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QStringList words = QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  EXPECT_EQ(words.size(), c.size);
  EXPECT_EQ(words.first(), QLatin1String(c.first));
  EXPECT_EQ(words.last(), QLatin1String(c.last));
  EXPECT_EQ(QStringList(words).removeDuplicates(), 0);
  for (const QStringList& run : c.runs)
    EXPECT_EQ(words.mid(words.indexOf(run.first()), run.size()), run);
  for (const QString& w : c.absent)
    EXPECT_FALSE(words.contains(w)) << w.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Keywords, KeywordLists,
    ::testing::Values(
        ListCase{"BASE", 226, "avg", "zone", {{"avg", "min", "max", "sum", "count", "absolute"}}, {"end-exec", "guid", "~"}},
        ListCase{"ADVANTAGE", 87, "add", "work", {{"asc", "avg"}, {"fetch", "for"}}, {"varchar", "using"}},
        ListCase{"FIREBIRD",
                 311,
                 "action",
                 "substring",
                 {{"cascade", "cast"}, {"character", "character_length", "char_length"}, {"update", "upper"}},
                 {"overlay", "week", "fn"}},
        ListCase{"INFORMIX", 114, "avg", "nextval", {{"int", "integer"}, {"smallfloat", "real"}}, {"yyyy", "ts"}},
        ListCase{"MSACCESS", 292, "stdev", "mod", {{"zone", "order"}, {"on", "or"}}, {"avg", "iif", "ucase$"}},
        ListCase{"MSSQL",
                 236,
                 "add",
                 "numeric",
                 {{"table", "tablesample"}, {"to", "top"}, {"nchar", "bigint", "int", "integer"}},
                 {"avg", "@@version", "f_spid"}},
        ListCase{"ORACLE", 240, "avg", "siblings", {{"nulls", "first"}, {"xmldata", "siblings"}}, {"listagg", "search"}},
        ListCase{"SQL2003", 299, "abs", "zone", {{"asc", "desc", "nulls", "first", "last"}}, {"end-exec", "d"}},
        ListCase{"SQLITE", 106, "avg", "oid", {{"group", "as"}, {"without", "with"}}, {"recursive", "_rowid_"}},
        ListCase{"SYBASE", 173, "avg", "system_user", {{"top", "starting"}, {"int", "integer"}}, {"start", "~"}}),
    [](const auto& info) { return std::string(info.param.name); });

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

namespace {

// The quoting decision reads the keyword list in any letter case; the words a server
// adds beside it are the dialect's own and leave the list for applications as it is.
TEST(Keywords, TheQuotingDecisionReadsTheListInAnyCase)
{
  TvxBaseSyntaxProvider base;
  EXPECT_TRUE(base.IsKeyword(QStringLiteral("AVG")));
  EXPECT_TRUE(base.IsKeyword(QStringLiteral("Zone")));
  EXPECT_FALSE(base.IsKeyword(QStringLiteral("zones")));
  EXPECT_FALSE(base.IsServerKeyword(QStringLiteral("normalize")));

  TvxPGSQLSyntaxProvider pg;
  EXPECT_EQ(pg.GetKeywords(), base.GetKeywords());
  for (const char* word : {"normalize", "BOTH", "Symmetric", "position", "coalesce"}) {
    EXPECT_TRUE(pg.IsServerKeyword(QString::fromLatin1(word))) << word;
    EXPECT_TRUE(pg.QuotedNameNeedsQuotes(QString::fromLatin1(word))) << word;
  }
  // Neither a word of its server nor of its list, and folded as written.
  EXPECT_FALSE(pg.QuotedNameNeedsQuotes(QStringLiteral("name")));
  EXPECT_TRUE(pg.QuotedNameNeedsQuotes(QStringLiteral("Name")));
}

} // namespace

#include "KeywordListTest.moc"
