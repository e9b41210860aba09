#!/usr/bin/env bash
# Volume hotkeys on a private sound server: Win + 1 and Win + 2 step the
# default sink by the watcher's events, the bars show the level without
# taking the focus and go 1.3 s after the last press, a new default sink is
# followed, and a server that dies and comes back neither stops the program
# nor keeps the keys from working again, and one that hangs for a while
# freezes nothing. Usage: test_volume.sh PATH_TO_TALLOWICK
set -euo pipefail
source "$(dirname "$0")/lib.sh"
require_tools xdotool xset xmessage python3 pactl pulseaudio import convert

start_display
fresh_home
start_sound_server

# The raw volumes of every channel of the default sink, one per line.
sink_volumes() { pactl get-sink-volume @DEFAULT_SINK@ | grep -oE '[0-9]+ /' | tr -d ' /'; }
# The raw server volume the program writes for a level: the level as a
# 16-bit channel value (halves to even), scaled so that 0xFFFF is 0x10000.
raw_for_level() {
  local q=$(($1 * 65535 / 100)) r=$(($1 * 65535 % 100))
  { [ "$r" -gt 50 ] || { [ "$r" = 50 ] && [ $((q % 2)) = 1 ]; }; } && q=$((q + 1))
  echo $(((q * 65536 + 32767) / 65535))
}
# sink_at LEVEL [CHANNELS]: every channel holds the level's raw volume.
sink_at() {
  local raw expected
  raw=$(raw_for_level "$1")
  expected=$(for _ in $(seq "${2:-2}"); do echo "$raw"; done)
  [ "$(sink_volumes)" = "$expected" ]
}
clamp() { local v=$1; [ "$v" -lt 0 ] && v=0; [ "$v" -gt 100 ] && v=100; echo "$v"; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }
display_window() { xdotool search --onlyvisible --name '^Volume Control$' 2>/dev/null | head -n 1; }
display_shown() { [ -n "$(display_window)" ]; }
display_gone() { ! display_shown; }
# press KEYS: one fresh press of a chord.
press() { xdotool key "$1"; }

start_program program
until_true 15 main_window_open || fail "the main window did not open on the first run"

xmessage -name other -geometry +0+0 "another window" &
e2e_pids+=($!)
until_true 10 xdotool search --onlyvisible --name '^other$' >/dev/null 2>&1 || fail "no second window"
other=$(xdotool search --onlyvisible --name '^other$' | head -n 1)
focus_other() {
  xdotool windowfocus "$other"
  [ "$(xdotool getwindowfocus)" = "$other" ] || fail "the other window did not get the focus"
}
focus_other

# The first volume key connects to the server; at full volume a step up
# changes nothing.
press super+2
until_true 10 display_shown || fail "Win + 2 showed no volume display"
sleep 0.5
sink_at 100 || fail "a step up at full volume changed the sink: $(sink_volumes | xargs)"

# Win + 1 held with auto-repeat: one step for the press, one for its repeat
# event, one for each auto-repeat. The sink starts above its normal
# maximum, which reads as 100 %.
until_true 10 display_gone || fail "the volume display did not go"
pactl set-sink-volume @DEFAULT_SINK@ 150%
xset r rate 200 30
xdotool keydown super+1
sleep 0.5
xdotool keyup 1 super
released=$(now_ms)
display_shown || fail "the volume display did not show while Win + 1 was held"
[ "$(xdotool getwindowfocus)" = "$other" ] || fail "the volume display took the focus"
# The events of the hold are all served once the volume stands still; each
# was a step of 5 % down from 100 %.
volumes=""
while [ "$volumes" != "$(sink_volumes | xargs)" ]; do
  volumes=$(sink_volumes | xargs)
  sleep 0.3
done
steps=""
for level in $(seq 100 -5 0); do
  sink_at "$level" && steps=$(((100 - level) / 5)) && break
done
[ -n "$steps" ] || fail "after holding Win + 1 the sink is at no step of 5 %: $volumes"
[ "$steps" -ge 3 ] || fail "holding Win + 1 gave only $steps volume steps"

# The display goes 1.3 s after the last press, which came at the release
# or a little before it.
until_true 10 display_gone || fail "the volume display stayed"
gone=$(($(now_ms) - released))
[ "$gone" -ge 1100 ] || fail "the volume display went $gone ms after the release, before its 1300 ms"
echo "the volume display was seen gone $gone ms after the release"

