#!/usr/bin/env bash
# How Tallowick's hotkeys behave in a real Wayland session: headless sway,
# a native Wayland window (weston-terminal), XWayland serving Tallowick, and
# keys typed through the compositor with wtype.
#   1. X Record alone (no keyboard device the user may read, no portal on
#      the session bus): Ctrl + Alt + N typed into the native window starts
#      nothing, typed into an X11 window it starts the stand-in program, and
#      the first start tells the user that hotkeys work only while an X11
#      window has the focus.
#   2. A fake keyboard under umockdev: the same hotkey, pressed while the
#      native window has the focus, starts the stand-in once.
# Each case prints a PASS line, or FAIL lines (the reason on stderr, with
# the logs of its programs); the script ends non-zero when one fails.
# Nothing acts on the machine: the hotkey starts a stand-in script, sound
# goes to no server, the system bus is a socket nobody serves and the
# session bus is a private one that starts no services.
#
# sway runs headless only as an ordinary user. Started as root, the script
# makes a throwaway system user for the check and removes it afterwards;
# started as another user, that user must not be able to read the keyboard
# devices. For that user, and for the packages below, it is no part of the
# test run.
#
# Usage: scripts/check-wayland-sway.sh [PATH_TO_TALLOWICK]   (default: build/tallowick)
#   Needs sway, wtype, xwayland, weston, x11-utils, umockdev, at-spi2-core
#   and python3-pyatspi.
set -euo pipefail
script=$(realpath "$0")
root=$(cd "$(dirname "$script")/.." && pwd)

# Without --case: runs each case in a process, and with a sway, of its own.
if [ "${1:-}" != --case ]; then
  program=$(realpath "${1:-$root/build/tallowick}")
  [ -x "$program" ] || { echo "no program at $program" >&2; exit 2; }
  # Each case in a process of its own, with only what it sets up itself.
  case_command=(env -i PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 bash "$script" --case)
  run_case() { "${case_command[@]}" "$1" "$program"; }
  if [ "$(id -u)" = 0 ]; then
    source "$root/scripts/throwaway-user.sh"
    add_throwaway_user "tallowick-check-$$"
    user=$throwaway_user
    # XWayland's socket folder, as an X server run by root makes it: left
    # to the throwaway user, it would stay behind owned by nobody.
    [ -d /tmp/.X11-unix ] || install -d -m 1777 /tmp/.X11-unix
    readable_by_throwaway_user "$script" "$program" || exit 2
    run_case() { (cd / && runuser -u "$user" -- "${case_command[@]}" "$1" "$program"); }
  fi
  failed=0
  for case_name in x-record fake-keyboard; do
    run_case "$case_name" || { echo "FAIL: the case $case_name ended with status $?"; failed=1; }
  done
  exit "$failed"
fi

case_name=$2
shift 2
source "$root/tests/e2e/lib.sh"
require_tools sway swaymsg wtype Xwayland weston-terminal xev dbus-send
# The private session bus starts no installed service, so no portal can
# answer.
no_services_bus() {
  start_accessibility
  if dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.ListActivatableNames |
    grep -q portal; then
    fail "the private session bus offers a portal"
  fi
}

# Headless sway with XWayland, its sockets in the runtime folder of
# fresh_home; exports what its clients need.
start_sway() {
  cat >"$e2e_work/sway.conf" <<CONF
xwayland force
exec_always echo "\$DISPLAY" >"$e2e_work/x_display"
CONF
  WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$e2e_work/sway.conf" \
    >"$e2e_work/sway.log" 2>&1 &
  e2e_pids+=($!)
  until_true 15 test -s "$e2e_work/x_display" || fail "sway did not start"
  SWAYSOCK=$(echo "$XDG_RUNTIME_DIR"/sway-ipc.*.sock)
  WAYLAND_DISPLAY=$(basename "$(ls "$XDG_RUNTIME_DIR"/wayland-* | grep -v '\.lock$' | head -n 1)")
  DISPLAY=$(cat "$e2e_work/x_display")
  export SWAYSOCK WAYLAND_DISPLAY DISPLAY XDG_SESSION_TYPE=wayland
  until_true 15 xdpyinfo >/dev/null 2>&1 || fail "XWayland did not answer on $DISPLAY"
}

