#include "dialogue/dialogue.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ios>
#include <optional>

#include "answer/answer.h"
#include "dialogue/degree_text.h"
#include "dialogue/keyboard.h"
#include "dialogue/report.h"
#include "dialogue/terminal_control.h"
#include "dialogue/usage.h"
#include "number_text/numbers.h"
#include "number_text/quote.h"
#include "program/exit_codes.h"
#include "program/version.h"
#include "system/stream_errors.h"

namespace tornal {
namespace {

// A random leading coefficient is drawn again while it is 0; the chance of 0 is 1/100, so
// this many draws practically never all give 0.
constexpr int kMaxLeadingDraws = 1000;
// Stands on a terminal while the program waits; the times replace it after the pause.
constexpr char kPausePrompt[] = "Press [ENTER] to continue ";
// How long the pause prompt stands before the times replace it.
constexpr int kPauseMilliseconds = 1500;

struct Options {
  bool valid;
  Effort effort;
  bool random;
};

// Upper-cased first character of the argument; a blank when it is missing or empty.
char OptionLetter(const std::vector<std::string>& arguments, std::size_t index) {
  if (index >= arguments.size() || arguments[index].empty()) return ' ';
  const char c = arguments[index][0];
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

Options ReadOptions(const std::vector<std::string>& arguments) {
  const char first = OptionLetter(arguments, 0);
  Options options{};
  options.valid = first == '0' || first == '1';
  options.effort = first == '1' ? Effort::kHigh : Effort::kLow;
  options.random = OptionLetter(arguments, 1) == 'R';
  return options;
}

class Dialogue {
 public:
  Dialogue(const ConsoleStreams& console, Platform& platform, Options options)
      : out_(console.out),
        err_(console.err),
        terminal_(console.terminal),
        clearScreen_(console.clearsScreen()),
        platform_(platform),
        options_(options),
        keyboard_(console.in, console.out) {}

  int Run();

 private:
  // Each returns the exit status when the program has to stop.
  std::optional<int> AskDegree();
  std::optional<int> TypeCoefficients();
  void DrawCoefficients();
  std::optional<int> SolveAndReport();
  int DrawCoefficient();
  void ShowTimes(TimeOfDay begin, TimeOfDay end);
  void AwaitEnter();

  int Fail(const std::string& message) {
    // After Ctrl-D in the middle of a typed line, the typed text still stands on that line.
    if (terminal_ && keyboard_.EndedMidLine()) out_ << '\n';
    out_.flush();
    err_ << "tornal: " << message << '\n' << std::flush;
    return kExitBadInput;
  }
  int NotANumber(const std::string& token) { return Fail(Quote(token) + " is not a number."); }
  // Reading goes on as if the text were blank; the warning only says what was thrown away.
  void Warn(const std::string& discarded, const char* where) {
    if (discarded.empty()) return;
    out_.flush();
    err_ << "tornal: ignored " << Quote(discarded) << ' ' << where << ".\n" << std::flush;
  }

  std::ostream& out_;
  std::ostream& err_;
  const bool terminal_;
  const bool clearScreen_;
  Platform& platform_;
  const Options options_;
  Keyboard keyboard_;
  // Filled anew for every equation; it stays as entered.
  Polynomial equation_{};
};

// Every pass reads at least one token or ends the program, so the input bounds the loop.
int Dialogue::Run() {
  for (;;) {
    if (clearScreen_) WriteClearScreen(out_);
    if (std::optional<int> status = AskDegree()) return *status;
    out_ << "Coefficients following the decreasing powers of 'x' : \n\n";
    if (options_.random) {
      DrawCoefficients();
    } else if (std::optional<int> status = TypeCoefficients()) {
      return *status;
    }
    if (std::optional<int> status = SolveAndReport()) return *status;
  }
}

// Asks again, without clearing the screen, after an integer outside 0..30.
std::optional<int> Dialogue::AskDegree() {
  for (;;) {
    out_ << "Equation's degree (from 2 to " << kMaxDegree << " )  = ";
    const TokenStatus status = keyboard_.ReadToken();
    const std::string& token = keyboard_.token();
    if (status == TokenStatus::kEnd) {
      out_ << '\n' << std::flush;
      return kExitSuccess;
    }
    if (status == TokenStatus::kTooLong) return NotANumber(token);
    const DegreeText text = ParseDegree(token);
    if (text.kind == DegreeKind::kNotInteger) {
      if (ParseReal(token)) {
        return Fail("the degree must be written with digits only, like 4, not " + Quote(token) +
                    ".");
      }
      return NotANumber(token);
    }
    Warn(keyboard_.DiscardLine(), "after the degree");
    out_ << '\n';
    if (text.kind == DegreeKind::kValid) {
      equation_.degree = static_cast<std::uint8_t>(text.value);
      return std::nullopt;
    }
    out_ << "The degree must be from 0 to " << kMaxDegree << ".\n";
  }
}

std::optional<int> Dialogue::TypeCoefficients() {
  for (int i = equation_.degree; i >= 0; --i) {
    const TokenStatus status = keyboard_.ReadToken();
    const std::string& token = keyboard_.token();
    if (status == TokenStatus::kEnd) {
      return Fail("the input ended before the last coefficient of the equation.");
    }
    const std::optional<long double> value =
        status == TokenStatus::kTooLong ? std::nullopt : ParseReal(token);
    if (!value) return NotANumber(token);
    equation_.coef[i] = *value;
  }
  return std::nullopt;
}

int Dialogue::DrawCoefficient() {
  const int sign = platform_.Random(10) % 2 == 1 ? -1 : 1;
  return sign * platform_.Random(100);
}

void Dialogue::DrawCoefficients() {
  platform_.SeedRandom();
  const int leading = equation_.degree;
  for (int i = leading; i >= 0; --i) {
    int value = DrawCoefficient();
    for (int draws = 1; i == leading && value == 0 && draws < kMaxLeadingDraws; ++draws) {
      value = DrawCoefficient();
    }
    equation_.coef[i] = value;
    out_ << value << "  ";
  }
  out_ << '\n';
}

// A zero leading coefficient lowers the degree of the equation solved; an equation with every
// coefficient zero has no table, and waits for Enter like any other. An equation of small
// coefficients is solved and verified scaled up; its table is that of the scaled equation,
// which has the same roots.
std::optional<int> Dialogue::SolveAndReport() {
  const TimeOfDay begin = platform_.Now();
  const Answer answer = AnswerEquation(equation_, options_.effort);
  const TimeOfDay end = platform_.Now();
  if (answer.outcome == Outcome::kZeroPolynomial) {
    out_ << "Every number is a root of this equation.\n";
    if (terminal_) out_ << kPausePrompt;
    AwaitEnter();
    return std::nullopt;
  }
  if (answer.solved.degree < equation_.degree) {
    out_ << "The leading coefficient is 0: solving the equation of degree "
         << static_cast<int>(answer.solved.degree) << ".\n";
  }
  out_ << '\n';
  if (answer.outcome != Outcome::kSolved && answer.outcome != Outcome::kNonzeroConstant) {
    out_ << "The resolution can't be completed. I'm sorry.\n" << std::flush;
    return kExitSuccess;
  }
  WriteResultsTable(out_, answer);
  ShowTimes(begin, end);
  AwaitEnter();
  return std::nullopt;
}

// On a terminal the pause prompt stands for the pause and the times overwrite it; elsewhere
// the times stand on their own line.
void Dialogue::ShowTimes(TimeOfDay begin, TimeOfDay end) {
  if (terminal_) {
    out_ << kPausePrompt << std::flush;
    platform_.Pause(kPauseMilliseconds);
    WriteReturnToLineStart(out_);
    WriteTimesLine(out_, begin, end);
  } else {
    WriteTimesLine(out_, begin, end);
    out_ << '\n';
  }
}

// The two line reads that end every equation: the first finishes the line still open after
// the last coefficient (random coefficients leave none open, so it waits for a line), the
// second waits for the user's Enter.
void Dialogue::AwaitEnter() {
  if (options_.random) {
    Warn(keyboard_.DiscardLine(), "at the pause");
  } else {
    const std::string& rest = keyboard_.DiscardLine();
    // At a terminal the line of the times is still open.
    if (terminal_ && !rest.empty()) out_ << '\n';
    Warn(rest, "after the last coefficient");
  }
  Warn(keyboard_.DiscardLine(), "at the pause");
}

// Where the usage box was asked for, the way to the batch's own help.
constexpr char kOtherModes[] =
    "For scripts: tornal --batch --help. The version: tornal --version.\n";

int RunDialogueOrUsage(const std::vector<std::string>& arguments, const ConsoleStreams& console,
                       Platform& platform) {
  if (!arguments.empty() && arguments[0] == "--version") {
    console.out << "tornal " << kVersion << '\n';
    return kExitSuccess;
  }
  const Options options = ReadOptions(arguments);
  if (!options.valid) {
    WriteUsage(console.out, {console.terminal, console.clearsScreen(), console.utf8});
    if (!arguments.empty() && (arguments[0] == "--help" || arguments[0] == "-h")) {
      console.out << kOtherModes;
    }
    return kExitSuccess;
  }
  Dialogue dialogue(console, platform, options);
  return dialogue.Run();
}

int StopOnError(std::ostream& err, const char* what, const std::system_error& error) {
  err << "tornal: cannot " << what << ": " << std::strerror(error.code().value()) << '\n'
      << std::flush;
  return kExitIoError;
}

}  // namespace

int RunProgram(const std::vector<std::string>& arguments, const ConsoleStreams& console,
               Platform& platform) {
  // A refused write then ends the run at once instead of leaving the stream quietly bad.
  console.out.exceptions(std::ios::badbit);
  try {
    const int status = RunDialogueOrUsage(arguments, console, platform);
    console.out.flush();
    return status;
  } catch (const WriteError& error) {
    return StopOnError(console.err, "write the output", error);
  } catch (const ReadError& error) {
    return StopOnError(console.err, "read the input", error);
  }
}

}  // namespace tornal
