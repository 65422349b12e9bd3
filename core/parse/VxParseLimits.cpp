#include "core/parse/VxParseLimits.h"

#include <pthread.h>

namespace vx {

namespace {

const char* ComputeStackLimit()
{
  pthread_attr_t attr;
  if (pthread_getattr_np(pthread_self(), &attr) != 0)
    return nullptr;
  void* addr = nullptr;
  std::size_t size = 0;
  const int rc = pthread_attr_getstack(&attr, &addr, &size);
  pthread_attr_destroy(&attr);
  if (rc != 0 || !addr || size <= 2 * ParseStackReserve)
    return nullptr;
  // The stack grows downwards from addr + size; keep a reserve for unwinding
  // and whatever runs after the parse gives up.
  std::size_t reserve = size / 8;
  if (reserve < ParseStackReserve)
    reserve = ParseStackReserve;
  return static_cast<const char*>(addr) + reserve;
}

} // namespace

const char* ParseStackLimit()
{
  thread_local const char* limit = ComputeStackLimit();
  return limit;
}

} // namespace vx
