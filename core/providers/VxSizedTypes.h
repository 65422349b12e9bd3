#pragma once

#include <QString>

namespace vx {

// Whether a type name is one of the character and binary types whose size is
// written with the type (char, varchar, national character varying, varbinary
// ...), ignoring letter case. The list that most standard dialects share.
bool IsSizedTypeName(const QString& typeName);

} // namespace vx
