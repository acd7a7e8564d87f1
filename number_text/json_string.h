// Text as a JSON string.
#ifndef TORNAL_NUMBER_TEXT_JSON_STRING_H_
#define TORNAL_NUMBER_TEXT_JSON_STRING_H_

#include <string>

namespace tornal {

// Quotes, backslashes and control characters escaped, and every byte that is not part of valid
// UTF-8 written as U+FFFD, so that the result is valid JSON whatever the text.
void AppendJsonString(std::string& text, const std::string& value);

}  // namespace tornal

#endif  // TORNAL_NUMBER_TEXT_JSON_STRING_H_
