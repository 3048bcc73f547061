#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: on SQLite, and again
# on a throwaway PostgreSQL server started for the run.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
build=${DXM_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"

cluster=$(mktemp -d /tmp/dxm-pg.XXXXXX)
chmod 755 "$cluster"
trap '"$root/scripts/pg-test-cluster.sh" stop "$cluster"; rm -rf "$cluster"' EXIT
DXM_TEST_PG_URL=$("$root/scripts/pg-test-cluster.sh" start "$cluster")
export DXM_TEST_PG_URL

"$root/scripts/build.sh"
cd "$build"
ctest --output-on-failure -j "$(nproc)"
