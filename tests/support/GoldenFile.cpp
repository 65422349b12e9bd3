/*
 * Turns golden files into cases and back. Reading walks the lines once: a "=== " line opens a
 * case, a "--- " line opens a section, and the lines between gather in a body that is stored when
 * the next marker or the end of the file comes. Text before the first case is skipped there and
 * fetched by a separate pass, so a rewrite needs both reads before the write.
 */
#include "GoldenFile.h"

#include <QFile>

namespace vx::golden {

namespace {

QString Join(QStringList lines)
{
  // Blank and comment lines at a section's end belong to what follows.
  while (!lines.isEmpty() && (lines.back().isEmpty() || lines.back().startsWith(QLatin1Char('#'))))
    lines.removeLast();
  return lines.join(QLatin1Char('\n'));
}

QStringList Lines(const QString& path, bool& ok)
{
  QFile f(path);
  ok = f.open(QIODevice::ReadOnly);
  if (!ok)
    return {};
  QString text = QString::fromUtf8(f.readAll());
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return text.split(QLatin1Char('\n'));
}

} // namespace

// Matches the whole header or its first words: "error" finds "error 1:22" but not "errors". The
// first match wins; null when there is none.
const Section* Case::Find(const QString& kind) const
{
  for (const Section& s : Sections)
    if (s.Header == kind || s.Header.startsWith(kind + QLatin1Char(' ')))
      return &s;
  return nullptr;
}

std::vector<Case> ReadGoldenFile(const QString& path, QString* error)
{
  bool ok = false;
  const QStringList lines = Lines(path, ok);
  if (!ok && error)
    *error = QStringLiteral("cannot read ") + path;
  std::vector<Case> cases;
  QStringList body;
  // Stores the gathered lines in the last case: as its input while it has no section, else as the
  // body of its latest section. It must therefore run before a new case or section is added.
  auto flush = [&] {
    if (cases.empty())
      return;
    Case& c = cases.back();
    if (c.Sections.empty())
      c.Input = Join(body);
    else
      c.Sections.back().Body = Join(body);
    body.clear();
  };
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString& line = lines[i];
    if (line.startsWith(QLatin1String("=== "))) {
      flush();
      body.clear();
      Case c;
      QStringList words = line.mid(4).trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
      c.Entry = QStringLiteral("select");
      // "=== left join [expr]" gives the name "left join" and the entry "expr"; a lone bracketed
      // word stays the name.
      if (words.size() > 1 && words.back().startsWith(QLatin1Char('[')) && words.back().endsWith(QLatin1Char(']')))
        c.Entry = words.takeLast().mid(1).chopped(1);
      c.Name = words.join(QLatin1Char(' '));
      c.Line = int(i + 1);
      cases.push_back(c);
    } else if (!cases.empty() && line.startsWith(QLatin1String("--- "))) {
      flush();
      cases.back().Sections.push_back({line.mid(4).trimmed(), QString()});
    } else if (!cases.empty()) {
      body << line;
    }
  }
  flush();
  return cases;
}

QString ReadPreamble(const QString& path)
{
  bool ok = false;
  QStringList preamble;
  for (const QString& line : Lines(path, ok)) {
    if (line.startsWith(QLatin1String("=== ")))
      break;
    preamble << line;
  }
  // Unlike Join, keeps trailing comment lines; only blank ones go, and WriteGoldenFile puts one
  // back.
  while (!preamble.isEmpty() && preamble.back().isEmpty())
    preamble.removeLast();
  return preamble.join(QLatin1Char('\n'));
}

QString WriteGoldenFile(const QString& preamble, const std::vector<Case>& cases)
{
  QString out = preamble;
  if (!out.isEmpty())
    out += QLatin1String("\n\n");
  for (const Case& c : cases) {
    out += QLatin1String("=== ") + c.Name;
    if (c.Entry != u"select")
      out += QLatin1String(" [") + c.Entry + QLatin1Char(']');
    out += QLatin1Char('\n') + c.Input + QLatin1Char('\n');
    for (const Section& s : c.Sections) {
      out += QLatin1String("--- ") + s.Header + QLatin1Char('\n');
      if (!s.Body.isEmpty())
        out += s.Body + QLatin1Char('\n');
    }
    out += QLatin1Char('\n');
  }
  return out;
}

} // namespace vx::golden
