// The proof: from approximations of all the roots of an equation to certified roots, each a
// polished value with a disc proven to hold it and a multiplicity. The answer layer runs it on
// the cascade's roots, or where the cascade gives up, on the fallback's starts.
// Nothing here prints, exits, throws or allocates.
#ifndef TORNAL_CERTIFY_CERTIFY_H_
#define TORNAL_CERTIFY_CERTIFY_H_

#include <cstdint>

#include "engine/engine.h"

namespace tornal {

// A point of the complex plane; certify/complex_value.h holds its arithmetic.
struct Complex {
  long double re;
  long double im;
};

// Where to look for exact roots besides the values marked to try: nowhere, in the clusters
// (components of several discs), or in every component.
enum class ExactSearch : std::uint8_t { kNone, kClusters, kEveryComponent };

// A root with a proven disc around it, about re + im·i exactly as stored. Every connected
// component of overlapping discs (|z_i − z_j| <= radius_i + radius_j) holds exactly as many
// roots of the equation, counted with multiplicity, as it has discs; multiplicity is that
// number. The roots of a cluster the arithmetic cannot tell apart may share one value and one
// disc. radius is +inf where no bound could be proven, 0 where the root is proven exact. A
// root whose disc is isolated and centred on the real axis is real, and its im is exactly 0.
struct ProvenRoot {
  long double re;
  long double im;
  long double radius;
  int multiplicity;
};

// out[0..count): z[i] polished (for at most `sweeps` sweeps), with a radius and a
// multiplicity as ProvenRoot promises, in the order of z. The values marked tryExact (those
// of the exact methods) are first tried as exact roots, and keep their values where proven.
// Requires: P.degree == count, 1 <= count <= 30, every coefficient finite.
void CertifyRoots(const Polynomial& P, const Complex* z, const bool* tryExact, int count,
                  int sweeps, ExactSearch search, ProvenRoot* out);

// The Newton polygon's circles (the upper convex hull of the points (k, log|a_k|)): for each
// edge from k1 to k2, k2 − k1 roots about the radius (|a_k1|/|a_k2|)^(1/(k2−k1)), by the
// polygon's theorem, from the innermost; the zero roots before them. Requires: P.degree >= 1,
// P.coef[P.degree] != 0, every coefficient finite.
struct Circles {
  int zeros;
  int count;
  int size[kMaxDegree];
  long double radius[kMaxDegree];
  // The same where it is a normal double (2^e for |e| < 1000), else 0.
  double radiusInDouble[kMaxDegree];
};
Circles NewtonCircles(const Polynomial& P);

// Starts for the simultaneous iteration, z[0..degree): the zero roots exactly at 0, then each
// circle's points evenly on it, turned so that no two circles' points line up.
struct Starts {
  Complex z[kMaxDegree];
  // z rounded to double, as they leave the x87 registers: an iteration in double starts here.
  double re[kMaxDegree];
  double im[kMaxDegree];
};
Starts StartsOn(const Circles& circles, int degree);
// StartsOn(NewtonCircles(P), P.degree).
Starts FallbackStarts(const Polynomial& P);

}  // namespace tornal

#endif  // TORNAL_CERTIFY_CERTIFY_H_
