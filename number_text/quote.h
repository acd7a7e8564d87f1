// Typed text as the program's messages quote it.
#ifndef TORNAL_NUMBER_TEXT_QUOTE_H_
#define TORNAL_NUMBER_TEXT_QUOTE_H_

#include <cstddef>
#include <string>

namespace tornal {

// How many characters of the text a quote shows.
constexpr std::size_t kQuotedLength = 64;

// The text in double quotes, cut after kQuotedLength characters with "..." after the cut.
// Control characters and bytes that are not valid UTF-8 are written as \xHH, each byte
// counting as one character, so the quote is printable text whatever was typed; a valid
// UTF-8 character counts as one and is never cut.
std::string Quote(const std::string& text);

// The length of the valid UTF-8 sequence that starts at text[i], or 0 when none does:
// overlong forms, surrogates and values beyond U+10FFFF are not valid. Requires: i < size.
std::size_t Utf8SequenceLength(const std::string& text, std::size_t i);

}  // namespace tornal

#endif  // TORNAL_NUMBER_TEXT_QUOTE_H_
