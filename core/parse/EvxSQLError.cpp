#include "core/parse/EvxSQLError.h"

#include "core/base/VxFormat.h"
#include "core/parse/TvxToken.h"
#include "core/parse/VxParseMessages.h"

namespace vx {

namespace {

// A translated pattern that does not fit its arguments must not turn the
// report of a parse error into a different error.
QString SafeFormat(const char* key, const QString& builtIn, std::initializer_list<FormatArg> args)
{
  try {
    return Format(ParseMessage(key, builtIn), args);
  } catch (const EFormatError&) {
    return Format(builtIn, args);
  }
}

QString WithToken(const QString& message, const TvxToken* token)
{
  if (!token)
    return message;
  return message + QStringLiteral("\r\n") + EvxSQLError::UnexpectedTokenText(*token);
}

} // namespace

QString EvxSQLError::UnexpectedTokenText(const TvxToken& token)
{
  return SafeFormat("vxRDUnexpectedTokenAt",
                    QStringLiteral(" Unexpected token \"%0:s\" at line %1:d, pos %2:d"),
                    {token.Text(), token.Line(), token.Column()});
}

EvxSQLError::EvxSQLError(const QString& message, const TvxToken* token) : Exception(WithToken(message, token))
{
  if (token) {
    FErrorPos = TvxPos{token->Offset(), token->Column(), token->Line()};
    FErrorToken = token->Text();
  }
}

EvxSQLError::EvxSQLError(const QString& message, const TvxToken* token, TvxParseErrorKind errorKind)
    : EvxSQLError(message, token)
{
  FErrorKind = errorKind;
}

EvxSQLError::EvxSQLError(const QString& message, const QString& tokenText)
    : Exception(message + QStringLiteral("\r\n") +
                SafeFormat("vxRDUnexpectedToken", QStringLiteral(" Unexpected token \"%s\""), {tokenText})),
      FErrorToken(tokenText)
{
}

} // namespace vx
