/* The peers of the high-degree benchmark, on the batch's input: reads lines of coefficients in
 * decreasing powers of x (any degree; blank lines and lines starting with # skipped) from the
 * standard input and solves each with the library named by the first argument:
 *
 *   peer_lines gsl              gsl_poly_complex_solve, double precision (balanced QR of the
 *                               companion matrix)
 *   peer_lines mpsolve          MPSolve as mps_context_new sets it up (the standard algorithm,
 *                               goal "isolate"), one context per equation, on one thread
 *                               unless MPS_JOBS says otherwise
 *   peer_lines mpsolve BITS     MPSolve, every root approximated to BITS bits
 *   peer_lines mpsolve-exact    MPSolve, goal "isolate", the coefficients read exactly as
 *                               GMP rationals (integers or P/Q, any length)
 *
 * For each equation it prints every root on a line, the real and imaginary parts with 17
 * significant digits and the inclusion radius (nan from GSL), then an empty line; a failed solve
 * prints the line "failed" in their place. The time of each solve (workspace or context
 * included, reading and writing left out) goes to the error stream as "seconds S". The exit
 * status is 1 after a failed solve, 2 for a bad argument or an unreadable line, 0 otherwise. */
#define _POSIX_C_SOURCE 200809L /* getline, setenv, clock_gettime */

#include <gmp.h>
#include <gsl/gsl_errno.h>
#include <gsl/gsl_poly.h>
#include <mps/mps.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static double Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

/* Reads the line's numbers, highest power first, into coefficients lowest first; returns the
 * degree, or -1 when the line is not numbers with a nonzero first one. */
static long ParseLine(char* line, double** coefficients, size_t* room) {
  size_t count = 0;
  char* at = line;
  for (;;) {
    char* end = NULL;
    const double value = strtod(at, &end);
    if (end == at) break;
    if (count == *room) {
      *room = *room * 2 + 64;
      *coefficients = realloc(*coefficients, *room * sizeof(double));
      if (*coefficients == NULL) return -1;
    }
    (*coefficients)[count++] = value;
    at = end;
  }
  while (*at == ' ' || *at == '\t' || *at == '\r' || *at == '\n') ++at;
  if (*at != '\0' || count < 2 || (*coefficients)[0] == 0) return -1;
  for (size_t i = 0; i < count / 2; ++i) {
    const double swap = (*coefficients)[i];
    (*coefficients)[i] = (*coefficients)[count - 1 - i];
    (*coefficients)[count - 1 - i] = swap;
  }
  return (long)count - 1;
}

static int SolveGsl(const double coefficients[], long degree) {
  double* roots = malloc(2 * (size_t)degree * sizeof(double));
  if (roots == NULL) return 1;
  const double begin = Now();
  gsl_poly_complex_workspace* workspace = gsl_poly_complex_workspace_alloc((size_t)degree + 1);
  int failed = workspace == NULL ||
               gsl_poly_complex_solve(coefficients, (size_t)degree + 1, workspace, roots) !=
                   GSL_SUCCESS;
  if (workspace != NULL) gsl_poly_complex_workspace_free(workspace);
  fprintf(stderr, "seconds %.9f\n", Now() - begin);
  if (!failed) {
    for (long r = 0; r < degree; ++r) {
      printf("%.17g %.17g nan\n", roots[2 * r], roots[2 * r + 1]);
    }
  }
  free(roots);
  return failed;
}

static int SolveMpsolve(const double coefficients[], long degree, long bits) {
  cplx_t* roots = malloc((size_t)degree * sizeof(cplx_t));
  double* radii = malloc((size_t)degree * sizeof(double));
  if (roots == NULL || radii == NULL) return 1;
  const double begin = Now();
  mps_context* context = mps_context_new();
  mps_monomial_poly* poly = mps_monomial_poly_new(context, degree);
  for (long i = 0; i <= degree; ++i) {
    mps_monomial_poly_set_coefficient_d(context, poly, i, coefficients[i], 0);
  }
  mps_context_set_input_poly(context, MPS_POLYNOMIAL(poly));
  if (bits > 0) {
    mps_context_set_output_goal(context, MPS_OUTPUT_GOAL_APPROXIMATE);
    mps_context_set_output_prec(context, bits);
  }
  mps_mpsolve(context);
  int failed = mps_context_has_errors(context);
  /* The library writes the nonzero roots only: the zero roots are the slots it leaves. */
  for (long r = 0; r < degree; ++r) {
    cplx_set(roots[r], cplx_zero);
    radii[r] = 0;
  }
  if (!failed) failed = mps_context_get_roots_d(context, &roots, &radii) != 0;
  mps_context_free(context);
  fprintf(stderr, "seconds %.9f\n", Now() - begin);
  if (!failed) {
    for (long r = 0; r < degree; ++r) {
      printf("%.17g %.17g %.3g\n", cplx_Re(roots[r]), cplx_Im(roots[r]), radii[r]);
    }
  }
  free(roots);
  free(radii);
  return failed;
}

