#include "core/utils/VxComponentClone.h"

#include "core/base/VxException.h"

#include <QMetaProperty>
#include <QSet>

#include <memory>
#include <vector>

namespace vx {

namespace {

bool IsConnectionState(const char* name)
{
  static const QSet<QString> names = {"connected", "isconnected", "loginprompt"};
  return names.contains(QString::fromLatin1(name).toLower());
}

std::unique_ptr<QObject> Clone(const QObject* source, QObject* owner, bool closed)
{
  if (!source)
    throw EConvertError(QStringLiteral("Cannot clone a nil component"));
  const QMetaObject* meta = source->metaObject();
  std::unique_ptr<QObject> copy(meta->newInstance(Q_ARG(QObject*, owner)));
  if (!copy)
    throw EConvertError(QStringLiteral("%1 cannot be created with an owner alone").arg(meta->className()));
  // The state of a connection goes last, so a property written after it cannot open it again.
  std::vector<QMetaProperty> deferred;
  for (int i = 0; i < meta->propertyCount(); ++i) {
    const QMetaProperty property = meta->property(i);
    if (!property.isStored() || !property.isWritable())
      continue;
    if (closed && IsConnectionState(property.name()) && property.metaType().id() == QMetaType::Bool) {
      deferred.push_back(property);
      continue;
    }
    property.write(copy.get(), property.read(source));
  }
  for (const QMetaProperty& property : deferred)
    property.write(copy.get(), false);
  // Secrets such as passwords are no stored properties, so that logs and property files
  // never show them; a class that keeps any hands them to its copy itself.
  if (meta->indexOfMethod("CopySecretsTo(QObject*)") >= 0)
    QMetaObject::invokeMethod(const_cast<QObject*>(source), "CopySecretsTo", Qt::DirectConnection,
                              Q_ARG(QObject*, copy.get()));
  return copy;
}

} // namespace

QObject* CloneComponent(const QObject* source, QObject* owner)
{
  return Clone(source, owner, false).release();
}

QObject* CloneConnection(const QObject* source, QObject* owner)
{
  return Clone(source, owner, true).release();
}

} // namespace vx
