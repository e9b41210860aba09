#!/usr/bin/env bash
# The four power hotkeys against a mocked login manager on a private system
# bus started here: with the warning window off they call the manager at
# once; with it on the window counts down and then calls, or calls nothing
# when cancelled. Then, with no system bus at all, the hotkeys still run
# their countdown and the program stays alive. Never run against the
# machine's own bus: the script refuses unless the manager it would reach
# is the mock it started. The warning window's title is read through AT-SPI.
# Usage: test_power.sh PATH_TO_TALLOWICK
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/private_buses.sh"
require_tools xdotool import

start_on_private_buses accessibility logind

log_has() { grep -qF -- "$1" "$e2e_work/$log_name.log"; }
# run LOGNAME: starts the program and waits until it answers Win + Q, then
# hides the window again.
run() {
  log_name=$1
  start_program "$1"
  ready_and_hidden
}
stop() {
  kill "$program_pid"
  wait "$program_pid" 2>/dev/null || true
}
calls_of() { logind_calls_of "$1"; }
# called METHOD COUNT: the mock has seen METHOD exactly COUNT times.
called() { logind_called "$1" "$2"; }
# has_call LINE: one of the calls reads exactly LINE.
has_call() {
  logind calls >"$e2e_work/calls"
  grep -qxF -- "$1" "$e2e_work/calls"
}

# 1. Warning window clear: each hotkey calls the manager at once.
power_settings 0
run direct
logind session "$program_pid"
xdotool key ctrl+alt+z
until_true 10 called PowerOff 1 || fail "Ctrl + Alt + Z did not call PowerOff"
has_call "PowerOff True" || fail "PowerOff was not interactive: $(logind calls)"
warning_open && fail "a warning window opened although it is switched off"
xdotool key ctrl+alt+c
until_true 10 called Suspend 1 || fail "Ctrl + Alt + C did not call Suspend"
has_call "Suspend True" || fail "Suspend was not interactive: $(logind calls)"
xdotool key ctrl+alt+x
until_true 10 called Reboot 1 || fail "Ctrl + Alt + X did not call Reboot"
xdotool key ctrl+alt+l
until_true 10 called TerminateSession 1 || fail "Ctrl + Alt + L did not end a session: $(logind calls)"
has_call "GetSessionByPID $program_pid" || fail "the session was not looked up by the program's pid"
has_call "TerminateSession c7" || fail "another session than the program's was ended: $(logind calls)"
sleep 0.5
[ "$(calls_of PowerOff)$(calls_of Suspend)$(calls_of Reboot)" = 111 ] || fail "an action ran twice: $(logind calls)"
warning_open && fail "a warning window is showing"
# A refusal is logged with the manager's own words and changes nothing.
logind refuse org.freedesktop.login1.Manager Reboot b
watch_status
xdotool key ctrl+alt+x
until_true 10 log_has "Reboot failed: org.freedesktop.DBus.Error.AccessDenied Access denied by the test" \
  || fail "the refusal was not logged"
until_true 10 status_seen "Reboot failed: not allowed" || fail "the status line did not tell the refusal: $(cat "$status_file")"
running "$program_pid" || fail "the program ended after a refusal"
stop

# 2. Warning window ticked: the window counts about 5 s, then PowerOff.
power_settings 1
run warned
logind clear
xdotool key ctrl+alt+z
until_true 15 warning_open || fail "the warning window did not appear"
opened=$SECONDS
warning_title=""
until_true 10 read_warning_title || fail "the warning window's title bar cannot be read"
[ "$warning_title" = "Shutdown  Warning ..." ] || fail "the warning window's title bar reads \"$warning_title\""
until_true 10 warning_full || fail "the warning window did not open fully"
sleep 1
called PowerOff 0 || fail "PowerOff was called before the countdown ran out"
echo "mid-count screenshot: $(screenshot power_warning)"
until_true 30 called PowerOff 1 || fail "the countdown did not end in PowerOff"
counted=$((SECONDS - opened))
[ "$counted" -ge 4 ] || fail "PowerOff came after only $counted s of countdown"
until_true 10 warning_gone || fail "the warning window stayed after the countdown"
sleep 0.5
[ "$(logind calls | wc -l)" = 1 ] || fail "expected exactly one call: $(logind calls)"

# A second warning, cancelled with its button: nothing is called.
xdotool key ctrl+alt+z
until_true 15 warning_full || fail "the second warning window did not open fully"
read -r wx wy _ _ <<<"$(window_geometry "$(warning_window)")"
# The Cancel button's centre: 2520 + 2295 / 2, 960 + 375 / 2 twips.
click_at $((wx + 244)) $((wy + 76))
until_true 10 warning_gone || fail "Cancel did not close the warning window"
sleep 0.5
[ "$(logind calls | wc -l)" = 1 ] || fail "the cancelled warning called the manager: $(logind calls)"
running "$program_pid" || fail "the program ended"
stop

# 3. No system bus at all: the countdown runs, the call fails quietly, the
# program lives on and still answers Win + Q.
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$e2e_work/no_such_bus"
run nobus
xdotool key ctrl+alt+c
until_true 15 warning_open || fail "no warning window without a system bus"
until_true 30 log_has "no system bus" || fail "the missing bus was not reported"
until_true 10 warning_gone || fail "the warning window stayed without a system bus"
xdotool key super+q
until_true 15 main_window_open || fail "the program stopped answering without a system bus"
running "$program_pid" || fail "the program ended without a system bus"
stop
echo "PASS: direct PowerOff, Suspend, Reboot, TerminateSession of the own session, a refusal logged; warned PowerOff after ${counted} s; cancel calls nothing; no bus survives"
