"""Real key events on the X display named by DISPLAY, through XTEST."""
import ctypes
import sys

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
