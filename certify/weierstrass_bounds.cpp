// |W_i| <= (|fl P(z_i)| + E_i)/(|a_n|·∏|z_i − z_j|), E_i the evaluation's proven error
// (EvaluateWithBound). The product of squared moduli carries its own power of two, so a
// product of 29 tiny or huge differences neither underflows nor overflows. Every quotient,
// product and square root here rounds within 2^-58 relative in all; kRoundUp covers that, and
// the differences' own rounding (u per part) too.
// Each row's differences serve its nearest distance as well, taken as NearestDistances takes
// them. Of a conjugate pair only the upper row is formed: with every other value's
// conjugate in the set, the lower row's differences are the upper's conjugated, of the same
// moduli to the bit, so its W is the conjugate and its nearest distance the same.
#include "certify/weierstrass_bounds.h"

#include <cmath>
#include <limits>

#include "certify/conjugate_pairs.h"
#include "certify/disc_components.h"
#include "certify/evaluate_with_bound.h"
#include "certify/rounding_bounds.h"

namespace tornal {
namespace {

// The product is brought back to [2^-kRescale, 2^kRescale] after every kTakes factors.
constexpr int kRescale = 8000;
constexpr int kTakes = 3;
// A part of a difference in this range squares into [2^-2000, 2^2001], so that kTakes
// factors (or squares of significands in [1, 8)) take the product, so kept, neither to
// overflow nor among the subnormals.
constexpr long double kFactorHigh = 0x1p1000L;
constexpr long double kFactorLow = 0x1p-1000L;
// Up to this many values the plain rows are formed row by row (PlainRowsByValue).
constexpr int kRowByRowUpTo = 12;

// |d|² for one difference, formed once for the two rows that share it: for the nearest
// distance as NearestDistances takes it, and for the product as square·2^exponent.
struct Factor {
  bool squared = true;  // least is fl(x² + y²) of the parts as they are, else ModulusLower(d)
  long double least;
  long double square = 0;
  long exponent = 0;
  bool coincide = false;  // d == 0
  bool alike = false;     // d is zero or not finite: two values may be the same

  explicit Factor(Complex d) {
    const long double a = std::fabs(d.re);
    const long double b = std::fabs(d.im);
    const long double big = a > b ? a : b;
    if (big < kFactorHigh && big > kFactorLow) {
      least = square = a * a + b * b;
      return;
    }
    squared = big < kSquareSafeHigh && big > kSquareSafeLow;
    least = squared ? a * a + b * b : ModulusLower(d);
    // A difference in the squares' range has a part that is neither 0 nor inf nor NaN.
    if (big == 0 || !std::isfinite(a + b)) alike = true;
    // Out of the factors' range, or the same point: squared by significand and exponent.
    coincide = big == 0;
    if (coincide) return;
    const int e = std::ilogb(big);
    const long double sa = std::scalbn(a, -e);
    const long double sb = std::scalbn(b, -e);
    square = sa * sa + sb * sb;
    exponent = 2L * e;
  }
};

// The product of |z_i − z_j|² over a row, as product·2^exponent, and its nearest distance.
// Not initialised by itself: a table of kMaxDegree rows costs more to fill than a row of
// degree 5 to form, so only the rows in use are started.
struct Row {
  long double product;
  long exponent;
  bool coincide;
  bool alike;
  int takes;  // factors since the last rescaling
  LeastDistance least;

  void Start() {
    product = 1;
    exponent = 0;
    coincide = alike = false;
    takes = 0;
    least.Start();
  }

  void Take(const Factor& f) {
    if (f.squared) {
      least.TakeSquare(f.least);
    } else {
      least.TakeModulus(f.least);
    }
    alike = alike || f.alike;
    if (f.coincide) {
      coincide = true;
      return;
    }
    product *= f.square;
    exponent += f.exponent;
    if (++takes == kTakes) Rescale();
  }

