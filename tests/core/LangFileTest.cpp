// The LNG text format: line breaks, sections, entries, byte-order marks and the written form.
#include "VxTestSupport.h"

#include "core/base/VxException.h"
#include "core/lang/TvxWideStringMemIniFile.h"
#include "core/lang/TvxWideStrings.h"
#include "VxTestPaths.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace vx;

namespace {

// A failed open is recorded as a test failure under the fixture's name, but the function goes on
// and returns an empty array, so the caller's own comparisons then run against empty input.
QByteArray ReadFixture(const char* name)
{
  QFile f(QStringLiteral(VX_TEST_DATA_DIR "/lang/") + QLatin1String(name));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
  return f.readAll();
}

// The marker line keeps a missing section apart from one that exists but holds no lines;
// StoreOperations relies on this when it expects an empty list for a cleared section.
QStringList SectionLines(const TvxWideStringMemIniFile& ini, const QString& section)
{
  const TvxWideStrings* s = ini.FindSection(section);
  return s ? s->Lines() : QStringList{QStringLiteral("<no section>")};
}

} // namespace

TEST(LangFile, LineBreaks)
{
  // CR LF counts as one break, but LF CR counts as two: in "a\n\rb" the LF ends "a" and the CR
  // ends an empty line. A break at the very end adds no empty last line, and an empty text has no
  // lines at all.
  struct Case {
    const char16_t* text;
    QStringList lines;
  } cases[] = {
      {u"a\nb", {"a", "b"}},
      {u"a\fb", {"a", "b"}},
      {u"a\rb", {"a", "b"}},
      {u"a\r\nb", {"a", "b"}},
      {u"a\n\rb", {"a", "", "b"}},
      {u"a\u0085b\u2028c\u2029d", {"a", "b", "c", "d"}},
      {u"a\r\n", {"a"}},
      {u"xyz", {"xyz"}}, // the last line keeps its last character
      {u"", {}},
      {u"\U0001F600\n\U0001F600", {QString::fromUtf16(u"\U0001F600"), QString::fromUtf16(u"\U0001F600")}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SplitTextLines(QString::fromUtf16(c.text)), c.lines)
        << QString::fromUtf16(c.text).toStdString();
}

TEST(LangFile, ParsesSectionsCommentsAndEntries)
{
  TvxWideStringMemIniFile ini;
  // The lines cover what the parser drops and what it keeps: an entry before the first header, a
  // comment and a line of blanks disappear, while the blanks around a kept entry stay. A header
  // may be surrounded by blanks, and naming [A] again reopens it, so "k2" lands behind "plain".
  ini.LoadFromWideString(u"dropped=before any section\r\n"
                         "[A]\r\n"
                         "  ; a comment after blanks\r\n"
                         "\t\r\n"
                         "  key = spaced value \r\n"
                         "plain\r\n"
                         "[B]\r\n"
                         "b=1\r\n"
                         "  [A]  \r\n"
                         "k2=x=y");
  EXPECT_EQ(SectionLines(ini, "A"), (QStringList{"  key = spaced value ", "plain", "k2=x=y"}));
  EXPECT_EQ(SectionLines(ini, "B"), QStringList{"b=1"});
  // Three headers give two sections, because the repeated [A] adds to the existing one.
  EXPECT_EQ(ini.SectionCount(), 2);
  // Entry names are cut at the first "=" and keep their blanks; lookups are exact.
  EXPECT_EQ(ini.ReadString("A", "  key ", "-"), " spaced value ");
  EXPECT_EQ(ini.ReadString("A", "key", "-"), "-");
  EXPECT_EQ(ini.ReadString("A", "k2", "-"), "x=y");
  // A line without "=" is present with an empty value, so the default "-" is not used.
  EXPECT_EQ(ini.ReadString("A", "plain", "-"), "");
  EXPECT_EQ(ini.ReadString("a", "plain", "-"), "-");
}

TEST(LangFile, BrokenSectionHeaderIsAnEntry)
{
  TvxWideStringMemIniFile ini;
  // Without its closing bracket the first line opens no section, so it and the CharSet line after
  // it are dropped. Inside [Vorlex] the same kind of line is kept as an ordinary entry.
  ini.LoadFromWideString(u"[General Settings\r\nCharSet=RUSSIAN_CHARSET\r\n[Vorlex]\r\n[Broken\r\nk=v");
  EXPECT_FALSE(ini.IsSectionExists("General Settings"));
  EXPECT_EQ(SectionLines(ini, "Vorlex"), (QStringList{"[Broken", "k=v"}));
}

TEST(LangFile, WrittenForm)
{
  TvxWideStringMemIniFile ini;
  ini.WriteString("S1", "a", "1");
  ini.WriteString("S1", "b", "Ж");
  ini.WriteString("S2", "c", "");
  ini.AddSection("S3");
  // The output starts with a UTF-8 mark, ends lines with CR LF and puts two empty lines between
  // sections. The last section gets no such gap, and an empty one is written as its bare header.
  EXPECT_EQ(ini.SaveToBytes(),
            QByteArray("\xEF\xBB\xBF[S1]\r\na=1\r\nb=\xD0\x96\r\n\r\n\r\n[S2]\r\nc=\r\n\r\n\r\n[S3]\r\n"));

  TvxWideStringMemIniFile again;
  // The separating empty lines are skipped on loading, so repeated load and save cycles do not
  // make the file grow.
  again.LoadFromBytes(ini.SaveToBytes());
  EXPECT_EQ(again.SaveToBytes(), ini.SaveToBytes());
}

TEST(LangFile, ByteOrderMarks)
{
  // The same Cyrillic text as UTF-16LE with FF FE (and a stray odd byte) and as UTF-8
  // without any mark and without a final line end.
  TvxWideStringMemIniFile utf16, utf8;
  utf16.LoadFromBytes(ReadFixture("russian-utf16.lng"));
  utf8.LoadFromBytes(ReadFixture("russian-utf8.lng"));
  EXPECT_EQ(utf16.SaveToBytes(), utf8.SaveToBytes());
  EXPECT_EQ(utf8.ReadString("Vorlex", "vxRDBadSelectStatement", ""), "Неверный оператор SELECT.");
  EXPECT_EQ(utf16.ReadString("Vorlex", "vxRDNoSyntaxProvider", ""), "Не задан синтаксис");

  TvxWideStringMemIniFile marked;
  marked.LoadFromBytes("\xEF\xBB\xBF[S]\nk=\xD0\x96");
  EXPECT_EQ(marked.ReadString("S", "k", ""), "Ж");
}

TEST(LangFile, DegenerateInput)
{
  for (const QByteArray& bytes : {QByteArray("\xFF\xFE"), QByteArray("\xEF\xBB\xBF"),
                                  QByteArray("k=v\r\nno=section"), QByteArray("\xFF\xFE\x00")}) {
    TvxWideStringMemIniFile ini;
    ini.LoadFromBytes(bytes);
    EXPECT_EQ(ini.SectionCount(), 0);
  }
  // Bytes that are not UTF-8 become U+FFFD; the rest of the line survives.
  TvxWideStringMemIniFile ini;
  // C3 announces a two-byte sequence, but 28 is a plain "(", so C3 alone is replaced and the
  // bracket stays. FF cannot occur in UTF-8 at all.
  ini.LoadFromBytes("[S]\nk=a\xC3\x28z\xFF");
  EXPECT_EQ(ini.ReadString("S", "k", ""), QString::fromUtf16(u"a\uFFFD(z\uFFFD"));
}

TEST(LangFile, StoreOperations)
{
  TvxWideStringMemIniFile ini;
  ini.LoadFromWideString(u"[S]\nK=1\nK.0=2\nKey=3\nL=4\n[T]\nx=1");
  EXPECT_TRUE(ini.IsStringStartsExists("S", "K"));
  // This is a plain prefix match: "K", "K.0" and also "Key" go.
  ini.ClearStringStarts("S", "K");
  EXPECT_EQ(SectionLines(ini, "S"), QStringList{"L=4"});
  EXPECT_FALSE(ini.IsStringStartsExists("Missing", "K"));

  try {
    ini.AddSection("T");
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Section \"T\" already exists!");
  }

  // Clearing empties the section but keeps its header; deleting removes both. Neither raises for
  // an unknown name, unlike adding a name that exists.
  ini.ClearSection("T");
  EXPECT_TRUE(ini.IsSectionExists("T"));
  EXPECT_EQ(SectionLines(ini, "T"), QStringList{});
  ini.DeleteSection("T");
  EXPECT_FALSE(ini.IsSectionExists("T"));
  ini.DeleteSection("Missing");
  ini.ClearSection("Missing");

  TvxWideStrings list;
  // The stale line must vanish, since ReadSectionValues replaces the list's contents.
  list.Add("stale");
  ini.ReadSectionValues("S", list);
  EXPECT_EQ(list.Lines(), QStringList{"L=4"});
  list.Add("M=5");
  ini.WriteSection("New", list);
  EXPECT_EQ(SectionLines(ini, "New"), (QStringList{"L=4", "M=5"}));
}

