#pragma once

#include <cstdint>

namespace vx {

// Direction of a procedure parameter. The numbers are persisted (the parameter's
// "param_type" element stores them), so they must never change.
enum class TParamType : std::uint8_t {
  ptUnknown = 0,
  ptInput = 1,
  ptOutput = 2,
  ptInputOutput = 3,
  ptResult = 4,
};

inline constexpr int ParamTypeCount = 5;

// The direction with the given number, or ptUnknown for a number that names none.
constexpr TParamType ParamTypeFromOrdinal(long long ordinal)
{
  return ordinal >= 0 && ordinal < ParamTypeCount ? TParamType(ordinal) : TParamType::ptUnknown;
}

} // namespace vx
