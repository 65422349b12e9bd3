// Loads the plugin given on the command line with dlopen and parses through it.
// The test runs it with no static TLS to spare for loaded libraries: a
// library with initial-exec thread-locals fails to load there.

#include <dlfcn.h>

#include <cstdio>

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
  std::printf("loaded and parsed\n");
  return 0;
}