TEST(LangFile, WideStrings)
{
  TvxWideStrings s;
  s.Add("a=1");
  s.Add("b");
  s.Add("a=2");
  // With duplicate names the first line wins, both here and in SetValues below.
  EXPECT_EQ(s.Values("a"), "1");
  EXPECT_EQ(s.Values("b"), "");
  EXPECT_EQ(s.IndexOfName("b"), 1);
  EXPECT_EQ(s.IndexOf("a=2"), 2);

  s.SetValues("a", "x=y"); // only the text after the first "=" changes
  // An unknown name is appended as a new line.
  s.SetValues("c", "3");
  EXPECT_EQ(s.Lines(), (QStringList{"a=x=y", "b", "a=2", "c=3"}));
  s.SetNames(0, "z");
  s.SetNames(1, "bb");
  EXPECT_EQ(s.Lines(), (QStringList{"z=x=y", "bb", "a=2", "c=3"}));
  EXPECT_EQ(s.ValueFromIndex(0), "x=y");
  EXPECT_EQ(s.ValueFromIndex(1), "");
  EXPECT_EQ(s.Text(), "z=x=y\rbb\ra=2\rc=3");

  s.CustomSortNames([](const QString& a, const QString& b) { return QString::compare(a, b); });
  EXPECT_EQ(s.Lines(), (QStringList{"a=2", "bb", "c=3", "z=x=y"}));

  // The list holds four lines, so 4 is the first index past the end.
  EXPECT_THROW(s.Strings(4), EListError);
  EXPECT_THROW(s.Delete(-1), EListError);
  EXPECT_THROW(s.SetObjects(9, nullptr), EListError);

  s.SetText(u"one\r\ntwo\u2028three");
  EXPECT_EQ(s.Lines(), (QStringList{"one", "two", "three"}));
}
