#!/usr/bin/env bash
# How Tallowick's hotkeys behave on a real KDE Plasma 5.27 desktop through
# the global shortcuts portal: headless kwin_wayland (its virtual backend,
# XWayland serving Tallowick), the real xdg-desktop-portal frontend and its
# KDE backend, a user who cannot read the keyboard devices, and keys and
# clicks typed through KWin's own input (the org_kde_kwin_fake_input
# protocol, scripts/kwin-type-keys.c). It shows that
#   - a first start binds every hotkey as asked: the status line says so
#     and no message lists the triggers;
#   - Ctrl + Alt + N typed while a native Wayland window (weston-terminal)
#     has the focus starts the stand-in program once;
#   - Win + Q opens the window, and Win + 2 held steps a private sound
#     server's volume more than once (KWin repeats a held shortcut);
#   - after the Volume page's Win + 2 is changed to Win + 3 and saved, the
#     next start's Win + 3 steps the volume and Win + 2 no longer does;
#   - Ctrl + Alt + N started twice through KWin's shortcut service on D-Bus
#     (invokeShortcut, which sends no release) starts the stand-in twice.
# It prints a PASS line, or FAIL lines (the reason on stderr, with the logs
# of its programs), and ends non-zero on a failure.
#
# Nothing acts on the machine: the check runs as a throwaway system user it
# adds and removes, inside a private mount and network namespace whose own
# /tmp/.X11-unix gives KWin's XWayland a display no other X server sees;
# the session bus is a private one that starts no installed service; the
# hotkey starts a stand-in script and sound goes to a private server. As
# /usr/bin/kwin_wayland carries a file capability that containers may not
# grant, a copy without it runs.
#
# Usage: sudo scripts/check-wayland-kde.sh [PATH_TO_TALLOWICK]   (default: build/tallowick)
#   Installs, with --no-install-recommends, kwin-wayland,
#   xdg-desktop-portal-kde and what the check needs beside them.
set -euo pipefail
script=$(realpath "$0")
root=$(cd "$(dirname "$script")/.." && pwd)
packages=(kwin-wayland xdg-desktop-portal-kde xdg-desktop-portal qtwayland5 xwayland weston x11-utils xdotool
  at-spi2-core python3-pyatspi python3-dbus python3-gi pulseaudio pulseaudio-utils dbus-bin
  gcc libc6-dev libwayland-dev plasma-wayland-protocols)

if [ "${1:-}" != --case ]; then
  program=$(realpath "${1:-$root/build/tallowick}")
  [ -x "$program" ] || { echo "no program at $program" >&2; exit 2; }
  [ "$(id -u)" = 0 ] || { echo "run as root: the check adds a throwaway user and a private namespace" >&2; exit 2; }
  dpkg-query -W -f '${Status}\n' "${packages[@]}" 2>/dev/null | grep -qv '^install ok installed$' &&
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${packages[@]}" >/dev/null
  dpkg-query -W -f '${Status}\n' "${packages[@]}" 2>/dev/null | grep -qv '^install ok installed$' &&
    { echo "the packages could not be installed: ${packages[*]}" >&2; exit 2; }

  source "$root/scripts/throwaway-user.sh"
  add_throwaway_user "tallowick-kde-$$"
  # The typist and a copy of KWin without its file capability, in a folder
  # the user may read and nobody else may change.
  tools=$(mktemp -d /tmp/tallowick-kde-tools.XXXXXX)
  trap 'rm -rf "$tools"; remove_throwaway_user' EXIT
  protocol=/usr/share/plasma-wayland-protocols/fake-input.xml
  wayland-scanner client-header "$protocol" "$tools/fake-input-client.h"
  wayland-scanner private-code "$protocol" "$tools/fake-input.c"
  gcc -O2 -Wall -Wextra -Werror -I"$tools" -o "$tools/kwin-type-keys" "$root/scripts/kwin-type-keys.c" \
    "$tools/fake-input.c" -lwayland-client
  cp /usr/bin/kwin_wayland "$tools/kwin_wayland"
  chmod 755 "$tools" "$tools/kwin_wayland" "$tools/kwin-type-keys"
  readable_by_throwaway_user "$script" "$program" "$tools/kwin_wayland" || exit 2

  # KWin takes the first free X display: in the namespace, the X socket
  # folder (and, with the network, the abstract sockets) are its own.
  status=0
  (cd / && unshare --mount --net -- sh -c 'mount -t tmpfs -o mode=1777 tmpfs /tmp/.X11-unix && exec "$@"' sh \
    runuser -u "$throwaway_user" -- env -i PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 \
    bash "$script" --case "$program" "$tools") || status=$?
  [ "$status" = 0 ] || echo "FAIL: the check ended with status $status"
  exit "$status"
fi

