/*
 * Expands the product message list into a table, finds entries in it by key, and reads a message's
 * text through the localizer with the built-in English as the default. The formatting overload
 * starts from the plain one.
 */
#include "core/lang/VxMessages.h"

#include "core/base/VxException.h"
#include "core/lang/TvxRDLocalizer.h"

namespace vx {

namespace {

#define VX_PRODUCT_MESSAGE_ROW(key, text) key,
constexpr TvxMessageKey AllMessages[] = {VX_PRODUCT_MESSAGES(VX_PRODUCT_MESSAGE_ROW)};
#undef VX_PRODUCT_MESSAGE_ROW

} // namespace

std::span<const TvxMessageKey> ProductMessages()
{
  return AllMessages;
}

const TvxMessageKey* FindProductMessage(QStringView key)
{
  for (const TvxMessageKey& m : AllMessages)
    if (key == QLatin1String(m.Key))
      return &m;
  return nullptr;
}

QString LocalizedMessage(const TvxMessageKey& message)
{
  return DaderVavezarLocalizer()->ReadWideString(message.KeyName(), message.DefaultText());
}

QString LocalizedMessage(const TvxMessageKey& message, std::initializer_list<FormatArg> args)
{
  const QString pattern = LocalizedMessage(message);
  const QString builtIn = message.DefaultText();
  // Equal texts leave nothing to fall back to, so a formatting error here reaches the caller.
  if (pattern == builtIn)
    return Format(builtIn, args);
  // A broken translation must not turn the message into a formatting error.
  try {
    return Format(pattern, args);
  } catch (const EFormatError&) {
    return Format(builtIn, args);
  }
}

} // namespace vx
