// tornal --batch in process: its sources, records and statuses, on string streams and files
// in a fresh directory.
#include "batch/batch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_line_input.h"
#include "batch/batch_usage.h"
#include "system/stream_errors.h"
#include "tests/temp_dir.h"

namespace tornal {
namespace {

// Spelled out here instead of taken from the program, so that a renamed or moved column fails the
// tests. Eleven columns mean ten tabs on every row: a constant fills three fields and still needs
// the eight tabs after its outcome.
const char kHeader[] =
    "line\tdegree\toutcome\troot\tre\tim\tradius\tmultiplicity\ttest\tmethod\tmessage\n";
// Expected when the arguments name more than one source, even if only one of them can be read, and
// when -H forces it.
const char kFileHeader[] =
    "file\tline\tdegree\toutcome\troot\tre\tim\tradius\tmultiplicity\ttest\tmethod\tmessage\n";

// What one run leaves behind. The tests expect status 0 for success, 64 for a bad command line, 65
// when some line became an error record and 74 for a failed read or write.
struct BatchResult {
  int status;
  std::string out;
  std::string err;
};

// Files are made in a fresh directory; "$D" in arguments and expectations stands for it.
class BatchTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = MakeTempDir("tornal-batch");
    // A fatal failure in SetUp keeps GoogleTest from running the test body, which with an empty
    // dir_ would turn "$D/a" into "/a".
    ASSERT_NE(dir_, "");
  }
  void TearDown() override {
    // The files go first, since std::remove deletes a directory only when it is empty. A file
    // created without Make would therefore leave the directory behind.
    for (const std::string& path : made_) std::remove(path.c_str());
    std::remove(dir_.c_str());
  }

  std::string Expand(const std::string& text) const {
    std::string expanded = text;
    // Each pass replaces the first "$D" left and searches again from the start, until none is
    // found. The directory's own path must not contain "$D", or the loop would never end.
    for (std::size_t at; (at = expanded.find("$D")) != std::string::npos;) {
      expanded.replace(at, 2, dir_);
    }
    return expanded;
  }

  void Make(const std::string& name, const std::string& content) {
    const std::string path = dir_ + "/" + name;
    // Binary mode keeps "\r\n" and the byte-order mark exactly as given. The temporary stream is
    // destroyed at the end of the statement, so the content is written out before a later Run
    // opens the file.
    std::ofstream(path, std::ios::binary) << content;
    made_.push_back(path);
  }

  // Runs the batch in this process and collects its status and texts. "$D" is expanded in the
  // arguments but not in the input. A buffer passed in replaces the string one and stays the
  // caller's; with an outBuffer, the returned out is empty and the caller reads its own buffer.
  BatchResult Run(std::vector<std::string> arguments, const std::string& input,
                  std::streambuf* inBuffer = nullptr, std::streambuf* outBuffer = nullptr) {
    for (std::string& argument : arguments) argument = Expand(argument);
    std::istringstream inText(input);
    std::istream in(inBuffer != nullptr ? inBuffer : inText.rdbuf());
    std::ostringstream outText, err;
    std::ostream out(outBuffer != nullptr ? outBuffer : outText.rdbuf());
    const int status = RunBatch(arguments, {in, out, err});
    return {status, outText.str(), err.str()};
  }

  std::string dir_;
  // Full paths of the files to delete in TearDown, added by Make.
  std::vector<std::string> made_;
};

