#include "core/base/TPersistent.h"

#include "core/base/VxException.h"
#include "core/base/VxFormat.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace vx {

TObject::~TObject() = default;

QString TObject::ClassName() const
{
  const char* mangled = typeid(*this).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                   std::free);
  QString name = QString::fromLatin1(status == 0 && demangled ? demangled.get() : mangled);
  // Drop namespace qualifiers of the class itself, not those inside template arguments.
  const qsizetype bracket = name.indexOf(u'<');
  const qsizetype sep = name.lastIndexOf(QLatin1String("::"), bracket >= 0 ? bracket : -1);
  return sep >= 0 ? name.mid(sep + 2) : name;
}

void TPersistent::Assign(const TPersistent* source)
{
  if (source)
    source->AssignTo(this);
  else
    AssignError(nullptr);
}

void TPersistent::AssignTo(TPersistent* dest) const
{
  dest->AssignError(this);
}

void TPersistent::AssignError(const TPersistent* source) const
{
  const QString sourceName = source ? source->ClassName() : QStringLiteral("nil");
  throw EConvertError(Format("Cannot assign a %s to a %s", {sourceName, ClassName()}));
}

} // namespace vx
