#pragma once

#include <QString>

namespace vx {

// The demo's own texts in the current language of the library's language manager: the
// translation the demo keeps for each built-in language (a language file counts as the
// built-in language of its name), else the English text given.
QString DemoText(const char* english);

} // namespace vx
