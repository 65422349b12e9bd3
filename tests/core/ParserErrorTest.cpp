/*
 * Checks what an EvxSQLError carries when it is built from a token, from a token's text alone or
 * from no token: message, position, token text and kind. A fixture dialect's scanner supplies
 * tokens at known positions, and one case takes its errors from a real parse. The remaining cases
 * pin how long tokens are cut, which handlers catch the error and that the current language
 * supplies the wording.
 */
#include "VxTestSupport.h"

#include "core/lang/TvxRDLanguageManager.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/parse/EvxSQLError.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "fixtures/dialects/FixtureDialects.h"

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::fixtures;

namespace {

TEST(SQLError, WithATokenTheMessageNamesIt)
{
  auto s = MakeScanner(Dialect::Alpha);
  // Two line breaks and one run of blanks come before x, so x is token 3. Its offset counts both
  // characters of each break, 2 + 2 + 2 = 6, while its column starts again after the last break.
  s->Init("\r\n\r\n  x ;");
  const TvxToken& t = s->GetToken(3);
  ASSERT_EQ(t.Text(), "x");
  const EvxSQLError e("Invalid SELECT statement.", &t);
  EXPECT_EQ(e.Message(), "Invalid SELECT statement.\r\n Unexpected token \"x\" at line 3, pos 3");
  EXPECT_EQ(e.ErrorPos(), (TvxPos{6, 3, 3}));
  EXPECT_EQ(e.ErrorToken(), "x");
  EXPECT_EQ(e.ErrorKind(), ekNotSelectStatement);
  EXPECT_STREQ(e.what(), "Invalid SELECT statement.\r\n Unexpected token \"x\" at line 3, pos 3");

  const EvxSQLError k("m", &t, ekNotASingleSelectStatement);
  EXPECT_EQ(k.ErrorKind(), ekNotASingleSelectStatement);
  EXPECT_EQ(k.ErrorPos(), e.ErrorPos());
}

TEST(SQLError, WithoutATokenOnlyTheMessage)
{
  const EvxSQLError e("SQL query must be single SELECT statement", nullptr);
  EXPECT_EQ(e.Message(), "SQL query must be single SELECT statement");
  EXPECT_EQ(e.ErrorPos(), (TvxPos{-1, -1, 0}));
  EXPECT_EQ(e.ErrorToken(), QString());
  const EvxSQLError k("m", static_cast<const TvxToken*>(nullptr), ekInvalidSelectStatement);
  EXPECT_EQ(k.ErrorKind(), ekInvalidSelectStatement);
  EXPECT_EQ(k.Message(), "m");
}

TEST(SQLError, WithTheTokenTextOnly)
{
  const EvxSQLError e("Bad", QStringLiteral("x\u00e9"));
  EXPECT_EQ(e.Message(), QStringLiteral("Bad\r\n Unexpected token \"x\u00e9\""));
  EXPECT_EQ(e.ErrorToken(), QStringLiteral("x\u00e9"));
  EXPECT_EQ(e.ErrorPos(), (TvxPos{-1, -1, 0}));
  // A null text still gets the token line, with empty quotes; a null token pointer leaves the
  // message bare.
  const EvxSQLError empty("Bad", QString());
  EXPECT_EQ(empty.Message(), "Bad\r\n Unexpected token \"\"");
}

// An unterminated string or quoted name runs to the end of the input: the message shows
// its start, cut with an ellipsis, while ErrorToken keeps all of it.
TEST(SQLError, ALongTokenIsCutInTheMessageOnly)
{
  const qsizetype max = EvxSQLError::MaxMessageTokenLength;
  EXPECT_EQ(EvxSQLError::MessageTokenText(QString(max, u'a')), QString(max, u'a'));
  EXPECT_EQ(EvxSQLError::MessageTokenText(QString(max + 1, u'a')), QString(max, u'a') + QChar(0x2026));
  // A surrogate pair is never split.
  const QString pair = QString(max - 1, u'a') + QStringLiteral("\U0001F600") + u'b';
  // The text has max + 2 code units, and a cut at max would fall between the halves of the pair,
  // so it moves back to max - 1.
  EXPECT_EQ(EvxSQLError::MessageTokenText(pair), QString(max - 1, u'a') + QChar(0x2026));

  TvxUniversalSyntaxProvider provider;
  TvxBaseSQLContext context;
  context.SetSyntaxProvider(&provider);
  for (const QChar quote : {QChar(u'\''), QChar(u'"')}) {
    const QString rest = quote + QString(100000, u'x');
    try {
      context.ParseSelect(QStringLiteral("SELECT a FROM t WHERE a = ") + rest);
      ADD_FAILURE() << "no error";
    } catch (const EvxSQLError& e) {
      EXPECT_EQ(e.ErrorToken(), rest);
      EXPECT_LT(e.Message().size(), 200) << e.Message().left(300).toStdString();
      EXPECT_TRUE(e.Message().contains(EvxSQLError::MessageTokenText(rest)));
    }
  }
  context.SetSyntaxProvider(nullptr);
}

TEST(SQLError, IsAnExceptionOfTheLibraryButNoCoreError)
{
  // The EVorlexError handler stands first, so it would win if that class were a base of the error.
  try {
    throw EvxSQLError("m", nullptr);
  } catch (const EVorlexError&) {
    FAIL() << "caught as EVorlexError";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "m");
  }
}

} // namespace

namespace {

TEST(SQLError, UsesTheCurrentLanguagesPattern)
{
  TvxRDLanguageManager* m = vxRDLanguageManager();
  const int index = m->AddLanguageFromString(
      "Test", "[Vorlex]\nvxRDUnexpectedTokenAt= Token \"%0:s\" unerwartet (Zeile %1:d, Spalte %2:d)\n");
  m->SetCurrentLanguageIndex(index);
  auto s = MakeScanner(Dialect::Alpha);
  s->Init("a\n  b");
  const EvxSQLError e("Bad", &s->GetToken(3));
  // The language goes before the check: the message was put together in the constructor and
  // outlives the pattern it came from.
  m->DeleteLanguage(index);
  EXPECT_EQ(e.Message(), "Bad\r\n Token \"b\" unerwartet (Zeile 2, Spalte 3)");
}

} // namespace
