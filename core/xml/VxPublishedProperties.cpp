/*
 * Moves one Qt meta-property between a QObject or gadget and the text of a "value" element found
 * by a path of element names. Writing reads the property, turns it into text, checks the path
 * names and then creates whatever elements are absent. Reading walks the same path without
 * creating anything, picks a parser by the property's type and sets the property last, so a failed
 * conversion changes nothing. Enumerations and sets travel as raw bits in a qint64, whatever their
 * size. TvxPublishedObject hides which kind of object is behind it and refuses writes to one made
 * from const.
 */
#include "core/xml/VxPublishedProperties.h"

#include "core/base/VxFormat.h"
#include "core/utils/VxHelpers.h"
#include "core/xml/VxXmlHelpers.h"

#include <QMetaEnum>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace vx {

namespace {

const QString ValueElementName = QStringLiteral("value");

// The path is cut at every slash except one in the very last position, which stays
// part of the last name (and so makes it an invalid name).
QStringList SplitPropertyPath(const QString& path)
{
  QStringList names;
  qsizetype start = 0;
  // An empty path skips the loop and still yields one empty name; "a//b" yields "a", "" and "b".
  for (qsizetype i = 0; i + 1 < path.size(); ++i) {
    if (path[i] == u'/') {
      names << path.mid(start, i - start);
      start = i + 1;
    }
  }
  names << path.mid(start);
  return names;
}

// Integers are told apart by type id, enumerations by the flag Qt keeps for an unsigned underlying
// type.
bool IsUnsignedType(QMetaType type)
{
  switch (type.id()) {
  case QMetaType::UInt:
  case QMetaType::UShort:
  case QMetaType::UChar:
  case QMetaType::ULong:
  case QMetaType::ULongLong:
    return true;
  default:
    return bool(type.flags() & QMetaType::IsUnsignedEnumeration);
  }
}

// Enumerations and sets of any underlying size, read and made from their raw bits.
qint64 EnumBits(const QVariant& value)
{
  const QMetaType type = value.metaType();
  if (!(type.flags() & QMetaType::IsEnumeration))
    return value.toLongLong();
  const void* data = value.constData();
  // Signedness decides how the bits widen to 64: a one-byte 0xFF becomes 255 when unsigned and -1
  // when signed.
  const bool isUnsigned = IsUnsignedType(type);
  switch (type.sizeOf()) {
  case 1:
    return isUnsigned ? qint64(*static_cast<const quint8*>(data)) : qint64(*static_cast<const qint8*>(data));
  case 2:
    return isUnsigned ? qint64(*static_cast<const quint16*>(data))
                      : qint64(*static_cast<const qint16*>(data));
  case 4:
    return isUnsigned ? qint64(*static_cast<const quint32*>(data))
                      : qint64(*static_cast<const qint32*>(data));
  default:
    return *static_cast<const qint64*>(data);
  }
}

// The inverse of EnumBits: gives a variant of exactly the property's type, not a plain integer.
QVariant EnumVariant(QMetaType type, qint64 bits)
{
  if (!(type.flags() & QMetaType::IsEnumeration)) {
    QVariant v(bits);
    v.convert(type);
    return v;
  }
  // The variant starts as a default-made value of the type, and its storage is then overwritten.
  // Narrowing to the exact width before the copy keeps the low bits on either byte order.
  QVariant v(type);
  void* data = v.data();
  switch (type.sizeOf()) {
  case 1: {
    const auto b = static_cast<quint8>(bits);
    std::memcpy(data, &b, 1);
    break;
  }
  case 2: {
    const auto b = static_cast<quint16>(bits);
    std::memcpy(data, &b, 2);
    break;
  }
  case 4: {
    const auto b = static_cast<quint32>(bits);
    std::memcpy(data, &b, 4);
    break;
  }
  default:
    std::memcpy(data, &bits, 8);
    break;
  }
  return v;
}

// Does not return, so callers need no value for the refused case. The message carries the text,
// the property and its type name.
[[noreturn]] void RaiseInvalidValue(const QString& text, const QMetaProperty& property)
{
  throw EConvertError(
      Format("Invalid value \"%s\" for property %s of type %s",
             {text, QString::fromLatin1(property.name()), QString::fromLatin1(property.metaType().name())}));
}

// A non-negative decimal number, as the reader of enumerations takes it.
std::optional<qint64> Ordinal(const QString& text)
{
  bool ok = false;
  // Text that is negative, not a number or too large for qint64 gives nullopt, and the callers
  // then go on to try it as a name.
  const qint64 n = text.toLongLong(&ok, 10);
  return ok && n >= 0 ? std::optional<qint64>(n) : std::nullopt;
}

std::optional<int> EnumValueByName(const QMetaEnum& e, const QString& name)
{
  // The first key in declaration order wins when two differ only in letter case.
  for (int i = 0; i < e.keyCount(); ++i) {
    if (name.compare(QLatin1String(e.key(i)), Qt::CaseInsensitive) == 0)
      return e.value(i);
  }
  return std::nullopt;
}

QVariant EnumFromText(const QString& text, const QMetaProperty& property)
{
  const QMetaEnum e = property.enumerator();
  qint64 value;
  if (const auto n = Ordinal(text)) {
    // The range test must come before the cast: 4294967297 would otherwise shrink to 1 and pass as
    // a defined value.
    if (*n > std::numeric_limits<int>::max() || !e.valueToKey(static_cast<int>(*n)))
      RaiseInvalidValue(text, property);
    value = *n;
  } else if (const auto v = EnumValueByName(e, text.trimmed())) {
    value = *v;
  } else {
    throw EConvertError(Format("Invalid property element: %s", {text}));
  }
  return EnumVariant(property.metaType(), value);
}

QVariant SetFromText(const QString& text, const QMetaProperty& property)
{
  const QMetaEnum e = property.enumerator();
  // The union of the keys' bits is the mask of what a number may contain. With keys 1, 2 and 4 it
  // is 7, so 5 is accepted, while 8 leaves a bit outside the mask and is refused. Going through
  // quint32 keeps a key with the top bit set from spreading into the upper 32 bits.
  qint64 all = 0;
  for (int i = 0; i < e.keyCount(); ++i)
    all |= static_cast<quint32>(e.value(i));
  qint64 bits = 0;
  if (const auto n = Ordinal(text)) {
    bits = *n;
    if (bits & ~all)
      RaiseInvalidValue(text, property);
  } else {
    // With a = 1 and b = 4, "[a,b]", "a,b" and "a|b" all give 5. Empty text or "[]" has no parts
    // and gives the empty set.
    QString names = text.trimmed();
    if (names.startsWith(u'[') && names.endsWith(u']'))
      names = names.mid(1, names.size() - 2);
    for (const QString& part : names.split(QRegularExpression(QStringLiteral("[,|]")), Qt::SkipEmptyParts)) {
      const auto v = EnumValueByName(e, part.trimmed());
      if (!v)
        throw EConvertError(Format("Invalid property element: %s", {part.trimmed()}));
      bits |= static_cast<quint32>(*v);
    }
  }
  return EnumVariant(property.metaType(), bits);
}

QVariant BoolFromText(const QString& text, const QMetaProperty& property)
{
  // Stricter than XmlTextToBool: 0 and 1 are the accepted numbers, so "2" and "0.5" raise
  // EConvertError.
  if (const auto n = Ordinal(text)) {
    if (*n > 1)
      RaiseInvalidValue(text, property);
    return QVariant(*n == 1);
  }
  const QString t = text.trimmed();
  if (t.compare(u"True", Qt::CaseInsensitive) == 0)
    return QVariant(true);
  if (t.compare(u"False", Qt::CaseInsensitive) == 0)
    return QVariant(false);
  throw EConvertError(Format("Invalid property element: %s", {text}));
}

QVariant NumberFromText(const QString& text, const QMetaProperty& property)
{
  const QMetaType type = property.metaType();
  const QString t = text.trimmed();
  bool ok = false;
  QVariant v;
  if (type.id() == QMetaType::Double || type.id() == QMetaType::Float) {
    const double d = t.toDouble(&ok);
    // A finite number beyond the float range, such as 1e39, is refused here; an infinity given as
    // such passes.
    if (ok && type.id() == QMetaType::Float && std::isfinite(d) &&
        std::abs(d) > double(std::numeric_limits<float>::max()))
      ok = false;
    v = QVariant(d);
  } else if (IsUnsignedType(type)) {
    // A minus sign leaves ok false, so the text is refused below instead of being taken as zero.
    const qulonglong n = t.startsWith(u'-') ? 0 : t.toULongLong(&ok, 10);
    // Parsing is done in 64 bits, so narrower types need their own limit. For one byte it is (1 <<
    // 8) - 1 = 255, and 256 is refused. Types of 64 bits skip the test, because the shift would be
    // undefined.
    const int bits = 8 * type.sizeOf();
    if (ok && bits < 64 && n > (qulonglong(1) << bits) - 1)
      ok = false;
    v = QVariant(n);
  } else {
    const qlonglong n = t.toLongLong(&ok, 10);
    const int bits = 8 * type.sizeOf();
    // For two bytes the bounds are -32768 and 32767.
    if (ok && bits < 64 && (n < -(qlonglong(1) << (bits - 1)) || n > (qlonglong(1) << (bits - 1)) - 1))
      ok = false;
    v = QVariant(n);
  }
  if (!ok || !v.convert(type))
    RaiseInvalidValue(text, property);
  return v;
}

QVariant ValueFromText(const QString& text, const QMetaProperty& property)
{
  // Sets must be tested first, because isEnumType is true for them as well.
  if (property.isFlagType())
    return SetFromText(text, property);
  if (property.isEnumType())
    return EnumFromText(text, property);
  switch (property.metaType().id()) {
  case QMetaType::Bool:
    return BoolFromText(text, property);
  case QMetaType::QString:
    return QVariant(text);
  case QMetaType::QByteArray:
    return QVariant(text.toUtf8());
  case QMetaType::QChar:
    // The text is not trimmed, so a single space is a valid character. Empty text is refused, as
    // is a character that needs two UTF-16 units.
    if (text.size() != 1)
      RaiseInvalidValue(text, property);
    return QVariant(text[0]);
  case QMetaType::Int:
  case QMetaType::UInt:
  case QMetaType::LongLong:
  case QMetaType::ULongLong:
  case QMetaType::Long:
  case QMetaType::ULong:
  case QMetaType::Short:
  case QMetaType::UShort:
  case QMetaType::Char:
  case QMetaType::SChar:
  case QMetaType::UChar:
  case QMetaType::Double:
  case QMetaType::Float:
    return NumberFromText(text, property);
  // Any other type relies on Qt's conversion from a string; a type without one is refused.
  default: {
    QVariant v(text);
    if (!v.convert(property.metaType()))
      RaiseInvalidValue(text, property);
    return v;
  }
  }
}

QString TextOfProperty(const QMetaProperty& property, const QVariant& value)
{
  // True for sets too, so both kinds are written as the number that Ordinal reads back.
  if (property.isEnumType())
    return QString::number(EnumBits(value));
  return VariantToXmlText(value);
}

} // namespace

