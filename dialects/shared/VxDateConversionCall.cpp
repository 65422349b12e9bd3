/*
 * Writes date values as conversion calls and reads the string back out of such a call. The writing
 * methods share one formatter and differ in the value's text form and in the mask they pair with
 * it; StringOf works on the parsed expression instead and ignores the mask.
 */
#include "dialects/shared/VxDateConversionCall.h"

#include "core/ast/TSQLExpressionFunctions.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TastToken.h"
#include "core/ast/VxLogicalTransforms.h"
#include "core/utils/VxHelpers.h"

#include <QDateTime>

namespace vx {

namespace {

QString Call(const char* function, const QString& text, const char* mask)
{
  // One arg call fills all three places without rescanning inserted text, so percent signs in a
  // mask stay as written.
  return QStringLiteral("%1('%2', '%3')").arg(QLatin1String(function), text, QLatin1String(mask));
}

} // namespace

QString TvxDateConversionCall::Date(const QDate& value) const
{
  // The text form is fixed here, so DateMask must describe year-month-day with hyphens.
  return Call(FunctionName, value.toString(QStringLiteral("yyyy-MM-dd")), DateMask);
}

QString TvxDateConversionCall::Time(const QTime& value) const
{
  return Call(FunctionName, value.toString(QStringLiteral("HH:mm:ss")), TimeMask);
}

QString TvxDateConversionCall::DateTime(const QDateTime& value) const
{
  // 2024-01-31 08:30:00 keeps its time and takes DateTimeMask; 2024-01-31 00:00:00 goes through
  // Date and takes DateMask.
  if (value.time() != QTime(0, 0))
    return Call(FunctionName, value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), DateTimeMask);
  return Date(value.date());
}

QString TvxDateConversionCall::StringOf(TSQLExpressionItem* expression) const
{
  const auto* call = dynamic_cast<TSQLExpressionFunction*>(ExpressionRemoveBrackets(expression));
  // A name of more than one part, such as one with a schema, is refused even if its last part
  // matches.
  if (!call || !call->Name() || call->Name()->GetCount() != 1 ||
      call->Name()->GetQualifiedNameWithoutQuotes().compare(QLatin1String(FunctionName),
                                                            Qt::CaseInsensitive) != 0 ||
      !call->Arguments() || call->Arguments()->GetCount() == 0)
    return {};
  const auto* constant = dynamic_cast<TSQLExpressionConstant*>(
      ExpressionRemoveBrackets(dynamic_cast<TSQLExpressionItem*>(call->Arguments()->GetItems(0))));
  // Brackets around the argument are allowed too, but a constant of several tokens is not.
  if (!constant || constant->GetCount() != 1)
    return {};
  const auto* text = dynamic_cast<const TastTokenString*>(constant->GetItems(0));
  return text ? SQLUnquoteString(text->Token()) : QString();
}

} // namespace vx