# A fresh press steps twice. Its bars are checked on a screenshot: the row
# lies 2000 twips above the bottom of the 1024-pixel screen, 56 pixels
# apart, bars 1 to 16 green and the rest red.
count_bars() {
  convert "$1" -crop 1280x1+0+919 +repage -depth 8 rgb:- | python3 -c '
import sys
row = sys.stdin.buffer.read()
runs, previous = [], None
for x in range(len(row) // 3):
    pixel = tuple(row[3 * x:3 * x + 3])
    colour = {(0, 255, 0): "g", (255, 0, 0): "r"}.get(pixel)
    if colour and colour != previous:
        runs.append((x, colour))
    previous = colour
expected = [(40 + 56 * i, "g" if i <= 16 else "r") for i in range(len(runs))]
print(len(runs) if runs == expected else "bad " + repr(runs))
'
}
# The screenshot is taken as soon as the display is mapped; on a slow
# machine it may still catch the window unpainted, so a press is tried again.
for attempt in 1 2 3; do
  until_true 10 display_gone || fail "the volume display stayed"
  press super+2
  until_true 10 display_shown || fail "a fresh Win + 2 showed no volume display"
  shot=$(screenshot volume_bars)
  level=$(clamp $((level + 10)))
  expected_bars=$(((level + 2) / 5 + 1))
  bars=$(count_bars "$shot")
  until_true 10 sink_at "$level" || fail "a fresh Win + 2 did not step twice to $level %: $(sink_volumes | xargs)"
  [ "$bars" = "$expected_bars" ] && break
  echo "attempt $attempt: the screenshot caught bars '$bars' at $level %, expected $expected_bars"
done
bars_level=$level
[ "$bars" = "$expected_bars" ] || fail "at $level % the screenshot shows bars '$bars', expected $expected_bars ($shot)"
[ "$(xdotool getwindowfocus)" = "$other" ] || fail "the volume display took the focus"
until_true 10 display_gone || fail "the volume display stayed"

# The user switches the default sink, for example to headphones: the keys
# follow it, and every one of its six channels gets the level.
pactl load-module module-null-sink sink_name=surround channels=6 >/dev/null
pactl set-sink-volume surround 30%
pactl set-default-sink surround
# The program hears of the change from the server at once; the pause leaves
# room for a busy machine.
sleep 2
press super+2
until_true 10 sink_at 40 6 || fail "the new default sink did not go to 40 %: $(sink_volumes | xargs)"
[ "$(pactl get-sink-volume tallowick_sink | grep -oE '[0-9]+ /' | tr -d ' /' | sort -u)" = "$(raw_for_level "$level")" ] ||
  fail "the former default sink changed"
pactl set-default-sink tallowick_sink
sleep 2
until_true 10 display_gone || fail "the volume display stayed"
press super+1
until_true 10 sink_at $((level - 10)) || fail "the keys did not follow the default sink back: $(sink_volumes | xargs)"
[ "$(pactl get-sink-volume surround | grep -oE '[0-9]+ /' | tr -d ' /' | sort -u)" = "$(raw_for_level 40)" ] ||
  fail "the surround sink changed after it stopped being the default"

# The server dies: the program stays responsive and its keys do no harm.
kill -KILL "$sound_server_pid"
wait "$sound_server_pid" 2>/dev/null || true
press super+2
press super+1
xdotool key super+q
until_true 5 main_window_hidden || fail "Win + Q did not hide the main window without a sound server"
xdotool key super+q
until_true 5 main_window_open || fail "Win + Q did not show the main window without a sound server"
running "$program_pid" || fail "the program ended without a sound server"

# The server comes back with a new sink at 30 %: the keys work again.
start_sound_server
pactl set-sink-volume @DEFAULT_SINK@ 30%
for _ in $(seq 20); do
  press super+2
  sleep 0.5
  [ "$(sink_volumes | head -n 1)" != "$(raw_for_level 30)" ] && break
done
# Whole presses step twice each.
at_a_press_level() {
  local candidate
  for candidate in 40 50 60 70 80 90 100; do
    sink_at "$candidate" && level=$candidate && return 0
  done
  return 1
}
until_true 10 at_a_press_level || fail "the keys did not work again after the server came back: $(sink_volumes | xargs)"
press super+1
until_true 10 sink_at $((level - 10)) || fail "Win + 1 after the restart did not step twice: $(sink_volumes | xargs)"
level=$((level - 10))

# The server hangs: the keys and the window stay responsive, and what was
# pressed meanwhile reaches the sink once the server goes on.
kill -STOP "$sound_server_pid"
press super+2
xdotool key super+q
# Hidden once its zoom has unmapped it: a press during the zoom would find
# the window still shown and hide it once more.
main_window_unmapped() { [ -z "$(xdotool search --onlyvisible --name '^Tallowick$' 2>/dev/null)" ]; }
until_true 5 main_window_unmapped || fail "Win + Q did not hide the main window while the server hung"
sleep 0.1
xdotool key super+q
until_true 5 main_window_open || fail "Win + Q did not show the main window while the server hung"
kill -CONT "$sound_server_pid"
level=$(clamp $((level + 10)))
until_true 10 sink_at "$level" || fail "the press made while the server hung did not arrive: $(sink_volumes | xargs)"
running "$program_pid" || fail "the program ended"
echo "PASS: $steps steps down held, bars $bars at $bars_level %, followed a 6-channel default sink, survived a server restart"
