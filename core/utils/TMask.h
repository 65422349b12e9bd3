#pragma once

#include "core/base/TPersistent.h"
#include "core/base/VxException.h"

#include <QChar>
#include <QString>

#include <vector>

namespace vx {

// A mask with more than MaxAnyTextElements positions after an any-text wildcard.
class EInvalidMask : public Exception {
 public:
  EInvalidMask() : Exception(QStringLiteral("Invalid Mask")) {}
};

// A mask that compiles to more than MaxMaskElements elements.
class EMaskRangeError : public Exception {
 public:
  using Exception::Exception;
};

// A wildcard mask, compiled once and matched against names. The caller picks the
// two wildcards: anyChar stands for exactly one character, anyText for any run of
// characters (possibly none). Text between double quotes or between [ and ] is
// literal, wildcards included. A wildcard for one character right after the one for
// any text is dropped, so "%_" behaves as "%" (stored masks rely on it).
class TMask : public TObject {
 public:
  // Limits of a compiled mask; the end marker counts as an element.
  static constexpr int MaxAnyTextElements = 30;
  static constexpr int MaxMaskElements = 129;

  enum class TMaskElementKind { mekLiteral, mekAnyChar };

  struct TMaskElement {
    // An any-text wildcard stands before this element.
    bool AfterAnyText = false;
    TMaskElementKind Kind = TMaskElementKind::mekLiteral;
    // The character of a literal; code 0 in the end marker.
    QChar Literal;
  };

  // Raises EInvalidMask or EMaskRangeError when the mask exceeds the limits.
  TMask(const QString& mask, QChar anyChar, QChar anyText);

  bool Matches(const QString& text, bool caseSensitive) const;

  // The compiled elements, the end marker last.
  const std::vector<TMaskElement>& Elements() const { return FElements; }
  int ElementCount() const { return static_cast<int>(FElements.size()); }

 private:
  std::vector<TMaskElement> FElements;
};

// Compiles the mask and matches the text once.
bool MatchesMask(const QString& text, const QString& mask, bool caseSensitive, QChar anyChar, QChar anyText);

} // namespace vx
