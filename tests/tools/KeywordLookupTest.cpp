#include "VxTestSupport.h"

#include "dialects/mysql/MYSQLTokens.h"
#include "dialects/postgresql/POSTGRESQLTokens.h"
#include "dialects/sql92/SQL92Tokens.h"
#include "dialects/sqlite/SQLiteTokens.h"
#include "dialects/universal/UNIVERSALTokens.h"
#include "tests/tools/grammars/BRANCHESGrammar.h"

#include <gtest/gtest.h>

#include <string>

using namespace vx;

namespace {

// The generated keyword look-up against the plainest reading of the keyword
// list: the first spelling equal to the text with A-Z folded to a-z, and no
// keyword for a text with any code unit beyond ASCII.
template <class List> int Reference(const List& keywords, const std::u16string& text)
{
  std::string folded;
  for (char16_t c : text) {
    if (c >= 128)
      return -1;
    folded.push_back(char(c >= 'A' && c <= 'Z' ? c + 32 : c));
  }
  for (const auto& k : keywords)
    if (k.Spelling == folded)
      return k.Kind;
  return -1;
}

// Each keyword in several letter cases, and the texts one edit away from it:
// a character dropped or added, a character with its 0x20 bit flipped (the
// letter-case bit, which must fold letters only: "_" is no DEL, "@" no "`"),
// and a character moved out of ASCII with its low byte kept or to a look-alike.
template <class List, class LookUp> void CheckAgainstList(const List& keywords, LookUp lookUp)
{
  ASSERT_FALSE(keywords.empty());
  auto check = [&](const std::u16string& text, const std::string& from) {
    ASSERT_EQ(lookUp(QStringView(text)), Reference(keywords, text))
        << "text derived from " << from << ": " << QString::fromStdU16String(text).toStdString();
  };
  for (const auto& k : keywords) {
    const std::string spelling(k.Spelling);
    std::u16string lower, upper, mixed;
    for (std::size_t i = 0; i < spelling.size(); ++i) {
      const char16_t c = char16_t((unsigned char)spelling[i]);
      const char16_t u = c >= 'a' && c <= 'z' ? char16_t(c - 32) : c;
      lower += c;
      upper += u;
      mixed += i % 2 ? c : u;
    }
    ASSERT_EQ(lookUp(QStringView(lower)), k.Kind) << spelling;
    ASSERT_EQ(lookUp(QStringView(upper)), k.Kind) << spelling;
    ASSERT_EQ(lookUp(QStringView(mixed)), k.Kind) << spelling;
    check(mixed.substr(0, mixed.size() - 1), spelling);
    check(mixed + u"x", spelling);
    check(mixed + u"_", spelling);
    check(u"_" + mixed, spelling);
    for (std::size_t i = 0; i < mixed.size(); ++i) {
      for (char16_t replacement :
           {char16_t(mixed[i] ^ 0x20), char16_t(mixed[i] | 0x100), char16_t(mixed[i] + 0xFF00),
            char16_t(u'\u017F'), char16_t(u'\u212A'), char16_t(0)}) {
        std::u16string near = mixed;
        near[i] = replacement;
        check(near, spelling);
      }
    }
  }
}

#define VX_KEYWORD_CASE(ns)                                                                                  \
  TEST(KeywordLookUp, ns)                                                                                    \
  {                                                                                                          \
    CheckAgainstList(ns::Keywords, [](QStringView t) { return ns::KeywordKind(t); });                        \
  }

VX_KEYWORD_CASE(universal)
VX_KEYWORD_CASE(sql92)
VX_KEYWORD_CASE(postgresql)
VX_KEYWORD_CASE(sqlite)
VX_KEYWORD_CASE(mysql)
VX_KEYWORD_CASE(micro_branches)

#undef VX_KEYWORD_CASE

TEST(KeywordLookUp, RejectsTextsNoKeywordHas)
{
  const std::u16string texts[] = {u"", u"\u00e9", std::u16string(300, u'a'), std::u16string(u"select\0", 7),
                                  std::u16string(u"\0select", 7)};
  for (const std::u16string& text : texts)
    EXPECT_EQ(universal::KeywordKind(QStringView(text)), -1) << text.size();
}

} // namespace
