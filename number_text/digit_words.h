// Up to 24 decimal digits as characters in memory order, eight to a word: the form in which
// the digits are made, trimmed and laid out in registers, never stored and read back.
#ifndef TORNAL_NUMBER_TEXT_DIGIT_WORDS_H_
#define TORNAL_NUMBER_TEXT_DIGIT_WORDS_H_

#include <cstdint>
#include <cstring>

namespace tornal {

constexpr int kDigitWordBytes = 8;
constexpr int kDigitWordCount = 3;

// The first character is the lowest byte of word[0]; bytes past the digits are zero or '0'.
struct DigitWords {
  std::uint64_t word[kDigitWordCount];
};

// A byte in every place of a word.
constexpr std::uint64_t EveryByte(unsigned char c) { return 0x0101010101010101ULL * c; }

// The mask of the lowest n bytes of a word, n clamped to 0..8.
inline std::uint64_t LowBytes(int n) {
  if (n <= 0) return 0;
  if (n >= kDigitWordBytes) return ~std::uint64_t{0};
  return (std::uint64_t{1} << (8 * n)) - 1;
}

// The digits' words from count characters. Requires: 1 <= count <= 24.
inline DigitWords DigitWordsOf(const char* digits, int count) {
  char padded[kDigitWordCount * kDigitWordBytes] = {};
  std::memcpy(padded, digits, static_cast<std::size_t>(count));
  DigitWords words;
  std::memcpy(words.word, padded, sizeof padded);
  return words;
}

// The number of digits left when the zeros that end them are dropped. Requires: the first
// digit is not '0'.
inline int CountWithoutTrailingZeros(const DigitWords& digits) {
  // '1' to '9' keep a nonzero low half; '0' and the zero padding do not.
  constexpr std::uint64_t kLowHalves = EveryByte(0x0F);
  for (int i = kDigitWordCount - 1; i > 0; --i) {
    const std::uint64_t nonzero = digits.word[i] & kLowHalves;
    if (nonzero != 0) return i * kDigitWordBytes + (63 - __builtin_clzll(nonzero)) / 8 + 1;
  }
  return (63 - __builtin_clzll(digits.word[0] & kLowHalves)) / 8 + 1;
}

}  // namespace tornal

#endif  // TORNAL_NUMBER_TEXT_DIGIT_WORDS_H_
