#pragma once

#include <QString>

namespace vx {

class TSQLExpressionTypeCast;

// The unquoted string constant a conversion of any form (CAST, CONVERT) takes to typeName,
// brackets around the constant allowed; an empty text for anything else. The type matches
// when it is one word, or a name of one part, equal to typeName ignoring case.
QString TypeCastConstantValue(TSQLExpressionTypeCast* cast, const QString& typeName);

} // namespace vx