// Integer roots are proven exact: radius 0. Every kind of line but the solved and the
// fallback ones, in every source; -e equations first, numbered apart.
TEST_F(BatchTest, AnswersEverySourceInOrder) {
  Make("a", "5\n# a comment\n\n0 0\r\n");
  // Columns count from 1: in "1 x^^2" the second "^" is the fifth character, hence "column 5" in
  // the messages below.
  Make("b", "x^2 - 3x + 2 = 0\n1 x^^2\n");
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    int status;
    std::string out;
    std::string err;
  };
  const Case cases[] = {
      {"one file: no file column",
       {"--batch", "$D/a"},
       "",
       0,
       std::string(kHeader) + "1\t0\tconstant\t\t\t\t\t\t\t\t\n4\t0\tzero\t\t\t\t\t\t\t\t\n",
       ""},
      {"no file: standard input",
       {"--batch", "--effort=0"},
       "1 -1\n",
       0,
       std::string(kHeader) + "1\t1\tsolved\t1\t1\t0\t0\t1\tR\tInteg\t\n",
       ""},
      {"-e, files and standard input",
       {"--batch", "-e", "1 -3 2", "-e", "", "--equation=?", "$D/a", "-", "$D/b"},
       "7\n",
       65,
       std::string(kFileHeader) + "-e\t1\t2\tsolved\t1\t1\t0\t0\t1\tR\tInteg\t\n"
                                  "-e\t1\t2\tsolved\t2\t2\t0\t0\t1\tR\tInteg\t\n"
                                  "-e\t3\t\terror\t\t\t\t\t\t\t\tcolumn 1: bad number \"?\"\n"
                                  "$D/a\t1\t0\tconstant\t\t\t\t\t\t\t\t\n"
                                  "$D/a\t4\t0\tzero\t\t\t\t\t\t\t\t\n"
                                  "-\t1\t0\tconstant\t\t\t\t\t\t\t\t\n"
                                  "$D/b\t1\t2\tsolved\t1\t1\t0\t0\t1\tR\tInteg\t\n"
                                  "$D/b\t1\t2\tsolved\t2\t2\t0\t0\t1\tR\tInteg\t\n"
                                  "$D/b\t2\t\terror\t\t\t\t\t\t\t\t"
                                  "column 5: expected a power from 0 to 10000, found \"^\"\n",
       "tornal: -e:3: column 1: bad number \"?\"\n"
       "tornal: $D/b:2: column 5: expected a power from 0 to 10000, found \"^\"\n"},
      {"-e alone leaves standard input unread",
       {"--batch", "--format=json", "-e", "0"},
       "1 -1\n",
       0,
       "{\"line\":1,\"degree\":0,\"outcome\":\"zero\",\"roots\":[]}\n",
       ""},
      {"JSON, the message in the record",
       {"--batch", "--format", "json", "$D/b", "$D/a"},
       "",
       65,
       "{\"file\":\"$D/b\",\"line\":1,\"degree\":2,\"outcome\":\"solved\",\"roots\":["
       "{\"re\":1,\"im\":0,\"radius\":0,\"multiplicity\":1,\"test\":\"R\",\"method\":\"Integ\"},"
       "{\"re\":2,\"im\":0,\"radius\":0,\"multiplicity\":1,\"test\":\"R\",\"method\":\"Integ\"}]}\n"
       "{\"file\":\"$D/b\",\"line\":2,\"outcome\":\"error\",\"message\":"
       "\"column 5: expected a power from 0 to 10000, found \\\"^\\\"\"}\n"
       "{\"file\":\"$D/a\",\"line\":1,\"degree\":0,\"outcome\":\"constant\",\"roots\":[]}\n"
       "{\"file\":\"$D/a\",\"line\":4,\"degree\":0,\"outcome\":\"zero\",\"roots\":[]}\n",
       "tornal: $D/b:2: column 5: expected a power from 0 to 10000, found \"^\"\n"},
      {"a file that cannot be opened or read: the others still answered",
       {"--batch", "$D/missing", "$D", "$D/a"},
       "",
       74,
       std::string(kFileHeader) + "$D/a\t1\t0\tconstant\t\t\t\t\t\t\t\t\n"
                                  "$D/a\t4\t0\tzero\t\t\t\t\t\t\t\t\n",
       "tornal: cannot open $D/missing: No such file or directory\n"
       "tornal: cannot read $D: Is a directory\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BatchResult result = Run(c.arguments, c.input);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.out, Expand(c.out));
    EXPECT_EQ(result.err, Expand(c.err));
  }
}

