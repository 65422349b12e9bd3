#pragma once

// The registered dialects that have a corpus (tests/corpus/<dialect>/accepted.sql,
// one statement a line), each with the settings its corpus is read at (those
// of its corpus tests), for the programs that run every dialect's corpus.

#include "apps/roundtrip/VxDialects.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "core/providers/TvxSyntaxProvidersList.h"
#include "VxTestPaths.h"

#include <QFile>
#include <QStringList>

#include <memory>
#include <vector>

namespace vx {

struct TvxCorpusDialect {
  QString Name;
  const QMetaObject* Provider = nullptr;
  QStringList Settings;
};

// tests/corpus/<dialect>/<file>.
inline QString CorpusFile(const QString& dialect, const QString& file)
{
  return QStringLiteral(VX_SOURCE_DIR "/tests/corpus/") + dialect + QLatin1Char('/') + file;
}

inline std::vector<TvxCorpusDialect> CorpusDialects()
{
  std::vector<TvxCorpusDialect> r;
  TvxSyntaxProvidersList& list = SyntaxProvidersList();
  for (int i = 0; i < list.GetCount(); ++i) {
    const QString name = DialectShortName(list.GetItems(i));
    if (!QFile::exists(CorpusFile(name, QStringLiteral("accepted.sql"))))
      continue;
    // The Firebird corpus holds every server version's constructs.
    QStringList settings;
    if (name == QLatin1String("firebird"))
      settings << QStringLiteral("ServerVersion=svFirebird2_5");
    r.push_back({name, list.GetItems(i), settings});
  }
  return r;
}

inline std::unique_ptr<TvxBaseSyntaxProvider> CreateCorpusProvider(const TvxCorpusDialect& d)
{
  return CreateDialectProvider(d.Provider, d.Settings);
}

} // namespace vx
