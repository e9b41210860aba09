#!/usr/bin/env bash
# Memory at start against the size of the settings file: the real program
# on a virtual display starts with settings files of a few shapes just below
# the size limit, and with one far over it (refused unread). For each, the
# peak resident memory once started, and the growth over a start with the
# default settings as a multiple of the file's size (goal: under 2x below
# the limit; over it, no growth).
# Usage: scripts/bench-settings-size.sh   (BUILD_DIR selects the build dir)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
limit=$((4 * 1024 * 1024))

cmake --build "$build" --target tallowick >/dev/null
tallowick="$build/tallowick"

source "$root/scripts/bench-lib.sh"
command -v xdotool >/dev/null || { echo "needs xdotool" >&2; exit 1; }
start_virtual_display
use_fresh_home
export QT_LOGGING_RULES="tallowick.core.debug=true"
settings="$XDG_CONFIG_HOME/tallowick/Tallowick.ini"

peak_kib() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }

# started NAME: starts Tallowick and waits until it is ready, or shows the
# message about a settings file it cannot use; prints its peak memory in KiB.
started() {
  "$tallowick" >"$work/$1.log" 2>&1 &
  local pid=$!
  pids+=("$pid")
  until_true 120 sh -c "grep -qs ready '$work/$1.log' || xdotool search --onlyvisible --name '^Tallowick\$' >/dev/null 2>&1" ||
    { echo "Tallowick did not start with $1:" >&2; cat "$work/$1.log" >&2; exit 1; }
  sleep 1
  peak_kib "$pid"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

# The first start writes the defaults; the defaults' start is the baseline.
started first >/dev/null
cp "$settings" "$work/defaults.ini"
baseline=$(started defaults)

# fill SHAPE: the default settings followed by lines of the shape up to just
# below the limit.
fill() {
  python3 - "$work/defaults.ini" "$settings" "$limit" "$1" <<'PY'
import sys
defaults, out, limit, shape = open(sys.argv[1]).read(), sys.argv[2], int(sys.argv[3]), sys.argv[4]
text = [defaults]
size = len(defaults.encode())
n = 0
if shape == "applications":
    text.append("[App]\n")
    size += 6
while True:
    if shape == "applications":
        line = "%d=Program %d,/opt/programs/program-%d/bin/program-%d,,\n" % (n, n, n, n)
    elif shape == "sections":
        line = "[s%d]\n" % n
    else:
        line = "k%d=%s\n" % (n, "v" * 60)
    if size + len(line) > limit - 1024:
        break
    text.append(line)
    size += len(line)
    n += 1
open(out, "w").write("".join(text))
PY
}

printf '%-26s %10s %14s %16s\n' "settings file" "size (MiB)" "peak RSS (MiB)" "growth / size"
report() {
  local name=$1 size peak
  size=$(stat -c %s "$settings")
  peak=$(started "$name")
  awk -v n="$name" -v s="$size" -v p="$peak" -v b="$baseline" \
    'BEGIN { printf "%-26s %10.2f %14.1f %15.2fx\n", n, s / 1048576, p / 1024, (p - b) * 1024 / s }'
}
awk -v s="$(stat -c %s "$work/defaults.ini")" -v b="$baseline" \
  'BEGIN { printf "%-26s %10.2f %14.1f %16s\n", "defaults (the baseline)", s / 1048576, b / 1024, "-" }'
for shape in applications keys sections; do
  fill "$shape"
  report "$shape"
done
head -c $((100 * 1024 * 1024)) /dev/zero | tr '\0' '#' >"$settings"
report "100 MiB (over the limit)"
echo "limit $((limit / 1048576)) MiB; goal: growth under 2x the file's size below the limit, none over it"