// The options that shape the records: the file column forced or dropped (the last of them
// wins), no header, the line echoed, the JSON values as strings; a byte-order mark at the
// start of a source is not part of its first line.
TEST_F(BatchTest, ColumnsAsAsked) {
  // The literal is split after the mark because a hex escape takes every hex digit that follows:
  // "\xBF1" would be read as one escape too large for a char.
  Make("a",
       "\xEF\xBB\xBF"
       "1 -1\n2\n");
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string out;
  };
  // An echoed tab comes out as a backslash and a "t", so it cannot pass for a column separator.
  // The equation 2x - 1 has the root 1/2, which a binary number holds exactly, so its radius is 0
  // although the method is not the one of the integer roots.
  const Case cases[] = {
      {"one source, the file column forced",
       {"--batch", "-H", "$D/a"},
       std::string(kFileHeader) + "$D/a\t1\t1\tsolved\t1\t1\t0\t0\t1\tR\tInteg\t\n"
                                  "$D/a\t2\t0\tconstant\t\t\t\t\t\t\t\t\n"},
      {"two sources, the file column dropped, no header",
       {"--batch", "--with-filename", "--no-filename", "--no-header", "-e", "0 0", "$D/a"},
       "1\t0\tzero\t\t\t\t\t\t\t\t\n"
       "1\t1\tsolved\t1\t1\t0\t0\t1\tR\tInteg\t\n"
       "2\t0\tconstant\t\t\t\t\t\t\t\t\n"},
      {"the line echoed",
       {"--batch", "--echo", "-e", "x\t- 3"},
       "line\tinput\tdegree\toutcome\troot\tre\tim\tradius\tmultiplicity\ttest\tmethod"
       "\tmessage\n"
       "1\tx\\t- 3\t1\tsolved\t1\t3\t0\t0\t1\tR\tInteg\t\n"},
      {"JSON values as strings, the line echoed",
       {"--batch", "--format=json", "--json-numbers=string", "--echo", "-e", "2 -1"},
       "{\"line\":1,\"input\":\"2 -1\",\"degree\":1,\"outcome\":\"solved\",\"roots\":["
       "{\"re\":\"0.5\",\"im\":\"0\",\"radius\":\"0\",\"multiplicity\":1,\"test\":\"R\","
       "\"method\":\"Ratnl\"}]}\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Run(c.arguments, "").out, Expand(c.out));
  }
}

// Every record is flushed as it is made, each with one write.
TEST_F(BatchTest, LineBufferedFlushesEveryRecord) {
  // A string buffer that keeps the text and counts the flushes: flushing an ostream calls sync on
  // its buffer.
  class CountingOutput : public std::stringbuf {
   public:
    int syncs = 0;

   protected:
    int sync() override {
      ++syncs;
      // Zero reports success; -1 would set badbit on the stream.
      return 0;
    }
  };
  CountingOutput counted;
  const BatchResult result =
      Run({"--batch", "--line-buffered", "-e", "1 -1", "-e", "1 -2", "-e", "1 -3"}, "", nullptr,
          &counted);
  EXPECT_EQ(result.status, 0);
  // The header, three records, and the flush at the end.
  EXPECT_EQ(counted.syncs, 5);
  const std::string last = "3\t1\tsolved\t1\t3\t0\t0\t1\tR\tInteg\t\n";
  // Stops the test before the subtraction below could wrap around on a shorter output and make
  // substr throw.
  ASSERT_GE(counted.str().size(), last.size());
  EXPECT_EQ(counted.str().substr(counted.str().size() - last.size()), last);
}

// Several threads give the records, the messages and the status of one, whatever the window.
TEST_F(BatchTest, JobsAnswerAsOneThreadDoes) {
  std::string lines;
  // Of the 700 lines, the 8 multiples of 97 (0 included) are bad equations and 7 multiples of 89
  // are comments; the rest are cubics, such as "1 -5 3 1" for i = 1. Records, messages and skipped
  // lines are thus spread over the whole input.
  for (int i = 0; i < 700; ++i) {
    lines += i % 97 == 0 ? "1 q\n"
             : i % 89 == 0
                 ? "# note\n"
                 : "1 " + std::to_string(i % 13 - 6) + " 3 " + std::to_string(i % 7) + "\n";
  }
  Make("a", lines);
  // The run without --jobs is the reference. The same lines come from the file and from standard
  // input, so mixing up two sources would show in the file column.
  const BatchResult one = Run({"--batch", "$D/a", "-", "-e", "x^2 - 2"}, lines);
  for (const char* jobs : {"--jobs=2", "--jobs=5", "--jobs=0"}) {
    SCOPED_TRACE(jobs);
    const BatchResult many = Run({"--batch", jobs, "$D/a", "-", "-e", "x^2 - 2"}, lines);
    EXPECT_EQ(many.status, one.status);
    EXPECT_EQ(many.out, one.out);
    EXPECT_EQ(many.err, one.err);
  }
  // Shows that the bad lines did raise the status, so the comparisons above covered error records
  // too.
  EXPECT_EQ(one.status, 65);
  // Through one stream, as on a terminal, each message follows the records before it, however
  // the writing of a window overlaps the answering of the next.
  const auto merged = [&](const char* jobs) {
    std::istringstream in(lines);
    std::stringbuf both;
    std::ostream out(&both), err(&both);
    RunBatch({"--batch", jobs, Expand("$D/a"), "-"}, {in, out, err});
    return both.str();
  };
  const std::string alone = merged("--jobs=1");
  // A message right after a finished line must be present, or the comparison below would say
  // nothing about the order.
  EXPECT_NE(alone.find("\ntornal: "), std::string::npos);
  for (const char* jobs : {"--jobs=2", "--jobs=5"}) EXPECT_EQ(merged(jobs), alone) << jobs;
}

