#!/usr/bin/env bash
# Shows that two builds of Tallowick look and act the same to a user. Each
# program runs on a virtual display with openbox, in a fresh home of its own,
# from the same settings file; the script takes a picture of the main window
# on each page, of the hotkey dialog and of the warning window, then makes
# the same edits with real pointer and key events (hotkey dialogs, the volume
# step, check boxes, options, the timer, the application list, several save
# buttons, an application hotkey), with a picture after each. It then
# compares the pictures pixel by pixel, the settings files and the stand-in
# programs' start logs byte by byte, prints one line per comparison and
# exits non-zero on any difference.
# Usage: scripts/compare-builds.sh OLD_PROGRAM NEW_PROGRAM [OUTPUT_DIR]
# OUTPUT_DIR (build/compare-builds by default) gets old/ and new/ with the
# pictures, settings files and logs, and diff/ with a picture of each
# difference.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
old_program=$(realpath "${1:?usage: compare-builds.sh OLD_PROGRAM NEW_PROGRAM [OUTPUT_DIR]}")
new_program=$(realpath "${2:?usage: compare-builds.sh OLD_PROGRAM NEW_PROGRAM [OUTPUT_DIR]}")
output=$(realpath -m "${3:-$root/build/compare-builds}")
for tool in Xvfb openbox xdotool import compare cc; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh installs it)" >&2; exit 1; }
done

# Shared by both runs, so that the paths in the settings file and on the
# pages are the same for both programs.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -rf "$output"
mkdir -p "$output"

# The stand-in programs that the settings name: each start leaves a line in
# the home's started.txt and nothing else.
mkdir "$work/bin"
for name in editor notes sketch player timer-app; do
  printf '#!/bin/sh\necho "%s $*" >>"$HOME/started.txt"\n' "$name" >"$work/bin/$name"
  chmod +x "$work/bin/$name"
done

# The Timer page shows the time of day and the About page the time since the
# machine started, which would differ between any two pictures: both
# programs see one fixed moment instead, one second later once the file
# that $FIXED_CLOCK_TICKED names exists (so that a timer can fire). The
# monotonic clocks, which time the animations and timers, are left alone.
cat >"$work/fixed_clock.c" <<'C'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdlib.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

static const time_t fixed_now = 1709294400; /* 1 March 2024, 12:00:00 UTC */
static const time_t fixed_uptime = 273906;  /* 3 days, 4 hours, 5 minutes, 6 seconds */

static time_t ticked(void)
{
    const char* file = getenv("FIXED_CLOCK_TICKED");
    return file && access(file, F_OK) == 0 ? 1 : 0;
}

int clock_gettime(clockid_t clock, struct timespec* ts)
{
    static int (*real)(clockid_t, struct timespec*);
    if (clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE || clock == CLOCK_BOOTTIME) {
        ts->tv_sec = (clock == CLOCK_BOOTTIME ? fixed_uptime : fixed_now) + ticked();
        ts->tv_nsec = 0;
        return 0;
    }
    if (!real)
        real = (int (*)(clockid_t, struct timespec*))dlsym(RTLD_NEXT, "clock_gettime");
    return real(clock, ts);
}

int gettimeofday(struct timeval* restrict tv, void* restrict tz)
{
    (void)tz;
    if (tv) {
        tv->tv_sec = fixed_now + ticked();
        tv->tv_usec = 0;
    }
    return 0;
}

time_t time(time_t* t)
{
    const time_t now = fixed_now + ticked();
    if (t)
        *t = now;
    return now;
}
C
cc -shared -fPIC -O2 -o "$work/fixed_clock.so" "$work/fixed_clock.c" -ldl

# Non-default values in every section, and three applications.
cat >"$work/Tallowick.ini" <<INI
[VolumeControl]
0=Ctrl + Alt + 8
1=Ctrl + Alt + 7
2=7
3=1
4=9
[Shutdown]
0=Ctrl + Shift + Z
1=Ctrl + Shift + X
2=Ctrl + Shift + L
3=Ctrl + Shift + C
4=0
[CD]
0=Win + E
1=Win + W
2=Win + V
3=0
[Timer]
0=073000
1=1
2=$work/bin/timer-app
[Startup]
0=0
1=False
[Misc]
0=False
1=$work/bin/player
[App]
0=Editor,$work/bin/editor,Ctrl + Alt + E,
1=Notes,$work/bin/notes,Ctrl + Alt + N,
2=Sketch,$work/bin/sketch,Ctrl + Alt + K,
3=
INI