# The windows on sway's screen, one a line: "xwayland TITLE" or
# "xdg_shell APP_ID", with " focused" after the one that has the focus.
windows() {
  swaymsg -t get_tree | /usr/bin/python3 -c '
import json, sys
def walk(node):
    if node.get("shell"):
        name = node["name"] if node["shell"] == "xwayland" else node.get("app_id")
        print(node["shell"], name, *(["focused"] if node.get("focused") else []))
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
}
focused() { windows | grep -qx "$1 focused"; }
terminal_id=org.freedesktop.weston.wayland-terminal

# The native window: weston-terminal running, instead of a shell, a recorder
# of the bytes the terminal makes of the keys (Ctrl + Alt + N is ESC ^N).
start_native_window() {
  cat >"$e2e_work/recorder.sh" <<RECORDER
#!/bin/sh
stty raw -echo
exec cat >"$e2e_work/terminal_input"
RECORDER
  chmod +x "$e2e_work/recorder.sh"
  SHELL=$e2e_work/recorder.sh weston-terminal >"$e2e_work/weston-terminal.log" 2>&1 &
  e2e_pids+=($!)
  until_true 15 focused "xdg_shell $terminal_id" || fail "weston-terminal did not get the focus: $(windows)"
}
terminal_hotkeys() {
  /usr/bin/python3 -c 'import sys; print(open(sys.argv[1], "rb").read().count(b"\x1b\x0e"))' \
    "$e2e_work/terminal_input" 2>/dev/null || echo 0
}

# An X11 window that shows the keys it gets: xev.
start_x11_window() {
  xev -event keyboard >"$e2e_work/xev.log" 2>&1 &
  e2e_pids+=($!)
  until_true 15 focused "xwayland Event Tester" || fail "xev did not get the focus: $(windows)"
}
xev_hotkeys() { grep -A2 '^KeyPress' "$e2e_work/xev.log" | grep -c 'state 0xc, .*(keysym 0x6e, n)' || true; }

# Ctrl + Alt + N through the compositor's virtual keyboard, pressed and
# released as on a real one: the modifiers go both as keys (X clients see
# key events) and as modifier state (Wayland clients take the compositor's
# word for it). wtype hands over a keymap of its own first; the pause lets
# the focused client take it before the first key, which it drops otherwise.
type_hotkey() { wtype -s 300 -P Control_L -M ctrl -P Alt_L -M alt -k n -m alt -p Alt_L -m ctrl -p Control_L; }
# type_hotkey_into COUNTER: types it, and waits until COUNTER (a function
# counting the hotkeys the focused window got) says the window got it.
type_hotkey_into() {
  local before
  before=$($1)
  type_hotkey
  until_true 15 test "$($1)" -gt "$before" || fail "the focused window did not get Ctrl + Alt + N: $(windows)"
}

# The application on Ctrl + Alt + N: a stand-in that writes down which
# step of the check was under way when it started.
stand_in_settings() {
  launches_file="$e2e_work/launches"
  printf '#!/bin/sh\ncat "%s" >>"%s"\n' "$e2e_work/step" "$launches_file" >"$e2e_work/app.sh"
  chmod +x "$e2e_work/app.sh"
  printf '[App]\n0=Stand-in,%s,Ctrl + Alt + N,\n' "$e2e_work/app.sh" >>"$(settings_file)"
}
step() { echo "$1" >"$e2e_work/step"; }
launches() { cat "$launches_file" 2>/dev/null || true; }
launched_in() { launches | grep -qxF -- "$1"; }

# The first start writes the default settings and opens the window.
first_start() {
  start_program first
  until_true 30 status_line_shown || fail "the main window did not open on the first start"
}
status_line_shown() { a11y name Tallowick "status bar" >/dev/null 2>&1; }
stop_program() {
  kill "$program_pid"
  wait_exit "$program_pid" 10
}

notice="Wayland: hotkeys work only while an X11 window has the focus."
message_start="This is a Wayland session, and Tallowick cannot read the keyboard: its hotkeys work only while a window of an X11 program has the focus."

read_message() { message=$(a11y alert Tallowick 2>/dev/null); }

