/*
 * Converts and compares variants, quotes SQL literals, and searches, replaces and encodes text.
 * The variant functions first sort a value into unassigned, null, text, Boolean or number, and
 * convert only afterwards, because each kind follows its own rule. VariantEquals rests on that
 * sorting, and IsValueLikeVariant rests on VariantEquals, so an EConvertError raised deep inside
 * reaches the outermost caller. The text functions return new strings and leave their arguments
 * alone. Case-insensitive replacement depends on an upper-casing that keeps every character
 * position.
 */
#include "core/utils/VxHelpers.h"

#include "core/base/VxException.h"
#include "core/base/VxFormat.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace vx {

namespace {

QString TypeNameOf(const QVariant& v)
{
  // An invalid variant has no type name to report, so the message gets a fixed word.
  if (IsUnassigned(v))
    return QStringLiteral("Empty");
  return QString::fromLatin1(v.metaType().name());
}

// Being noreturn, it may end a function that returns a value, as at the end of
// ConvertVariantToIntDef.
[[noreturn]] void RaiseVariantConvert(const QVariant& v, const char* target)
{
  throw EConvertError(Format("Could not convert variant of type (%s) into type (%s)",
                             {TypeNameOf(v), QString::fromLatin1(target)}));
}

bool IsFloatVariant(const QVariant& v)
{
  const int id = v.typeId();
  return id == QMetaType::Double || id == QMetaType::Float;
}

bool IsIntegralVariant(const QVariant& v)
{
  switch (v.typeId()) {
  case QMetaType::Int:
  case QMetaType::UInt:
  case QMetaType::LongLong:
  case QMetaType::ULongLong:
  case QMetaType::Short:
  case QMetaType::UShort:
  case QMetaType::Long:
  case QMetaType::ULong:
  case QMetaType::Char:
  case QMetaType::SChar:
  case QMetaType::UChar:
    return true;
  default:
    // Each enumeration type has a type id of its own, so enumerations are recognised by their flag
    // and not by a case above.
    return v.isValid() && (v.metaType().flags() & QMetaType::IsEnumeration);
  }
}

bool IsNumericVariant(const QVariant& v)
{
  return IsFloatVariant(v) || IsIntegralVariant(v);
}

// Texts read as Booleans accept the names and numbers (non-zero is true).
std::optional<bool> TextToBool(const QString& text)
{
  // " TRUE " gives true, "0.0" false and "2" true. "yes" gives no value, which the caller turns
  // into an error.
  const QString t = text.trimmed();
  if (t.compare(u"true", Qt::CaseInsensitive) == 0)
    return true;
  if (t.compare(u"false", Qt::CaseInsensitive) == 0)
    return false;
  bool ok = false;
  const double d = t.toDouble(&ok);
  if (ok)
    return d != 0;
  return std::nullopt;
}

std::optional<double> TextToDouble(const QString& text)
{
  bool ok = false;
  const double d = text.toDouble(&ok);
  return ok ? std::optional<double>(d) : std::nullopt;
}

QString VariantText(const QVariant& v)
{
  if (v.typeId() == QMetaType::QByteArray)
    return QString::fromUtf8(v.toByteArray());
  return v.toString();
}

bool NumbersEqual(const QVariant& a, const QVariant& b)
{
  // One floating-point side turns the whole comparison into doubles, so integers beyond 2^53 may
  // be rounded before they are compared.
  if (IsFloatVariant(a) || IsFloatVariant(b))
    return a.toDouble() == b.toDouble();
  // Only these unsigned types can exceed the signed 64-bit range; smaller ones fit and take the
  // signed comparison at the end.
  const bool ua = a.typeId() == QMetaType::ULongLong || a.typeId() == QMetaType::ULong;
  const bool ub = b.typeId() == QMetaType::ULongLong || b.typeId() == QMetaType::ULong;
  if (ua || ub) {
    // Values above the signed range only equal other unsigned values.
    if (ua && ub)
      return a.toULongLong() == b.toULongLong();
    const QVariant& u = ua ? a : b;
    const QVariant& s = ua ? b : a;
    const qlonglong sv = s.toLongLong();
    // The sign is tested before the cast. Without that, -1 would become 18446744073709551615 and
    // equal that unsigned value.
    return sv >= 0 && static_cast<qulonglong>(sv) == u.toULongLong();
  }
  return a.toLongLong() == b.toLongLong();
}

} // namespace

bool IsNull(const QVariant& v)
{
  // An unassigned variant also reports isNull(), so validity is what separates the two states.
  return v.isValid() && v.isNull();
}

bool IsStringVariant(const QVariant& v)
{
  return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray;
}

bool IsArrayVariant(const QVariant& v)
{
  return v.typeId() == QMetaType::QVariantList || v.typeId() == QMetaType::QStringList;
}

