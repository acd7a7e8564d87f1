// The records' text put by hand into room made for it at the end of the output: one resize
// for a record's rows instead of a string append for every field.
#ifndef TORNAL_BATCH_ROW_TEXT_H_
#define TORNAL_BATCH_ROW_TEXT_H_

#include <charconv>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace tornal {

// The most characters an int or a 64-bit unsigned number takes in decimal, its sign included.
constexpr std::size_t kMostIntegerCharacters = 20;

inline char* Put(char* at, std::string_view text) {
  std::memcpy(at, text.data(), text.size());
  return at + text.size();
}

inline char* Put(char* at, char c) {
  *at = c;
  return at + 1;
}

// A text of a few characters, as a method's tag or a row's place mostly are, copied as two
// overlapping words where it fits them: no call, and no byte read outside the text.
inline char* PutShort(char* at, std::string_view text) {
  const std::size_t n = text.size();
  const char* const from = text.data();
  if (n >= 8 && n <= 16) {
    std::memcpy(at, from, 8);
    std::memcpy(at + n - 8, from + n - 8, 8);
  } else if (n >= 4 && n < 8) {
    std::memcpy(at, from, 4);
    std::memcpy(at + n - 4, from + n - 4, 4);
  } else {
    std::memcpy(at, from, n);
  }
  return at + n;
}

// What a padded field's copy takes, at least: the text it comes from and the room it goes to.
constexpr std::size_t kPaddedFieldBytes = 32;

// The whole padded field copied, the characters past its text overwritten by what follows.
// Requires: text is at most kPaddedFieldBytes long and starts that many readable bytes; at has
// room for them.
inline char* PutPadded(char* at, std::string_view text) {
  std::memcpy(at, text.data(), kPaddedFieldBytes);
  return at + text.size();
}

// As std::to_string writes it.
template <typename Integer>
char* PutInteger(char* at, Integer n) {
  return std::to_chars(at, at + kMostIntegerCharacters, n).ptr;
}

// Calls put(at) with room for most characters at the end of text, and keeps the characters
// up to the end it returns.
template <typename Writer>
void AppendBounded(std::string& text, std::size_t most, const Writer& put) {
  const std::size_t start = text.size();
  text.resize(start + most);
  char* const begin = text.data() + start;
  const char* const end = put(begin);
  text.resize(start + static_cast<std::size_t>(end - begin));
}

}  // namespace tornal

#endif  // TORNAL_BATCH_ROW_TEXT_H_
