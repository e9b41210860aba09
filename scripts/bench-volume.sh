#!/usr/bin/env bash
# Prints the time from an injected volume-up key press (Win + 2, through
# XTEST) to the sound server's report that the default sink's volume
# changed, for Tallowick and, in the same run, for the usual Linux setup of
# a hotkey daemon (sxhkd) that runs `pactl set-sink-volume @DEFAULT_SINK@
# +5%`. Both run against a private PulseAudio server with a null sink on a
# virtual X display. Usage: bench-volume.sh [PRESSES]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
presses=${1:-40}
for tool in sxhkd pulseaudio pactl python3; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh installs it)" >&2; exit 1; }
done
source "$root/scripts/bench-lib.sh"
build_release tallowick
start_virtual_display
use_fresh_home
export PULSE_SERVER="unix:$work/runtime/pulse/native"

cat >"$work/sound.pa" <<'PA'
load-module module-native-protocol-unix auth-anonymous=1
load-module module-null-sink sink_name=bench_sink channels=2
set-default-sink bench_sink
PA
pulseaudio -n -F "$work/sound.pa" --daemonize=no --exit-idle-time=-1 --log-target=stderr >"$work/pulse.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do pactl info >/dev/null 2>&1 && break; sleep 0.05; done
pactl info >/dev/null 2>&1 || { echo "the sound server did not start" >&2; cat "$work/pulse.log" >&2; exit 1; }

# measure NAME: presses Win + 2 $presses times, each from 50 %, and writes
# one latency in milliseconds per line to $work/NAME.ms.
measure() {
  PYTHONPATH="$root/tests/e2e" python3 - "$presses" >"$work/$1.ms" <<'PY'
import queue, subprocess, sys, threading, time
from xtest_keys import Keyboard

keyboard = Keyboard()
super_key, two = keyboard.code("Super_L"), keyboard.code("2")
key = keyboard.key

events = queue.Queue()
listener = subprocess.Popen(["pactl", "subscribe"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
def listen():
    for line in listener.stdout:
        if "'change' on sink #" in line:
            events.put(time.monotonic())
threading.Thread(target=listen, daemon=True).start()

def drain():
    while not events.empty():
        events.get()

def press():
    """One press of Win + 2; the seconds until the sink changed, or None."""
    key(super_key, 1)
    start = time.monotonic()
    key(two, 1)
    try:
        changed = events.get(timeout=3)
    except queue.Empty:
        changed = None
    key(two, 0)
    key(super_key, 0)
    return None if changed is None else changed - start

def from_half():
    subprocess.run(["pactl", "set-sink-volume", "@DEFAULT_SINK@", "50%"], check=True)
    time.sleep(0.3)
    drain()

# The first press may connect or start what the later ones reuse.
for _ in range(20):
    from_half()
    if press() is not None:
        break
else:
    sys.exit("no volume change after 20 presses")
count = int(sys.argv[1])
for _ in range(count):
    from_half()
    latency = press()
    if latency is None:
        sys.exit("a press changed nothing")
    print(f"{latency * 1000:.3f}")
listener.terminate()
PY
}

median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
p90() { sort -n "$1" | awk '{ v[NR] = $1 } END { i = int(NR * 0.9); if (i < 1) i = 1; print v[i] }'; }

"$build/tallowick" >"$work/program.log" 2>&1 &
program=$!
pids+=("$program")
sleep 3 # start-up and the first zoom
kill -0 "$program" 2>/dev/null || { echo "the program ended at start:" >&2; cat "$work/program.log" >&2; exit 1; }
measure tallowick
kill "$program"
wait "$program" 2>/dev/null || true

printf 'super + 2\n    pactl set-sink-volume @DEFAULT_SINK@ +5%%\n' >"$work/sxhkdrc"
SHELL=/bin/sh sxhkd -c "$work/sxhkdrc" >"$work/sxhkd.log" 2>&1 &
pids+=($!)
sleep 1 # sxhkd grabs its keys
measure sxhkd

ours=$(median "$work/tallowick.ms")
theirs=$(median "$work/sxhkd.ms")
echo "volume key press to sink change, $presses presses each, median (90th percentile):"
echo "  tallowick:                     $ours ms ($(p90 "$work/tallowick.ms") ms)"
echo "  sxhkd running pactl +5%:       $theirs ms ($(p90 "$work/sxhkd.ms") ms)"
awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "  ratio: %.2f (goal: at most 0.50)\n", a / b }'
