#!/usr/bin/env bash
# Compiles source files one at a time, syntax only, with the flags and the
# precompiled header of the target that builds them, and names every file that
# does not compile by itself. A unity batch hides a missing include behind a
# neighbour that has it; the next file added to or moved out of that batch then
# breaks a folder nobody touched (docs/building.md).
#
#   scripts/check-includes.sh                 the sources changed since origin/main (or HEAD~1)
#   scripts/check-includes.sh COMMIT          the sources changed since COMMIT (and not yet committed)
#   scripts/check-includes.sh --all           every source of src/, tests/ and bench/
#
# Needs a configured and built tree (build/, or $DXM_BUILD_DIR): the flags come
# from its compile_commands.json and the precompiled headers must exist.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DXM_BUILD_DIR:-$root/build}
cd "$root"
if [ ! -f "$build/compile_commands.json" ]; then
    echo "check-includes: no $build/compile_commands.json; build first (scripts/build.sh)" >&2
    exit 2
fi
if [ "${1:-}" = "--all" ]; then
    mapfile -t files < <(git ls-files 'src/*.cpp' 'tests/*.cpp' 'bench/*.cpp')
else
    since=${1:-}
    if [ -z "$since" ]; then
        since=$(git merge-base HEAD origin/main 2>/dev/null || git rev-parse HEAD~1)
    fi
    mapfile -t files < <({ git diff --name-only --diff-filter=d "$since" -- 'src/*.cpp' 'tests/*.cpp' 'bench/*.cpp' 'src/*.h' 'tests/*.h';
                          git ls-files --others --exclude-standard -- 'src/*.cpp' 'tests/*.cpp'; } | sort -u)
fi
[ ${#files[@]} -gt 0 ] || { echo "check-includes: no source changed"; exit 0; }
exec python3 "$root/scripts/check_includes.py" "$root" "$build" "${files[@]}"
