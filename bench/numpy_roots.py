#!/usr/bin/python3
"""The numpy peer of the high-degree benchmark: reads lines of coefficients in decreasing
powers (blank lines and lines starting with # skipped) from the standard input, solves each
with np.roots (the eigenvalues of the companion matrix, double precision) and prints every
root on a line, the real and imaginary parts with 17 significant digits and nan for the radius,
then an empty line. The time inside np.roots goes to the error stream as "seconds S"."""
import sys
import time

import numpy as np


def main():
    for line in sys.stdin:
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        coefficients = np.array([float(c) for c in line.split()])
        begin = time.perf_counter()
        roots = np.roots(coefficients)
        sys.stderr.write("seconds %.9f\n" % (time.perf_counter() - begin))
        sys.stdout.write("".join("%.17g %.17g nan\n" % (r.real, r.imag) for r in roots) + "\n")


main()
