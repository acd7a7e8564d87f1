// The rational root search, the cascade's first method: after the coefficients are made
// integers, numerators run over divisors of the constant term and denominators over
// divisors of the leading coefficient; the values at 1 and -1 screen each pair before it
// is tested. The cascade calls it again for as long as it finds roots.
#include "engine/rational_root_search.h"

#include <cstdint>
#include <cstdlib>

#include "engine/integer_arithmetic.h"
#include "engine/integerize_coefficients.h"
#include "engine/try_rational_candidate.h"

namespace tornal {
namespace {

// Room for the divisors of one coefficient; no number below 2^31 has this many divisors up
// to the largest limit the cascade passes.
constexpr int kDivisorCapacity = 1000;

struct DivisorList {
  std::int32_t entry[kDivisorCapacity];
  int count;
};

// The value itself first, then its divisors up to MinLong(limit, value div 2), increasing.
void ListDivisors(std::int32_t value, std::uint16_t limit, DivisorList& list) {
  list.entry[0] = value;
  list.count = 1;
  const std::int32_t bound = MinLong(limit, value / 2);
  for (std::int32_t k = 1; k <= bound && list.count < kDivisorCapacity; ++k) {
    if (value % k == 0) list.entry[list.count++] = k;
  }
}

// The screens are necessary for p/q or -p/q to be a root of the integer polynomial whose
// values at 1 and -1 are s1 and s2. Requires: p != q, p >= 0, q >= 1.
bool PassesScreens(std::int64_t s1, std::int64_t s2, std::int64_t p, std::int64_t q) {
  const std::int64_t difference = p - q;
  const std::int64_t sum = p + q;
  const bool testA = s1 % difference == 0 || s1 % sum == 0;
  return testA && (s2 % sum == 0 || s2 % difference == 0);
}

void RemoveZeroRoots(Polynomial& P, RootTable& RT, std::uint8_t& rootCount) {
  for (int removed = 0; removed <= kMaxDegree && P.coef[0] == 0 && P.degree >= 1 &&
                        rootCount < kMaxDegree;
       ++removed) {
    rootCount = static_cast<std::uint8_t>(rootCount + 1);
    RT.roots[rootCount].re = 0;
    RT.roots[rootCount].im = 0;
    SetMethod(RT.roots[rootCount], "Ratnl");
    P.degree = static_cast<std::uint8_t>(P.degree - 1);
    for (int i = 0; i <= P.degree; ++i) P.coef[i] = P.coef[i + 1];
  }
}

}  // namespace

void RationalRootSearch(Polynomial& P, RootTable& RT, std::uint8_t& rootCount, bool& flag,
                        std::uint16_t limit) {
  const std::uint8_t startCount = rootCount;
  RemoveZeroRoots(P, RT, rootCount);

  LongList integers{};
  IntegerizeCoefficients(P, integers, flag);
  if (!flag) return;
  const int d = P.degree;

  TryRationalCandidate(P, 1, 1, RT, rootCount, "Ratnl");

  // From the integer polynomial as it was before 1 and -1 were tried, held wide so the
  // sums cannot overflow.
  std::int64_t s1 = 0;
  std::int64_t s2 = 0;
  for (int i = 0; i <= d; ++i) {
    s1 += integers.item[i];
    s2 += i % 2 == 0 ? integers.item[i] : -static_cast<std::int64_t>(integers.item[i]);
  }
  DivisorList numerators;
  DivisorList denominators;
  ListDivisors(std::abs(integers.item[0]), limit, numerators);
  ListDivisors(std::abs(integers.item[d]), limit, denominators);

  for (int i = 0; i < numerators.count && P.degree > 0; ++i) {
    const std::int32_t p = numerators.entry[i];
    for (int j = 0; j < denominators.count && P.degree > 0; ++j) {
      const std::int32_t q = denominators.entry[j];
      // A leading coefficient that became the integer 0 gives no denominator.
      if (p == q || q == 0) continue;
      if (PassesScreens(s1, s2, p, q)) TryRationalCandidate(P, p, q, RT, rootCount, "Ratnl");
    }
  }

  if (rootCount == startCount) flag = false;
}

}  // namespace tornal
