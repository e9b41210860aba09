#!/usr/bin/env bash
# The program used from the keyboard and as a desktop citizen, on openbox
# with a tray panel, real X key and pointer events and private services:
# a hidden start without a notification area says so once over a stand-in
# notification service, and says nothing when the user chose "Hide the
# application"; a keyboard-only session picks the Timer tab, types
# a time and enables the timer (focus marks photographed); Escape closes
# the hotkey dialog as Cancel does and cancels the warning countdown, which
# then calls nothing on the stand-in login manager; after the file dialog of
# Add New the hotkey dialog has the keyboard; a combination that another X
# client grabbed is reported in the dialog; the window manager's close only
# hides the window; the tray menu's Exit ends the program.
# Never run against the machine's own buses: both are private to the test.
# Usage: test_keyboard.sh PATH_TO_TALLOWICK
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/private_buses.sh"
require_tools xdotool import convert sxhkd
artifacts=${TALLOWICK_ARTIFACTS:-$e2e_work}
mkdir -p "$artifacts"
# keys KEY...: real key presses through XTEST, to the window with the focus.
keys() { xdotool key --delay 100 "$@"; }

start_display
start_window_manager
fresh_home

# settings: an earlier run's file with the default hotkeys (Shutdown
# Ctrl + Alt + Z, Logoff Ctrl + Alt + L), the warning window ticked and
# "Minimize to tray", so the program starts hidden.
settings() {
  mkdir -p "$(dirname "$(settings_file)")"
  printf '%s\n' '[VolumeControl]' '0=Win + 2' '1=Win + 1' '2=5' '3=3' '4=2' \
    '[Shutdown]' '0=Ctrl + Alt + Z' '1=Ctrl + Alt + X' '2=Ctrl + Alt + L' '3=Ctrl + Alt + C' '4=1' \
    '[CD]' '0=Win + A' '1=Win + S' '2=Win + P' '3=0' '[Timer]' '0=000000' '1=2' \
    '2=Click here to selct application' '[Startup]' '0=0' '1=True' '[Misc]' '0=True' \
    '1=Click here to select player' >"$(settings_file)"
}
settings

# --- private buses: a session bus with a stand-in notification service, a
# system bus with a stand-in login manager -------------------------------------
start_system_bus
start_session_bus
start_logind
start_mock notifications session --template notification_daemon
# notifications: the calls the stand-in notification service has seen.
notifications() {
  "$dbus_python" "$e2e_dir/dbus_mock.py" "$DBUS_SESSION_BUS_ADDRESS" org.freedesktop.Notifications \
    /org/freedesktop/Notifications calls
}
private_bus_only

# --- a hidden start with no notification area: one notification ---------------
start_program no_tray
notifications_seen() { notifications | grep -q "^Notify "; }
until_true 20 notifications_seen || fail "a hidden start without a tray host showed no notification"
notifications >"$e2e_work/notify_calls.log"
grep -q "Tallowick is running; press Win + Q to show it" "$e2e_work/notify_calls.log" ||
  fail "the notification does not say how to show the window: $(cat "$e2e_work/notify_calls.log")"
sleep 1
[ "$(grep -c "^Notify " "$e2e_work/notify_calls.log")" = 1 ] || fail "more than one notification"
main_window_hidden || fail "the hidden start showed the window"
kill "$program_pid"
wait_exit "$program_pid" 10

# --- "Hide the application": a hidden start without any sign -------------------
sed -i 's/^1=True$/1=False/' "$(settings_file)"
"$dbus_python" "$e2e_dir/dbus_mock.py" "$DBUS_SESSION_BUS_ADDRESS" org.freedesktop.Notifications \
  /org/freedesktop/Notifications clear
start_program hide_application
ready_and_hidden
sleep 1
! notifications | grep -q "^Notify " || fail "a start with \"Hide the application\" showed a notification"
kill "$program_pid"
wait_exit "$program_pid" 10
settings

# --- another X client holds Ctrl + Alt + L ---------------------------------------
printf 'ctrl + alt + l\n\ttrue\n' >"$e2e_work/sxhkdrc"
# sxhkd refuses to start without a shell to run its commands, and CI's
# environment may carry no SHELL.
SHELL=/bin/sh sxhkd -c "$e2e_work/sxhkdrc" >"$e2e_work/sxhkd.log" 2>&1 &
sxhkd_pid=$!
e2e_pids+=("$sxhkd_pid")
grabbed_elsewhere() {
  # A passive grab of our own is refused (BadAccess) while sxhkd holds it.
  /usr/bin/python3 - <<'PY'
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
display = x.XOpenDisplay(None)
refused = []
HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
def on_error(_d, event):
    # XErrorEvent.error_code sits at byte 32 on 64-bit machines; 10 is BadAccess.
    refused.append(ctypes.cast(event, ctypes.POINTER(ctypes.c_ubyte))[32] == 10)
    return 0
handler = HANDLER(on_error)
x.XSetErrorHandler(handler)
x.XDefaultRootWindow.restype = ctypes.c_ulong
root = x.XDefaultRootWindow(ctypes.c_void_p(display))
x.XStringToKeysym.restype = ctypes.c_ulong
code = x.XKeysymToKeycode(ctypes.c_void_p(display), x.XStringToKeysym(b"l"))
x.XGrabKey(ctypes.c_void_p(display), code, 4 | 8, ctypes.c_ulong(root), 0, 1, 1)
x.XSync(ctypes.c_void_p(display), 0)
sys.exit(0 if refused and refused[0] else 1)
PY
}
sxhkd_grabbed() {
  kill -0 "$sxhkd_pid" 2>/dev/null || fail "sxhkd stopped: $(cat "$e2e_work/sxhkd.log")"
  grabbed_elsewhere
}
until_true 10 sxhkd_grabbed || fail "sxhkd did not grab Ctrl + Alt + L"

