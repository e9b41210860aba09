"""Reads the main window's digit pictures from the screen as seven-segment
figures, at a moment when they show the digits a screen reader reads.

Run with the system's python3 on the accessibility bus that
start_accessibility in lib.sh set up:
  screen_digits.py clock|uptime WIN_X WIN_Y TOP LEFT...
waits until the shown digit pictures of the main window (at WIN_X, WIN_Y)
are named by other digits than before, then reads the 13 x 17 pixel cells
at TOP and these LEFT edges inside the window until they show those digits,
the names staying the same meanwhile. Prints the time just before the new
names were read and the time once the screen agreed, in whole seconds since
the epoch for the clock and since boot for the uptime, then the digits.
Fails when no reading agrees within 20 seconds.
"""
import ctypes
import sys
import time

import a11y

WIDTH, HEIGHT = 13, 17
# Each segment's two-pixel stroke in a cell: x0, y0, x1, y1, inclusive.
SEGMENTS = {
    "top": (3, 1, 9, 2),
    "upper left": (1, 3, 2, 6),
    "upper right": (10, 3, 11, 6),
    "middle": (3, 7, 9, 8),
    "lower left": (1, 9, 2, 13),
    "lower right": (10, 9, 11, 13),
    "bottom": (3, 14, 9, 15),
}
FIGURES = {
    frozenset(("top", "upper left", "upper right", "lower left", "lower right", "bottom")): "0",
    frozenset(("upper right", "lower right")): "1",
    frozenset(("top", "upper right", "middle", "lower left", "bottom")): "2",
    frozenset(("top", "upper right", "middle", "lower right", "bottom")): "3",
    frozenset(("upper left", "upper right", "middle", "lower right")): "4",
    frozenset(("top", "upper left", "middle", "lower right", "bottom")): "5",
    frozenset(("top", "upper left", "middle", "lower left", "lower right", "bottom")): "6",
    frozenset(("top", "upper right", "lower right")): "7",
    frozenset(SEGMENTS): "8",
    frozenset(("top", "upper left", "upper right", "middle", "lower right", "bottom")): "9",
}
# The strokes are dotted (white and grey) on black: a pixel counts as lit
# when any colour is at least this bright.
LIT = 0x40


class Screen:
    def __init__(self):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XGetImage.restype = ctypes.c_void_p
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                       ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x11.XGetPixel.restype = ctypes.c_ulong
        self.x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            sys.exit("cannot open the display")

    def lit_pixels(self, x, y, width, height):
        """Which pixels of that part of the screen are lit, by row."""
        image = self.x11.XGetImage(self.display, self.x11.XDefaultRootWindow(self.display), x, y,
                                   width, height, 0xFFFFFFFF, 2)  # ZPixmap
        if not image:
            sys.exit("cannot read the screen")
        lit = []
        for row in range(height):
            pixels = [self.x11.XGetPixel(image, column, row) for column in range(width)]
            lit.append([max(p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF) >= LIT for p in pixels])
        return lit


def figure(lit, left):
    """The digit a cell shows, or None. A segment is on when at least three
    quarters of its stroke is lit and off when at most a quarter is; the
    cell's pixels outside the strokes must be dark."""
    on = set()
    inside = set()
    for name, (x0, y0, x1, y1) in SEGMENTS.items():
        stroke = [(x, y) for y in range(y0, y1 + 1) for x in range(x0, x1 + 1)]
        inside.update(stroke)
        share = sum(lit[y][left + x] for x, y in stroke) / len(stroke)
        if share >= 0.75:
            on.add(name)
        elif share > 0.25:
            return None
    outside = [lit[y][left + x] for y in range(HEIGHT) for x in range(WIDTH) if (x, y) not in inside]
    if sum(outside) > len(outside) // 10:
        return None
    return FIGURES.get(frozenset(on))


def main(args):
    if len(args) < 5 or args[0] not in ("clock", "uptime"):
        sys.exit(__doc__)
    kind, win_x, win_y, top, lefts = args[0], int(args[1]), int(args[2]), int(args[3]), [int(v) for v in args[4:]]
    now = time.time if kind == "clock" else lambda: time.clock_gettime(time.CLOCK_BOOTTIME)
    first = min(lefts)
    width = max(lefts) + WIDTH - first
    screen = Screen()
    names = a11y.DigitReader(a11y.MAIN_WINDOW)
    deadline = time.time() + 20
    previous = names.read()
    shown = None
    while time.time() < deadline:
        before = now()
        digits = names.read()
        if not digits or digits == previous:
            time.sleep(0.01)
            continue
        previous = digits
        # The new pictures reach the screen a moment after they are named.
        while time.time() < deadline:
            lit = screen.lit_pixels(win_x + first, win_y + top, width, HEIGHT)
            shown = "".join(figure(lit, left - first) or "?" for left in lefts)
            if names.read() != digits:
                break
            if shown == digits:
                print(int(before), int(now()), digits)
                return 0
            time.sleep(0.01)
    print("no reading where the screen showed the digits a screen reader reads: the screen last read %s, "
          "the pictures were named %s" % (shown, previous), file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
