#pragma once

#include <QByteArray>
#include <QString>

#include "core/base/VxException.h"

namespace vx {

// A file, resource or stream that cannot be opened, read or written.
class EStreamError : public Exception {
 public:
  using Exception::Exception;
};

// Resources compiled into the library are found by a type and a name, such as
// ("LANGUAGE", "ENGLISH.LNG"); both are compared without regard to case, as stored
// upper-case under ":/vx/<TYPE>/<NAME>".
QString ResourcePath(const QString& type, const QString& name);
bool FindResource(const QString& type, const QString& name);
// The resource's bytes; raises EStreamError "Resource NAME not found" when it is missing.
QByteArray LoadResource(const QString& type, const QString& name);

// Registers the library's resources with Qt. Safe to call more than once; the functions
// above call it themselves.
void InitializeResources();

} // namespace vx
