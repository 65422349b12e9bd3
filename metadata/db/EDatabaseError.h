#pragma once

#include "core/base/VxException.h"

namespace vx {

// A failure of the data-access layer: a server or driver error (its message as the
// server gave it), a missing field, a call the dataset's state does not allow.
class EDatabaseError : public Exception {
public:
  using Exception::Exception;
};

} // namespace vx
