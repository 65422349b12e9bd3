#pragma once

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <variant>

namespace vx {

// One argument of Format: an integer, a floating-point number, a text or a pointer.
class FormatArg {
public:
  FormatArg(int v) : FValue(std::int64_t(v)) {}
  FormatArg(long v) : FValue(std::int64_t(v)) {}
  FormatArg(long long v) : FValue(std::int64_t(v)) {}
  FormatArg(unsigned v) : FValue(std::int64_t(v)) {}
  FormatArg(unsigned long v) : FValue(std::int64_t(v)) {}
  FormatArg(unsigned long long v) : FValue(std::int64_t(v)) {}
  FormatArg(double v) : FValue(v) {}
  FormatArg(const QString& v) : FValue(v) {}
  FormatArg(const char* v) : FValue(QString::fromUtf8(v)) {}
  FormatArg(const char16_t* v) : FValue(QString::fromUtf16(v)) {}
  template <class T, class = std::enable_if_t<!std::is_same_v<std::remove_cv_t<T>, char> &&
                                              !std::is_same_v<std::remove_cv_t<T>, char16_t>>>
  FormatArg(T* v) : FValue(static_cast<const void*>(v))
  {
  }
  FormatArg(bool) = delete;

  using Value = std::variant<std::int64_t, double, QString, const void*>;
  const Value& Get() const { return FValue; }

private:
  Value FValue;
};

// Delphi-compatible formatting: "%[index:][-][width][.precision]type" with the
// types d, u, x, e, f, g, n, s and p, and "%%" for a percent sign; an index or a
// width of "*" is taken from the arguments. A malformed pattern, a missing
// argument or an argument of the wrong kind raises EFormatError.
QString Format(const QString& pattern, std::initializer_list<FormatArg> args);
QString Format(const QString& pattern, const FormatArg* args, qsizetype count);

} // namespace vx
