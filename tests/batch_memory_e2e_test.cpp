// tornal --batch on a million lines: every one answered, in the memory a thousand take.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/temp_dir.h"

namespace tornal {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr long kGrowthKiB = 4096;
#else
constexpr long kGrowthKiB = 1024;
#endif

struct CountedRun {
  bool exited = false;
  int status = -1;
  long lines = 0;      // line ends in the output
  long maxRssKiB = 0;  // the child's peak resident memory
};

CountedRun RunOnFile(const std::string& path) {
  CountedRun run;
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) return run;
  const pid_t pid = fork();
  if (pid == 0) {
    // Under AddressSanitizer, freed blocks are held back by design (its quarantine, 256 MB):
    // what is measured is the program's own memory.
    const char* options = std::getenv("ASAN_OPTIONS");
    const std::string asan = std::string(options != nullptr ? options : "") +
                             (options != nullptr && *options != '\0' ? ":" : "") +
                             "quarantine_size_mb=0";
    setenv("ASAN_OPTIONS", asan.c_str(), 1);
    dup2(out[1], STDOUT_FILENO);
    execl(TORNAL_BINARY, TORNAL_BINARY, "--batch", path.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  char buffer[65536];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0) break;
    run.lines += std::count(buffer, buffer + n, '\n');
  }
  close(out[0]);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status)) {
    run.exited = true;
    run.status = WEXITSTATUS(status);
    run.maxRssKiB = usage.ru_maxrss;
  }
  return run;
}

std::string WriteLines(const std::string& path, long count) {
  std::ofstream file(path, std::ios::binary);
  for (long i = 0; i < count; ++i) file << (i % 2 == 0 ? "1 -1\n" : "x^2 - 2\n");
  return path;
}

TEST(BatchMemoryTest, AMillionLinesInFlatMemory) {
  const std::string dir = MakeTempDir("tornal-batch-memory");
  ASSERT_NE(dir, "");
  const long kFew = 1000, kMany = 1000000;
  const std::string few = WriteLines(dir + "/few", kFew);
  const std::string many = WriteLines(dir + "/many", kMany);
  const CountedRun small = RunOnFile(few);
  const CountedRun large = RunOnFile(many);
  std::remove(few.c_str());
  std::remove(many.c_str());
  std::remove(dir.c_str());
  ASSERT_TRUE(small.exited && large.exited);
  EXPECT_EQ(large.status, 0);
  // The header, a root for x - 1 and two for x^2 - 2.
  EXPECT_EQ(large.lines, 1 + kMany / 2 * 3);
  // Keeping the input would take 6 MB, keeping the output 60 MB. The sanitizer's allocator
  // takes some of its own as the run goes on, without quarantine too.
  EXPECT_LE(large.maxRssKiB, small.maxRssKiB + kGrowthKiB)
      << "a thousand lines: " << small.maxRssKiB << " KiB";
}

}  // namespace
}  // namespace tornal
