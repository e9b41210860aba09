#!/usr/bin/env bash
# The App Shortcuts page with real windows and real keys: Add New through the
# real file dialog and the hotkey dialog, the new hotkey starting its program
# at once; Remove of the middle of three applications, the third's hotkey
# still starting the third's program; the program search on a prepared tree,
# with Win + Q served while the walk goes on, passing over folders whose
# names hold a line break or another control character. The status line
# and the main window's showing are read through AT-SPI.
# Usage: test_apps.sh PATH_TO_TALLOWICK
set -euo pipefail
source "$(dirname "$0")/lib.sh"
require_tools xdotool python3

start_display
fresh_home
start_accessibility
settings=$(settings_file)

# Stand-in programs: each start adds a line to NAME.started.
bin="$e2e_work/bin"
mkdir -p "$bin"
for name in Alpha Bravo Charlie; do
  printf '#!/bin/sh\necho started >>"%s/%s.started"\n' "$e2e_work" "$name" >"$bin/$name.exe"
  chmod +x "$bin/$name.exe"
done
starts() { [ -f "$e2e_work/$1.started" ] && wc -l <"$e2e_work/$1.started" || echo 0; }
started_times() { [ "$(starts "$1")" -ge "$2" ]; }

# The tree the search walks instead of the disks, in memory when possible:
# a disk takes minutes to delete 100,000 folders.
tree=$(mktemp -d -p "$([ -d /dev/shm ] && echo /dev/shm || echo "$e2e_work")")
trap 'rm -rf "$tree"; e2e_cleanup' EXIT
python3 "$(dirname "$0")/../../scripts/make-search-tree.py" "$tree" 100000
# Folders any user may make in /tmp, whose names the settings file cannot
# keep: the search passes over them, so its save goes through.
mkdir -p "$tree/line"$'\n'"break" "$tree/escape"$'\e'"[0m"
touch "$tree/line"$'\n'"break/WINWORD.EXE" "$tree/escape"$'\e'"[0m/psp.exe"
export TALLOWICK_TEST_SEARCH_ROOT="$tree"

watch_status
start_program program
until_true 30 main_window_open || fail "the main window did not open"
read -r wx wy _ _ <<<"$(window_geometry "$(main_window)")"
# at X Y: a click inside the main window.
at() { click_in_main_window "$wx" "$wy" "$1" "$2"; }

at 58 142 # the "App Shortcuts" tab

dialog_open() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
dialog_gone() { ! dialog_open "$1"; }
hotkey_dialog_open() {
  local w
  w=$(xdotool search --onlyvisible --name '^Select Hot Key$' 2>/dev/null | head -n 1)
  [ -n "$w" ] && [ "$(window_geometry "$w" | cut -d' ' -f3)" = 312 ]
}

# add_program NAME CHAR FIRST: Add New with the real dialogs. The hotkey
# dialog comes preset with the selected application's hotkey; the first
# time it is empty and Ctrl and Alt are ticked here.
add_program() {
  local file_dialog hotkey_dialog hx hy try
  at 173 238 # Add New
  until_true 20 dialog_open '^Select A File To Open$' || fail "no file dialog for $1"
  file_dialog=$(xdotool search --onlyvisible --name '^Select A File To Open$' | head -n 1)
  xdotool windowfocus --sync "$file_dialog"
  xdotool type --delay 20 "$bin/$1.exe"
  for try in 1 2 3; do
    xdotool key Return
    until_true 3 dialog_gone '^Select A File To Open$' && break
  done
  dialog_gone '^Select A File To Open$' || fail "the file dialog did not take $bin/$1.exe"

  until_true 20 hotkey_dialog_open || fail "no hotkey dialog for $1"
  hotkey_dialog=$(xdotool search --onlyvisible --name '^Select Hot Key$' | head -n 1)
  read -r hx hy _ _ <<<"$(window_geometry "$hotkey_dialog")"
  if [ "${3:-}" = first ]; then
    click_at $((hx + 105)) $((hy + 56)) # Alt
    click_at $((hx + 106)) $((hy + 80)) # Ctrl
  fi
  click_at $((hx + 192)) $((hy + 115)) # the character box
  xdotool windowfocus --sync "$hotkey_dialog"
  xdotool key End BackSpace "$2"
  click_at $((hx + 84)) $((hy + 196)) # Set
  until_true 20 status_seen "$1 is added to the list, changes will take affect the next time you start." \
    || fail "no status text after adding $1"
}

