#!/usr/bin/env bash
# The Timer and About pages of the real program on a virtual display: the
# clock shows the current time (the digit pictures on the screen read as
# the time, and a screen reader reads the same digits), the scheduled timer
# opens a stand-in application once at the set second and names it on the
# status line, armed for Shutdown it opens the Shutdown warning window, and
# the About page shows the time since boot. The status line, the page's
# controls and the window titles are read through AT-SPI.
# Usage: test_timer.sh PATH_TO_TALLOWICK
set -euo pipefail
source "$(dirname "$0")/lib.sh"
require_tools xdotool import

start_display
fresh_home
# A power action can never reach this machine: the system bus is a socket
# that nobody serves.
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$e2e_work/no_system_bus"
start_accessibility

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

watch_status
start_program program
show_when_ready || fail "the program never answered Win + Q"
until_true 30 main_window_open || fail "Win + Q did not open the main window"
read -r win_x win_y _ _ <<<"$(window_geometry "$(main_window)")"

# click_window X Y: a click at a position inside the main window.
click_window() { click_in_main_window "$win_x" "$win_y" "$1" "$2"; }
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

# screen_digits clock|uptime TOP LEFT...: see screen_digits.py.
screen_digits() {
  /usr/bin/python3 "$e2e_dir/screen_digits.py" "$1" "$win_x" "$win_y" "${@:2}" 2>>"$e2e_work/a11y.log"
}

# clock_showed FIRST LAST HHMMSS: the clock showed the time of day of a
# second from FIRST - 1 to LAST (seconds since the epoch): the digits change
# just after the second begins, so a reading may be a second old.
clock_showed() {
  local second
  for ((second = $1 - 1; second <= $2; second++)); do
    [ "$(date -d "@$second" +%H%M%S)" = "$3" ] && return 0
  done
  return 1
}

# The clock shows the current time: over several seconds the pictures on
# the screen read as the time of the moment, and as the digits a screen
# reader reads.
clock_readings=0
while [ "$clock_readings" -lt 4 ]; do
  reading=$(screen_digits clock 75 "${clock_cells[@]}") ||
    fail "the clock could not be read: $(tail -n 1 "$e2e_work/a11y.log")"
  read -r first last shown <<<"$reading"
  clock_showed "$first" "$last" "$shown" ||
    fail "the clock shows $shown between $(date -d "@$first" +%T) and $(date -d "@$last" +%T)"
  clock_readings=$((clock_readings + 1))
done
screenshot timer_clock >/dev/null

