// The built program on a pseudo-terminal: clear screen, bell, the pause, and the times written
// over the pause prompt.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "dialogue/usage.h"
#include "tests/program_runner.h"

namespace tornal {
namespace {

using Clock = std::chrono::steady_clock;

// The program with a pseudo-terminal as its standard input, output and error. Echo and
// output processing are off, so the output holds exactly the bytes the program wrote. TERM is
// term (unset for nullptr), the locale C.UTF-8; ignoreHangUp starts the program with SIGHUP
// ignored, as nohup does.
class TerminalSession {
 public:
  explicit TerminalSession(const std::vector<std::string>& arguments,
                           const char* term = "xterm", bool ignoreHangUp = false) {
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
    const std::string slave = ptsname(master_);
    std::vector<std::string> copies(arguments);
    std::string program = TORNAL_BINARY;
    std::vector<char*> argv{&program[0]};
    for (std::string& a : copies) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      setsid();
      if (term == nullptr) {
        unsetenv("TERM");
      } else {
        setenv("TERM", term, 1);
      }
      setenv("LC_ALL", "C.UTF-8", 1);
      if (ignoreHangUp) signal(SIGHUP, SIG_IGN);
      const int fd = open(slave.c_str(), O_RDWR);
      termios mode{};
      tcgetattr(fd, &mode);
      mode.c_lflag &= ~static_cast<tcflag_t>(ECHO);
      mode.c_oflag &= ~static_cast<tcflag_t>(OPOST);
      tcsetattr(fd, TCSANOW, &mode);
      dup2(fd, STDIN_FILENO);
      dup2(fd, STDOUT_FILENO);
      dup2(fd, STDERR_FILENO);
      execv(argv[0], argv.data());
      _exit(127);
    }
  }

