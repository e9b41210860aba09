#!/usr/bin/env bash
# Start-up as a user meets it, on a virtual display with a tray host: the
# first start zooms the window open, a second copy shows the running one and
# ends changing nothing, a page is shown and photographed, the tray icon toggles the
# window, Exit ends the program and takes the icon away, a killed copy does
# not block the next start, and a start without a usable settings place
# shows the message and ends. Usage: test_startup.sh PATH_TO_TALLOWICK
set -euo pipefail
source "$(dirname "$0")/lib.sh"
require_tools xdotool import sha256sum

# --- options, and a start without a display --------------------------------
[ "$("$program" --version | head -n 1)" = "Tallowick 1.0" ] || fail "--version printed something else"
"$program" --help | grep -q "^Usage: tallowick" || fail "--help printed no usage"
"$program" --vers --help | grep -q "^Copyright" || fail "a shortened --version printed no copyright"
status=0
"$program" --bogus >/dev/null 2>"$e2e_work/bad_option.log" || status=$?
[ "$status" = 2 ] || fail "a bad option ended with status $status"
[ "$(sed -n 2p "$e2e_work/bad_option.log")" = "Try 'tallowick --help' for more information." ] ||
  fail "a bad option did not point to --help"
status=0
"$program" --version >/dev/full 2>/dev/null || status=$?
[ "$status" != 0 ] || fail "a failed write of --version ended with status 0"
no_display() {
  local status=0
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" >"$e2e_work/no_display.log" 2>&1 || status=$?
  [ "$status" -ne 0 ] || fail "a start without a display ended with status 0"
  [ "$status" -lt 128 ] || fail "a start without a display crashed (status $status)"
  grep -q "Xvfb :99" "$e2e_work/no_display.log" || fail "a start without a display did not say how to use Xvfb"
}
no_display -u DISPLAY
no_display DISPLAY=:999
# Wayland alone is no X display: the program says so instead of aborting.
no_display -u DISPLAY WAYLAND_DISPLAY=wayland-0

start_display
start_tray_host
fresh_home

# --- first start: defaults written, window zoomed open -----------------------
start_program first
first=$program_pid
until_true 15 main_window_visible || fail "the first start did not open the main window"
[ -f "$(settings_file)" ] || fail "the first start wrote no settings file"
window=$(main_window)
# The zoom ends 19/40 of the full size off the centre of the 1280 x 1024
# screen: left 640 - 19/40 x 442, top 512 - 19/40 x 333.
zoomed_open() { [ "$(window_geometry "$window")" = "430 354 442 333" ]; }
until_true 5 zoomed_open ||
  fail "the window ended its zoom at $(window_geometry "$window"), not 430 354 442 333"
until_true 5 tray_icon_present || fail "no tray icon although \"Minimize to tray\" is the default"

# --- a second copy shows the running one, ends with status 0, changes nothing ---
before=$(sha256sum "$(settings_file)" | cut -d' ' -f1)
windows_before=$(xdotool search --name '^Tallowick$' | sort | tr '\n' ' ')
start_program second
wait_exit "$program_pid" 60
[ "$exit_status" = 0 ] || fail "the second copy did not end with status 0"
running "$first" || fail "the second copy stopped the first"
[ "$(sha256sum "$(settings_file)" | cut -d' ' -f1)" = "$before" ] || fail "the second copy changed the settings file"
[ "$(xdotool search --name '^Tallowick$' | sort | tr '\n' ' ')" = "$windows_before" ] ||
  fail "the second copy opened a window"
[ ! -s "$e2e_work/second.log" ] || fail "the second copy printed something"

# --- a page: the Timer tab, shown and photographed ----------------------------
read -r wx wy _ _ <<<"$(window_geometry "$window")"
# Tab column at (3, 67) inside the window, tabs 30 pixels apart; Timer is the
# fifth.
screenshot startup_welcome >/dev/null
click_at $((wx + 58)) $((wy + 67 + 4 * 30 + 15))
shot=$(screenshot startup_timer_page)
cmp -s "$shot" "$(dirname "$shot")/startup_welcome.png" && fail "picking the Timer tab changed nothing on screen"
echo "screenshot: $shot"

# --- the tray icon: a click hides, a double click toggles twice ---------------
icon=$(tray_icon)
read -r ix iy iw ih <<<"$(window_geometry "$icon")"
click_at $((ix + iw / 2)) $((iy + ih / 2))
until_true 5 main_window_hidden || fail "a click on the tray icon did not hide the window"
click_at $((ix + iw / 2)) $((iy + ih / 2))
until_true 5 main_window_visible || fail "a click on the tray icon did not show the window"
window=$(main_window)
# The window is visible from the zoom's second step; Exit is aimed at where
# the zoom ends.
until_true 5 zoomed_open || fail "the window ended its zoom at $(window_geometry "$window")"
read -r wx wy _ _ <<<"$(window_geometry "$window")"

# --- Exit ends the program and takes the tray icon away -----------------------
# cmdExit sits at 4920, 480 twips, 1455 x 375: its centre is 376, 44.
click_at $((wx + 376)) $((wy + 44))
wait_exit "$first" 10
[ "$exit_status" = 0 ] || fail "Exit did not end the program with status 0"
until_true 5 tray_icon_absent || fail "the tray icon outlived the program"

# --- a killed copy leaves no lock that blocks the next start -----------------
start_program hidden
until_true 10 test -e "$XDG_RUNTIME_DIR/tallowick.lock" ||
  fail "no lock file"
until_true 10 tray_icon_present || fail "the later start did not reach its tray icon"
main_window_hidden || fail "a later start showed the window"
kill -9 "$program_pid"
wait_exit "$program_pid" 5
start_program after_kill
restarted=$program_pid
until_true 10 tray_icon_present || fail "the start after a killed copy did not come up"
running "$restarted" || fail "the start after a killed copy ended"
xdotool key super+q
until_true 10 main_window_visible || fail "Win + Q did not show the window of the restarted copy"
kill "$restarted"
wait_exit "$restarted" 5

# --- no usable settings place: the message, then the end ---------------------
window_gone() { ! xdotool search --onlyvisible --class '^tallowick$' 2>/dev/null | grep -qx "$1"; }

bad_start() {
  local log=$1 boxes=0 box
  # The start-up's own message alone; each box is answered with Return once
  # it shows.
  while running "$program_pid" && [ "$boxes" -lt 3 ]; do
    until_true 15 main_window_visible || stopped "$program_pid" || fail "$log: no message box"
    running "$program_pid" || break
    boxes=$((boxes + 1))
    box=$(main_window)
    screenshot "startup_${log}_$boxes" >/dev/null
    xdotool key Return
    until_true 5 window_gone "$box" || fail "$log: Return did not close the message box"
  done
  wait_exit "$program_pid" 10
  [ "$exit_status" = 1 ] || fail "$log: the program ended with status $exit_status, not 1"
  grep -q "no settings file" "$e2e_work/$log.log" || fail "$log: the settings file message was not reached"
  [ "$boxes" = 1 ] || fail "$log: $boxes message boxes instead of 1"
}

fresh_home nohome
mkdir -p "$e2e_work/cwd"
(cd "$e2e_work/cwd" && env -u HOME -u XDG_CONFIG_HOME "$program" >"$e2e_work/no_home.log" 2>&1) &
program_pid=$!
e2e_pids+=("$program_pid")
bad_start no_home

fresh_home unwritable
touch "$e2e_work/not-a-directory"
XDG_CONFIG_HOME="$e2e_work/not-a-directory" start_program unwritable
bad_start unwritable

echo "PASS"
