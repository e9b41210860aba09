#!/usr/bin/env bash
# Cross-builds Tallowick for Windows with mingw-w64 and the Qt for Windows
# cache of scripts/build-qt-windows.sh, into build-windows/ (or $BUILD_DIR):
#   tallowick.exe, a runnable folder dist/Tallowick/ (the program, the Qt
#   DLLs and plugins it loads, the mingw-w64 runtime; stripped) and the
#   installer dist/tallowick-setup.exe (NSIS).
# With --tests the unit, widget and end-to-end tests are built as well
# (ctest runs them under Wine). Extra arguments go to the configure step.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-windows}
source "$root/scripts/wine-env.sh"
start=$SECONDS

tests=OFF
if [ "${1:-}" = --tests ]; then
  tests=ON
  shift
fi
qt=$tallowick_qt_windows
if [ ! -f "$qt/.tallowick-qt-complete" ]; then
  echo "No Qt for Windows in $qt: build it once with scripts/build-qt-windows.sh (40-70 minutes)," >&2
  echo "or point TALLOWICK_QT_WINDOWS at a finished one." >&2
  exit 2
fi
bash "$root/scripts/install-deps.sh" --windows

export CCACHE_BASEDIR="$root"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Qt's toolchain file finds Qt; it loads ours for the compilers, by the
# path in this checkout, so a moved cache or checkout still works.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-Release} "${launcher[@]}" \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$root/scripts/wine-run.sh" \
  -DTALLOWICK_TESTS=$tests "$@" >/dev/null
targets=(tallowick)
[ $tests = ON ] && targets=(all)
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"

# The runnable folder: Qt finds its plugins in folders beside the program.
dist=$build/dist
folder=$dist/Tallowick
rm -rf "$dist"
mkdir -p "$folder/platforms" "$folder/styles"
cp "$build/tallowick.exe" "$folder/"
for module in Core Gui Widgets Network; do cp "$qt/bin/Qt6$module.dll" "$folder/"; done
cp "$qt/plugins/platforms/qwindows.dll" "$folder/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$folder/styles/"
for dll in $(mingw_runtime_dlls); do cp "$dll" "$folder/"; done
find "$folder" -name '*.exe' -o -name '*.dll' | xargs x86_64-w64-mingw32-strip --strip-unneeded
cp "$root/resources/copyright" "$folder/copyright.txt"

makensis -V2 -DSOURCE_DIR="$folder" -DOUTPUT="$dist/tallowick-setup.exe" -DVERSION=1.0.0 \
  "$root/resources/windows/tallowick.nsi"

echo "runnable folder: $folder ($(du -sh "$folder" | cut -f1))"
echo "installer: $dist/tallowick-setup.exe ($(du -h "$dist/tallowick-setup.exe" | cut -f1))"
echo "Windows build: $((SECONDS - start)) s"
