// The engine's entry: copies the equation, runs the integer scan and the method cascade on the
// copy, and finishes what is left of degree 2 or 1 by the closed forms.
#include <cmath>
#include <cstdint>

#include "engine/add_quadratic_roots.h"
#include "engine/effort_settings.h"
#include "engine/engine.h"
#include "engine/integer_root_scan.h"
#include "engine/method_cascade.h"

namespace tornal {
namespace {

// A zero leading coefficient, a degree beyond the root table or a coefficient that is not
// finite would make the methods divide by zero or read past the table.
bool IsSolvable(const Polynomial& P) {
  if (P.degree > kMaxDegree) return false;
  for (int i = 0; i <= P.degree; ++i) {
    if (!std::isfinite(P.coef[i])) return false;
  }
  return P.coef[P.degree] != 0;
}

void SolveWorkingCopy(Polynomial& work, std::uint8_t effort, RootTable& RT,
                      std::uint8_t& rootCount) {
  const EffortSettings settings = ChooseEffortSettings(effort);
  IntegerRootScan(work, settings.integerScanLimit, RT, rootCount);
  if (work.degree == 0) return;

  RunMethodCascade(work, effort, settings, RT, rootCount);
  if (RT.complete == 0) return;

  const long double* c = work.coef;
  if (work.degree == 2) {
    AddQuadraticRoots(c[1] / c[2], c[0] / c[2], RT, rootCount);
    SetMethod(RT.roots[rootCount - 1], "SecDg");
    SetMethod(RT.roots[rootCount], "SecDg");
  } else if (work.degree == 1) {
    rootCount = static_cast<std::uint8_t>(rootCount + 1);
    RT.roots[rootCount].re = (-c[0]) / c[1];
    RT.roots[rootCount].im = 0;
    SetMethod(RT.roots[rootCount], "FstDg");
  }
}

bool AllRootsFinite(const RootTable& RT, int count) {
  for (int i = 1; i <= count; ++i) {
    if (!std::isfinite(RT.roots[i].re) || !std::isfinite(RT.roots[i].im)) return false;
  }
  return true;
}

}  // namespace

void SetMethod(Root& root, const char* tag) {
  int i = 0;
  for (; i < kMethodTagLength && tag[i] != '\0'; ++i) root.method[i] = tag[i];
  root.method[i] = '\0';
}

void SolvePolynomial(Polynomial P, std::uint8_t effort, RootTable& RT) {
  RT.complete = 1;
  if (!IsSolvable(P)) {
    RT.complete = 0;
    return;
  }
  std::uint8_t rootCount = 0;
  Polynomial& work = P;  // P is this invocation's own copy
  SolveWorkingCopy(work, effort, RT, rootCount);
  // Huge coefficients can overflow the closed forms; an infinite root is no result.
  if (RT.complete != 0 && !AllRootsFinite(RT, rootCount)) RT.complete = 0;
}

}  // namespace tornal
