#!/usr/bin/env bash
# Idle CPU of the real program with auto-play ticked and a (stand-in) CD
# drive holding a video CD, next to the same with auto-play cleared: CPU
# time over 20 s on a virtual display. Goal: under 20 ms either way.
# Usage: scripts/bench-cd.sh   (BUILD_DIR selects the build directory)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
idle_seconds=20

cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target tallowick -j "$(nproc)" >/dev/null

source "$root/scripts/bench-lib.sh"
start_virtual_display
use_fresh_home
export QT_LOGGING_RULES="tallowick.core.debug=true"

# The stand-in drive (see README) with a two-track video CD mounted, and a
# stand-in media player that only writes down what it was given.
drive="$work/drive"
mkdir -p "$drive/dev" "$drive/disc/MPEGAV" "$work/bin"
touch "$drive/tallowick-test-cd-drive" "$drive/disc/MPEGAV/AVSEQ01.DAT" "$drive/disc/MPEGAV/AVSEQ02.DAT"
printf 'CD-ROM information\n\ndrive name:\t\tsr0\n' >"$drive/info"
head -c 4096 /dev/zero >"$drive/dev/sr0"
printf '%s %s iso9660 ro 0 0\n' "$drive/dev/sr0" "$drive/disc" >"$drive/mounts"
printf '#!/bin/sh\necho "$1" >>"%s"\n' "$work/played" >"$work/bin/mpv"
chmod +x "$work/bin/mpv"
export TALLOWICK_TEST_CD_DRIVE="$drive" PATH="$work/bin:$PATH"

cpu_ms() {
  cat /proc/"$1"/task/*/sched 2>/dev/null | awk '/^se.sum_exec_runtime/ { sum += $3 } END { printf "%.3f\n", sum }'
}

# measure LABEL: starts the program, lets it settle, prints its CPU time
# over the idle period, and stops it.
measure() {
  local log="$work/$1.log" pid before after
  "$build/tallowick" >"$log" 2>&1 &
  pid=$!
  pids+=("$pid")
  for _ in $(seq 300); do grep -q ready "$log" && break; sleep 0.1; done
  grep -q ready "$log" || { echo "the program did not get ready:" >&2; cat "$log" >&2; exit 1; }
  sleep 3 # the first run's zoom and the first auto-play check
  before=$(cpu_ms "$pid")
  sleep "$idle_seconds"
  after=$(cpu_ms "$pid")
  kill -0 "$pid" 2>/dev/null || { echo "the program ended while idle" >&2; exit 1; }
  awk -v a="$after" -v b="$before" -v l="$1" -v s="$idle_seconds" \
    'BEGIN { printf "%s, idle %d s: %.2f ms CPU (goal: under 20 ms)\n", l, s, a - b }'
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

measure "auto-play ticked, drive with a video CD"
[ -s "$work/played" ] || echo "warning: auto-play played nothing at start" >&2
settings="$XDG_CONFIG_HOME/tallowick/Tallowick.ini"
awk 'BEGIN{s=0} /^\[/{s=($0=="[CD]")} s&&/^3=/{$0="3=0"} {print}' "$settings" >"$work/edited"
cp "$work/edited" "$settings"
measure "auto-play cleared, same drive"
