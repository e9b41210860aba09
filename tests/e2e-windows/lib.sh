# Helpers for the end-to-end tests of the Windows program under Wine, on
# top of the Linux tests' own (a virtual X display, openbox, polling,
# screenshots). Source it from a test_*.sh script after
# `set -euo pipefail`; the script's arguments are tallowick.exe and the
# key presser (bench_press_keys.exe, which types through SendInput: keys
# sent from X reach a Wine program only while it has the X focus).
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"
press_keys_exe=$(realpath "${2:?path to the key presser}")
windows_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$windows_dir/../../scripts/wine-env.sh"
require_tools wine wineserver xdotool

# fresh_prefix: a Wine prefix of the test's own, copied from a template
# that is made once beside the build (making one takes about 40 s).
fresh_prefix() {
  local template
  template="$(cd "$(dirname "$program")" && pwd)/wine-e2e-template"
  WINEPREFIX=$template ensure_wine_prefix
  rm -rf "$e2e_work/prefix"
  cp -a "$template" "$e2e_work/prefix"
  export WINEPREFIX="$e2e_work/prefix"
  WINEPATH=$(wine_search_path)
  export WINEPATH
  windows_user=$(ls "$WINEPREFIX/drive_c/users" | grep -vx Public | head -n 1)
  appdata="$WINEPREFIX/drive_c/users/$windows_user/AppData/Roaming"
}
# Everything the test started in its prefix ends with it.
wine_cleanup() {
  [ -n "${WINEPREFIX:-}" ] && [ -d "${WINEPREFIX}" ] && wineserver -k 2>/dev/null || true
  e2e_cleanup
}
trap wine_cleanup EXIT

windows_settings_file() { echo "$appdata/Tallowick/Tallowick.ini"; }

# start_windows_program LOGNAME: tallowick.exe in the background; the pid
# of its wine loader is in $program_pid.
start_windows_program() {
  wine "$program" >"$e2e_work/$1.log" 2>&1 &
  program_pid=$!
  e2e_pids+=("$program_pid")
}

# press STEP...: key combinations typed through SendInput (see press_keys).
press() { wine "$press_keys_exe" "$@" >/dev/null; }

# The program's main window: Wine names the X window by the window's title.
windows_main_window() { xdotool search --onlyvisible --name '^Tallowick$' 2>/dev/null | head -n 1; }
windows_main_visible() { [ -n "$(windows_main_window)" ]; }
windows_main_hidden() { ! windows_main_visible; }

# windows_show_when_ready: Win + Q until the program shows its window; a
# press made before its hook is in place is lost, so it is made again.
windows_show_when_ready() {
  local try
  for try in 1 2 3 4 5 6 7 8; do
    press 0:win+q
    until_true 5 windows_main_visible && return 0
  done
  return 1
}

# run_value: the Run value "Tallowick" as reg query prints it, or nothing.
run_value() {
  wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Run' /v Tallowick 2>/dev/null |
    tr -d '\r' | sed -n 's/^ *Tallowick *REG_SZ *//p'
}
