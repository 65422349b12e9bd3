// The built-in language files: each translates exactly the English keys, keeps what the
// code relies on (placeholders, blanks at either end, SQL words and identifiers), fits the
// character set and reading order it declares, and survives the writer.
#include "VxTestSupport.h"

#include "core/base/VxException.h"
#include "core/base/VxFormat.h"
#include "core/lang/TvxRDLanguageManager.h"
#include "core/lang/TvxRDLanguageSource.h"
#include "core/lang/TvxWideStringMemIniFile.h"
#include "core/lang/VxCodePage.h"
#include "core/lang/VxMessages.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <ostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace vx;

namespace {

const QString Section = QStringLiteral("Vorlex");

struct BuiltInLanguage {
  int Index;
  const char* Name;
  const char* Resource;
  int CharSet;
  TvxBiDiMode BiDiMode;
  // Whether every text survives the 8-bit code page of the character set. Not so where the
  // file's character set cannot hold the language: "ANSI_CHARSET" reads as code page 1250,
  // which lacks the accented letters of the Western languages, and code page 1256 lacks
  // the Persian yeh. Their 8-bit reads are lossy; product messages are read wide.
  bool FitsCodePage;
};

void PrintTo(const BuiltInLanguage& language, std::ostream* os)
{
  *os << language.Name;
}

constexpr TvxBiDiMode LTR = TvxBiDiMode::bdLeftToRight;
constexpr TvxBiDiMode RTL = TvxBiDiMode::bdRightToLeft;

const BuiltInLanguage Languages[] = {
    {0, "English", "ENGLISH.LNG", 0, LTR, true},
    {1, "German", "GERMAN.LNG", 0, LTR, true},
    {2, "Spanish", "SPANISH.LNG", 0, LTR, false},
    {3, "Italian", "ITALIAN.LNG", 0, LTR, false},
    {4, "Chinese", "CHINESE.LNG", 134, LTR, true},
    {5, "Czech", "CZECH.LNG", 238, LTR, true},
    {6, "Portuguese(Brazil)", "PORTUGUESE_BRAZIL.LNG", 0, LTR, false},
    {7, "Turkish", "TURKISH.LNG", 162, LTR, true},
    {8, "Japanese", "JAPANESE.LNG", 128, LTR, true},
    {9, "Russian", "RUSSIAN.LNG", 204, LTR, true},
    {10, "Swedish", "SWEDISH.LNG", 0, LTR, false},
    {11, "French", "FRENCH.LNG", 0, LTR, false},
    {12, "Bulgarian", "BULGARIAN.LNG", 204, LTR, true},
    {13, "Greek", "GREEK.LNG", 161, LTR, true},
    {14, "Farsi", "FARSI.LNG", 178, RTL, false},
    {15, "Polish", "POLISH.LNG", 0, LTR, true},
};

// A Format placeholder as the argument it reads and its type; "%%" is (-1, '%').
using Placeholder = std::pair<int, char>;

struct ParsedText {
  std::vector<Placeholder> Placeholders; // sorted, so indexed ones may be reordered
  QString Rest;                          // the text without its placeholders
};

// Placeholders as Format reads them: "%[index:][-][width][.precision]type", where an
// unindexed one takes the argument after the previous one. Widths and indexes taken from
// the arguments ("*") are not used by any message and count as malformed.
ParsedText Parse(const QString& text)
{
  static const QRegularExpression placeholder(
      QStringLiteral(R"(%(?:%|(?:(\d+):)?-?\d*(?:\.\d*)?([duxefgnspDUXEFGNSP]))?)"));
  ParsedText out;
  int next = 0;
  qsizetype at = 0;
  for (auto it = placeholder.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    out.Rest += text.mid(at, m.capturedStart() - at);
    at = m.capturedEnd();
    if (m.captured(0) == u"%%")
      out.Placeholders.emplace_back(-1, '%');
    else if (m.capturedLength(2) == 0)
      out.Placeholders.emplace_back(-2, '?'); // a "%" that Format rejects
    else {
      if (m.capturedLength(1) > 0)
        next = m.captured(1).toInt();
      out.Placeholders.emplace_back(next++, m.captured(2).at(0).toLower().toLatin1());
    }
  }
  out.Rest += text.mid(at);
  std::sort(out.Placeholders.begin(), out.Placeholders.end());
  return out;
}

// Arguments that fit the placeholders, with how each one shows: the text "ARGn", or the
// number 90n for a numeric placeholder, at index n.
struct SampleArguments {
  std::vector<FormatArg> Args;
  QStringList Shown;

