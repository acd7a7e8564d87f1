// The degree as the dialogue reads it.
#ifndef TORNAL_DIALOGUE_DEGREE_TEXT_H_
#define TORNAL_DIALOGUE_DEGREE_TEXT_H_

#include <string>

namespace tornal {

enum class DegreeKind {
  kValid,       // an integer from 0 to 30
  kOutOfRange,  // an integer, however long, outside 0..30
  kNotInteger,  // anything but an optional sign followed by digits
};

struct DegreeText {
  DegreeKind kind;
  int value;  // meaningful for kValid only
};

DegreeText ParseDegree(const std::string& text);

}  // namespace tornal

#endif  // TORNAL_DIALOGUE_DEGREE_TEXT_H_
