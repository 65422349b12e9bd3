#pragma once

// Dates, times and timestamps written as a call that converts a string by a mask,
// to_date('2024-01-31', 'YYYY-MM-DD') or str_to_date('2024-01-31', '%Y-%m-%d'), and the
// string read back from such a call.

#include <QString>

class QDate;
class QDateTime;
class QTime;

namespace vx {

class TSQLExpressionItem;

struct TvxDateConversionCall {
  const char* FunctionName;
  const char* DateMask;
  const char* TimeMask;
  const char* DateTimeMask;

  QString Date(const QDate& value) const;
  QString Time(const QTime& value) const;
  // A timestamp at midnight is written as its date.
  QString DateTime(const QDateTime& value) const;
  // The string of a call of FunctionName whose first argument is a string, brackets
  // around the call allowed; empty for anything else.
  QString StringOf(TSQLExpressionItem* expression) const;
};

} // namespace vx
