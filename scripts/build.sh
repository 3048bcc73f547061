#!/usr/bin/env bash
# Configures and builds into build/ (or $DXM_BUILD_DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DXM_BUILD_DIR:-$root/build}
# CI builds without debug information (the CI build type); developers keep
# RelWithDebInfo. DXM_BUILD_TYPE overrides either.
if [ "${CI:-}" = "true" ]; then
    type=${DXM_BUILD_TYPE:-CI}
else
    type=${DXM_BUILD_TYPE:-RelWithDebInfo}
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
cmake --build "$build"
