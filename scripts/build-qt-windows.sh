#!/usr/bin/env bash
# Builds Qt 6 for Windows (Core, Gui, Widgets, Network, Test) from Debian's
# own qt6-base source with Debian's mingw-w64, and installs it into a cache
# folder that later builds reuse:
#   $TALLOWICK_QT_WINDOWS  (default ${XDG_CACHE_HOME:-$HOME/.cache}/tallowick/qt6-windows)
# A finished cache is kept as it is; remove the folder to build it again.
# An unfinished build (in the folder's sibling ".work") goes on where it
# stopped.
# It takes 40-70 minutes on two cores, so it is never part of a CI run.
# JOBS sets the build's parallelism (default: the number of cores).
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${TALLOWICK_QT_WINDOWS:-${XDG_CACHE_HOME:-$HOME/.cache}/tallowick/qt6-windows}
stamp=$cache/.tallowick-qt-complete
start=$SECONDS
took() { echo "Qt for Windows: $1 in $((SECONDS - start)) s"; }

if [ -f "$stamp" ]; then
  took "reusing the finished build in $cache"
  exit 0
fi

bash "$root/scripts/install-deps.sh" --windows

work=$cache.work
# Fetches the source, patches and configures it in $work.
prepare() {
  rm -rf "$work"
  mkdir -p "$work/apt/lists/partial" "$work/src"

  # Source packages come from the machine's own Debian mirrors: the deb-src
  # entries are derived from its apt sources into a private list, so the
  # system's apt configuration is left untouched.
  python3 "$root/scripts/debian-sources.py" deb-src >"$work/apt/sources.list"
  [ -s "$work/apt/sources.list" ] || { echo "this machine's apt configuration names no Debian 12 sources" >&2; exit 1; }
  private_apt=(
    -o Dir::Etc::SourceList="$work/apt/sources.list" -o Dir::Etc::SourceParts=/nonexistent
    -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=
  )
  apt-get "${private_apt[@]}" update -qq
  (cd "$work/src" && apt-get "${private_apt[@]}" source -qq qt6-base)
  qtsrc=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
  [ -d "$qtsrc" ] || { echo "qt6-base source was not unpacked" >&2; exit 1; }
  took "source fetched into $qtsrc"

  # With Direct2D off, the Windows platform plugin still refers to the
  # DirectWrite font database, which is only built together with Direct2D.
  integration=$qtsrc/src/plugins/platforms/windows/qwindowsintegration.cpp
  sed -i 's/^#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/' "$integration"
  patched=$(grep -c '^#if QT_CONFIG(directwrite3) && QT_CONFIG(direct2d)$' "$integration" || true)
  [ "$patched" = 2 ] || { echo "expected two DirectWrite guards in $integration, patched $patched" >&2; exit 1; }

  # The installed Qt refers to the toolchain file by its absolute path, so
  # the cache keeps its own copy instead of pointing into a checkout.
  mkdir -p "$cache"
  cp "$root/cmake/mingw-w64-x86_64.cmake" "$cache/mingw-w64-x86_64.cmake"

  mkdir -p "$work/build"
  cd "$work/build"
  "$qtsrc/configure" -prefix "$cache" -release -shared -qt-host-path /usr \
    -nomake tests -nomake examples \
    -no-opengl -no-dbus -no-feature-vulkan -no-feature-sql -no-feature-xml -no-feature-concurrent \
    -no-feature-printsupport -no-feature-tabletevent -no-feature-direct2d -no-feature-androiddeployqt \
    -no-zstd -no-openssl -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-harfbuzz -qt-freetype \
    -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$cache/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  took "configured"
}
# A build that was stopped goes on where it stopped.
if [ -f "$work/build/build.ninja" ]; then
  took "going on with the unfinished build in $work"
else
  prepare
fi
cd "$work/build"
cmake --build . --parallel "${JOBS:-$(nproc)}"
took "built"
cmake --install .
for module in Core Gui Widgets Network Test; do
  [ -f "$cache/bin/Qt6$module.dll" ] || { echo "Qt6$module.dll is missing from $cache/bin" >&2; exit 1; }
done
[ -f "$cache/plugins/platforms/qwindows.dll" ] || { echo "the Windows platform plugin is missing" >&2; exit 1; }
cd /
rm -rf "$work"
touch "$stamp"
took "installed into $cache ($(du -sh "$cache" | cut -f1))"
