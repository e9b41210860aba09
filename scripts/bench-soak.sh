#!/usr/bin/env bash
# Soak: an application hotkey ten times a second and Win + Q every 3 s
# (each one a zoom that the application presses fall into), for a while.
# Prints whether every press started the application exactly once, the
# resident memory after the first minute and at the end, zombie children
# seen, and the CPU time per press.
# Usage: scripts/bench-soak.sh [--minutes M]   (default 10; BUILD_DIR as in
# the other benchmark scripts)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
minutes=10
while [ $# -gt 0 ]; do
  case $1 in
    --minutes) minutes=$2; shift 2 ;;
    *) echo "usage: $0 [--minutes M]" >&2; exit 2 ;;
  esac
done

source "$root/scripts/bench-lib.sh"
build_targets tallowick bench_stamp bench_press_keys
start_virtual_display
use_fresh_home
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/no-system-bus"
export TALLOWICK_BENCH_STAMPS="$work/stamps"
start_tallowick_with_app "Ctrl + Alt + N"
pid=$tallowick_pid

# 100 ms slots; every 30th slot also gets Win + Q, 50 ms after its press.
slots=$(awk -v m="$minutes" 'BEGIN { printf "%d", m * 600 }')
steps=()
delay=100
for slot in $(seq "$slots"); do
  steps+=("$delay:ctrl+alt+n")
  delay=100
  if [ $((slot % 30)) -eq 0 ]; then
    steps+=("50:win+q")
    delay=50
  fi
done

# Zombie children of the program: "pid" per line.
zombies() {
  local child state
  for child in $(cat /proc/"$pid"/task/*/children 2>/dev/null); do
    state=$(awk '{ print $3 }' /proc/"$child"/stat 2>/dev/null || true)
    [ "$state" = Z ] && echo "$child"
  done
  return 0
}

begin_cpu=$(cpu_ms "$pid")
"$build/bench/bench_press_keys" "${steps[@]}" >"$work/presses" &
presser=$!
pids+=("$presser")
start=$SECONDS
rss_minute=""
most_zombies=0
lasting_zombies=0
previous=""
while kill -0 "$presser" 2>/dev/null; do
  sleep 5
  kill -0 "$pid" 2>/dev/null || { echo "the program ended during the soak" >&2; exit 1; }
  [ -z "$rss_minute" ] && [ $((SECONDS - start)) -ge 60 ] && rss_minute=$(rss_kib "$pid")
  now=$(zombies | sort)
  count=$(printf '%s' "$now" | grep -c . || true)
  [ "$count" -gt "$most_zombies" ] && most_zombies=$count
  # A zombie seen in two samples 5 s apart was never reaped.
  if [ -n "$now" ] && [ -n "$previous" ]; then
    lasting=$(comm -12 <(echo "$previous") <(echo "$now") | grep -c . || true)
    lasting_zombies=$((lasting_zombies + lasting))
  fi
  previous=$now
done
wait "$presser" || true
sleep 2
end_cpu=$(cpu_ms "$pid")
rss_end=$(rss_kib "$pid")
[ -n "$rss_minute" ] || rss_minute=$rss_end

grep 'ctrl+alt+n$' "$work/presses" >"$work/app-presses"
app_presses=$(wc -l <"$work/app-presses")
win_q=$(grep -c 'win+q$' "$work/presses" || true)
launches=$(wc -l <"$TALLOWICK_BENCH_STAMPS")
read -r missed extra <<<"$(match_stamps "$work/app-presses" "$TALLOWICK_BENCH_STAMPS" "$work/latencies")"
read -r median p95 max <<<"$(summary "$work/latencies")"

echo "soak of $minutes min: $app_presses application presses, $win_q Win + Q presses"
echo "  launches: $launches (missed $missed, extra $extra; goal: one per press)"
echo "  key to action: median $median ms, p95 $p95 ms, max $max ms"
awk -v a="$rss_minute" -v b="$rss_end" 'BEGIN {
  printf "  resident memory: %.1f MiB after the first minute, %.1f MiB at the end, growth %.0f KiB (goal: < 1024 KiB)\n",
    a / 1024, b / 1024, b - a }'
echo "  zombie children: at most $most_zombies in one sample, $lasting_zombies lasting across samples, $(zombies | grep -c . || true) at the end (goal: 0 lasting)"
read -r median p95 max <<<"$(spawn_block_summary)"
echo "  user-interface thread held by each program start: median $median ms, p95 $p95 ms, max $max ms"
awk -v c=$(awk -v a="$end_cpu" -v b="$begin_cpu" 'BEGIN { print a - b }') -v n=$((app_presses + win_q)) \
  'BEGIN { printf "  CPU: %.0f ms in all, %.3f ms per press (zooms included)\n", c, c / n }'