add_program Alpha n first
grep -qxF "0=Alpha,$bin/Alpha.exe,Ctrl + Alt + N," "$settings" || fail "App key 0 is not Alpha: $(cat "$settings")"
grep -qx "1=" "$settings" || fail "no end marker after Alpha: $(cat "$settings")"
xdotool key ctrl+alt+n
until_true 10 started_times Alpha 1 || fail "Ctrl + Alt + N did not start Alpha"

add_program Bravo b
add_program Charlie k
grep -qxF "2=Charlie,$bin/Charlie.exe,Ctrl + Alt + K," "$settings" || fail "App key 2 is not Charlie: $(cat "$settings")"

# Bravo's hotkey selects Bravo (and starts it); Remove takes it out.
xdotool key ctrl+alt+b
until_true 10 started_times Bravo 1 || fail "Ctrl + Alt + B did not start Bravo"
at 381 238 # Remove
app_section_after_remove() {
  grep -qxF "0=Alpha,$bin/Alpha.exe,Ctrl + Alt + N," "$settings" \
    && grep -qxF "1=Charlie,$bin/Charlie.exe,Ctrl + Alt + K," "$settings" && grep -qx "2=" "$settings"
}
until_true 10 app_section_after_remove || fail "the App section after Remove: $(cat "$settings")"
xdotool key ctrl+alt+k
until_true 10 started_times Charlie 1 || fail "Ctrl + Alt + K no longer starts Charlie after Remove"
# The removed hotkey starts nothing; Charlie's, pressed after it, shows
# that it has been served.
xdotool key ctrl+alt+b ctrl+alt+k
until_true 10 started_times Charlie 2 || fail "Ctrl + Alt + K did not start Charlie again"
[ "$(starts Bravo)" = 1 ] || fail "Bravo started again after its removal"
[ "$(starts Alpha)" = 1 ] || fail "Alpha started more than once"

# The search: Win + Q is served while the walk goes on.
# (Win + Q follows the click's first status text: a hide during the
# button's own press would take the release, and the click, away.)
# The first text shows for a quarter of a second, then it counts the
# folders searched; a screen reader that comes late to the first finds it
# with the count.
waiting="Search can takes some time, so please sit back and relax."
search_told() { status_seen "$waiting" || grep -qE "^${waiting//./\\.} [0-9]+ folders\$" "$status_file"; }
at 277 278 # Automatically search and add programs
if ! until_true 5 search_told; then
  screenshot apps_search_first_click >/dev/null
  echo "note: the first click on the search button after Remove was not taken" >&2
  at 277 278
fi
until_true 20 search_told || { screenshot apps_search_click >/dev/null; fail "no first search text: $(cat "$status_file")"; }
xdotool key super+q
complete="Search complete, 2 items are added."
until_true 120 status_seen "$complete" || fail "the search did not end with \"$complete\": $(tail -n 5 "$status_file")"
main_window_hidden || fail "Win + Q did not hide the main window"
hidden_before_status "$complete" || fail "Win + Q waited for the search: $(cat "$shown_file")"
grep -qxF "2=Notepad,$tree/WINDOWS/NOTEPAD.EXE,Ctrl + Alt + N," "$settings" || fail "no Notepad: $(cat "$settings")"
grep -qxF "3=Msdev,$tree/tools/MSDEV.EXE,Ctrl + Alt + L," "$settings" || fail "no Msdev: $(cat "$settings")"
grep -qx "4=" "$settings" || fail "no end marker after the search: $(cat "$settings")"
! grep -qE "Winword|Psp" "$settings" || fail "a path the file cannot keep was added: $(cat "$settings")"
running "$program_pid" || fail "the program ended"
echo "PASS: Add New, Edit and Remove through the real dialogs, the new hotkeys start their programs, the search adds what the settings file can keep while Win + Q is served"
