#!/usr/bin/env bash
# In a Wayland session the hotkeys come from the kernel's keyboards. Under
# umockdev a fake keyboard plays a script of key events to the real program:
# Ctrl + Alt + N starts a stand-in program once, Win + 2 held for a second
# steps a private sound server's volume once for the press and once per
# auto-repeat, and Win + Q opens the window. The test refuses to go on unless
# the program reads the fake keyboard and no real one.
# Usage: test_wayland_keys.sh PATH_TO_TALLOWICK
set -euo pipefail
source "$(dirname "$0")/lib.sh"
require_tools umockdev-run python3 xdotool pactl pulseaudio

start_display
start_tray_host
fresh_home
start_sound_server
settings_with_stand_in
pactl set-sink-volume @DEFAULT_SINK@ 0%

# Seconds from the start of umockdev-run. Win + 2 is held for 1 s and
# repeats after 250 ms, every 250 ms (a slow repeat rate, so that each
# repeat arrives on its own even when umockdev's replay runs late): three
# repeats. A press gives two volume steps (its press and repeat events),
# each repeat one.
{
  echo "8.0 LEFTCTRL 1"; echo "8.0 LEFTALT 1"; echo "8.05 N 1"; echo "8.1 N 0"
  echo "8.15 LEFTALT 0"; echo "8.15 LEFTCTRL 0"
  # Win + 1 at 0 % changes nothing but connects to the sound server first.
  echo "9.0 LEFTMETA 1"; echo "9.05 1 1"; echo "9.1 1 0"; echo "9.15 LEFTMETA 0"
  echo "10.0 LEFTMETA 1"; echo "10.05 2 1"
  for t in 10.30 10.55 10.80; do echo "$t 2 2"; done
  echo "11.05 2 0"; echo "11.1 LEFTMETA 0"
  echo "13.0 LEFTMETA 1"; echo "13.05 Q 1"; echo "13.1 Q 0"; echo "13.15 LEFTMETA 0"
} | python3 "$e2e_dir/fake_keyboard.py" "$e2e_work"
expected_level=$(((2 + 3) * 5))

start_with_fake_keyboard program
# Its tray icon shows once it has its hotkeys and serves events.
until_true 30 tray_icon_present || fail "the program showed no tray icon: it did not get ready"

until_true 15 launches_are 1 || fail "Ctrl + Alt + N started $(launch_count) programs, not 1"
until_true 15 sink_at "$expected_level" || fail "Win + 2 held for 1 s left the volume at $(sink_percent)%, not $expected_level%"
until_true 15 main_window_open || fail "Win + Q did not open the window"
sleep 1
sink_at "$expected_level" || fail "the volume went on to $(sink_percent)% after the release"
launches_are 1 || fail "the application was started $(launch_count) times"
running "$program_pid" || fail "the program ended"
echo "PASS: the fake keyboard's hotkeys started the program once, stepped the volume $((expected_level / 5)) times and opened the window"