tools=$3
shift # lib.sh takes the program from $1
source "$root/tests/e2e/lib.sh"
require_tools weston-terminal xdpyinfo xdotool dbus-send pactl pulseaudio
for device in /dev/input/event*; do
  [ -r "$device" ] && fail "this user can read the keyboard device $device"
done
kde_backend=/usr/lib/x86_64-linux-gnu/libexec/xdg-desktop-portal-kde
[ -x "$kde_backend" ] || kde_backend=$(dpkg -L xdg-desktop-portal-kde | grep '/xdg-desktop-portal-kde$' | head -n 1)

fresh_home
start_accessibility
start_sound_server
export XDG_CURRENT_DESKTOP=KDE XDG_SESSION_TYPE=wayland

bus_has() { bus_has_owner "$DBUS_SESSION_BUS_ADDRESS" "$1"; }

# KWin with its virtual output and XWayland; its shortcut service
# (kglobalaccel) lives inside it.
KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 "$tools/kwin_wayland" --virtual --xwayland --no-lockscreen \
  --socket wayland-kde >"$e2e_work/kwin.log" 2>&1 &
e2e_pids+=($!)
export WAYLAND_DISPLAY=wayland-kde DISPLAY=:0
until_true 30 xdpyinfo >/dev/null 2>&1 || fail "KWin's XWayland did not answer on $DISPLAY"
until_true 15 bus_has org.kde.kglobalaccel || fail "KWin's shortcut service did not start"
# The portal: the KDE backend, then the frontend that forwards to it.
QT_QPA_PLATFORM=wayland "$kde_backend" >"$e2e_work/portal-kde.log" 2>&1 &
e2e_pids+=($!)
until_true 15 bus_has org.freedesktop.impl.portal.desktop.kde || fail "the KDE portal backend did not start"
/usr/libexec/xdg-desktop-portal -r >"$e2e_work/portal.log" 2>&1 &
e2e_pids+=($!)
until_true 15 bus_has org.freedesktop.portal.Desktop || fail "xdg-desktop-portal did not start"

type_keys() { "$tools/kwin-type-keys" "$@"; }
# Linux key codes.
LEFTCTRL=29 LEFTALT=56 LEFTMETA=125 KEY_N=49 KEY_Q=16 KEY_2=3 KEY_3=4 KEY_A=30 KEY_END=107 KEY_BACKSPACE=14
# chord HOLD_MS KEY MODIFIER...: the modifiers and the key pressed, the key
# held, and all let go in reverse order.
chord() {
  local hold=$1 key=$2 presses=() releases=() modifier
  shift 2
  for modifier in "$@"; do
    presses+=("+$modifier")
    releases=("-$modifier" "${releases[@]}")
  done
  type_keys "${presses[@]}" "+$key" "$hold" "-$key" "${releases[@]}"
}
ctrl_alt_n() { chord 50 "$KEY_N" "$LEFTCTRL" "$LEFTALT"; }
win() { chord "${2:-50}" "$1" "$LEFTMETA"; }

# Tallowick's component in KWin's shortcut service: Plasma names it by the
# portal session's token.
component=/component/tallowick
shortcut_names() {
  dbus-send --session --print-reply=literal --dest=org.kde.kglobalaccel "$component" \
    org.kde.kglobalaccel.Component.shortcutNames 2>/dev/null | tr -s ' ' '\n'
}
has_shortcut() { shortcut_names | grep -qx -- "$1"; }
invoke() {
  dbus-send --session --print-reply --dest=org.kde.kglobalaccel "$component" \
    org.kde.kglobalaccel.Component.invokeShortcut "string:$1" >/dev/null
}

status_line_shown() { a11y name Tallowick "status bar" >/dev/null 2>&1; }
stop_program() {
  kill "$program_pid"
  wait_exit "$program_pid" 10
}

# --- a first start: every hotkey bound as asked, no message -------------------
watch_status
start_program first
until_true 30 status_line_shown || fail "the main window did not open on the first start"
until_true 20 status_seen "The desktop bound 10 of 10 hotkeys." ||
  fail "the status line did not say that all 10 hotkeys were bound: $(cat "$status_file")"
sleep 2
message=$(a11y alert Tallowick 2>/dev/null) && fail "a message at the first start: $message"
# Plasma's BindShortcuts binds nothing and opens its shortcut settings.
grep -q 'BindShortcuts called' "$e2e_work/portal-kde.log" && fail "Plasma was asked BindShortcuts, which opens its settings"
stop_program

# --- a later start with the stand-in on Ctrl + Alt + N ----------------------------
launches="$e2e_work/launches"
printf '#!/bin/sh\necho started >>"%s"\n' "$launches" >"$e2e_work/app.sh"
chmod +x "$e2e_work/app.sh"
printf '[App]\n0=Stand-in,%s,Ctrl + Alt + N,\n' "$e2e_work/app.sh" >>"$(settings_file)"
start_program hidden
until_true 30 has_shortcut CTRL-ALT-N || fail "the later start bound no Ctrl + Alt + N: $(shortcut_names | tr '\n' ' ')"
sleep 1

