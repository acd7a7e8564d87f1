/* The yardstick of the whole-program benchmark: reads equations in the program's keyboard form
 * (a degree, then its coefficients in decreasing powers of x, separated by any white space)
 * from the standard input, solves each with GSL's gsl_poly_complex_solve in double precision
 * and prints every root with 10 decimals, one line per root: the real and imaginary parts.
 * A solve that fails is named on the error stream and the run goes on; the exit status is 1
 * after a failed solve or unreadable input, 0 otherwise. */
#include <gsl/gsl_errno.h>
#include <gsl/gsl_poly.h>
#include <stdio.h>

#include "read_keyboard_equation.h"

/* One workspace per degree, made when the degree first occurs. */
struct Workspaces {
  gsl_poly_complex_workspace* byDegree[kMaxDegree + 1];
};

static gsl_poly_complex_workspace* WorkspaceFor(struct Workspaces* workspaces, int degree) {
  if (workspaces->byDegree[degree] == NULL) {
    workspaces->byDegree[degree] = gsl_poly_complex_workspace_alloc((size_t)degree + 1);
  }
  return workspaces->byDegree[degree];
}

static void FreeWorkspaces(struct Workspaces* workspaces) {
  for (int degree = 0; degree <= kMaxDegree; ++degree) {
    if (workspaces->byDegree[degree] != NULL) {
      gsl_poly_complex_workspace_free(workspaces->byDegree[degree]);
    }
  }
}

int main(void) {
  /* A solve that does not converge is reported and the run goes on, rather than aborting. */
  gsl_set_error_handler_off();
  struct Workspaces workspaces = {{NULL}};
  double coefficients[kMaxDegree + 1];
  double roots[2 * kMaxDegree];
  int status = 0;
  long index = 0;
  for (;; ++index) {
    const int degree = ReadEquation(coefficients);
    if (degree == 0) break;
    if (degree < 0) {
      fprintf(stderr, "gsl_solve: equation %ld is not a degree 1..30 and its coefficients\n",
              index);
      status = 1;
      break;
    }
    gsl_poly_complex_workspace* workspace = WorkspaceFor(&workspaces, degree);
    if (workspace == NULL) {
      fprintf(stderr, "gsl_solve: out of memory at equation %ld\n", index);
      status = 1;
      break;
    }
    if (gsl_poly_complex_solve(coefficients, (size_t)degree + 1, workspace, roots) !=
        GSL_SUCCESS) {
      fprintf(stderr, "gsl_solve: equation %ld failed\n", index);
      status = 1;
      continue;
    }
    for (int r = 0; r < degree; ++r) printf("%.10f %.10f\n", roots[2 * r], roots[2 * r + 1]);
  }
  FreeWorkspaces(&workspaces);
  return status;
}
