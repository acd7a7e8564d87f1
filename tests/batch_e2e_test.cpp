// tornal --batch as a script runs it: the built program through pipes and files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/program_runner.h"
#include "tests/temp_dir.h"

namespace tornal {
namespace {

// From the worst cases of Bairstow's iteration: the cascade gives up at both efforts, and the
// simultaneous iteration answers.
const char kGiveUpLine[] = "1 4 18 40 91 120 162 108 81";

// Every field, the empty last one of a row ending in a separator too; a text ending in a line
// end has no empty line after it.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string::npos;
       at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  // A last field without a separator after it. "a\t" split at tabs gives "a" and "", "a\n" split
  // at line ends gives only "a", and an empty text gives nothing.
  if (start < text.size() || (separator != '\n' && !text.empty())) {
    parts.push_back(text.substr(start));
  }
  return parts;
}

// Owns a temporary directory and the files made in it, and removes them when the test leaves its
// scope, also after a failed ASSERT. The files go first, because a directory that still has
// entries cannot be removed.
class TempFiles {
 public:
  TempFiles() : dir_(MakeTempDir("tornal-batch-e2e")) {}
  ~TempFiles() {
    for (const std::string& path : made_) std::remove(path.c_str());
    std::remove(dir_.c_str());
  }
  std::string Make(const std::string& name, const std::string& content) {
    const std::string path = dir_ + "/" + name;
    // The stream is a temporary: it is closed at the end of this statement, so the content is on
    // file before the program is started.
    std::ofstream(path, std::ios::binary) << content;
    made_.push_back(path);
    return path;
  }

