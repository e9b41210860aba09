"""Sets up and reads a udisks2 stand-in (python3-dbusmock) on a private bus.

Usage: udisks_stand_in.py ADDRESS COMMAND [ARGS...]
(ADDRESS must be the test's own bus: see own_bus.py)
  drive DEVICE MOUNTED      the block device DEVICE on a drive with a tray;
                            its filesystem is mounted when MOUNTED is 1
  refuse-unmount            the filesystem's Unmount now answers NotAuthorized
  calls                     every call so far, oldest first: OBJECT METHOD ARGS
"""
import sys

import dbus

import own_bus

SERVICE = "org.freedesktop.UDisks2"
MANAGER = "/org/freedesktop/UDisks2/Manager"
BLOCK = "/org/freedesktop/UDisks2/block_devices/sr0"
DRIVE = "/org/freedesktop/UDisks2/drives/Stand_in_Drive"
FILESYSTEM = "org.freedesktop.UDisks2.Filesystem"

address, command = sys.argv[1:3]
args = sys.argv[3:]
own_bus.require(address)
bus = dbus.bus.BusConnection(address)


def mock(path):
    return dbus.Interface(bus.get_object(SERVICE, path), "org.freedesktop.DBus.Mock")


def word(value):
    if isinstance(value, dbus.Boolean):
        return str(bool(value))
    if isinstance(value, dict):
        return ",".join("%s=%s" % (k, word(v)) for k, v in sorted(value.items()))
    return str(value)


if command == "drive":
    device, mounted = args[0], args[1] == "1"
    manager = mock(MANAGER)
    manager.AddMethod("org.freedesktop.UDisks2.Manager", "ResolveDevice", "a{sv}a{sv}", "ao",
                      "ret = [dbus.ObjectPath('%s')] if args[0].get('path') == %r else []" % (BLOCK, device))
    manager.AddObject(DRIVE, "org.freedesktop.UDisks2.Drive", {"Ejectable": True},
                      [("Eject", "a{sv}", "", "")])
    manager.AddObject(BLOCK, "org.freedesktop.UDisks2.Block",
                      {"Drive": dbus.ObjectPath(DRIVE),
                       "Device": dbus.ByteArray(device.encode() + b"\0")}, [])
    if mounted:
        block = mock(BLOCK)
        block.AddProperties(FILESYSTEM, {
            "MountPoints": dbus.Array([dbus.ByteArray(b"/media/disc\0")], signature="ay")})
        block.AddMethod(FILESYSTEM, "Unmount", "a{sv}", "", "")
elif command == "refuse-unmount":
    mock(BLOCK).AddMethod(FILESYSTEM, "Unmount", "a{sv}", "",
                          "raise dbus.exceptions.DBusException('Not authorized by the test', "
                          "name='org.freedesktop.UDisks2.Error.NotAuthorizedCanObtain')")
elif command == "calls":
    calls = []
    for path in (MANAGER, BLOCK, DRIVE):
        try:
            recorded = mock(path).GetCalls()
        except dbus.exceptions.DBusException:
            if path == MANAGER:
                raise  # the stand-in is not (yet) there
            continue  # the object is not added yet
        for stamp, method, call_args in recorded:
            calls.append((stamp, " ".join([path.rsplit("/", 1)[1], str(method)] + [word(a) for a in call_args])))
    for _, line in sorted(calls, key=lambda c: c[0]):
        print(line)
else:
    sys.exit("unknown command " + command)
