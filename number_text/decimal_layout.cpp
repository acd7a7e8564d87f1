// Fixed point while its zeros stay few, an exponent beyond.
#include "number_text/decimal_layout.h"

#include <cstring>

namespace tornal {
namespace {

// The range of powers of the leading digit written in fixed point: no more than three zeros
// after the point before the digits, and no zeros before it that the digits do not give.
constexpr int kLowestFixedExponent = -4;
constexpr int kHighestFixedExponent = 20;

// The exponent as "%d" writes it. Requires: |exponent| < 99999.
char* WriteExponent(int exponent, char* at) {
  if (exponent < 0) *at++ = '-';
  unsigned magnitude = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
  char reversed[5];
  int length = 0;
  do {
    reversed[length++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  while (length > 0) *at++ = reversed[--length];
  return at;
}

}  // namespace

std::size_t LayOutDecimal(bool negative, const char* digits, int count, int exponent, char* out) {
  char* at = out;
  if (negative) *at++ = '-';
  if (exponent < kLowestFixedExponent || exponent > kHighestFixedExponent) {
    *at++ = digits[0];
    if (count > 1) {
      *at++ = '.';
      std::memcpy(at, digits + 1, static_cast<std::size_t>(count - 1));
      at += count - 1;
    }
    *at++ = 'e';
    at = WriteExponent(exponent, at);
    *at = '\0';
    return static_cast<std::size_t>(at - out);
  }
  if (exponent < 0) {
    *at++ = '0';
    *at++ = '.';
    for (int zero = 1; zero < -exponent; ++zero) *at++ = '0';
    std::memcpy(at, digits, static_cast<std::size_t>(count));
    at += count;
  } else {
    const int integerDigits = exponent + 1;
    const int given = count < integerDigits ? count : integerDigits;
    std::memcpy(at, digits, static_cast<std::size_t>(given));
    std::memset(at + given, '0', static_cast<std::size_t>(integerDigits - given));
    at += integerDigits;
    if (count > integerDigits) {
      *at++ = '.';
      std::memcpy(at, digits + integerDigits, static_cast<std::size_t>(count - integerDigits));
      at += count - integerDigits;
    }
  }
  *at = '\0';
  return static_cast<std::size_t>(at - out);
}

}  // namespace tornal
