#pragma once

#include "core/builder/TSQLVavezarSelectFormat.h"

// The getter and the setter of one option held in field F<Name>: the setter stores
// and reports a change only when the value differs.
#define VX_OPTION_PROPERTY(Type, Name)                                                                       \
  Type Name() const                                                                                          \
  {                                                                                                          \
    return F##Name;                                                                                          \
  }                                                                                                          \
  void Set##Name(const Type& value)                                                                          \
  {                                                                                                          \
    ::vx::detail::SetOption(*this, F##Name, value);                                                          \
  }

// An option written directly, without a change report.
#define VX_PLAIN_OPTION_PROPERTY(Type, Name)                                                                 \
  Type Name() const                                                                                          \
  {                                                                                                          \
    return F##Name;                                                                                          \
  }                                                                                                          \
  void Set##Name(const Type& value)                                                                          \
  {                                                                                                          \
    F##Name = value;                                                                                         \
  }