int ConvertVariantToIntDef(const QVariant& value, int defaultValue)
{
  if (IsNull(value))
    return defaultValue;
  if (IsUnassigned(value))
    return 0;
  if (IsStringVariant(value)) {
    bool ok = false;
    // Text is not rounded and does not raise: "2.5" and the too large "3000000000" both give
    // defaultValue.
    const int n = VariantText(value).toInt(&ok, 10);
    return ok ? n : defaultValue;
  }
  if (value.typeId() == QMetaType::Bool)
    return value.toBool() ? 1 : 0;
  if (IsFloatVariant(value)) {
    const double d = value.toDouble();
    // Round half to even, the rule of variant conversions.
    const double r = std::nearbyint(d);
    // Casting a double outside the int range is undefined, so the range is checked first, and on
    // the rounded value: 2147483647.4 still fits, while 2147483647.6 rounds up and raises. NaN and
    // infinities fail the finite test.
    if (!std::isfinite(r) || r < std::numeric_limits<int>::min() || r > std::numeric_limits<int>::max())
      RaiseVariantConvert(value, "Integer");
    return static_cast<int>(r);
  }
  if (IsIntegralVariant(value)) {
    if (value.typeId() == QMetaType::ULongLong || value.typeId() == QMetaType::ULong) {
      // Read as signed, 18446744073709551615 would turn into -1 and pass the range check meant for
      // signed values.
      const qulonglong u = value.toULongLong();
      if (u > static_cast<qulonglong>(std::numeric_limits<int>::max()))
        RaiseVariantConvert(value, "Integer");
      return static_cast<int>(u);
    }
    const qlonglong n = value.toLongLong();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
      RaiseVariantConvert(value, "Integer");
    return static_cast<int>(n);
  }
  RaiseVariantConvert(value, "Integer");
}

bool VariantEquals(const QVariant& a, const QVariant& b)
{
  // Missing values are settled before any conversion: null equals neither 0, an empty text nor an
  // unassigned value, and these comparisons do not raise.
  if (IsUnassigned(a) || IsUnassigned(b))
    return IsUnassigned(a) && IsUnassigned(b);
  if (IsNull(a) || IsNull(b))
    return IsNull(a) && IsNull(b);
  const bool sa = IsStringVariant(a);
  const bool sb = IsStringVariant(b);
  if (sa && sb)
    return VariantText(a) == VariantText(b);
  if (sa || sb) {
    const QVariant& textValue = sa ? a : b;
    const QVariant& other = sa ? b : a;
    const QString text = VariantText(textValue);
    if (other.typeId() == QMetaType::Bool) {
      const auto flag = TextToBool(text);
      // Text that is no Boolean raises instead of counting as false, so "yes" against false is an
      // error and not a match.
      if (!flag)
        RaiseVariantConvert(textValue, "Boolean");
      return *flag == other.toBool();
    }
    // Integer text is compared as an integer first, which keeps large 64-bit values exact. Text
    // such as "12.0" fails here and falls through to the double comparison, where it equals 12.
    if (IsIntegralVariant(other)) {
      bool ok = false;
      const qlonglong n = text.trimmed().toLongLong(&ok, 10);
      if (ok)
        return NumbersEqual(QVariant(n), other);
    }
    if (IsNumericVariant(other)) {
      const auto d = TextToDouble(text);
      if (!d)
        RaiseVariantConvert(textValue, "Double");
      return *d == other.toDouble();
    }
  }
  if (IsNumericVariant(a) && IsNumericVariant(b))
    return NumbersEqual(a, b);
  if (a.typeId() == QMetaType::Bool && b.typeId() == QMetaType::Bool)
    return a.toBool() == b.toBool();
  if (a.metaType() == b.metaType())
    return a == b;
  // Leftover pairs of different types, such as a Boolean and a number, go to Qt's own comparison.
  // Unordered means that the two have no common order, and it raises so that it is not mistaken
  // for "not equal".
  const QPartialOrdering order = QVariant::compare(a, b);
  if (order == QPartialOrdering::Unordered)
    throw EConvertError(
        Format("Cannot compare variants of types (%s) and (%s)", {TypeNameOf(a), TypeNameOf(b)}));
  return order == QPartialOrdering::Equivalent;
}

bool IsValueLikeVariant(const QVariant& value, const QVariant& pattern)
{
  if (IsArrayVariant(pattern)) {
    const QVariantList items = pattern.toList();
    // The search stops at the first match, so the order of the elements decides whether a bad one
    // raises. With the value 5, the list (5, "abc") gives true, but ("abc", 5) raises on its first
    // element.
    return std::any_of(items.begin(), items.end(),
                       [&](const QVariant& item) { return VariantEquals(value, item); });
  }
  // An unassigned pattern matches nothing, not even an unassigned value, although VariantEquals
  // would call those two equal.
  return !IsUnassigned(pattern) && VariantEquals(value, pattern);
}

