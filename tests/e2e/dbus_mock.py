"""Talks to a python3-dbusmock object on a private bus.

Usage: dbus_mock.py ADDRESS SERVICE PATH COMMAND [ARGS...]
(ADDRESS is the test's own bus, the DBUS_SYSTEM_BUS_ADDRESS or
DBUS_SESSION_BUS_ADDRESS its script exported; any other is refused: see
own_bus.py)
  calls                       the calls so far, one a line: METHOD ARGS...
  clear                       forgets the calls
  add INTERFACE METHOD SIG    adds a method that answers with nothing
  refuse INTERFACE METHOD SIG the method now answers AccessDenied, as a
                              policy that says no would
  session PID                 (login manager only) session c7 belongs to
                              the process PID and to no other
"""
import sys

import dbus

import own_bus

address, service, path, command = sys.argv[1:5]
args = sys.argv[5:]
own_bus.require(address)
bus = dbus.bus.BusConnection(address)
mock = dbus.Interface(bus.get_object(service, path), "org.freedesktop.DBus.Mock")


def word(value):
    if isinstance(value, dbus.Boolean):
        return str(bool(value))
    return str(value)


if command == "calls":
    for _, method, call_args in mock.GetCalls():
        print(" ".join([str(method)] + [word(a) for a in call_args]))
elif command == "clear":
    mock.ClearCalls()
elif command == "add":
    mock.AddMethod(args[0], args[1], args[2], "", "")
elif command == "refuse":
    mock.AddMethod(args[0], args[1], args[2], "",
                   "raise dbus.exceptions.DBusException('Access denied by the test', "
                   "name='org.freedesktop.DBus.Error.AccessDenied')")
elif command == "session":
    pid = int(args[0])
    try:
        mock.AddSession("c7", "seat0", dbus.UInt32(4321), "tester", True)
    except dbus.exceptions.DBusException:
        pass  # added by an earlier run of the program; GetSessionByPID is redone below
    mock.AddMethod("org.freedesktop.login1.Manager", "GetSessionByPID", "u", "o",
                   "if args[0] != %d:\n"
                   "    raise dbus.exceptions.DBusException('no session', "
                   "name='org.freedesktop.login1.NoSessionForPID')\n"
                   "ret = dbus.ObjectPath('/org/freedesktop/login1/session/c7')" % pid)
else:
    sys.exit("unknown command " + command)
