#!/usr/bin/env bash
# Builds Movra's window and opens it; the arguments go to movra. Installs only
# what that needs, the build dependencies: scripts/test.sh installs the rest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --build-deps
# Once configured, the build itself configures again when a CMakeLists.txt changes.
[ -f build/run/build.ninja ] || cmake --preset run
cmake --build --preset run
exec build/run/frontends/qt/movra "$@"
