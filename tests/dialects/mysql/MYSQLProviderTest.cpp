/*
 * Tests the settings of the MySQL syntax provider and what follows from them: reading and printing
 * server versions, the capabilities a version switches on, change notifications, quoting and
 * copying. The server version is kept as one number that the capability checks compare with
 * thresholds, and its text is derived from that number. The quoting flag acts when a scanner is
 * created, so the tests set it first and then ask for a scanner or a parse. Each test starts from
 * a provider of its own.
 */
#include "VxTestSupport.h"
#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLSelectStatement.h"

#include "core/base/VxException.h"
#include "core/parse/TvxBaseScanner.h"
#include "dialects/mysql/MYSQLTokens.h"
#include "dialects/mysql/TvxMYSQLSyntaxProvider.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

// Counts notifications. It is registered by address, so it has to stay alive while the provider
// can still fire; the sender passed in is ignored.
struct Counter {
  int Count = 0;
  void Fired(TObject*) { ++Count; }
};

// Version texts: the number they set and the text it prints back.
struct VersionCase {
  // Input as a server or a user might give it: a leading letter and a trailing suffix are skipped.
  const char* text;
  int number;
  const char* printed;
};

// In these cases each part after the first fills two digits, padded with a zero on the right. So
// 5.5.8 is 5, 50, 80 and gives 55080, while 5.02 is 5, 02, 00 and gives 50200. Printing drops the
// padding again, which is why 5.0.10 comes back as 5.0.1.
TEST(MYSQLProvider, ServerVersionTextToNumberAndBack)
{
  const VersionCase cases[] = {
      {"5.1.41-community-log", 51041, "5.1.41"},
      {"5.0.10", 50010, "5.0.1"},
      {"5.10", 51000, "5.1"},
      {"5.5.8", 55080, "5.5.8"},
      {"4.1", 41000, "4.1"},
      {"5.02", 50200, "5.02"},
      {"4.01", 40100, "4.01"},
      {"3.0", 30000, "3.0"},
      {"10.11.19-MariaDB-0+deb12u1", 101119, "10.11.19"},
      {"v8.0.36", 80036, "8.0.36"},
  };
  // One provider serves all cases, so a part left over from the previous version would show up in
  // the next number.
  TvxMYSQLSyntaxProvider p;
  for (const VersionCase& c : cases) {
    p.SetServerVersion(QString::fromLatin1(c.text));
    EXPECT_EQ(p.ServerVersionInt(), c.number) << c.text;
    EXPECT_EQ(p.GetServerVersion(), QLatin1String(c.printed)) << c.text;
    // The printed text reads back as the same number.
    p.SetServerVersion(p.GetServerVersion());
    // Holds even where the text has changed: 5.0.1 is padded to 5, 00, 10 and gives 50010 again.
    EXPECT_EQ(p.ServerVersionInt(), c.number) << c.text;
  }
}

// The failed call must leave the old value alone: 4.1.7 is 4, 10, 70, hence 41070 both before and
// after it.
TEST(MYSQLProvider, VersionWithoutDigitsRaisesAndKeepsTheNumber)
{
  TvxMYSQLSyntaxProvider p;
  p.SetServerVersion(QStringLiteral("4.1.7"));
  try {
    p.SetServerVersion(QStringLiteral("beta"));
    ADD_FAILURE() << "no exception";
  } catch (const EVorlexError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("beta is invalid version value"));
  }
  EXPECT_EQ(p.ServerVersionInt(), 41070);
}

// A new provider already stands at 5.02, so the first two calls set the value it has, once as a
// number and once as text, and neither may notify.
TEST(MYSQLProvider, OnlyAChangedVersionNotifies)
{
  TvxMYSQLSyntaxProvider p;
  Counter changes;
  p.OnChanged().AddHandler<&Counter::Fired>(&changes);
  p.SetServerVersionInt(TvxMYSQLSyntaxProvider::InitialServerVersion);
  p.SetServerVersion(QStringLiteral("5.02"));
  EXPECT_EQ(changes.Count, 0);
  p.SetServerVersionInt(50045);
  EXPECT_EQ(changes.Count, 1);
}

// The capabilities that depend on the version, at and around each threshold.
TEST(MYSQLProvider, CapabilityThresholds)
{
  struct Case {
    int version;
    bool unions, subDerived, derived, views;
  };
  // Unions start at 40000, derived tables inside a sub-select at 40100, derived tables in general
  // at 40101 and views at 50010. The rows sit on each threshold and just below it, so an
  // off-by-one comparison fails.
  const Case cases[] = {
      {39999, false, false, false, false}, {40000, true, false, false, false},
      {40099, true, false, false, false},  {40100, true, true, false, false},
      {40101, true, true, true, false},    {50009, true, true, true, false},
      {50010, true, true, true, true},     {101119, true, true, true, true},
  };
  TvxMYSQLSyntaxProvider p;
  for (const Case& c : cases) {
    p.SetServerVersionInt(c.version);
    EXPECT_EQ(p.IsSupportUnions(), c.unions) << c.version;
    // Shares the column with plain unions because both have the same threshold.
    EXPECT_EQ(p.IsSupportSubDaderUnions(), c.unions) << c.version;
    EXPECT_EQ(p.IsSupportSubDaderDerivedTables(), c.subDerived) << c.version;
    EXPECT_EQ(p.IsSupportDerivedTables(), c.derived) << c.version;
    EXPECT_EQ(p.IsSupportViews(), c.views) << c.version;
  }
}

