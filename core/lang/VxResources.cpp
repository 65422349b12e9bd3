#include "core/lang/VxResources.h"

#include "core/base/VxFormat.h"

#include <QFile>

#include <mutex>

// Outside the namespace: the macro declares the registration function of the resource
// file, which a static build of the library would otherwise never call.
static void RegisterLanguageResources()
{
  Q_INIT_RESOURCE(vorlex_languages);
}

namespace vx {

void InitializeResources()
{
  static std::once_flag once;
  std::call_once(once, RegisterLanguageResources);
}

QString ResourcePath(const QString& type, const QString& name)
{
  return QStringLiteral(":/vx/") + type.toUpper() + u'/' + name.toUpper();
}

bool FindResource(const QString& type, const QString& name)
{
  InitializeResources();
  return QFile::exists(ResourcePath(type, name));
}

QByteArray LoadResource(const QString& type, const QString& name)
{
  InitializeResources();
  QFile file(ResourcePath(type, name));
  if (!file.open(QIODevice::ReadOnly))
    throw EStreamError(Format("Resource %s not found", {name}));
  return file.readAll();
}

} // namespace vx
