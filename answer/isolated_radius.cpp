// The roots of P are the eigenvalues of A = diag(z) − 1·Wᵀ (P/a_n = det(λ − A) by Lagrange
// interpolation at the z_j). Gerschgorin's theorem by columns for S⁻¹AS, S = diag(s) with
// s_i = ε and s_j = 1: column i is the disc about z_i − W_i of radius (n−1)ε|W_i|, column j the
// disc about z_j − W_j of radius (n−2+1/ε)|W_j|. When the first is apart from all the others
// it holds exactly one eigenvalue (Gerschgorin's count, by continuity), so one root lies
// within (1 + (n−1)ε)|W_i| of z_i. Apartness: |z_i − z_j| > (1+(n−1)ε)w_i + (n−1+1/ε)w_j;
// the rounding of both sides is covered by the factors of DiscsApart and kRoundUp.
#include "answer/isolated_radius.h"

#include "answer/rounding_bounds.h"

namespace tornal {

long double IsolatedRadius(const Complex* z, const long double* w, int count, int i) {
  const long double n = count;
  const long double plain = n * w[i] * kRoundUp;
  // ε small enough to shrink the disc, large enough that every w_j/ε is at most half the
  // distance to z_j.
  long double epsilon = 0x1p-64L;
  long double distance[30];
  for (int j = 0; j < count; ++j) {
    if (j == i) continue;
    distance[j] = ModulusLower(z[i] - z[j]) * (1 - 0x1p-58L);
    if (!(distance[j] > 0)) return plain;
    const long double needed = 2 * w[j] / distance[j] * kRoundUp;
    if (needed > epsilon) epsilon = needed;
  }
  if (!(epsilon < 1)) return plain;
  const long double own = (1 + (n - 1) * epsilon) * w[i] * kRoundUp;
  for (int j = 0; j < count; ++j) {
    if (j == i) continue;
    const long double other = (n - 1 + 1 / epsilon) * w[j];
    if (!(distance[j] > (own + other) * kRoundUp)) return plain;
  }
  return own < plain ? own : plain;
}

}  // namespace tornal
