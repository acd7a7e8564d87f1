/*
 * Turns the arguments after a leading --batch into options, equations and files. Read walks the
 * list and hands each option to ReadLong or ReadShort; both fetch values through TakeValue, which
 * advances the shared cursor next_ past a separate value. The first error is recorded by Fail in
 * result_ and ends the walk.
 */
#include "console/batch_options.h"

#include <cstddef>

#include "console/quote.h"

namespace tornal {
namespace {

constexpr char kCommand[] = "--batch";

class Reader {
 public:
  explicit Reader(const std::vector<std::string>& arguments) : arguments_(arguments) {}

  BatchCommandLine Read();

 private:
  // Returns false in every case, so a caller can record the error and stop in one return
  // statement.
  bool Fail(const std::string& error) {
    result_.valid = false;
    result_.error = error;
    return false;
  }
  // The value of the option at next_ - 1: after '=' when there is one, else the next argument.
  bool TakeValue(const std::string& name, const std::string* joined, std::string& value);
  bool ReadLong(const std::string& argument);
  bool ReadShort(const std::string& argument);

  // Held by reference, so the vector must outlive the Reader.
  const std::vector<std::string>& arguments_;
  // Starts past the command itself, which Read checks at index 0.
  std::size_t next_ = 1;
  BatchCommandLine result_{true, {}, {}};
};

// An empty joined value still counts as a value: --equation= gives an empty equation, while
// --equation as the last argument fails. A separate value is taken even if it starts with a dash.
bool Reader::TakeValue(const std::string& name, const std::string* joined, std::string& value) {
  if (joined != nullptr) {
    value = *joined;
    return true;
  }
  if (next_ >= arguments_.size()) return Fail("option " + name + " needs a value");
  value = arguments_[next_++];
  return true;
}

bool Reader::ReadLong(const std::string& argument) {
  // Splits at the first '=' only, so --equation=x=1 has the value x=1. Without one, substr up to
  // npos keeps the whole argument as the name.
  const std::size_t equals = argument.find('=');
  const std::string name = argument.substr(0, equals);
  const std::string joinedValue =
      equals == std::string::npos ? std::string() : argument.substr(equals + 1);
  const std::string* joined = equals == std::string::npos ? nullptr : &joinedValue;
  BatchOptions& options = result_.options;
  if (name == "--help" || name == "--version") {
    if (joined != nullptr) return Fail("option " + name + " takes no value");
    (name == "--help" ? options.help : options.version) = true;
    return true;
  }
  std::string value;
  if (name == "--effort") {
    if (!TakeValue(name, joined, value)) return false;
    if (value != "0" && value != "1")
      return Fail("bad value " + Quote(value) + " for --effort: 0 or 1");
    options.effort = value == "1" ? Effort::kHigh : Effort::kLow;
    return true;
  }
  if (name == "--format") {
    if (!TakeValue(name, joined, value)) return false;
    if (value == "tsv") {
      options.format = BatchFormat::kTsv;
    } else if (value == "json") {
      options.format = BatchFormat::kJson;
    } else {
      return Fail("bad value " + Quote(value) + " for --format: tsv or json");
    }
    return true;
  }
  if (name == "--equation") {
    if (!TakeValue(name, joined, value)) return false;
    options.equations.push_back(value);
    return true;
  }
  return Fail("unknown option " + Quote(argument));
}

bool Reader::ReadShort(const std::string& argument) {
  if (argument.compare(0, 2, "-e") != 0) return Fail("unknown option " + Quote(argument));
  // The value follows the letter directly and '=' is not a separator here: -e=5 gives the equation
  // =5.
  const std::string joinedValue = argument.substr(2);
  std::string value;
  if (!TakeValue("-e", argument.size() > 2 ? &joinedValue : nullptr, value)) return false;
  result_.options.equations.push_back(value);
  return true;
}

BatchCommandLine Reader::Read() {
  if (arguments_.empty() || arguments_[0] != kCommand) {
    Fail("unknown option " + Quote(arguments_.empty() ? std::string() : arguments_[0]));
    return result_;
  }
  bool optionsEnded = false;
  while (next_ < arguments_.size()) {
    const std::string& argument = arguments_[next_++];
    // A lone - is a file name too, so an argument that gets past this test has a character after
    // its dash. Once -- has been seen everything is a file, even a second --.
    if (optionsEnded || argument == "-" || argument.empty() || argument[0] != '-') {
      result_.options.files.push_back(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (!(argument[1] == '-' ? ReadLong(argument) : ReadShort(argument))) {
      return result_;
    }
  }
  // With neither files nor equations, the list is the same as if - had been given.
  if (result_.options.files.empty() && result_.options.equations.empty()) {
    result_.options.files.emplace_back("-");
  }
  return result_;
}

}  // namespace

BatchCommandLine ReadBatchCommandLine(const std::vector<std::string>& arguments) {
  return Reader(arguments).Read();
}

}  // namespace tornal
