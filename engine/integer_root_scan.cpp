// The integer root scan, the first method of every solve: tries 0, ±1, ±2, ... up to the
// effort's limit, each again after every success so that multiple roots go completely.
// For integer coefficients, divisibility filters skip integers that cannot be roots.
#include "engine/integer_root_scan.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/effort_settings.h"
#include "engine/integer_arithmetic.h"
#include "engine/small_divisors.h"
#include "engine/try_rational_candidate.h"

namespace tornal {
namespace {

struct IntegerFilter {
  bool isInt;  // the equation has integer coefficients
  // Its value at 1, before any root was removed; only when isInt.
  IntegerDivisors p1;
  // The equation's coefficients, when all are integers up to kLargestSummedInteger.
  bool small;
  std::int64_t coef[kMaxDegree + 1];
};

// Coefficients up to this in magnitude keep every sum of them far inside 64 bits.
constexpr std::int64_t kLargestSummedInteger = std::int64_t{1} << 40;

// MakeFilter for coefficients that are all integers up to kLargestSummedInteger, the usual
// case, in integer arithmetic: the sum in long double is exact there, and so is this one.
// False when a coefficient is not such an integer.
bool MakeFilterOfSmallIntegers(const Polynomial& P, IntegerFilter& filter) {
  std::int64_t atOne = 0;
  for (int i = 0; i <= P.degree; ++i) {
    const std::optional<std::int64_t> c = SmallIntegerOf(P.coef[i]);
    if (!c || *c > kLargestSummedInteger || *c < -kLargestSummedInteger) return false;
    filter.coef[i] = *c;
    atOne += *c;
  }
  filter.small = true;
  filter.isInt =
      std::fabs(P.coef[0]) <= kLargestInt32 && atOne <= kLargestInt32 && atOne >= -kLargestInt32;
  if (filter.isInt) KnowDivisors(atOne, filter.p1);
  return true;
}

// Whether neither k nor -k is a root of the equation, for k >= 1 and small coefficients:
// Horner's rule forms only integers there, and while the sum of |coef[i]|·k^i stays below
// 2^62 every one of them is exact in long double, so the test would see two nonzero values.
// The sum is taken in double, whose rounding cannot carry a true sum of 2^62 below 2^61.
bool NoRootAtPlusMinus(const IntegerFilter& filter, int degree, std::int64_t k) {
  constexpr double kSafeBound = 0x1p61;
  const auto factor = static_cast<double>(k);
  double bound = 0;
  std::int64_t plus = 0;
  std::int64_t minus = 0;
  for (int i = degree; i >= 0; --i) {
    const std::int64_t c = filter.coef[i];
    bound = bound * factor + static_cast<double>(c < 0 ? -c : c);
    if (!(bound < kSafeBound)) return false;
    plus = plus * k + c;
    minus = minus * -k + c;
  }
  return plus != 0 && minus != 0;
}

IntegerFilter MakeFilter(const Polynomial& P) {
  IntegerFilter filter;
  if (MakeFilterOfSmallIntegers(P, filter)) return filter;
  filter.small = false;
  filter.isInt = true;
  for (int i = 0; i <= P.degree; ++i) {
    if (P.coef[i] != Round(P.coef[i])) filter.isInt = false;
  }
  if (!(std::fabs(P.coef[0]) <= kLargestInt32)) filter.isInt = false;
  if (!filter.isInt) return filter;

  // Not ValueAtOne: P's integer coefficients may lie beyond 32 bits, and the filter sums them
  // as they are, in long double.
  long double sum = 0;
  for (int i = 0; i <= P.degree; ++i) sum = sum + P.coef[i];
  if (!(std::fabs(sum) <= kLargestInt32)) {
    filter.isInt = false;
    return filter;
  }
  KnowDivisors(Trunc(sum), filter.p1);
  return filter;
}

// The constant term of the current polynomial as a 32-bit integer, kept with P: it changes
// only when a root is divided out. Once 0 is removed the constant term can outgrow 32 bits;
// its filter is then unknown, not a reason to skip.
struct Constant {
  bool known;
  std::int32_t value;
  // When known and nonzero: its divisors from 2 to the scan's limit, increasing, from the
  // table or by trial division up to its square root, rather than one division for every k.
  bool listed;
  int divisorCount;
  std::int32_t divisors[kLargestIntegerScanLimit];
};

// False when the list would not fit, which leaves every k to its own division.
bool ListDivisors(std::int32_t magnitude, std::int32_t limit, Constant& constant) {
  constant.divisorCount = 0;
  if (magnitude <= kLargestTabledNumber) {
    const TabledDivisors divisors = DivisorsOf(magnitude);
    for (const std::uint16_t* d = divisors.begin + 1; d < divisors.end && *d <= limit; ++d) {
      constant.divisors[constant.divisorCount++] = *d;
    }
    return true;
  }
  std::int32_t cofactors[kLargestIntegerScanLimit];
  int cofactorCount = 0;
  for (std::int32_t d = 1; d <= limit && std::int64_t{d} * d <= magnitude; ++d) {
    if (magnitude % d != 0) continue;
    const std::int32_t cofactor = magnitude / d;
    if (d > 1) {
      if (constant.divisorCount == kLargestIntegerScanLimit) return false;
      constant.divisors[constant.divisorCount++] = d;
    }
    if (cofactor > d && cofactor <= limit) {
      if (cofactorCount == kLargestIntegerScanLimit) return false;
      cofactors[cofactorCount++] = cofactor;
    }
  }
  for (int c = cofactorCount - 1; c >= 0; --c) {
    if (constant.divisorCount == kLargestIntegerScanLimit) return false;
    constant.divisors[constant.divisorCount++] = cofactors[c];
  }
  return true;
}

void ReadConstant(const Polynomial& P, std::int32_t limit, Constant& constant) {
  const long double value = P.coef[0];
  constant.known = std::fabs(value) <= kLargestInt32;
  constant.value = constant.known ? Trunc(value) : 0;
  constant.listed = false;
  if (!constant.known || constant.value == 0) return;
  const std::int32_t magnitude = constant.value < 0 ? -constant.value : constant.value;
  constant.listed = ListDivisors(magnitude, limit, constant);
}

// The first k from `from` on that the constant term's filter lets through: every k when it
// tells nothing, else the next listed divisor, or past the limit when there is none.
std::int32_t NextDivisorFrom(const Constant& constant, std::int32_t from, std::int32_t limit) {
  if (!constant.listed) return from;
  for (int i = 0; i < constant.divisorCount; ++i) {
    if (constant.divisors[i] >= from) return constant.divisors[i];
  }
  return limit + 1;
}

// Every integer root r of the current polynomial divides its constant term, and 1 - r
// divides the equation's value at 1 (k - 1 for r = k, k + 1 for r = -k). A k from the list
// of the constant term's divisors needs no division for the first.
bool WorthTesting(const IntegerFilter& filter, const Constant& constant, std::int32_t k,
                  bool listedDivisor) {
  if (!filter.isInt || k <= 1) return true;
  if (constant.known && !listedDivisor && constant.value % k != 0) return false;
  return Divides(filter.p1, k - 1) || Divides(filter.p1, k + 1);
}

}  // namespace

ScannedIntegers IntegerRootScan(WorkingSolve& work, std::int32_t integerScanLimit) {
  const Polynomial& P = work.P;
  const IntegerFilter filter = MakeFilter(P);
  Constant constant;
  ReadConstant(P, integerScanLimit, constant);
  const std::uint8_t startCount = work.RT.count;
  ScannedIntegers scanned{startCount, {0, 0}};
  for (std::int32_t k = 0; k <= integerScanLimit; ++k) {
    // A k that does not divide a nonzero constant term is not tested until a root changes
    // the term, and only a tested k finds one: the scan goes on at the next divisor, and ends
    // where none is left.
    if (filter.isInt && k > 1) {
      k = NextDivisorFrom(constant, k, integerScanLimit);
      if (k > integerScanLimit) break;
    }
    // Each success lowers the degree, so one k is tried at most degree + 1 times.
    for (int attempt = 0; attempt <= kMaxDegree; ++attempt) {
      const std::uint8_t before = work.RT.count;
      // Until a root changes the constant term, a k past 1 came from its list when it has one.
      const bool listedDivisor = attempt == 0 && constant.listed;
      const bool offered = WorthTesting(filter, constant, k, listedDivisor);
      // A test on the equation as it came whose outcome its integers tell.
      const bool known = offered && k >= 1 && filter.small && work.RT.count == startCount &&
                         NoRootAtPlusMinus(filter, P.degree, k);
      if (offered && !known) TryRationalCandidate(work, k, 1, Method::kInteger);
      if (P.degree == 0) return scanned;
      if (work.RT.count == before) {
        if (offered && k < kRecordedScanIntegers) {
          scanned.offered[k / 64] |= std::uint64_t{1} << (k % 64);
        }
        break;
      }
      scanned = ScannedIntegers{work.RT.count, {0, 0}};
      ReadConstant(P, integerScanLimit, constant);
    }
  }
  return scanned;
}

}  // namespace tornal
