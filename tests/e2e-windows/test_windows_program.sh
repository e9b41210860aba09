#!/usr/bin/env bash
# The Windows program under Wine: the first start writes the default
# settings into %APPDATA%\Tallowick and the Run value with the quoted path;
# Win + Q shows and hides the window; a second start shows the running
# copy's window and ends; an application hotkey starts its program (a
# stand-in batch file) once per press; an older installation's settings
# file in the Windows directory is taken over on a first start.
# Usage: test_windows_program.sh PATH_TO_TALLOWICK_EXE PATH_TO_PRESS_KEYS_EXE
set -euo pipefail
source "$(dirname "$0")/lib.sh"

start_display
start_window_manager
fresh_prefix

# First start: defaults and the Run value.
start_windows_program first
until_true 60 test -s "$(windows_settings_file)" || fail "the first start wrote no settings file"
until_true 30 windows_main_visible || fail "the first start did not show the main window"
screenshot windows-main-window >/dev/null
grep -q '^\[' "$(windows_settings_file)" || fail "the settings file holds no section"
value=$(run_value)
[[ "$value" == '"'*'tallowick.exe"' ]] || fail "the Run value is not the quoted program path: '$value'"

# Win + Q hides and shows the window.
until_true 20 windows_main_visible
press 0:win+q
until_true 15 windows_main_hidden || fail "Win + Q did not hide the main window"
press 0:win+q
until_true 15 windows_main_visible || fail "Win + Q did not show the main window"
press 0:win+q
until_true 15 windows_main_hidden || fail "Win + Q did not hide the main window again"

# A second start shows the running copy's window and ends.
wine "$program" >"$e2e_work/second.log" 2>&1 &
second=$!
e2e_pids+=("$second")
wait_exit "$second" 30
[ "$exit_status" = 0 ] || fail "the second start ended with status $exit_status"
until_true 15 windows_main_visible || fail "a second start did not show the running copy's window"
running "$program_pid" || fail "the first copy ended"

# An application hotkey: the stand-in adds a line at each start.
kill "$program_pid"
wineserver -k
wait_exit "$program_pid" 20
launches="$e2e_work/launches"
printf '@echo started>>%s\r\n' "$(wine_path "$launches")" >"$e2e_work/stand-in.bat"
printf '[App]\r\n0=Stand-in,%s,Ctrl + Alt + N,\r\n' "$(wine_path "$e2e_work/stand-in.bat")" \
  >>"$(windows_settings_file)"
start_windows_program apps
windows_show_when_ready || fail "the program never answered Win + Q"
press 0:win+q
until_true 15 windows_main_hidden || fail "Win + Q did not hide the main window"
for press_number in 1 2 3; do
  press 0:ctrl+alt+n
  until_true 20 launches_are "$press_number" ||
    fail "after $press_number presses the stand-in started $(launch_count) times"
done
sleep 1
launches_are 3 || fail "three presses started the stand-in $(launch_count) times"
kill "$program_pid"
wineserver -k
wait_exit "$program_pid" 20

# An older installation's settings file is taken over on a first start.
rm -rf "$appdata/Tallowick"
printf '[App]\r\n0=Old entry,C:\\old\\app.exe,Ctrl + Alt + O,\r\n' >"$WINEPREFIX/drive_c/windows/Tallowick.ini"
start_windows_program takeover
until_true 60 test -s "$(windows_settings_file)" || fail "no settings file after the takeover start"
grep -q 'Old entry,C:\\old\\app.exe,Ctrl + Alt + O' "$(windows_settings_file)" ||
  fail "the older installation's values were not kept: $(cat "$(windows_settings_file)")"
[ -f "$WINEPREFIX/drive_c/windows/Tallowick.ini" ] || fail "the older installation's file was removed"
