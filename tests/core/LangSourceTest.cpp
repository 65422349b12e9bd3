// Language sources: multi-line entries, list items, character sets and code pages, files.
#include "VxTestSupport.h"

#include "core/base/VxException.h"
#include "core/lang/TvxRDLanguageSource.h"
#include "core/lang/VxCodePage.h"
#include "core/lang/VxResources.h"
#include "VxTestPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vx;

namespace {

// A missing section and an empty one both give an empty list here, so an empty result does not
// show that the section exists.
QStringList Lines(const TvxRDLanguageSourceIniFile& source, const QString& section)
{
  const TvxWideStrings* s = source.IniFile()->FindSection(section);
  return s ? s->Lines() : QStringList();
}

} // namespace

TEST(LangSource, MultiLineEntries)
{
  // K mixes valid line numbers with suffixes that are none: a list item, a negative number and a
  // number with a letter behind it. KeyAt and T12 merely share their first letters with a key that
  // is read.
  TvxRDLanguageSourceString lang("Test", "[S]\n"
                                         "K.0=x\n"
                                         "K.2=z\n"
                                         "K.Item3=item\n"
                                         "K.-1=neg\n"
                                         "K.1a=bad\n"
                                         "KeyAt=other key\n"
                                         "T.0=t\n"
                                         "T12=other key\n"
                                         "Single=one\n"
                                         "Huge.0=a\n"
                                         "Huge.2000000000=b\n");
  // The number is the line's position, so the absent K.1 becomes an empty line between "x" and
  // "z". The item, -1 and 1a add nothing.
  EXPECT_EQ(lang.ReadWideString("S", "K", "-"), "x\r\n\r\nz");
  EXPECT_EQ(lang.ReadWideString("S", "Single", "-"), "one");
  // KeyAt does not answer for Key; a shared prefix is not enough.
  EXPECT_EQ(lang.ReadWideString("S", "Key", "-"), "-");
  // Only T and T.N belong to T: T12 is another key, not line 2 of T.
  EXPECT_EQ(lang.ReadWideString("S", "T", "-"), "t");
  EXPECT_EQ(lang.ReadWideString("S", "Missing", "-"), "-");
  EXPECT_EQ(lang.ReadWideString("Missing", "K", "-"), "-");
  // A damaged line number is ignored rather than turned into two billion lines.
  EXPECT_EQ(lang.ReadWideString("S", "Huge", "-"), "a");
  // The list item is not a line of K, but ReadStrings uses it.
  QStringList items;
  const QStringList defaults{"d0", "d1", "d2", "d3"};
  lang.ReadStrings("S", "K", items, &defaults);
  // Item3 is the first item found and so takes place 0, not place 3; the remaining places keep
  // their defaults.
  EXPECT_EQ(items, (QStringList{"item", "d1", "d2", "d3"}));
}

TEST(LangSource, WritingKeepsOtherKeys)
{
  TvxRDLanguageSourceString lang("Test", "[Vorlex]\n"
                                         "vxRDUnexpectedToken=old\n"
                                         "vxRDUnexpectedTokenAt=at\n"
                                         "vxRDUnexpectedToken.3=stale line\n");
  // All old forms of the key go first, both the plain line and ".3", which would otherwise be read
  // back as a fourth line. The longer key with the same beginning must stay. The new lines are
  // added at the end of the section.
  lang.WriteWideString("Vorlex", "vxRDUnexpectedToken", "a\r\nb");
  EXPECT_EQ(Lines(lang, "Vorlex"),
            (QStringList{"vxRDUnexpectedTokenAt=at", "vxRDUnexpectedToken.0=a", "vxRDUnexpectedToken.1=b"}));
  EXPECT_EQ(lang.ReadWideString("Vorlex", "vxRDUnexpectedToken", ""), "a\r\nb");

  // A text of one line is stored under the plain key, so the numbered lines of the earlier value
  // have to disappear.
  lang.WriteWideString("Vorlex", "vxRDUnexpectedToken", "single");
  EXPECT_EQ(Lines(lang, "Vorlex"), (QStringList{"vxRDUnexpectedTokenAt=at", "vxRDUnexpectedToken=single"}));

  lang.ClearWideString("Vorlex", "vxRDUnexpectedToken");
  EXPECT_EQ(Lines(lang, "Vorlex"), QStringList{"vxRDUnexpectedTokenAt=at"});

  // Writing creates the missing section, and an empty value still leaves an entry.
  lang.WriteWideString("New", "K", "");
  EXPECT_EQ(Lines(lang, "New"), QStringList{"K="});
}

