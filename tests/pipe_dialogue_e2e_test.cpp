// The built program driven through pipes one equation at a time, as another program drives it:
// each table must arrive before the driver sends the next equation, although the output is
// buffered while input is waiting.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "tests/program_runner.h"

namespace tornal {
namespace {

class PipeSession {
 public:
  PipeSession() {
    signal(SIGPIPE, SIG_IGN);
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0) return;
    if (pipe2(out, O_CLOEXEC) != 0) {
      close(in[0]);
      close(in[1]);
      return;
    }
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], STDIN_FILENO);
      dup2(out[1], STDOUT_FILENO);
      dup2(out[1], STDERR_FILENO);
      execl(TORNAL_BINARY, TORNAL_BINARY, "1", "K", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    toProgram_ = in[1];
    fromProgram_ = out[0];
  }

  ~PipeSession() {
    if (toProgram_ >= 0) close(toProgram_);
    if (fromProgram_ >= 0) close(fromProgram_);
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  bool started() const { return pid_ > 0 && toProgram_ >= 0; }

  void Send(const std::string& text) {
    ASSERT_EQ(write(toProgram_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }

  // Reads until needle has arrived after position from, or timeoutMs passes; where it starts.
  std::size_t ReadUntil(const std::string& needle, std::size_t from, int timeoutMs = 5000) {
    ReadFromChild(
        fromProgram_, output, [&] { return output.find(needle, from) != std::string::npos; },
        timeoutMs);
    return output.find(needle, from);
  }

  std::string output;

 private:
  pid_t pid_ = -1;
  int toProgram_ = -1;
  int fromProgram_ = -1;
};

TEST(PipeDialogueTest, EachTableArrivesBeforeTheNextEquationIsSent) {
  const std::string prompt = "Equation's degree (from 2 to 30 )  = ";
  const char* equations[] = {"2\n1 -3 2\n\n", "3\n1 -6 11 -6\n\n", "1\n1 -7\n\n"};
  const char* lastRows[] = {"   2        2.0000000000", "   3        3.0000000000",
                            "   1        7.0000000000"};
  PipeSession session;
  ASSERT_TRUE(session.started());
  std::size_t at = session.ReadUntil(prompt, 0);
  ASSERT_NE(at, std::string::npos) << "the first prompt before any input";
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(equations[i]);
    session.Send(equations[i]);
    const std::size_t row = session.ReadUntil(lastRows[i], at);
    ASSERT_NE(row, std::string::npos) << session.output.substr(at);
    at = session.ReadUntil(prompt, row);
    ASSERT_NE(at, std::string::npos) << "the next prompt: " << session.output.substr(row);
  }
}

}  // namespace
}  // namespace tornal
