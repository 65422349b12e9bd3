/*
 * Finds named parameters in SQL text and rewrites or lists them. One forward scan skips quoted
 * runs and comments whole, so a colon inside them is never taken for a parameter, and records each
 * reference with its offset and length. Replacement relies on those offsets to copy the text in
 * between unchanged, so the references must come from the same text. No state is kept between
 * calls.
 */
#include "metadata/db/VxSqlParams.h"

#include <QSet>
#include <QStringList>

namespace vx {

namespace {

bool IsNameChar(QChar c)
{
  return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// The offset just past a quoted run that starts at i with the quote `open` and ends
// with `close`; a doubled closing quote stands for one. Unterminated runs end the text.
qsizetype SkipQuoted(QStringView sql, qsizetype i, QChar close, bool backslashEscapes)
{
  const qsizetype n = sql.size();
  ++i;
  while (i < n) {
    const QChar c = sql[i];
    if (backslashEscapes && c == QLatin1Char('\\')) {
      // A backslash as the last character moves i past the end; the loop then stops and n is
      // returned, so the result stays within the text.
      i += 2;
      continue;
    }
    ++i;
    if (c == close) {
      // Brackets have no doubling here: [a]] ends at the first ], and the second is read as
      // ordinary text.
      if (i < n && sql[i] == close && close != QLatin1Char(']')) {
        ++i;
        continue;
      }
      return i;
    }
  }
  return n;
}

} // namespace

std::vector<TSqlParamRef> ParseSqlParams(QStringView sql)
{
  std::vector<TSqlParamRef> refs;
  const qsizetype n = sql.size();
  qsizetype i = 0;
  while (i < n) {
    const QChar c = sql[i];
    const QChar next = i + 1 < n ? sql[i + 1] : QChar();
    switch (c.unicode()) {
    case '\'': {
      // E'...' (and e'...') strings take backslash escapes; a plain literal does not.
      const bool escapes = i > 0 && (sql[i - 1] == QLatin1Char('E') || sql[i - 1] == QLatin1Char('e')) &&
                           (i == 1 || !IsNameChar(sql[i - 2]));
      // The E must stand alone: in type'a\' the e ends a longer word, so the backslash is plain
      // and the quote after it closes the literal.
      i = SkipQuoted(sql, i, c, escapes);
      continue;
    }
    case '"':
    case '`':
      i = SkipQuoted(sql, i, c, false);
      continue;
    case '[':
      i = SkipQuoted(sql, i, QLatin1Char(']'), false);
      continue;
    case '-':
      if (next == QLatin1Char('-')) {
        while (i < n && sql[i] != QLatin1Char('\n') && sql[i] != QLatin1Char('\r'))
          ++i;
        continue;
      }
      break;
    case '/':
      if (next == QLatin1Char('*')) {
        const qsizetype end = sql.indexOf(u"*/", i + 2);
        i = end < 0 ? n : end + 2;
        continue;
      }
      break;
    case ':':
      if (next == QLatin1Char(':')) {
        // A cast; a run of more colons is no parameter either.
        while (i < n && sql[i] == QLatin1Char(':'))
          ++i;
        continue;
      }
      if (next == QLatin1Char('"')) {
        const qsizetype end = SkipQuoted(sql, i + 1, next, false);
        // For :"a""b" at offset 0, end is 7 and the slice is a""b", closing quote included;
        // chopping and undoubling leave a"b.
        QString name = sql.mid(i + 2, end - i - 2).toString();
        if (name.endsWith(QLatin1Char('"')))
          name.chop(1);
        refs.push_back({name.replace(QStringLiteral("\"\""), QStringLiteral("\"")), i, end - i});
        i = end;
        continue;
      }
      if (IsNameChar(next)) {
        qsizetype end = i + 1;
        while (end < n && IsNameChar(sql[end]))
          ++end;
        refs.push_back({sql.mid(i + 1, end - i - 1).toString(), i, end - i});
        i = end;
        continue;
      }
      break;
    default:
      break;
    }
    ++i;
  }
  return refs;
}

QString ReplaceSqlParams(QStringView sql, const std::vector<TSqlParamRef>& refs,
                         const std::function<QString(const TSqlParamRef& ref, int ordinal)>& replacement)
{
  QString result;
  result.reserve(sql.size());
  qsizetype done = 0;
  int ordinal = 0;
  for (const TSqlParamRef& ref : refs) {
    result += sql.mid(done, ref.Start - done);
    result += replacement(ref, ordinal++);
    // References must be ascending and must not overlap, since copying resumes here.
    done = ref.Start + ref.Length;
  }
  result += sql.mid(done);
  return result;
}

QStringList SqlParamNames(QStringView sql)
{
  QStringList names;
  QSet<QString> seen;
  for (const TSqlParamRef& ref : ParseSqlParams(sql))
    if (!seen.contains(ref.Name.toUpper())) {
      // The first spelling wins: :Id followed by :ID yields only Id.
      seen.insert(ref.Name.toUpper());
      names << ref.Name;
    }
  return names;
}

} // namespace vx
