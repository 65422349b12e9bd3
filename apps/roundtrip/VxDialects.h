#pragma once

#include <QString>
#include <QStringList>

#include <memory>

struct QMetaObject;

namespace vx {

class TvxBaseSyntaxProvider;

// The short name a registered dialect goes by on the command line and in
// tests/corpus/, as the dialect declares it ("TvxPGSQLSyntaxProvider" -> "postgresql");
// for another class its name without Tvx and SyntaxProvider, in lower case.
QString DialectShortName(const QMetaObject* provider);
// The registered dialect of a short name; null for none.
const QMetaObject* FindDialect(const QString& shortName);
// A provider of the dialect with settings of the form PROPERTY=VALUE applied
// (the provider's Qt properties, enumerations by name); null, with the
// setting in error, for one the provider has not or refuses.
std::unique_ptr<TvxBaseSyntaxProvider> CreateDialectProvider(const QMetaObject* provider,
                                                             const QStringList& settings = {},
                                                             QString* error = nullptr);

} // namespace vx
