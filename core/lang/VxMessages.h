#pragma once

#include "core/base/VxFormat.h"
#include "core/lang/VxMessageList.h"

#include <QString>

#include <initializer_list>
#include <span>

namespace vx {

// A product message: its key in the "Vorlex" section and its built-in English text.
struct TvxMessageKey {
  const char* Key;
  const char16_t* Default;

  QString KeyName() const { return QString::fromLatin1(Key); }
  QString DefaultText() const { return QString::fromUtf16(Default); }
};

// One constant per message, named as its key: vx::vxRDBadSelectStatement, ...
#define VX_DECLARE_PRODUCT_MESSAGE(key, text) inline constexpr TvxMessageKey key{#key, text};
VX_PRODUCT_MESSAGES(VX_DECLARE_PRODUCT_MESSAGE)
#undef VX_DECLARE_PRODUCT_MESSAGE

// Every product message, in the order of the built-in language files.
std::span<const TvxMessageKey> ProductMessages();
// The message with that key, or null.
const TvxMessageKey* FindProductMessage(QStringView key);

// The message in the current language, or its built-in text when the language has none:
//   throw EVorlexError(LocalizedMessage(vxRDBadObjectName));
//   LocalizedMessage(vxRDNoConnectionObject, {"Connection"})
// The second form formats the text with vx::Format; a translated pattern that does not
// fit the arguments falls back to the built-in one. Safe on any thread.
QString LocalizedMessage(const TvxMessageKey& message);
QString LocalizedMessage(const TvxMessageKey& message, std::initializer_list<FormatArg> args);

} // namespace vx
