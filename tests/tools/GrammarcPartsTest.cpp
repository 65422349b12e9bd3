#include "VxTestSupport.h"

#include "VxTestPaths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

int RunGrammarc(const QString& out, QStringList extra)
{
  QProcess gc;
  gc.start(QStringLiteral(VX_GRAMMARC),
           QStringList{QStringLiteral(VX_UNIVERSAL_GRM), QStringLiteral("--out"), out} + extra);
  // The whole universal grammar: under a sanitizer and a loaded machine this
  // takes minutes; the limit only guards a hang.
  EXPECT_TRUE(gc.waitForFinished(10 * 60 * 1000));
  return gc.exitCode();
}

QString Read(const QString& path)
{
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
  return QString::fromUtf8(f.readAll());
}

// The text between two markers (both must be there), without #line directives,
// whose numbers and paths are each file's own.
QString Between(const QString& text, const QString& from, const QString& to)
{
  const qsizetype a = text.indexOf(from);
  const qsizetype b = text.lastIndexOf(to);
  EXPECT_GE(a, 0) << from.toStdString();
  EXPECT_GT(b, a) << to.toStdString();
  if (a < 0 || b <= a)
    return {};
  static const QRegularExpression line(QStringLiteral("^#line [^\\n]*\\n"),
                                       QRegularExpression::MultilineOption);
  return text.mid(a + from.size(), b - a - from.size()).remove(line);
}

} // namespace

// A parser written in parts holds the one-file parser's definitions in the same
// order, each once, spread over several files, and the one-file parser's constants
// once, in the header the parts share.
TEST(GrammarcParts, SplitTheOneFileParserAtDefinitions)
{
  QTemporaryDir one, parts;
  ASSERT_EQ(RunGrammarc(one.path(), {}), 0);
  ASSERT_EQ(RunGrammarc(parts.path(), {QStringLiteral("--parts"), QStringLiteral("6")}), 0);
  const QString single = Read(one.filePath("UNIVERSALParser.cpp"));
  const QString anonymousEnd = QStringLiteral("\n} // namespace\n\n");
  const QString vxEnd = QStringLiteral("} // namespace vx\n");
  QString joined;
  int used = 0;
  for (int i = 1; i <= 6; ++i) {
    const QString name =
        i == 1 ? QStringLiteral("UNIVERSALParser.cpp") : QStringLiteral("UNIVERSALParserPart%1.cpp").arg(i);
    const QString part = Read(parts.filePath(name));
    if (!part.contains(vxEnd))
      continue;
    ++used;
    EXPECT_LT(part.size(), single.size() / 2) << name.toStdString();
    joined += Between(part, QStringLiteral("namespace vx {\n\n"), vxEnd);
  }
  EXPECT_GE(used, 3);
  const QString code = Between(single, anonymousEnd, vxEnd);
  // (Not EXPECT_EQ: a failure would print the whole parser twice.)
  EXPECT_TRUE(joined == code) << "parts " << joined.size() << " characters, one file " << code.size();

  // Every constant of the one file, now inline; and no definition in the header.
  const QString constants = Between(single, QStringLiteral(";\n\n// Look-ahead sets"), anonymousEnd);
  const QString header = Read(parts.filePath("UNIVERSALParserParts.h"));
  const QString shared = Between(header, QStringLiteral("UNIVERSALParserParts __attribute__((visibility(\"hidden\"))) {\n\n// Look-ahead sets"),
                                 QStringLiteral("\n} // namespace UNIVERSALParserParts"));
  QString expected = constants;
  expected.replace(QRegularExpression(QStringLiteral("^constexpr "), QRegularExpression::MultilineOption),
                   QStringLiteral("inline constexpr "));
  EXPECT_EQ(shared, expected);
  EXPECT_FALSE(header.contains(QStringLiteral("UNIVERSALParser::")));
}

TEST(GrammarcParts, RejectsACountThatIsNoPositiveNumber)
{
  QTemporaryDir dir;
  for (const char* bad : {"0", "-2", "x", "3x", ""})
    EXPECT_EQ(RunGrammarc(dir.path(), {QStringLiteral("--parts"), QLatin1String(bad)}), 2) << bad;
  EXPECT_EQ(RunGrammarc(dir.path(), {QStringLiteral("--parts")}), 2);
}
