#!/usr/bin/env bash
# The Windows stage: builds the program and its tests for Windows and runs
# them under Wine (unit and widget tests, then the end-to-end scripts of
# tests/e2e-windows/ on Xvfb). Without the Qt for Windows cache it says so
# and does nothing: scripts/build-qt-windows.sh makes the cache once.
# Extra arguments go to ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/wine-env.sh"
if [ ! -f "$tallowick_qt_windows/.tallowick-qt-complete" ]; then
  echo "Windows stage skipped: no Qt for Windows in $tallowick_qt_windows."
  echo "Build it once with: bash scripts/build-qt-windows.sh (40-70 minutes), or set TALLOWICK_QT_WINDOWS."
  exit 0
fi
build=${WINDOWS_BUILD_DIR:-$root/build-windows}
BUILD_DIR=$build bash "$root/scripts/build-windows.sh" --tests
# One prefix for the unit and widget tests, made before they start together.
export WINEPREFIX=$build/wine-prefix
ensure_wine_prefix
cd "$build"
ctest --output-on-failure -j "$(nproc)" "$@"
