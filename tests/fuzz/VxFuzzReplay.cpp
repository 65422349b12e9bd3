// Replays fuzz inputs through a target without libFuzzer: the asan preset's
// compiler has no fuzzing driver, and a replay needs none. Takes what the
// libFuzzer replay takes (files, folders, -timeout=S, -rss_limit_mb=M; other
// flags are ignored) and fails the same way: a crash, a sanitizer report, an
// input over its time, or the process over its memory limit.

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

// The input being run, for the timeout report (a signal handler may only write).
char gCurrent[4096];

void OnTimeout(int)
{
  const char head[] = "fuzz replay: input timed out: ";
  (void)!write(2, head, sizeof head - 1);
  (void)!write(2, gCurrent, std::strlen(gCurrent));
  (void)!write(2, "\n", 1);
  _exit(1);
}

long FlagValue(const char* arg, const char* name, long fallback)
{
  const std::size_t n = std::strlen(name);
  return std::strncmp(arg, name, n) == 0 ? std::strtol(arg + n, nullptr, 10) : fallback;
}

} // namespace

int main(int argc, char** argv)
{
  if (LLVMFuzzerInitialize)
    LLVMFuzzerInitialize(&argc, &argv);

  long timeout = 0;
  long rssLimitMb = 0;
  std::vector<std::filesystem::path> inputs;
  for (int i = 1; i < argc; ++i) {
    if (argv[i][0] == '-') {
      timeout = FlagValue(argv[i], "-timeout=", timeout);
      rssLimitMb = FlagValue(argv[i], "-rss_limit_mb=", rssLimitMb);
      continue;
    }
    const std::filesystem::path path(argv[i]);
    if (std::filesystem::is_directory(path)) {
      std::vector<std::filesystem::path> files;
      for (const auto& entry : std::filesystem::directory_iterator(path))
        if (entry.is_regular_file())
          files.push_back(entry.path());
      // A fixed order, so that a failure found once is found again.
      std::sort(files.begin(), files.end());
      inputs.insert(inputs.end(), files.begin(), files.end());
    } else {
      inputs.push_back(path);
    }
  }

  std::signal(SIGALRM, OnTimeout);
  for (const auto& path : inputs) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "fuzz replay: cannot read %s\n", path.c_str());
      return 1;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A copy of exactly the input's size (never null, even when empty), so that a read
    // past its end is caught.
    const std::unique_ptr<std::uint8_t[]> data(new std::uint8_t[bytes.size()]);
    std::memcpy(data.get(), bytes.data(), bytes.size());
    std::snprintf(gCurrent, sizeof gCurrent, "%s", path.c_str());
    alarm(unsigned(std::max(0L, timeout)));
    LLVMFuzzerTestOneInput(data.get(), bytes.size());
    alarm(0);
    if (rssLimitMb > 0) {
      rusage usage{};
      getrusage(RUSAGE_SELF, &usage);
      if (usage.ru_maxrss / 1024 > rssLimitMb) {
        std::fprintf(stderr, "fuzz replay: over %ld MB after %s\n", rssLimitMb, path.c_str());
        return 1;
      }
    }
  }
  std::fprintf(stderr, "fuzz replay: %zu inputs, no failure\n", inputs.size());
  return 0;
}
