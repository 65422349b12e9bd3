#include "core/parse/EvxSQLError.h"

#include "core/base/VxFormat.h"
#include "core/parse/TvxToken.h"
#include "core/lang/VxMessages.h"

namespace vx {

namespace {

QString WithToken(const QString& message, const TvxToken* token)
{
  if (!token)
    return message;
  return message + QStringLiteral("\r\n") + EvxSQLError::UnexpectedTokenText(*token);
}

} // namespace

QString EvxSQLError::UnexpectedTokenText(const TvxToken& token)
{
  return LocalizedMessage(vxRDUnexpectedTokenAt, {token.Text(), token.Line(), token.Column()});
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
                LocalizedMessage(vxRDUnexpectedToken, {tokenText})),
      FErrorToken(tokenText)
{
}

} // namespace vx
