#!/usr/bin/env bash
# Prints what a running warning countdown costs: the program's CPU time
# while Ctrl + Alt + Z counts its 5 seconds down (zooms included), against
# the same span idle, as a share of one core. The system bus address names
# a socket that does not exist, so the power action at the end reaches
# nothing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
source "$root/scripts/bench-lib.sh"
build_release tallowick
start_virtual_display
use_fresh_home
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/no_bus"
export QT_LOGGING_RULES="tallowick.core.debug=true;tallowick.power.debug=true"

# A first run: the default settings tick the warning window.
"$build/tallowick" >"$work/program.log" 2>&1 &
program=$!
pids+=("$program")
wait_for() {
  for _ in $(seq 600); do
    [ "$(grep -cF -- "$1" "$work/program.log")" -ge "$2" ] && return
    kill -0 "$program" 2>/dev/null || { echo "the program ended:" >&2; cat "$work/program.log" >&2; exit 1; }
    sleep 0.05
  done
  echo "timed out waiting for: $1" >&2
  exit 1
}
wait_for ready 1
sleep 2 # the first run's zoom

cpu_ns() { cat /proc/"$program"/task/*/schedstat | awk '{ sum += $1 } END { printf "%d", sum }'; }
now_ns() { date +%s%N; }
share() { awk -v cpu="$1" -v wall="$2" 'BEGIN { printf "%.2f%%", 100 * cpu / wall }'; }

runs=3
for run in $(seq "$runs"); do
  cpu0=$(cpu_ns)
  t0=$(now_ns)
  xdotool key ctrl+alt+z
  wait_for "the countdown ran out" "$run"
  wait_for "DoPowerAction" "$run"
  sleep 0.4 # the closing zoom
  cpu1=$(cpu_ns)
  t1=$(now_ns)
  cpu=$((cpu1 - cpu0))
  wall=$((t1 - t0))
  idle0=$(cpu_ns)
  sleep "$(awk -v ns="$wall" 'BEGIN { printf "%.3f", ns / 1e9 }')"
  idle=$(($(cpu_ns) - idle0))
  printf 'countdown %d: %.0f ms wall, %.1f ms CPU = %s of one core; the same span idle: %.1f ms CPU; countdown alone: %s (goal: under 5%%)\n' \
    "$run" "$(awk -v n="$wall" 'BEGIN{print n/1e6}')" "$(awk -v n="$cpu" 'BEGIN{print n/1e6}')" \
    "$(share "$cpu" "$wall")" "$(awk -v n="$idle" 'BEGIN{print n/1e6}')" "$(share $((cpu - idle)) "$wall")"
done