bool IsIntInArray(int value, std::span<const int> values)
{
  return std::find(values.begin(), values.end(), value) != values.end();
}

TIntegerDynArray ToIntegerDynArray(std::span<const int> values)
{
  return TIntegerDynArray(values.begin(), values.end());
}

QString SQLQuoteStringContent(const QString& text)
{
  QString result = text;
  result.replace(u'\'', QStringLiteral("''"));
  return result;
}

QString SQLQuoteString(const QString& text)
{
  return u'\'' + SQLQuoteStringContent(text) + u'\'';
}

QString SQLUnquoteString(const QString& text)
{
  const qsizetype n = text.size();
  // The length test matters for a single apostrophe, which would otherwise serve as both the
  // opening and the closing quote.
  if (n < 2 || text.front() != u'\'' || text.back() != u'\'')
    return text;
  const QStringView inner = QStringView(text).mid(1, n - 2);
  QString result;
  result.reserve(inner.size());
  qsizetype i = 0;
  while (i < inner.size()) {
    // A pair is consumed as a whole, so its second apostrophe cannot start another pair: three in
    // a row inside the quotes become two.
    if (inner[i] == u'\'' && i + 1 < inner.size() && inner[i + 1] == u'\'') {
      result += u'\'';
      i += 2;
    } else {
      result += inner[i];
      ++i;
    }
  }
  return result;
}

QString UpperCaseSameLength(const QString& text)
{
  QString result;
  result.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      const char32_t cp = QChar::surrogateToUcs4(c, text[i + 1]);
      const char32_t up = QChar::toUpper(cp);
      // Should the upper-case form need only one code unit, the original pair is kept, because a
      // shorter result would shift all later positions. The single-unit branch below guards the
      // opposite case in the same way.
      result += QChar::requiresSurrogates(up) ? QString::fromUcs4(&up, 1) : QString::fromUcs4(&cp, 1);
      ++i;
      continue;
    }
    const char32_t up = QChar::toUpper(char32_t(c.unicode()));
    result += QChar::requiresSurrogates(up) ? c : QChar(char16_t(up));
  }
  return result;
}

bool WideStartsText(const QString& subText, const QString& text)
{
  if (subText.isEmpty())
    return true;
  // left() returns the whole text when it is shorter than subText, and the comparison then fails
  // because the lengths differ.
  return QStringView(text).left(subText.size()).compare(subText, Qt::CaseInsensitive) == 0;
}

bool WideEndsText(const QString& subText, const QString& text)
{
  if (subText.isEmpty())
    return true;
  if (text.size() < subText.size())
    return false;
  return QStringView(text).right(subText.size()).compare(subText, Qt::CaseInsensitive) == 0;
}

QString WideStringReplace(const QString& text, const QString& oldPattern, const QString& newPattern,
                          TReplaceFlags flags)
{
  if (oldPattern.isEmpty())
    return text;
  const bool ignoreCase = flags.testFlag(rfIgnoreCase);
  // The search runs on same-length upper-cased copies, so positions found there
  // index the original text, from which the result is built.
  const QString searchText = ignoreCase ? UpperCaseSameLength(text) : text;
  const QString searchPattern = ignoreCase ? UpperCaseSameLength(oldPattern) : oldPattern;
  QString result;
  qsizetype from = 0;
  while (true) {
    const qsizetype at = searchText.indexOf(searchPattern, from);
    if (at < 0)
      break;
    result += QStringView(text).mid(from, at - from);
    result += newPattern;
    // The search goes on behind the match in the original text, so newPattern is not searched and
    // replacing "a" with "aa" ends. Matches do not overlap: "aaa" with "aa" replaced by "b" gives
    // "ba".
    from = at + oldPattern.size();
    if (!flags.testFlag(rfReplaceAll))
      break;
  }
  result += QStringView(text).mid(from);
  return result;
}

QString HTMLEncodeParams(const QString& text)
{
  static const QString reserved = QStringLiteral("#%*<>[]");
  QString result;
  result.reserve(text.size());
  for (const QChar c : text) {
    const char16_t code = c.unicode();
    // A space becomes %20, é %E9 and € %20AC. The characters & and = pass through and keep their
    // role as separators. The percent sign is itself encoded, so encoding twice turns %20 into
    // %2520.
    if (code >= 33 && code <= 128 && !reserved.contains(c)) {
      result += c;
    } else {
      result += u'%';
      result += QString::number(code, 16).toUpper().rightJustified(2, u'0');
    }
  }
  return result;
}

QDateTime TruncSeconds(const QDateTime& value)
{
  if (!value.isValid())
    return value;
  QDateTime result = value;
  // Setting the time on a copy keeps the date and time zone; a QTime made from hour and minute has
  // zero seconds and milliseconds.
  result.setTime(QTime(value.time().hour(), value.time().minute()));
  return result;
}

} // namespace vx
