// Init reads runs of spaces, identifiers and single characters itself, without
// asking the dialect's NextToken, where the dialect's scan table says a character
// starts such a token. Every dialect's token list must be the one its NextToken
// alone makes: its corpus and a few texts built around such tokens are scanned
// both ways and compared token by token.

#include "VxTestSupport.h"

#include "core/parse/TvxBaseScanner.h"
#include "tests/support/VxCorpusDialects.h"
#include "tests/support/VxDialectParse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace vx;

namespace {

// Reaches the scanner's switch as the dialect scanners themselves do.
struct InitReadsSwitch : TvxBaseScanner {
  static void Off(TvxBaseScanner& scanner) { (scanner.*(&InitReadsSwitch::ClearStarts))(); }
};

QString Describe(const TvxToken& t)
{
  return QStringLiteral("%1 [%2] %3:%4:%5%6%7")
      .arg(t.Kind())
      .arg(t.TextView().toString())
      .arg(t.Offset())
      .arg(t.Line())
      .arg(t.Column())
      .arg(t.IsError() ? QStringLiteral(" E") : QString())
      .arg(t.IsComment() ? QStringLiteral(" C") : QString());
}

bool Same(const TvxToken& a, const TvxToken& b)
{
  return a.Kind() == b.Kind() && a.Offset() == b.Offset() && a.Line() == b.Line() && a.Column() == b.Column() &&
         a.TextView() == b.TextView() && a.IsError() == b.IsError() && a.IsComment() == b.IsComment();
}

// Empty when both scanners read text alike; else where they part.
std::string Difference(TvxBaseScanner& fast, TvxBaseScanner& plain, const QString& text)
{
  fast.Init(text);
  plain.Init(text);
  for (int i = 0; i < std::max(fast.GetCount(), plain.GetCount()); ++i)
    if (i >= fast.GetCount() || i >= plain.GetCount() || !Same(fast.GetToken(i), plain.GetToken(i)))
      return "token " + std::to_string(i) + ": " + Describe(fast.GetToken(i)).toStdString() + " against " +
             Describe(plain.GetToken(i)).toStdString() + " in " + text.toStdString();
  return {};
}

TEST(ScannerInitReads, EveryDialectScansAsItsNextTokenAlone)
{
  // Runs at both ends, of one and of many, mixed with tabs and line breaks,
  // before a comment, a quote, a parameter and a character outside ASCII;
  // words of every letter case, glued to symbols, quotes, digits and to
  // characters outside ASCII, words that open prefixed literals and END-EXEC,
  // single characters back to back and at the end of the text.
  const QStringList edges = {
      QStringLiteral("SeLeCt A1,b_2,(c),[d],{e};F$g FROM t;"),
      QStringLiteral("SELECT n'x', x'1f', b'01', e'a\\b', u&'d', N'y' , end-exec, END-EXEC;"),
      QString::fromUtf8("SELECT aéb, éa, aı, café(x) FROM t1.t2"),
      QStringLiteral("SELECT a.b.c, a..b, 1.a, a1.2, a$1, $1a FROM t --a\n"),
      QStringLiteral("SELECT ((((a)))),,;;"),
      QStringLiteral("SELECT a"),
      QStringLiteral("("),
      QStringLiteral(" "),
      QStringLiteral("   SELECT  a ,\tb\t \t FROM t   "),
      QStringLiteral("SELECT a\r\n  , b -- note\n  FROM t /* c */  WHERE x = 'y  z'  "),
      QStringLiteral("SELECT $1 , $ 1, :a , ? ,  @b FROM  \"q  r\"  [s  t]  `u  v`"),
      QString::fromUtf8("SELECT  \u00e9t\u00e9 ,\u00a0a \u3000b FROM t"),
      QStringLiteral("SELECT\x0b\x0c a FROM t"),
  };
  int compared = 0;
  for (const TvxCorpusDialect& d : CorpusDialects()) {
    auto provider = CreateCorpusProvider(d);
    ASSERT_TRUE(provider) << d.Name.toStdString();
    auto fast = provider->CreateScanner();
    auto plain = provider->CreateScanner();
    InitReadsSwitch::Off(*plain);
    QStringList texts = edges;
    texts << dialect_test::ReadLines(CorpusFile(d.Name, QStringLiteral("accepted.sql")));
    for (const QString& text : texts) {
      ASSERT_EQ(Difference(*fast, *plain, text), "") << d.Name.toStdString();
      ++compared;
    }
  }
  EXPECT_GT(compared, 0);
}

} // namespace
