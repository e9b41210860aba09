#!/usr/bin/env bash
# The program as a desktop citizen under a window manager (openbox), driven
# with real pointer events: hover looks end when the pointer leaves fast, a
# tab clicked right after a button keeps the other tabs' looks right, a
# quick click on the title bar moves nothing while a drag does (also when
# the program handles them late), a hotkey
# box shows no cursor once the dialog is closed, the windows stay out of
# the taskbar and cannot be resized, and a second start shows the running
# copy. Usage: test_desktop.sh PATH_TO_TALLOWICK
set -euo pipefail
source "$(dirname "$0")/lib.sh"
require_tools xdotool xprop import sha256sum

start_display
start_window_manager
fresh_home

start_program first
first=$program_pid
until_true 30 main_window_visible || fail "the first start did not open the main window"
window=$(main_window)
until_true 15 main_window_open || fail "the window did not finish its zoom"
full_size() { [ "$(window_geometry "$window" | cut -d' ' -f3-4)" = "442 333" ]; }
until_true 15 full_size || fail "the window is $(window_geometry "$window") after its zoom"
read -r wx wy _ _ <<<"$(window_geometry "$window")"

# Where things are, in pixels inside the window (15 twips a pixel).
tab_x=58 tab_top=67                       # tab column; tabs 30 pixels high
exit_x=376 exit_y=44                      # centre of Exit
exit_face_x=333 exit_face_y=37            # a pixel of Exit's face off its caption
tab_face() { echo "$((wx + 6)) $((wy + tab_top + 30 * $1 + 3))"; }  # a pixel of tab N's face
move() { xdotool mousemove --sync "$1" "$2"; }
tab_colour_is() { local x y; read -r x y <<<"$(tab_face "$1")"; pixel_is "$x" "$y" "$2"; }

normal_tab=000078 hover_tab=0000B4 selected_tab=000000
normal_button=000000 hover_button=000082

# --- the windows: no taskbar or pager entry, no resizing ---------------------
states=$(xprop -id "$window" _NET_WM_STATE)
[[ $states == *_NET_WM_STATE_SKIP_TASKBAR* && $states == *_NET_WM_STATE_SKIP_PAGER* ]] ||
  fail "the main window asks for a taskbar or pager entry: $states"
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
grep -q "program specified minimum size: 442 by 333" <<<"$hints" &&
  grep -q "program specified maximum size: 442 by 333" <<<"$hints" ||
  fail "the window manager may resize the main window: $hints"

# --- hover looks end when the pointer leaves the window fast -----------------
move $((wx + 200)) $((wy + 300))
move $((wx + tab_x)) $((wy + tab_top + 15))
until_true 10 tab_colour_is 0 "$hover_tab" || fail "the first tab did not light up under the pointer"
move $((wx - 40)) $((wy + tab_top + 15))   # out through the left edge at once
until_true 10 tab_colour_is 0 "$normal_tab" || fail "the first tab stayed lit after the pointer left the window"

move $((wx + exit_x)) $((wy + exit_y))
until_true 10 pixel_is $((wx + exit_face_x)) $((wy + exit_face_y)) "$hover_button" ||
  fail "Exit did not light up under the pointer"
move $((wx + 442 + 40)) $((wy + exit_y))   # out through the right edge at once
until_true 10 pixel_is $((wx + exit_face_x)) $((wy + exit_face_y)) "$normal_button" ||
  fail "Exit stayed lit after the pointer left the window"

# --- a tab clicked right after leaving a button ------------------------------
move $((wx + tab_x)) $((wy + tab_top + 15))
xdotool click 1                                         # Volume Control, selected
until_true 10 tab_colour_is 0 "$selected_tab" || fail "the picked tab did not turn black"
move $((wx + exit_x)) $((wy + exit_y))
until_true 10 pixel_is $((wx + exit_face_x)) $((wy + exit_face_y)) "$hover_button" ||
  fail "Exit did not light up under the pointer"
xdotool mousemove $((wx + tab_x)) $((wy + tab_top + 30 + 15)) click 1   # Shutdown, at once
until_true 10 tab_colour_is 1 "$selected_tab" || fail "the Shutdown tab did not turn black"
move $((wx + 250)) $((wy + 310))                        # the status line
until_true 10 tab_colour_is 0 "$normal_tab" || fail "the tab picked before stayed black"
until_true 10 pixel_is $((wx + exit_face_x)) $((wy + exit_face_y)) "$normal_button" ||
  fail "Exit stayed lit"
# The window with the Shutdown page, for the README (docs/screenshot.png).
mkdir -p "${TALLOWICK_ARTIFACTS:-$e2e_work}"
import -window root -crop "442x333+$wx+$wy" "${TALLOWICK_ARTIFACTS:-$e2e_work}/screenshot.png"