 private:
  std::string dir_;
  std::vector<std::string> made_;
};

// Every kind of line in two files and -e: the records come in input order, one per root or
// one for an equation without roots, with the outcome the line asks for.
TEST(BatchEndToEndTest, MixedFileInEitherFormat) {
  TempFiles files;
  const std::string a = files.Make(
      "a.txt", "# roots 1 and 2\n1 -3 2\n\n" + std::string(kGiveUpLine) + "\n3\n0 0 0\n");
  const std::string b = files.Make("b.txt", "x^2 - 2 = 0\n2x x\n");
  const ProgramRun tsv = RunTornal({"--batch", "-e", "x - 5", a, b}, "");
  ASSERT_TRUE(tsv.exited);
  // One unreadable line decides the status, although all the other equations are answered.
  EXPECT_EQ(tsv.status, 65);
  EXPECT_EQ(tsv.err, "tornal: " + b + ":2: column 4: expected +, - or =, found \"x\"\n");
  const std::vector<std::string> rows = Split(tsv.out, '\n');
  // In order: the header, one root from -e, two roots, eight roots, the constant, the zero
  // polynomial, two roots and the error, 17 rows in all.
  ASSERT_EQ(rows.size(), 1u + 1 + 2 + 8 + 1 + 1 + 2 + 1) << tsv.out;
  EXPECT_EQ(rows[0],
            "file\tline\tdegree\toutcome\troot\tre\tim\tradius\tmultiplicity\ttest\tmethod"
            "\tmessage");
  EXPECT_EQ(rows[1], "-e\t1\t1\tsolved\t1\t5\t0\t0\t1\tR\tInteg\t");
  EXPECT_EQ(rows[2], a + "\t2\t2\tsolved\t1\t1\t0\t0\t1\tR\tInteg\t");
  EXPECT_EQ(rows[3], a + "\t2\t2\tsolved\t2\t2\t0\t0\t1\tR\tInteg\t");
  for (int k = 1; k <= 8; ++k) {
    const std::vector<std::string> fields = Split(rows[3 + k], '\t');
    // The message is empty on a solved row but still counts as the twelfth field, which is why
    // Split keeps an empty last one.
    ASSERT_EQ(fields.size(), 12u) << rows[3 + k];
    EXPECT_EQ(fields[1] + " " + fields[2] + " " + fields[3] + " " + fields[4],
              "4 8 solved " + std::to_string(k));
    EXPECT_EQ(fields[10], "Simul");
  }
  // Without roots, the eight columns from root to message stay empty, so every row keeps its
  // twelve fields.
  EXPECT_EQ(rows[12], a + "\t5\t0\tconstant\t\t\t\t\t\t\t\t");
  EXPECT_EQ(rows[13], a + "\t6\t0\tzero\t\t\t\t\t\t\t\t");
  for (int k = 1; k <= 2; ++k) {
    const std::vector<std::string> fields = Split(rows[13 + k], '\t');
    ASSERT_EQ(fields.size(), 12u) << rows[13 + k];
    EXPECT_EQ(fields[0] + " " + fields[1] + " " + fields[2] + " " + fields[3] + " " + fields[10],
              b + " 1 2 solved SecDg");
  }
  EXPECT_EQ(rows[16], b + "\t2\t\terror\t\t\t\t\t\t\t\t"
                          "column 4: expected +, - or =, found \"x\"");

  const ProgramRun json = RunTornal({"--batch", "--format=json", "-e", "x - 5", a, b}, "");
  ASSERT_TRUE(json.exited);
  EXPECT_EQ(json.status, 65);
  const std::vector<std::string> objects = Split(json.out, '\n');
  // JSON has one object per equation, not per root, and no header: one from -e, four from a and
  // two from b.
  ASSERT_EQ(objects.size(), 7u) << json.out;
  const std::string starts[] = {
      "{\"file\":\"-e\",\"line\":1,\"degree\":1,\"outcome\":\"solved\",\"roots\":[{\"re\":5,",
      "{\"file\":\"" + a + "\",\"line\":2,\"degree\":2,\"outcome\":\"solved\",\"roots\":[{",
      "{\"file\":\"" + a + "\",\"line\":4,\"degree\":8,\"outcome\":\"solved\",\"roots\":[{",
      "{\"file\":\"" + a + "\",\"line\":5,\"degree\":0,\"outcome\":\"constant\",\"roots\":[]}",
      "{\"file\":\"" + a + "\",\"line\":6,\"degree\":0,\"outcome\":\"zero\",\"roots\":[]}",
      "{\"file\":\"" + b + "\",\"line\":1,\"degree\":2,\"outcome\":\"solved\",\"roots\":[{",
      "{\"file\":\"" + b + "\",\"line\":2,\"outcome\":\"error\",\"message\":\"column 4: ",
  };
  for (std::size_t i = 0; i < objects.size(); ++i) {
    // Only the start is compared, which leaves the computed digits of the roots out of it.
    EXPECT_EQ(objects[i].compare(0, starts[i].size(), starts[i]), 0) << objects[i];
  }
}

TEST(BatchEndToEndTest, ExitStatuses) {
  TempFiles files;
  const std::string good = files.Make("good", "1 -1\n");
  struct Case {
    const char* name;
    std::string command;
    int status;
    std::string err;
  };
  // The statuses are those of sysexits.h: 64 for wrong usage, 65 for bad input data, 74 for a
  // failed read or write.
  const Case cases[] = {
      {"every line answered", "\"$TORNAL\" --batch " + good + " - <" + good, 0, ""},
      {"a line not read", "echo '1 y' | \"$TORNAL\" --batch", 65,
       "tornal: -:1: column 3: bad number \"y\"\n"},
      {"a bad option", "\"$TORNAL\" --batch --bogus " + good, 64,
       "tornal: unknown option \"--bogus\"\n"},
      {"an option only starting as --batch", "\"$TORNAL\" --batchy", 64,
       "tornal: unknown option \"--batchy\"\n"},
      {"a file that cannot be opened", "\"$TORNAL\" --batch /nonexistent/f " + good, 74,
       "tornal: cannot open /nonexistent/f: No such file or directory\n"},
      {"a full disk", "\"$TORNAL\" --batch " + good + " >/dev/full", 74,
       "tornal: cannot write the output: No space left on device\n"},
      {"a closed standard input", "\"$TORNAL\" --batch <&-", 74,
       "tornal: cannot read the input: Bad file descriptor\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = RunShell(c.command, "");
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err);
  }
}

// A driver writes a line and waits for its answer before it writes the next: each answer must
// come out while the program waits for input.
void AnswerLineByLine(const char* jobs) {
  // If the program ends early, write then fails with EPIPE and the assertion reports it; by
  // default the signal would kill the test process.
  signal(SIGPIPE, SIG_IGN);
  int in[2], out[2];
  // Close-on-exec drops the child's original pipe ends, while the copies made by dup2 stay open. A
  // child still holding in[1] would keep its own input from ever ending.
  ASSERT_EQ(pipe2(in, O_CLOEXEC), 0);
  ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDERR_FILENO);
    execl(TORNAL_BINARY, TORNAL_BINARY, "--batch", "--format=json", jobs,
          static_cast<char*>(nullptr));
    // Reached only if execl fails. _exit skips the exit handlers copied from the test process, and
    // 127 fails the status check at the end.
    _exit(127);
  }
  // With the parent's copy of out[1] closed, reading from out[0] comes to an end once the program
  // exits.
  close(in[0]);
  close(out[1]);
  const char* lines[] = {"x - 1\n", "# skipped\n1 -2\n", "x^2 - 9\n", "1 q\n"};
  const char* answers[] = {"\"line\":1,", "\"line\":3,", "\"line\":4,", "\"line\":5,"};
  std::string output;
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(lines[i]);
    ASSERT_EQ(write(in[1], lines[i], std::strlen(lines[i])),
              static_cast<ssize_t>(std::strlen(lines[i])));
    // Waits for a whole record: the expected line number has come and the output ends in a line
    // end. back() is reached only after a match, so never on an empty string.
    ReadFromChild(
        out[0], output,
        [&] { return output.find(answers[i]) != std::string::npos && output.back() == '\n'; },
        5000);
    ASSERT_NE(output.find(answers[i]), std::string::npos) << output;
  }
  // End of input lets the program finish; the read after it has no condition to stop at and
  // collects whatever is still written.
  close(in[1]);
  ReadFromChild(
      out[0], output, [] { return false; }, 5000);
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  // 65 comes from the last line, "1 q", which cannot be read.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 65);
  EXPECT_EQ(Split(output, '\n').size(), 4u);
}

