// Numbers are written as hexadecimal floats, which strtold reads exactly; any line other than
// a blank, a comment, an equation or a root of the equation before it is an error, never skipped.
#include "tests/certified/read_certified_set.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tornal {
namespace certified {
namespace {

// A hexadecimal float converts exactly.
bool ReadNumber(std::istringstream& in, long double& value) {
  std::string token;
  if (!(in >> token)) return false;
  char* end = nullptr;
  value = std::strtold(token.c_str(), &end);
  return *end == '\0';
}

bool ReadEquation(std::istringstream& in, CertifiedEquation& e) {
  int degree = 0;
  if (!(in >> e.set >> degree) || degree < 1 || degree > kMaxDegree) return false;
  e.equation = Polynomial{};
  e.equation.degree = static_cast<std::uint8_t>(degree);
  for (int i = degree; i >= 0; --i) {
    if (!ReadNumber(in, e.equation.coef[i])) return false;
  }
  return true;
}

bool ReadRoot(std::istringstream& in, ReferenceRoot& r) {
  return ReadNumber(in, r.re) && ReadNumber(in, r.im) && (in >> r.multiplicity) &&
         r.multiplicity >= 1 && ReadNumber(in, r.bound) && r.bound >= 0;
}

}  // namespace

bool ReadCertifiedSet(const std::string& path, std::vector<CertifiedEquation>& equations,
                      std::string& error) {
  std::ifstream file(path);
  if (!file) {
    error = "cannot read " + path;
    return false;
  }
  std::string line;
  int number = 0;
  while (std::getline(file, line)) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream in(line.substr(1));
    bool read = false;
    if (line[0] == 'E') {
      equations.emplace_back();
      read = ReadEquation(in, equations.back());
    } else if (line[0] == 'R' && !equations.empty()) {
      ReferenceRoot r{};
      read = ReadRoot(in, r);
      equations.back().roots.push_back(r);
    }
    if (!read) {
      error = path + ":" + std::to_string(number) + ": cannot read \"" + line + "\"";
      return false;
    }
  }
  return true;
}

}  // namespace certified
}  // namespace tornal