  ~TerminalSession() {
    if (pid_ > 0 && !reaped_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
  }

  bool started() const { return master_ >= 0 && pid_ > 0; }

  // Reads until done() holds, the program closes the terminal, or timeoutMs passes.
  void ReadUntil(const std::function<bool()>& done, int timeoutMs = 10000) {
    if (!closed_) closed_ = !ReadFromChild(master_, output, done, timeoutMs);
  }

  // Where needle starts in the output after position from, once read; npos if it never came.
  std::size_t ReadUntil(const std::string& needle, std::size_t from = 0) {
    ReadUntil([&] { return output.find(needle, from) != std::string::npos; });
    return output.find(needle, from);
  }

  void Type(const std::string& text) {
    ASSERT_EQ(write(master_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }

  // Closes the terminal under the program, as when its window is closed.
  void HangUp() {
    close(master_);
    master_ = -1;
    closed_ = true;
  }

  // Waits for the end of the program; returns its exit status, 128 + the signal that ended it
  // (as a shell reports it), or -1 when it does not end in time.
  int Finish(int timeoutMs = 10000) {
    ReadUntil([] { return false; }, timeoutMs);
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    int wstatus = 0;
    while (waitpid(pid_, &wstatus, WNOHANG) == 0) {
      if (Clock::now() > deadline) return -1;
      usleep(1000);
    }
    reaped_ = true;
    return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  }

  std::string output;

 private:
  int master_ = -1;
  pid_t pid_ = -1;
  bool closed_ = false;
  bool reaped_ = false;
};

const char kClear[] = "\x1b[H\x1b[2J";
const char kPrompt[] = "Equation's degree (from 2 to 30 )  = ";
const char kPausePrompt[] = "Press [ENTER] to continue ";

TEST(TerminalTest, UsageClearsTheScreenAndRingsTheBell) {
  TerminalSession session({});
  ASSERT_TRUE(session.started());
  EXPECT_EQ(session.Finish(), 0);
  std::ostringstream box;
  WriteUsage(box, {true, true, true});
  EXPECT_EQ(session.output, box.str());
  EXPECT_EQ(session.output.rfind(std::string(kClear) + "\a\n", 0), 0u);
}

// Without a TERM that takes escape sequences the screen is not cleared; the bell, the pause
// and the times over the prompt stay.
TEST(TerminalTest, NoEscapeSequencesForADumbOrUnknownTerminal) {
  struct Case {
    const char* name;
    const char* term;
  };
  const Case cases[] = {{"TERM=dumb", "dumb"}, {"no TERM", nullptr}, {"empty TERM", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TerminalSession usage({}, c.term);
    ASSERT_TRUE(usage.started());
    EXPECT_EQ(usage.Finish(), 0);
    std::ostringstream box;
    WriteUsage(box, {true, false, true});
    EXPECT_EQ(usage.output, box.str());

    TerminalSession session({"1", "K"}, c.term);
    ASSERT_TRUE(session.started());
    ASSERT_EQ(session.ReadUntil(kPrompt), 0u) << session.output;
    session.Type("1\n1 -1\n");
    ASSERT_NE(session.ReadUntil("  End at "), std::string::npos) << session.output;
    session.Type("\n");
    ASSERT_NE(session.ReadUntil(kPrompt, 1), std::string::npos) << session.output;
    session.Type("\x04");
    EXPECT_EQ(session.Finish(), 0);
    EXPECT_EQ(session.output.find('\x1b'), std::string::npos) << session.output;
    EXPECT_NE(session.output.find(std::string(kPausePrompt) + "\r   Begin at"), std::string::npos);
  }
}

TEST(TerminalTest, TimesReplaceThePausePromptOnItsLine) {
  TerminalSession session({"1", "K"});
  ASSERT_TRUE(session.started());
  // The prompt shows before the program waits for the degree.
  ASSERT_EQ(session.ReadUntil(kPrompt), std::string(kClear).size()) << session.output;
  EXPECT_EQ(session.output.rfind(kClear, 0), 0u);
  session.Type("2\n1 -3 2\n");

  const std::size_t prompt = session.ReadUntil(kPausePrompt);
  ASSERT_NE(prompt, std::string::npos) << session.output;
  const Clock::time_point shown = Clock::now();
  const std::size_t after = prompt + std::string(kPausePrompt).size();
  const std::size_t end = session.ReadUntil("  End at ", after);
  ASSERT_NE(end, std::string::npos) << session.output;
  const auto paused =
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - shown).count();
  EXPECT_GE(paused, 1400);
  // A carriage return and then the times, on the same line as the prompt.
  const std::size_t lineEnd = end + std::string("  End at  9: 5: 3: 7  ").size();
  session.ReadUntil([&] { return session.output.size() >= lineEnd; });
  const std::string rest = session.output.substr(after);
  EXPECT_TRUE(rest.size() == 64 && rest[0] == '\r' && IsTimesLine(rest.substr(1))) << rest;

  // One Enter ends the equation; the next one starts on a clear screen.
  session.Type("\n");
  ASSERT_NE(session.ReadUntil(std::string(kClear) + kPrompt, after), std::string::npos)
      << session.output.substr(after);
  session.Type("\x04");  // end of input at the degree prompt
  EXPECT_EQ(session.Finish(), 0);
}

// The terminal is the program's controlling terminal: its hang-up sends SIGHUP, which ends the
// program as it ends any other.
TEST(TerminalTest, HangUpEndsTheProgramBySignal) {
  TerminalSession session({"1", "K"});
  ASSERT_TRUE(session.started());
  ASSERT_NE(session.ReadUntil(kPrompt), std::string::npos) << session.output;
  session.HangUp();
  EXPECT_EQ(session.Finish(), 128 + SIGHUP);
}

// With SIGHUP ignored the program outlives its terminal, and no longer reads or writes it.
TEST(TerminalTest, HangUpIsAnInputOutputError) {
  TerminalSession session({"1", "K"}, "xterm", true);
  ASSERT_TRUE(session.started());
  ASSERT_NE(session.ReadUntil(kPrompt), std::string::npos) << session.output;
  session.HangUp();
  EXPECT_EQ(session.Finish(), 74);
}

TEST(TerminalTest, MessageAfterCtrlDMidLineStartsOnItsOwnLine) {
  TerminalSession session({"1", "K"});
  ASSERT_TRUE(session.started());
  ASSERT_NE(session.ReadUntil(kPrompt), std::string::npos) << session.output;
  session.Type("2\n");
  const std::string heading = "Coefficients following the decreasing powers of 'x' : \n\n";
  ASSERT_NE(session.ReadUntil(heading), std::string::npos) << session.output;
  // The first Ctrl-D hands over the partial line, the second ends the input.
  session.Type("1 -3\x04");
  session.Type("\x04");
  EXPECT_EQ(session.Finish(), 106);
  const std::string end =
      heading + "\ntornal: the input ended before the last coefficient of the equation.\n";
  ASSERT_GE(session.output.size(), end.size()) << session.output;
  EXPECT_EQ(session.output.substr(session.output.size() - end.size()), end);
}

}  // namespace
}  // namespace tornal
