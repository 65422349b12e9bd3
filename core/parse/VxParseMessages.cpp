/*
 * Hands each caller its own built-in text back, whatever the key.
 */
#include "core/parse/VxParseMessages.h"

namespace vx {

QString ParseMessage(const char* key, const QString& builtInDefault)
{
  (void)key;
  return builtInDefault;
}

} // namespace vx
