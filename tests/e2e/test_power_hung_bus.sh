#!/usr/bin/env bash
# A system bus whose daemon is stopped (SIGSTOP) holds nothing up: after a
# power hotkey, Win + Q and an application hotkey act before the power
# request gives up on the silent bus, as the order of the status line's
# texts (read through AT-SPI) shows; once the daemon goes on the next power
# hotkey reaches the (mocked) login manager. Never run against the
# machine's own bus: the script refuses unless the bus is its own.
# Usage: test_power_hung_bus.sh PATH_TO_TALLOWICK
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/private_buses.sh"
require_tools xdotool python3

start_on_private_buses accessibility logind

# The stand-in writes down that it started.
launched="$e2e_work/launched"
cat >"$e2e_work/app.sh" <<STAND_IN
#!/bin/sh
touch "$launched"
STAND_IN
chmod +x "$e2e_work/app.sh"
power_settings 0 '[App]' "0=Stand-in,$e2e_work/app.sh,Ctrl + Alt + N,"
# The application hotkey shows the application's title on the status line
# as it starts it; the power request that finds no bus says so there.
selected="Stand-in"
gave_up="Shutdown failed: no service answered"
# line_of TEXT: where TEXT first stands among the status line's texts.
line_of() { grep -nxF -m 1 -- "$1" "$status_file" | cut -d: -f1; }

watch_status
kill -STOP "$system_bus_pid"
start_program hung
ready_and_hidden
until_true 15 test -s "$status_file" || fail "the status line cannot be read"
! status_seen "$selected" || fail "the application's title was on the status line before its hotkey"

# The three hotkeys in one go. The hotkeys act one after the other on the
# window's thread (the application's inside Win + Q's zoom), so the
# application's title bounds both; the power request waits for the bus
# apart from them and gives up after a while.
xtest_chords Control_L+Alt_L+z Super_L+q Control_L+Alt_L+n
until_true 10 test -e "$launched" || fail "the application hotkey did not act while the bus hung"
until_true 10 main_window_visible || fail "Win + Q did not act while the bus hung"
until_true 15 status_seen "$gave_up" || fail "the power request did not give up on the stopped bus: $(cat "$status_file")"
until_true 10 status_seen "$selected" || fail "the application hotkey did not show the title: $(cat "$status_file")"
[ "$(line_of "$selected")" -lt "$(line_of "$gave_up")" ] ||
  fail "the hotkeys waited for the stopped bus: $(paste -sd '|' "$status_file")"
running "$program_pid" || fail "the program ended"

# The daemon goes on: the next power hotkey reaches the login manager.
kill -CONT "$system_bus_pid"
logind session "$program_pid"
xdotool key ctrl+alt+c
until_true 15 logind_called Suspend 1 || fail "the bus that came back was not used: $(logind calls)"
echo "PASS: Win + Q and an application hotkey acted behind a power hotkey before it gave up on a stopped bus; the bus was used once it went on"
