#!/usr/bin/env bash
# In a Wayland session without a readable keyboard the hotkeys go through
# the desktop's global shortcuts portal: the real xdg-desktop-portal frontend
# on a private session bus, with a scripted backend.
#   - A backend as the interface says: every hotkey is bound with its
#     preferred trigger and the status line says so; activations open the
#     window, start the stand-in once, step the volume of a private sound
#     server once for the press and once per repeat, and hide the window.
#   - A backend as Plasma 5.27: it binds what CreateSession carries and
#     answers in its own spelling; a first start binds every hotkey without
#     asking BindShortcuts (which opens the desktop's settings there) and
#     without a message, and a shortcut activated twice without release
#     starts the stand-in twice.
#   - A backend that binds nothing, one that never answers and one that
#     answers late: the user is told at the first start, and the keys fall
#     back to X Record, which serves Win + Q while the late answer is due.
# Usage: test_wayland_portal.sh PATH_TO_TALLOWICK
set -euo pipefail
source "$(dirname "$0")/lib.sh"
python=/usr/bin/python3
frontend=/usr/libexec/xdg-desktop-portal
require_tools umockdev-run dbus-daemon dbus-send xdotool pactl pulseaudio
[ -x "$frontend" ] || fail "xdg-desktop-portal is missing (scripts/install-deps.sh installs it)"
"$python" -c 'import dbus, gi' 2>/dev/null || fail "python3-dbus or python3-gi is missing (scripts/install-deps.sh installs them)"

start_display
fresh_home
start_sound_server
# The first start, on X11 and without any bus.
settings_with_stand_in
pactl set-sink-volume @DEFAULT_SINK@ 0%

# The private session bus of the accessibility bus, which the status line
# is read through, also carries the frontend; it serves the "fake" desktop
# through the backend named in fake.portal.
start_accessibility
session_bus=$DBUS_SESSION_BUS_ADDRESS
backend_name=org.freedesktop.impl.portal.desktop.tallowicktest
mkdir -p "$e2e_work/portals"
printf '[portal]\nDBusName=%s\nInterfaces=org.freedesktop.impl.portal.GlobalShortcuts\nUseIn=fake\n' \
  "$backend_name" >"$e2e_work/portals/fake.portal"

bus_has() { bus_has_owner "$session_bus" "$1"; }
# start_backend MODE: the scripted backend, answering as MODE says (see
# fake_shortcuts_portal.py).
start_backend() {
  : >"$e2e_work/bind.log"
  "$python" "$e2e_dir/fake_shortcuts_portal.py" "$backend_name" "$1" "$e2e_work/bind.log" >"$e2e_work/backend-$1.log" 2>&1 &
  backend_pid=$!
  e2e_pids+=("$backend_pid")
  until_true 10 bus_has "$backend_name" || fail "the scripted backend did not start"
}
# restart MODE HOME: the program ended, the backend answering as MODE says,
# and the program started anew with the settings of HOME (made fresh for a
# first start).
restart() {
  kill "$program_pid" "$backend_pid"
  wait "$backend_pid" 2>/dev/null || true
  until_true 10 stopped "$program_pid" || fail "the program did not end"
  start_backend "$1"
  [ "$2" = same ] || fresh_home "$2"
  export DBUS_SESSION_BUS_ADDRESS=$session_bus
  watch_status
  start_wayland_program "$1-$2" ""
}
start_backend all
XDG_CURRENT_DESKTOP=fake XDG_DESKTOP_PORTAL_DIR="$e2e_work/portals" "$frontend" -r >"$e2e_work/frontend.log" 2>&1 &
e2e_pids+=($!)
until_true 15 bus_has org.freedesktop.portal.Desktop || fail "xdg-desktop-portal did not start"

press() { dbus-send --session --print-reply=literal --dest="$backend_name" /keys org.tallowick.test.Keys.Press "string:$1" "uint32:$2" >/dev/null; }
invoke() { dbus-send --session --print-reply=literal --dest="$backend_name" /keys org.tallowick.test.Keys.Invoke "string:$1" >/dev/null; }
created_count() { grep -c '^create ' "$e2e_work/bind.log" || true; }
created() { [ "$(created_count)" -ge "$1" ]; }
bound_count() { sed -n 's/^bound //p' "$e2e_work/bind.log" | tail -n 1; }
bound() { [ -n "$(bound_count)" ]; }

# Under umockdev the program sees no keyboard device at all, whatever the
# machine has. It binds its shortcuts once its event loop runs.
watch_status
start_wayland_program bound ""
until_true 60 bound || fail "the program bound no shortcuts"
asked="LOGO-Q LOGO+Q
CTRL-ALT-Z CTRL+ALT+Z
CTRL-ALT-X CTRL+ALT+X
CTRL-ALT-L CTRL+ALT+L
CTRL-ALT-C CTRL+ALT+C
LOGO-A LOGO+A
LOGO-S LOGO+S
LOGO-P LOGO+P
LOGO-2 LOGO+2
LOGO-1 LOGO+1
CTRL-ALT-N CTRL+ALT+N"
# CreateSession carries the shortcuts too; this backend binds them only
# when BindShortcuts asks.
expected="$(sed 's/^/create /' <<<"$asked")
$asked
bound 11"
[ "$(cat "$e2e_work/bind.log")" = "$expected" ] || fail "bound other shortcuts: $(cat "$e2e_work/bind.log")"

