#!/usr/bin/env bash
# The Timer and About pages of the real program on a virtual display: the
# clock shows the current time (its digit pictures on screen agree with the
# digits drawn), the scheduled timer opens a stand-in application once at
# the set second and names it on the status line, armed for Shutdown it
# opens the warning window, and the About page shows the time since boot.
# Usage: test_timer.sh PATH_TO_TALLOWICK
set -euo pipefail
source "$(dirname "$0")/lib.sh"
require_tools xdotool python3 import

start_display
fresh_home
# A power action can never reach this machine: the system bus is a socket
# that nobody serves.
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$e2e_work/no_system_bus"
export QT_LOGGING_RULES="tallowick.core.debug=true;tallowick.timer.debug=true"
log="$e2e_work/program.log"

# The stand-in application records the moment of each start.
standin="$e2e_work/apps/standin.run"
starts="$e2e_work/starts"
mkdir -p "$(dirname "$standin")"
printf '#!/bin/sh\ndate +%%s.%%N >>"%s"\n' "$starts" >"$standin"
chmod +x "$standin"

# Settings of an earlier run: the timer opens the stand-in.
mkdir -p "$(dirname "$(settings_file)")"
cat >"$(settings_file)" <<EOF
[VolumeControl]
0=Win + 2
1=Win + 1
2=5
3=3
4=2
[Shutdown]
0=Ctrl + Alt + Z
1=Ctrl + Alt + X
2=Ctrl + Alt + L
3=Ctrl + Alt + C
4=1
[CD]
0=Win + A
1=Win + S
2=Win + P
3=0
[Timer]
0=000000
1=2
2=$standin
[Startup]
0=0
1=True
[Misc]
0=True
1=Click here to select player
EOF

start_program program
until_true 30 grep -q ': ready$' "$log" || fail "the program did not get ready"
xdotool key super+q
until_true 30 main_window_open || fail "Win + Q did not open the main window"
read -r win_x win_y _ _ <<<"$(window_geometry "$(main_window)")"

# click_window X Y: a click at a position inside the main window.
click_window() { click_at $((win_x + $1)) $((win_y + $2)); }
status_seen() { grep -qF "status: \"$1\"" "$log"; }
status_count() { grep -cF "status: \"$1\"" "$log" || true; }
# status_more TEXT COUNT: the status line has shown TEXT more than COUNT times.
status_more() { [ "$(status_count "$1")" -gt "$2" ]; }

# Positions in pixels inside the main window (15 twips per pixel): the tab
# column starts at 3, 67 and the pages at 112, 66.
tab_timer=(58 202)
tab_about=(58 292)
time_boxes=(246 117 284 117 322 117)
opt_shutdown=(180 170)
cmd_timer=(280 278)
clock_cells=(232 245 270 283 309 322) # left edges of the six digits, top 75
uptime_cells=(128 141 191 204 260 273 342 355) # the eight digits, top 273

# --- the clock -----------------------------------------------------------
click_window "${tab_timer[@]}"
until_true 10 status_seen "Timer options." || fail "the Timer page did not open"

last_drawn() { sed -n "s/.*: $1 \\([0-9]*\\)\$/\\1/p" "$log" | tail -n 1; }

# reading_on_screen NAME TOP LEFT...: waits until the display NAME draws,
# then reads its 13 x 17 digit cells at these left edges of the main window
# from one image of the screen, and keeps the reading when the display drew
# nothing else meanwhile. Prints the local time of that image (HHMMSS), the
# digits drawn, then one fingerprint per cell.
reading_on_screen() {
  python3 - "$log" "$win_x" "$win_y" "$@" <<'PY'
import ctypes, hashlib, re, sys, time
log, win_x, win_y, name, top, *lefts = sys.argv[1:]
win_x, win_y, top, lefts = int(win_x), int(win_y), int(top), [int(v) for v in lefts]
x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                          ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XGetPixel.restype = ctypes.c_ulong
x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
display = x11.XOpenDisplay(None)
pattern = re.compile(r": %s (\d+)$" % name)

def drawn():
    with open(log) as f:
        found = [m.group(1) for m in map(pattern.search, f.read().splitlines()) if m]
    return (len(found), found[-1]) if found else (0, None)

first, width = min(lefts), max(lefts) + 13 - min(lefts)
deadline = time.time() + 20
while time.time() < deadline:
    before = drawn()
    while drawn() == before and time.time() < deadline:
        time.sleep(0.01)
    before = drawn()
    time.sleep(0.1)  # the new pictures are painted after they are drawn
    image = x11.XGetImage(display, x11.XDefaultRootWindow(display), win_x + first, win_y + top,
                          width, 17, 0xFFFFFFFF, 2)
    taken = time.strftime("%H%M%S")
    if not image:
        sys.exit("cannot read the screen")
    if drawn() != before:
        continue
    print(taken, before[1], *(hashlib.md5(b"".join(
        x11.XGetPixel(image, left - first + x, y).to_bytes(4, "little")
        for y in range(17) for x in range(13))).hexdigest() for left in lefts))
    sys.exit(0)
sys.exit("no reading of the %s display" % name)
PY
}

