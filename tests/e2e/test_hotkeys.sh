#!/usr/bin/env bash
# Global hotkeys through real X key events: Win + Q shows and hides the main
# window while another window has the focus, and a volume hotkey held with
# auto-repeat raises repeat events. Usage: test_hotkeys.sh PATH_TO_TALLOWICK
set -euo pipefail
program=${1:?path to the tallowick program}
for tool in Xvfb xdpyinfo xdotool xset xmessage python3; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  if [ -n "${TALLOWICK_ARTIFACTS:-}" ] && [ -f "$work/program.log" ]; then
    mkdir -p "$TALLOWICK_ARTIFACTS" && cp "$work/program.log" "$TALLOWICK_ARTIFACTS/e2e_hotkeys.log"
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

# until SECONDS COMMAND...: polls every 0.05 s until the command succeeds.
until_true() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# Xvfb picks a free display number itself and writes it to the file; with
# -noreset it does not restart (refusing connections) when a client leaves.
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
display=":$(head -n 1 "$work/display")"
[ "$display" != ":" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=$display
until_true 10 xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"

mkdir -p "$work/home" "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
export DBUS_SESSION_BUS_ADDRESS=disabled: QT_LOGGING_RULES="tallowick.dispatch.debug=true;tallowick.keys.debug=true"

main_window_visible() { xdotool search --onlyvisible --name '^Tallowick$' >/dev/null 2>&1; }
main_window_hidden() { ! main_window_visible; }
# Visible from the zoom's second step; a hotkey pressed while the zoom still
# runs is not seen, so tests wait until it has reached the full size.
main_window_open() {
  local w
  w=$(xdotool search --onlyvisible --name '^Tallowick$' 2>/dev/null | head -n 1)
  [ -n "$w" ] && xdotool getwindowgeometry --shell "$w" | grep -qx 'WIDTH=442'
}
presses() { grep -c "HotKeyPressed $1\$" "$work/program.log" || true; }
repeats() { grep -c "HotKeyPressedRepeatedly $1\$" "$work/program.log" || true; }

"$program" >"$work/program.log" 2>&1 &
pids+=($!)
# The first run writes the default settings and zooms the main window open.
until_true 15 main_window_open || fail "the main window did not open on the first run"

xmessage -name other "another window" &
pids+=($!)
until_true 10 xdotool search --onlyvisible --name '^other$' >/dev/null 2>&1 || fail "no second window"
other=$(xdotool search --onlyvisible --name '^other$' | head -n 1)
xdotool windowfocus "$other"
[ "$(xdotool getwindowfocus)" = "$other" ] || fail "the other window did not get the focus"

xdotool key super+q
until_true 5 main_window_hidden || fail "Win + Q did not hide the main window"
xdotool windowfocus "$other"
xdotool key super+q
until_true 5 main_window_open || fail "Win + Q did not show the main window while another window had the focus"
xdotool windowfocus "$other"
xdotool key super+q
until_true 5 main_window_hidden || fail "Win + Q did not hide the main window again"
sleep 0.3
[ "$(presses 0)" = 3 ] || fail "expected exactly 3 presses of Win + Q, saw $(presses 0)"

# The right Win key serves as the left one. xdotool would press the left
# key, so XTEST is driven directly: keysyms pressed in order, released in
# reverse order.
xtest_chord() {
  python3 - "$@" <<'PY'
import ctypes, sys
x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
display = x11.XOpenDisplay(None)
codes = [x11.XKeysymToKeycode(display, x11.XStringToKeysym(name.encode())) for name in sys.argv[1:]]
if not display or 0 in codes:
    sys.exit("cannot send " + " ".join(sys.argv[1:]))
for code in codes:
    xtst.XTestFakeKeyEvent(display, code, 1, 0)
for code in reversed(codes):
    xtst.XTestFakeKeyEvent(display, code, 0, 0)
x11.XSync(display, 0)
x11.XCloseDisplay(display)
PY
}
xtest_chord Super_R q
until_true 5 main_window_open || fail "right Win + Q did not show the main window"
xtest_chord Super_R q
until_true 5 main_window_hidden || fail "right Win + Q did not hide the main window"
grep -q "press 134\$" "$work/program.log" || fail "the right Win key (keycode 134) was never pressed"
sleep 0.3
[ "$(presses 0)" = 5 ] || fail "expected exactly 5 presses of Win + Q, saw $(presses 0)"

# Win + 2 held: one press, then a repeat event for the press and each auto-repeat.
# The X server passes recorded events on when it flushes output to some
# client, so the keys go to a focused window as they do on a desktop.
xdotool windowfocus "$other"
xset r rate 200 30
xdotool keydown super+2
sleep 1.2
xdotool keyup 2 super
until_true 5 test "$(presses 8)" = 1 || fail "Win + 2 was not pressed once (saw $(presses 8))"
sleep 0.3
[ "$(repeats 8)" -ge 4 ] || fail "holding Win + 2 raised only $(repeats 8) repeat events"
grep -q "HotKeyPressed [1-79]\$" "$work/program.log" && fail "a hotkey fired that was not pressed"
echo "PASS: Win + Q shown/hidden 3 times, right Win + Q twice; Win + 2 held: 1 press, $(repeats 8) repeat events"