// Where 64 bits fall short, the exact isolation answers, every distinct root once in a disc of
// its own with its exact multiplicity; --digits narrows every disc, --real keeps the real
// roots.
TEST_F(BatchTest, TheIsolationAnswersWhere64BitsFallShort) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string out;
  };
  // 9x^2 - 12x + 4 is (3x - 2)^2, so 2/3 fills two rows of multiplicity 2. No binary number equals
  // 2/3, so the radius cannot be 0: the 24 decimals printed are off by about 3.33e-25, within
  // 3.4e-25. With --real the degree stays that of the equation: x^3 - 2 shows degree 3 but a
  // single row.
  const Case cases[] = {
      {"a rational double root, not dyadic",
       {"--batch", "--no-header", "-e", "9 -12 4"},
       "1\t2\tsolved\t1\t0.666666666666666666666667\t0\t3.4e-25\t2\tR\tIsoln\t\n"
       "1\t2\tsolved\t2\t0.666666666666666666666667\t0\t3.4e-25\t2\tR\tIsoln\t\n"},
      {"digits asked",
       {"--batch", "--no-header", "--digits=30", "-e", "x^2 - 2"},
       "1\t2\tsolved\t1\t-1.41421356237309504880168872420969808\t0\t1.5e-36\t1\tR\tIsoln\t\n"
       "1\t2\tsolved\t2\t1.41421356237309504880168872420969808\t0\t1.5e-36\t1\tR\tIsoln\t\n"},
      {"the real roots of x^3 - 2, from 64 bits",
       {"--batch", "--no-header", "--real", "-e", "x^3 - 2"},
       "1\t3\tsolved\t1\t1.25992104989487316475\t0\t2.2e-19\t1\tR\tSimul\t\n"},
      {"the real roots of a double pair and a double real root, all proven exact",
       {"--batch", "--no-header", "--real", "-e", "(x^2 + 1)^2 (x - 3)^2"},
       "1\t6\tsolved\t1\t3\t0\t0\t2\tR\tInteg\t\n1\t6\tsolved\t2\t3\t0\t0\t2\tR\tInteg\t\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BatchResult result = Run(c.arguments, "");
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, "");
  }
}

TEST_F(BatchTest, HelpVersionAndBadCommandLines) {
  std::ostringstream usage;
  // The expected help comes from the usage writer itself, so this test does not fix its wording.
  WriteBatchUsage(usage);
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string out;
    std::string err;
  };
  // With --help the missing file is not reported, but a bad value before --help still wins.
  // "--batchx" is not taken as --batch, and the "-1" after --jobs is read as its value, not as an
  // option.
  const Case cases[] = {
      {{"--batch", "--help", "$D/missing"}, 0, usage.str(), ""},
      {{"--batch", "--version"}, 0, std::string("tornal ") + TORNAL_VERSION + "\n", ""},
      {{"--batch", "--format=xml", "--help"},
       64,
       "",
       "tornal: bad value \"xml\" for --format: tsv or json\n"},
      {{"--batchx"}, 64, "", "tornal: unknown option \"--batchx\"\n"},
      {{"--batch", "--jobs=257"},
       64,
       "",
       "tornal: bad value \"257\" for --jobs: a number from 0 to 256\n"},
      {{"--batch", "--jobs", "-1"},
       64,
       "",
       "tornal: bad value \"-1\" for --jobs: a number from 0 to 256\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    // The input holds a solvable equation, so a run that went on to read it would show a record in
    // the output.
    const BatchResult result = Run(c.arguments, "1 -1\n");
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
  }
}