seconds_of_day() { echo $(((10#${1:0:2} * 60 + 10#${1:2:2}) * 60 + 10#${1:4:2})); }
# clock_reads_past EPOCH: the program's clock, as a screen reader reads it,
# shows that second or up to an hour later.
clock_reads_past() {
  local shown
  shown=$(a11y digits Tallowick 2>/dev/null) && [ "${#shown}" = 6 ] || return 1
  [ $((($(seconds_of_day "$shown") - $(seconds_of_day "$(date -d "@$1" +%H%M%S)") + 86400) % 86400)) -lt 3600 ]
}

tree_file() { echo "${TALLOWICK_ARTIFACTS:-$e2e_work}/$1.txt"; }
# time_boxes_read TREE STATE: in the dumped tree the three time boxes read
# the set time, each in STATE (editable or read-only), focused or not.
time_boxes_read() {
  [ "$(grep -E "^ *\[text\] '[0-9]{2}'" "$(tree_file "$1")" | head -n 3 | sed -E 's/^ *//; s/,focused$//' | paste -sd/)" = \
    "[text] '${set_time[0]}' $2/[text] '${set_time[1]}' $2/[text] '${set_time[2]}' $2" ]
}
# timer_button_reads TREE CAPTION
timer_button_reads() { grep -qE "^ *\[push button\] '$2'( |$)" "$(tree_file "$1")"; }
saved_timer_time() { sed -n '/^\[Timer\]$/,/^\[/s/^0=//p' "$(settings_file)"; }

# arm_for SECONDS_AHEAD: types the time of day that many seconds from now
# into the three boxes and arms the timer, which saves that time; the set
# time is in $set_epoch, its hours, minutes and seconds in ${set_time[@]}.
arm_for() {
  local i enabled_before
  set_epoch=$(($(date +%s) + $1))
  read -r -a set_time <<<"$(date -d "@$set_epoch" +'%H %M %S')"
  for i in 0 1 2; do
    click_window "${time_boxes[$((2 * i))]}" "${time_boxes[$((2 * i + 1))]}"
    xdotool key End BackSpace BackSpace
    xdotool type "${set_time[$i]}"
  done
  enabled_before=$(status_count "Timer is enabled")
  click_window "${cmd_timer[@]}"
  until_true 10 status_more "Timer is enabled" "$enabled_before" || fail "the timer was not armed: $(cat "$status_file")"
  [ "$(saved_timer_time)" = "${set_time[0]}${set_time[1]}${set_time[2]}" ] ||
    fail "the timer was armed for another time than ${set_time[*]}: $(cat "$(settings_file)")"
}

# arm_ahead: arms the timer a few seconds ahead, farther when the machine
# was too slow to arm it before that time came.
arm_ahead() {
  local ahead disabled
  for ahead in 5 15 40; do
    arm_for "$ahead"
    if [ "$(date +%s)" -lt "$set_epoch" ]; then
      # Read-only while armed, editable again once it fired.
      dump_accessible timer_armed Tallowick
      time_boxes_read timer_armed read-only || time_boxes_read timer_armed editable ||
        fail "armed, the time boxes do not read ${set_time[*]}: $(cat "$(tree_file timer_armed)")"
      return 0
    fi
    # Armed too late to tell whether before its second began. Once the
    # program's clock shows two seconds past it, the timer has fired if it
    # was armed in time (and its button offers to arm it again); otherwise
    # it waits for the next day and is disarmed here.
    until_true 60 clock_reads_past $((set_epoch + 2)) ||
      fail "the clock did not come to $(date -d "@$((set_epoch + 2))" +%T): $(a11y digits Tallowick)"
    dump_accessible timer_late Tallowick
    timer_button_reads timer_late "Enable Timer" && return 0
    disabled=$(status_count "Timer is disabled")
    click_window "${cmd_timer[@]}" # disarm and try again
    until_true 10 status_more "Timer is disabled" "$disabled" || fail "the timer was not disarmed: $(cat "$status_file")"
  done
  fail "the timer could not be armed ahead of its time"
}

# --- opening an application ---------------------------------------------
arm_ahead
until_true 60 test -s "$starts" || fail "the timer did not start the application"
until_true 10 status_seen "Standin is opened" || fail "the status line did not name the opened application"
started=$(head -n 1 "$starts")
[ "${started%.*}" -ge "$set_epoch" ] || fail "the application started at $started, before the set time $set_epoch"
# Having fired, the timer is disarmed: its status text ("Timer is
# disabled") gives way at once to the opened application's, but the page
# shows it.
dump_accessible timer_fired Tallowick
timer_button_reads timer_fired "Enable Timer" && time_boxes_read timer_fired editable ||
  fail "after firing the timer is not disarmed: $(cat "$(tree_file timer_fired)")"
sleep 2.5
[ "$(wc -l <"$starts")" = 1 ] || fail "the application was started $(wc -l <"$starts") times"
screenshot timer_opened >/dev/null

# --- Shutdown through the warning window --------------------------------
click_window "${opt_shutdown[@]}"
arm_ahead
until_true 60 warning_open || fail "armed for Shutdown, the timer did not open the warning window"
opened=$(date +%s)
[ "$opened" -ge "$set_epoch" ] || fail "the warning window opened at $opened, before the set time $set_epoch"
until_true 10 window_title_is Warning "Shutdown  Warning ..." ||
  fail "the warning window's title bar reads \"$(a11y name Warning text)\", not a Shutdown warning"
screenshot timer_warning >/dev/null
# Without a system bus the countdown's call fails quietly.
until_true 30 warning_gone || fail "the warning window stayed after its countdown"

# --- the uptime on the About page ---------------------------------------
click_window "${tab_about[@]}"
until_true 10 status_seen "About." || fail "the About page did not open"
screenshot timer_about >/dev/null
# The pictures on the screen read as the time since boot (DDHHMMSS, the
# days keeping two digits) and as the digits a screen reader reads; a
# reading may be a second old.
reading=$(screen_digits uptime 273 "${uptime_cells[@]}") ||
  fail "the uptime could not be read: $(tail -n 1 "$e2e_work/a11y.log")"
read -r first last shown <<<"$reading"
up=$(((10#${shown:0:2} * 24 + 10#${shown:2:2}) * 3600 + 10#${shown:4:2} * 60 + 10#${shown:6:2}))
hundred_days=$((100 * 86400))
[ $((((up - first + 1) % hundred_days + hundred_days) % hundred_days)) -le $((last - first + 1)) ] ||
  fail "the About page shows $shown, the system had been up from $first to $last s"

echo "PASS: clock, scheduled timer (application opened once, Shutdown warning opened), uptime"
