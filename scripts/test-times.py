#!/usr/bin/env python3
"""Sums the times the last test runs wrote (build/test-times/*.json, one
gtest JSON report per ctest run): per run its tests' count, its wall time, its tests'
summed time and the processor time the test program used, then the slowest tests.
    scripts/test-times.py [BUILD_DIR] [--slowest N]"""
import argparse
import json
import pathlib


def seconds(text):
    return float(text.rstrip("s")) if text else 0.0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default="build")
    parser.add_argument("--slowest", type=int, default=25)
    args = parser.parse_args()
    runs = []
    tests = []
    for report in sorted(pathlib.Path(args.build, "test-times").glob("*.json")):
        data = json.loads(report.read_text())
        count = 0
        total = 0.0
        for suite in data.get("testsuites", []):
            for test in suite.get("testsuite", []):
                took = seconds(test.get("time"))
                count += 1
                total += took
                tests.append((took, report.stem, suite["name"] + "." + test["name"]))
        used = float(data.get("processor_seconds", 0))
        runs.append((seconds(data.get("time")), report.stem, count, total, used))
    print(f"{'run':<28}{'tests':>7}{'wall s':>9}{'tests s':>9}{'proc s':>9}")
    for wall, name, count, total, used in sorted(runs, reverse=True):
        print(f"{name:<28}{count:>7}{wall:>9.1f}{total:>9.1f}{used:>9.1f}")
    print(f"{'all':<28}{sum(r[2] for r in runs):>7}{sum(r[0] for r in runs):>9.1f}"
          f"{sum(r[3] for r in runs):>9.1f}{sum(r[4] for r in runs):>9.1f}")
    print()
    for took, name, test in sorted(tests, reverse=True)[: args.slowest]:
        print(f"{took:8.2f} s  {name:<24} {test}")


if __name__ == "__main__":
    main()