TEST_F(BatchTest, ALineTooLongIsAnErrorRecord) {
  const BatchResult result =
      Run({"--batch", "--format=json"}, std::string(kMaxBatchLineLength + 1, '1') + "\n1 -1\n");
  EXPECT_EQ(result.status, 65);
  EXPECT_EQ(result.out,
            "{\"line\":1,\"outcome\":\"error\",\"message\":\"the line is longer than 1048576 "
            "bytes\"}\n"
            "{\"line\":2,\"degree\":1,\"outcome\":\"solved\",\"roots\":[{\"re\":1,\"im\":0,"
            "\"radius\":0,\"multiplicity\":1,\"test\":\"R\",\"method\":\"Integ\"}]}\n");
  EXPECT_EQ(result.err, "tornal: -:1: the line is longer than 1048576 bytes\n");
}

// Standard input fails after one line; the file after it is still read.
class FailingInput : public std::stringbuf {
 public:
  FailingInput() : std::stringbuf("1 -1\n") {}

 protected:
  // Called when the buffered characters are used up. At the end of the text the base class returns
  // end of file; throwing there makes the source break off instead of ending normally.
  int_type underflow() override {
    const int_type c = std::stringbuf::underflow();
    if (traits_type::eq_int_type(c, traits_type::eof())) throw ReadError(EIO);
    return c;
  }
};

class FailingOutput : public std::streambuf {
 protected:
  // There is no put area, so the first character written lands here and throws. Standard output
  // operators catch such an exception and set badbit, passing it on only if the stream's exception
  // mask asks for that, yet the message must still give the reason.
  int_type overflow(int_type) override { throw WriteError(ENOSPC); }
};

TEST_F(BatchTest, ReadAndWriteErrors) {
  Make("a", "0\n");
  FailingInput input;
  // The record made before the failure is kept, and the status is 74 although the next source is
  // answered without error.
  const BatchResult read = Run({"--batch", "--format=json", "-", "$D/a"}, "", &input);
  EXPECT_EQ(read.status, 74);
  EXPECT_EQ(read.out,
            Expand("{\"file\":\"-\",\"line\":1,\"degree\":1,\"outcome\":\"solved\",\"roots\":[{"
                   "\"re\":1,\"im\":0,\"radius\":0,\"multiplicity\":1,\"test\":\"R\","
                   "\"method\":\"Integ\"}]}\n"
                   "{\"file\":\"$D/a\",\"line\":1,\"degree\":0,\"outcome\":\"zero\","
                   "\"roots\":[]}\n"));
  EXPECT_EQ(read.err, "tornal: cannot read the input: Input/output error\n");

  FailingOutput output;
  const BatchResult write = Run({"--batch", "$D/a"}, "", nullptr, &output);
  EXPECT_EQ(write.status, 74);
  EXPECT_EQ(write.err, "tornal: cannot write the output: No space left on device\n");
}

}  // namespace
}  // namespace tornal

namespace tornal {
namespace {

// Past degree 30 only where --max-degree lets lines go, and never past 1 MiB a line.
// Lines past degree 30 are answered, up to --max-degree (10,000 unless a run asks for less).
TEST_F(BatchTest, LongLinesUpToTheMaxDegree) {
  // Column 3 is where the exponent begins in "x^40 - 1", after "x" and "^".
  const BatchResult refused =
      Run({"--batch", "--no-header", "--max-degree=39", "-e", "x^40 - 1"}, "");
  EXPECT_EQ(refused.status, 65);
  EXPECT_EQ(refused.err, "tornal: -e:1: column 3: expected a power from 0 to 39, found \"40\"\n");
  const BatchResult answered = Run({"--batch", "--no-header", "-e", "x^40 - 1"}, "");
  EXPECT_EQ(answered.status, 0);
  // Without a header each root is one line, so x^40 - 1 gives 40 of them.
  EXPECT_EQ(std::count(answered.out.begin(), answered.out.end(), '\n'), 40);
  // The first row is the real root -1. The text stops after the imaginary part, leaving the radius
  // and the method open.
  EXPECT_NE(answered.out.find("\t40\tsolved\t1\t-1\t0\t"), std::string::npos) << answered.out;
  // Even the highest degree limit does not raise the limit on the length of a line.
  const BatchResult tooLong = Run({"--batch", "--format=json", "--max-degree=10000"},
                                  std::string(kMaxBatchLineLength + 1, '1') + "\n");
  EXPECT_EQ(tooLong.err, "tornal: -:1: the line is longer than 1048576 bytes\n");
  // 10001 is the first value above the accepted range.
  const BatchResult badValue = Run({"--batch", "--max-degree=10001"}, "");
  EXPECT_EQ(badValue.err,
            "tornal: bad value \"10001\" for --max-degree: a number from 30 to 10000\n");
}

}  // namespace
}  // namespace tornal
