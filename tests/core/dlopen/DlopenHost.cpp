// Loads the plugin given on the command line with dlopen, parses through it and
// reads the registered dialects (filled by loading the library alone).
// The test runs it with no static TLS to spare for loaded libraries: a
// library with initial-exec thread-locals fails to load there.

#include <dlfcn.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s PLUGIN\n", argv[0]);
    return 2;
  }
  void* plugin = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!plugin) {
    std::fprintf(stderr, "dlopen: %s\n", dlerror());
    return 1;
  }
  using Parse = int (*)(const char*);
  auto parse = reinterpret_cast<Parse>(dlsym(plugin, "vx_plugin_parse"));
  if (!parse) {
    std::fprintf(stderr, "dlsym: %s\n", dlerror());
    return 1;
  }
  const int good = parse("SELECT a, b + 1 FROM t WHERE c IN (1, 2) ORDER BY a");
  const int bad = parse("SELECT a FROM t WHERE");
  if (good != 1 || bad != 0) {
    std::fprintf(stderr, "parse results %d and %d, expected 1 and 0\n", good, bad);
    return 1;
  }
  // The registry is filled by loading the library alone, in its fixed order.
  using Names = const char* (*)();
  auto dialects = reinterpret_cast<Names>(dlsym(plugin, "vx_plugin_dialects"));
  const char* first = "TvxUniversalSyntaxProvider,";
  const char* last = ",TvxNetezzaSyntaxProvider";
  const char* names = dialects ? dialects() : "";
  const std::size_t n = std::strlen(names);
  if (std::strncmp(names, first, std::strlen(first)) != 0 || n < std::strlen(last) ||
      std::strcmp(names + n - std::strlen(last), last) != 0) {
    std::fprintf(stderr, "registered syntax providers: '%s', expected universal first and Netezza last\n",
                 names);
    return 1;
  }
  std::printf("loaded and parsed\n");
  return 0;
}
