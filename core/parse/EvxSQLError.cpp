/*
 * Builds the text of a parse error: the caller's message, then a sentence with the token
 * shortened, while FErrorToken keeps it whole. The base exception takes its message at
 * construction, so WithToken composes it, null token included, before the position and token
 * fields are filled.
 */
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

QString EvxSQLError::MessageTokenText(const QString& text)
{
  // An unterminated string or quoted name runs to the end of the input; the message
  // names its start, ErrorToken keeps all of it.
  if (text.size() <= MaxMessageTokenLength)
    return text;
  // A 70-unit text keeps 60 units before the ellipsis, or 59 when the 60th is a high surrogate,
  // which would otherwise lose its other half.
  qsizetype cut = MaxMessageTokenLength;
  if (text[cut - 1].isHighSurrogate())
    --cut;
  return text.left(cut) + QChar(0x2026);
}

QString EvxSQLError::UnexpectedTokenText(const TvxToken& token)
{
  return LocalizedMessage(vxRDUnexpectedTokenAt,
                          {MessageTokenText(token.Text()), token.Line(), token.Column()});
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
  // Assigned in the body because a delegating constructor cannot also initialise members.
  FErrorKind = errorKind;
}

EvxSQLError::EvxSQLError(const QString& message, const QString& tokenText)
    : Exception(message + QStringLiteral("\r\n") +
                LocalizedMessage(vxRDUnexpectedToken, {MessageTokenText(tokenText)})),
      FErrorToken(tokenText)
{
}

} // namespace vx
