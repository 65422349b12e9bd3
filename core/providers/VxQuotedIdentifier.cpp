#include "core/providers/VxQuotedIdentifier.h"

namespace vx {

// A text that begins with the quote but does not end with one is not taken as
// quoted: dropping its last character would lose part of the name.
QString ExtractQuotedIdentifier(const QString& text, const QString& quoteBegin, const QString& quoteEnd)
{
  const qsizetype lb = quoteBegin.size();
  const qsizetype le = quoteEnd.size();
  if (lb == 0 || le == 0 || text.size() < lb + le)
    return text;
  if (!text.startsWith(quoteBegin, Qt::CaseInsensitive) || !text.endsWith(quoteEnd, Qt::CaseInsensitive))
    return text;
  const QStringView body = QStringView(text).mid(lb, text.size() - lb - le);
  QString result;
  result.reserve(body.size());
  for (qsizetype i = 0; i < body.size();) {
    if (body.mid(i, le).compare(quoteEnd, Qt::CaseInsensitive) == 0 &&
        body.mid(i + le, le).compare(quoteEnd, Qt::CaseInsensitive) == 0) {
      result += body.mid(i, le);
      i += 2 * le;
      continue;
    }
    result += body[i];
    ++i;
  }
  return result;
}

QString CreateQuotedIdentifier(const QString& text, const QString& quoteBegin, const QString& quoteEnd)
{
  QString body = text;
  if (!quoteEnd.isEmpty())
    body.replace(quoteEnd, quoteEnd + quoteEnd);
  return quoteBegin + body + quoteEnd;
}

} // namespace vx
