# Shared by the benchmark scripts: a work directory cleaned up on exit with
# every process started into $pids, a virtual X display, and a fresh home.
# Source it after `set -euo pipefail`.

# build_release TARGETS... [-DOPTION=VALUE...]: a Release build without the
# tests in $build (the caller sets $root and $build), configured once.
build_release() {
  local targets=() options=()
  for arg in "$@"; do
    case $arg in -D*) options+=("$arg") ;; *) targets+=("$arg") ;; esac
  done
  if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALLOWICK_TESTS=OFF >/dev/null
  fi
  ((${#options[@]} == 0)) || cmake -S "$root" -B "$build" "${options[@]}" >/dev/null
  cmake --build "$build" --target "${targets[@]}" -j "$(nproc)" >/dev/null
}

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display number itself and writes it to the file; with
# -noreset it does not restart (refusing connections for a moment) when a
# client leaves, which would distort the figures.
start_virtual_display() {
  Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(head -n 1 "$work/display")"
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && return; sleep 0.05; done
  echo "Xvfb did not answer on $DISPLAY" >&2
  exit 1
}

# A home, settings and runtime directory of the run's own; no session bus.
use_fresh_home() {
  mkdir -p "$work/home" "$work/config" "$work/runtime"
  chmod 700 "$work/runtime"
  export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
  export DBUS_SESSION_BUS_ADDRESS=disabled:
}

# CPU time of all threads of a process, in milliseconds (the scheduler's
# exact sum, not the 10 ms ticks of /proc/PID/stat).
cpu_ms() {
  cat /proc/"$1"/task/*/sched 2>/dev/null | awk '/^se.sum_exec_runtime/ { sum += $3 } END { printf "%.3f\n", sum }'
}

rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# build_targets TARGET...: the benchmark build of the given targets in $build.
build_targets() {
  cmake -S "$root" -B "$build" -G Ninja -DTALLOWICK_BENCHMARKS=ON >/dev/null
  cmake --build "$build" --target "$@" -j "$(nproc)" >/dev/null
}

source "$root/scripts/poll.sh"

# start_tallowick_with_app HOTKEY: Tallowick with one application, the stamp
# program bench_stamp, on HOTKEY (e.g. "Ctrl + Alt + N"), hidden and ready;
# its pid is in $tallowick_pid. The stamps go to $TALLOWICK_BENCH_STAMPS; its
# log $work/tallowick.log tells how long each start held its thread.
start_tallowick_with_app() {
  local settings="$XDG_CONFIG_HOME/tallowick/Tallowick.ini"
  # The first start writes the default settings (and zooms the window open).
  QT_LOGGING_RULES="tallowick.core.debug=true" "$build/tallowick" >"$work/first.log" 2>&1 &
  local first=$!
  pids+=("$first")
  until_true 60 grep -qs ready "$work/first.log" || { echo "Tallowick did not start:" >&2; cat "$work/first.log" >&2; exit 1; }
  kill "$first"
  wait "$first" 2>/dev/null || true
  printf '[App]\n0=Stamp,%s,%s,\n' "$build/bench/bench_stamp" "$1" >>"$settings"
  QT_LOGGING_RULES="tallowick.core.debug=true;tallowick.launcher.debug=true" "$build/tallowick" \
    >"$work/tallowick.log" 2>&1 &
  tallowick_pid=$!
  pids+=("$tallowick_pid")
  until_true 60 grep -qs ready "$work/tallowick.log" || { echo "Tallowick did not start:" >&2; cat "$work/tallowick.log" >&2; exit 1; }
}

# match_stamps PRESSES STAMPS LATENCIES: pairs each press (a press_keys line)
# with the stamp its action wrote; appends the latencies in ms to LATENCIES
# and prints "MISSED EXTRA": presses without a stamp, stamps beyond one per
# press.
match_stamps() {
  python3 - "$@" <<'PY'
import sys
presses = sorted(int(line.split()[0]) for line in open(sys.argv[1]) if line.strip())
try:
    stamps = sorted(int(line) for line in open(sys.argv[2]) if line.strip())
except FileNotFoundError:
    stamps = []
# Actions start in the order of their presses: each stamp belongs to the
# oldest press before it that has none yet.
pairs = []
k = 0
for s in stamps:
    if k < len(presses) and presses[k] <= s:
        pairs.append((presses[k], s))
        k += 1
with open(sys.argv[3], "a") as out:
    for p, s in pairs:
        out.write("%.3f\n" % ((s - p) / 1e6))
print(len(presses) - len(pairs), len(stamps) - len(pairs))
PY
}

# summary LATENCIES: "median p95 max" in ms.
summary() {
  python3 - "$1" <<'PY'
import sys
v = sorted(float(line) for line in open(sys.argv[1]) if line.strip())
if not v:
    print("- - -")
else:
    pick = lambda q: v[min(len(v) - 1, int(q * len(v)))]
    print("%.2f %.2f %.2f" % (pick(0.5), pick(0.95), v[-1]))
PY
}

# spawn_block_summary: how long Tallowick's thread waited in each program
# start so far, "median p95 max" in ms.
spawn_block_summary() {
  sed -n 's/.*tallowick.launcher: started .* in \([0-9]*\) us$/\1/p' "$work/tallowick.log" |
    awk '{ printf "%.3f\n", $1 / 1000 }' >"$work/spawn-block"
  summary "$work/spawn-block"
}
