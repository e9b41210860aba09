#!/usr/bin/env bash
# An application hotkey starts its program (a stand-in script) in
# Tallowick's own working directory with quiet standard streams and no
# arguments, and the ended child is reaped; pressed while Win + Q's zoom
# runs, it acts inside the zoom rather than after it (the stand-in finds
# the window narrower than its full width). An entry that an
# earlier version wrote without a title loads, and so do the entries after
# it. A hotkey's "-" is the Insert key, the key of its code. Usage: test_hotkey_launch.sh PATH_TO_TALLOWICK
set -euo pipefail
source "$(dirname "$0")/lib.sh"
require_tools xdotool python3

start_display
fresh_home

# The stand-in records where it runs, its streams and its argument count,
# its environment but for what the shell sets itself, and the width of
# Tallowick's main window as it started ("hidden" when not shown). Tallowick
# is held still while the stand-in looks, so that the width is the one of
# the moment the stand-in started, however long the look takes.
stand_in_dir="$e2e_work/stand in"
mkdir -p "$stand_in_dir"
launches="$e2e_work/launches"
environment="$e2e_work/environment"
widths="$e2e_work/widths"
cat >"$stand_in_dir/app.sh" <<STAND_IN
#!/bin/sh
kill -STOP \$PPID
window=\$(xdotool search --onlyvisible --name '^Tallowick\$' | head -n 1)
if [ -n "\$window" ]; then
  xdotool getwindowgeometry --shell "\$window" | sed -n 's/^WIDTH=//p' >>"$widths"
else
  echo hidden >>"$widths"
fi
kill -CONT \$PPID
echo "\$(readlink /proc/\$\$/fd/0) \$(readlink /proc/\$\$/fd/1) \$# \$(pwd)" >>"$launches"
env | grep -vE '^(PWD|OLDPWD|SHLVL|_)=' | LC_ALL=C sort >"$environment"
STAND_IN
chmod +x "$stand_in_dir/app.sh"

# The first run writes the default settings; the application goes into them.
start_program first
until_true 15 main_window_open || fail "the main window did not open on the first run"
kill "$program_pid"
wait_exit "$program_pid" 10
# Entry 1 is as earlier versions wrote a program named without an
# extension, with an empty title; it and the entry after it still load.
cp "$stand_in_dir/app.sh" "$stand_in_dir/gimp"
# Entry 3's character is neither a letter nor a digit.
printf '[App]\n0=Stand-in,%s,Ctrl + Alt + N,\n1=,%s,Ctrl + Alt + G,\n2=Later,%s,Ctrl + Alt + K,\n3=Dash,%s,Ctrl + Alt + -,\n4=\n' \
  "$stand_in_dir/app.sh" "$stand_in_dir/gimp" "$stand_in_dir/app.sh" "$stand_in_dir/app.sh" >>"$(settings_file)"

launch_count() { if [ -f "$launches" ]; then wc -l <"$launches"; else echo 0; fi; }
children_of_program() { cat /proc/"$program_pid"/task/*/children 2>/dev/null | tr -s ' ' '\n' | grep -c . || true; }
launches_are() { [ "$(launch_count)" = "$1" ]; }
no_children() { [ "$(children_of_program)" = 0 ]; }

# The environment the program was started with: the user's.
user_environment() {
  tr '\0' '\n' <"/proc/$program_pid/environ" | grep -vE '^(PWD|OLDPWD|SHLVL|_)=' | LC_ALL=C sort
}

unset QT_QPA_PLATFORM

# Tallowick runs in a folder of its own, not the stand-in's.
own_dir="$e2e_work/where tallowick runs"
mkdir -p "$own_dir"
pushd "$own_dir" >/dev/null
start_program program
popd >/dev/null
ready_and_hidden
xdotool key ctrl+alt+n
until_true 15 launches_are 1 || fail "the application hotkey started $(launch_count) programs, not 1"
[ "$(cat "$launches")" = "/dev/null /dev/null 0 $own_dir" ] ||
  fail "expected quiet streams, no arguments and Tallowick's working directory, got: $(cat "$launches")"
until_true 15 test -s "$environment" || fail "the stand-in wrote no environment"
differences=$(diff <(user_environment) "$environment") ||
  fail "the started program's environment is not the user's: $differences"
until_true 15 no_children || fail "the ended stand-in was not reaped"

# Win + Q, then the application hotkey 100 ms later, while the window zooms
# open: the stand-in starts before the window has its full width of 442.
xtest_chords Super_L+q 0.1 Control_L+Alt_L+n || fail "cannot send the keys"
until_true 15 launches_are 2 || fail "the application hotkey during the zoom started $(launch_count) programs in all, not 2"
until_true 15 main_window_open || fail "Win + Q did not show the main window"
zoom_width=$(sed -n 2p "$widths")
{ [ "$zoom_width" = hidden ] || [ "$zoom_width" -lt 442 ] 2>/dev/null; } ||
  fail "the application hotkey waited for the zoom: the stand-in found the window $zoom_width wide"
until_true 15 no_children || fail "a stand-in was not reaped"

xdotool key ctrl+alt+g
until_true 15 launches_are 3 || fail "the entry without a title did not load: $(launch_count) starts"
xdotool key ctrl+alt+k
until_true 15 launches_are 4 || fail "the entry after the one without a title did not load: $(launch_count) starts"

# "-" stands for the key whose code is its own, 0x2D: Insert, not the minus
# key. The minus key, then a hotkey that starts a program, start one.
xdotool key ctrl+alt+minus ctrl+alt+k
until_true 15 launches_are 5 || fail "Ctrl + Alt + K did not start the stand-in: $(launch_count) starts"
sleep 1
launches_are 5 || fail "Ctrl + Alt + minus started a program for the hotkey Ctrl + Alt + -"
xdotool key ctrl+alt+Insert
until_true 15 launches_are 6 || fail "Ctrl + Alt + Insert did not start the program of Ctrl + Alt + -"

# A platform the user chose for their Qt programs reaches the programs
# started, while Tallowick itself still runs on X11.
kill "$program_pid"
wait_exit "$program_pid" 10
rm -f "$environment"
export QT_QPA_PLATFORM=wayland
start_program wayland_user
show_when_ready || fail "the program did not answer Win + Q with QT_QPA_PLATFORM=wayland"
xdotool key ctrl+alt+n
until_true 15 test -s "$environment" || fail "the application hotkey started nothing with QT_QPA_PLATFORM=wayland"
grep -qx "QT_QPA_PLATFORM=wayland" "$environment" ||
  fail "the user's QT_QPA_PLATFORM did not reach the started program: $(grep QT_QPA "$environment")"
echo "PASS: started in Tallowick's working directory with quiet streams, the user's environment, and reaped; during the zoom it acted at once; an entry without a title and the next one loaded; \"-\" is the Insert key; the user's QT_QPA_PLATFORM reaches started programs"
