// A plugin over libvorlex, as an application or the designer loads one: it is
// opened with dlopen by a host that links neither Qt nor the library.

#include "core/ast/TSQLSelectStatement.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/parse/EvxSQLError.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"

#include <thread>

namespace {

// 1 when text parses, 0 on a parse error, -1 on anything else.
int ParseOnce(const char* text)
{
  try {
    vx::TvxUniversalSyntaxProvider provider(nullptr);
    vx::TvxBaseSQLContext context;
    context.SetSyntaxProvider(&provider);
    return context.ParseSelect(QString::fromUtf8(text)) ? 1 : 0;
  } catch (const vx::EvxSQLError&) {
    return 0;
  } catch (...) {
    return -1;
  }
}

} // namespace

// Parses text on the calling thread and on a new one (whose thread-locals are
// made after the library was loaded); both results must agree.
extern "C" __attribute__((visibility("default"))) int vx_plugin_parse(const char* text)
{
  const int here = ParseOnce(text);
  int there = -1;
  std::thread t([&] { there = ParseOnce(text); });
  t.join();
  return here == there ? here : -1;
}
