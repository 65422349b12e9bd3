/*
 * Keeps one table of widget factories by provider class name and creates a provider's edit frame
 * from the first entry found on the way up its class chain.
 */
#include "designer/metadata/VxConnectionEditFrames.h"

#include "core/providers/TvxBaseMetadataProvider.h"

#include <QHash>
#include <QMetaObject>

namespace vx {

namespace {

QHash<QString, TvxConnectionEditFrameFactory>& Factories()
{
  // Built on first use, so a registration made during static initialisation finds the table ready.
  static QHash<QString, TvxConnectionEditFrameFactory> factories;
  return factories;
}

// Drops the namespace: vx::TFoo becomes TFoo. Without a colon lastIndexOf gives -1, and mid(0)
// keeps the whole name.
QString PlainClassName(const QMetaObject* meta)
{
  const QString name = QString::fromLatin1(meta->className());
  return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

} // namespace

void RegisterConnectionEditFrame(const QString& providerClassName, TvxConnectionEditFrameFactory factory)
{
  if (factory)
    Factories().insert(providerClassName, std::move(factory));
  else
    Factories().remove(providerClassName);
}

QWidget* CreateConnectionEditFrame(TvxBaseMetadataProvider* provider, QWidget* parent)
{
  if (!provider)
    return nullptr;
  // Starts at the most derived class, so its own frame wins over one registered for a base class.
  for (const QMetaObject* meta = provider->metaObject(); meta; meta = meta->superClass())
    if (auto it = Factories().constFind(PlainClassName(meta)); it != Factories().constEnd())
      return (*it)(provider, parent);
  return nullptr;
}

} // namespace vx
