// A reference for the decimal writers' bounds: a decimal text in binary128, 49 bits more than
// long double, so that a difference from a long double is measured far below the bounds.
#ifndef TORNAL_TESTS_BINARY128_DECIMAL_H_
#define TORNAL_TESTS_BINARY128_DECIMAL_H_

#include <cstdlib>
#include <string>

namespace tornal {

using Binary128 = __float128;

inline Binary128 PowerOfTen128(int n) {
  Binary128 power = 1, square = 10;
  for (; n > 0; n /= 2, square *= square) {
    if (n % 2 == 1) power *= square;
  }
  return power;
}

// The number of a text of at most 33 significant digits, "-1.5e-30" or "0.00012", with a
// relative error of a few units of 2^-113 (more only below binary128's normal range).
inline Binary128 DecimalIn128(const std::string& text) {
  unsigned __int128 digits = 0;
  int scale = 0;  // the text is digits * 10^scale
  bool point = false;
  std::size_t i = text[0] == '-' ? 1 : 0;
  for (; i < text.size() && text[i] != 'e'; ++i) {
    if (text[i] == '.') {
      point = true;
      continue;
    }
    digits = digits * 10 + static_cast<unsigned>(text[i] - '0');
    if (point) --scale;
  }
  if (i < text.size()) scale += std::atoi(text.c_str() + i + 1);
  Binary128 value = static_cast<Binary128>(digits);
  // In two steps, so that no power of ten leaves binary128's range.
  constexpr int kStep = 4000;
  for (int step = 0; step < 2 && scale != 0; ++step) {
    const int now = scale > kStep ? kStep : scale < -kStep ? -kStep : scale;
    value = now > 0 ? value * PowerOfTen128(now) : value / PowerOfTen128(-now);
    scale -= now;
  }
  return text[0] == '-' ? -value : value;
}

}  // namespace tornal

#endif  // TORNAL_TESTS_BINARY128_DECIMAL_H_
