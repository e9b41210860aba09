# Shared by the benchmark scripts: a work directory cleaned up on exit with
# every process started into $pids, a virtual X display, and a fresh home.
# Source it after `set -euo pipefail`.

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
