#!/usr/bin/env bash
# The settings file and the autostart entry on disk: a first run writes the
# default settings and the entry; a later run loads the file, keeps the
# application list, and removes the entry when the Startup page says so.
# Usage: test_settings.sh PATH_TO_TALLOWICK
set -euo pipefail
source "$(dirname "$0")/lib.sh"
require_tools xdotool

start_display
fresh_home

settings=$(settings_file)
entry="$XDG_CONFIG_HOME/autostart/tallowick.desktop"

stop_program() {
  kill "$program_pid"
  wait "$program_pid" 2>/dev/null || true
}

# First run: defaults and the autostart entry for this very program.
start_program first
until_true 30 main_window_visible || fail "the main window did not open on the first run"
[ -f "$settings" ] || fail "no settings file at $settings"
expected=$'[VolumeControl]\n0=Win + 2\n1=Win + 1\n2=5\n3=3\n4=2\n[Shutdown]\n0=Ctrl + Alt + Z\n1=Ctrl + Alt + X\n2=Ctrl + Alt + L\n3=Ctrl + Alt + C\n4=1\n[CD]\n0=Win + A\n1=Win + S\n2=Win + P\n3=1\n[Timer]\n0=000000\n1=2\n2=Click here to selct application\n[Startup]\n0=1\n1=True\n[Misc]\n0=True\n1=Click here to select player'
[ "$(cat "$settings")" = "$expected" ] || fail "the default settings file differs: $(cat "$settings")"
[ -f "$entry" ] || fail "no autostart entry at $entry"
grep -qx "Exec=$(readlink -f "$program")" "$entry" || fail "the autostart entry does not start $program: $(cat "$entry")"
stop_program

# Second run with start at login cleared and one application: the entry
# goes, the window stays hidden, the file keeps what it held.
awk 'BEGIN{s=0} /^\[/{s=($0=="[Startup]")} s&&/^0=/{$0="0=0"} {print}' "$settings" >"$e2e_work/edited"
grep -q '^0=0$' "$e2e_work/edited" || fail "no Startup key to edit"
printf '[App]\n0=Editor,/usr/bin/editor,Ctrl + Alt + E,\n1=\n' >>"$e2e_work/edited"
cp "$e2e_work/edited" "$settings"
before=$(cat "$settings")
start_program later
until_true 30 test ! -e "$entry" || fail "the autostart entry stayed although start at login is off"
sleep 0.5
main_window_visible && fail "the main window opened on a later run"
running "$program_pid" || fail "the program ended on a later run"
[ "$(cat "$settings")" = "$before" ] || fail "loading changed the settings file"
stop_program
echo "PASS: defaults written and loaded; autostart entry created and removed"