  explicit SampleArguments(const std::vector<Placeholder>& placeholders)
  {
    for (const auto& [index, type] : placeholders) {
      while (index >= int(Args.size())) {
        Shown << QStringLiteral("ARG%1").arg(Args.size());
        Args.emplace_back(Shown.back());
      }
      if (index >= 0 && type != 's') {
        Shown[index] = QString::number(90 + index);
        Args[size_t(index)] = FormatArg(90 + index);
      }
    }
  }
};

// Words that stay as written in every language: SQL words and acronyms (two or more
// capitals), identifiers written in camel case, and the product's own coined words.
QStringList VerbatimWords(const QString& english)
{
  static const QRegularExpression word(QStringLiteral(R"([A-Za-z][A-Za-z0-9_.]*[A-Za-z0-9_])"));
  static const QRegularExpression camel(QStringLiteral("[a-z][A-Z]"));
  QStringList words;
  for (auto it = word.globalMatch(english); it.hasNext();) {
    const QString w = it.next().captured(0);
    if (w == w.toUpper() || w.contains(camel) || w == u"Vorlex" || w == u"Dader" || w == u"Vavezar")
      words << w;
  }
  return words;
}

qsizetype LeadingBlanks(const QString& s)
{
  qsizetype n = 0;
  while (n < s.size() && s[n].isSpace())
    ++n;
  return n;
}

qsizetype TrailingBlanks(const QString& s)
{
  qsizetype n = 0;
  while (n < s.size() && s[s.size() - 1 - n].isSpace())
    ++n;
  return n;
}

// The first character with a strong reading direction.
QChar::Direction FirstStrongDirection(const QString& text)
{
  for (const QChar c : text) {
    const QChar::Direction d = c.direction();
    if (d == QChar::DirL || d == QChar::DirR || d == QChar::DirAL)
      return d;
  }
  return QChar::DirON;
}

bool HasRightToLeftLetters(const QString& text)
{
  return std::any_of(text.begin(), text.end(),
                     [](QChar c) { return c.direction() == QChar::DirR || c.direction() == QChar::DirAL; });
}

// The message keys of the section: entries named key or key.N count once, in file order.
QStringList Keys(const TvxRDLanguageSourceIniFile& language)
{
  QStringList keys;
  if (const TvxWideStrings* lines = language.IniFile()->FindSection(Section))
    for (const QString& line : lines->Lines()) {
      const QString key = LineName(line).toString().section(u'.', 0, 0);
      if (!keys.contains(key))
        keys << key;
    }
  return keys;
}

class BuiltInLanguageTest : public ::testing::TestWithParam<BuiltInLanguage> {
protected:
  static void SetUpTestSuite()
  {
    English = std::make_unique<TvxRDLanguageSourceResource>("English", "ENGLISH.LNG", "LANGUAGE");
    EnglishKeys = Keys(*English);
  }
  static void TearDownTestSuite() { English.reset(); }

  void SetUp() override { Language.emplace(GetParam().Name, GetParam().Resource, "LANGUAGE"); }

  QString Text(const QString& key) const { return Language->ReadWideString(Section, key, Missing); }

