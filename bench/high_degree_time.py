#!/usr/bin/env python3
"""Whole-process time of tornal --batch per equation past degree 30, and the largest error
against the isolation at 30 digits (degree 200 at most): random integer coefficients -99..99,
seeded. Usage: bench/high_degree_time.py TORNAL [DEGREE ...]"""
import random
import subprocess
import sys
import time
from decimal import Decimal, getcontext

getcontext().prec = 40


def line(degree):
    draw = random.Random(degree)
    c = [draw.randint(-99, 99) for _ in range(degree + 1)]
    c[0] = c[0] or 1
    return " ".join(map(str, c)) + "\n"


def roots(tornal, text, extra):
    out = subprocess.run([tornal, "--batch", "--no-header", "--max-degree=10000"] + extra,
                         input=text, capture_output=True, text=True, check=True).stdout
    return [(Decimal(f[4]), Decimal(f[5]), f[2], f[6]) for f in
            (r.split("\t") for r in out.splitlines())]


def main():
    tornal = sys.argv[1]
    degrees = [int(d) for d in sys.argv[2:]] or [50, 100, 200, 500, 1000, 10000]
    print("| degree | seconds | outcome | largest radius / modulus | largest error / modulus |")
    print("|---|---|---|---|---|")
    for degree in degrees:
        text = line(degree)
        start = time.monotonic()
        ours = roots(tornal, text, [])
        seconds = time.monotonic() - start
        radius = max(Decimal(r[3]) / (r[0] * r[0] + r[1] * r[1]).sqrt() for r in ours)
        error = "-"
        if degree <= 200:
            ref = roots(tornal, text, ["--digits=30"])
            worst = 0
            for re, im, _, _ in ours:
                d = min(((re - a) ** 2 + (im - b) ** 2).sqrt() for a, b, _, _ in ref)
                worst = max(worst, d / (re * re + im * im).sqrt())
            error = "%.1e" % worst
        print("| %d | %.3f | %s | %.1e | %s |" % (degree, seconds, ours[0][2], radius, error))


main()
