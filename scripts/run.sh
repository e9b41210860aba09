#!/usr/bin/env bash
# Installs what building and running need, builds the program alone (no
# tests, benchmarks or fuzzers), and starts Tallowick.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" --run
build=${BUILD_DIR:-$root/build}
# A build directory made by the test command keeps its tests; only the
# program is built here either way.
options=()
[ -f "$build/CMakeCache.txt" ] || options=(-DTALLOWICK_TESTS=OFF)
BUILD_TARGET=tallowick "$root/scripts/build.sh" "${options[@]}"
if [ -z "${DISPLAY:-}" ]; then
  echo "Tallowick needs an X11 display, and none is set (DISPLAY is empty)." >&2
  echo "To start it on a virtual display:" >&2
  echo "  Xvfb :99 -screen 0 1280x1024x24 -nolisten tcp &  DISPLAY=:99 $build/tallowick" >&2
  exit 1
fi
exec "$build/tallowick" "$@"