  void Rescale() {
    takes = 0;
    if (product > 0x1p8000L) {
      product = std::scalbn(product, -kRescale);
      exponent += kRescale;
    } else if (product < 0x1p-8000L) {
      product = std::scalbn(product, kRescale);
      exponent -= kRescale;
    }
  }
};

// Whether every value off the axis that is no mirror has its mirror after it.
bool ClosedUnderConjugation(const Complex* z, const bool* mirror, int count) {
  for (int i = 0; i < count; ++i) {
    if (!mirror[i] && z[i].im != 0 && !HasMirror(mirror, count, i)) return false;
  }
  return true;
}

// numerator/(leading·sqrt(product·2^exponent)), rounded up; +inf where out of range.
long double Bound(long double numerator, long double leading, long double product, long exponent) {
  if (exponent % 2 != 0) {
    product *= 2;
    exponent -= 1;
  }
  if (exponent == 0) {
    const long double bound = numerator / (leading * std::sqrt(product)) * kRoundUp;
    if (bound < 0x1p16000L && bound > 0x1p-16000L) return bound;
  }
  // Out of that range: by significands in [1, 2) and a sum of exponents, so that the
  // quotient is formed in range and scaled once.
  const int numeratorExponent = std::ilogb(numerator);
  const int leadingExponent = std::ilogb(leading);
  const long double quotient = std::scalbn(numerator, -numeratorExponent) /
                               (std::scalbn(leading, -leadingExponent) * std::sqrt(product)) *
                               kRoundUp;
  const long scale = static_cast<long>(numeratorExponent) - leadingExponent - exponent / 2;
  const long top = std::ilogb(quotient) + scale;
  if (!std::isfinite(quotient) || top > 16383) return std::numeric_limits<long double>::infinity();
  if (top < -16446) return 0x1p-16445L;
  return std::scalbn(quotient, static_cast<int>(scale)) + 0x1p-16445L;
}

// The rows of any set, with every factor's range and rescaling looked after.
struct Rows {
  Row row[kMaxDegree];

  explicit Rows(int count) {
    for (int i = 0; i < count; ++i) row[i].Start();
  }
  static Factor Of(Complex d) { return Factor(d); }
};

// The common case: every |d|² computed in [2^-126, 2^126]. Then every |part| of d is within
// 2^±1000, so Factor would take least = square = fl(x² + y²), which is d.re² + d.im² to the
// bit, and a row's partial products of at most 29 such squares stay within 2^±3654, where
// no rescaling acts and no product leaves the normal range: the plain products are Row's to
// the bit, with exponent 0.
struct PlainRow {
  long double product;
  long double least;  // the least square

  void Take(long double s) {
    product *= s;
    if (s < least) least = s;
  }
};

struct PlainRows {
  PlainRow row[kMaxDegree];
  bool plain = true;  // every square so far in the range above

