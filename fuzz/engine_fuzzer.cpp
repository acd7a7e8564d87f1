// Fuzzes SolvePolynomial with equations of every shape and checks what a solve guarantees, then
// the certified answer to the same equation: every equation answered, no value or radius that
// is not a number.
//
// Input layout: byte 0 the effort (the low effort where the value mod 3 is 0), byte 1 the degree (mod 32, so 31 is one past
// the table), byte 2 the shape (low two bits: as read, power form, periodic, product of
// factors; the other bits its parameter), then the coefficients, each a kind byte and its
// payload. Input that runs out reads as zeros.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "answer/answer.h"
#include "engine/engine.h"

namespace tornal {
namespace {

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }
  std::int8_t NextSigned() { return static_cast<std::int8_t>(Next()); }
  std::uint16_t Next16() {
    const std::uint16_t high = Next();
    return static_cast<std::uint16_t>(high << 8 | Next());
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// Any valid extended value: the explicit integer bit follows the exponent, as the hardware
// produces it (typed input never makes the invalid encodings).
long double RawValue(Bytes& bytes) {
  unsigned char raw[sizeof(long double)] = {};
  for (int i = 0; i < 10; ++i) raw[i] = bytes.Next();
  const bool normal = (raw[8] | (raw[9] & 0x7F)) != 0;
  raw[7] = static_cast<unsigned char>(normal ? raw[7] | 0x80 : raw[7] & 0x7F);
  long double value;
  std::memcpy(&value, raw, sizeof value);
  return value;
}

long double PowerOfTen(int exponent) { return std::pow(10.0L, static_cast<long double>(exponent)); }

long double NextCoefficient(Bytes& bytes, long double previous) {
  switch (bytes.Next() % 10) {
    case 0:
      return 0.0L;
    case 1:
      return -0.0L;
    case 2:  // small integers
      return bytes.NextSigned();
    case 3: {  // around ±2^31, on both sides of the 32-bit range
      const long double near = 2147483647.0L + bytes.NextSigned();
      return bytes.Next() % 2 == 0 ? near : -near;
    }
    case 4:  // decimals
      return static_cast<std::int16_t>(bytes.Next16()) / PowerOfTen(bytes.Next() % 7);
    case 5: {  // tiny and huge magnitudes, subnormals and overflow to infinity included
      const long double mantissa = bytes.NextSigned();
      return mantissa * PowerOfTen(static_cast<std::int16_t>(bytes.Next16()) % 4951);
    }
    case 6:
      return RawValue(bytes);
    case 7:  // a long multiplier search
      return 1.0L / (2 + bytes.Next16());
    case 8:
      return previous;
    default: {  // an integer off by about the integer or the negligible tolerance
      const long double base = bytes.NextSigned();
      const long double offset = bytes.NextSigned();
      return base + offset * PowerOfTen(-5 - bytes.Next() % 13);
    }
  }
}

void ReadCoefficients(Bytes& bytes, Polynomial& P) {
  long double previous = 1;
  for (int i = P.degree; i >= 0; --i) previous = P.coef[i] = NextCoefficient(bytes, previous);
}

// An equation in x^k: off the multiples of k the coefficients are 0 or negligible.
void MakePowerForm(Bytes& bytes, int parameter, Polynomial& P) {
  const int k = 2 + parameter % 15;
  const bool negligible = parameter >= 32;
  ReadCoefficients(bytes, P);
  for (int i = 0; i <= P.degree; ++i) {
    if (i % k != 0) P.coef[i] = negligible ? P.coef[i] * 1e-17L : 0.0L;
  }
}

// The top coefficients repeated all the way down.
void MakePeriodic(Bytes& bytes, int parameter, Polynomial& P) {
  const int period = 1 + parameter % 8;
  ReadCoefficients(bytes, P);
  for (int i = P.degree - period; i >= 0; --i) P.coef[i] = P.coef[i + period];
}

// Multiplies P by x² + p·x + q (or by x + p when quadratic is false), in place.
void MultiplyBy(Polynomial& P, bool quadratic, long double p, long double q) {
  const int shift = quadratic ? 2 : 1;
  long double product[kCoefficientSlots] = {};
  for (int i = 0; i <= P.degree; ++i) {
    product[i + shift] += P.coef[i];
    product[i + shift - 1] += p * P.coef[i];
    if (quadratic) product[i] += q * P.coef[i];
  }
  P.degree = static_cast<std::uint8_t>(P.degree + shift);
  for (int i = 0; i <= P.degree; ++i) P.coef[i] = product[i];
}

// A product of factors with integer, rational and Gaussian-integer roots, repeated ones
// among them, and whatever quadratic the bytes give.
void MakeProduct(Bytes& bytes, Polynomial& P) {
  const int degree = P.degree;
  P.degree = 0;
  P.coef[0] = NextCoefficient(bytes, 1);
  long double p = 0;
  long double q = 0;
  for (int factor = 0; factor < degree && P.degree < degree; ++factor) {
    const std::uint8_t kind = bytes.Next();
    if (kind % 4 == 3) {
      MultiplyBy(P, false, p, q);  // the last factor again
      continue;
    }
    const long double a = bytes.NextSigned();
    const long double b = bytes.NextSigned();
    if (kind % 4 == 0 || P.degree + 2 > degree) {
      p = -a / (1 + bytes.Next() % 16);
      MultiplyBy(P, false, p, 0);
    } else if (kind % 4 == 1) {
      p = -2 * a;
      q = a * a + b * b;
      MultiplyBy(P, true, p, q);
    } else {
      p = a;
      q = b;
      MultiplyBy(P, true, p, q);
    }
  }
}

Polynomial ReadEquation(Bytes& bytes) {
  Polynomial P;
  // Slots above the degree keep a pattern, so that a change to any of them shows.
  std::memset(&P, 0xA5, sizeof P);
  P.degree = static_cast<std::uint8_t>(bytes.Next() % 32);
  const std::uint8_t shape = bytes.Next();
  const int parameter = shape >> 2;
  if (P.degree > kMaxDegree) {
    ReadCoefficients(bytes, P);
    return P;
  }
  switch (shape % 4) {
    case 0:
      ReadCoefficients(bytes, P);
      break;
    case 1:
      MakePowerForm(bytes, parameter, P);
      break;
    case 2:
      MakePeriodic(bytes, parameter, P);
      break;
    default:
      MakeProduct(bytes, P);
      break;
  }
  return P;
}

void Check(bool condition, const char* what, int slot) {
  if (condition) return;
  std::fprintf(stderr, "contract broken: %s (slot %d)\n", what, slot);
  std::abort();
}

// The ten bytes of each value and the tag, not the padding.
bool SameRoot(const Root& a, const Root& b) {
  return std::memcmp(&a.re, &b.re, 10) == 0 && std::memcmp(&a.im, &b.im, 10) == 0 &&
         a.method == b.method;
}

void CheckResult(const Polynomial& P, const RootTable& RT, const RootTable& untouched) {
  Check(RT.complete == 0 || RT.complete == 1, "complete is 0 or 1", 0);
  if (P.degree > kMaxDegree) Check(RT.complete == 0, "a degree beyond the table is refused", 0);
  // Solved or not, the slots above the degree are as the caller left them.
  for (int i = P.degree + 1; i <= kMaxDegree; ++i) {
    Check(SameRoot(RT.roots[i], untouched.roots[i]), "no root beyond the degree", i);
  }
  if (RT.complete == 0) {
    Check(RT.count == 0, "a failed solve has no roots", 0);
    return;
  }
  Check(RT.count == P.degree, "as many roots as the degree", 0);
  for (int i = 1; i <= P.degree; ++i) {
    const Root& root = RT.roots[i];
    Check(std::isfinite(root.re) && std::isfinite(root.im), "every root finite", i);
    // kFirstDegree is the last of the seven methods.
    Check(root.method <= Method::kFirstDegree, "method is one of the seven", i);
    Check(std::strlen(MethodTag(root.method)) == 5, "tag has five letters", i);
  }
}

void CheckCertified(const Polynomial& P, const CertifiedAnswer& answer) {
  Check(answer.outcome != Outcome::kGaveUp, "the certified answer never gives up", 0);
  const bool roots = answer.outcome == Outcome::kSolved || answer.outcome == Outcome::kFallback;
  Check(answer.solved.degree <= P.degree, "the equation solved is not of a higher degree", 0);
  Check(answer.count == (roots ? answer.solved.degree : 0), "as many roots as the degree", 0);
  for (int i = 0; i < answer.count; ++i) {
    const CertifiedRoot& root = answer.roots[i];
    Check(std::isfinite(root.re) && std::isfinite(root.im), "every certified value finite", i);
    Check(root.radius >= 0, "every radius a number, not negative", i);
    Check(root.multiplicity >= 1 && root.multiplicity <= answer.count,
          "a multiplicity within the root count", i);
    Check(root.test == 'R' || root.test == 'I' || root.test == 'E', "a test letter", i);
    // The certified answer's own path: the exact methods, closed forms, the simultaneous
    // iteration; never Bairstow's iteration or the substitution.
    Check(root.method != RootMethod::kBairstow && root.method != RootMethod::kSubstitution &&
              root.method != RootMethod::kIsolation,
          "the certified answer's methods", i);
  }
}

}  // namespace
}  // namespace tornal

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tornal;
  Bytes bytes(data, size);
  const Effort effort = bytes.Next() % 3 == 0 ? Effort::kLow : Effort::kHigh;
  const Polynomial P = ReadEquation(bytes);
  Polynomial copy;
  std::memcpy(&copy, &P, sizeof copy);

  // Every slot starts as something a solve never writes: not finite, no method.
  RootTable untouched;
  std::memset(&untouched, 0x5A, sizeof untouched);
  for (Root& root : untouched.roots) root.re = root.im = std::nanl("");
  RootTable RT;
  std::memcpy(&RT, &untouched, sizeof RT);
  SolvePolynomial(P, effort, RT);

  Check(std::memcmp(&copy, &P, sizeof P) == 0, "the caller's polynomial is unchanged", 0);
  CheckResult(P, RT, untouched);
  if (P.degree <= kMaxDegree) CheckCertified(P, CertifyEquation(P, effort));
  return 0;
}
