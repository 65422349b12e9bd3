/*
 * Maps between provider classes and short dialect names, and builds configured providers.
 * FindDialect compares the names DialectShortName computes, so both directions follow one naming
 * rule.
 */
#include "apps/roundtrip/VxDialects.h"

#include "core/providers/TvxBaseSyntaxProvider.h"
#include "core/providers/TvxSyntaxProvidersList.h"
#include "dialects/VxDialects.h"

#include <QMetaProperty>

namespace vx {

QString DialectShortName(const QMetaObject* provider)
{
  if (const TvxDialectDescriptor* dialect = FindBuiltinDialect(provider))
    return QString::fromLatin1(dialect->ShortName);
  // No built-in descriptor: a class named TvxFooSyntaxProvider becomes "foo".
  QString name = TvxBaseSyntaxProvider::ClassNameOf(provider);
  if (name.startsWith(QLatin1String("Tvx")))
    name.remove(0, 3);
  if (name.endsWith(QLatin1String("SyntaxProvider")))
    name.chop(int(qstrlen("SyntaxProvider")));
  return name.toLower();
}

const QMetaObject* FindDialect(const QString& shortName)
{
  TvxSyntaxProvidersList& list = SyntaxProvidersList();
  // The match is case-sensitive, and the first one in list order wins.
  for (int i = 0; i < list.GetCount(); ++i)
    if (DialectShortName(list.GetItems(i)) == shortName)
      return list.GetItems(i);
  return nullptr;
}

std::unique_ptr<TvxBaseSyntaxProvider> CreateDialectProvider(const QMetaObject* provider,
                                                             const QStringList& settings, QString* error)
{
  std::unique_ptr<TvxBaseSyntaxProvider> p(TvxSyntaxProvidersList::CreateProvider(provider, nullptr));
  for (const QString& setting : settings) {
    const QString name = setting.section(QLatin1Char('='), 0, 0);
    const int index = p->metaObject()->indexOfProperty(name.toLatin1().constData());
    // The value is everything after the first equals sign, so "A=b=c" writes "b=c" to A. The first
    // setting that fails stops the loop, and the provider is destroyed on return.
    if (index < 0 || !p->metaObject()->property(index).write(p.get(), setting.section(QLatin1Char('='), 1))) {
      if (error)
        *error = setting;
      return nullptr;
    }
  }
  return p;
}

} // namespace vx
