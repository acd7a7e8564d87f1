/* Arb's own time on the escalated equations: reads lines of integer coefficients in decreasing
 * powers of x (any length) from the standard input and isolates every root of each with
 * arb_fmpz_poly_complex_roots at 64 bits on each factor of FLINT's squarefree factorisation (the
 * function wants a squarefree polynomial). Prints each distinct root's midpoint with 17 significant digits, then an empty line; the time of each
 * solve (reading and writing left out) goes to the error stream as "seconds S". The exit status
 * is 2 for an unreadable line, 0 otherwise. */
#define _POSIX_C_SOURCE 200809L /* getline, clock_gettime */

#include <acb.h>
#include <arb_fmpz_poly.h>
#include <flint/fmpz_poly.h>
#include <flint/fmpz_poly_factor.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

enum { kTargetBits = 64 };

static double Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + 1e-9 * (double)t.tv_nsec;
}

/* The line's integers, highest power first, into poly; false where one is not an integer.
 * Read lowest first as they come, then reversed: one pass over the line. */
static int ReadCoefficients(char* line, fmpz_poly_t poly) {
  fmpz_t c;
  fmpz_init(c);
  slong count = 0;
  int ok = 1;
  for (char* token = strtok(line, " \t\r\n"); ok && token != NULL;
       token = strtok(NULL, " \t\r\n")) {
    ok = fmpz_set_str(c, token, 10) == 0;
    if (ok) fmpz_poly_set_coeff_fmpz(poly, count++, c);
  }
  fmpz_clear(c);
  fmpz_poly_reverse(poly, poly, count);
  return ok;
}

int main(void) {
  char* line = NULL;
  size_t room = 0;
  for (long index = 1; getline(&line, &room, stdin) != -1; ++index) {
    const char* first = line + strspn(line, " \t\r\n");
    if (*first == '\0' || *first == '#') continue;
    fmpz_poly_t poly;
    fmpz_poly_init(poly);
    if (!ReadCoefficients(line, poly) || fmpz_poly_degree(poly) < 1) {
      fprintf(stderr, "arb_lines: line %ld is not integer coefficients\n", index);
      return 2;
    }
    const slong degree = fmpz_poly_degree(poly);
    acb_ptr roots = _acb_vec_init(degree);
    slong found = 0;
    const double begin = Now();
    fmpz_poly_factor_t factors;
    fmpz_poly_factor_init(factors);
    fmpz_poly_factor_squarefree(factors, poly);
    for (slong f = 0; f < factors->num; ++f) {
      arb_fmpz_poly_complex_roots(roots + found, factors->p + f, 0, kTargetBits);
      found += fmpz_poly_degree(factors->p + f);
    }
    fmpz_poly_factor_clear(factors);
    fprintf(stderr, "seconds %.9f\n", Now() - begin);
    for (slong r = 0; r < found; ++r) {
      printf("%.17g %.17g\n", arf_get_d(arb_midref(acb_realref(roots + r)), ARF_RND_NEAR),
             arf_get_d(arb_midref(acb_imagref(roots + r)), ARF_RND_NEAR));
    }
    printf("\n");
    _acb_vec_clear(roots, degree);
    fmpz_poly_clear(poly);
  }
  free(line);
  return 0;
}