declare -A picture_of_digit
declare -A digit_of_picture
# learn_pictures DIGITS PICTURES...: each digit always looks the same, and
# different digits look different.
learn_pictures() {
  local digits=$1 i=0 digit picture
  shift
  for picture in "$@"; do
    digit=${digits:$i:1}
    if [ -n "${picture_of_digit[$digit]:-}" ] && [ "${picture_of_digit[$digit]}" != "$picture" ]; then
      fail "digit $digit looks different in two places"
    fi
    if [ -n "${digit_of_picture[$picture]:-}" ] && [ "${digit_of_picture[$picture]}" != "$digit" ]; then
      fail "digits ${digit_of_picture[$picture]} and $digit look the same"
    fi
    picture_of_digit[$digit]=$picture
    digit_of_picture[$picture]=$digit
    i=$((i + 1))
  done
}

seconds_of_day() { echo $(((10#${1:0:2} * 60 + 10#${1:2:2}) * 60 + 10#${1:4:2})); }

# The clock shows the current time: the digits drawn are those of the
# moment, and the screen agrees with them over several seconds.
clock_readings=0
while [ "$clock_readings" -lt 4 ]; do
  reading=$(reading_on_screen clock 75 "${clock_cells[@]}") || fail "the clock could not be read"
  read -r taken shown pictures <<<"$reading"
  # The digits change just after the second begins; the screen is read a
  # tenth of a second after they were drawn.
  behind=$((($(seconds_of_day "$taken") - $(seconds_of_day "$shown") + 86400) % 86400))
  [ "$behind" -le 1 ] || fail "the clock shows $shown at $taken"
  # shellcheck disable=SC2086
  learn_pictures "$shown" $pictures
  clock_readings=$((clock_readings + 1))
done
screenshot timer_clock >/dev/null

# arm_for SECONDS_AHEAD: types the time of day that many seconds from now
# into the three boxes and arms the timer; the set time is in $set_epoch.
arm_for() {
  set_epoch=$(($(date +%s) + $1))
  local hms i text
  hms=$(date -d "@$set_epoch" +'%H %M %S')
  read -r -a text <<<"$hms"
  for i in 0 1 2; do
    click_window "${time_boxes[$((2 * i))]}" "${time_boxes[$((2 * i + 1))]}"
    xdotool key End BackSpace BackSpace
    xdotool type "${text[$i]}"
  done
  local enabled_before
  enabled_before=$(status_count "Timer is enabled")
  click_window "${cmd_timer[@]}"
  until_true 10 status_more "Timer is enabled" "$enabled_before" || fail "the timer was not armed"
  grep -q "armed for \"${text[0]}:${text[1]}:${text[2]}\"" "$log" || fail "the timer was armed for another time than ${text[*]}"
}

# arm_ahead: arms the timer a few seconds ahead, farther when the machine
# was too slow to arm it before that time came.
arm_ahead() {
  local ahead disabled
  for ahead in 5 15 40; do
    arm_for "$ahead"
    [ "$(date +%s)" -lt "$set_epoch" ] && return 0
    disabled=$(status_count "Timer is disabled")
    click_window "${cmd_timer[@]}" # disarm and try again
    until_true 10 status_more "Timer is disabled" "$disabled" || fail "the timer was not disarmed"
  done
  fail "the timer could not be armed ahead of its time"
}

# --- opening an application ---------------------------------------------
arm_ahead
until_true 60 test -s "$starts" || fail "the timer did not start the application"
until_true 10 status_seen "Standin is opened" || fail "the status line did not name the opened application"
started=$(head -n 1 "$starts")
[ "${started%.*}" -ge "$set_epoch" ] || fail "the application started at $started, before the set time $set_epoch"
sleep 2.5
[ "$(wc -l <"$starts")" = 1 ] || fail "the application was started $(wc -l <"$starts") times"
screenshot timer_opened >/dev/null

# --- Shutdown through the warning window --------------------------------
click_window "${opt_shutdown[@]}"
arm_ahead
until_true 60 grep -q "fires option 0" "$log" || fail "the timer did not fire for Shutdown"
if grep -q "the shutdown warning is not available" "$log"; then
  echo "note: this build has no warning window; the timer asked for it"
else
  until_true 20 xdotool search --onlyvisible --name 'Warning' >/dev/null 2>&1 \
    || fail "armed for Shutdown, the timer did not open the warning window"
  screenshot timer_warning >/dev/null
fi

# --- the uptime on the About page ---------------------------------------
click_window "${tab_about[@]}"
until_true 10 status_seen "About." || fail "the About page did not open"
screenshot timer_about >/dev/null
uptime_matches() {
  local digits system shown
  digits=$(last_drawn uptime)
  system=$(cut -d. -f1 /proc/uptime)
  [ -n "$digits" ] || return 1
  shown=$(((10#${digits:0:2} * 24 + 10#${digits:2:2}) * 3600 + 10#${digits:4:2} * 60 + 10#${digits:6:2}))
  # The days keep two digits.
  system=$((system % (100 * 86400)))
  [ $((system - shown)) -ge 0 ] && [ $((system - shown)) -le 2 ]
}
until_true 10 uptime_matches || fail "the About page shows $(last_drawn uptime), the system has been up $(cut -d' ' -f1 /proc/uptime) s"
# The screen shows the digits drawn, in the pictures the clock showed.
reading=$(reading_on_screen uptime 273 "${uptime_cells[@]}") || fail "the uptime could not be read"
read -r _ shown pictures <<<"$reading"
# shellcheck disable=SC2086
learn_pictures "$shown" $pictures

echo "PASS: clock, scheduled timer (application opened once, Shutdown warning asked for), uptime"
