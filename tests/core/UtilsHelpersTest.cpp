/*
 * Checks small text, variant, array and date helpers, mostly with tables of inputs and expected
 * results. Quoting is tested in both directions, and separately on text that was never properly
 * quoted. The variant tests keep unassigned, null and ordinary values apart, because the helpers
 * treat them differently: some input falls back to a default, some simply does not match, and some
 * raises EConvertError. Each loop sets a trace, so a failing row can be told from the output.
 */
#include "VxTestSupport.h"

#include "core/base/VxException.h"
#include "core/utils/VxHelpers.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

TEST(UtilsQuoting, QuoteAndUnquote)
{
  struct Case {
    QString text;
    QString quoted;
  };
  const Case cases[] = {
      {"", "''"},    {"abc", "'abc'"}, {"O'Brien", "'O''Brien'"},
      {"'", "''''"}, {"''", "''''''"}, {"it's 'x'", "'it''s ''x'''"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    // The content form lacks the enclosing apostrophes, so mid drops the first and last character:
    // 'O''Brien' becomes O''Brien.
    EXPECT_EQ(SQLQuoteStringContent(c.text), c.quoted.mid(1, c.quoted.size() - 2));
    EXPECT_EQ(SQLQuoteString(c.text), c.quoted);
    EXPECT_EQ(SQLUnquoteString(c.quoted), c.text);
  }
}

TEST(UtilsQuoting, UnquoteLeavesOtherTextAlone)
{
  struct Case {
    QString text;
    QString expected;
  };
  // Only text with an apostrophe at both ends and at least two characters long is unwrapped. Then
  // each pair inside becomes one: 'a''''b' loses its ends to give a''''b, and that gives a''b.
  const Case cases[] = {
      {"", ""},         {"'", "'"},       // a single apostrophe is not enclosed text
      {"abc", "abc"},   {"'abc", "'abc"}, // quoted on one side only
      {"abc'", "abc'"}, {"x''y", "x''y"}, // doubled quotes outside a literal stay
      {"'a'b'", "a'b"},                   // a lone apostrophe inside is kept
      {"'''", "'"},     {"'a''''b'", "a''b"}, {"'a'''", "a'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(SQLUnquoteString(c.text), c.expected);
  }
}

TEST(UtilsText, StartsAndEndsIgnoreCase)
{
  struct Case {
    QString sub;
    QString text;
    bool starts;
    bool ends;
  };
  // An empty sub matches everywhere, and a sub longer than the text matches nowhere. Case is
  // ignored beyond ASCII too, as the accented pair shows.
  const Case cases[] = {
      {"", "", true, true},       {"", "abc", true, true},
      {"AB", "abc", true, false}, {"BC", "abc", false, true},
      {"ABC", "abc", true, true}, {"abcd", "abc", false, false},
      {"x", "abc", false, false}, {"\u00e9T", "\u00c9tude", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.sub + " in " + c.text).toStdString());
    EXPECT_EQ(WideStartsText(c.sub, c.text), c.starts);
    EXPECT_EQ(WideEndsText(c.sub, c.text), c.ends);
  }
}

TEST(UtilsText, StringReplace)
{
  struct Case {
    QString text, oldPattern, newPattern;
    TReplaceFlags flags;
    QString expected;
  };
  // Without rfReplaceAll only the first match changes. Matching goes left to right without
  // overlap: in aaa, the pattern aa takes the first two letters, which gives ba. An empty pattern
  // changes nothing.
  const Case cases[] = {
      {"aXbxc", "x", "-", {}, "aXb-c"},
      {"aXbxc", "x", "-", rfIgnoreCase, "a-bxc"},
      {"aXbxc", "x", "-", rfIgnoreCase | rfReplaceAll, "a-b-c"},
      {"aXbxc", "x", "-", rfReplaceAll, "aXb-c"},
      // the search resumes after the inserted text
      {"aaa", "a", "aa", rfReplaceAll, "aaaaaa"},
      {"aaa", "aa", "b", rfReplaceAll, "ba"},
      {"abc", "", "x", rfReplaceAll, "abc"},
      {"abc", "abcd", "x", rfReplaceAll, "abc"},
      // the result keeps the input's letters outside the matches
      {"Hello HELLO", "hello", "bye", rfIgnoreCase | rfReplaceAll, "bye bye"},
      // upper-casing must not shift positions (full case mapping turns one sharp s into two letters)
      {"\u00df\u00dfx", "X", "y", rfIgnoreCase, "\u00df\u00dfy"},
      {"\u00dfa\u00dfA", "a", "-", rfIgnoreCase | rfReplaceAll, "\u00df-\u00df-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.text + " / " + c.oldPattern).toStdString());
    EXPECT_EQ(WideStringReplace(c.text, c.oldPattern, c.newPattern, c.flags), c.expected);
  }
}

TEST(UtilsText, HTMLEncodeParams)
{
  struct Case {
    QString text;
    QString expected;
  };
  // The escape is the character code in hexadecimal with at least two digits, and more when
  // needed: tab gives %09, U+0100 gives %100. Code 128 passes through unchanged while 129 is
  // escaped, so the limit is exact.
  const Case cases[] = {
      {"abc-1.2", "abc-1.2"},
      {"a b", "a%20b"},
      {"#%*<>[]", "%23%25%2A%3C%3E%5B%5D"},
      {"!~?&=", "!~?&="},
      {"\t\n", "%09%0A"},
      {QString(QChar(0)), "%00"},
      {QString(QChar(128)), QString(QChar(128))},
      {QString(QChar(129)), "%81"},
      {"\u00e9", "%E9"},
      {"\u0100", "%100"},
      {"\u20ac", "%20AC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected.toStdString());
    EXPECT_EQ(HTMLEncodeParams(c.text), c.expected);
  }
}

TEST(UtilsVariant, UnassignedAndNullStayApart)
{
  EXPECT_TRUE(IsUnassigned(VarUnassigned()));
  EXPECT_FALSE(IsNull(VarUnassigned()));
  EXPECT_TRUE(IsNull(VarNull()));
  EXPECT_FALSE(IsUnassigned(VarNull()));
  EXPECT_FALSE(IsNull(QVariant(QString())));
  EXPECT_FALSE(IsNull(QVariant(0)));
}

TEST(UtilsVariant, ConvertVariantToIntDef)
{
  struct Case {
    const char* name;
    QVariant value;
    int expected;
  };
  // The default -7 is no row's proper value, so it shows which rows fell back: null and unreadable
  // text do, while an unassigned value gives 0. Halves go to the even neighbour, 2.5 to 2 and 3.5
  // to 4.
  const Case cases[] = {
      {"null", VarNull(), -7},
      {"unassigned", VarUnassigned(), 0},
      {"text", QVariant("42"), 42},
      {"negative text", QVariant("-5"), -5},
      {"8-bit text", QVariant(QByteArray("12")), 12},
      {"not a number", QVariant("4x"), -7},
      {"empty text", QVariant(""), -7},
      {"hexadecimal text", QVariant("0x1F"), -7},
      {"integer", QVariant(9), 9},
      {"large integer", QVariant(qlonglong(123456)), 123456},
      {"half rounds to even", QVariant(2.5), 2},
      {"fraction", QVariant(3.5), 4},
      {"Boolean", QVariant(true), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ConvertVariantToIntDef(c.value, -7), c.expected);
  }
  // An array or a number beyond int raises instead of falling back to the default: 1 shifted left
  // by 40 needs 41 bits.
  EXPECT_THROW(ConvertVariantToIntDef(QVariantList{1, 2}, 0), EConvertError);
  EXPECT_THROW(ConvertVariantToIntDef(QVariant(qlonglong(1) << 40), 0), EConvertError);
  EXPECT_THROW(ConvertVariantToIntDef(QVariant(1e300), 0), EConvertError);
}

TEST(UtilsVariant, IsValueLikeVariant)
{
  // With a list as pattern, one equal element is enough, and null matches a null element.
  const QVariant numbers = QVariantList{1, 2, VarNull()};
  EXPECT_TRUE(IsValueLikeVariant(2, numbers));
  EXPECT_TRUE(IsValueLikeVariant(VarNull(), numbers));
  EXPECT_TRUE(IsValueLikeVariant("T", QVariantList{"TABLE", "T"}));
  EXPECT_FALSE(IsValueLikeVariant(2, QVariantList{1, 3}));
  EXPECT_FALSE(IsValueLikeVariant("t", QVariantList{"T"}));
  EXPECT_TRUE(IsValueLikeVariant("b", QStringList{"a", "b"}));

  EXPECT_TRUE(IsValueLikeVariant(5, 5));
  EXPECT_TRUE(IsValueLikeVariant("5", 5)); // text read as a number
  EXPECT_TRUE(IsValueLikeVariant(5, 5.0));
  EXPECT_TRUE(IsValueLikeVariant("Y", "Y"));
  EXPECT_TRUE(IsValueLikeVariant("True", true));
  // an unassigned pattern matches nothing, not even an unassigned value
  EXPECT_FALSE(IsValueLikeVariant(VarUnassigned(), VarUnassigned()));
  EXPECT_FALSE(IsValueLikeVariant(1, VarUnassigned()));
  EXPECT_FALSE(IsValueLikeVariant(VarNull(), 0));

  // values that cannot be compared raise instead of silently not matching
  EXPECT_THROW(IsValueLikeVariant("x", 1), EConvertError);
  // The matching 1 comes second, but the comparison with x comes first and raises.
  EXPECT_THROW(IsValueLikeVariant(1, QVariantList{"x", 1}), EConvertError);
}

TEST(UtilsIntegerArrays, CopyAndSearch)
{
  const TIntegerDynArray values = ToIntegerDynArray({3, -1, 7});
  EXPECT_EQ(values, (TIntegerDynArray{3, -1, 7}));
  EXPECT_TRUE(IsIntInArray(-1, values));
  EXPECT_FALSE(IsIntInArray(4, values));
  EXPECT_FALSE(IsIntInArray(0, {}));
}

TEST(UtilsDates, TruncSeconds)
{
  // Seconds and milliseconds are cut, not rounded: 10:15:59.999 becomes 10:15, not 10:16. An
  // invalid date stays invalid.
  const QDateTime t(QDate(2024, 2, 29), QTime(10, 15, 59, 999));
  EXPECT_EQ(TruncSeconds(t), QDateTime(QDate(2024, 2, 29), QTime(10, 15, 0, 0)));
  const QDateTime utc(QDate(2024, 12, 31), QTime(23, 59, 30), Qt::UTC);
  EXPECT_EQ(TruncSeconds(utc), QDateTime(QDate(2024, 12, 31), QTime(23, 59), Qt::UTC));
  EXPECT_FALSE(TruncSeconds(QDateTime()).isValid());
}

} // namespace