/* The line's numbers as exact rationals, highest power first; returns the degree or -1. */
static long SolveExact(char* line) {
  size_t count = 0, room = 0;
  mpq_t* coefficients = NULL;
  for (char* token = strtok(line, " \t\r\n"); token != NULL; token = strtok(NULL, " \t\r\n")) {
    if (count == room) {
      room = room * 2 + 64;
      coefficients = realloc(coefficients, room * sizeof(mpq_t));
      if (coefficients == NULL) return -1;
    }
    mpq_init(coefficients[count]);
    if (mpq_set_str(coefficients[count], token, 10) != 0) return -1;
    mpq_canonicalize(coefficients[count]);
    ++count;
  }
  if (count < 2 || mpq_sgn(coefficients[0]) == 0) return -1;
  const long degree = (long)count - 1;
  cplx_t* roots = malloc((size_t)degree * sizeof(cplx_t));
  double* radii = malloc((size_t)degree * sizeof(double));
  if (roots == NULL || radii == NULL) return -1;
  mpq_t zero;
  mpq_init(zero);
  const double begin = Now();
  mps_context* context = mps_context_new();
  mps_monomial_poly* poly = mps_monomial_poly_new(context, degree);
  for (long i = 0; i <= degree; ++i) {
    mps_monomial_poly_set_coefficient_q(context, poly, i, coefficients[degree - i], zero);
  }
  mps_context_set_input_poly(context, MPS_POLYNOMIAL(poly));
  mps_mpsolve(context);
  int failed = mps_context_has_errors(context);
  for (long r = 0; r < degree; ++r) {
    cplx_set(roots[r], cplx_zero);
    radii[r] = 0;
  }
  if (!failed) failed = mps_context_get_roots_d(context, &roots, &radii) != 0;
  mps_context_free(context);
  fprintf(stderr, "seconds %.9f\n", Now() - begin);
  if (failed) {
    printf("failed\n");
  } else {
    for (long r = 0; r < degree; ++r) {
      printf("%.17g %.17g %.3g\n", cplx_Re(roots[r]), cplx_Im(roots[r]), radii[r]);
    }
  }
  for (size_t i = 0; i < count; ++i) mpq_clear(coefficients[i]);
  mpq_clear(zero);
  free(coefficients);
  free(roots);
  free(radii);
  return failed ? 0 : degree;
}

int main(int argc, char** argv) {
  const int gsl = argc == 2 && strcmp(argv[1], "gsl") == 0;
  const int mpsolve = (argc == 2 || argc == 3) && strcmp(argv[1], "mpsolve") == 0;
  const int exact = argc == 2 && strcmp(argv[1], "mpsolve-exact") == 0;
  const long bits = argc == 3 ? strtol(argv[2], NULL, 10) : 0;
  if ((!gsl && !mpsolve && !exact) || bits < 0) {
    fprintf(stderr, "usage: peer_lines gsl|mpsolve [BITS]|mpsolve-exact < LINES\n");
    return 2;
  }
  setenv("MPS_JOBS", "1", 0);
  gsl_set_error_handler_off();
  char* line = NULL;
  size_t lineRoom = 0;
  double* coefficients = NULL;
  size_t room = 0;
  int status = 0;
  for (long index = 1; getline(&line, &lineRoom, stdin) != -1; ++index) {
    const char* first = line + strspn(line, " \t\r\n");
    if (*first == '\0' || *first == '#') continue;
    if (exact) {
      const long solved = SolveExact(line);
      if (solved < 0) {
        fprintf(stderr, "peer_lines: line %ld is not coefficients\n", index);
        return 2;
      }
      if (solved == 0) status = 1;
      printf("\n");
      continue;
    }
    const long degree = ParseLine(line, &coefficients, &room);
    if (degree < 1) {
      fprintf(stderr, "peer_lines: line %ld is not coefficients\n", index);
      return 2;
    }
    const int failed = gsl ? SolveGsl(coefficients, degree)
                           : SolveMpsolve(coefficients, degree, bits);
    if (failed) {
      printf("failed\n");
      status = 1;
    }
    printf("\n");
  }
  free(line);
  free(coefficients);
  return status;
}
