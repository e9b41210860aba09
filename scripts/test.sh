#!/usr/bin/env bash
# Installs what is needed, builds, and runs the whole test suite; then runs
# the unit and widget tests once more in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-sanitize/, or $SANITIZE_BUILD_DIR; skip
# it with SANITIZE=0).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" -DTALLOWICK_TESTS=ON
build=${BUILD_DIR:-$root/build}
(cd "$build" && ctest --output-on-failure -j "$(nproc)" "$@")

[ "${SANITIZE:-1}" = 0 ] && exit 0
sanitize=${SANITIZE_BUILD_DIR:-$root/build-sanitize}
export CCACHE_BASEDIR="$root"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# No optimisation and line tables only: quick to build, and findings
# still name their file and line.
cmake -S "$root" -B "$sanitize" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="-O0 -g1" \
  -DTALLOWICK_SANITIZE=ON "${launcher[@]}" >/dev/null
cmake --build "$sanitize" --target unit_and_gui_tests -j "$(nproc)"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
cd "$sanitize"
ctest --output-on-failure -j "$(nproc)" -L 'unit|gui' "$@"
