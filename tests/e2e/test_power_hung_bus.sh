#!/usr/bin/env bash
# A system bus whose daemon is stopped (SIGSTOP) holds nothing up: after a
# power hotkey, Win + Q and an application hotkey act within a second, and
# once the daemon goes on the next power hotkey reaches the (mocked) login
# manager. Never run against the machine's own bus: the script refuses
# unless the bus is its own. Usage: test_power_hung_bus.sh PATH_TO_TALLOWICK
set -euo pipefail
source "$(dirname "$0")/lib.sh"
require_tools dbus-daemon xdotool python3
source "$(dirname "$0")/private_buses.sh"

start_display
fresh_home
export QT_LOGGING_RULES="tallowick.core.debug=true"
start_system_bus
start_logind
private_bus_only

# The stand-in writes down when it started, in milliseconds.
launched="$e2e_work/launched"
cat >"$e2e_work/app.sh" <<STAND_IN
#!/bin/sh
date +%s%3N >"$launched"
STAND_IN
chmod +x "$e2e_work/app.sh"
power_settings 0 '[App]' "0=Stand-in,$e2e_work/app.sh,Ctrl + Alt + N,"

kill -STOP "$system_bus_pid"
start_program hung
until_true 30 grep -q "ready\$" "$e2e_work/hung.log" || fail "the program did not get ready"

# The three hotkeys in one go, timed from when the last was sent (the
# sending tool's own start can take long on a busy machine). The hotkeys
# act one after the other on the window's thread (the application's inside
# Win + Q's zoom), so the stand-in's start time bounds both.
xtest_chords Control_L+Alt_L+z Super_L+q Control_L+Alt_L+n
pressed=$(date +%s%3N)
until_true 10 test -s "$launched" || fail "the application hotkey did not act while the bus hung"
until_true 10 main_window_visible || fail "Win + Q did not act while the bus hung"
took=$(($(cat "$launched") - pressed))
[ "$took" -le 1000 ] || fail "the application hotkey acted $took ms after the hotkeys were sent"
running "$program_pid" || fail "the program ended"

# The daemon goes on: the next power hotkey reaches the login manager.
kill -CONT "$system_bus_pid"
logind session "$program_pid"
xdotool key ctrl+alt+c
until_true 15 logind_called Suspend 1 || fail "the bus that came back was not used: $(logind calls)"
echo "PASS: Win + Q and an application hotkey acted (${took} ms after the keys were sent) behind a power hotkey on a stopped bus; the bus was used once it went on"