QMetaProperty TvxPublishedObject::Property(const char* name) const
{
  // Qt's lookup includes the properties of base classes and gives -1 for an unknown name.
  const int index = FMeta->indexOfProperty(name);
  if (index < 0)
    throw EPropertyError(Format("Property %s does not exist", {QString::fromLatin1(name)}));
  return FMeta->property(index);
}

QVariant TvxPublishedObject::Read(const QMetaProperty& property) const
{
  if (!property.isReadable())
    throw EPropertyError(Format("Property %s cannot be read", {QString::fromLatin1(property.name())}));
  // The constructors fill one of the two pointers, so a null FObject means a gadget.
  return FObject ? property.read(FObject) : property.readOnGadget(FGadget);
}

void TvxPublishedObject::CheckWritable(const QMetaProperty& property) const
{
  // FWritable guards the const_cast in the constructors: an object passed as const is refused here
  // even when the property itself has a setter.
  if (!FWritable || !property.isWritable())
    throw EPropertyError(Format("Property %s is read-only", {QString::fromLatin1(property.name())}));
}

void TvxPublishedObject::Write(const QMetaProperty& property, const QVariant& value) const
{
  CheckWritable(property);
  // Qt reports a rejected value by returning false, which becomes an exception so that it cannot
  // go unnoticed.
  const bool done = FObject ? property.write(FObject, value) : property.writeOnGadget(FGadget, value);
  if (!done)
    throw EPropertyError(Format("Cannot set property %s", {QString::fromLatin1(property.name())}));
}

