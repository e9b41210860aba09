#!/usr/bin/env bash
# Key press to application start: Tallowick next to sxhkd (Debian package,
# installed here when missing) on the same virtual display, both starting
# the same small program (bench_stamp, which appends the time to a file;
# sxhkd starts it through its shell as usual). Presses are injected with
# XTEST at a fixed spacing, in rounds that alternate between the two. For
# each: key-to-action median, p95 and max, missed presses, and the daemon's
# own CPU time per press. Then the cases where another hotkey's action is
# running: an application hotkey 100 ms after Win + Q (inside the zoom), and
# during the shutdown warning's countdown when this build has one.
# Usage: scripts/bench-hotkey-launch.sh [--presses N] [--rounds N] [--spacings "50 30"]
#   (BUILD_DIR selects the build directory, default build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
presses=200
rounds=5
spacings="50 30"
while [ $# -gt 0 ]; do
  case $1 in
    --presses) presses=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --spacings) spacings=$2; shift 2 ;;
    *) echo "usage: $0 [--presses N] [--rounds N] [--spacings \"50 30\"]" >&2; exit 2 ;;
  esac
done

if ! command -v sxhkd >/dev/null; then
  echo "installing sxhkd (Debian package) for the comparison" >&2
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends sxhkd >/dev/null
fi

source "$root/scripts/bench-lib.sh"
build_targets tallowick bench_stamp bench_press_keys
press_keys="$build/bench/bench_press_keys"
stamp="$build/bench/bench_stamp"
start_virtual_display
use_fresh_home
# Power actions (the countdown case ends in one) reach no system bus.
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/no-system-bus"
export TALLOWICK_BENCH_STAMPS="$work/stamps"

start_tallowick_with_app "Ctrl + Alt + N"
printf 'ctrl + alt + m\n    %s\n' "$stamp" >"$work/sxhkdrc"
SXHKD_SHELL=/bin/sh sxhkd -c "$work/sxhkdrc" >"$work/sxhkd.log" 2>&1 &
sxhkd_pid=$!
pids+=("$sxhkd_pid")

stamps_at_least() { [ -f "$TALLOWICK_BENCH_STAMPS" ] && [ "$(wc -l <"$TALLOWICK_BENCH_STAMPS")" -ge "$1" ]; }

# One press each first: both daemons are up and their first start is done.
for combo in ctrl+alt+n ctrl+alt+m; do
  rm -f "$TALLOWICK_BENCH_STAMPS"
  for _ in 1 2 3 4 5; do
    "$press_keys" "300:$combo" >/dev/null
    until_true 2 stamps_at_least 1 && break
  done
  stamps_at_least 1 || { echo "no action for $combo" >&2; exit 1; }
done

# round NAME PID COMBINATION SPACING: one round of presses; adds to the
# name's latencies, misses, extras and CPU time.
round() {
  local name=$1 pid=$2 combo=$3 spacing=$4 steps=() before after result
  for _ in $(seq "$presses"); do steps+=("$spacing:$combo"); done
  rm -f "$TALLOWICK_BENCH_STAMPS"
  sleep 0.5
  before=$(cpu_ms "$pid")
  "$press_keys" "${steps[@]}" >"$work/presses"
  until_true 5 stamps_at_least "$presses" || true
  sleep 0.2
  after=$(cpu_ms "$pid")
  result=$(match_stamps "$work/presses" "$TALLOWICK_BENCH_STAMPS" "$work/$name.latencies")
  read -r missed extra <<<"$result"
  eval "${name}_missed=\$((${name}_missed + missed)) ${name}_extra=\$((${name}_extra + extra))"
  eval "${name}_cpu=\$(awk -v s=\"\$${name}_cpu\" -v a=$after -v b=$before 'BEGIN { print s + a - b }')"
}

