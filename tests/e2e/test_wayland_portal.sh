#!/usr/bin/env bash
# In a Wayland session without a readable keyboard the hotkeys go through
# the desktop's global shortcuts portal: the real xdg-desktop-portal frontend
# on a private session bus, with a scripted backend. Every hotkey is bound
# with its preferred trigger and the status line says so; activations open
# the window, start the stand-in once, step the volume of a private sound
# server once for the press and once per repeat, and hide the window. A
# backend that binds nothing gets the user told at the first start, and the
# keys fall back to X Record.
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
# start_backend MODE: the scripted backend, binding "all" or "none".
start_backend() {
  : >"$e2e_work/bind.log"
  "$python" "$e2e_dir/fake_shortcuts_portal.py" "$backend_name" "$1" "$e2e_work/bind.log" >"$e2e_work/backend-$1.log" 2>&1 &
  backend_pid=$!
  e2e_pids+=("$backend_pid")
  until_true 10 bus_has "$backend_name" || fail "the scripted backend did not start"
}
start_backend all
XDG_CURRENT_DESKTOP=fake XDG_DESKTOP_PORTAL_DIR="$e2e_work/portals" "$frontend" -r >"$e2e_work/frontend.log" 2>&1 &
e2e_pids+=($!)
until_true 15 bus_has org.freedesktop.portal.Desktop || fail "xdg-desktop-portal did not start"

press() { dbus-send --session --print-reply=literal --dest="$backend_name" /keys org.tallowick.test.Keys.Press "string:$1" "uint32:$2" >/dev/null; }
bound_count() { sed -n 's/^bound //p' "$e2e_work/bind.log" | tail -n 1; }
bound() { [ -n "$(bound_count)" ]; }

# Under umockdev the program sees no keyboard device at all, whatever the
# machine has. It binds its shortcuts once its event loop runs.
watch_status
start_wayland_program bound ""
until_true 60 bound || fail "the program bound no shortcuts"
expected="hotkey-0 LOGO+Q
hotkey-1 CTRL+ALT+Z
hotkey-2 CTRL+ALT+X
hotkey-3 CTRL+ALT+L
hotkey-4 CTRL+ALT+C
hotkey-5 LOGO+A
hotkey-6 LOGO+S
hotkey-7 LOGO+P
hotkey-8 LOGO+2
hotkey-9 LOGO+1
hotkey-10 CTRL+ALT+N
bound 11"
[ "$(cat "$e2e_work/bind.log")" = "$expected" ] || fail "bound other shortcuts: $(cat "$e2e_work/bind.log")"

# The status line is built with the window, and tells how many were bound.
press hotkey-0 0
until_true 15 main_window_open || fail "Win + Q did not open the window"
until_true 15 status_seen "The desktop bound 11 of 11 hotkeys." ||
  fail "the status line did not tell the binding: $(cat "$status_file")"
press hotkey-10 0
until_true 15 launches_are 1 || fail "Ctrl + Alt + N started $(launch_count) programs, not 1"
# Win + 1 at 0 % changes nothing but connects to the sound server first.
press hotkey-9 0
sleep 1
# Press and repeat event of the activation, then one step per repeat.
press hotkey-8 3
until_true 15 sink_at 25 || fail "Win + 2 with 3 repeats left the volume at $(sink_percent)%, not 25%"
press hotkey-0 0
until_true 15 main_window_hidden || fail "Win + Q did not hide the window"
sleep 1
sink_at 25 || fail "the volume went on to $(sink_percent)%"
launches_are 1 || fail "the application was started $(launch_count) times"

# A desktop that binds nothing: a first start tells the user on the status
# line and with a message over the opening window, and X Record serves the
# keys of X11 windows.
kill "$program_pid" "$backend_pid"
wait "$backend_pid" 2>/dev/null || true
until_true 10 stopped "$program_pid" || fail "the program did not end"
start_backend none
fresh_home second
export DBUS_SESSION_BUS_ADDRESS=$session_bus
watch_status
start_wayland_program unbound ""
until_true 60 bound || fail "the program asked for no shortcuts"
[ "$(bound_count)" = 0 ] || fail "the backend bound $(bound_count) shortcuts"
wide_windows() { program_windows -ge 200 | wc -l; }
wide_windows_are() { [ "$(wide_windows)" = "$1" ]; }
until_true 15 wide_windows_are 2 || fail "no message beside the window: $(wide_windows) wide windows"
until_true 15 status_seen "The desktop bound no hotkeys: they work only while an X11 window has the focus." ||
  fail "the status line did not tell that the desktop bound nothing: $(cat "$status_file")"
# Win + Q during the opening zoom would only turn it round: wait for its end.
fully_open() { local w; for w in $(program_windows -ge 200); do has_width "$w" 442 && return 0; done; return 1; }
until_true 15 fully_open || fail "the main window did not open fully"
xdotool key super+q
until_true 15 wide_windows_are 1 || fail "Win + Q through X Record did not hide the window"
echo "PASS: the portal bound every hotkey by its text, activations acted, and a desktop binding nothing was reported"
