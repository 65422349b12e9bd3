#include "VxTestSupport.h"

#include "core/utils/TMask.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vx;

namespace {

bool Sql(const QString& text, const QString& mask, bool caseSensitive = true)
{
  return MatchesMask(text, mask, caseSensitive, u'_', u'%');
}

struct MaskCase {
  const char* mask;
  const char* text;
  bool caseSensitive;
  bool expected;
};

TEST(Mask, MatchesLikeTheSqlPatternCharacters)
{
  const MaskCase cases[] = {
      // any text, the empty text and the empty mask
      {"%", "", true, true},
      {"%", "abc", true, true},
      {"%%%", "", true, true},
      {"", "", true, true},
      {"", "a", true, false},
      {"a", "", true, false},
      // one character
      {"x_z", "xyz", true, true},
      {"x_z", "xz", true, false},
      {"x_z", "xyzw", true, false},
      {"xy_", "xy", true, false},
      {"_", "", true, false},
      {"__", "ab", true, true},
      // an underscore right after % is dropped, and so are the ones after it
      {"%_", "", true, true},
      {"%_", "a", true, true},
      {"ab%_", "ab", true, true},
      {"a%__", "a", true, true},
      {"_%", "", true, false},
      {"_%", "a", true, true},
      // runs and backtracking
      {"x%z", "xz", true, true},
      {"x%z", "xyz", true, true},
      {"x%z", "xyzyz", true, true},
      {"x%z", "xyzy", true, false},
      {"%ab", "aab", true, true},
      {"%aab", "aaab", true, true},
      {"%a%b", "xaxxb", true, true},
      {"a%b%c", "aXbYc", true, true},
      {"a%b%c", "acb", true, false},
      {"%ab%ab", "abab", true, true},
      {"%a_c", "abcabd", true, false},
      {"%a_c", "abdabc", true, true},
      // letter case
      {"x%z", "XYZ", false, true},
      {"x%z", "XYZ", true, false},
      {"ABC", "abc", false, true},
      {"_b_", "ABC", false, true},
      {"\u00e9%", "\u00c9t\u00e9", false, true},
      {"\u00e9%", "\u00c9t\u00e9", true, false},
      // literal runs: wildcards inside are ordinary characters
      {"[%]", "%", true, true},
      {"[%]", "a", true, false},
      {"[%]", "", true, false},
      {"\"%\"", "%", true, true},
      {"\"%\"", "ab", true, false},
      {"[_]", "_", true, true},
      {"[_]", "a", true, false},
      {"a[b\"c]d", "ab\"cd", true, true},
      {"\"a]b\"", "a]b", true, true},
      {"%[%]", "50%", true, true},
      {"%[%]", "50", true, false},
      {"a[]b", "ab", true, true},
      {"%\"\"", "x", true, true},
      // a run that is not closed ends with the mask
      {"[ab", "ab", true, true},
      {"[ab", "[ab", true, false},
      {"\"a%", "a%", true, true},
      {"\"a%", "abc", true, false},
  };
  for (const MaskCase& c : cases) {
    SCOPED_TRACE(std::string("mask ") + c.mask + " text " + c.text);
    EXPECT_EQ(Sql(QString::fromUtf8(c.text), QString::fromUtf8(c.mask), c.caseSensitive), c.expected);
  }
}

TEST(Mask, CallerChoosesTheWildcards)
{
  EXPECT_TRUE(MatchesMask("readme.txt", "*.t?t", false, u'?', u'*'));
  EXPECT_FALSE(MatchesMask("readme.txt", "*.t?", false, u'?', u'*'));
  // with other wildcards % and _ are literals
  EXPECT_TRUE(MatchesMask("a%_", "a%_", true, u'?', u'*'));
  EXPECT_FALSE(MatchesMask("abc", "a%_", true, u'?', u'*'));
}

TEST(Mask, CompiledMaskMatchesRepeatedly)
{
  const TMask mask("T%[_]x", u'_', u'%');
  EXPECT_EQ(mask.ElementCount(), 4);
  EXPECT_TRUE(mask.Matches("Tab_x", true));
  EXPECT_FALSE(mask.Matches("Tabx", true));
  EXPECT_TRUE(mask.Matches("t_X", false));
}

QString Repeat(const QString& part, int count)
{
  QString s;
  for (int i = 0; i < count; ++i)
    s += part;
  return s;
}

TEST(Mask, AtMostThirtyPositionsFollowAnAnyTextWildcard)
{
  const QString thirty = Repeat("%a", 30);
  EXPECT_TRUE(Sql(Repeat("a", 30), thirty));
  EXPECT_TRUE(Sql(Repeat("xa", 30), thirty));

  const QString invalid[] = {
      Repeat("%a", 31),
      // the end marker after a last % counts too
      thirty + "%",
      // literal runs after % count like single literals
      Repeat("%[a]", 31),
  };
  for (const QString& mask : invalid) {
    SCOPED_TRACE(mask.toStdString());
    try {
      TMask m(mask, u'_', u'%');
      FAIL() << "compiled";
    } catch (const EInvalidMask& e) {
      EXPECT_EQ(e.Message(), "Invalid Mask");
    }
  }
  // "%%" counts once and a dropped "_" not at all
  EXPECT_NO_THROW(TMask(Repeat("%%_a", 30), u'_', u'%'));
}

TEST(Mask, LongMasksRaiseARangeErrorInsteadOfOverflowing)
{
  // 128 characters and the end marker fill the element array exactly.
  const QString longest = Repeat("a", 128);
  EXPECT_TRUE(Sql(longest, longest));
  EXPECT_TRUE(Sql(longest, "[" + longest + "]"));
  EXPECT_THROW(TMask(longest + "b", u'_', u'%'), EMaskRangeError);
  EXPECT_THROW(TMask(Repeat("_", 500), u'_', u'%'), EMaskRangeError);
  // a mask beyond both limits reports the wildcard limit
  EXPECT_THROW(TMask(Repeat("%a", 70), u'_', u'%'), EInvalidMask);
}

TEST(Mask, ManyAnyTextWildcardsDoNotBacktrackExponentially)
{
  // Every % could end at any of 300 places; trying them all would never finish.
  EXPECT_FALSE(Sql(Repeat("a", 300), Repeat("%a", 29) + "%b"));
  EXPECT_TRUE(Sql(Repeat("a", 300) + "b", Repeat("%a", 29) + "%b"));
}

// Straightforward recursive reading of the rules over masks without literal runs.
bool ReferenceMatch(const QString& mask, const QString& text)
{
  QString m;
  bool pending = false;
  for (const QChar c : mask) {
    if (c == u'%') {
      pending = true;
    } else if (c == u'_' && pending) {
      continue;
    } else {
      if (pending)
        m += u'%';
      m += c;
      pending = false;
    }
  }
  if (pending)
    m += u'%';
  const std::function<bool(qsizetype, qsizetype)> match = [&](qsizetype i, qsizetype j) -> bool {
    if (i == m.size())
      return j == text.size();
    if (m[i] == u'%')
      return match(i + 1, j) || (j < text.size() && match(i, j + 1));
    return j < text.size() && (m[i] == u'_' || m[i] == text[j]) && match(i + 1, j + 1);
  };
  return match(0, 0);
}

QStringList AllWords(const QString& alphabet, int maxLength)
{
  QStringList words{QString()};
  QStringList last{QString()};
  for (int len = 1; len <= maxLength; ++len) {
    QStringList next;
    for (const QString& w : last) {
      for (const QChar c : alphabet)
        next << w + c;
    }
    words += next;
    last = next;
  }
  return words;
}

TEST(Mask, AgreesWithAReferenceMatcherOnAllShortMasks)
{
  const QStringList masks = AllWords("ab%_", 4);
  const QStringList texts = AllWords("ab", 5);
  for (const QString& mask : masks) {
    const TMask compiled(mask, u'_', u'%');
    for (const QString& text : texts) {
      if (compiled.Matches(text, true) != ReferenceMatch(mask, text))
        ADD_FAILURE() << "mask " << mask.toStdString() << " text " << text.toStdString();
    }
  }
}

} // namespace
