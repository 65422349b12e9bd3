/*
 * Runs the library's one-time setup through a once flag, so threads that call together wait until
 * the registrations are done.
 */
#include "model/VxInitialize.h"

#include "core/providers/TvxSyntaxProvidersList.h"
#include "dialects/VxDialects.h"
#include "model/TvxPrepareAndFixupVisitor.h"

#include <mutex>

namespace vx {

void initialize()
{
  static std::once_flag once;
  std::call_once(once, [] {
    InstallBuiltinSyntaxProviders();
    SyntaxProvidersList();
    RegisterNameBinding();
  });
}

} // namespace vx
