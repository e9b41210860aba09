#!/usr/bin/env bash
# Runs a program of the Windows build under Wine, with Qt's and mingw-w64's
# DLLs found; the build's tests run through it (CMAKE_CROSSCOMPILING_EMULATOR).
# The prefix is $WINEPREFIX, or one beside the build of the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/wine-env.sh"
program=${1:?usage: wine-run.sh PROGRAM.exe [ARGUMENTS...]}
if [ -z "${WINEPREFIX:-}" ]; then
  # The build folder: the one holding CMakeCache.txt above the program.
  dir=$(cd "$(dirname "$program")" && pwd)
  while [ "$dir" != / ] && [ ! -f "$dir/CMakeCache.txt" ]; do dir=$(dirname "$dir"); done
  [ "$dir" != / ] || dir=$(cd "$(dirname "$program")" && pwd)
  export WINEPREFIX="$dir/wine-prefix"
fi
ensure_wine_prefix
WINEPATH=$(wine_search_path)
export WINEPATH
exec wine "$@"