for spacing in $spacings; do
  for name in tallowick sxhkd; do
    : >"$work/$name.latencies"
    eval "${name}_missed=0 ${name}_extra=0 ${name}_cpu=0"
  done
  for _ in $(seq "$rounds"); do
    round tallowick "$tallowick_pid" ctrl+alt+n "$spacing"
    round sxhkd "$sxhkd_pid" ctrl+alt+m "$spacing"
  done
  echo "spacing $spacing ms: $rounds rounds of $presses presses each, alternating"
  printf '  %-10s %10s %8s %8s %7s %6s %15s\n' daemon "median ms" "p95 ms" "max ms" missed extra "CPU/press ms"
  for name in tallowick sxhkd; do
    read -r median p95 max <<<"$(summary "$work/$name.latencies")"
    eval "missed=\$${name}_missed extra=\$${name}_extra cpu=\$${name}_cpu"
    per_press=$(awk -v c="$cpu" -v n=$((presses * rounds)) 'BEGIN { printf "%.3f", c / n }')
    printf '  %-10s %10s %8s %8s %7s %6s %15s\n' "$name" "$median" "$p95" "$max" "$missed" "$extra" "$per_press"
    eval "${name}_median=$median ${name}_p95=$p95 ${name}_per_press=$per_press"
  done
  awk -v tm="$tallowick_median" -v sm="$sxhkd_median" -v tp="$tallowick_p95" -v tc="$tallowick_per_press" \
    -v sc="$sxhkd_per_press" -v missed="$tallowick_missed" 'BEGIN {
      printf "  goals: median %s (%.2f <= %.2f), CPU/press %s (%.3f <= %.3f), p95 < 2x median %s (%.2f < %.2f), 0 missed %s\n",
        tm <= sm ? "met" : "MISSED", tm, sm, tc <= sc ? "met" : "MISSED", tc, sc,
        tp < 2 * tm ? "met" : "MISSED", tp, 2 * tm, missed == 0 ? "met" : "MISSED" }'
done

read -r median p95 max <<<"$(spawn_block_summary)"
echo "Tallowick's user-interface thread held by each program start: median $median ms, p95 $p95 ms, max $max ms"

# during NAME FIRST_STEP...: application presses (ctrl+alt+n lines) of a
# schedule; prints their latencies.
during() {
  local name=$1 result
  shift
  rm -f "$TALLOWICK_BENCH_STAMPS"
  : >"$work/$name.latencies"
  "$press_keys" "$@" | grep 'ctrl+alt+n$' >"$work/presses"
  local expected
  expected=$(wc -l <"$work/presses")
  until_true 5 stamps_at_least "$expected" || true
  result=$(match_stamps "$work/presses" "$TALLOWICK_BENCH_STAMPS" "$work/$name.latencies")
  read -r missed extra <<<"$result"
  read -r median p95 max <<<"$(summary "$work/$name.latencies")"
  printf '  %s: %s presses, median %s ms, max %s ms, missed %s, extra %s; goal %s\n' \
    "$name" "$expected" "$median" "$max" "$missed" "$extra" \
    "$(awk -v max="$max" -v missed="$missed" 'BEGIN { print (missed == 0 && max != "-" && max < 10) ? "met" : "MISSED" }')"
}

echo "an application hotkey 100 ms after Win + Q (goal: every press acts within 10 ms):"
steps=()
for _ in $(seq 10); do steps+=("700:win+q" "100:ctrl+alt+n"); done
during "during the zoom" "${steps[@]}"

echo "an application hotkey during the shutdown warning's countdown (goal: every press acts within 10 ms):"
program_windows() { { xdotool search --onlyvisible --class '^tallowick$' 2>/dev/null || true; } | wc -l; }
windows_before=$(program_windows)
more_windows() { [ "$(program_windows)" -gt "$windows_before" ]; }
"$press_keys" "0:ctrl+alt+c" >/dev/null
if until_true 3 more_windows; then
  steps=()
  for _ in $(seq 5); do steps+=("500:ctrl+alt+n"); done
  during "during the countdown" "${steps[@]}"
  warning_gone() { [ "$(program_windows)" -le "$windows_before" ]; }
  until_true 60 warning_gone || echo "  the warning window did not go away" >&2
else
  echo "  skipped: Ctrl + Alt + C opened no warning window in this build"
fi
echo "$(nproc) cores; sxhkd $(dpkg-query -W -f='${Version}' sxhkd 2>/dev/null)"
