"""A keyboard for umockdev: its udev description, the answers to the ioctls
libevdev asks at open, and a script of the device's reads from a list of key
events.

    python3 fake_keyboard.py DIR < TIMELINE

writes DIR/keyboard.umockdev, DIR/keyboard.ioctl and DIR/keys.script. Each
line of TIMELINE is "SECONDS KEY VALUE" (KEY an evdev name without KEY_,
VALUE 1 press, 2 auto-repeat, 0 release), in order of time; "SECONDS
BROKEN COUNT" is a read of COUNT bytes that make no whole event, as a
flaky device or driver may give. The script
(umockdev's read/write format, not an evemu file, whose replay sends every
event at once) hands each event with its SYN_REPORT to a read at its time,
so auto-repeats come apart as a keyboard's do. The device is
/dev/input/event7."""

import struct
import sys

NODE = "event7"
CODES = {"LEFTCTRL": 29, "LEFTALT": 56, "LEFTMETA": 125, "RIGHTMETA": 126, "N": 49, "Q": 16, "1": 2, "2": 3}

DESCRIPTION = f"""P: /devices/virtual/input/input7/{NODE}
N: input/{NODE}
E: DEVNAME=/dev/input/{NODE}
E: ID_INPUT=1
E: ID_INPUT_KEY=1
E: ID_INPUT_KEYBOARD=1
E: MAJOR=13
E: MINOR=71
E: SUBSYSTEM=input
A: dev=13:71

P: /devices/virtual/input/input7
E: ID_INPUT=1
E: ID_INPUT_KEYBOARD=1
E: SUBSYSTEM=input
A: name=Tallowick test keyboard
"""


def hex_bytes(data):
    return data.hex().upper()


def ioctls():
    # The sizes are those libevdev asks for; umockdev answers only exact ones.
    name = b"Tallowick test keyboard\0"
    keys = bytearray(96)
    for code in range(1, 248):
        keys[code // 8] |= 1 << (code % 8)
    zero = lambda size: "00" * size
    lines = [
        "EVIOCGVERSION 0 01000100",
        "EVIOCGID 0 0300010001000100",
        f"EVIOCGNAME(0) {len(name)} {hex_bytes(name)}{zero(255 - len(name))}",
        f"EVIOCGPROP(0) 8 {zero(8)}",
        f"EVIOCGBIT(0) 8 {hex_bytes(bytes([0x03]) + bytes(7))}",  # EV_SYN, EV_KEY
        f"EVIOCGBIT(1) 96 {hex_bytes(bytes(keys))}",
    ]
    for event_type, size in [(2, 8), (3, 8), (4, 8), (5, 8), (17, 8), (18, 8), (21, 16)]:
        lines.append(f"EVIOCGBIT({event_type}) {size} {zero(size)}")
    lines += [f"EVIOCGKEY(0) 96 {zero(96)}", f"EVIOCGLED(0) 8 {zero(8)}", f"EVIOCGSW(0) 8 {zero(8)}",
              "EVIOCGREP 0 FA00000021000000"]
    return "\n".join(lines) + "\n"


def escaped(data):
    # Bytes up to 32 and '^' are written as '^' and a character.
    out = []
    for byte in data:
        if byte == 0x5E:
            out.append("^`")
        elif byte <= 32:
            out.append("^" + chr(byte + 64))
        else:
            out.append(chr(byte))
    return "".join(out)


def event(seconds, event_type, code, value):
    whole = int(seconds)
    return struct.pack("llHHi", whole, int((seconds - whole) * 1e6), event_type, code, value)


def script(timeline):
    out = []
    previous = 0.0
    for line in timeline:
        if not line.strip() or line.startswith("#"):
            continue
        seconds, key, value = line.split()
        seconds = float(seconds)
        if key == "BROKEN":
            data = bytes(range(1, int(value) + 1))
        else:
            data = event(seconds, 1, CODES[key], int(value)) + event(seconds, 0, 0, 0)
        out.append(f"r {round((seconds - previous) * 1000)} {escaped(data)}")
        previous = seconds
    return "\n".join(out) + "\n"


def main():
    folder = sys.argv[1]
    with open(f"{folder}/keyboard.umockdev", "w") as f:
        f.write(DESCRIPTION)
    with open(f"{folder}/keyboard.ioctl", "w") as f:
        f.write(ioctls())
    with open(f"{folder}/keys.script", "w", encoding="latin-1") as f:
        f.write(script(sys.stdin))


main()