TEST(MYSQLProvider, NewProvider)
{
  TvxMYSQLSyntaxProvider p;
  EXPECT_EQ(p.GetServerVersion(), QStringLiteral("5.02"));
  EXPECT_TRUE(p.GetAutoCalcServerVersion());
  // Follows from the initial version: 5.02 is 50200, above the highest threshold, 50010.
  EXPECT_TRUE(p.IsSupportUnions() && p.IsSupportDerivedTables() && p.IsSupportViews());
  EXPECT_EQ(p.GetIdentCaseSens(), icsNonSensitive);
  EXPECT_EQ(p.GetQuoteBegin(), QStringLiteral("`"));
  EXPECT_FALSE(p.IsServerVersionStored()) << "detected, so not stored";
  // With detection off the version is a setting to be kept, so it now counts as stored. The
  // setter's effect is read through GetDetectServerVersion, a second name for the same switch.
  p.SetAutoCalcServerVersion(false);
  EXPECT_FALSE(p.GetDetectServerVersion());
  EXPECT_TRUE(p.IsServerVersionStored());
}

// KEY and CALL, which the grammar takes as names but the server reserves, keep
// their quotes in both quoting modes; so does DATE, a word of the keyword list.
TEST(MYSQLProvider, ServerReservedNamesStayQuoted)
{
  // The two inputs differ only in their quotes and must give the same output. The table t loses
  // its quotes because it needs none, and Call keeps its letter case.
  for (const bool ansi : {false, true}) {
    TvxMYSQLSyntaxProvider p;
    p.SetAnsiQuotes(ansi);
    TvxStatementChecker checker(&p);
    const QString text = ansi ? QStringLiteral("SELECT \"key\", \"Call\", \"date\" FROM \"t\"")
                              : QStringLiteral("SELECT `key`, `Call`, `date` FROM `t`");
    EXPECT_EQ(checker.Render(checker.Parse(text).get()).simplified(),
              QStringLiteral("Select `key`, `Call`, `date` From t"));
  }
}

// AnsiQuotes picks the scanner; generated names keep the backquote.
TEST(MYSQLProvider, AnsiQuotesPicksTheScanner)
{
  TvxMYSQLSyntaxProvider p;
  // Makes a new scanner on each call, since one created before SetAnsiQuotes would still be of the
  // old class.
  auto kindOf = [&](const char* text) {
    auto s = p.CreateScanner();
    s->Init(QString::fromLatin1(text));
    return s->GetToken(0).Kind();
  };
  EXPECT_EQ(kindOf("\"x\""), mysql::_ASCIIStringLiteral);
  Counter changes;
  p.OnChanged().AddHandler<&Counter::Fired>(&changes);
  p.SetAnsiQuotes(true);
  EXPECT_EQ(changes.Count, 1);
  EXPECT_EQ(kindOf("\"x\""), mysql::_QuotedIdentifier2);
  // Backquotes delimit names in both modes, so switching the mode affects double quotes only.
  EXPECT_EQ(kindOf("`x`"), mysql::_QuotedIdentifier1);
  EXPECT_EQ(p.GetQuoteEnd(), QStringLiteral("`"));
}

TEST(MYSQLProvider, AssignCopiesQuotingAndVersionButNotTheLinksSetting)
{
  TvxMYSQLSyntaxProvider source;
  source.SetAnsiQuotes(true);
  source.SetServerVersion(QStringLiteral("5.0.45"));
  source.SetTryToSelectLinksViaDriver(true);
  TvxMYSQLSyntaxProvider copy;
  // The version arrives as 50045, from 5, 00 and 45; the links setting keeps the value the copy
  // had of its own.
  copy.Assign(&source);
  EXPECT_TRUE(copy.AnsiQuotes());
  EXPECT_EQ(copy.ServerVersionInt(), 50045);
  EXPECT_FALSE(copy.TryToSelectLinksViaDriver());
}

// Fixed means that the type is not treated as one with a length, even for decimal, whose precision
// the grammar does accept.
TEST(MYSQLProvider, FixedSizeTypes)
{
  TvxMYSQLSyntaxProvider p;
  EXPECT_FALSE(p.IsFixedSizeType(QStringLiteral("VARCHAR")));
  EXPECT_FALSE(p.IsFixedSizeType(QStringLiteral("binary")));
  for (const char* fixed : {"int", "decimal", "text"})
    EXPECT_TRUE(p.IsFixedSizeType(QLatin1String(fixed))) << fixed;
}

} // namespace
