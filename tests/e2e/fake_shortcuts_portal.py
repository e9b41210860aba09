"""A scripted desktop backend for the global shortcuts portal: the real
xdg-desktop-portal frontend forwards to it on a private session bus.

    python3 fake_shortcuts_portal.py BUS_NAME MODE LOG

MODE "all" binds every shortcut with its preferred trigger, "none" binds
nothing. Each BindShortcuts call writes "ID TRIGGER" lines to LOG, one per
shortcut asked for, then "bound N". The test presses a shortcut through the
method Press(id, repeats) of org.tallowick.test.Keys at /keys: one
Activated, one more per repeat 250 ms apart, then Deactivated."""

import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

IMPL = "org.freedesktop.impl.portal.GlobalShortcuts"
PATH = "/org/freedesktop/portal/desktop"
INTERVAL = 250  # ms between a shortcut's activations: apart even on a loaded machine


class Shortcuts(dbus.service.Object):
    def __init__(self, bus, mode, log):
        super().__init__(bus, PATH)
        self.mode = mode
        self.log = log
        self.sessions = {}

    @dbus.service.method(IMPL, in_signature="oosa{sv}", out_signature="ua{sv}")
    def CreateSession(self, handle, session_handle, app_id, options):
        self.sessions[str(session_handle)] = []
        return dbus.UInt32(0), dbus.Dictionary({"session_handle": session_handle}, signature="sv")

    @dbus.service.method(IMPL, in_signature="ooa(sa{sv})sa{sv}", out_signature="ua{sv}")
    def BindShortcuts(self, handle, session_handle, shortcuts, parent_window, options):
        bound = []
        with open(self.log, "a") as log:
            for shortcut_id, properties in shortcuts:
                trigger = str(properties.get("preferred_trigger", ""))
                log.write(f"{shortcut_id} {trigger}\n")
                if self.mode == "all":
                    bound.append(dbus.Struct((shortcut_id, dbus.Dictionary(
                        {"description": properties.get("description", ""),
                         "trigger_description": trigger}, signature="sv")), signature=None))
            log.write(f"bound {len(bound)}\n")
        self.sessions[str(session_handle)] = bound
        self.current = session_handle
        return dbus.UInt32(0), dbus.Dictionary(
            {"shortcuts": dbus.Array(bound, signature="(sa{sv})")}, signature="sv")

    @dbus.service.method(IMPL, in_signature="oo", out_signature="ua{sv}")
    def ListShortcuts(self, handle, session_handle):
        bound = self.sessions.get(str(session_handle), [])
        return dbus.UInt32(0), dbus.Dictionary(
            {"shortcuts": dbus.Array(bound, signature="(sa{sv})")}, signature="sv")

    @dbus.service.signal(IMPL, signature="osta{sv}")
    def Activated(self, session_handle, shortcut_id, timestamp, options):
        pass

    @dbus.service.signal(IMPL, signature="osta{sv}")
    def Deactivated(self, session_handle, shortcut_id, timestamp, options):
        pass

    @dbus.service.method("org.freedesktop.DBus.Properties", in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        return dbus.UInt32(1)

    @dbus.service.method("org.freedesktop.DBus.Properties", in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return dbus.Dictionary({"version": dbus.UInt32(1)}, signature="sv")


class Keys(dbus.service.Object):
    def __init__(self, bus, shortcuts):
        super().__init__(bus, "/keys")
        self.shortcuts = shortcuts

    @dbus.service.method("org.tallowick.test.Keys", in_signature="su")
    def Press(self, shortcut_id, repeats):
        session = self.shortcuts.current
        stamp = [0]

        def send(kind):
            stamp[0] += INTERVAL
            getattr(self.shortcuts, kind)(session, shortcut_id, dbus.UInt64(stamp[0]),
                                          dbus.Dictionary({}, signature="sv"))

        send("Activated")
        for n in range(repeats):
            GLib.timeout_add(INTERVAL * (n + 1), lambda: send("Activated") and False)
        GLib.timeout_add(INTERVAL * (repeats + 1), lambda: send("Deactivated") and False)


def main():
    name, mode, log = sys.argv[1:4]
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    shortcuts = Shortcuts(bus, mode, log)
    Keys(bus, shortcuts)
    owned = dbus.service.BusName(name, bus)  # the name is held while this lives
    GLib.MainLoop().run()
    del owned


main()
