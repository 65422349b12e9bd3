/*
 * Reads a column's value from its dataset's current record and converts it to the type a caller
 * asks for. The As... methods start from Value, which goes through TDataSet::CurrentValue, so
 * nothing is cached and the result changes as the cursor moves. The text and integer rules sit in
 * VarToText and VarToLargeInt, which also work on values without a field. Null turns into an empty
 * text, zero or false, while a value with no number or boolean form raises EConvertError.
 */
#include "metadata/db/TField.h"

#include "core/base/VxException.h"
#include "core/utils/VxHelpers.h"
#include "metadata/db/TDataSet.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cmath>
#include <limits>

namespace vx {

namespace {

QString TimeText(const QTime& time)
{
  // 10:05:00 is written without a fraction; with 250 milliseconds it becomes 10:05:00.250.
  return time.toString(time.msec() ? QStringLiteral("hh:mm:ss.zzz") : QStringLiteral("hh:mm:ss"));
}

EConvertError NotAnInteger(const QVariant& value)
{
  return EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(VarToText(value)));
}

} // namespace

TField::TField(TDataSet& dataSet, int index, const TFieldDef& def)
    : FDataSet(&dataSet), FIndex(index), FDef(def)
{
}

QVariant TField::Value() const
{
  QVariant value = FDataSet->CurrentValue(FIndex);
  // An unassigned value from the backend becomes null, so callers have one kind of missing value
  // to test for.
  return value.isValid() ? value : VarNull();
}

bool TField::IsNull() const
{
  // Qualified because the member IsNull hides the free function of the same name.
  return vx::IsNull(Value());
}

QString TField::AsString() const
{
  return VarToText(Value());
}

int TField::AsInteger() const
{
  const QVariant value = Value();
  const qint64 result = VarToLargeInt(value);
  // Checked in 64 bits before the cast: 2147483648 raises here instead of wrapping to a negative
  // number.
  if (result < std::numeric_limits<int>::min() || result > std::numeric_limits<int>::max())
    throw NotAnInteger(value);
  return int(result);
}

qint64 TField::AsLargeInt() const
{
  return VarToLargeInt(Value());
}

double TField::AsFloat() const
{
  const QVariant value = Value();
  if (vx::IsNull(value))
    return 0.0;
  if (IsStringVariant(value)) {
    bool ok = false;
    const double result = value.toString().trimmed().toDouble(&ok);
    if (!ok)
      throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(value.toString()));
    return result;
  }
  bool ok = false;
  const double result = value.toDouble(&ok);
  if (!ok)
    throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(VarToText(value)));
  return result;
}

bool TField::AsBoolean() const
{
  const QVariant value = Value();
  if (vx::IsNull(value))
    return false;
  if (IsStringVariant(value)) {
    const QString text = value.toString().trimmed();
    for (const char* yes : {"true", "yes", "1", "t", "y"})
      if (text.compare(QLatin1String(yes), Qt::CaseInsensitive) == 0)
        return true;
    for (const char* no : {"false", "no", "0", "f", "n"})
      if (text.compare(QLatin1String(no), Qt::CaseInsensitive) == 0)
        return false;
    // A text outside both lists raises, so the text "2" fails here while the integer 2 gives true
    // below.
    throw EConvertError(QStringLiteral("'%1' is not a valid boolean value").arg(text));
  }
  if (value.typeId() == QMetaType::Bool)
    return value.toBool();
  return VarToLargeInt(value) != 0;
}

QString VarToText(const QVariant& value)
{
  if (!value.isValid() || IsNull(value))
    return QString();
  switch (value.typeId()) {
  case QMetaType::Bool:
    return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
  case QMetaType::Double:
    return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
  case QMetaType::Float:
    return QString::number(double(value.toFloat()), 'g', QLocale::FloatingPointShortest);
  case QMetaType::QDate:
    return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
  case QMetaType::QTime:
    return TimeText(value.toTime());
  case QMetaType::QDateTime: {
    const QDateTime dateTime = value.toDateTime();
    return dateTime.date().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') +
           TimeText(dateTime.time());
  }
  case QMetaType::QByteArray:
    return QString::fromUtf8(value.toByteArray());
  default:
    return value.toString();
  }
}

qint64 VarToLargeInt(const QVariant& value)
{
  if (!value.isValid() || IsNull(value))
    return 0;
  bool ok = false;
  qint64 result = 0;
  switch (value.typeId()) {
  case QMetaType::Bool:
    return value.toBool() ? 1 : 0;
  case QMetaType::Double:
  case QMetaType::Float: {
    const double d = value.toDouble();
    // The limit lies just under 2^63 (about 9.223e18), so the rounded result fits qint64; NaN and
    // infinities are refused too.
    if (!std::isfinite(d) || std::fabs(d) >= 9.2e18)
      throw NotAnInteger(value);
    return qint64(std::llround(d));
  }
  case QMetaType::QString:
  case QMetaType::QByteArray: {
    const QString text = value.toString().trimmed();
    result = text.toLongLong(&ok);
    if (!ok) {
      // A driver may give a numeric column as text with a fraction ("12.00").
      const double d = text.toDouble(&ok);
      if (!ok || !std::isfinite(d) || std::fabs(d) >= 9.2e18)
        throw NotAnInteger(value);
      // "12.50" fails toLongLong, reads as 12.5 and gives 13; "-12.50" gives -13.
      return qint64(std::llround(d));
    }
    return result;
  }
  case QMetaType::ULongLong: {
    const qulonglong u = value.toULongLong();
    // Anything above 9223372036854775807 would turn negative in the cast.
    if (u > qulonglong(std::numeric_limits<qint64>::max()))
      throw NotAnInteger(value);
    return qint64(u);
  }
  default:
    result = value.toLongLong(&ok);
    if (!ok)
      throw NotAnInteger(value);
    return result;
  }
}

} // namespace vx
