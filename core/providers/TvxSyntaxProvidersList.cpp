#include "core/providers/TvxSyntaxProvidersList.h"

#include "core/base/VxException.h"
#include "core/base/VxFormat.h"
#include "core/providers/TvxBaseMetadataProvider.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "metadata/db/TCustomConnection.h"

#include <QMetaObject>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace vx {

void TvxSyntaxProvidersList::RegisterSyntaxProvider(const QMetaObject* providerClass)
{
  if (!providerClass || !providerClass->inherits(&TvxBaseSyntaxProvider::staticMetaObject))
    throw EInvalidOperation(
        Format("RegisterSyntaxProvider: %s is not a syntax provider class",
               {providerClass ? TvxBaseSyntaxProvider::ClassNameOf(providerClass) : QStringLiteral("nil")}));
  if (providerClass->constructorCount() == 0)
    throw EInvalidOperation(Format("RegisterSyntaxProvider: %s has no invokable constructor",
                                   {TvxBaseSyntaxProvider::ClassNameOf(providerClass)}));
  FClasses.push_back(providerClass);
}

const QMetaObject* TvxSyntaxProvidersList::GetItems(int index) const
{
  if (index < 0 || size_t(index) >= FClasses.size())
    throw EListError::IndexError(index);
  return FClasses[size_t(index)];
}

const QMetaObject* TvxSyntaxProvidersList::FindClassByClassName(const QString& name) const
{
  for (const QMetaObject* cls : FClasses)
    if (TvxBaseSyntaxProvider::ClassNameOf(cls).compare(name, Qt::CaseInsensitive) == 0)
      return cls;
  return nullptr;
}

const QMetaObject* TvxSyntaxProvidersList::AutodetectSyntaxProvider(TvxBaseMetadataProvider* metadataProvider,
                                                                    QObject* component) const
{
  if (!metadataProvider || !metadataProvider->GetCanExecSQL())
    return nullptr;
  // The classes the connection's driver suggests are asked first, so that a known server
  // is recognised by its own probe instead of after every other server's failing one.
  std::vector<const QMetaObject*> order;
  auto* connection = qobject_cast<TCustomConnection*>(component);
  if (!connection)
    connection = metadataProvider->GetConnection();
  if (connection)
    for (const QString& name : connection->SuggestedSyntaxProviders())
      if (const QMetaObject* cls = FindClassByClassName(name);
          cls && std::find(order.begin(), order.end(), cls) == order.end())
        order.push_back(cls);
  for (const QMetaObject* cls : FClasses)
    if (std::find(order.begin(), order.end(), cls) == order.end())
      order.push_back(cls);
  const QMetaObject* firstMaybe = nullptr;
  for (const QMetaObject* cls : order) {
    // The probe instance lives only while it answers: a candidate needs no more than its class.
    std::unique_ptr<TvxBaseSyntaxProvider> probe(CreateProvider(cls));
    switch (probe->IsSupportConnectedServer(metadataProvider, component)) {
    case scsSupport:
      return cls;
    case scsMaybeSupport:
      if (!firstMaybe)
        firstMaybe = cls;
      break;
    case scsNotSupport:
    case scsDontKnow:
      break;
    }
  }
  return firstMaybe;
}

TvxBaseSyntaxProvider* TvxSyntaxProvidersList::CreateProvider(const QMetaObject* providerClass,
                                                              QObject* owner)
{
  if (!providerClass)
    return nullptr;
  QObject* object = providerClass->newInstance(Q_ARG(QObject*, owner));
  auto* provider = qobject_cast<TvxBaseSyntaxProvider*>(object);
  if (!provider) {
    delete object;
    throw EInvalidOperation(
        Format("CreateProvider: cannot create %s", {TvxBaseSyntaxProvider::ClassNameOf(providerClass)}));
  }
  return provider;
}

namespace {

// Constant-initialised, so that a registration set while the libraries load finds it
// ready whatever the order in which their objects initialise.
constinit std::atomic<TvxSyntaxProvidersRegistration> gRegistration{nullptr};

} // namespace

void SetSyntaxProvidersRegistration(TvxSyntaxProvidersRegistration registration)
{
  gRegistration.store(registration, std::memory_order_release);
}

TvxSyntaxProvidersList& SyntaxProvidersList()
{
  static TvxSyntaxProvidersList list;
  static std::atomic<bool> filled{false};
  static std::mutex fillMutex;
  // Filled once, by whichever thread first asks after a registration is set; a call
  // before that (while the libraries still load) leaves the list to be filled later.
  if (!filled.load(std::memory_order_acquire)) {
    std::lock_guard<std::mutex> lock(fillMutex);
    if (!filled.load(std::memory_order_relaxed))
      if (const TvxSyntaxProvidersRegistration registration = gRegistration.load(std::memory_order_acquire)) {
        registration(list);
        filled.store(true, std::memory_order_release);
      }
  }
  return list;
}

} // namespace vx
