#!/usr/bin/env bash
# The settings file and the autostart entry on disk: a first run writes the
# default settings and the entry; a later run loads the file, keeps the
# application list, and removes the entry when the Startup page says so.
# Usage: test_settings.sh PATH_TO_TALLOWICK
set -euo pipefail
program=${1:?path to the tallowick program}
for tool in Xvfb xdpyinfo xdotool; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  if [ -n "${TALLOWICK_ARTIFACTS:-}" ] && [ -f "$work/program.log" ]; then
    mkdir -p "$TALLOWICK_ARTIFACTS" && cp "$work/program.log" "$TALLOWICK_ARTIFACTS/e2e_settings.log"
  fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- program log ---" >&2
  cat "$work/program.log" >&2 || true
  exit 1
}

# until_true SECONDS COMMAND...: polls every 0.05 s until the command succeeds.
until_true() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# Xvfb picks a free display number itself, so parallel runs never collide.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
until_true 10 test -s "$work/display" || fail "Xvfb did not start"
display=":$(cat "$work/display")"
export DISPLAY=$display
until_true 10 xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"

mkdir -p "$work/home" "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
export DBUS_SESSION_BUS_ADDRESS=disabled:

settings="$work/config/tallowick/Tallowick.ini"
entry="$work/config/autostart/tallowick.desktop"
main_window_visible() { xdotool search --onlyvisible --name '^Tallowick$' >/dev/null 2>&1; }

run_program() {
  "$program" >>"$work/program.log" 2>&1 &
  running=$!
  pids+=("$running")
}
stop_program() {
  kill "$running"
  wait "$running" 2>/dev/null || true
}

# First run: defaults and the autostart entry for this very program.
run_program
until_true 30 main_window_visible || fail "the main window did not open on the first run"
[ -f "$settings" ] || fail "no settings file at $settings"
expected=$'[VolumeControl]\n0=Win + 2\n1=Win + 1\n2=5\n3=3\n4=2\n[Shutdown]\n0=Ctrl + Alt + Z\n1=Ctrl + Alt + X\n2=Ctrl + Alt + L\n3=Ctrl + Alt + C\n4=1\n[CD]\n0=Win + A\n1=Win + S\n2=Win + P\n3=1\n[Timer]\n0=000000\n1=2\n2=Click here to selct application\n[Startup]\n0=1\n1=True\n[Misc]\n0=True\n1=Click here to select player'
[ "$(cat "$settings")" = "$expected" ] || fail "the default settings file differs: $(cat "$settings")"
[ -f "$entry" ] || fail "no autostart entry at $entry"
grep -qx "Exec=$(readlink -f "$program")" "$entry" || fail "the autostart entry does not start $program: $(cat "$entry")"
stop_program

# Second run with start at login cleared and one application: the entry
# goes, the window stays hidden, the file keeps what it held.
awk 'BEGIN{s=0} /^\[/{s=($0=="[Startup]")} s&&/^0=/{$0="0=0"} {print}' "$settings" >"$work/edited"
grep -q '^0=0$' "$work/edited" || fail "no Startup key to edit"
printf '[App]\n0=Editor,/usr/bin/editor,Ctrl + Alt + E,\n1=\n' >>"$work/edited"
cp "$work/edited" "$settings"
before=$(cat "$settings")
run_program
until_true 30 test ! -e "$entry" || fail "the autostart entry stayed although start at login is off"
sleep 0.5
main_window_visible && fail "the main window opened on a later run"
kill -0 "$running" 2>/dev/null || fail "the program ended on a later run"
[ "$(cat "$settings")" = "$before" ] || fail "loading changed the settings file"
stop_program
echo "PASS: defaults written and loaded; autostart entry created and removed"
