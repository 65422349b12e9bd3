/*
 * Expands patterns with percent specifiers into text. Run copies plain characters and, for each
 * specifier, reads an optional argument index, alignment, width and precision before FormatOne
 * converts one argument. The cursor FNext is shared by explicit indexes, "*" values and
 * conversions, so the order in which the parts are read decides which argument each one gets. A
 * malformed pattern, a missing argument or one of the wrong type ends in EFormatError.
 */
#include "core/base/VxFormat.h"

#include "core/base/VxException.h"

#include <cmath>
#include <cstdio>

namespace vx {
namespace {

// Holds the pattern by reference and the arguments by pointer, so it must not outlive the Format
// call. FNext is not reset, so an instance serves a single Run.
class Formatter {
public:
  Formatter(const QString& pattern, const FormatArg* args, qsizetype count)
      : FPattern(pattern), FArgs(args), FCount(count)
  {
  }

  QString Run();

private:
  [[noreturn]] void Invalid() const
  {
    throw EFormatError(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(FPattern));
  }
  [[noreturn]] void Missing() const
  {
    throw EFormatError(QStringLiteral("No argument for format '%1'").arg(FPattern));
  }

  const FormatArg& NextArg()
  {
    // Checked at every read, because an explicit index can place the cursor beyond the last
    // argument.
    if (FNext >= FCount)
      Missing();
    return FArgs[FNext++];
  }

  // A run of digits or "*" (taken from the arguments); -1 when there is none.
  int ReadNumber(qsizetype& i)
  {
    if (i < FPattern.size() && FPattern[i] == u'*') {
      ++i;
      const auto* v = std::get_if<std::int64_t>(&NextArg().Get());
      if (!v)
        Invalid();
      return int(*v);
    }
    if (i >= FPattern.size() || !FPattern[i].isDigit())
      return -1;
    qint64 n = 0;
    while (i < FPattern.size() && FPattern[i].isDigit()) {
      n = n * 10 + FPattern[i].digitValue();
      // Testing after each digit stops a long run of digits before n can overflow.
      if (n > 1'000'000)
        Invalid();
      ++i;
    }
    return int(n);
  }

  QString FormatOne(QChar type, int precision);

