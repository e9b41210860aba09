#!/usr/bin/env bash
# Configures and builds Tallowick into build/ (or $BUILD_DIR); extra
# arguments go to the configure step. BUILD_TARGET builds one target only.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
export CCACHE_BASEDIR="$root"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} "${launcher[@]}" "$@" >/dev/null
target=()
[ -n "${BUILD_TARGET:-}" ] && target=(--target "$BUILD_TARGET")
cmake --build "$build" -j "$(nproc)" "${target[@]}"
