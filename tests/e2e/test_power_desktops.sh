#!/usr/bin/env bash
# Log off, shut down and reboot ask the desktop's session manager on the
# session bus first, each desktop's manager (stood in for by python3-dbusmock
# on a private session bus) with its own method and the arguments that let
# programs save and ask nothing more; suspend stays with the login manager.
# A manager that refuses is not gone round; with no manager on the bus the
# login manager (mocked on a private system bus) is asked, and a refusal
# there ends the warning's countdown without a second try. Never run
# against the machine's own buses: the script refuses unless both buses are
# its own. Usage: test_power_desktops.sh PATH_TO_TALLOWICK
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/private_buses.sh"
require_tools xdotool

# Exports DBUS_SYSTEM_BUS_ADDRESS and DBUS_SESSION_BUS_ADDRESS as sockets
# of this test's own daemons and fails unless the program can reach only
# those.
start_on_private_buses logind session_bus

run() {
  start_program "$1"
  ready_and_hidden
  logind session "$program_pid"
  logind clear
}
stop() {
  kill "$program_pid"
  wait "$program_pid" 2>/dev/null || true
}

# manager DESKTOP: the stand-in's name, object path and interface.
manager() {
  case $1 in
    gnome) echo org.gnome.SessionManager /org/gnome/SessionManager org.gnome.SessionManager ;;
    plasma) echo org.kde.Shutdown /Shutdown org.kde.Shutdown ;;
    plasma5) echo org.kde.ksmserver /KSMServer org.kde.KSMServerInterface ;;
    xfce) echo org.xfce.SessionManager /org/xfce/SessionManager org.xfce.Session.Manager ;;
    lxqt) echo org.lxqt.session /LXQtSession org.lxqt.session ;;
  esac
}
# stand_in DESKTOP COMMAND [ARGS]: talks to that desktop's stand-in.
stand_in() {
  local name path interface
  read -r name path interface <<<"$(manager "$1")"
  shift
  "$dbus_python" "$e2e_dir/dbus_mock.py" "$DBUS_SESSION_BUS_ADDRESS" "$name" "$path" "$@"
}
# start_stand_in DESKTOP METHOD:SIGNATURE...: the desktop's session manager
# with those methods; its pid is in $stand_in_pid.
start_stand_in() {
  local desktop=$1 name path interface method
  shift
  read -r name path interface <<<"$(manager "$desktop")"
  start_mock "$desktop" session "$name" "$path" "$interface"
  stand_in_pid=$mock_pid
  for method in "$@"; do
    stand_in "$desktop" add "$interface" "${method%%:*}" "${method#*:}"
  done
}
stop_stand_in() {
  kill "$stand_in_pid"
  wait "$stand_in_pid" 2>/dev/null || true
}
calls_are() { [ "$(stand_in "$1" calls | wc -l)" = "$2" ]; }

power_settings 0
run managers

# Each desktop: Ctrl + Alt + Z shuts down, X reboots, L logs off.
check_desktop() {
  local desktop=$1 expected=$2
  shift 2
  start_stand_in "$desktop" "$@"
  xdotool key ctrl+alt+z
  xdotool key ctrl+alt+x
  xdotool key ctrl+alt+l
  until_true 10 calls_are "$desktop" 3 || fail "$desktop: expected three calls, got: $(stand_in "$desktop" calls)"
  [ "$(stand_in "$desktop" calls | paste -sd '|')" = "$expected" ] ||
    fail "$desktop: expected $expected, got: $(stand_in "$desktop" calls | paste -sd '|')"
  stop_stand_in
}
check_desktop gnome "RequestShutdown|RequestReboot|Logout 1" RequestShutdown: RequestReboot: Logout:u
check_desktop plasma "logoutAndShutdown|logoutAndReboot|logout" logoutAndShutdown: logoutAndReboot: logout:
check_desktop plasma5 "logout 0 2 -1|logout 0 1 -1|logout 0 0 -1" logout:iii
check_desktop xfce "Shutdown True|Restart True|Logout False True" Shutdown:b Restart:b Logout:bb
check_desktop lxqt "powerOff|reboot|logout" powerOff: reboot: logout:
# Suspend is the login manager's even with a session manager running.
start_stand_in gnome RequestShutdown: RequestReboot: Logout:u
xdotool key ctrl+alt+c
until_true 10 logind_called Suspend 1 || fail "Ctrl + Alt + C did not reach the login manager: $(logind calls)"
calls_are gnome 0 || fail "suspend went to the session manager: $(stand_in gnome calls)"
[ "$(logind calls | wc -l)" = 1 ] || fail "the login manager was asked for more than suspend: $(logind calls)"

# A manager that refuses: the login manager is not asked instead.
stand_in gnome refuse org.gnome.SessionManager RequestShutdown ''
xdotool key ctrl+alt+z
until_true 10 calls_are gnome 1 || fail "the refusing manager was not asked"
sleep 1
logind_called PowerOff 0 || fail "a refused shutdown went to the login manager: $(logind calls)"
running "$program_pid" || fail "the program ended after a refusal"
stop_stand_in

# No manager on the bus: the login manager is asked, log off ends only the
# program's own session.
logind clear
xdotool key ctrl+alt+z
until_true 10 logind_called PowerOff 1 || fail "without a session manager PowerOff was not called: $(logind calls)"
xdotool key ctrl+alt+l
until_true 10 logind_called TerminateSession 1 || fail "without a session manager the session was not ended"
logind calls | grep -qxF "TerminateSession c7" || fail "another session was ended: $(logind calls)"
stop

# The warning window ticked and the login manager refusing: the countdown
# runs out into one refused call and the program goes on.
power_settings 1
run refused
logind clear
logind refuse org.freedesktop.login1.Manager PowerOff b
xdotool key ctrl+alt+z
until_true 15 warning_open || fail "the warning window did not appear"
until_true 30 logind_called PowerOff 1 || fail "the countdown did not end in PowerOff"
until_true 10 warning_gone || fail "the warning window stayed after a refusal"
sleep 1
[ "$(logind calls | wc -l)" = 1 ] || fail "a refused action was tried again: $(logind calls)"
xdotool key super+q
until_true 15 main_window_open || fail "the program stopped answering after a refusal"
stop
echo "PASS: GNOME, Plasma, Plasma 5, Xfce and LXQt managers called with their own methods; suspend to logind; a refusing manager not gone round; no manager -> logind; a refused countdown ends once"
