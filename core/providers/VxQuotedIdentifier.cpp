#include "core/providers/VxQuotedIdentifier.h"

namespace vx {

// A text that begins with the quote but does not end with one is not taken as
// quoted: dropping its last character would lose part of the name.
QStringView ExtractQuotedIdentifier(QStringView text, QStringView quoteBegin, QStringView quoteEnd,
                                    QString& unescaped)
{
  const qsizetype lb = quoteBegin.size();
  const qsizetype le = quoteEnd.size();
  if (lb == 0 || le == 0 || text.size() < lb + le)
    return text;
  if (!text.startsWith(quoteBegin, Qt::CaseInsensitive) || !text.endsWith(quoteEnd, Qt::CaseInsensitive))
    return text;
  const QStringView body = text.mid(lb, text.size() - lb - le);
  // Most quoted names hold no quote inside: the part between the quotes is the name.
  if (!body.contains(quoteEnd, Qt::CaseInsensitive))
    return body;
  unescaped.clear();
  unescaped.reserve(body.size());
  for (qsizetype i = 0; i < body.size();) {
    if (body.mid(i, le).compare(quoteEnd, Qt::CaseInsensitive) == 0 &&
        body.mid(i + le, le).compare(quoteEnd, Qt::CaseInsensitive) == 0) {
      unescaped += body.mid(i, le);
      i += 2 * le;
      continue;
    }
    unescaped += body[i];
    ++i;
  }
  return unescaped;
}

QString ExtractQuotedIdentifier(const QString& text, const QString& quoteBegin, const QString& quoteEnd)
{
  QString unescaped;
  const QStringView name = ExtractQuotedIdentifier(QStringView(text), quoteBegin, quoteEnd, unescaped);
  if (!unescaped.isNull())
    return unescaped;
  // Unchanged, or the part between the quotes.
  return name.size() == text.size() ? text : name.toString();
}

QString CreateQuotedIdentifier(const QString& text, const QString& quoteBegin, const QString& quoteEnd)
{
  QString body = text;
  if (!quoteEnd.isEmpty())
    body.replace(quoteEnd, quoteEnd + quoteEnd);
  return quoteBegin + body + quoteEnd;
}

// Without a folded copy for ASCII texts: the first ASCII letter that folds decides.
bool ChangesWhenFolded(QStringView text, bool upper)
{
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u >= 0x80)
      return text != (upper ? text.toString().toUpper() : text.toString().toLower());
    if (upper ? (u >= u'a' && u <= u'z') : (u >= u'A' && u <= u'Z'))
      return true;
  }
  return false;
}

} // namespace vx