case_x_record() {
  local device message
  for device in /dev/input/event*; do
    [ -r "$device" ] && fail "this user can read the keyboard device $device; run the check as root or as another user"
  done
  fresh_home
  no_services_bus
  start_sway
  watch_status

  # The first start tells the user, on the status line and in a message.
  first_start
  until_true 15 status_seen "$notice" || fail "the status line did not say \"$notice\": $(cat "$status_file")"
  until_true 15 read_message || fail "no message at the first start"
  [[ $message == "$message_start"* ]] || fail "the first start's message says: $message"
  stop_program
  stand_in_settings

  # A later start is hidden; once it listens for later starts, a second
  # start asks it to show its window, which it does once its event loop runs.
  # (The first start, ended by a signal, left its socket behind.)
  rm -f "$XDG_RUNTIME_DIR/tallowick.socket"
  start_program hidden
  until_true 30 test -S "$XDG_RUNTIME_DIR/tallowick.socket" || fail "the program does not listen for later starts"
  "$program" >"$e2e_work/second.log" 2>&1 &
  e2e_pids+=($!)
  wait_exit $! 30
  until_true 30 status_line_shown || fail "the running program did not show its window"
  [ "$(a11y name Tallowick "status bar")" = "$notice" ] || fail "the later start's status line says: $(a11y name Tallowick "status bar")"

  # An X11 window has the focus: X Record sees the hotkey.
  start_x11_window
  step "x11 window, first"
  type_hotkey_into xev_hotkeys
  until_true 15 launched_in "x11 window, first" || fail "Ctrl + Alt + N in an X11 window started nothing"

  # The native window has the focus: the hotkey reaches it, not X Record.
  start_native_window
  step "native window"
  type_hotkey_into terminal_hotkeys

  # Back in the X11 window, the hotkey works again. X Record hands over the
  # keys in order, so a press seen in the native window would have started
  # its stand-in before this one.
  swaymsg '[title="Event Tester"] focus' >/dev/null
  until_true 15 focused "xwayland Event Tester" || fail "xev did not get the focus back: $(windows)"
  step "x11 window, second"
  type_hotkey_into xev_hotkeys
  until_true 15 launched_in "x11 window, second" || fail "the second Ctrl + Alt + N in an X11 window started nothing"
  [ "$(launches)" = $'x11 window, first\nx11 window, second' ] ||
    fail "the stand-in started in these steps: $(launches | tr '\n' ';')"
  running "$program_pid" || fail "the program ended"
  echo "PASS: case 1, X Record alone: Ctrl + Alt + N typed into weston-terminal started nothing, typed into an X11 window it started the stand-in; the status line and the first start's message said \"$notice\""
}

case_fake_keyboard() {
  fresh_home
  no_services_bus
  start_sway
  first_start
  stop_program
  stand_in_settings

  # Seconds from the start of umockdev-run: Ctrl + Alt + N, then Win + Q,
  # which opens the window once every earlier key is handled.
  {
    echo "4.0 LEFTCTRL 1"; echo "4.0 LEFTALT 1"; echo "4.05 N 1"; echo "4.1 N 0"
    echo "4.15 LEFTALT 0"; echo "4.15 LEFTCTRL 0"
    echo "6.0 LEFTMETA 1"; echo "6.05 Q 1"; echo "6.1 Q 0"; echo "6.15 LEFTMETA 0"
  } | python3 "$e2e_dir/fake_keyboard.py" "$e2e_work"

  # The native window has the focus and no X11 window is on the screen
  # until Win + Q opens the program's own. The program reads the keyboard's
  # layout at its start, before wtype hands XWayland a keymap of its own.
  start_native_window
  step "native window, fake keyboard"
  start_with_fake_keyboard program
  # The key reaches the compositor too, as a real keyboard's does.
  type_hotkey_into terminal_hotkeys
  [ "$(windows)" = "xdg_shell $terminal_id focused" ] || fail "other windows on the screen: $(windows)"
  until_true 20 launched_in "native window, fake keyboard" || fail "Ctrl + Alt + N on the fake keyboard started nothing"
  until_true 20 status_line_shown || fail "Win + Q on the fake keyboard did not open the window"
  [ "$(a11y name Tallowick "status bar")" != "$notice" ] || fail "the status line says \"$notice\" though the keyboard is read"
  [ "$(launches)" = "native window, fake keyboard" ] || fail "the stand-in started in these steps: $(launches | tr '\n' ';')"
  running "$program_pid" || fail "the program ended"
  echo "PASS: case 2, fake keyboard: Ctrl + Alt + N on the fake keyboard while weston-terminal had the focus started the stand-in once"
}

"case_${case_name//-/_}"
