// Runs the plugin tests with no static TLS to spare for libraries loaded later, the way
// Qt Designer may load plugins: a library with initial-exec thread-locals fails there.
// The loader reads the setting at start, so the program starts itself again with it.
#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {
const char* const kTunables = "glibc.rtld.optional_static_tls=0:glibc.rtld.nns=1";
}

int main(int argc, char** argv)
{
  const char* tunables = std::getenv("GLIBC_TUNABLES");
  if (!tunables || std::strcmp(tunables, kTunables) != 0) {
    setenv("GLIBC_TUNABLES", kTunables, 1);
    execv("/proc/self/exe", argv);
    return 127;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
