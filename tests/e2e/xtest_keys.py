"""Real key events on the X display named by DISPLAY, through XTEST.

    python3 xtest_keys.py STEP...

sends key combinations, each STEP keysyms joined by '+' (Super_R+q: pressed
in order, released in reverse order), or a number: seconds to wait before the
next step. One connection serves all steps, so the waits between them are
exact; xdotool also presses the left modifier when asked for a right one."""
import ctypes
import sys
import time

_x11 = ctypes.CDLL("libX11.so.6")
_xtst = ctypes.CDLL("libXtst.so.6")
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XStringToKeysym.restype = ctypes.c_ulong
_x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
_x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
_x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
_xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]


class Keyboard:
    def __init__(self):
        self._display = _x11.XOpenDisplay(None)
        if not self._display:
            sys.exit("no display")

    def code(self, keysym):
        """The key code of a keysym name such as "Super_L"; 0 when none."""
        return _x11.XKeysymToKeycode(self._display, _x11.XStringToKeysym(keysym.encode()))

    def key(self, code, down, flush=True):
        _xtst.XTestFakeKeyEvent(self._display, code, 1 if down else 0, 0)
        if flush:
            self.flush()

    def flush(self):
        _x11.XSync(self._display, 0)

    def close(self):
        _x11.XCloseDisplay(self._display)


def chords(steps):
    keyboard = Keyboard()
    for step in steps:
        if step.replace(".", "", 1).isdigit():
            time.sleep(float(step))
            continue
        codes = [keyboard.code(name) for name in step.split("+")]
        if 0 in codes:
            sys.exit("cannot send " + step)
        for code in codes:
            keyboard.key(code, True, flush=False)
        for code in reversed(codes):
            keyboard.key(code, False, flush=False)
        keyboard.flush()
    keyboard.close()


if __name__ == "__main__":
    chords(sys.argv[1:])