// On one thread or several, each line is answered before the next one is sent.
TEST(BatchEndToEndTest, AnswersEachLineAsItArrives) {
  for (const char* jobs : {"--jobs=1", "--jobs=3"}) {
    SCOPED_TRACE(jobs);
    AnswerLineByLine(jobs);
  }
}

// Every batch command of the README that is followed by "prints" and a block of text prints
// that text, byte for byte.
TEST(BatchEndToEndTest, ReadmeExamplesRunAsPrinted) {
  std::ifstream readme(TORNAL_README);
  ASSERT_TRUE(readme) << "cannot read " << TORNAL_README;
  std::vector<std::string> lines;
  for (std::string line; std::getline(readme, line);) lines.push_back(line);
  int examples = 0;
  for (std::size_t i = 0; i + 4 < lines.size(); ++i) {
    const std::string& command = lines[i];
    // The pattern is five lines: a command indented by four spaces, a blank, a line starting with
    // "prints", a blank and the opening fence.
    if (command.compare(0, 4, "    ") != 0 || command.find("tornal --batch") == std::string::npos ||
        lines[i + 1] != "" || lines[i + 2].compare(0, 6, "prints") != 0 || lines[i + 3] != "" ||
        lines[i + 4] != "```") {
      continue;
    }
    std::string expected;
    std::size_t k = i + 5;
    for (; k < lines.size() && lines[k] != "```"; ++k) expected += lines[k] + "\n";
    std::string shell = command.substr(4);
    // Replaces just the six letters of "tornal", so " --batch" and the rest of the command stay.
    shell.replace(shell.find("tornal --batch"), 6, "\"$TORNAL\"");
    SCOPED_TRACE(shell);
    const ProgramRun run = RunShell(shell, "");
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.out, expected);
    ++examples;
    // k is at the closing fence, and the loop's increment steps past it, so the printed text is
    // not searched for commands.
    i = k;
  }
  // If the README's layout changed and nothing matched, the loop would check nothing; this count
  // makes the test fail then.
  EXPECT_GE(examples, 2);
}

}  // namespace
}  // namespace tornal
