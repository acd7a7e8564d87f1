#include "dialogue/degree_text.h"

#include <cstddef>

#include "engine/engine.h"

namespace tornal {

DegreeText ParseDegree(const std::string& text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i == text.size() || text.find_first_not_of("0123456789", i) != std::string::npos) {
    return {DegreeKind::kNotInteger, 0};
  }
  while (i + 1 < text.size() && text[i] == '0') ++i;
  // Two significant digits hold every valid degree; more mean a value far outside the range.
  if (text.size() - i > 2) return {DegreeKind::kOutOfRange, 0};
  int value = 0;
  for (; i < text.size(); ++i) value = value * 10 + (text[i] - '0');
  if ((negative && value != 0) || value > kMaxDegree) return {DegreeKind::kOutOfRange, 0};
  return {DegreeKind::kValid, value};
}

}  // namespace tornal
