// Every equation of the committed corpus solved again and compared with its recorded result,
// bit for bit: a change of results anywhere in the engine shows here.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/regression/corpus_line.h"

namespace tornal {
namespace regression {
namespace {

// Enough differences to show what changed, without drowning the log.
constexpr int kReportedDifferences = 10;

TEST(RegressionCorpus, EveryResultIsAsRecorded) {
  std::ifstream corpus(TORNAL_REGRESSION_CORPUS);
  ASSERT_TRUE(corpus) << "cannot read " << TORNAL_REGRESSION_CORPUS;
  std::string line;
  int lines = 0;
  int differences = 0;
  while (std::getline(corpus, line)) {
    ++lines;
    const std::size_t mark = line.find(kResultMark);
    ASSERT_NE(mark, std::string::npos) << "line " << lines;
    CorpusEquation entry;
    ASSERT_TRUE(ReadEquationText(line.substr(0, mark), entry)) << "line " << lines;
    const std::string expected = line.substr(mark + sizeof kResultMark - 1);
    const std::string actual = ResultsText(entry.equation);
    if (actual == expected) continue;
    if (++differences <= kReportedDifferences) {
      ADD_FAILURE() << "line " << lines << " (" << entry.set << ")\n  recorded: " << expected
                    << "\n  now:      " << actual;
    }
  }
  EXPECT_EQ(differences, 0) << "of " << lines << " equations";
  EXPECT_GT(lines, 0);
}

}  // namespace
}  // namespace regression
}  // namespace tornal