TEST(LangSource, StringLists)
{
  TvxRDLanguageSourceString lang("Test", "[F]\nItems.Item0=zero\nItems.Item5=five\nItems.ItemX=bad\n");
  const QStringList defaults{"a", "b", "c"};
  QStringList result{"stale"};
  // Gaps are closed: Item5 is the second translated line.
  lang.ReadStrings("F", "Items", result, &defaults);
  EXPECT_EQ(result, (QStringList{"zero", "five", "c"}));
  // The defaults set the length of the result: without them it is empty, even though translated
  // items exist.
  lang.ReadStrings("F", "Items", result, nullptr);
  EXPECT_EQ(result, QStringList{});

  // Writing a list replaces all its earlier items, including Item5 and the malformed ItemX. An
  // item with a line break is split into numbered lines below its own name.
  lang.WriteStrings("F", "Items", {"Ä", "two\r\nlines"});
  EXPECT_EQ(Lines(lang, "F"), (QStringList{"Items.Item0=Ä", "Items.Item1.0=two", "Items.Item1.1=lines"}));
  lang.ReadStrings("F", "Items", result, &defaults);
  EXPECT_EQ(result, (QStringList{"Ä", "b", "c"}));
  lang.ClearStrings("F", "Items");
  EXPECT_EQ(Lines(lang, "F"), QStringList{});
}

TEST(LangSource, CharSetsAndReadingOrder)
{
  // Character set names match in any case, and a missing or unknown one counts as 1. Arabic reads
  // right to left by itself, while Hebrew yields to an explicit BiDiLeftToRight. That value is
  // matched exactly: in lower case it does not count as left to right, so even the Greek case ends
  // up right to left.
  struct Case {
    const char* settings;
    int charSet;
    int codePage;
    TvxBiDiMode bidi;
  } cases[] = {
      {"", 1, 1250, TvxBiDiMode::bdLeftToRight},
      {"CharSet=russian_charset", 204, 1251, TvxBiDiMode::bdLeftToRight},
      {"CharSet=XYZ", 1, 1250, TvxBiDiMode::bdLeftToRight},
      {"CharSet=ANSI_CHARSET", 0, 1250, TvxBiDiMode::bdLeftToRight},
      {"CharSet=EASTEUROPE_CHARSET", 238, 28592, TvxBiDiMode::bdLeftToRight},
      {"CharSet=ARABIC_CHARSET", 178, 1256, TvxBiDiMode::bdRightToLeft},
      {"CharSet=HEBREW_CHARSET\nBiDiMode=BiDiLeftToRight", 177, 1255, TvxBiDiMode::bdLeftToRight},
      {"CharSet=GREEK_CHARSET\nBiDiMode=bidilefttoright", 161, 1253, TvxBiDiMode::bdRightToLeft},
  };
  for (const Case& c : cases) {
    TvxRDLanguageSourceString lang("Test",
                                   QStringLiteral("[General Settings]\n") + QLatin1String(c.settings));
    EXPECT_EQ(lang.CharSet(), c.charSet) << c.settings;
    EXPECT_EQ(lang.GetCodePage(), c.codePage) << c.settings;
    EXPECT_EQ(lang.BiDiMode(), c.bidi) << c.settings;
  }

  TvxRDLanguageSourceString lang("Test", "");
  // 99 has no name in the table, so it is written as DEFAULT_CHARSET.
  lang.SetCharSet(99);
  lang.SetBiDiMode(TvxBiDiMode::bdRightToLeft);
  // The setters alone are not relied on here: WriteParams is what puts both settings into the
  // section, creating it if needed.
  lang.WriteParams();
  EXPECT_EQ(Lines(lang, "General Settings"),
            (QStringList{"CharSet=DEFAULT_CHARSET", "BiDiMode=BiDiRightToLeft"}));
}

