// A plugin over libvorlex, as an application or the designer loads one: it is
// opened with dlopen by a host that links neither Qt nor the library.

#include "core/ast/TSQLSelectStatement.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/parse/EvxSQLError.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "core/providers/TvxSyntaxProvidersList.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"

#include <QStringList>

#include <string>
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

// The registered syntax providers' class names, comma-separated, as the plugin sees
// them without ever running vx::initialize(): loading the library registers them.
extern "C" __attribute__((visibility("default"))) const char* vx_plugin_dialects()
{
  static const std::string names = [] {
    QStringList l;
    const vx::TvxSyntaxProvidersList& list = vx::SyntaxProvidersList();
    for (int i = 0; i < list.GetCount(); ++i)
      l << vx::TvxBaseSyntaxProvider::ClassNameOf(list.GetItems(i));
    return l.join(u',').toStdString();
  }();
  return names.c_str();
}
