#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "metadata/db/TCustomConnection.h"
#include "metadata/db/TDataSet.h"

namespace vx {

namespace {

// A request without a connection runs on the metadata provider's own.
TCustomConnection* OrOwn(const TvxBaseSQLContext& context, TCustomConnection* connection)
{
  if (!connection && context.MetadataProvider())
    return context.MetadataProvider()->GetConnection();
  return connection;
}

// A part that every server reads as a name without delimiters, folded as it folds names
// in any statement: nothing in it can end the name early, and its letters are all of one
// case (a name in mixed case exists only as a delimited one where names fold).
bool IsRegularNamePart(QStringView part)
{
  if (part.isEmpty() || !(part[0].isLetter() || part[0] == u'_' || part[0] == u'#'))
    return false;
  bool lower = false;
  bool upper = false;
  for (QChar c : part) {
    if (!(c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#' || c == u'@'))
      return false;
    lower = lower || c.isLower();
    upper = upper || c.isUpper();
  }
  return !(lower && upper);
}

QString Delimited(QStringView text, const QString& quoteBegin, const QString& quoteEnd)
{
  QString inner = text.toString();
  inner.replace(quoteEnd, quoteEnd + quoteEnd);
  return quoteBegin + inner + quoteEnd;
}

// The character between the parts of a table name: the dialect's own where the name
// is written with it (DB2's system naming writes lib/file), else ".".
QChar NameSeparator(const TvxBaseSyntaxProvider& syntax, const QString& name)
{
  const QString separator = syntax.GetObjectNameSeparator();
  return separator.size() == 1 && name.contains(separator[0]) ? separator[0] : QChar(u'.');
}

// name as the FROM clause takes it: dot-separated parts, each kept when it is a regular
// name or already delimited (with its closing quotes doubled inside), else delimited. A
// name that cannot be split so becomes one delimited name.
QString TableNameForFrom(const QString& name, const QString& quoteBegin, const QString& quoteEnd,
                         QChar separator)
{
  QStringList parts;
  qsizetype i = 0;
  const qsizetype n = name.size();
  while (i <= n) {
    const QStringView rest = QStringView(name).mid(i);
    if (!quoteBegin.isEmpty() && rest.startsWith(quoteBegin)) {
      qsizetype j = i + quoteBegin.size();
      bool closed = false;
      while (j < n) {
        if (QStringView(name).mid(j).startsWith(quoteEnd)) {
          if (QStringView(name).mid(j + quoteEnd.size()).startsWith(quoteEnd)) {
            j += 2 * quoteEnd.size();
            continue;
          }
          closed = true;
          break;
        }
        ++j;
      }
      const qsizetype end = j + quoteEnd.size();
      if (!closed || (end < n && name[end] != separator) || end == i + quoteBegin.size() + quoteEnd.size())
        return Delimited(name, quoteBegin, quoteEnd);
      parts << name.mid(i, end - i);
      i = end + 1;
      continue;
    }
    qsizetype dot = name.indexOf(separator, i);
    if (dot < 0)
      dot = n;
    const QStringView part = QStringView(name).mid(i, dot - i);
    if (part.isEmpty())
      return Delimited(name, quoteBegin, quoteEnd);
    parts << (IsRegularNamePart(part) ? part.toString() : Delimited(part, quoteBegin, quoteEnd));
    i = dot + 1;
  }
  return parts.join(separator);
}

} // namespace

void TvxBaseSQLContext::GetDatabasesList(TCustomConnection* connection, TSQLQualifiedNamesList* list)
{
  RequireSyntaxProvider().GetDatabasesList(this, OrOwn(*this, connection), list);
}

void TvxBaseSQLContext::LoadFieldsForDader(TCustomConnection* connection, const QString& sql,
                                           TvxMetadataFieldsList* fields)
{
  RequireSyntaxProvider().LoadFieldsForDader(this, OrOwn(*this, connection), sql, fields);
}

void TvxBaseSQLContext::LoadMetadataCustomAggregateNames(TCustomConnection* connection,
                                                         TvxMetadataContainer* container,
                                                         const TSQLQualifiedName* name)
{
  RequireSyntaxProvider().LoadMetadataCustomAggregateNames(this, OrOwn(*this, connection), container, name);
}

void TvxBaseSQLContext::LoadMetadataForProcedure(TCustomConnection* connection,
                                                 TvxMetadataProcedure* procedure)
{
  RequireSyntaxProvider().LoadMetadataForProcedure(this, OrOwn(*this, connection), procedure);
}

void TvxBaseSQLContext::LoadMetadataForSynonym(TCustomConnection* connection, TvxMetadataSynonym* synonym)
{
  RequireSyntaxProvider().LoadMetadataForSynonym(this, OrOwn(*this, connection), synonym);
}

void TvxBaseSQLContext::LoadMetadataForTable(TCustomConnection* connection, TvxMetadataTable* table)
{
  RequireSyntaxProvider().LoadMetadataForTable(this, OrOwn(*this, connection), table);
}

void TvxBaseSQLContext::LoadMetadataForView(TCustomConnection* connection, TvxMetadataView* view)
{
  RequireSyntaxProvider().LoadMetadataForView(this, OrOwn(*this, connection), view);
}

void TvxBaseSQLContext::LoadMetadataObjects(TCustomConnection* connection, TvxMetadataContainer* container,
                                            const TvxMetadataFilter* filter, const TSQLQualifiedName* name)
{
  RequireSyntaxProvider().LoadMetadataObjects(this, OrOwn(*this, connection), container, filter, name);
}

void TvxBaseSQLContext::LoadMetadataRelations(TCustomConnection* connection, TvxMetadataContainer* container,
                                              const TvxMetadataFilter* filter, const TSQLQualifiedName* name)
{
  RequireSyntaxProvider().LoadMetadataRelations(this, OrOwn(*this, connection), container, filter, name);
}

bool TvxBaseSQLContext::IsTableExists(TCustomConnection* connection, const QString& name)
{
  TvxBaseMetadataProvider* provider = MetadataProvider();
  if (!provider || !provider->GetCanExecSQL())
    return false;
  if (name.isEmpty())
    return false;
  const TvxBaseSyntaxProvider& syntax = RequireSyntaxProvider();
  const QString sql =
      QStringLiteral("select 1 as dummy_value from ") +
      TableNameForFrom(name, syntax.GetQuoteBegin(), syntax.GetQuoteEnd(), NameSeparator(syntax, name));
  TCustomConnection* target = OrOwn(*this, connection);
  try {
    // Catalogue statements cannot take a table name as a parameter: the name is written
    // as a delimited identifier wherever it is more than a plain name.
    TCustomConnection::RunIsolated(target, [&] { provider->ExecSQLDatasetUR(target, sql, nullptr); });
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

} // namespace vx