  static inline std::unique_ptr<TvxRDLanguageSourceResource> English;
  static inline QStringList EnglishKeys;
  static inline const QString Missing = QStringLiteral("<missing>");
  std::optional<TvxRDLanguageSourceResource> Language;
};

TEST_P(BuiltInLanguageTest, SettingsAreThoseTheManagerLists)
{
  const BuiltInLanguage& l = GetParam();
  EXPECT_EQ(Language->CharSet(), l.CharSet);
  EXPECT_EQ(Language->BiDiMode(), l.BiDiMode);

  InitializeLanguages();
  TvxRDLanguageManager* manager = vxRDLanguageManager();
  const TvxRDLanguageSourceBase* listed = manager->GetLanguage(l.Index);
  EXPECT_EQ(listed->LanguageName(), l.Name);
  EXPECT_EQ(listed->CharSet(), l.CharSet);
  EXPECT_EQ(listed->BiDiMode(), l.BiDiMode);

  // Chosen as the current language, it is what product messages show.
  const QString builtIn = vxRDNoSyntaxProvider.DefaultText();
  manager->SetCurrentLanguageIndex(l.Index);
  EXPECT_EQ(LocalizedMessage(vxRDNoSyntaxProvider),
            Language->ReadWideString(Section, vxRDNoSyntaxProvider.KeyName(), builtIn));
  manager->SetCurrentLanguage(nullptr);
  EXPECT_EQ(LocalizedMessage(vxRDNoSyntaxProvider), builtIn);
}

TEST_P(BuiltInLanguageTest, HoldsExactlyTheEnglishKeys)
{
  const QStringList keys = Keys(*Language);
  for (const QString& key : EnglishKeys)
    EXPECT_TRUE(keys.contains(key)) << "missing " << key.toStdString();
  for (const QString& key : keys)
    EXPECT_TRUE(EnglishKeys.contains(key)) << "unknown " << key.toStdString();
}

TEST_P(BuiltInLanguageTest, TextsKeepWhatTheCodeReliesOn)
{
  const BuiltInLanguage& l = GetParam();
  for (const QString& key : EnglishKeys) {
    const QString english = English->ReadWideString(Section, key, Missing);
    const QString text = Text(key);
    if (text == Missing)
      continue; // reported by HoldsExactlyTheEnglishKeys
    SCOPED_TRACE(key.toStdString() + "=" + text.toStdString());
    const ParsedText parsed = Parse(text);
    EXPECT_EQ(parsed.Placeholders, Parse(english).Placeholders);
    // A text that Format rejects would be shown in English instead.
    const SampleArguments sample(Parse(english).Placeholders);
    try {
      const QString shown = Format(text, sample.Args.data(), qsizetype(sample.Args.size()));
      for (const QString& arg : sample.Shown)
        EXPECT_TRUE(shown.contains(arg)) << arg.toStdString() << " not shown";
    } catch (const EFormatError& e) {
      ADD_FAILURE() << "Format rejects it: " << e.what();
    }
    // Texts are joined to others: a leading or trailing blank is part of the message.
    EXPECT_EQ(LeadingBlanks(text), LeadingBlanks(english));
    EXPECT_EQ(TrailingBlanks(text), TrailingBlanks(english));
    EXPECT_EQ(text.isEmpty(), english.isEmpty());
    EXPECT_FALSE(text.contains(QChar::ReplacementCharacter)) << "text that is not UTF-8";
    // The query-structure tree's node labels are written in capitals, but they are words
    // of the language, not SQL kept as it stands.
    const bool label = key.startsWith(QLatin1String("vxRDStructure"));
    for (const QString& word : label ? QStringList() : VerbatimWords(english))
      EXPECT_TRUE(text.contains(word)) << word.toStdString();
    if (l.FitsCodePage) {
      const int codePage = Language->GetCodePage();
      EXPECT_EQ(WidenText(codePage, NarrowText(codePage, text)), text) << "outside code page " << codePage;
    }
    // A control lays a mixed text out from its first strong character; a right-to-left
    // message that opens with a Latin word or an argument would read left to right.
    if (l.BiDiMode == RTL && HasRightToLeftLetters(parsed.Rest)) {
      EXPECT_NE(FirstStrongDirection(parsed.Rest), QChar::DirL);
    }
  }
}

TEST_P(BuiltInLanguageTest, SurvivesTheWriter)
{
  TvxWideStringMemIniFile reread;
  const QByteArray written = Language->SaveToBytes();
  reread.LoadFromBytes(written);
  const TvxWideStringMemIniFile& original = *Language->IniFile();
  ASSERT_EQ(reread.SectionCount(), original.SectionCount());
  for (int i = 0; i < original.SectionCount(); ++i) {
    const QString name = original.SectionName(i);
    EXPECT_EQ(reread.SectionName(i), name);
    ASSERT_NE(reread.FindSection(name), nullptr) << name.toStdString();
    EXPECT_EQ(reread.FindSection(name)->Lines(), original.FindSection(name)->Lines()) << name.toStdString();
  }
  EXPECT_EQ(reread.SaveToBytes(), written);

  TvxRDLanguageSourceString again(GetParam().Name, QString::fromUtf8(written.mid(3)));
  EXPECT_EQ(again.CharSet(), Language->CharSet());
  EXPECT_EQ(again.BiDiMode(), Language->BiDiMode());
  for (const QString& key : EnglishKeys)
    EXPECT_EQ(again.ReadWideString(Section, key, Missing), Text(key)) << key.toStdString();
}

INSTANTIATE_TEST_SUITE_P(All, BuiltInLanguageTest, ::testing::ValuesIn(Languages),
                         [](const ::testing::TestParamInfo<BuiltInLanguage>& info) {
                           std::string name = info.param.Name;
                           std::erase_if(name,
                                         [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                           return name;
                         });

} // namespace
