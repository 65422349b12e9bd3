/*
 * Runs catalogue queries for the server dialects and turns the outcome into a simple answer.
 * ExecCatalogueSQL sends the statement in isolation and lets errors out; ProbeConnectedServer and
 * ReadCatalogueValue wrap it and turn a failure into a result, and ReadDefaultDatabaseName builds
 * on the latter. The remaining functions scan digits out of text, pick text fields and prepare
 * names for catalogue SQL.
 */
#include "metadata/VxLoadMetadataHelpers.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "core/utils/VxHelpers.h"
#include "metadata/db/TCustomConnection.h"
#include "metadata/db/TDataSet.h"

namespace vx {

bool CanRunCatalogueSQL(const TvxBaseMetadataProvider* provider)
{
  return provider && provider->GetCanExecSQL();
}

TField* FirstTextField(TDataSet& dataset)
{
  for (int i = 0; i < dataset.FieldCount(); ++i) {
    switch (dataset.Fields(i).DataType()) {
    case TFieldType::ftString:
    case TFieldType::ftMemo:
    case TFieldType::ftFmtMemo:
    case TFieldType::ftFixedChar:
    case TFieldType::ftWideString:
      return &dataset.Fields(i);
    default:
      break;
    }
  }
  return nullptr;
}

bool IsDigitChar(QChar c)
{
  // Only ASCII digits count; QChar::isDigit would also accept the digits of other scripts.
  return c >= u'0' && c <= u'9';
}

void SkipNonDigits(const QString& text, int& position)
{
  // Without a further digit the position ends at size + 1, where TakeDigits returns an empty
  // string. The position must be at least 1 on entry, as only the upper bound is tested.
  while (position <= text.size() && !IsDigitChar(text[position - 1]))
    ++position;
}

QString TakeDigits(const QString& text, int& position)
{
  // With "v12.3" and position 2 the loop stops at 4, and mid(1, 2) gives "12".
  const int start = position;
  while (position >= 1 && position <= text.size() && IsDigitChar(text[position - 1]))
    ++position;
  return position > start ? text.mid(start - 1, position - start) : QString();
}

QString FieldAsText(const TField& field)
{
  return field.AsWideString();
}

std::unique_ptr<TDataSet> ExecCatalogueSQL(TvxBaseMetadataProvider* provider, TCustomConnection* connection,
                                           const QString& sql, const TParams* params)
{
  std::unique_ptr<TDataSet> dataset;
  // Isolation needs a real connection, so a null one is replaced by the provider's own here, while
  // the provider still receives the argument unchanged. The provider is used without a test; the
  // callers in this file check it with CanRunCatalogueSQL first.
  TCustomConnection::RunIsolated(connection ? connection : provider->GetConnection(),
                                 [&] { dataset = provider->ExecSQLDatasetUR(connection, sql, params); });
  return dataset;
}

TvxSyntaxSupportConectedServer
ProbeConnectedServer(TvxBaseMetadataProvider* provider, TCustomConnection* connection, const QString& sql,
                     const std::function<TvxSyntaxSupportConectedServer(TDataSet&)>& judge)
{
  if (!CanRunCatalogueSQL(provider))
    return scsDontKnow;
  try {
    std::unique_ptr<TDataSet> dataset = ExecCatalogueSQL(provider, connection, sql, nullptr);
    // The judge runs inside the protected block, so an exception it throws also counts as
    // scsNotSupport.
    return judge ? judge(*dataset) : scsSupport;
  } catch (const std::exception&) {
    return scsNotSupport;
  }
}

std::optional<QString> ReadCatalogueValue(TvxBaseMetadataProvider* provider, TCustomConnection* connection,
                                          const QString& sql)
{
  if (!CanRunCatalogueSQL(provider))
    return std::nullopt;
  try {
    std::unique_ptr<TDataSet> dataset = ExecCatalogueSQL(provider, connection, sql, nullptr);
    // The order matters: the row and the column must be known to exist before Fields(0) is read.
    if (dataset->IsEmpty() || dataset->FieldCount() == 0 || dataset->Fields(0).IsNull())
      return std::nullopt;
    return FieldAsText(dataset->Fields(0));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::unique_ptr<TSQLQualifiedName> ReadDefaultDatabaseName(TvxBaseSQLContext* context,
                                                           TCustomConnection* connection, const QString& sql,
                                                           bool caseSensitive)
{
  const std::optional<QString> text = ReadCatalogueValue(context->MetadataProvider(), connection, sql);
  // Only a missing value gives null; text that is empty but not NULL still becomes a name.
  if (!text)
    return nullptr;
  auto name = NewNode<TSQLQualifiedName>(context);
  name->AddName(*text, caseSensitive);
  return name;
}

bool RunCatalogueFetcher(const std::function<void()>& open, const std::function<void()>& load)
{
  try {
    open();
  } catch (const std::exception&) {
    return false;
  }
  // Loading stays outside the try on purpose of the result: false means nothing was loaded, so a
  // caller may turn to another source without adding to a half-filled container.
  load();
  return true;
}

QString CatalogueDatabasePrefix(TvxBaseSQLContext* context, const TSQLQualifiedName* database,
                                const TSQLQualifiedName* defaultDatabase, const QString& separator)
{
  // Both names are tested for emptiness first, so the comparison only sees two filled names.
  if (TSQLQualifiedName::IsEmptyName(database) || TSQLQualifiedName::IsEmptyName(defaultDatabase) ||
      context->IsQualifiedNamesEqual(database, defaultDatabase))
    return QString();
  return const_cast<TSQLQualifiedName*>(database)->GetQualifiedNameForServer() + separator;
}

QString CatalogueStringLiteral(const QString& text)
{
  return SQLQuoteString(text);
}

} // namespace vx
