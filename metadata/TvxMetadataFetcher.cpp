/*
 * Gives metadata loaders their common plumbing: a frame around setup, body and cleanup, lookups
 * that turn a column name into a field pointer, and readers that take a null pointer as a missing
 * column. Statements go through the context's metadata provider, which must be able to run SQL.
 * The readers take no row argument, so they see whatever row the dataset stands on.
 */
#include "metadata/TvxMetadataFetcher.h"

#include "core/base/VxScopeGuard.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "core/utils/VxHelpers.h"
#include "metadata/VxLoadMetadataHelpers.h"
#include "metadata/db/TDataSet.h"

namespace vx {

TvxMetadataFetcherBase::TvxMetadataFetcherBase(TvxBaseSQLContext* context, TCustomConnection* connection)
    : FSQLContext(context), FConnection(connection)
{
}

TvxMetadataFetcherBase::~TvxMetadataFetcherBase() = default;

QString TvxMetadataFetcherBase::TrimName(const QString& name) const
{
  return TvxBaseMetadataProvider::TrimName(name, FTrimSpaces, FTrimQuotes);
}

TvxBaseSyntaxProvider* TvxMetadataFetcherBase::SyntaxProvider() const
{
  return FSQLContext ? FSQLContext->SyntaxProvider() : nullptr;
}

bool TvxMetadataFetcherBase::IdentifiersCaseSensitive() const
{
  const TvxBaseSyntaxProvider* provider = SyntaxProvider();
  return provider && provider->IsIdentifiersCaseSensitive();
}

TvxLogHelper& TvxMetadataFetcherBase::Log() const
{
  // Needs a context, unlike SyntaxProvider, which answers null without one.
  return FSQLContext->LogHelper();
}

void RunFetcherIteration(const std::function<void()>& init, const std::function<void()>& body,
                         const std::function<void()>& end)
{
  TryFinally(
      [&] {
        // Setup runs inside the protected part, so end has to cope with an init that stopped
        // halfway.
        init();
        body();
      },
      end);
}

TField* ResolveFetcherColumn(TDataSet* dataset, const QString& name, bool required)
{
  if (!dataset || name.isEmpty())
    return nullptr;
  return required ? &dataset->FieldByName(name) : dataset->FindField(name);
}

QString FetcherColumnText(const TField* field)
{
  return field ? field->AsString() : QString();
}

QVariant FetcherColumnValue(const TField* field)
{
  return field ? field->Value() : QVariant();
}

int FetcherColumnInteger(const TField* field)
{
  // The text is tested before AsInteger so that a blank text column counts as 0 instead of being
  // converted.
  if (!field || field->IsNull() || field->AsString().isEmpty())
    return 0;
  return field->AsInteger();
}

bool FetcherValueMatches(const QVariant& value, const QVariant& matchValue)
{
  if (IsUnassigned(matchValue))
    return false;
  try {
    return IsValueLikeVariant(value, matchValue);
  } catch (const Exception&) {
    // Exceptions outside the Exception family are not taken for a mismatch and pass on to the
    // caller.
    return false;
  }
}

std::unique_ptr<TDataSet> OpenFetcherDataset(TvxBaseSQLContext* context, TCustomConnection* connection,
                                             const QString& sql, const TParams* params)
{
  TvxBaseMetadataProvider& provider = context->RequireMetadataProvider();
  if (!provider.GetCanExecSQL())
    throw EVorlexError(LocalizedMessage(vxRDMetadataProviderCantExecSQL));
  // params may be null: TvxFetcherFromDader passes null when its statement has no parameters.
  return ExecCatalogueSQL(&provider, connection, sql, params);
}

bool IsFetcherDatasetActive(const TDataSet* dataset)
{
  return dataset && dataset->Active();
}

} // namespace vx
