#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: on SQLite, and again
# on a throwaway PostgreSQL server started for the run. Prints how long each
# step took (docs/building.md keeps the measured figures).
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
build=${DXM_BUILD_DIR:-$root/build}
step_start=$SECONDS
"$root/scripts/install-deps.sh"
install_seconds=$((SECONDS - step_start))

cluster=$(mktemp -d /tmp/dxm-pg.XXXXXX)
chmod 755 "$cluster"
trap '"$root/scripts/pg-test-cluster.sh" stop "$cluster"; rm -rf "$cluster"' EXIT
DXM_TEST_PG_URL=$("$root/scripts/pg-test-cluster.sh" start "$cluster")
export DXM_TEST_PG_URL

step_start=$SECONDS
"$root/scripts/build.sh"
build_seconds=$((SECONDS - step_start))
cd "$build"
step_start=$SECONDS
status=0
# Four test runs per core: most of them wait on the database server, not on
# the processor (docs/building.md).
ctest --output-on-failure -j "$((4 * $(nproc)))" || status=$?
echo "install ${install_seconds} s, configure and build ${build_seconds} s, tests $((SECONDS - step_start)) s"
exit $status