# The status line is built with the window, and tells how many were bound.
press LOGO-Q 0
until_true 15 main_window_open || fail "Win + Q did not open the window"
until_true 15 status_seen "The desktop bound 11 of 11 hotkeys." ||
  fail "the status line did not tell the binding: $(cat "$status_file")"
press CTRL-ALT-N 0
until_true 15 launches_are 1 || fail "Ctrl + Alt + N started $(launch_count) programs, not 1"
# Win + 1 at 0 % changes nothing but connects to the sound server first.
press LOGO-1 0
sleep 1
# Press and repeat event of the activation, then one step per repeat.
press LOGO-2 3
until_true 15 sink_at 25 || fail "Win + 2 with 3 repeats left the volume at $(sink_percent)%, not 25%"
press LOGO-Q 0
until_true 15 main_window_hidden || fail "Win + Q did not hide the window"
sleep 1
sink_at 25 || fail "the volume went on to $(sink_percent)%"
launches_are 1 || fail "the application was started $(launch_count) times"

# As Plasma 5.27: CreateSession binds, in Qt's spelling. A first start
# binds every hotkey as asked, so it shows no message and does not ask
# BindShortcuts, which would open the desktop's shortcut settings.
restart plasma plasma
until_true 60 created 10 || fail "the program carried no shortcuts in CreateSession: $(cat "$e2e_work/bind.log")"
until_true 15 status_seen "The desktop bound 10 of 10 hotkeys." ||
  fail "the status line did not tell the binding: $(cat "$status_file")"
until_true 15 main_window_open || fail "the first start did not open the window"
sleep 2
[ "$(program_windows -ge 200 | wc -l)" = 1 ] || fail "a message beside the window though every hotkey was bound as asked"
grep -q '^settings opened' "$e2e_work/bind.log" && fail "the desktop was asked to open its shortcut settings"
[ "$(sed 's/^create //' "$e2e_work/bind.log")" = "$(head -n 10 <<<"$asked")" ] ||
  fail "CreateSession carried other shortcuts: $(cat "$e2e_work/bind.log")"
# A later start with the stand-in: an activation with no release (a
# shortcut started from Plasma's D-Bus interface) is a press each time.
printf '[App]\n0=Stand-in,%s,Ctrl + Alt + N,\n' "$e2e_work/app.sh" >>"$(settings_file)"
: >"$launches"
restart plasma same
until_true 60 created 11 || fail "the later start carried no shortcuts: $(cat "$e2e_work/bind.log")"
sleep 1
invoke CTRL-ALT-N
until_true 15 launches_are 1 || fail "the first activation started $(launch_count) programs, not 1"
sleep 1.5
invoke CTRL-ALT-N
until_true 15 launches_are 2 || fail "the second activation without release started $(launch_count) programs in all, not 2"
invoke LOGO-Q
until_true 15 main_window_open || fail "Win + Q did not open the window after activations without release"

wide_windows() { program_windows -ge 200 | wc -l; }
wide_windows_are() { [ "$(wide_windows)" = "$1" ]; }
# Win + Q during the opening zoom would only turn it round: wait for its end.
fully_open() { local w; for w in $(program_windows -ge 200); do has_width "$w" 442 && return 0; done; return 1; }
# unbound_first_start MODE STATUS: a first start with a backend that binds
# nothing in the way MODE says tells the user on the status line and with a
# message over the opening window, and X Record serves the keys of X11
# windows.
unbound_first_start() {
  restart "$1" "$1"
  until_true 60 bound_or_asked || fail "the program asked for no shortcuts"
  until_true 15 wide_windows_are 2 || fail "no message beside the window: $(wide_windows) wide windows"
  until_true 15 status_seen "$2" || fail "the status line did not say \"$2\": $(cat "$status_file")"
  until_true 15 fully_open || fail "the main window did not open fully"
  xdotool key super+q
  until_true 15 wide_windows_are 1 || fail "Win + Q through X Record did not hide the window"
}
bound_or_asked() { grep -q '^LOGO-Q ' "$e2e_work/bind.log"; }

unbound_first_start none "The desktop bound no hotkeys: they work only while an X11 window has the focus."
[ "$(bound_count)" = 0 ] || fail "the backend bound $(bound_count) shortcuts"
silent="The desktop's shortcut service did not answer: hotkeys work only while an X11 window has the focus."
unbound_first_start silent "$silent"
# An answer due in 30 s: the user is told and Win + Q works before it comes.
unbound_first_start slow "$silent"
grep -q '^answered late' "$e2e_work/bind.log" && fail "the slow answer came before the test was done"
echo "PASS: the portal bound every hotkey by its text, as the interface says and as Plasma 5.27 does; activations acted, also without release; a desktop binding nothing, never answering or answering late was reported, with X Record serving the keys"
