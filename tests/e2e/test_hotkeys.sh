#!/usr/bin/env bash
# Global hotkeys through real X key events: Win + Q shows and hides the main
# window while another window has the focus, and a volume hotkey held with
# auto-repeat raises repeat events, each a step of the sound server's sink.
# Usage: test_hotkeys.sh PATH_TO_TALLOWICK
set -euo pipefail
source "$(dirname "$0")/lib.sh"
require_tools xdotool xset xmessage python3 pactl

start_display
fresh_home
start_sound_server
start_accessibility
# A power action can never reach this machine: the system bus is a socket
# that nobody serves.
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$e2e_work/no_system_bus"

# The volume of the default sink in per cent, from the first channel.
sink_percent() { pactl get-sink-volume @DEFAULT_SINK@ | grep -oE '[0-9]+%' | head -n 1 | tr -d %; }
# Win + Q toggles the window: a press served twice would leave it as it was.
stays() { sleep 0.3; "$@"; }

watch_status
start_program program
# The first run writes the default settings and zooms the main window open.
until_true 15 main_window_open || fail "the main window did not open on the first run"

xmessage -name other "another window" &
e2e_pids+=($!)
until_true 10 xdotool search --onlyvisible --name '^other$' >/dev/null 2>&1 || fail "no second window"
other=$(xdotool search --onlyvisible --name '^other$' | head -n 1)
xdotool windowfocus "$other"
[ "$(xdotool getwindowfocus)" = "$other" ] || fail "the other window did not get the focus"

xdotool key super+q
until_true 5 main_window_hidden || fail "Win + Q did not hide the main window"
xdotool windowfocus "$other"
xdotool key super+q
until_true 5 main_window_open || fail "Win + Q did not show the main window while another window had the focus"
xdotool windowfocus "$other"
xdotool key super+q
until_true 5 main_window_hidden || fail "Win + Q did not hide the main window again"
stays main_window_hidden || fail "one Win + Q acted twice"

# The right Win key serves as the left one. xdotool would press the left
# key, so XTEST is driven directly.
xtest_chords Super_R+q
until_true 5 main_window_open || fail "right Win + Q did not show the main window"
xtest_chords Super_R+q
until_true 5 main_window_hidden || fail "right Win + Q did not hide the main window"
stays main_window_hidden || fail "one right Win + Q acted twice"

# Win + Q twice in quick succession, the second while the window still
# zooms shut: each press reverses the last, so the window ends open.
xtest_chords Super_L+q
until_true 5 main_window_open || fail "Win + Q did not show the main window"
xtest_chords Super_L+q 0.05 Super_L+q
sleep 1
main_window_open || fail "Win + Q pressed during the hiding zoom did not bring the main window back"

# Win + 2 held: one press, then a repeat event for the press and each
# auto-repeat, each a volume step of 5 %. The X server passes recorded
# events on when it flushes output to some client, so the keys go to a
# focused window as they do on a desktop.
pactl set-sink-volume @DEFAULT_SINK@ 10%
xdotool windowfocus "$other"
xset r rate 200 30
xdotool keydown super+2
sleep 1.2
xdotool keyup 2 super
# Every step is served once the volume stands still.
level=-1
while [ "$level" != "$(sink_percent)" ]; do
  level=$(sink_percent)
  sleep 0.5
done
steps=$(((level - 10 + 2) / 5))
[ "$steps" -ge 5 ] || fail "holding Win + 2 stepped the volume only $steps times (at $level %), not a press and 4 repeats"
# No other hotkey acted: no warning window, no CD report, no step down.
[ -z "$(xdotool search --onlyvisible --name '^Warning$' 2>/dev/null)" ] || fail "a power hotkey fired that was not pressed"
grep -q "CD tray" "$status_file" && fail "a CD hotkey fired that was not pressed: $(cat "$status_file")"
echo "PASS: Win + Q shown/hidden 3 times, right Win + Q twice; Win + 2 held: $steps volume steps"
