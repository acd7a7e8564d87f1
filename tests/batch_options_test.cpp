/*
 * Runs tables of argument lists through ReadBatchCommandLine and compares what comes back. One
 * table pairs accepted lists with every option expected from them, defaults included; the other
 * pairs rejected lists with the exact error text. The lists leave out the program's name and start
 * at the --batch argument or a misspelling of it. Each case is read by its own call, so a new row
 * can go in without regard to the others.
 */
#include "batch/batch_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tornal {
namespace {

TEST(BatchOptionsTest, ReadsEveryForm) {
  struct Case {
    std::vector<std::string> arguments;
    // 0 or 1 as typed; the loop takes 1 for Effort::kHigh and any other number for kLow, so a row
    // must keep to these two.
    int effort;
    BatchFormat format;
    std::vector<std::string> equations;
    // Standard input shows up as "-" whether it was typed or filled in by default.
    std::vector<std::string> files;
    bool help;
    bool version;
  };
  const Case cases[] = {
      // Nothing named: standard input, the defaults.
      {{"--batch"}, 1, BatchFormat::kTsv, {}, {"-"}, false, false},
      // Values joined or as the next argument; the last one counts.
      {{"--batch", "--effort=0", "--format", "json"},
       0,
       BatchFormat::kJson,
       {},
       {"-"},
       false,
       false},
      {{"--batch", "--effort", "0", "--effort=1", "--format=tsv"},
       1,
       BatchFormat::kTsv,
       {},
       {"-"},
       false,
       false},
      // Equations alone read no standard input; a value may start with '-'.
      {{"--batch", "-e", "-x^2+1", "--equation=1 2", "-e1 -1", "--equation", "3"},
       1,
       BatchFormat::kTsv,
       {"-x^2+1", "1 2", "1 -1", "3"},
       {},
       false,
       false},
      {{"--batch", "-e", "1 2", "-"}, 1, BatchFormat::kTsv, {"1 2"}, {"-"}, false, false},
      // Files in order, options among them; after "--" everything is a file.
      {{"--batch", "a", "--format=json", "-", "b", "--", "--effort=0", "-e"},
       1,
       BatchFormat::kJson,
       {},
       {"a", "-", "b", "--effort=0", "-e"},
       false,
       false},
      {{"--batch", "--help", "--version"}, 1, BatchFormat::kTsv, {}, {"-"}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const BatchCommandLine read = ReadBatchCommandLine(c.arguments);
    // Ends the whole test at a rejected list, since comparing its options would only bury the
    // error printed here.
    ASSERT_TRUE(read.valid) << read.error;
    EXPECT_EQ(read.options.effort, c.effort == 1 ? Effort::kHigh : Effort::kLow);
    EXPECT_EQ(read.options.format, c.format);
    EXPECT_EQ(read.options.equations, c.equations);
    EXPECT_EQ(read.options.files, c.files);
    EXPECT_EQ(read.options.help, c.help);
    EXPECT_EQ(read.options.version, c.version);
  }
}

TEST(BatchOptionsTest, NamesWhatIsWrong) {
  struct Case {
    std::vector<std::string> arguments;
    std::string error;
  };
  // An empty argument is still a value: --effort followed by "" is a bad value, while --format at
  // the end of the list has none to take.
  const Case cases[] = {
      {{"--batchx"}, "unknown option \"--batchx\""},
      {{"--batch=json"}, "unknown option \"--batch=json\""},
      {{"--batch", "--frmat=json"}, "unknown option \"--frmat=json\""},
      {{"--batch", "-x"}, "unknown option \"-x\""},
      {{"--batch", "--effort=2"}, "bad value \"2\" for --effort: 0 or 1"},
      {{"--batch", "--effort", ""}, "bad value \"\" for --effort: 0 or 1"},
      {{"--batch", "--format=xml"}, "bad value \"xml\" for --format: tsv or json"},
      {{"--batch", "--format"}, "option --format needs a value"},
      {{"--batch", "a", "-e"}, "option -e needs a value"},
      {{"--batch", "--help=1"}, "option --help takes no value"},
      // The first error is the one named.
      {{"--batch", "--effort=7", "--format=xml"}, "bad value \"7\" for --effort: 0 or 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const BatchCommandLine read = ReadBatchCommandLine(c.arguments);
    // Does not stop the test, so a wrongly accepted list still has its error text compared.
    EXPECT_FALSE(read.valid);
    EXPECT_EQ(read.error, c.error);
  }
}

}  // namespace
}  // namespace tornal
