// The integer root scan, the first method of every solve: tries 0, ±1, ±2, ... up to the
// effort's limit, each again after every success so that multiple roots go completely.
// For integer coefficients, divisibility filters skip integers that cannot be roots.
#include "engine/integer_root_scan.h"

#include <cmath>
#include <cstdint>

#include "engine/integer_arithmetic.h"
#include "engine/try_rational_candidate.h"

namespace tornal {
namespace {

struct IntegerFilter {
  bool isInt;          // the equation has integer coefficients
  std::int32_t p1;     // its value at 1, before any root was removed; only when isInt
};

IntegerFilter MakeFilter(const Polynomial& P) {
  IntegerFilter filter{true, 0};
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
  filter.p1 = Trunc(sum);
  return filter;
}

// The constant term of the current polynomial as a 32-bit integer, kept with P: it changes
// only when a root is divided out. Once 0 is removed the constant term can outgrow 32 bits;
// its filter is then unknown, not a reason to skip.
struct Constant {
  bool known;
  std::int32_t value;
};

Constant ConstantOf(const Polynomial& P) {
  const long double constant = P.coef[0];
  if (!(std::fabs(constant) <= kLargestInt32)) return Constant{false, 0};
  return Constant{true, Trunc(constant)};
}

// Every integer root r of the current polynomial divides its constant term, and 1 - r
// divides the equation's value at 1 (k - 1 for r = k, k + 1 for r = -k).
bool WorthTesting(const IntegerFilter& filter, const Constant& constant, std::int32_t k) {
  if (!filter.isInt || k <= 1) return true;
  if (constant.known && constant.value % k != 0) return false;
  return filter.p1 % (k - 1) == 0 || filter.p1 % (k + 1) == 0;
}

}  // namespace

void IntegerRootScan(WorkingSolve& work, std::int32_t integerScanLimit) {
  const Polynomial& P = work.P;
  const IntegerFilter filter = MakeFilter(P);
  Constant constant = ConstantOf(P);
  for (std::int32_t k = 0; k <= integerScanLimit; ++k) {
    // No larger k divides a nonzero constant term, so none is tested until a root changes
    // it, and only a tested k finds one.
    if (filter.isInt && k > 1 && constant.known && constant.value != 0 &&
        k > (constant.value < 0 ? -constant.value : constant.value)) {
      return;
    }
    // Each success lowers the degree, so one k is tried at most degree + 1 times.
    for (int attempt = 0; attempt <= kMaxDegree; ++attempt) {
      const std::uint8_t before = work.RT.count;
      if (WorthTesting(filter, constant, k)) {
        TryRationalCandidate(work, k, 1, Method::kInteger);
      }
      if (P.degree == 0) return;
      if (work.RT.count == before) break;
      constant = ConstantOf(P);
    }
  }
}

}  // namespace tornal