# --- a hotkey box shows no cursor after the dialog ---------------------------
box_x=$((wx + 340)) box_y=$((wy + 90))                   # txtShutdown(0)
box_shot() { import -window root -crop "120x16+$((box_x - 60))+$((box_y - 8))" "$e2e_work/box$1.png"; }
dialog() { xdotool search --onlyvisible --name '^Select Hot Key$' 2>/dev/null | head -n 1; }
dialog_open() { [ -n "$(dialog)" ]; }
dialog_gone() { ! dialog_open; }
for button in Set Cancel; do
  move "$box_x" "$box_y"
  xdotool click 1
  until_true 15 dialog_open || fail "clicking the hotkey box opened no dialog"
  d=$(dialog)
  dialog_full() { [ "$(window_geometry "$d" | cut -d' ' -f3-4)" = "312 226" ]; }
  until_true 15 dialog_full || fail "the dialog did not finish its zoom"
  [[ $(xprop -id "$d" _NET_WM_STATE) == *_NET_WM_STATE_SKIP_TASKBAR* ]] || fail "the dialog asks for a taskbar entry: $(xprop -id "$d" _NET_WM_STATE WM_TRANSIENT_FOR _NET_WM_WINDOW_TYPE)"
  read -r dx dy _ _ <<<"$(window_geometry "$d")"
  # Set at 473, 2760 twips and Cancel at 2633, 2760, both 1575 x 375.
  if [ "$button" = Set ]; then bx=$((dx + 84)); else bx=$((dx + 228)); fi
  move "$bx" $((dy + 196))
  xdotool click 1
  until_true 15 dialog_gone || fail "$button did not close the dialog"
  move $((wx + 250)) $((wy + 310))
  sleep 0.3
  box_shot a
  for look in b c d; do
    sleep 0.35
    box_shot "$look"
    cmp -s "$e2e_work/boxa.png" "$e2e_work/box$look.png" || fail "the hotkey box blinks after $button"
  done
done

# --- a quick click on the title bar moves nothing; a drag does -------------
# Each is done twice: with the program following at once, and with the
# program stopped meanwhile, as when it is too busy to keep up: its
# movements and the release then wait in its queue and are handled after
# the button is up, which must come to the same.
quick_click() {
  read -r wx wy _ _ <<<"$(window_geometry "$window")"
  before="$wx $wy"
  move $((wx + 150)) $((wy + 12))
  xdotool mousedown 1 mouseup 1
  xdotool mousemove --sync $((wx + 260)) $((wy + 160))
  xdotool mousemove --sync $((wx + 300)) $((wy + 200))
}
still_after_click() {
  sleep 0.5
  [ "$(window_geometry "$window" | cut -d' ' -f1-2)" = "$before" ] ||
    fail "a click on the title bar$1 left the window following the pointer (now $(window_geometry "$window"))"
}
# drag DX DY: presses on the title bar and lets go DX, DY away, in five steps.
drag() {
  read -r wx wy _ _ <<<"$(window_geometry "$window")"
  move $((wx + 150)) $((wy + 12))
  xdotool mousedown 1
  for step in 1 2 3 4 5; do move $((wx + 150 + $1 * step / 5)) $((wy + 12 + $2 * step / 5)); done
  xdotool mouseup 1
  to="$((wx + $1)) $((wy + $2))"
}
moved() { [ "$(window_geometry "$window" | cut -d' ' -f1-2)" = "$to" ]; }
stays_after_drag() {
  until_true 10 moved || fail "dragging the title bar by $1$2 put the window at $(window_geometry "$window")"
  move $((wx + 400)) $((wy + 300))
  sleep 0.5
  moved || fail "the window followed the pointer after the release$2"
}

quick_click
sleep 0.5
xdotool mousemove --sync $((wx + 320)) $((wy + 220))
still_after_click ""
drag 50 30
stays_after_drag "50, 30" ""

kill -STOP "$first"
quick_click
kill -CONT "$first"
still_after_click " while the program was busy"
kill -STOP "$first"
drag -50 -30
kill -CONT "$first"
stays_after_drag "-50, -30" " while the program was busy"

# --- a second start shows the running copy ------------------------------------
settings_sum=$(sha256sum "$(settings_file)" | cut -d' ' -f1)
second_start() {
  start_program "second_$1"
  wait_exit "$program_pid" 60
  [ "$exit_status" = 0 ] || fail "the second start ended with status $exit_status"
  [ ! -s "$e2e_work/second_$1.log" ] || fail "the second start printed something"
  [ "$(sha256sum "$(settings_file)" | cut -d' ' -f1)" = "$settings_sum" ] ||
    fail "the second start changed the settings file"
}
second_start visible
running "$first" || fail "the second start stopped the first"
xdotool key super+q
until_true 15 main_window_hidden || fail "Win + Q did not hide the window"
second_start hidden
until_true 15 main_window_visible || fail "a second start did not show the hidden window"
running "$first" || fail "the second start stopped the first"
screenshot desktop_second_start >/dev/null

kill "$first"
wait_exit "$first" 10
echo "PASS"