void WritePublishedPropertyToXML(TvxXmlNode root, const QString& path, const TvxPublishedObject& object,
                                 const char* propertyName)
{
  // Reading and converting come first, so a property that cannot be read or stored as text raises
  // before the tree is touched.
  const QMetaProperty property = object.Property(propertyName);
  const QString text = TextOfProperty(property, object.Read(property));
  const QStringList names = SplitPropertyPath(path);
  // The names are checked in a pass of their own. Creating while checking would leave a half-built
  // path behind when a later name is invalid.
  for (const QString& name : names) {
    if (!TvxXmlNode::IsValidName(name))
      throw EXmlError(Format("Invalid XML name \"%s\" in property path \"%s\"", {name, path}));
  }
  TvxXmlNode element = root;
  for (const QString& name : names) {
    // Existing elements are reused: with "a" present, the path "a/b" adds just "b" below it.
    const TvxXmlNode child = element.FirstChildElement(name);
    element = child ? child : CreateNodeParent(element, name);
  }
  CreateNodeParent(element, ValueElementName).SetText(text);
}

void ReadPublishedPropertyFromXML(TvxXmlNode root, const QString& path, const TvxPublishedObject& object,
                                  const char* propertyName)
{
  const QMetaProperty property = object.Property(propertyName);
  // Checked before the path is walked, so a read-only property raises even when nothing is stored
  // for it.
  object.CheckWritable(property);
  TvxXmlNode element = root;
  for (const QString& name : SplitPropertyPath(path)) {
    element = element.FirstChildElement(name);
    if (!element)
      return;
  }
  // A missing or childless "value" element gives an unassigned value, and the property stays as it
  // is.
  const QVariant value = GetValueFromChildNode(element, ValueElementName);
  if (IsUnassigned(value))
    return;
  // A value element holding markup instead of text reads as empty text.
  const QString text = value.typeId() == QMetaType::QString ? value.toString() : QString();
  // The conversion finishes before Write is entered, so text that does not convert never reaches
  // the object.
  object.Write(property, ValueFromText(text, property));
}

} // namespace vx
