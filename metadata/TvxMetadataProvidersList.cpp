/*
 * Keeps a list of Qt meta-objects for provider classes and creates providers from them.
 * Registration checks the class before appending it, and lookups by index or name read the same
 * vector under one mutex. Creating a provider uses Qt's invokable constructors and does not touch
 * the list. A single shared instance serves the free registration function.
 */
#include "metadata/TvxMetadataProvidersList.h"

#include "core/base/VxException.h"
#include "core/base/VxFormat.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "core/providers/TvxBaseSyntaxProvider.h"

#include <QMetaObject>

namespace vx {

void TvxMetadataProvidersList::RegisterMetadataProvider(const QMetaObject* providerClass)
{
  // Null is tested first, as inherits cannot be called on it; the message then shows "nil" as the
  // class name.
  if (!providerClass || !providerClass->inherits(&TvxBaseMetadataProvider::staticMetaObject))
    throw EInvalidOperation(
        Format("RegisterMetadataProvider: %s is not a metadata provider class",
               {providerClass ? TvxBaseSyntaxProvider::ClassNameOf(providerClass) : QStringLiteral("nil")}));
  // constructorCount counts constructors marked Q_INVOKABLE, the ones newInstance can call.
  if (providerClass->constructorCount() == 0)
    throw EInvalidOperation(Format("RegisterMetadataProvider: %s has no invokable constructor",
                                   {TvxBaseSyntaxProvider::ClassNameOf(providerClass)}));
  std::lock_guard guard(FLock);
  FClasses.push_back(providerClass);
}

int TvxMetadataProvidersList::GetCount() const
{
  // Another thread may register a class right after this returns. As nothing is removed, an index
  // below the returned count stays valid for GetItems.
  std::lock_guard guard(FLock);
  return int(FClasses.size());
}

const QMetaObject* TvxMetadataProvidersList::GetItems(int index) const
{
  std::lock_guard guard(FLock);
  if (index < 0 || size_t(index) >= FClasses.size())
    throw EListError::IndexError(index);
  return FClasses[size_t(index)];
}

const QMetaObject* TvxMetadataProvidersList::FindClassByClassName(const QString& name) const
{
  std::lock_guard guard(FLock);
  // Searches in registration order, so of two classes with the same name the earlier one is found.
  for (const QMetaObject* cls : FClasses)
    if (TvxBaseSyntaxProvider::ClassNameOf(cls).compare(name, Qt::CaseInsensitive) == 0)
      return cls;
  return nullptr;
}

TvxBaseMetadataProvider* TvxMetadataProvidersList::CreateProvider(const QMetaObject* providerClass,
                                                                  QObject* owner)
{
  if (!providerClass)
    return nullptr;
  // Gives null when no invokable constructor accepts a QObject* argument.
  QObject* object = providerClass->newInstance(Q_ARG(QObject*, owner));
  auto* provider = qobject_cast<TvxBaseMetadataProvider*>(object);
  if (!provider) {
    // Deleting null does nothing; an object that is no provider is destroyed here, which also
    // detaches it from its owner, before the error is raised.
    delete object;
    throw EInvalidOperation(
        Format("CreateProvider: cannot create %s", {TvxBaseSyntaxProvider::ClassNameOf(providerClass)}));
  }
  return provider;
}

TvxMetadataProvidersList& MetadataProvidersList()
{
  // Created on the first call, and C++ makes that initialisation thread-safe, so registration also
  // works during static initialisation of other units.
  static TvxMetadataProvidersList list;
  return list;
}

void RegisterMetadataProvider(const QMetaObject* providerClass)
{
  MetadataProvidersList().RegisterMetadataProvider(providerClass);
}

} // namespace vx
