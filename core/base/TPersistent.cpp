/*
 * Takes class names and name-based inheritance checks from C++ run-time type information, and
 * implements the default copy protocol behind Assign. An Assign that no class overrides runs from
 * the destination to the source's AssignTo and from there back to the destination's AssignError,
 * which throws.
 */
#include "core/base/TPersistent.h"

#include "core/base/VxException.h"
#include "core/base/VxFormat.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace vx {

TObject::~TObject() = default;

namespace {

QString UnqualifiedTypeName(const std::type_info& type)
{
  const char* mangled = type.name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                   std::free);
  QString name = QString::fromLatin1(status == 0 && demangled ? demangled.get() : mangled);
  // Drop namespace qualifiers of the class itself, not those inside template arguments.
  const qsizetype bracket = name.indexOf(u'<');
  // The backward search starts at the bracket: in "vx::A<vx::B>" the bracket is at 5 and the
  // separator found is at 2, which leaves "A<vx::B>".
  const qsizetype sep = name.lastIndexOf(QLatin1String("::"), bracket >= 0 ? bracket : -1);
  return sep >= 0 ? name.mid(sep + 2) : name;
}

bool TypeInheritsFrom(const std::type_info& type, const QString& className)
{
  if (UnqualifiedTypeName(type) == className)
    return true;
  // The ABI uses this type-info class for one public, non-virtual base and the one below for other
  // inheritance; a class without bases matches neither, which ends the recursion.
  if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type))
    return TypeInheritsFrom(*single->__base_type, className);
  if (const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type))
    for (unsigned i = 0; i < multiple->__base_count; ++i)
      if (TypeInheritsFrom(*multiple->__base_info[i].__base_type, className))
        return true;
  return false;
}

} // namespace

QString TObject::ClassName() const
{
  return UnqualifiedTypeName(typeid(*this));
}

bool TObject::InheritsFrom(const QString& className) const
{
  return TypeInheritsFrom(typeid(*this), className);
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
  // Reached when the source's class does not know how to write itself into dest; a class that does
  // overrides this method.
  dest->AssignError(this);
}

void TPersistent::AssignError(const TPersistent* source) const
{
  const QString sourceName = source ? source->ClassName() : QStringLiteral("nil");
  throw EConvertError(Format("Cannot assign a %s to a %s", {sourceName, ClassName()}));
}

} // namespace vx
