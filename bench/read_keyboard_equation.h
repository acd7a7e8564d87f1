/* The equation reader of the benchmark's C programs: the program's keyboard form, a degree
 * and then its coefficients in decreasing powers of x, separated by any white space. */
#ifndef TORNAL_BENCH_READ_KEYBOARD_EQUATION_H_
#define TORNAL_BENCH_READ_KEYBOARD_EQUATION_H_

#include <stdio.h>

enum { kMaxDegree = 30 };

/* Reads the next equation from the standard input into coefficients, lowest power first.
 * Returns its degree, 0 at the end of the input and -1 on anything that is not an equation. */
static int ReadEquation(double coefficients[kMaxDegree + 1]) {
  int degree = 0;
  const int got = scanf("%d", &degree);
  if (got == EOF) return 0;
  if (got != 1 || degree < 1 || degree > kMaxDegree) return -1;
  for (int i = degree; i >= 0; --i) {
    if (scanf("%lf", &coefficients[i]) != 1) return -1;
  }
  return coefficients[degree] != 0 ? degree : -1;
}

#endif /* TORNAL_BENCH_READ_KEYBOARD_EQUATION_H_ */
