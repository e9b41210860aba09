#!/usr/bin/env bash
# A keyboard read that fails once does not lose the keyboard: under
# umockdev a fake keyboard of a Wayland session gives one read of a few
# bytes that make no whole event (libevdev reports it as an error), then
# Win + Q, which must still open the window, and Ctrl + Alt + N, which must
# start a stand-in program once.
# Usage: test_keyboard_read_error.sh PATH_TO_TALLOWICK
set -euo pipefail
source "$(dirname "$0")/lib.sh"
require_tools umockdev-run python3 xdotool

start_display
start_tray_host
fresh_home
settings_with_stand_in

# Seconds from the start of umockdev-run.
{
  echo "8.0 BROKEN 5"
  echo "10.0 LEFTMETA 1"; echo "10.05 Q 1"; echo "10.1 Q 0"; echo "10.15 LEFTMETA 0"
  echo "11.0 LEFTCTRL 1"; echo "11.0 LEFTALT 1"; echo "11.05 N 1"; echo "11.1 N 0"
  echo "11.15 LEFTALT 0"; echo "11.15 LEFTCTRL 0"
} | python3 "$e2e_dir/fake_keyboard.py" "$e2e_work"

start_with_fake_keyboard program
until_true 30 tray_icon_present || fail "the program showed no tray icon: it did not get ready"
until_true 20 main_window_open || fail "Win + Q after the failed read did not open the window"
until_true 15 launches_are 1 || fail "Ctrl + Alt + N after the failed read started $(launch_count) programs, not 1"
running "$program_pid" || fail "the program ended"
reads_file "$program_pid" "$(readlink "$umockdev_dir/dev/input/event7")" || fail "the program no longer reads the keyboard"
echo "PASS: after a failed read the keyboard's Win + Q opened the window and Ctrl + Alt + N started the program once"
