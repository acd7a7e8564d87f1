// Runs the built program as a child process for the end-to-end tests.
#ifndef TORNAL_TESTS_PROGRAM_RUNNER_H_
#define TORNAL_TESTS_PROGRAM_RUNNER_H_

#include <functional>
#include <string>
#include <vector>

namespace tornal {

struct ProgramRun {
  bool exited = false;  // false when it was killed, after the timeout or by a signal
  int status = -1;      // the exit status when it exited
  std::string out;
  std::string err;
};

// Starts the program with the arguments, writes input to its standard input and closes it,
// and collects standard output and error through pipes until it ends. A run that takes
// longer than timeoutMs is killed. The locale is C.UTF-8, whatever the tests' own.
ProgramRun RunTornal(const std::vector<std::string>& arguments, const std::string& input,
                     int timeoutMs = 10000);

// The same for a command of /bin/sh, in which "$TORNAL" names the program: for redirections
// and pipelines. The shell starts with the default action for SIGPIPE and, like RunTornal,
// with LC_ALL=C.UTF-8.
ProgramRun RunShell(const std::string& command, const std::string& input,
                    int timeoutMs = 10000);

// Appends what arrives on fd to output until done() holds, the other end closes (or a read
// fails: EIO on a terminal whose every slave is closed), or timeoutMs passes. Returns false
// once fd has closed, true otherwise.
bool ReadFromChild(int fd, std::string& output, const std::function<bool()>& done,
                   int timeoutMs);

// Whether line (without its line end) is a times line: the times vary, so tests check its shape.
bool IsTimesLine(const std::string& line);

}  // namespace tornal

#endif  // TORNAL_TESTS_PROGRAM_RUNNER_H_
