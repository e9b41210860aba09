#!/usr/bin/env bash
# Start-up figures of the real program on a virtual display, next to a bare
# Qt Widgets window program measured in the same run: time from start to
# ready (Tallowick: hidden with its settings loaded and its hotkeys
# watched), resident memory after start, CPU time used in 20 s of idling.
# Usage: scripts/bench-startup.sh [RUNS]   (BUILD_DIR selects the build dir)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
runs=${1:-7}
idle_seconds=20

cmake -S "$root" -B "$build" -G Ninja -DTALLOWICK_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target tallowick bare_window_bench -j "$(nproc)" >/dev/null
tallowick="$build/tallowick"
bare="$build/bench/bare_window_bench"

source "$root/scripts/bench-lib.sh"
start_virtual_display
use_fresh_home
export QT_LOGGING_RULES="tallowick.core.debug=true"

now_ns() { date +%s%N; }

# start PROGRAM LOG: starts it and waits until it prints "ready"; sets
# $pid and $elapsed_ms. The output is read through a pipe as it comes: a
# polling loop of its own would spawn processes that compete with the start
# being measured.
start() {
  local begin line
  begin=$(now_ns)
  coproc started { exec "$1" 2>&1; }
  pid=$started_PID
  pids+=("$pid")
  while IFS= read -r line <&"${started[0]}"; do
    echo "$line" >>"$2"
    [[ $line == *ready* ]] && break
  done
  [[ ${line:-} == *ready* ]] || { echo "$1 ended before it was ready:" >&2; cat "$2" >&2; exit 1; }
  elapsed_ms=$((($(now_ns) - begin) / 1000000))
}

stop() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# The first start writes the settings and shows the window; the runs below
# are ordinary starts that stay hidden.
start "$tallowick" "$work/first.log"
stop

measure() {
  local name=$1 program=$2 i times=() rss
  for i in $(seq "$runs"); do
    start "$program" "$work/$name.log"
    times+=("$elapsed_ms")
    if [ "$i" -eq "$runs" ]; then
      sleep 1
      rss=$(rss_kib "$pid")
      local before after
      before=$(cpu_ms "$pid")
      sleep "$idle_seconds"
      after=$(cpu_ms "$pid")
      idle_cpu_ms=$(awk -v a="$after" -v b="$before" 'BEGIN { printf "%.1f", a - b }')
    fi
    stop
  done
  start_ms=$(printf '%s\n' "${times[@]}" | median)
  rss_mib=$(awk -v k="$rss" 'BEGIN { printf "%.1f", k / 1024 }')
  printf '%-22s %10s %12s %20s\n' "$name" "$start_ms" "$rss_mib" "$idle_cpu_ms"
  eval "${name}_start=$start_ms ${name}_rss=$rss"
}

printf '%-22s %10s %12s %20s\n' "program" "ready (ms)" "RSS (MiB)" "CPU in ${idle_seconds} s idle (ms)"
measure bare_window "$bare"
measure tallowick "$tallowick"
awk -v ts="$tallowick_start" -v bs="$bare_window_start" -v tr="$tallowick_rss" -v br="$bare_window_rss" \
  'BEGIN { printf "ratios: start %.2fx (goal 1.3x), RSS %.2fx (goal 1.2x); idle CPU goal < 20 ms\n", ts / bs, tr / br }'
echo "median of $runs starts each; $(nproc) cores"
