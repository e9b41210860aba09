# Shared helpers for the end-to-end tests: a virtual X display, a fresh
# home, the program under test, and cleanup of everything started here.
# Source it from a test_*.sh script after `set -euo pipefail`; the script's
# first argument is the program under test.

program=$(realpath "${1:?path to the tallowick program}")
e2e_work=$(mktemp -d)
# The test's own things live here; own_bus.py reads it to tell the test's
# buses from the machine's.
export TALLOWICK_E2E_WORK=$e2e_work
e2e_pids=()
e2e_name=$(basename "${BASH_SOURCE[1]:-e2e}" .sh)

e2e_cleanup() {
  local pid
  # A stopped process (a test may stop one) ends only once it goes on.
  for pid in "${e2e_pids[@]}"; do kill "$pid" 2>/dev/null && kill -CONT "$pid" 2>/dev/null || true; done
  for pid in "${e2e_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  if [ -n "${TALLOWICK_ARTIFACTS:-}" ]; then
    mkdir -p "$TALLOWICK_ARTIFACTS"
    for log in "$e2e_work"/*.log; do
      [ -f "$log" ] && cp "$log" "$TALLOWICK_ARTIFACTS/${e2e_name}_$(basename "$log")"
    done
  fi
  rm -rf "$e2e_work"
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  local log
  for log in "$e2e_work"/*.log; do
    [ -f "$log" ] && { echo "--- $(basename "$log") ---" >&2; cat "$log" >&2; }
  done
  exit 1
}

require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || fail "missing $tool (scripts/install-deps.sh installs it)"
  done
}

e2e_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$e2e_dir/../../scripts/poll.sh"

# Starts Xvfb on a display number it picks itself and exports DISPLAY. With
# -noreset it does not restart (refusing connections for a moment) when its
# last client leaves.
start_display() {
  require_tools Xvfb xdpyinfo
  Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp \
    3>"$e2e_work/display" >"$e2e_work/xvfb.log" 2>&1 &
  e2e_pids+=($!)
  until_true 10 test -s "$e2e_work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -n 1 "$e2e_work/display")"
  until_true 10 xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not answer on $DISPLAY"
}

# A window manager that places, stacks and focuses windows as on a desktop.
start_window_manager() {
  require_tools openbox
  openbox --sm-disable >"$e2e_work/openbox.log" 2>&1 &
  e2e_pids+=($!)
  until_true 15 window_manager_present || fail "openbox did not start"
}

window_manager_present() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }

# pixel X Y: the colour of a screen pixel as RRGGBB.
pixel() {
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
    sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tail -n 1 | tr 'a-f' 'A-F'
}
pixel_is() { [ "$(pixel "$1" "$2")" = "$3" ]; }

# A notification area for the tray icon.
start_tray_host() {
  require_tools trayer
  trayer --edge bottom --align right --widthtype pixel --width 200 --height 32 \
    >"$e2e_work/trayer.log" 2>&1 &
  e2e_pids+=($!)
  until_true 10 tray_host_present || fail "trayer did not start"
}

tray_host_present() { xdotool search --class trayer >/dev/null 2>&1; }

# A home, settings and runtime directory of the test's own; no buses.
fresh_home() {
  local dir="$e2e_work/${1:-home}"
  mkdir -p "$dir/home" "$dir/config" "$dir/runtime"
  chmod 700 "$dir/runtime"
  export HOME="$dir/home" XDG_CONFIG_HOME="$dir/config" XDG_RUNTIME_DIR="$dir/runtime"
  export DBUS_SESSION_BUS_ADDRESS=disabled:
  # No system bus either, unless a test starts its own.
  export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$dir/runtime/no_system_bus"
  # Sound goes only to a server of the test's own (start_sound_server), or
  # nowhere.
  export PULSE_SERVER="unix:$dir/runtime/pulse/native"
}

# private_bus_config TYPE: writes a configuration for a bus daemon of the
# test's own of TYPE (session or system) and prints its path. Its only
# service folder is an empty one of the test's, so the bus starts nothing
# that is installed on the machine (a notification daemon, a portal) when
# a name is called before its stand-in owns it; everyone may own and call
# anything. The daemon's --address gives the socket.
private_bus_config() {
  local config="$e2e_work/$1_bus.conf" services="$e2e_work/$1_bus_services"
  mkdir -p "$services"
  cat >"$config" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>$1</type>
  <listen>unix:dir=$e2e_work</listen>
  <auth>EXTERNAL</auth>
  <servicedir>$services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
  echo "$config"
}

# bus_has_owner ADDRESS NAME: someone owns NAME on the bus at ADDRESS. Asks
# the bus itself, so that it starts nothing and the owner need not answer.
bus_has_owner() {
  dbus-send --bus="$1" --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
    "string:$2" 2>/dev/null | grep -q "boolean true"
}

# The accessibility bus of at-spi2-core, reached through a session bus of
# the test's own: the program publishes its windows there as it does for a
# screen reader, and tests/e2e/a11y.py reads them. Call after fresh_home.
start_accessibility() {
  local launcher=/usr/libexec/at-spi-bus-launcher
  require_tools dbus-daemon dbus-send
  { [ -x "$launcher" ] && /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; } ||
    fail "missing at-spi2-core or python3-pyatspi (scripts/install-deps.sh installs them)"
  # On a socket in the work directory, so that it counts as the test's own bus.
  dbus-daemon --config-file="$(private_bus_config session)" --nofork \
    --address="unix:path=$e2e_work/a11y_session_socket" --print-address=3 \
    3>"$e2e_work/session_bus" >"$e2e_work/session_bus.log" 2>&1 &
  e2e_pids+=($!)
  until_true 10 test -s "$e2e_work/session_bus" || fail "the session bus did not start"
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$e2e_work/session_bus")
  export DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  "$launcher" --launch-immediately >"$e2e_work/at-spi.log" 2>&1 &
  e2e_pids+=($!)
  until_true 15 bus_has_owner "$DBUS_SESSION_BUS_ADDRESS" org.a11y.Bus || fail "the accessibility bus launcher did not start"
  until_true 15 a11y ping 2>/dev/null || fail "the accessibility bus did not start"
}
a11y() { /usr/bin/python3 "$e2e_dir/a11y.py" "$@"; }

# watch_status: from now on each text the main window's status line shows
# is a line of $status_file, and each time the main window starts or stops
# showing a line of $shown_file. A text replaced at once by the next one,
# in the same step of the program, is missed: AT-SPI announces that the
# line changed, not to what. Called again (for a program started anew), it
# ends the watcher before and starts the files afresh.
watch_status() {
  status_file="$e2e_work/status_line.log"
  shown_file="$e2e_work/main_window_shown.log"
  if [ -n "${status_watcher_pid:-}" ]; then
    kill "$status_watcher_pid" 2>/dev/null || true
    wait "$status_watcher_pid" 2>/dev/null || true
  fi
  : >"$status_file"
  : >"$shown_file"
  # Started directly, not through the a11y function, so that $! is the
  # watcher itself and the cleanup ends it.
  /usr/bin/python3 "$e2e_dir/a11y.py" watch-status "$status_file" "$shown_file" 2>>"$e2e_work/a11y.log" &
  status_watcher_pid=$!
  e2e_pids+=("$status_watcher_pid")
}
status_seen() { grep -qxF -- "$1" "$status_file"; }
status_count() { grep -cxF -- "$1" "$status_file" || true; }
# hidden_before_status TEXT: the main window last stopped showing before
# the status line first showed TEXT.
hidden_before_status() {
  local line hidden
  line=$(grep -nxF -- "$1" "$status_file" | head -n 1 | cut -d: -f1)
  hidden=$(sed -n 's/^hidden //p' "$shown_file" | tail -n 1)
  [ -n "$line" ] && [ -n "$hidden" ] && [ "$hidden" -lt "$line" ]
}

# window_title_is WINDOW TITLE: the title bar of the shown window named
# WINDOW reads TITLE (AT-SPI has no title bar role: it is read as a text).
window_title_is() { [ "$(a11y name "$1" text 2>/dev/null)" = "$2" ]; }

# dump_accessible NAME WINDOW: the shown part of the window's accessibility
# tree into $TALLOWICK_ARTIFACTS/NAME.txt (or the work directory).
dump_accessible() {
  local dir=${TALLOWICK_ARTIFACTS:-$e2e_work}
  mkdir -p "$dir"
  until_true 10 a11y dump "$dir/$1.txt" "$2" 2>/dev/null || fail "no accessibility tree of the window $2"
}

# A private sound server in the runtime directory of fresh_home, with one
# stereo null sink as the default; its pid is in $sound_server_pid. May be
# called again after the server was stopped.
start_sound_server() {
  require_tools pulseaudio pactl
  cat >"$e2e_work/sound.pa" <<'PA'
load-module module-native-protocol-unix auth-anonymous=1
load-module module-null-sink sink_name=tallowick_sink channels=2
set-default-sink tallowick_sink
PA
  pulseaudio -n -F "$e2e_work/sound.pa" --daemonize=no --exit-idle-time=-1 --log-target=stderr \
    >>"$e2e_work/pulseaudio.log" 2>&1 &
  sound_server_pid=$!
  e2e_pids+=("$sound_server_pid")
  until_true 15 pactl info >/dev/null 2>&1 || fail "the sound server did not start"
}

# The default sink's volume in percent (of its first channel).
sink_percent() { pactl get-sink-volume @DEFAULT_SINK@ | grep -oE '[0-9]+%' | head -n 1 | tr -d %; }
sink_at() { [ "$(sink_percent)" = "$1" ]; }

settings_file() { echo "$XDG_CONFIG_HOME/tallowick/Tallowick.ini"; }

# settings_with_stand_in: a first start on X11 writes the default settings
# (the volume hotkeys step by 5); then one application goes into them, on
# Ctrl + Alt + N: a stand-in that adds a line to $launches at each start.
settings_with_stand_in() {
  launches="$e2e_work/launches"
  printf '#!/bin/sh\necho started >>"%s"\n' "$launches" >"$e2e_work/app.sh"
  chmod +x "$e2e_work/app.sh"
  start_program first
  until_true 30 main_window_open || fail "the main window did not open on the first run"
  kill "$program_pid"
  wait_exit "$program_pid" 10
  printf '[App]\n0=Stand-in,%s,Ctrl + Alt + N,\n' "$e2e_work/app.sh" >>"$(settings_file)"
}
launch_count() { if [ -f "$launches" ]; then wc -l <"$launches"; else echo 0; fi; }
launches_are() { [ "$(launch_count)" = "$1" ]; }

# start_program LOGNAME [ARGS...]: starts the program in the background;
# its pid is in $program_pid.
start_program() {
  local log="$e2e_work/$1.log"
  shift
  "$program" "$@" >"$log" 2>&1 &
  program_pid=$!
  e2e_pids+=("$program_pid")
}

# start_wayland_program LOGNAME INPUTS [UMOCKDEV-RUN OPTIONS...]: the program
# in a Wayland session under umockdev-run, which shows it only the devices
# its options describe. INPUTS is what /sys/class/input must then hold, as
# the names joined by spaces ("" for nothing); otherwise the program is not
# started. Its pid is in $program_pid, the directory of umockdev's /dev and
# /sys in $umockdev_dir.
start_wayland_program() {
  local log="$e2e_work/$1.log" inputs=$2 sandbox="$e2e_work/sandbox-$1"
  shift 2
  cat >"$sandbox.sh" <<'SANDBOXED'
#!/bin/sh
[ -n "${UMOCKDEV_DIR:-}" ] || { echo "not inside umockdev" >&2; exit 3; }
seen=$(ls /sys/class/input 2>/dev/null | tr '\n' ' ' | sed 's/ $//')
[ "$seen" = "$2" ] || { echo "other input devices: $seen" >&2; exit 3; }
echo "$UMOCKDEV_DIR" >"$1.dir"
echo $$ >"$1.pid"
shift 2
exec "$@"
SANDBOXED
  XDG_SESSION_TYPE=wayland umockdev-run "$@" -- sh "$sandbox.sh" "$sandbox" "$inputs" "$program" >"$log" 2>&1 &
  e2e_pids+=($!)
  until_true 30 test -s "$sandbox.pid" || fail "the program did not start inside umockdev"
  program_pid=$(cat "$sandbox.pid")
  e2e_pids+=("$program_pid")
  umockdev_dir=$(cat "$sandbox.dir")
}

running() { kill -0 "$1" 2>/dev/null; }
stopped() { ! running "$1"; }

# wait_exit PID SECONDS: waits for the process to end; its status is then
# in $exit_status.
wait_exit() {
  until_true "$2" stopped "$1" || fail "process $1 did not end within $2 s"
  exit_status=0
  wait "$1" || exit_status=$?
}

# The program's visible windows that are at least / at most SIZE pixels
# wide: the main window and message boxes (named "Tallowick") are wide, the
# tray icon (only of the program's class) is small.
program_windows() {
  local compare=$1 size=$2 w width
  for w in $(xdotool search --onlyvisible --class '^tallowick$' 2>/dev/null); do
    # The volume display covers a whole screen but is no main window.
    [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "Volume Control" ] && continue
    width=$(xdotool getwindowgeometry --shell "$w" 2>/dev/null | sed -n 's/^WIDTH=//p')
    [ -n "$width" ] && [ "$width" "$compare" "$size" ] && echo "$w"
  done
  return 0
}
main_window() { program_windows -ge 200 | head -n 1; }
tray_icon() { program_windows -le 64 | head -n 1; }
tray_icon_present() { [ -n "$(tray_icon)" ]; }
tray_icon_absent() { ! tray_icon_present; }
warning_window() { xdotool search --onlyvisible --name '^Warning$' 2>/dev/null | head -n 1; }
warning_open() { [ -n "$(warning_window)" ]; }
warning_gone() { ! warning_open; }
# Fully open: the zoom reached the full width of 5655 twips.
warning_full() { has_width "$(warning_window)" 377; }
# read_warning_title: the warning's title bar as a screen reader reads it,
# into $warning_title.
read_warning_title() { warning_title=$(a11y name Warning text); }
main_window_visible() { [ -n "$(main_window)" ]; }
main_window_hidden() { ! main_window_visible; }
# Visible from the zoom's second step; fully open once it has its full width.
main_window_open() { has_width "$(main_window)" 442; }

# show_when_ready: Win + Q until the hidden program shows its main window; a
# press made before the program listens is lost, so it is made again after
# a while.
show_when_ready() {
  local try
  for try in 1 2 3 4 5 6; do
    xdotool key super+q
    until_true 5 main_window_visible && return 0
  done
  return 1
}

# No window titled Tallowick is on the screen: unlike main_window_hidden,
# true only once a closing zoom has ended (its last steps are narrower than
# main_window looks for).
main_window_unmapped() { [ -z "$(xdotool search --onlyvisible --name '^Tallowick$' 2>/dev/null)" ]; }

# ready_and_hidden: waits until the program answers Win + Q, lets the
# window open fully and hides it again with Win + Q: the program listens
# and is back as after a hidden start.
ready_and_hidden() {
  show_when_ready || fail "the program never answered Win + Q"
  until_true 15 main_window_open || fail "Win + Q did not open the main window"
  xdotool key super+q
  until_true 15 main_window_unmapped || fail "Win + Q did not hide the main window"
}

# window_geometry WINDOW: prints "X Y WIDTH HEIGHT".
window_geometry() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$X $Y $WIDTH $HEIGHT"
}

# has_width WINDOW PIXELS: the window exists and is that wide.
has_width() { [ -n "$1" ] && [ "$(window_geometry "$1" | cut -d' ' -f3)" = "$2" ]; }

# click_at X Y: a real left click at a screen position.
click_at() { xdotool mousemove --sync "$1" "$2" click 1; }
# click_in_main_window WIN_X WIN_Y X Y: a click at X Y inside the main
# window at WIN_X WIN_Y, the pointer coming from the status line as a hand
# would: the button clicked last sees it go, and a skinned button takes a
# click only when the pointer moved onto it, not a second one in place.
click_in_main_window() {
  xdotool mousemove --sync $(($1 + 300)) $(($2 + 320))
  click_at $(($1 + $3)) $(($2 + $4))
}

# screenshot NAME: the whole screen into $TALLOWICK_ARTIFACTS/NAME.png (or
# the work directory), path printed.
screenshot() {
  local dir=${TALLOWICK_ARTIFACTS:-$e2e_work}
  mkdir -p "$dir"
  import -window root "$dir/$1.png"
  echo "$dir/$1.png"
}

# xtest_chords STEP...: key combinations through XTEST (see xtest_keys.py).
xtest_chords() { python3 "$e2e_dir/xtest_keys.py" "$@"; }

# start_with_fake_keyboard LOGNAME: the program of a Wayland session with the
# fake keyboard that fake_keyboard.py wrote into the work directory as its
# only input device. Refuses to go on unless the program reads the fake
# keyboard and no real one.
start_with_fake_keyboard() {
  local fake_device
  start_wayland_program "$1" "event7 input7" -d "$e2e_work/keyboard.umockdev" \
    -i /dev/input/event7="$e2e_work/keyboard.ioctl" -s /dev/input/event7="$e2e_work/keys.script"
  # The fake device is a terminal of umockdev's; a real keyboard would be a
  # /dev/input file among the program's open files.
  fake_device=$(readlink "$umockdev_dir/dev/input/event7")
  until_true 10 reads_file "$program_pid" "$fake_device" || fail "the program does not read the fake keyboard $fake_device"
  if open_files "$program_pid" | grep -q '^/dev/input/'; then
    fail "the program reads a real input device: $(open_files "$program_pid" | grep '^/dev/input/')"
  fi
}
open_files() { local fd; for fd in /proc/"$1"/fd/*; do readlink "$fd" 2>/dev/null || true; done; }
reads_file() { open_files "$1" | grep -qxF -- "$2"; }