# --- the main run, with a tray panel ----------------------------------------------
start_tray_host
start_program main
until_true 20 tray_icon_present || fail "no tray icon"
main_window_hidden || fail "the start showed the window"

xdotool key super+q
until_true 15 main_window_open || fail "Win + Q did not open the window"
window=$(main_window)
read -r wx wy _ _ <<<"$(window_geometry "$window")"
active_is_main() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; }
until_true 10 active_is_main || xdotool windowactivate --sync "$window"
screenshot keyboard_status_after_load >/dev/null

# Tab column at (3, 67) inside the window, tabs 30 pixels high; the focus
# mark is the two pixels inside a control's edge, in 8080FF.
mark=8080FF
tab_marked() { pixel_is $((wx + 4)) $((wy + 67 + 30 * $1 + 15)) "$mark"; }
tab_face_is() { pixel_is $((wx + 8)) $((wy + 67 + 30 * $1 + 3)) "$2"; }

# --- keyboard only: Tab to the Timer tab, Enter, a time, Enter on Enable Timer ---
# tab_until WHAT MAX: presses Tab until WHAT holds, at most MAX times.
tab_until() {
  local n
  for n in $(seq "$2"); do
    keys Tab
    sleep 0.1
    if $1; then return 0; fi
  done
  return 1
}
timer_tab_marked() { tab_marked 4; }
# Exit comes first, then the tab column.
tab_until timer_tab_marked 7 || fail "Tab never brought a visible focus to the Timer tab"
tab_marked 3 && fail "the tab left behind still shows the focus mark"
import -window root -crop "442x333+$wx+$wy" "$artifacts/keyboard_focus_tab.png"
keys Return
until_true 5 tab_face_is 4 000000 || fail "Enter did not pick the Timer tab"
# On past the other tabs to the hours box, at 1800, 600 twips in the page
# frame (which stands at 1685, 985): its mark's left edge is at 233.
hours_marked() { pixel_is $((wx + 233)) $((wy + 117)) "$mark"; }
tab_until hours_marked 6 || fail "Tab never brought a visible focus to the hours box"
xdotool type --delay 80 23
keys Tab
xdotool type --delay 80 59
keys Tab
xdotool type --delay 80 58
sleep 0.2
import -window root -crop "442x333+$wx+$wy" "$artifacts/keyboard_focus_textbox.png"
keys Tab
sleep 0.2
import -window root -crop "442x333+$wx+$wy" "$artifacts/keyboard_focus_button.png"
keys Return
timer_saved() { grep -qx "0=235958" "$(settings_file)"; }
until_true 10 timer_saved || fail "Enter on Enable Timer did not save the typed time: $(cat "$(settings_file)")"
keys Return   # and again: the timer is disabled
sleep 0.3

# --- Escape on the hotkey dialog: as Cancel ------------------------------------
dialog() { xdotool search --onlyvisible --name '^Select Hot Key$' 2>/dev/null | head -n 1; }
dialog_open() { [ -n "$(dialog)" ]; }
dialog_gone() { ! dialog_open; }
dialog_full() { [ "$(window_geometry "$(dialog)" | cut -d' ' -f3-4)" = "312 226" ]; }
# The Shutdown page; its hotkey boxes stand at 2400, 195 twips in the page
# frame, 600 twips apart.
click_at $((wx + 58)) $((wy + 67 + 30 + 15))
shutdown_box() { echo "$((wx + 340)) $((wy + 90 + 40 * $1))"; }
read -r bx by <<<"$(shutdown_box 0)"
click_at "$bx" "$by"
until_true 15 dialog_open || fail "the Shutdown box opened no dialog"
until_true 15 dialog_full || fail "the dialog did not finish its zoom"
sleep 0.3
keys k Escape
until_true 10 dialog_gone || fail "Escape did not close the dialog"
sleep 0.5
grep -qx "0=Ctrl + Alt + Z" "$(settings_file)" || fail "Escape changed the Shutdown hotkey"

