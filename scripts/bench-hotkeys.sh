#!/usr/bin/env bash
# Prints the hotkey figures: the cost of an idle watcher tick, the time from
# an injected key press to HotKeyPressed, and the program's CPU time over
# 20 s idle on a virtual X display with the default settings.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-bench}

source "$root/scripts/bench-lib.sh"
build_release tallowick hotkeys_bench -DTALLOWICK_BENCHMARKS=ON
start_virtual_display
use_fresh_home

"$build/bench/hotkeys_bench"

"$build/tallowick" >"$work/program.log" 2>&1 &
program=$!
pids+=("$program")
sleep 3 # start-up and the first zoom
if ! kill -0 "$program" 2>/dev/null; then
  echo "the program ended at start:" >&2
  cat "$work/program.log" >&2
  exit 1
fi
# CPU time of all the program's threads in nanoseconds.
cpu_ns() { cat /proc/"$program"/task/*/schedstat | awk '{ sum += $1 } END { printf "%d", sum }'; }
before=$(cpu_ns)
awk -v ns="$before" 'BEGIN { printf "program start-up: %.1f ms CPU\n", ns / 1e6 }'
sleep 20
after=$(cpu_ns)
kill -0 "$program" 2>/dev/null || { echo "the program ended while idle" >&2; exit 1; }
awk -v ns=$((after - before)) 'BEGIN { printf "idle program, 20 s: %.2f ms CPU (goal: under 20 ms)\n", ns / 1e6 }'
