// The roots of P are the eigenvalues of A = diag(z) − 1·Wᵀ (P/a_n = det(λ − A) by Lagrange
// interpolation at the z_j). Gerschgorin's theorem by columns for S⁻¹AS, S = diag(s) with
// s_i = ε and s_j = 1: column i is the disc about z_i − W_i of radius (n−1)ε|W_i|, column j the
// disc about z_j − W_j of radius (n−2+1/ε)|W_j|. When the first is apart from all the others
// it holds exactly one eigenvalue (Gerschgorin's count, by continuity), so one root lies
// within (1 + (n−1)ε)|W_i| of z_i. Apartness: |z_i − z_j| > (1+(n−1)ε)w_i + (n−1+1/ε)w_j;
// the rounding of both sides is covered by DistanceAbove and kRoundUp.
#include "certify/isolated_radius.h"

#include "certify/rounding_bounds.h"

namespace tornal {

long double IsolatedRadiusByPoints(const Complex* z, const long double* w, int count, int i,
                                   long double nearest, long double widest) {
  const long double n = count;
  const long double plain = n * w[i] * kRoundUp;
  for (const Scaling& scaling : kScalings) {
    const long double epsilon = scaling.epsilon;
    const long double own = (1 + (n - 1) * epsilon) * w[i] * kRoundUp;
    if (nearest > (own + (n - 1 + scaling.inverse) * widest) * kRoundUp) return own;
    bool apart = true;
    for (int j = 0; j < count && apart; ++j) {
      if (j == i) continue;
      const long double other = (n - 1 + scaling.inverse) * w[j];
      apart = DistanceAbove(z[i], z[j], (own + other) * kRoundUp);
    }
    if (apart) return own < plain ? own : plain;
  }
  return plain;
}

}  // namespace tornal
