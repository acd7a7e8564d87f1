#include "tests/program_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace tornal {
namespace {

using Clock = std::chrono::steady_clock;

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

}  // namespace

// Each time is four numbers in two columns, blank-filled, never with a leading zero.
const char kTimesLinePattern[] =
    "   Begin at ( \\d|1\\d|2[0-3]):( \\d|[1-5]\\d):( \\d|[1-5]\\d|60):( \\d|[1-9]\\d) {18}"
    "  End at ( \\d|1\\d|2[0-3]):( \\d|[1-5]\\d):( \\d|[1-5]\\d|60):( \\d|[1-9]\\d)  ";

ProgramRun RunTornal(const std::vector<std::string>& arguments, const std::string& input,
                     int timeoutMs) {
  signal(SIGPIPE, SIG_IGN);  // the program may stop before it has read all its input
  ProgramRun run;
  int in[2], out[2], err[2];
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
    return run;
  }
  std::vector<char*> argv;
  std::string program = TORNAL_BINARY;
  argv.push_back(&program[0]);
  std::vector<std::string> copies(arguments);
  for (std::string& a : copies) argv.push_back(&a[0]);
  argv.push_back(nullptr);

  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    execv(argv[0], argv.data());
    _exit(127);
  }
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
    if (fds[0].revents != 0) Drain(fromOut, run.out);
    if (fds[1].revents != 0) Drain(fromErr, run.err);
    if (toChild >= 0 && fds[2].revents != 0) {
      const ssize_t n = write(toChild, input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      if ((n < 0 && errno != EAGAIN && errno != EINTR) || written == input.size()) {
        CloseFd(toChild);
      }
    }
  }
  CloseFd(toChild);
  CloseFd(fromOut);
  CloseFd(fromErr);
  if (timedOut) kill(pid, SIGKILL);
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  if (!timedOut && WIFEXITED(wstatus)) {
    run.exited = true;
    run.status = WEXITSTATUS(wstatus);
  }
  return run;
}

}  // namespace tornal
