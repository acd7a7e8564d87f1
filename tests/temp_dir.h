// A fresh directory for tests that write files, under GoogleTest's temporary folder
// (TEST_TMPDIR or TMPDIR when set), so that runs side by side or in a sandbox keep apart.
#ifndef TORNAL_TESTS_TEMP_DIR_H_
#define TORNAL_TESTS_TEMP_DIR_H_

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

namespace tornal {

// The path of a new directory named prefix and six random characters, "" when none can be made.
inline std::string MakeTempDir(const std::string& prefix) {
  std::string pattern = testing::TempDir() + prefix + "-XXXXXX";
  return mkdtemp(&pattern[0]) != nullptr ? pattern : std::string();
}

}  // namespace tornal

#endif  // TORNAL_TESTS_TEMP_DIR_H_
