#!/usr/bin/env bash
# A longer random-input run than the test suite's: every window of the
# program driven with random keys, clicks and typed text, each window and
# seed in a process of its own (docs/building.md, "Random input").
#
#   scripts/random-input.sh [seeds] [more options of dxm_random_input]
#
# seeds is a count (seeds 1 to N) or FIRST-LAST; 20 when not given. Runs
# as many side by side as the machine has processors (DXM_RANDOM_JOBS
# overrides it) and 300 acts each (DXM_RANDOM_ACTS). A failed run is
# listed with the command that repeats it, with --trace to show its acts.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DXM_BUILD_DIR:-$root/build}
seeds=${1:-20}
shift || true
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${DXM_BUILD_TYPE:-RelWithDebInfo}" >/dev/null
fi
cmake --build "$build" --target dxm_random_input
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
TMPDIR=$scratch DXM_TEST_OUTPUT=$scratch/output QT_QPA_PLATFORM=offscreen \
    "$build/tests/dxm_random_input" --seeds "$seeds" --acts "${DXM_RANDOM_ACTS:-300}" \
    --jobs "${DXM_RANDOM_JOBS:-$(nproc)}" "$@"
