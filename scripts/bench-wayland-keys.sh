#!/usr/bin/env bash
# Hotkey figures of the kernel-keyboard source next to X Record, on the real
# program: CPU time and wake-ups over 20 s of a quiet keyboard (under
# umockdev, a fake keyboard that sends nothing), and CPU time per press of an
# application hotkey (Ctrl + Alt + N starting a small program), fed once by
# the fake keyboard and once through XTEST to X Record (on X11, and once more
# inside umockdev-run with a keyboard that sends nothing). The kernel keys'
# column carries umockdev's own cost per read of the fake device: its
# preload library, inside the measured process, asks umockdev-run over a
# socket and sleeps around each read (strace shows two sendto, two recvfrom
# and a nanosleep per read), where a real device's read is one call.
# Event-to-action times are not given for the fake keyboard: umockdev's
# replay adds its own delays.
# Usage: scripts/bench-wayland-keys.sh [PRESSES]   (BUILD_DIR selects the build dir)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
presses=${1:-20}
idle_seconds=20
gap=0.5

cmake --build "$build" --target tallowick -j "$(nproc)" >/dev/null
source "$root/scripts/bench-lib.sh"
command -v umockdev-run >/dev/null || { echo "umockdev-run is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
start_virtual_display
use_fresh_home
export QT_LOGGING_RULES="tallowick.core.debug=true"

# The default settings, then one application on Ctrl + Alt + N.
"$build/tallowick" >"$work/first.log" 2>&1 &
first=$!
pids+=("$first")
until_true 60 grep -qs ready "$work/first.log" || { echo "Tallowick did not start" >&2; exit 1; }
kill "$first"; wait "$first" 2>/dev/null || true
printf '#!/bin/sh\necho started >>"%s/launches"\n' "$work" >"$work/app.sh"
chmod +x "$work/app.sh"
printf '[App]\n0=Stand-in,%s,Ctrl + Alt + N,\n' "$work/app.sh" >>"$XDG_CONFIG_HOME/tallowick/Tallowick.ini"

# Wake-ups: context switches of all threads (each sleep that ends is one).
wakeups() { cat /proc/"$1"/task/*/status | awk '/ctxt_switches/ { sum += $2 } END { print sum }'; }
wait_ready() { until_true 60 grep -qs "ready\$" "$1" || { echo "Tallowick did not get ready: $1" >&2; exit 1; }; }
launches() { [ -f "$work/launches" ] && wc -l <"$work/launches" || echo 0; }
all_started() { [ "$(launches)" -ge "$presses" ]; }
per_press() { awk -v a="$1" -v b="$2" -v n="$presses" 'BEGIN { printf "%.3f", (b - a) / n }'; }
minus() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a - b }'; }

# measure PID LOG [PRESS COMMAND...]: once Tallowick is ready, its CPU ms and
# wake-ups over $idle_seconds of quiet, then its CPU ms per press until it
# has started $presses programs (the command sends the presses; without one
# they come by themselves). Sets idle_cpu, idle_wakeups, press_cpu,
# press_wakeups and started.
measure() {
  local pid=$1 cpu0 cpu1 wake0 wake1
  wait_ready "$2"
  shift 2
  sleep 2
  cpu0=$(cpu_ms "$pid"); wake0=$(wakeups "$pid")
  sleep "$idle_seconds"
  cpu1=$(cpu_ms "$pid"); wake1=$(wakeups "$pid")
  (($# == 0)) || "$@"
  until_true 60 all_started || true
  sleep 1
  idle_cpu=$(minus "$cpu1" "$cpu0")
  idle_wakeups=$((wake1 - wake0))
  press_cpu=$(per_press "$cpu1" "$(cpu_ms "$pid")")
  press_wakeups=$(per_press "$wake1" "$(wakeups "$pid")")
  started=$(launches)
}

# Kernel keyboard: quiet for 8 + idle seconds, then the presses.
start=$((8 + idle_seconds))
{
  for i in $(seq 0 $((presses - 1))); do
    t=$(awk -v s="$start" -v i="$i" -v g="$gap" 'BEGIN { print s + i * g }')
    echo "$t LEFTCTRL 1"; echo "$t LEFTALT 1"; echo "$t N 1"
    echo "$t N 0"; echo "$t LEFTALT 0"; echo "$t LEFTCTRL 0"
  done
} | python3 "$root/tests/e2e/fake_keyboard.py" "$work"
cat >"$work/sandboxed.sh" <<'SANDBOXED'
#!/bin/sh
echo $$ >"$1"
shift
exec "$@"
SANDBOXED
# in_umockdev SESSION LOG: Tallowick under umockdev-run with the fake
# keyboard, in a session of that type; its pid in $pid.
in_umockdev() {
  rm -f "$work/pid"
  XDG_SESSION_TYPE=$1 umockdev-run -d "$work/keyboard.umockdev" -i /dev/input/event7="$work/keyboard.ioctl" \
    -s /dev/input/event7="$work/keys.script" -- sh "$work/sandboxed.sh" "$work/pid" "$build/tallowick" \
    >"$2" 2>&1 &
  pids+=($!)
  until_true 10 test -s "$work/pid" || { echo "umockdev-run did not start Tallowick" >&2; exit 1; }
  pid=$(cat "$work/pid")
  pids+=("$pid")
}
in_umockdev wayland "$work/evdev.log"
measure "$pid" "$work/evdev.log"
evdev=("$idle_cpu" "$idle_wakeups" "$press_cpu" "$started" "$press_wakeups")
kill "$pid"
rm -f "$work/launches"

# X Record on X11: the same presses through XTEST.
"$build/tallowick" >"$work/xrecord.log" 2>&1 &
xpid=$!
pids+=("$xpid")
steps=()
for _ in $(seq "$presses"); do steps+=(Control_L+Alt_L+n "$gap"); done
measure "$xpid" "$work/xrecord.log" python3 "$root/tests/e2e/xtest_keys.py" "${steps[@]}"
xrecord=("$idle_cpu" "$idle_wakeups" "$press_cpu" "$started" "$press_wakeups")
kill "$xpid"
rm -f "$work/launches"

# X Record again, inside umockdev-run as the kernel keyboard's run is: its
# preload library and replay thread live in the measured process, and this
# column shows what they cost on their own, with a keyboard that sends
# nothing.
: >"$work/keys.script"
in_umockdev x11 "$work/xrecord_umockdev.log"
measure "$pid" "$work/xrecord_umockdev.log" python3 "$root/tests/e2e/xtest_keys.py" "${steps[@]}"
xrecord_umockdev=("$idle_cpu" "$idle_wakeups" "$press_cpu" "$started" "$press_wakeups")

row() { printf '%-28s %12s %12s %18s\n' "$@"; }
row "" "kernel keys" "X Record" "X Record, umockdev"
row "idle CPU ms in ${idle_seconds} s" "${evdev[0]}" "${xrecord[0]}" "${xrecord_umockdev[0]}"
row "idle wake-ups in ${idle_seconds} s" "${evdev[1]}" "${xrecord[1]}" "${xrecord_umockdev[1]}"
row "CPU ms per press" "${evdev[2]}" "${xrecord[2]}" "${xrecord_umockdev[2]}"
row "wake-ups per press" "${evdev[4]}" "${xrecord[4]}" "${xrecord_umockdev[4]}"
row "programs started / presses" "${evdev[3]}/$presses" "${xrecord[3]}/$presses" "${xrecord_umockdev[3]}/$presses"