# The native window has the focus: a recorder of the bytes weston-terminal
# makes of the keys it gets.
printf '#!/bin/sh\nstty raw -echo\nexec cat >"%s"\n' "$e2e_work/terminal_input" >"$e2e_work/recorder.sh"
chmod +x "$e2e_work/recorder.sh"
SHELL=$e2e_work/recorder.sh weston-terminal >"$e2e_work/weston-terminal.log" 2>&1 &
e2e_pids+=($!)
terminal_got_a() { grep -q a "$e2e_work/terminal_input" 2>/dev/null; }
for try in 1 2 3 4 5 6 7 8 9 10; do
  type_keys "+$KEY_A" 30 "-$KEY_A"
  until_true 2 terminal_got_a && break
done
terminal_got_a || fail "weston-terminal did not get the focus"
ctrl_alt_n
until_true 15 launches_are 1 || fail "Ctrl + Alt + N typed into weston-terminal started $(launch_count) programs, not 1"
sleep 1
launches_are 1 || fail "Ctrl + Alt + N started $(launch_count) programs, not 1"

# Win + Q opens the window; Win + 2 held for 1.5 s steps the volume by 5
# for the press and for each of KWin's repeats.
win "$KEY_Q"
until_true 20 status_line_shown || fail "Win + Q did not open the window"
pactl set-sink-volume @DEFAULT_SINK@ 0%
win "$KEY_2" 1500
sleep 1
held_volume=$(sink_percent)
[ "$held_volume" -gt 5 ] || fail "Win + 2 held for 1.5 s left the volume at $held_volume%"

# --- Win + 2 changed to Win + 3 on the Volume page, and saved --------------------
# The page's first hotkey box (volume up) and Save Settings, in the window
# laid out in twips as the other end-to-end tests click it.
until_true 10 main_window_open || fail "the main window did not open fully"
read -r wx wy _ _ <<<"$(window_geometry "$(main_window)")"
type_keys "@$((wx + 58)),$((wy + 82))" 300 # the Volume Control tab
type_keys "@$((wx + 340)),$((wy + 99))"
hotkey_dialog() { xdotool search --onlyvisible --name '^Select Hot Key$' 2>/dev/null | head -n 1; }
dialog_full() { [ "$(window_geometry "$(hotkey_dialog)" | cut -d' ' -f3)" = 312 ]; }
until_true 15 dialog_full || fail "the volume box opened no hotkey dialog"
read -r hx hy _ _ <<<"$(window_geometry "$(hotkey_dialog)")"
type_keys "@$((hx + 192)),$((hy + 115))" 200 "+$KEY_END" "-$KEY_END" "+$KEY_BACKSPACE" "-$KEY_BACKSPACE" \
  "+$KEY_3" "-$KEY_3" 200 "@$((hx + 84)),$((hy + 196))"
dialog_gone() { [ -z "$(hotkey_dialog)" ]; }
until_true 15 dialog_gone || fail "Set did not close the hotkey dialog"
type_keys "@$((wx + 281)),$((wy + 278))" # Save Settings
saved() { grep -q 'Win + 3' "$(settings_file)"; }
until_true 15 saved || fail "Save Settings did not save Win + 3: $(cat "$(settings_file)")"
# The Volume page's hotkeys take effect at the next start: a new session
# under the same token, where Plasma keeps the keys of the last one.
stop_program
start_program changed
until_true 30 has_shortcut LOGO-3 || fail "Win + 3 was not bound: $(shortcut_names | tr '\n' ' ')"
sleep 1
pactl set-sink-volume @DEFAULT_SINK@ 50%
win "$KEY_2"
sleep 2
[ "$(sink_percent)" = 50 ] || fail "the old Win + 2 still stepped the volume, to $(sink_percent)%"
win "$KEY_3"
until_true 10 test "$(sink_percent)" -gt 50 || fail "the new Win + 3 did not step the volume"

# --- invoked through KWin's shortcut service, twice: two starts ---------------------
: >"$launches"
invoke CTRL-ALT-N
until_true 15 launches_are 1 || fail "the first invokeShortcut started $(launch_count) programs, not 1"
sleep 1.5
invoke CTRL-ALT-N
until_true 15 launches_are 2 || fail "the second invokeShortcut started $(launch_count) programs in all, not 2"
running "$program_pid" || fail "the program ended"
echo "PASS: on KWin 5.27 through the portal, a first start bound all 10 hotkeys with no message; Ctrl + Alt + N typed into weston-terminal started the stand-in once; Win + Q opened the window; Win + 2 held 1.5 s stepped the volume from 0 to $held_volume%; Win + 3 set on the Volume page fired after the restart and Win + 2 no longer did; invokeShortcut twice started the stand-in twice"
