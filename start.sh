#!/usr/bin/env bash
# Installs what is missing, builds, and starts Trevalin DXM on the embedded database.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
exec "${DXM_BUILD_DIR:-$root/build}/src/trevalin-dxm" "$@"
