# Shared settings for running the Windows build under Wine; sourced by
# scripts/wine-run.sh, scripts/build-windows.sh and the Windows end-to-end
# tests.
#   TALLOWICK_QT_WINDOWS  the Qt for Windows cache (scripts/build-qt-windows.sh)
#   WINEPREFIX            the Wine prefix; callers choose their own
tallowick_qt_windows=${TALLOWICK_QT_WINDOWS:-${XDG_CACHE_HOME:-$HOME/.cache}/tallowick/qt6-windows}
# The mingw-w64 runtime DLLs the program needs beside Qt's.
mingw_runtime_dlls() {
  local dll
  for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    x86_64-w64-mingw32-g++-posix -print-file-name="$dll"
  done
}
# A Unix path as Wine names it through its Z: drive.
wine_path() { printf 'Z:%s' "${1//\//\\}"; }
wine_search_path() {
  local dirs=("$tallowick_qt_windows/bin") dll dir
  for dll in $(mingw_runtime_dlls); do
    dir=$(cd "$(dirname "$dll")" && pwd)
    [[ " ${dirs[*]} " == *" $dir "* ]] || dirs+=("$dir")
  done
  local joined="" d
  for d in "${dirs[@]}"; do joined+="${joined:+;}$(wine_path "$d")"; done
  printf '%s' "$joined"
}
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko download prompts when a prefix is made.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
# Wine takes its ANSI code page from the locale: windows-1252 here, as on
# a Western European Windows.
export LANG=en_US.UTF-8 LC_ALL=
# ensure_wine_prefix: makes $WINEPREFIX once (about 40 s), under a lock so
# that tests started together wait for one another.
ensure_wine_prefix() {
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    if [ ! -f "$WINEPREFIX/.tallowick-ready" ]; then
      wineboot -i >/dev/null 2>&1 || true
      wineserver -w
      [ -f "$WINEPREFIX/system.reg" ] || { echo "wineboot did not make $WINEPREFIX" >&2; exit 1; }
      touch "$WINEPREFIX/.tallowick-ready"
    fi
  ) 9>"$WINEPREFIX.lock"
}