# capture NAME PROGRAM: one program's run; its pictures, settings file, log
# and the stand-ins' started.txt go to $output/NAME. A subshell with the end-to-end helpers of its
# own: its own display, window manager and home, all ended when it ends.
capture() (
  local shots="$output/$1"
  source "$root/tests/e2e/lib.sh" "$2"
  require_tools xdotool import
  mkdir -p "$shots"
  # A failure keeps a picture of the whole screen beside the logs.
  eval "lib_$(declare -f fail)"
  fail() {
    import -window root "$shots/failed-screen.png" 2>/dev/null || true
    lib_fail "$@"
  }
  start_display
  start_window_manager
  fresh_home
  export TZ=UTC
  mkdir -p "$XDG_CONFIG_HOME/tallowick"
  cp "$work/Tallowick.ini" "$(settings_file)"

  export FIXED_CLOCK_TICKED="$e2e_work/clock_ticked"
  LD_PRELOAD="$work/fixed_clock.so" start_program program
  # The settings hide the program at start.
  show_when_ready || fail "Win + Q did not show the main window"
  until_true 30 main_window_open || fail "the main window did not finish its zoom"
  window=$(main_window)
  read -r wx wy _ _ <<<"$(window_geometry "$window")"

  # move_to X Y: the pointer there. xdotool's --sync waits for a movement,
  # so a move to where the pointer is already would wait in vain.
  move_to() {
    [ "$(xdotool getmouselocation | cut -d' ' -f1-2)" = "x:$1 y:$2" ] || xdotool mousemove --sync "$1" "$2"
  }
  # click X Y: there in two movements, as a hand makes several: a tab that
  # holds the pointer after its click lets it go on a movement, and a press
  # on a button at the end of a single jump from the tab would be the tab's.
  click() { move_to $(($1 - 2)) $(($2 - 2)); move_to "$1" "$2"; xdotool click 1; }
  # Away from every window, so that nothing is lit by the pointer.
  pointer_away() { move_to 1270 1015; }

  # settled_shot FILE X Y WIDTH HEIGHT: that part of the screen, captured
  # every 0.25 s, once it has settled: one look in the last six captures,
  # or two looks taking turns in the last eight (a blinking text cursor).
  # A blinking picture keeps both looks, FILE.png and FILE-blink.png, in the
  # order of their contents, so that the cursor's phase plays no part.
  settled_shot() {
    local file=$1 geometry="$4x$5+$2+$3" sums=() sum n i changes looks last
    rm -f "$e2e_work"/look-*.ppm
    for ((n = 0; n < 120; n++)); do
      ((n == 0)) || sleep 0.25
      import -window root -crop "$geometry" "ppm:$e2e_work/look.ppm"
      sum=$(sha1sum <"$e2e_work/look.ppm" | cut -c1-16)
      mv "$e2e_work/look.ppm" "$e2e_work/look-$sum.ppm"
      sums+=("$sum")
      ((${#sums[@]} >= 6)) || continue
      mapfile -t looks < <(printf '%s\n' "${sums[@]: -6}" | sort -u)
      if ((${#looks[@]} == 1)); then
        keep_look "$file" "${looks[0]}"
        return
      fi
      ((${#sums[@]} >= 8)) || continue
      last=("${sums[@]: -8}")
      mapfile -t looks < <(printf '%s\n' "${last[@]}" | sort -u)
      changes=0
      for ((i = 1; i < 8; i++)); do [ "${last[i]}" = "${last[i - 1]}" ] || changes=$((changes + 1)); done
      if ((${#looks[@]} == 2 && changes >= 3)); then
        keep_look "$file" "${looks[0]}"
        keep_look "$file-blink" "${looks[1]}"
        return
      fi
    done
    keep_look "$file-unsettled-1" "${sums[-2]}"
    keep_look "$file-unsettled-2" "${sums[-1]}"
    fail "the picture $file did not settle (two of its looks: $shots/$file-unsettled-*.png)"
  }
  keep_look() { convert "$e2e_work/look-$2.ppm" -define png:exclude-chunks=date,time "$shots/$1.png"; }
  main_shot() { pointer_away; settled_shot "$1" "$wx" "$wy" 442 333; }

  # Places inside the window, in twips as the layout gives them: 15 a pixel;
  # every page lies at 1685, 985 twips.
  at() { echo "$((wx + $1 / 15)) $((wy + $2 / 15))"; }
  click_window() { local x y; read -r x y <<<"$(at "$1" "$2")"; click "$x" "$y"; }
  click_page() { click_window $((1685 + $1)) $((985 + $2)); }
  # A tab (0 to 7) of the column at 45, 1002: 1650 x 450 twips each.
  tab_tops=(0 450 905 1350 1800 2250 2700 3155)
  click_tab() { click_window 870 $((1002 + ${tab_tops[$1]} + 225)); }
  # The page's "Save Settings" button: 720, 3000, 3615 x 375.
  click_save() { click_page 2527 3187; }
  # A check box or option button at LEFT, TOP: on its mark.
  tick() { click_page $(($1 + 120)) $(($2 + 127)); }
  # A text box at LEFT, TOP, WIDTH: in its middle.
  click_box() { click_page $(($1 + $3 / 2)) $(($2 + 165)); }

  dialog() { xdotool search --onlyvisible --name '^Select Hot Key$' 2>/dev/null | head -n 1; }
  dialog_open() { local d; d=$(dialog); has_width "$d" 312; }
  dialog_gone() { [ -z "$(dialog)" ]; }
  # dialog_shot FILE: the open hotkey dialog.
  dialog_shot() {
    local d dx dy
    d=$(dialog)
    read -r dx dy _ _ <<<"$(window_geometry "$d")"
    pointer_away
    settled_shot "$1" "$dx" "$dy" 312 226
  }
  # in_dialog X Y: a click in the open dialog, at pixels inside it.
  in_dialog() {
    local dx dy
    read -r dx dy _ _ <<<"$(window_geometry "$(dialog)")"
    click $((dx + $1)) $((dy + $2))
  }
  dialog_alt() { in_dialog 89 56; }
  dialog_shift() { in_dialog 190 56; }
  dialog_ctrl() { in_dialog 89 80; }
  # dialog_char C: the character box emptied and C typed into it.
  dialog_char() { in_dialog 192 115; xdotool key End BackSpace; xdotool type "$1"; }
  dialog_set() { in_dialog 84 196; until_true 15 dialog_gone || fail "Set did not close the hotkey dialog"; }
  # open_dialog X Y WIDTH: a click on a hotkey box opens the dialog.
  open_dialog() {
    click_box "$@"
    until_true 15 dialog_open || fail "the hotkey box at $1, $2 opened no hotkey dialog"
  }

  # --- every page as it comes up ---------------------------------------------
  main_shot 00-start
  local pages=(volume-control shutdown app-shortcuts compact-disk timer startup miscellaneous about) i
  for i in "${!pages[@]}"; do
    click_tab "$i"
    main_shot "page-$i-${pages[$i]}"
  done

  # --- the session -------------------------------------------------------------
  # Volume Control: the increase hotkey through the dialog, a new step, saved.
  click_tab 0
  open_dialog 2400 330 2055
  dialog_shot dialog-volume-up
  dialog_shift
  dialog_char 9
  dialog_set
  click_box 3600 1290 855
  xdotool key End BackSpace BackSpace BackSpace
  xdotool type 12
  click_save
  main_shot session-01-volume-saved

  # Shutdown: the warning window ticked, the log-off hotkey changed, saved.
  click_tab 1
  tick 1200 2550
  open_dialog 2400 1395 2055
  dialog_ctrl
  dialog_set
  click_save
  main_shot session-02-shutdown-saved

  # Compact Disk: the close hotkey with Alt, auto-play ticked, saved.
  click_tab 3
  open_dialog 2400 1320 2055
  dialog_alt
  dialog_set
  tick 1200 2400
  click_save
  main_shot session-03-cd-saved

  # Timer: set to a second after the fixed time of day, with Shutdown, and
  # switched on, which saves it. With the main window hidden (so that it
  # hides nothing) the clock ticks: the timer fires and shows the warning
  # window, whose count runs 15 s. Its picture leaves out the count's row
  # (the digits and the bar, below 1500 twips), which moves all the time.
  click_tab 4
  local box lefts=(1800 2375 2935) time=(12 00 01)
  for box in 0 1 2; do
    click_box "${lefts[box]}" 600 420
    xdotool key End BackSpace BackSpace
    xdotool type "${time[box]}"
  done
  tick 840 1440
  click_page 2527 3187 # Enable Timer
  main_shot session-04-timer-on
  xdotool key super+q
  until_true 15 main_window_hidden || fail "Win + Q did not hide the main window"
  touch "$FIXED_CLOCK_TICKED"
  warning() { xdotool search --onlyvisible --name '^Warning$' 2>/dev/null | head -n 1; }
  warning_open() { has_width "$(warning)" 377; }
  warning_gone() { [ -z "$(warning)" ]; }
  until_true 15 warning_open || fail "the timer showed no warning window"
  local ax ay
  read -r ax ay _ _ <<<"$(window_geometry "$(warning)")"
  pointer_away
  settled_shot warning "$ax" "$ay" 377 100
  click $((ax + 244)) $((ay + 76)) # Cancel Shutdown
  until_true 15 warning_gone || fail "Cancel did not close the warning window"
  xdotool key super+q
  until_true 15 main_window_open || fail "Win + Q did not show the main window again"
  main_shot session-05-timer-cancelled

  # Startup: start at login and the tray, saved.
  click_tab 5
  tick 840 360
  tick 1440 1200
  click_save
  main_shot session-06-startup-saved

  # Miscellaneous: the other player choice, saved.
  click_tab 6
  tick 1680 660
  click_save
  main_shot session-07-misc-saved

  # App Shortcuts: the last application's hotkey edited, then removed.
  click_tab 2
  click_page 2467 2587 # Edit
  until_true 15 dialog_open || fail "Edit opened no hotkey dialog"
  dialog_shot dialog-app-edit
  dialog_char J
  dialog_set
  main_shot session-08-app-edited
  click_page 4027 2587 # Remove
  main_shot session-09-app-removed

  # An application hotkey of the start starts its stand-in.
  xdotool key ctrl+alt+e
  until_true 15 test -s "$HOME/started.txt" || fail "the application hotkey started nothing"
  main_shot session-10-app-started

  cp "$(settings_file)" "$shots/Tallowick.ini"
  cp "$HOME/started.txt" "$shots/started.txt"
  kill "$program_pid"
  wait "$program_pid" 2>/dev/null || true
  cp "$e2e_work/program.log" "$shots/program.log"
)

capture old "$old_program"
capture new "$new_program"

# --- the comparison --------------------------------------------------------------
status=0
mkdir -p "$output/diff"
for shot in "$output"/old/*.png "$output"/new/*.png; do
  name=$(basename "$shot")
  [ "$shot" = "$output/new/$name" ] && [ -f "$output/old/$name" ] && continue
  if [ ! -f "$output/old/$name" ] || [ ! -f "$output/new/$name" ]; then
    echo "DIFFERS $name: only in $(basename "$(dirname "$shot")")/"
    status=1
    continue
  fi
  pixels=$(compare -metric AE "$output/old/$name" "$output/new/$name" "$output/diff/$name" 2>&1 >/dev/null || true)
  if [ "$pixels" = 0 ]; then
    echo "same    $name"
    rm -f "$output/diff/$name"
  else
    echo "DIFFERS $name: $pixels pixels (diff/$name)"
    status=1
  fi
done
for file in Tallowick.ini started.txt; do
  if cmp -s "$output/old/$file" "$output/new/$file"; then
    echo "same    $file"
  else
    echo "DIFFERS $file:"
    diff -u "$output/old/$file" "$output/new/$file" | sed 's/^/  /' || true
    status=1
  fi
done
echo "pictures and files in $output"
exit "$status"
