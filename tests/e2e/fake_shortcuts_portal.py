"""A scripted desktop backend for the global shortcuts portal: the real
xdg-desktop-portal frontend forwards to it on a private session bus.

    python3 fake_shortcuts_portal.py BUS_NAME MODE LOG

MODE says how it answers:
  all     as the interface says: BindShortcuts binds every shortcut with its
          preferred trigger, CreateSession binds nothing;
  plasma  as Plasma 5.27 does: CreateSession binds the shortcuts its options
          carry (key "shortcuts") and lists them in its answer,
          BindShortcuts binds nothing and opens the
          desktop's shortcut settings, triggers are answered in Qt's spelling
          ("Meta+Q" for "LOGO+Q");
  none    binds nothing;
  silent  never answers BindShortcuts;
  slow    answers BindShortcuts as "all" does, 30 s late.
It writes to LOG one line "create ID TRIGGER" per shortcut CreateSession
carries and "ID TRIGGER" per shortcut BindShortcuts asks for, then
"bound N" (N: the shortcuts bound by that call), "settings opened" when it
opens the settings, "answered late" when a slow answer goes out. The test
presses a shortcut through the method Press(id, repeats) of
org.tallowick.test.Keys at /keys: one Activated, one more per repeat 250 ms
apart, then Deactivated; Invoke(id) sends an Activated alone, as Plasma does
for a shortcut started from its D-Bus interface."""

import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

IMPL = "org.freedesktop.impl.portal.GlobalShortcuts"
PATH = "/org/freedesktop/portal/desktop"
INTERVAL = 250  # ms between a shortcut's activations: apart even on a loaded machine
SLOW = 30000  # ms a slow answer takes
QT_NAMES = {"CTRL": "Ctrl", "ALT": "Alt", "SHIFT": "Shift", "LOGO": "Meta"}


def qt_spelling(trigger):
    words = trigger.split("+")
    return "+".join([QT_NAMES.get(word, word) for word in words[:-1]] + [words[-1].capitalize()])


def listed(shortcuts, spell):
    return dbus.Array([dbus.Struct((shortcut_id, dbus.Dictionary(
        {"description": properties.get("description", ""),
         "trigger_description": spell(str(properties.get("preferred_trigger", "")))}, signature="sv")))
        for shortcut_id, properties in shortcuts], signature="(sa{sv})")


class Shortcuts(dbus.service.Object):
    def __init__(self, bus, mode, log):
        super().__init__(bus, PATH)
        self.mode = mode
        self.log = log
        self.sessions = {}
        self.current = None

    def write(self, lines):
        with open(self.log, "a") as log:
            log.writelines(line + "\n" for line in lines)

    @dbus.service.method(IMPL, in_signature="oosa{sv}", out_signature="ua{sv}")
    def CreateSession(self, handle, session_handle, app_id, options):
        carried = list(options.get("shortcuts", []))
        self.write([f"create {shortcut_id} {properties.get('preferred_trigger', '')}"
                    for shortcut_id, properties in carried])
        bound = listed(carried, qt_spelling) if self.mode == "plasma" else dbus.Array([], signature="(sa{sv})")
        self.sessions[str(session_handle)] = bound
        self.current = session_handle
        results = {"session_handle": session_handle}
        if self.mode == "plasma":
            results["shortcuts"] = bound
        return dbus.UInt32(0), dbus.Dictionary(results, signature="sv")

    @dbus.service.method(IMPL, in_signature="ooa(sa{sv})sa{sv}", out_signature="ua{sv}",
                         async_callbacks=("answer", "error"))
    def BindShortcuts(self, handle, session_handle, shortcuts, parent_window, options, answer, error):
        lines = [f"{shortcut_id} {properties.get('preferred_trigger', '')}" for shortcut_id, properties in shortcuts]
        if self.mode == "silent":
            self.write(lines)
            return
        bound = listed(shortcuts, str) if self.mode in ("all", "slow") else dbus.Array([], signature="(sa{sv})")
        if self.mode == "plasma":
            lines.append("settings opened")
        self.write(lines + [f"bound {len(bound)}"])
        if bound:
            self.sessions[str(session_handle)] = bound

        def send():
            if self.mode == "slow":
                self.write(["answered late"])
            answer(dbus.UInt32(0), dbus.Dictionary({"shortcuts": bound}, signature="sv"))
            return False
        if self.mode == "slow":
            GLib.timeout_add(SLOW, send)
        else:
            send()

    @dbus.service.method(IMPL, in_signature="oo", out_signature="ua{sv}")
    def ListShortcuts(self, handle, session_handle):
        bound = self.sessions.get(str(session_handle), dbus.Array([], signature="(sa{sv})"))
        return dbus.UInt32(0), dbus.Dictionary({"shortcuts": bound}, signature="sv")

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
        self.stamp = 0

    def send(self, kind, shortcut_id):
        self.stamp += INTERVAL
        getattr(self.shortcuts, kind)(self.shortcuts.current, shortcut_id, dbus.UInt64(self.stamp),
                                      dbus.Dictionary({}, signature="sv"))
        return False

    @dbus.service.method("org.tallowick.test.Keys", in_signature="su")
    def Press(self, shortcut_id, repeats):
        self.send("Activated", shortcut_id)
        for n in range(repeats):
            GLib.timeout_add(INTERVAL * (n + 1), self.send, "Activated", shortcut_id)
        GLib.timeout_add(INTERVAL * (repeats + 1), self.send, "Deactivated", shortcut_id)

    @dbus.service.method("org.tallowick.test.Keys", in_signature="s")
    def Invoke(self, shortcut_id):
        self.send("Activated", shortcut_id)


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
