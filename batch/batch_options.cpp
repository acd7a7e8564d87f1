#include "batch/batch_options.h"

#include <cstddef>
#include <cstring>
#include <iterator>

#include "batch/equation_line.h"
#include "number_text/quote.h"

namespace tornal {
namespace {

constexpr char kCommand[] = "--batch";
// More threads than any machine it runs on has cores.
constexpr int kMaxJobs = 256;
// The most digits a radius can be asked for: 10,000 of them already take seconds at degree 30.
constexpr int kMaxDigits = 10000;

// A number of decimal digits only, from low to high; out is left alone when it is not.
bool ReadWholeNumber(const std::string& value, int low, int high, int& out) {
  if (value.empty() || value.size() > 9 ||
      value.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  const int number = std::stoi(value);
  if (number < low || number > high) return false;
  out = number;
  return true;
}

// One option: its names, its value and its help, from which both the reading and --help come.
struct OptionEntry {
  char shortName;        // '\0' for none
  const char* longName;  // without its dashes
  // What the help shows after '=': the choices, joined by '|', where the value must be one of
  // them; nullptr for an option without a value.
  const char* valueName;
  bool choices;
  const char* help;  // its lines joined by '\n'
  // choice is the index of the value among the choices, 0 for any other option. Returns false
  // for a value the option does not take.
  bool (*apply)(BatchOptions& options, const std::string& value, int choice);
  // The values it takes, for the message about one it does not: only where apply can refuse.
  const char* takes = nullptr;
};

const OptionEntry kOptions[] = {
    {'e', "equation", "EQUATION", false,
     "solve EQUATION before the files (repeatable); standard\n"
     "input is then read only where - is named",
     [](BatchOptions& o, const std::string& v, int) {
       o.equations.push_back(v);
       return true;
     }},
    {'\0', "effort", "0|1", true, "the effort of the exact methods (default 1)",
     [](BatchOptions& o, const std::string&, int c) {
       o.effort = c == 1 ? Effort::kHigh : Effort::kLow;
       return true;
     }},
    {'\0', "format", "tsv|json", true,
     "a tab-separated line per root (default), or a JSON\n"
     "object per equation",
     [](BatchOptions& o, const std::string&, int c) {
       o.format = c == 0 ? BatchFormat::kTsv : BatchFormat::kJson;
       return true;
     }},
    {'H', "with-filename", nullptr, false, "name the file in every record",
     [](BatchOptions& o, const std::string&, int) {
       o.fileColumn = FileColumn::kAlways;
       return true;
     }},
    {'\0', "no-filename", nullptr, false,
     "name no file (the default names them with two sources\n"
     "or more)",
     [](BatchOptions& o, const std::string&, int) {
       o.fileColumn = FileColumn::kNever;
       return true;
     }},
    {'\0', "no-header", nullptr, false, "no line of column names (tsv)",
     [](BatchOptions& o, const std::string&, int) {
       o.header = false;
       return true;
     }},
    {'\0', "echo", nullptr, false, "every record holds its line as read (input)",
     [](BatchOptions& o, const std::string&, int) {
       o.echo = true;
       return true;
     }},
    {'\0', "json-numbers", "number|string", true,
     "the real values as JSON numbers (default), or as\n"
     "strings that keep every digit whatever the reader",
     [](BatchOptions& o, const std::string&, int c) {
       o.jsonNumbers = c == 0 ? JsonNumbers::kNumber : JsonNumbers::kString;
       return true;
     }},
    {'\0', "digits", "N", false,
     "every radius at most 10^-N of its root (1 to 10000),\n"
     "the value written with the digits to carry it",
     [](BatchOptions& o, const std::string& v, int) {
       return ReadWholeNumber(v, 1, kMaxDigits, o.digits);
     },
     "a number from 1 to 10000"},
    {'\0', "real", nullptr, false, "only the real roots, each proven real",
     [](BatchOptions& o, const std::string&, int) {
       o.realOnly = true;
       return true;
     }},
    {'\0', "max-degree", "N", false,
     "refuse lines of a degree above N (30 to 10000;\n"
     "default 10000); the time grows with the square of the\n"
     "degree",
     [](BatchOptions& o, const std::string& v, int) {
       return ReadWholeNumber(v, kMaxDegree, kMostLineDegree, o.maxDegree);
     },
     "a number from 30 to 10000"},
    {'\0', "jobs", "N", false,
     "answer on N threads (default 1; 0: one per core), the\n"
     "records still in input order",
     [](BatchOptions& o, const std::string& v, int) {
       return ReadWholeNumber(v, 0, kMaxJobs, o.jobs);
     },
     "a number from 0 to 256"},
    {'\0', "line-buffered", nullptr, false, "write every record as soon as it is made",
     [](BatchOptions& o, const std::string&, int) {
       o.lineBuffered = true;
       return true;
     }},
    {'\0', "help", nullptr, false, "show this help and exit",
     [](BatchOptions& o, const std::string&, int) {
       o.help = true;
       return true;
     }},
    {'\0', "version", nullptr, false, "show the version and exit",
     [](BatchOptions& o, const std::string&, int) {
       o.version = true;
       return true;
     }},
};

// The column where the help of every option starts.
constexpr std::size_t kHelpColumn = 27;

// The index of value among the '|'-separated choices, or -1; "a or b" for messages.
int ChoiceIndex(const char* choices, const std::string& value) {
  int index = 0;
  for (const char* at = choices;; ++index) {
    const char* end = std::strchr(at, '|');
    const std::size_t length =
        end == nullptr ? std::strlen(at) : static_cast<std::size_t>(end - at);
    if (value.size() == length && value.compare(0, length, at, length) == 0) return index;
    if (end == nullptr) return -1;
    at = end + 1;
  }
}

std::string ChoicesInWords(const char* choices) {
  std::string words = choices;
  const std::size_t last = words.rfind('|');
  for (std::size_t bar = words.find('|'); bar != std::string::npos; bar = words.find('|')) {
    words.replace(bar, 1, bar == last ? " or " : ", ");
  }
  return words;
}

const OptionEntry* FindLong(const std::string& name) {
  for (const OptionEntry& entry : kOptions) {
    if (name.size() > 2 && name.compare(2, std::string::npos, entry.longName) == 0) return &entry;
  }
  return nullptr;
}

const OptionEntry* FindShort(char name) {
  for (const OptionEntry& entry : kOptions) {
    if (entry.shortName != '\0' && entry.shortName == name) return &entry;
  }
  return nullptr;
}

class Reader {
 public:
  explicit Reader(const std::vector<std::string>& arguments) : arguments_(arguments) {}

  BatchCommandLine Read();

 private:
  bool Fail(const std::string& error) {
    result_.valid = false;
    result_.error = error;
    return false;
  }
  // joined is the value written in the same argument, null when there is none: the value is
  // then the next argument, for an option that takes one.
  bool Apply(const OptionEntry& entry, const std::string& name, const std::string* joined);
  bool ReadLong(const std::string& argument);
  bool ReadShort(const std::string& argument);

  const std::vector<std::string>& arguments_;
  std::size_t next_ = 1;
  BatchCommandLine result_{true, {}, {}};
};

bool Reader::Apply(const OptionEntry& entry, const std::string& name, const std::string* joined) {
  if (entry.valueName == nullptr) {
    if (joined != nullptr) return Fail("option " + name + " takes no value");
    entry.apply(result_.options, std::string(), 0);
    return true;
  }
  if (joined == nullptr && next_ >= arguments_.size()) {
    return Fail("option " + name + " needs a value");
  }
  const std::string& value = joined != nullptr ? *joined : arguments_[next_++];
  int choice = 0;
  if (entry.choices) {
    choice = ChoiceIndex(entry.valueName, value);
    if (choice < 0) {
      return Fail("bad value " + Quote(value) + " for " + name + ": " +
                  ChoicesInWords(entry.valueName));
    }
  }
  if (!entry.apply(result_.options, value, choice)) {
    return Fail("bad value " + Quote(value) + " for " + name + ": " + entry.takes);
  }
  return true;
}

bool Reader::ReadLong(const std::string& argument) {
  const std::size_t equals = argument.find('=');
  const std::string name = argument.substr(0, equals);
  const OptionEntry* entry = FindLong(name);
  if (entry == nullptr) return Fail("unknown option " + Quote(argument));
  if (equals == std::string::npos) return Apply(*entry, name, nullptr);
  const std::string joined = argument.substr(equals + 1);
  return Apply(*entry, name, &joined);
}

// A short option's value may be joined to it: "-ex^2-2".
bool Reader::ReadShort(const std::string& argument) {
  const OptionEntry* entry = FindShort(argument[1]);
  if (entry == nullptr) return Fail("unknown option " + Quote(argument));
  const std::string name = argument.substr(0, 2);
  if (argument.size() == 2) return Apply(*entry, name, nullptr);
  const std::string joined = argument.substr(2);
  return Apply(*entry, name, &joined);
}

BatchCommandLine Reader::Read() {
  if (arguments_.empty() || arguments_[0] != kCommand) {
    Fail("unknown option " + Quote(arguments_.empty() ? std::string() : arguments_[0]));
    return result_;
  }
  bool optionsEnded = false;
  while (next_ < arguments_.size()) {
    const std::string& argument = arguments_[next_++];
    if (optionsEnded || argument == "-" || argument.empty() || argument[0] != '-') {
      result_.options.files.push_back(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (!(argument[1] == '-' ? ReadLong(argument) : ReadShort(argument))) {
      return result_;
    }
  }
  if (result_.options.files.empty() && result_.options.equations.empty()) {
    result_.options.files.emplace_back("-");
  }
  return result_;
}

}  // namespace

BatchCommandLine ReadBatchCommandLine(const std::vector<std::string>& arguments) {
  return Reader(arguments).Read();
}

void WriteBatchOptionsHelp(std::ostream& out) {
  for (const OptionEntry& entry : kOptions) {
    std::string names = "  ";
    if (entry.shortName != '\0') {
      ((names += '-') += entry.shortName) += ", ";
    } else {
      names += "    ";
    }
    (names += "--") += entry.longName;
    if (entry.valueName != nullptr) (names += '=') += entry.valueName;
    // Names too long for their column stand on a line of their own.
    if (names.size() >= kHelpColumn - 1) (names += '\n').append(kHelpColumn, ' ');
    names.resize(names.size() < kHelpColumn ? kHelpColumn : names.size(), ' ');
    out << names;
    for (const char* c = entry.help; *c != '\0'; ++c) {
      out << *c;
      if (*c == '\n') out << std::string(kHelpColumn, ' ');
    }
    out << '\n';
  }
}

}  // namespace tornal