TEST(LangSource, EveryCodePageOfTheTableConverts)
{
  for (int charSet : {0, 1, 2, 77, 128, 129, 130, 134, 136, 161, 162, 163, 177, 178, 186, 204, 222, 238, 255})
    EXPECT_TRUE(IsCodePageSupported(CharSetCodePage(charSet))) << charSet;
  EXPECT_FALSE(IsCodePageSupported(424242));
  // The unknown page raises as soon as there is a byte to convert.
  EXPECT_THROW(WidenText(424242, "x"), EConvertError);
  EXPECT_EQ(WidenText(424242, ""), ""); // an empty text needs no code page
}

TEST(LangSource, EightBitTextsRoundTrip)
{
  struct Case {
    const char* charSet;
    const char* text;
  } cases[] = {
      {"ANSI_CHARSET", "Zażółć gęślą jaźń"},
      {"EASTEUROPE_CHARSET", "Příliš žluťoučký kůň úpěl ďábelské ódy"},
      {"RUSSIAN_CHARSET", "Съешь же ещё этих мягких французских булок"},
  };
  for (const Case& c : cases) {
    TvxRDLanguageSourceString lang("Test",
                                   QStringLiteral("[General Settings]\nCharSet=") + QLatin1String(c.charSet));
    const QString wide = QString::fromUtf8(c.text);
    const QByteArray narrow = NarrowText(lang.GetCodePage(), wide);
    // The sizes can be compared because each letter in these texts is a single UTF-16 unit and a
    // single byte in its code page.
    EXPECT_EQ(narrow.size(), wide.size()) << c.charSet; // one byte per character
    // The bytes are widened with the language's own code page on writing, so the wide read returns
    // the original text and the 8-bit read narrows it back to the same bytes.
    lang.WriteAnsiString("S", "K", narrow);
    EXPECT_EQ(lang.ReadWideString("S", "K", ""), wide) << c.charSet;
    EXPECT_EQ(lang.ReadAnsiString("S", "K", ""), narrow) << c.charSet;
    // A default is handed back byte for byte when the entry is missing.
    EXPECT_EQ(lang.ReadAnsiString("S", "Missing", narrow), narrow) << c.charSet;
  }
  // What a code page cannot hold becomes "?"; bytes it does not define become U+FFFD.
  EXPECT_EQ(NarrowText(1251, "aЖ€Ω"), QByteArray("a\xC6\x88?"));
  // 82 is the first half of a two-byte character in this code page; with nothing behind it, it
  // becomes one replacement character.
  EXPECT_EQ(WidenText(932, "\x82"), QString(QChar(0xFFFD)));
}

TEST(LangSource, Files)
{
  QTemporaryDir dir;
  const QString path = dir.filePath("lang.lng");
  // The fresh directory is still empty, so the path does not exist yet. Opening the directory
  // itself must fail in the same way.
  EXPECT_THROW(TvxRDLanguageSourceFile("Missing", path), EStreamError);
  EXPECT_THROW(TvxRDLanguageSourceFile("Folder", dir.path()), EStreamError);

  TvxRDLanguageSourceFile russian("Russian", QStringLiteral(VX_TEST_DATA_DIR "/lang/russian-utf16.lng"));
  EXPECT_EQ(russian.CharSet(), 204);
  EXPECT_EQ(russian.ReadWideString("Vorlex", "vxRDErrorExecDader", ""), "Ошибка выполнения запроса:\r\n%0:s");

  {
    // The inner block closes the file, so the bytes have reached it before the copy is loaded from
    // the same path.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(russian.SaveToBytes());
  }
  TvxRDLanguageSourceFile copy("Copy", path);
  copy.WriteWideString("Vorlex", "vxRDNoSyntaxProvider", "Новый");
  // Written as an ordinary entry, this does not have to affect BiDiMode() until the language is
  // saved.
  copy.WriteWideString("General Settings", "BiDiMode", "BiDiRightToLeft");
  copy.SaveLanguage();
  EXPECT_EQ(copy.BiDiMode(), TvxBiDiMode::bdRightToLeft); // settings are read again after saving

  TvxRDLanguageSourceFile reread("Reread", path);
  // Comparing the saved bytes checks the whole file, not just the two changed entries.
  EXPECT_EQ(reread.SaveToBytes(), copy.SaveToBytes());
  EXPECT_EQ(reread.ReadWideString("Vorlex", "vxRDNoSyntaxProvider", ""), "Новый");

  // A failed save raises and leaves the language as it was.
  ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
  const QString subPath = dir.filePath("sub/x.lng");
  QFile::copy(path, subPath);
  // The language is loaded while its file exists; the folder is then removed, so saving has no
  // place to create the file.
  TvxRDLanguageSourceFile orphan("Orphan", subPath);
  ASSERT_TRUE(QDir(dir.filePath("sub")).removeRecursively());
  EXPECT_THROW(orphan.SaveLanguage(), EStreamError);
  EXPECT_EQ(orphan.ReadWideString("Vorlex", "vxRDNoSyntaxProvider", ""), "Новый");
}