  const QString& FPattern;
  const FormatArg* FArgs;
  qsizetype FCount;
  qsizetype FNext = 0;
};

QString Digits(std::uint64_t v, int base)
{
  return QString::number(v, base).toUpper();
}

QString PadLeft(QString s, int width, QChar fill)
{
  // Text that is already wide enough is returned whole, never cut.
  if (s.size() < width)
    s.prepend(QString(width - s.size(), fill));
  return s;
}

// Groups the integral digits of a fixed-point text by thousands.
QString GroupThousands(const QString& fixed)
{
  qsizetype start = fixed.startsWith(u'-') ? 1 : 0;
  qsizetype end = fixed.indexOf(u'.');
  if (end < 0)
    end = fixed.size();
  QString out = fixed.left(start);
  for (qsizetype i = start; i < end; ++i) {
    // A comma goes in wherever a multiple of three digits remains: "-1234567.89" has six left
    // before the 2 and three before the 5, giving "-1,234,567.89".
    if (i > start && (end - i) % 3 == 0)
      out += u',';
    out += fixed[i];
  }
  return out + fixed.mid(end);
}

// Scientific notation as Delphi writes it: "-d.dddE+ddd", precision significant digits.
QString Scientific(double v, int precision)
{
  if (precision < 1 || precision > 18)
    precision = 15;
  char buf[64];
  // One significant digit stands before the point, hence the minus one: 1500 with precision 3
  // prints as "1.50E+03" and leaves this function as "1.50E+003".
  std::snprintf(buf, sizeof buf, "%.*E", precision - 1, v);
  QString s = QString::fromLatin1(buf);
  const qsizetype e = s.indexOf(u'E');
  // Infinity and NaN are printed without an exponent and returned as they are.
  if (e < 0)
    return s;
  QString mantissa = s.left(e);
  QString exp = s.mid(e + 1);
  const QChar sign = exp[0] == u'-' ? u'-' : u'+';
  exp.remove(0, (exp[0] == u'-' || exp[0] == u'+') ? 1 : 0);
  return mantissa + u'E' + sign + PadLeft(exp, 3, u'0');
}

// Shortest form with at most precision significant digits.
QString General(double v, int precision)
{
  if (precision < 1 || precision > 18)
    precision = 15;
  // Zero has no finite logarithm, so it must not reach the exponent calculation.
  if (v == 0)
    return QStringLiteral("0");
  const int exponent = int(std::floor(std::log10(std::fabs(v))));
  // With precision 15, 2.5e16 has exponent 16 and takes this branch: the trailing zeros of the
  // mantissa go, "+016" is read as 16, and the result is "2.5E16".
  if (exponent < -5 || exponent >= precision) {
    QString s = Scientific(v, precision);
    const qsizetype e = s.indexOf(u'E');
    QString mantissa = s.left(e);
    if (mantissa.contains(u'.')) {
      while (mantissa.endsWith(u'0'))
        mantissa.chop(1);
      if (mantissa.endsWith(u'.'))
        mantissa.chop(1);
    }
    // The general form writes the exponent plainly: 1E20, 1E-7.
    const int exp = s.mid(e + 1).toInt();
    return mantissa + u'E' + QString::number(exp);
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*g", precision, v);
  return QString::fromLatin1(buf);
}

QString Formatter::FormatOne(QChar type, int precision)
{
  // The argument is taken before the type letter is examined, so an unknown letter with no
  // argument left is reported as a missing argument.
  const FormatArg::Value& value = NextArg().Get();
  switch (type.toLower().unicode()) {
  case u'd':
  case u'u':
  case u'x': {
    const auto* v = std::get_if<std::int64_t>(&value);
    if (!v)
      Invalid();
    const QChar t = type.toLower();
    const bool negative = t == u'd' && *v < 0;
    // Negating as unsigned also works for the smallest 64-bit integer, whose magnitude does not
    // fit the signed type. For "u" and "x" a negative value keeps its bit pattern, so -1 in
    // hexadecimal is sixteen F digits.
    std::uint64_t magnitude = negative ? std::uint64_t(0) - std::uint64_t(*v) : std::uint64_t(*v);
    QString digits = Digits(magnitude, t == u'x' ? 16 : 10);
    // For integers the precision is a minimum digit count, and the sign is added afterwards: -5
    // with precision 3 gives "-005".
    if (precision > 0)
      digits = PadLeft(digits, precision, u'0');
    return negative ? u'-' + digits : digits;
  }
  case u's': {
    const auto* v = std::get_if<QString>(&value);
    if (!v)
      Invalid();
    // For strings the precision is a maximum length; -1 means that none was given.
    return precision >= 0 && precision < v->size() ? v->left(precision) : *v;
  }
  case u'p': {
    const auto* v = std::get_if<const void*>(&value);
    if (!v)
      Invalid();
    return PadLeft(Digits(reinterpret_cast<std::uintptr_t>(*v), 16), int(sizeof(void*) * 2), u'0');
  }
  case u'e':
  case u'f':
  case u'g':
  case u'n': {
    const auto* v = std::get_if<double>(&value);
    if (!v)
      Invalid();
    const QChar t = type.toLower();
    if (t == u'e')
      return Scientific(*v, precision);
    if (t == u'g')
      return General(*v, precision);
    const int decimals = precision < 0 ? 2 : std::min(precision, 18);
    const QString fixed = QString::number(*v, 'f', decimals);
    return t == u'n' ? GroupThousands(fixed) : fixed;
  }
  default:
    Invalid();
  }
}

QString Formatter::Run()
{
  QString out;
  out.reserve(FPattern.size() + 16);
  qsizetype i = 0;
  while (i < FPattern.size()) {
    const QChar c = FPattern[i++];
    if (c != u'%') {
      out += c;
      continue;
    }
    if (i >= FPattern.size())
      Invalid();
    if (FPattern[i] == u'%') {
      out += u'%';
      ++i;
      continue;
    }
    // An explicit index sets the argument position for this and the following specifiers.
    qsizetype save = i;
    // Digits here may be an index or a width, and only a following colon tells which. For "%5d"
    // there is none, so the position goes back and the 5 is read again as the width.
    int number = ReadNumber(i);
    if (number >= 0 && i < FPattern.size() && FPattern[i] == u':') {
      // Later specifiers continue from here: "%1:s %s" uses arguments 1 and 2, counted from zero.
      FNext = number;
      ++i;
    } else {
      if (number >= 0 && save < FPattern.size() && FPattern[save] == u'*')
        --FNext; // "*" consumed an argument that is a width; re-read it below
      i = save;
    }
    bool leftAlign = false;
    if (i < FPattern.size() && FPattern[i] == u'-') {
      leftAlign = true;
      ++i;
    }
    const int width = ReadNumber(i);
    int precision = -1;
    if (i < FPattern.size() && FPattern[i] == u'.') {
      ++i;
      precision = ReadNumber(i);
      // A point without digits means precision 0, unlike no point at all, which leaves -1 and the
      // defaults of each type.
      if (precision < 0)
        precision = 0;
    }
    if (i >= FPattern.size())
      Invalid();
    QString piece = FormatOne(FPattern[i++], precision);
    // The width only pads: 42 under "%-5d" gets three spaces after it, and longer text stays
    // uncut.
    if (width > piece.size()) {
      const QString fill(width - piece.size(), u' ');
      piece = leftAlign ? piece + fill : fill + piece;
    }
    out += piece;
  }
  return out;
}

} // namespace

QString Format(const QString& pattern, const FormatArg* args, qsizetype count)
{
  return Formatter(pattern, args, count).Run();
}

QString Format(const QString& pattern, std::initializer_list<FormatArg> args)
{
  return Format(pattern, args.begin(), qsizetype(args.size()));
}

} // namespace vx