# --- a combination held by another client is reported in the dialog ------------
notice_pixels() { # DIALOG: how many pixels of the notice's yellow (FFCC00, smoothed) the dialog shows
  read -r dx dy dw dh <<<"$(window_geometry "$1")"
  import -window root -crop "${dw}x${dh}+$dx+$dy" "$e2e_work/dialog.png"
  cp "$e2e_work/dialog.png" "$artifacts/keyboard_dialog_last.png"
  convert "$e2e_work/dialog.png" -fx '(r > 0.5 && g > 0.35 && b < 0.25) ? 1 : 0' -format '%[fx:int(mean * w * h)]' info:
}
read -r bx by <<<"$(shutdown_box 2)"
click_at "$bx" "$by"
until_true 15 dialog_open || fail "the Logoff box opened no dialog"
until_true 15 dialog_full || fail "the dialog did not finish its zoom"
sleep 0.3
[ "$(notice_pixels "$(dialog)")" -gt 20 ] || fail "the dialog does not tell that Ctrl + Alt + L is held elsewhere"
read -r dx dy _ _ <<<"$(window_geometry "$(dialog)")"
import -window root -crop "360x260+$((dx - 24))+$((dy - 17))" "$artifacts/keyboard_conflict_notice.png"
keys Escape
until_true 10 dialog_gone || fail "Escape did not close the dialog"
read -r bx by <<<"$(shutdown_box 1)"
click_at "$bx" "$by"
until_true 15 dialog_full || fail "the Reboot box opened no dialog"
sleep 0.3
[ "$(notice_pixels "$(dialog)")" -lt 5 ] || fail "the dialog tells of a conflict for Ctrl + Alt + X"
keys Escape
until_true 10 dialog_gone || fail "Escape did not close the dialog"

# --- after the file dialog of Add New, the hotkey dialog has the keyboard -------
standin="$e2e_work/apps/standin"
mkdir -p "$(dirname "$standin")"
printf '#!/bin/sh\nexit 0\n' >"$standin"
chmod +x "$standin"
click_at $((wx + 58)) $((wy + 67 + 60 + 15))            # App Shortcuts
# Add New at 240, 2400 twips in the page frame, which stands at 1685, 985.
click_at $((wx + 172)) $((wy + 238))
file_dialog() { xdotool search --onlyvisible --name '^Select A File To Open$' 2>/dev/null | head -n 1; }
# The first file dialog of a run builds Qt's file system model, which on a
# busy machine has been seen to take longer than 15 s.
until_true 40 test -n "$(file_dialog)" || fail "Add New opened no file dialog"
sleep 0.5
xdotool type --delay 20 "$standin"
sleep 0.2
keys Return
until_true 15 dialog_full || fail "no hotkey dialog after the file dialog"
sleep 0.3
# Typed keys: the character, then back to Ctrl (Shift+Tab twice), tick it
# with Space, on to Set (Tab three times) and press it.
keys j shift+Tab shift+Tab space Tab Tab Tab Return
until_true 10 dialog_gone || fail "the keys typed after the file dialog did not reach the hotkey dialog"
app_saved() { grep -qF "$standin" "$(settings_file)" && grep -q "Ctrl + J" "$(settings_file)"; }
until_true 10 app_saved || fail "the program was not added with Ctrl + J: $(cat "$(settings_file)")"

# --- Escape on the warning: cancelled, nothing reaches the login manager --------
keys ctrl+alt+z
until_true 15 warning_open || fail "Ctrl + Alt + Z opened no warning"
until_true 10 warning_full || fail "the warning did not open fully"
sleep 0.3
keys Escape
until_true 10 warning_gone || fail "Escape did not cancel the warning"
sleep 6
logind calls >"$e2e_work/logind_calls.log"
grep -q "PowerOff" "$e2e_work/logind_calls.log" && fail "the cancelled warning called PowerOff"
running "$program_pid" || fail "the program ended"

# --- the window manager's close hides the window, as the close box does ---------
xdotool windowactivate --sync "$window" 2>/dev/null || true
keys alt+F4
until_true 10 main_window_hidden || fail "Alt + F4 did not hide the window"
sleep 0.5
running "$program_pid" || fail "Alt + F4 ended the program"

# --- the tray menu: Show, then Exit ---------------------------------------------
icon=$(tray_icon)
read -r ix iy iw ih <<<"$(window_geometry "$icon")"
xdotool mousemove --sync $((ix + iw / 2)) $((iy + ih / 2)) click 3
sleep 0.8
screenshot keyboard_tray_menu >/dev/null
keys Down Return
until_true 15 main_window_open || fail "the tray menu's first entry did not show the window"
xdotool mousemove --sync $((ix + iw / 2)) $((iy + ih / 2)) click 3
sleep 0.8
keys Down Down Return
wait_exit "$program_pid" 15
[ "$exit_status" = 0 ] || fail "the tray menu's Exit ended the program with status $exit_status"
until_true 5 tray_icon_absent || fail "the tray icon outlived the program"
echo "PASS"