TEST(LangSource, Resources)
{
  // Resource name and type are given in lower case here and in upper case elsewhere, so the lookup
  // must ignore case.
  TvxRDLanguageSourceResource english("English", "english.lng", "language");
  EXPECT_EQ(english.CharSet(), 0);
  EXPECT_EQ(english.ReadWideString("Vorlex", "vxRDNoSyntaxProvider", ""), "Syntax provider is not specified");
  try {
    TvxRDLanguageSourceResource("Klingon", "KLINGON.LNG", "LANGUAGE");
    FAIL() << "no error";
  } catch (const EStreamError& e) {
    EXPECT_EQ(e.Message(), "Resource KLINGON.LNG not found");
  }
}

TEST(LangSource, Events)
{
  QStringList calls;
  // Each handler gets the section, the key and the default, plus a result it may change. The
  // result already holds the default when the handler is called, which is why the log shows the
  // default twice.
  TvxRDLanguageSourceEvents withHandlers(
      "Events",
      [&](const QString& s, const QString& k, const QByteArray& d, QByteArray& r) {
        calls << "ansi " + s + "/" + k + "/" + QString::fromLatin1(d) + "/" + QString::fromLatin1(r);
        r = "8-bit";
      },
      [&](const QString& s, const QString& k, const QString& d, QString& r) {
        calls << "wide " + s + "/" + k + "/" + d + "/" + r;
        if (k == "known")
          r = "translated";
      },
      [&](const QString& s, const QString& k, const QStringList& d, QStringList& r) {
        calls << "list " + s + "/" + k + "/" + d.join(',') + "/" + r.join(',');
        // Indexing the first item is valid because the list arrives filled with the defaults "a"
        // and "b"; the untouched "b" is returned as it is.
        r[0] = "first";
      });
  EXPECT_EQ(withHandlers.ReadWideString("S", "known", "def"), "translated");
  // The handler leaves the result alone for this key, so the default stands.
  EXPECT_EQ(withHandlers.ReadWideString("S", "other", "def"), "def");
  EXPECT_EQ(withHandlers.ReadAnsiString("S", "k", "d"), "8-bit");
  const QStringList defaults{"a", "b"};
  QStringList result;
  withHandlers.ReadStrings("S", "L", result, &defaults);
  EXPECT_EQ(result, (QStringList{"first", "b"}));
  EXPECT_EQ(calls, (QStringList{"wide S/known/def/def", "wide S/other/def/def", "ansi S/k/d/d",
                                "list S/L/a,b/a,b"}));

  // Without handlers: defaults, and the list is left alone. Writes do nothing.
  TvxRDLanguageSourceEvents bare("Bare", nullptr, nullptr, nullptr);
  bare.WriteWideString("S", "k", "x");
  EXPECT_EQ(bare.ReadWideString("S", "k", "def"), "def");
  EXPECT_EQ(bare.ReadAnsiString("S", "k", "def"), "def");
  // The result differs from the defaults, which shows that a source without a list handler does
  // not even fill them in.
  result = QStringList{"kept"};
  bare.ReadStrings("S", "L", result, &defaults);
  EXPECT_EQ(result, QStringList{"kept"});
  // With no settings to read, the character set is 1 and the order left to right, as for a
  // language file without them.
  EXPECT_EQ(bare.CharSet(), 1);
  EXPECT_EQ(bare.BiDiMode(), TvxBiDiMode::bdLeftToRight);
}
