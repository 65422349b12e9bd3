#pragma once

#include "core/providers/TvxBaseSyntaxProvider.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace vx {

class TCustomConnection;
class TDataSet;
class TField;
class TParams;
class TSQLQualifiedName;
class TvxBaseMetadataProvider;
class TvxBaseSQLContext;

// The steps every catalogue function of a server shares. A catalogue function
// declines (scsDontKnow, null or false) whenever it cannot run its queries, and the
// dialect then falls back to the metadata provider's own reading.

// The provider exists and can run SQL.
bool CanRunCatalogueSQL(const TvxBaseMetadataProvider* provider);

// The first field whose type is a string, memo, formatted memo, fixed or wide string.
TField* FirstTextField(TDataSet& dataset);
bool IsDigitChar(QChar c);
// position is 1-based; it moves past the characters that are no digits.
void SkipNonDigits(const QString& text, int& position);
// The run of digits at position (empty when there is none); position moves past it.
QString TakeDigits(const QString& text, int& position);
QString FieldAsText(const TField& field);

// A statement of the system's own (probe, catalogue read) on connection (null: the
// provider's own), run so that its failure leaves the session's open transaction
// usable; errors reach the caller.
std::unique_ptr<TDataSet> ExecCatalogueSQL(TvxBaseMetadataProvider* provider, TCustomConnection* connection,
                                           const QString& sql, const TParams* params);

// A probe never raises: scsDontKnow when the provider cannot run SQL (nothing is
// sent), scsNotSupport when the query fails, else judge's answer on the open
// dataset (scsSupport without judge).
TvxSyntaxSupportConectedServer
ProbeConnectedServer(TvxBaseMetadataProvider* provider, TCustomConnection* connection, const QString& sql,
                     const std::function<TvxSyntaxSupportConectedServer(TDataSet&)>& judge = {});

// The first field of the first row as text; nothing when the provider cannot run
// SQL, the query fails, or there is no row, no field or a NULL.
std::optional<QString> ReadCatalogueValue(TvxBaseMetadataProvider* provider, TCustomConnection* connection,
                                          const QString& sql);
// ReadCatalogueValue as a new one-part name the caller owns, or null.
std::unique_ptr<TSQLQualifiedName> ReadDefaultDatabaseName(TvxBaseSQLContext* context,
                                                           TCustomConnection* connection, const QString& sql,
                                                           bool caseSensitive = false);

// A fetcher run: open is tried in a protected block (false when it raises); then
// load runs unprotected (errors while iterating reach the caller) and the answer is
// true.
bool RunCatalogueFetcher(const std::function<void()>& open, const std::function<void()>& load);

// The database prefix of a server whose catalogue lives in each database: empty when
// database or defaultDatabase is empty or both are equal, else database as the
// server writes it followed by separator.
QString CatalogueDatabasePrefix(TvxBaseSQLContext* context, const TSQLQualifiedName* database,
                                const TSQLQualifiedName* defaultDatabase,
                                const QString& separator = QStringLiteral("."));

// A name to be compared in catalogue SQL, as a string literal of the server
// (apostrophes doubled), never pasted raw.
QString CatalogueStringLiteral(const QString& text);

} // namespace vx
