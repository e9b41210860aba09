#!/usr/bin/env bash
# Global hotkeys through real X key events: Win + Q shows and hides the main
# window while another window has the focus, and a volume hotkey held with
# auto-repeat raises repeat events. Usage: test_hotkeys.sh PATH_TO_TALLOWICK
set -euo pipefail
source "$(dirname "$0")/lib.sh"
require_tools xdotool xset xmessage python3

start_display
fresh_home
export QT_LOGGING_RULES="tallowick.dispatch.debug=true;tallowick.keys.debug=true"

presses() { grep -c "HotKeyPressed $1\$" "$e2e_work/program.log" || true; }
repeats() { grep -c "HotKeyPressedRepeatedly $1\$" "$e2e_work/program.log" || true; }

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
sleep 0.3
[ "$(presses 0)" = 3 ] || fail "expected exactly 3 presses of Win + Q, saw $(presses 0)"

# The right Win key serves as the left one. xdotool would press the left
# key, so XTEST is driven directly.
xtest_chords Super_R+q
until_true 5 main_window_open || fail "right Win + Q did not show the main window"
xtest_chords Super_R+q
until_true 5 main_window_hidden || fail "right Win + Q did not hide the main window"
grep -q "press 134\$" "$e2e_work/program.log" || fail "the right Win key (keycode 134) was never pressed"
sleep 0.3
[ "$(presses 0)" = 5 ] || fail "expected exactly 5 presses of Win + Q, saw $(presses 0)"

# Win + Q twice in quick succession, the second while the window still
# zooms shut: each press reverses the last, so the window ends open.
xtest_chords Super_L+q
until_true 5 main_window_open || fail "Win + Q did not show the main window"
xtest_chords Super_L+q 0.05 Super_L+q
until_true 5 test "$(presses 0)" = 8 || fail "expected 8 presses of Win + Q, saw $(presses 0)"
sleep 0.5
main_window_open || fail "Win + Q pressed during the hiding zoom did not bring the main window back"

# Win + 2 held: one press, then a repeat event for the press and each auto-repeat.
# The X server passes recorded events on when it flushes output to some
# client, so the keys go to a focused window as they do on a desktop.
xdotool windowfocus "$other"
xset r rate 200 30
xdotool keydown super+2
sleep 1.2
xdotool keyup 2 super
until_true 5 test "$(presses 8)" = 1 || fail "Win + 2 was not pressed once (saw $(presses 8))"
sleep 0.3
[ "$(repeats 8)" -ge 4 ] || fail "holding Win + 2 raised only $(repeats 8) repeat events"
grep -q "HotKeyPressed [1-79]\$" "$e2e_work/program.log" && fail "a hotkey fired that was not pressed"
echo "PASS: Win + Q shown/hidden 3 times, right Win + Q twice; Win + 2 held: 1 press, $(repeats 8) repeat events"
