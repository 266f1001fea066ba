#!/usr/bin/env python3
"""Side by side with scipy.interpolate.BSpline on the same knots, control
points and parameters as bench_bspline_eval: scipy evaluates the homogeneous
control points (x*w, y*w, z*w, w) and divides, as the kernel does.

Usage: compare_scipy.py CASE_DIR
"""
import glob
import os
import sys
import timeit

import numpy as np
from scipy.interpolate import BSpline

MIN_TRIAL_SECONDS = 0.05
TRIALS = 5


def read_case(path):
    with open(path) as f:
        lines = iter(f.read().splitlines())
    order = int(next(lines).split()[1])
    knots = np.array([float(next(lines)) for _ in range(int(next(lines).split()[1]))])
    polygon = np.array([[float(v) for v in next(lines).split()]
                        for _ in range(int(next(lines).split()[1]))])
    samples = np.array([[float(v) for v in next(lines).split()]
                        for _ in range(int(next(lines).split()[1]))])
    sampler, evaluator = (float(v) for v in next(lines).split()[1:3])
    return order, knots, polygon, samples[:, 0], samples[:, 1:], sampler, evaluator


def seconds_per_point(curve, parameters):
    timer = timeit.Timer(lambda: curve(parameters))
    number, _ = timer.autorange()
    while True:
        elapsed = timer.timeit(number)
        if elapsed >= MIN_TRIAL_SECONDS:
            break
        number *= 2
    best = min(timer.repeat(TRIALS, number))
    return best / number / len(parameters)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    cases = []
    for path in glob.glob(os.path.join(sys.argv[1], "case_*.txt")):
        order, knots, polygon, parameters, our_points, ours, single = read_case(path)
        curve = BSpline(knots, polygon, order - 1, extrapolate=False)
        homogeneous = curve(parameters)
        scipy_points = homogeneous[:, :3] / homogeneous[:, 3:4]
        difference = np.nanmax(np.abs(scipy_points - our_points))
        scipy = seconds_per_point(curve, parameters)
        cases.append((order, len(parameters), ours, single, scipy, difference))
    print("Against scipy.interpolate.BSpline %s (same knots, control points, parameters)"
          % __import__("scipy").__version__)
    print("ours: the sampler's evaluation; evaluator: evaluate_nurbs one point at a time")
    print("%6s %8s %14s %14s %22s %18s %12s" % (
        "order", "subdiv", "ours ns/point", "scipy ns/point", "ours / scipy per point",
        "evaluator / scipy", "max |diff|"))
    for order, count, ours, single, scipy, difference in sorted(cases):
        print("%6d %8d %14.1f %14.1f %22.2f %18.2f %12.2e"
              % (order, count, ours * 1e9, scipy * 1e9, ours / scipy, single / scipy,
                 difference))
    return 0


if __name__ == "__main__":
    sys.exit(main())