  // Every row started, for SharedRows; PlainRowsByValue needs none.
  void Start(int count) {
    for (int i = 0; i < count; ++i) row[i] = {1, std::numeric_limits<long double>::infinity()};
  }
  long double Of(Complex d) {
    const long double s = d.re * d.re + d.im * d.im;
    // Written to be false for NaN as well.
    plain = plain && s >= 0x1p-126L && s <= 0x1p126L;
    return s;
  }
};

// Bound for a product without exponent, its common case formed here, where the values need
// not be passed on: Bound makes the same quotient first.
inline long double PlainBound(long double numerator, long double leading, long double product) {
  const long double bound = numerator / (leading * std::sqrt(product)) * kRoundUp;
  if (bound < 0x1p16000L && bound > 0x1p-16000L) return bound;
  return Bound(numerator, leading, product, 0);
}

// Every value's row, each difference formed for the row it is in.
void FullRows(const Complex* z, int count, Rows& rows) {
  for (int i = 0; i < count; ++i) {
    for (int j = 0; j < count; ++j) {
      if (j != i) rows.row[i].Take(Rows::Of(z[i] - z[j]));
    }
  }
}

// The rows of the values that are no mirror in a set closed under conjugation, each
// difference formed once for the two rows it serves: fl(z_g − z_h) is −fl(z_h − z_g), and
// fl(z_g − z̄_h) has the parts of fl(z_h − z̄_g) up to sign. For a real z_h, z_h − z̄_g has
// those of z_h − z_g. Every row takes its factors in the same order whatever AnyRows is;
// row h is formed apart from the array while its own differences come, then put back.
template <typename AnyRows>
void SharedRows(const Complex* z, const bool* mirror, int count, AnyRows& rows) {
  for (int h = 0; h < count; ++h) {
    if (mirror[h]) continue;
    const bool hUpper = HasMirror(mirror, count, h);
    auto own = rows.row[h];
    if (hUpper) own.Take(rows.Of(z[h] - Conjugate(z[h])));
    for (int g = h + 1; g < count; ++g) {
      if (mirror[g]) continue;
      const bool gUpper = HasMirror(mirror, count, g);
      const auto f = rows.Of(z[h] - z[g]);
      own.Take(f);
      rows.row[g].Take(f);
      if (hUpper && gUpper) {
        const auto across = rows.Of(z[h] - Conjugate(z[g]));
        own.Take(across);
        rows.row[g].Take(across);
      } else if (gUpper) {
        own.Take(f);
      } else if (hUpper) {
        rows.row[g].Take(f);
      }
    }
    rows.row[h] = own;
  }
}

// The plain rows of the set SharedRows takes, row by row: row i takes, over the values j that
// are no mirror in increasing order, |z_i − z_j|², then |z_i − z̄_j|² where z_j has a mirror
// (|z_i − z_j|² again for a real z_i), and |z_i − z̄_i|² in its own place. Those are the
// factors SharedRows gives it, in its order and to the bit: a difference and its negation
// square alike, and z_i.im + z_j.im is z_j.im + z_i.im. Each difference is formed twice, but
// no row goes back to memory between two factors: the cheaper way up to kRowByRowUpTo values.
void PlainRowsByValue(const Complex* z, const bool* mirror, int count, PlainRows& rows) {
  for (int i = 0; i < count; ++i) {
    if (mirror[i]) continue;
    const bool iUpper = HasMirror(mirror, count, i);
    PlainRow own{1, std::numeric_limits<long double>::infinity()};
    for (int j = 0; j < count; ++j) {
      if (mirror[j]) continue;
      if (j == i) {
        if (iUpper) own.Take(rows.Of(z[i] - Conjugate(z[i])));
        continue;
      }
      const long double f = rows.Of(z[i] - z[j]);
      own.Take(f);
      if (HasMirror(mirror, count, j)) own.Take(iUpper ? rows.Of(z[i] - Conjugate(z[j])) : f);
    }
    rows.row[i] = own;
  }
}

// w and nearest from plain rows of a set closed under conjugation, as the general rows give
// them: Lower() of a least square with no modulus taken is its root times 1 − 2^-58.
void PlainBounds(const Polynomial& P, const Complex* z, const bool* mirror, int count,
                 const PlainRows& rows, long double* w, long double* nearest) {
  const long double leading = std::fabs(P.coef[P.degree]);
  for (int i = 0; i < count; ++i) {
    if (mirror[i]) {
      w[i] = w[i - 1];
      nearest[i] = nearest[i - 1];
      continue;
    }
    nearest[i] = std::sqrt(rows.row[i].least) * (1 - 0x1p-58L);
    w[i] = std::numeric_limits<long double>::infinity();
    const BoundedValue v = EvaluateWithBound(P, z[i]);
    if (std::isfinite(v.error)) {
      w[i] = PlainBound(Modulus(v.value) + v.error, leading, rows.row[i].product);
    }
  }
}

}  // namespace

bool WeierstrassBounds(const Polynomial& P, const Complex* z, int count, long double* w,
                       long double* nearest) {
  bool alike = false;
  const long double leading = std::fabs(P.coef[P.degree]);
  bool mirror[kMaxDegree];
  MirrorFlags(z, count, mirror);
  const bool closed = ClosedUnderConjugation(z, mirror, count);
  if (closed) {
    PlainRows plain;
    if (count <= kRowByRowUpTo) {
      PlainRowsByValue(z, mirror, count, plain);
    } else {
      plain.Start(count);
      SharedRows(z, mirror, count, plain);
    }
    // No square below 2^-126: no two values are the same.
    if (plain.plain) {
      PlainBounds(P, z, mirror, count, plain, w, nearest);
      return false;
    }
  }
  Rows rows(count);
  if (closed) {
    SharedRows(z, mirror, count, rows);
  } else {
    FullRows(z, count, rows);
  }
  for (int i = 0; i < count; ++i) {
    // With real coefficients W at z̄ is conj(W at z) for a set closed under conjugation.
    if (mirror[i] && closed) {
      w[i] = w[i - 1];
      nearest[i] = nearest[i - 1];
      continue;
    }
    Row& row = rows.row[i];
    row.Rescale();
    nearest[i] = row.least.Lower();
    alike = alike || row.alike;
    if (mirror[i]) {
      w[i] = w[i - 1];
      continue;
    }
    w[i] = std::numeric_limits<long double>::infinity();
    if (row.coincide) continue;
    const BoundedValue v = EvaluateWithBound(P, z[i]);
    if (std::isfinite(v.error)) {
      w[i] = Bound(Modulus(v.value) + v.error, leading, row.product, row.exponent);
    }
  }
  return alike;
}

}  // namespace tornal
