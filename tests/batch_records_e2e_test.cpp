// tornal --batch writes whole records: writers sharing a pipe interleave only whole records, and
// a run stopped by a signal or the file-size limit leaves only whole records in its file.
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/program_runner.h"

namespace tornal {
namespace {

// Equations of degree 11, a row per root.
std::string Degree11Lines(int count, int seed) {
  std::string lines;
  for (int i = 0; i < count; ++i) {
    lines += "1";
    for (int k = 1; k <= 10; ++k) {
      lines += ' ' + std::to_string((seed * 31 + i * 7 + k * 13) % 19 - 9);
    }
    lines += " 0.5\n";
  }
  return lines;
}

class BatchRecordsTest : public testing::Test {
 protected:
  void SetUp() override { dir_ = testing::TempDir(); }
  std::string Path(const std::string& name) const { return dir_ + "tornal-records-" + name; }
  std::string Make(const std::string& name, const std::string& content) const {
    std::ofstream(Path(name), std::ios::binary) << content;
    return Path(name);
  }
  std::string dir_;
};

// A row of TSV has 11 columns; the shell's own exit status ends the output.
bool IsWholeTsvRow(const std::string& row) {
  std::size_t tabs = 0;
  for (const char c : row) tabs += c == '\t';
  return tabs == 10;
}

TEST_F(BatchRecordsTest, ParallelWritersIntoOnePipeInterleaveWholeRecords) {
  std::string files;
  for (int f = 0; f < 8; ++f) files += ' ' + Make("p" + std::to_string(f), Degree11Lines(150, f));
  for (const std::string format : {"json", "tsv"}) {
    SCOPED_TRACE(format);
    const ProgramRun run = RunShell(
        "printf '%s\\n'" + files +
            " | xargs -P4 -n1 \"$TORNAL\" --batch --no-header --format=" + format + " | cat",
        "", 60000);
    ASSERT_TRUE(run.exited);
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream rows(run.out);
    int count = 0;
    for (std::string row; std::getline(rows, row); ++count) {
      if (format == std::string("json")) {
        ASSERT_EQ(row.compare(0, 8, "{\"line\":"), 0) << row;
        ASSERT_EQ(row.compare(row.size() - 2, 2, "]}"), 0) << row;
      } else {
        ASSERT_TRUE(IsWholeTsvRow(row)) << row;
      }
    }
    EXPECT_EQ(count, format == std::string("json") ? 8 * 150 : 8 * 150 * 11);
  }
}

// What a stopped run leaves in its file ends at a record's end, and every row in it is whole.
TEST_F(BatchRecordsTest, AStoppedRunLeavesWholeRecords) {
  std::string many;
  // x^30 - 1: thirty rows an equation.
  std::string line = "1";
  for (int k = 0; k < 29; ++k) line += " 0";
  line += " -1\n";
  for (int i = 0; i < 20000; ++i) many += line;
  const std::string input = Make("many", many);
  struct Case {
    const char* name;
    std::string command;
  };
  const Case cases[] = {
      {"SIGTERM", "\"$TORNAL\" --batch " + input + " > " + Path("term.tsv") +
                      " & sleep 0.2; kill -TERM $!; wait $!; test $? -eq 143"},
      {"the file-size limit", "ulimit -f 40; \"$TORNAL\" --batch " + input + " > " +
                                  Path("limit.tsv") + "; test $? -eq 153"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = RunShell(c.command, "", 60000);
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.status, 0) << "the run was not stopped by the signal";
    std::ifstream file(c.name == std::string("SIGTERM") ? Path("term.tsv") : Path("limit.tsv"),
                       std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    std::istringstream rows(text);
    for (std::string row; std::getline(rows, row);) ASSERT_TRUE(IsWholeTsvRow(row)) << row;
  }
}

}  // namespace
}  // namespace tornal
