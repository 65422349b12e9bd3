/*
 * Turns texts, exceptions and the properties of Qt objects into prefixed lines for a logger that
 * may be absent. The level methods end in Write, which adds the prefix and calls the logger; with
 * no logger they do nothing. The dump methods first collect a whole block of lines and then send
 * it line by line at Info level. Objects recurse into their children, while gadget values are
 * flattened into dotted property names.
 */
#include "core/log/TvxLogHelper.h"

#include "core/base/VxException.h"

#include <QMetaEnum>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QStringList>

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace vx {

namespace {

const QString Indent = QStringLiteral("  ");

QString WithoutNamespace(QString name)
{
  const qsizetype bracket = name.indexOf(u'<');
  // The search runs backwards from the first "<", so a "::" inside template arguments is not taken
  // for the separator: "vx::Box<std::string>" gives "Box<std::string>".
  const qsizetype sep = name.lastIndexOf(QLatin1String("::"), bracket >= 0 ? bracket : -1);
  return sep >= 0 ? name.mid(sep + 2) : name;
}

QString ExceptionClassName(const std::exception& error)
{
  if (const auto* own = dynamic_cast<const TObject*>(&error))
    return own->ClassName();
  const char* mangled = typeid(error).name();
  int status = 0;
  // The demangled name is allocated with malloc, hence std::free as the deleter. If demangling
  // fails, the raw type name is used.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                   std::free);
  return WithoutNamespace(QString::fromLatin1(status == 0 && demangled ? demangled.get() : mangled));
}

QString ExceptionMessage(const std::exception& error)
{
  if (const auto* own = dynamic_cast<const vx::Exception*>(&error))
    return own->Message();
  return QString::fromUtf8(error.what());
}

QString Quoted(const QString& text)
{
  QString escaped = text;
  // A quote inside the text is doubled so that it cannot be read as the closing one: it's becomes
  // 'it''s'.
  escaped.replace(u'\'', QStringLiteral("''"));
  return u'\'' + escaped + u'\'';
}

QString ObjectClassName(const QObject* object)
{
  if (const auto* own = dynamic_cast<const TObject*>(object))
    return own->ClassName();
  return WithoutNamespace(QString::fromLatin1(object->metaObject()->className()));
}

// Secrets never reach a log: a property named like a password shows only that it is
// set, and "password=..." pairs inside texts (connection parameters, option strings)
// lose their values.
const QRegularExpression SecretWord(QStringLiteral("password|passwd|pwd|secret"),
                                    QRegularExpression::CaseInsensitiveOption);
const QRegularExpression SecretPair(QStringLiteral("\\b(\\w*(?:password|passwd|pwd|secret)\\w*\\s*=\\s*)[^;\\n]*"),
                                    QRegularExpression::CaseInsensitiveOption);

QString MaskSecrets(QString text)
{
  // Group 1 holds the name and the equals sign and is put back, so "Password=abc;Port=1" becomes
  // "Password=***;Port=1".
  return text.replace(SecretPair, QStringLiteral("\\1***"));
}

QString ValueText(const QMetaProperty& property, const QVariant& value)
{
  // This test has to stay ahead of the type branches, or a number in a property so named would be
  // printed as it is. An empty value shows as '', which tells unset from set.
  if (SecretWord.match(QString::fromLatin1(property.name())).hasMatch() && value.canConvert<QString>())
    return value.toString().isEmpty() ? Quoted(QString()) : Quoted(QStringLiteral("***"));
  if (property.isEnumType()) {
    const QMetaEnum e = property.enumerator();
    const int v = value.toInt();
    if (property.isFlagType()) {
      const QString keys = QString::fromLatin1(e.valueToKeys(v));
      // Zero prints as [] even if the enumeration has a key for 0. Combined keys change from "A|B"
      // to [A, B].
      return u'[' + (v == 0 ? QString() : keys.split(u'|').join(QStringLiteral(", "))) + u']';
    }
    const char* key = e.valueToKey(v);
    // A value without a declared key is printed as its number.
    return key ? QString::fromLatin1(key) : QString::number(v);
  }
  const QMetaType type = value.metaType();
  // A referenced object appears only by its name and is not entered, so objects that point at each
  // other cannot make the dump run in circles.
  if (type.flags().testFlag(QMetaType::PointerToQObject)) {
    const QObject* other = value.value<QObject*>();
    return other ? other->objectName() : QStringLiteral("nil");
  }
  switch (type.id()) {
  case QMetaType::Bool:
    return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
  case QMetaType::Int:
  case QMetaType::UInt:
  case QMetaType::Long:
  case QMetaType::ULong:
  case QMetaType::LongLong:
  case QMetaType::ULongLong:
  case QMetaType::Short:
  case QMetaType::UShort:
    return value.toString();
  case QMetaType::Double:
  case QMetaType::Float:
    // Fifteen significant digits hide the binary rounding of a double: 0.1 prints as 0.1, not
    // 0.10000000000000001.
    return QString::number(value.toDouble(), 'g', 15);
  case QMetaType::QStringList: {
    QStringList items;
    // Items are masked one by one before joining, because a masked value runs up to a semicolon or
    // line break and would swallow the items after it.
    for (const QString& item : value.toStringList())
      items << Quoted(MaskSecrets(item));
    return u'(' + items.join(QStringLiteral(", ")) + u')';
  }
  default:
    break;
  }
  if (!value.isValid())
    return QStringLiteral("nil");
  if (value.canConvert<QString>())
    return Quoted(MaskSecrets(value.toString()));
  return u'<' + QString::fromLatin1(type.name()) + u'>';
}

// Declared ahead because DumpProperty and DumpGadget call each other for gadgets nested in
// gadgets.
void DumpGadget(QStringList& out, const QString& indent, const QString& path, const void* gadget,
                const QMetaObject& metaObject);

void DumpProperty(QStringList& out, const QString& indent, const QString& name, const QMetaProperty& property,
                  const QVariant& value)
{
  const QMetaType type = value.metaType();
  if (type.flags().testFlag(QMetaType::IsGadget) && type.metaObject()) {
    // A gadget gets no line of its own; its name becomes the path of its properties. A gadget Font
    // whose Size is 10 gives "Font.Size = 10". The pointer refers into value, which outlives the
    // call.
    DumpGadget(out, indent, name + u'.', value.constData(), *type.metaObject());
    return;
  }
  out << indent + name + QStringLiteral(" = ") + ValueText(property, value);
}

void DumpGadget(QStringList& out, const QString& indent, const QString& path, const void* gadget,
                const QMetaObject& metaObject)
{
  for (int i = 0; i < metaObject.propertyCount(); ++i) {
    const QMetaProperty property = metaObject.property(i);
    // Properties declared with STORED false are left out, as they are for objects below.
    if (!property.isReadable() || !property.isStored())
      continue;
    DumpProperty(out, indent, path + QString::fromLatin1(property.name()), property,
                 property.readOnGadget(gadget));
  }
}

void DumpObjectProperties(QStringList& out, const QString& indent, const QString& path, const QObject* object)
{
  const QMetaObject* metaObject = object->metaObject();
  for (int i = 0; i < metaObject->propertyCount(); ++i) {
    const QMetaProperty property = metaObject->property(i);
    // The object's name heads its block instead.
    if (!property.isReadable() || !property.isStored() || qstrcmp(property.name(), "objectName") == 0)
      continue;
    DumpProperty(out, indent, path + QString::fromLatin1(property.name()), property, property.read(object));
  }
}

void DumpObject(QStringList& out, const QString& indent, const QObject* object)
{
  const QString className = ObjectClassName(object);
  const QString name = object->objectName();
  out << indent + QStringLiteral("object ") +
             (name.isEmpty() ? className : name + QStringLiteral(": ") + className);
  const QString inner = indent + Indent;
  DumpObjectProperties(out, inner, QString(), object);
  // Children are nested inside the parent's block, one indent deeper, before its "end" is written.
  for (const QObject* child : object->children())
    DumpObject(out, inner, child);
  out << indent + QStringLiteral("end");
}

} // namespace

QString TvxLogHelper::MakePrefix(const QString& className, const void* address)
{
  return Format("%s(%p).", {className, address});
}

QString TvxLogHelper::Prefix() const
{
  // An owner takes precedence over the fixed text, and its prefix is built anew for each line. The
  // cast to void yields the address of the complete object, whichever base class FOwner points to.
  if (FOwner)
    return MakePrefix(FOwner->ClassName(), dynamic_cast<const void*>(FOwner));
  return FPrefix;
}

void TvxLogHelper::SetPrefix(const QString& prefix)
{
  // The owner must be cleared, or Prefix would go on ignoring the new text.
  FOwner = nullptr;
  FPrefix = prefix;
}

void TvxLogHelper::Write(Level level, const QString& text)
{
  // The level is a pointer to a virtual member, so the call still reaches the override of the
  // actual logger.
  if (FLogger)
    ((*FLogger).*level)(Prefix() + text);
}

void TvxLogHelper::WriteFormatted(Level level, const QString& pattern, std::initializer_list<FormatArg> args)
{
  // Checked here as well as in Write so that no text is formatted without a logger. The prefix is
  // added after formatting, so a percent sign in it is never read as a placeholder.
  if (FLogger)
    Write(level, Format(pattern, args));
}

void TvxLogHelper::WriteLines(const QStringList& lines)
{
  // Each line becomes a log entry of its own, with its own prefix.
  for (const QString& line : lines)
    Write(&IvxLogger::Info, line);
}

void TvxLogHelper::Debug(const QString& text)
{
  Write(&IvxLogger::Debug, text);
}

void TvxLogHelper::Info(const QString& text)
{
  Write(&IvxLogger::Info, text);
}

void TvxLogHelper::Warn(const QString& text)
{
  Write(&IvxLogger::Warn, text);
}

void TvxLogHelper::Error(const QString& text)
{
  Write(&IvxLogger::Error, text);
}

void TvxLogHelper::Fatal(const QString& text)
{
  Write(&IvxLogger::Fatal, text);
}

void TvxLogHelper::Debug(const QString& pattern, std::initializer_list<FormatArg> args)
{
  WriteFormatted(&IvxLogger::Debug, pattern, args);
}

void TvxLogHelper::Info(const QString& pattern, std::initializer_list<FormatArg> args)
{
  WriteFormatted(&IvxLogger::Info, pattern, args);
}

void TvxLogHelper::Warn(const QString& pattern, std::initializer_list<FormatArg> args)
{
  WriteFormatted(&IvxLogger::Warn, pattern, args);
}

void TvxLogHelper::Error(const QString& pattern, std::initializer_list<FormatArg> args)
{
  WriteFormatted(&IvxLogger::Error, pattern, args);
}

void TvxLogHelper::Fatal(const QString& pattern, std::initializer_list<FormatArg> args)
{
  WriteFormatted(&IvxLogger::Fatal, pattern, args);
}

void TvxLogHelper::Exception(const QString& text, const std::exception& error)
{
  // The check avoids looking up the class name for nothing. The caller's text is passed as an
  // argument, not as part of the pattern, so it may contain percent signs.
  if (FLogger)
    Error(QStringLiteral("%s: Exception: %s; Message: %s"),
          {text, ExceptionClassName(error), ExceptionMessage(error)});
}

void TvxLogHelper::Component(const QObject* component)
{
  if (!FLogger || !component)
    return;
  QStringList lines;
  DumpObject(lines, QString(), component);
  WriteLines(lines);
}

// The gadget must really be of the type that metaObject describes: the untyped pointer carries
// nothing to check it against.
void TvxLogHelper::Persistent(const void* gadget, const QMetaObject& metaObject)
{
  if (!FLogger || !gadget)
    return;
  // A gadget has neither name nor children, so a fixed heading gives it the same object...end
  // shape as a component. A Size of 10 appears as "SavedPersistent.Size = 10", indented by two
  // spaces.
  QStringList lines{QStringLiteral("object TvxInternalPersistentSaver")};
  DumpGadget(lines, Indent, QStringLiteral("SavedPersistent."), gadget, metaObject);
  lines << QStringLiteral("end");
  WriteLines(lines);
}

void TvxLogHelper::PersistentObject(const QObject* object)
{
  if (!FLogger || !object)
    return;
  QStringList lines{QStringLiteral("object TvxInternalPersistentSaver")};
  // Unlike Component, this writes only the object's own properties: its children and its object
  // name are left out.
  DumpObjectProperties(lines, Indent, QStringLiteral("SavedPersistent."), object);
  lines << QStringLiteral("end");
  WriteLines(lines);
}

} // namespace vx
