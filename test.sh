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

# The throwaway databases and files of the tests live in memory when the
# machine has a RAM file system with room for them: every test copies a
# database, and on a disk those copies cost the server more processor time than
# the tests themselves (docs/building.md). Nothing there needs to survive.
scratch_parent=/tmp
if [ -d /dev/shm ] && [ -w /dev/shm ] && [ "$(stat -f -c %T /dev/shm)" = tmpfs ] &&
    [ "$(df --output=avail -k /dev/shm | tail -n 1)" -gt $((4 * 1024 * 1024)) ]; then
    scratch_parent=/dev/shm
fi
cluster=$(mktemp -d "$scratch_parent/dxm-pg.XXXXXX")
chmod 755 "$cluster"
scratch=$(mktemp -d "$scratch_parent/dxm-tmp.XXXXXX")
trap '"$root/scripts/pg-test-cluster.sh" stop "$cluster"; rm -rf "$cluster" "$scratch"' EXIT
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
TMPDIR=$scratch ctest --output-on-failure -j "$((4 * $(nproc)))" || status=$?
echo "install ${install_seconds} s, configure and build ${build_seconds} s, tests $((SECONDS - step_start)) s"
exit $status
