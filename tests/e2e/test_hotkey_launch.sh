#!/usr/bin/env bash
# An application hotkey starts its program (a stand-in script) in the
# program's own folder with quiet standard streams and no arguments, and the
# ended child is reaped; pressed while Win + Q's zoom runs, it acts inside
# the zoom rather than after it. Usage: test_hotkey_launch.sh PATH_TO_TALLOWICK
set -euo pipefail
source "$(dirname "$0")/lib.sh"
require_tools xdotool python3

start_display
fresh_home
export QT_LOGGING_RULES="tallowick.dispatch.debug=true;tallowick.core.debug=true"

# The stand-in records where it runs, its streams and its argument count.
stand_in_dir="$e2e_work/stand in"
mkdir -p "$stand_in_dir"
launches="$e2e_work/launches"
cat >"$stand_in_dir/app.sh" <<STAND_IN
#!/bin/sh
echo "\$(readlink /proc/\$\$/fd/0) \$(readlink /proc/\$\$/fd/1) \$# \$(pwd)" >>"$launches"
STAND_IN
chmod +x "$stand_in_dir/app.sh"

# The first run writes the default settings; the application goes into them.
start_program first
until_true 15 main_window_open || fail "the main window did not open on the first run"
kill "$program_pid"
wait_exit "$program_pid" 10
printf '[App]\n0=Stand-in,%s,Ctrl + Alt + N,\n' "$stand_in_dir/app.sh" >>"$(settings_file)"

launch_count() { if [ -f "$launches" ]; then wc -l <"$launches"; else echo 0; fi; }
children_of_program() { cat /proc/"$program_pid"/task/*/children 2>/dev/null | tr -s ' ' '\n' | grep -c . || true; }
launches_are() { [ "$(launch_count)" = "$1" ]; }
no_children() { [ "$(children_of_program)" = 0 ]; }

start_program program
until_true 30 grep -q "ready\$" "$e2e_work/program.log" || fail "the program did not get ready"
xdotool key ctrl+alt+n
until_true 15 launches_are 1 || fail "the application hotkey started $(launch_count) programs, not 1"
[ "$(cat "$launches")" = "/dev/null /dev/null 0 $stand_in_dir" ] ||
  fail "expected quiet streams, no arguments and its own folder, got: $(cat "$launches")"
until_true 15 no_children || fail "the ended stand-in was not reaped"

# Win + Q, then the application hotkey 100 ms later, while the window zooms
# open. The watcher raises Win + Q's repeat event once the zoom's handler
# has returned; the application's press must come before it.
xtest_chords Super_L+q 0.1 Control_L+Alt_L+n || fail "cannot send the keys"
until_true 15 launches_are 2 || fail "the application hotkey during the zoom started $(launch_count) programs in all, not 2"
until_true 15 main_window_open || fail "Win + Q did not show the main window"
until_true 15 grep -q "HotKeyPressedRepeatedly 0\$" "$e2e_work/program.log" || fail "Win + Q's repeat event never came"
order=$(sed -n '/HotKeyPressed 0$/,$p' "$e2e_work/program.log" |
  grep -oE "HotKeyPressed (0|10)\$|HotKeyPressedRepeatedly 0\$" | tr '\n' ',')
[ "$order" = "HotKeyPressed 0,HotKeyPressed 10,HotKeyPressedRepeatedly 0," ] ||
  fail "the application hotkey waited for the zoom: $order"
until_true 15 no_children || fail "a stand-in was not reaped"
echo "PASS: started in its folder with quiet streams and reaped; during the zoom it acted at once"
