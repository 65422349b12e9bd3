#pragma once

#include <QString>

namespace vx {

// The single lookup of every localized text of the parsing core. It returns the
// built-in default until the product localizer is wired in here.
//
// Keys used by the parsing core:
//   vxRDUnexpectedTokenAt  " Unexpected token \"%0:s\" at line %1:d, pos %2:d"
//   vxRDUnexpectedToken    " Unexpected token \"%s\""
//   vxRDNestingTooDeep     "The statement is nested too deeply."
//   vxRDStatementTooComplex "The statement is too complex to parse."
//   vxRDTextTooLong        "The SQL text is too long."
QString ParseMessage(const char* key, const QString& builtInDefault);

} // namespace vx
