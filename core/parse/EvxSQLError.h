#pragma once

#include "core/base/VxException.h"

#include <QString>

#include <cstddef>

namespace vx {

class TvxToken;

// Position of a token in the SQL text: offset in UTF-16 code units (0-based),
// column and line (1-based).
struct TvxPos {
  int Offset = 0;
  int Column = 0;
  int Line = 0;
  friend bool operator==(const TvxPos&, const TvxPos&) = default;
};

enum class TvxParseErrorKind { ekNotSelectStatement, ekInvalidSelectStatement, ekNotASingleSelectStatement };
using enum TvxParseErrorKind;

// The error of every failed parse: the message ends with a localized sentence
// naming the offending token, whose text and position are kept apart.
class EvxSQLError : public Exception {
public:
  // With a token: message, CR LF, and the unexpected-token sentence with the
  // token's text, line and column. Without one: the message alone, position
  // (-1, -1, 0).
  EvxSQLError(const QString& message, const TvxToken* token);
  EvxSQLError(const QString& message, const TvxToken* token, TvxParseErrorKind errorKind);
  EvxSQLError(const QString& message, std::nullptr_t)
      : EvxSQLError(message, static_cast<const TvxToken*>(nullptr))
  {
  }
  // Only the token's text is known: message, CR LF, the short sentence.
  EvxSQLError(const QString& message, const QString& tokenText);

  const TvxPos& ErrorPos() const { return FErrorPos; }
  const QString& ErrorToken() const { return FErrorToken; }
  TvxParseErrorKind ErrorKind() const { return FErrorKind; }
  void SetErrorKind(TvxParseErrorKind v) { FErrorKind = v; }

  // The sentence "Unexpected token ... at line ..., pos ..." for a token, as the
  // error message and the error lists of fragment parses use it.
  static QString UnexpectedTokenText(const TvxToken& token);
  // A token's text as a message shows it: cut after MaxMessageTokenLength UTF-16
  // units (never inside a surrogate pair), followed by an ellipsis.
  static QString MessageTokenText(const QString& text);
  static constexpr qsizetype MaxMessageTokenLength = 60;

private:
  TvxPos FErrorPos{-1, -1, 0};
  QString FErrorToken;
  TvxParseErrorKind FErrorKind = ekNotSelectStatement;
};

} // namespace vx
