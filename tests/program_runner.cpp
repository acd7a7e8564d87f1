/*
 * Starts a child process with its three standard streams on pipes, feeds it the input while
 * collecting both outputs, and reports how it ended. RunTornal and RunShell only build the
 * command; Run does the work in one poll loop, so that neither side can block the other, under a
 * single deadline. A descriptor set to -1 means closed, and the loop ends when both outputs are.
 * ReadFromChild is a separate loop for callers that hold their own descriptor, and IsTimesLine
 * checks a line by fixed columns.
 */
#include "tests/program_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>

namespace tornal {
namespace {

using Clock = std::chrono::steady_clock;

// Setting -1 makes a second call harmless and lets poll skip the entry.
void CloseFd(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// Reads what is there; closes fd at its end.
void Drain(int& fd, std::string& into) {
  char buffer[65536];
  const ssize_t n = read(fd, buffer, sizeof buffer);
  if (n > 0) {
    into.append(buffer, static_cast<std::size_t>(n));
  } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
    CloseFd(fd);
  }
}

// Two columns, blank-filled, never a leading zero, at most limit.
bool IsTimeField(const std::string& text, std::size_t at, int limit) {
  // For a limit of 23, " 7" and "23" pass, while "07" and "24" do not. The caller must make sure
  // that both columns exist.
  const char tens = text[at], ones = text[at + 1];
  if (ones < '0' || ones > '9') return false;
  if (tens == ' ') return true;
  return tens >= '1' && tens <= '9' && (tens - '0') * 10 + (ones - '0') <= limit;
}

// Eleven columns, as in "hh:mm:ss:cc"; 60 seconds allows for a leap second.
bool IsTime(const std::string& text, std::size_t at) {
  return IsTimeField(text, at, 23) && text[at + 2] == ':' && IsTimeField(text, at + 3, 59) &&
         text[at + 5] == ':' && IsTimeField(text, at + 6, 60) && text[at + 8] == ':' &&
         IsTimeField(text, at + 9, 99);
}

}  // namespace

bool IsTimesLine(const std::string& line) {
  const std::string begin = "   Begin at ";
  const std::string middle = std::string(18, ' ') + "  End at ";
  // The length is checked before any indexing: 12 columns of opening text, 11 of time, 27 of
  // middle text, 11 of time and 2 blanks make 63.
  if (line.size() != 63) return false;
  return line.compare(0, begin.size(), begin) == 0 && IsTime(line, 12) &&
         line.compare(23, middle.size(), middle) == 0 && IsTime(line, 50) &&
         line.compare(61, 2, "  ") == 0;
}

namespace {

// command[0] is the path of the program to run.
ProgramRun Run(std::vector<std::string> command, const std::string& input, int timeoutMs) {
  signal(SIGPIPE, SIG_IGN);  // the program may stop before it has read all its input
  ProgramRun run;
  int in[2], out[2], err[2];
  // Close-on-exec keeps the pipe ends out of the new program, except the copies made by dup2. If
  // it inherited the write end of its own input, it would never see that input end.
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
    return run;
  }
  std::vector<char*> argv;
  for (std::string& a : command) argv.push_back(&a[0]);
  argv.push_back(nullptr);

  const pid_t pid = fork();
  if (pid == 0) {
    // An ignored signal stays ignored across exec, so the default is restored for the child.
    signal(SIGPIPE, SIG_DFL);
    setenv("LC_ALL", "C.UTF-8", 1);
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    execv(argv[0], argv.data());
    // Reached only if execv fails. _exit leaves the stdio buffers copied from the parent
    // unflushed.
    _exit(127);
  }
  // While the parent held these write ends, the outputs would never reach their end and each run
  // would last until the timeout.
  close(in[0]);
  close(out[1]);
  close(err[1]);
  int toChild = in[1], fromOut = out[0], fromErr = err[0];
  if (pid < 0) {
    CloseFd(toChild);
    CloseFd(fromOut);
    CloseFd(fromErr);
    return run;
  }
  // A blocking write of long input could stall the parent while the child waits for its output to
  // be read.
  fcntl(toChild, F_SETFL, O_NONBLOCK);
  std::size_t written = 0;
  if (input.empty()) CloseFd(toChild);

  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  bool timedOut = false;
  while (fromOut >= 0 || fromErr >= 0) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) {
      timedOut = true;
      break;
    }
    pollfd fds[3] = {{fromOut, POLLIN, 0}, {fromErr, POLLIN, 0}, {toChild, POLLOUT, 0}};
    if (poll(fds, 3, static_cast<int>(left)) < 0 && errno != EINTR) break;
    // Any event counts, not just POLLIN: a hang-up without data must reach read, which then closes
    // the descriptor.
    if (fds[0].revents != 0) Drain(fromOut, run.out);
    if (fds[1].revents != 0) Drain(fromErr, run.err);
    if (toChild >= 0 && fds[2].revents != 0) {
      const ssize_t n = write(toChild, input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      // Other errors, such as EPIPE from a child that stopped reading, end the writing but not the
      // run.
      if ((n < 0 && errno != EAGAIN && errno != EINTR) || written == input.size()) {
        CloseFd(toChild);
      }
    }
  }
  CloseFd(toChild);
  CloseFd(fromOut);
  CloseFd(fromErr);
  // Must come before waitpid, which would otherwise wait for a child that may never end.
  if (timedOut) kill(pid, SIGKILL);
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  if (!timedOut && WIFEXITED(wstatus)) {
    run.exited = true;
    run.status = WEXITSTATUS(wstatus);
  }
  return run;
}

}  // namespace

ProgramRun RunTornal(const std::vector<std::string>& arguments, const std::string& input,
                     int timeoutMs) {
  std::vector<std::string> command{TORNAL_BINARY};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return Run(command, input, timeoutMs);
}

ProgramRun RunShell(const std::string& command, const std::string& input, int timeoutMs) {
  // Set in the test process itself; the shell inherits it through fork.
  setenv("TORNAL", TORNAL_BINARY, 1);
  return Run({"/bin/sh", "-c", command}, input, timeoutMs);
}

bool ReadFromChild(int fd, std::string& output, const std::function<bool()>& done,
                   int timeoutMs) {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!done()) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return true;
    pollfd ready{fd, POLLIN, 0};
    // A timeout or a failed poll goes back to the loop's checks of done() and the time left.
    if (poll(&ready, 1, static_cast<int>(left)) <= 0) continue;
    char buffer[4096];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
      output.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      return false;
    }
  }
  return true;
}

}  // namespace tornal
