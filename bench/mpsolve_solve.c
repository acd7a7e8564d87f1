/* The certified peer of the whole-program benchmark: reads equations in the program's keyboard
 * form (a degree, then its coefficients in decreasing powers of x, separated by any white
 * space) from the standard input, solves each with MPSolve as it comes from mps_context_new
 * (the standard algorithm, goal "isolate": every root in an inclusion disc apart from the
 * others, 44 bits of output precision) and prints every root with 10 decimals, one line per
 * root: the real and imaginary parts. With an argument BITS it asks instead for every root
 * approximated to BITS bits (goal "approximate"). It runs on one thread, as the other
 * programs of the benchmark do, unless MPS_JOBS says otherwise: the library's default of a
 * thread per core, started for every equation, costs milliseconds per equation. A solve that
 * fails is named on the error stream and the run goes on; the exit status is 1 after a failed
 * solve or unreadable input, 2 for a bad argument, 0 otherwise. */
#define _POSIX_C_SOURCE 200112L  /* setenv */

#include <mps/mps.h>
#include <stdio.h>
#include <stdlib.h>

#include "read_keyboard_equation.h"

/* One context per equation, as the library asks; it also owns the polynomial. Returns 0 when
 * the roots are in roots. */
static int Solve(const double coefficients[], int degree, long approximateBits,
                 cplx_t roots[]) {
  mps_context* context = mps_context_new();
  if (context == NULL) return 1;
  mps_monomial_poly* poly = mps_monomial_poly_new(context, degree);
  for (int i = 0; i <= degree; ++i) {
    mps_monomial_poly_set_coefficient_d(context, poly, i, coefficients[i], 0);
  }
  mps_context_set_input_poly(context, MPS_POLYNOMIAL(poly));
  if (approximateBits > 0) {
    mps_context_set_output_goal(context, MPS_OUTPUT_GOAL_APPROXIMATE);
    mps_context_set_output_prec(context, approximateBits);
  }
  mps_mpsolve(context);
  int failed = mps_context_has_errors(context);
  /* The library writes the nonzero roots only: the zero roots are the slots it leaves. */
  for (int r = 0; r < degree; ++r) cplx_set(roots[r], cplx_zero);
  if (!failed) failed = mps_context_get_roots_d(context, &roots, NULL) != 0;
  mps_context_free(context);
  return failed;
}

int main(int argc, char** argv) {
  long approximateBits = 0;
  if (argc > 2 || (argc == 2 && (approximateBits = strtol(argv[1], NULL, 10)) <= 0)) {
    fprintf(stderr, "usage: mpsolve_solve [BITS] < FILE\n");
    return 2;
  }
  setenv("MPS_JOBS", "1", 0);
  double coefficients[kMaxDegree + 1];
  cplx_t roots[kMaxDegree];
  int status = 0;
  long index = 0;
  for (;; ++index) {
    const int degree = ReadEquation(coefficients);
    if (degree == 0) break;
    if (degree < 0) {
      fprintf(stderr, "mpsolve_solve: equation %ld is not a degree 1..30 and its coefficients\n",
              index);
      status = 1;
      break;
    }
    if (Solve(coefficients, degree, approximateBits, roots) != 0) {
      fprintf(stderr, "mpsolve_solve: equation %ld failed\n", index);
      status = 1;
      continue;
    }
    for (int r = 0; r < degree; ++r) {
      printf("%.10f %.10f\n", cplx_Re(roots[r]), cplx_Im(roots[r]));
    }
  }
  return status;
}
