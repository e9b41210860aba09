"""Writes down which files of a directory are opened, by anybody, as the
kernel reports it (inotify): a stand-in device file is opened only to send
the drive a command.

Usage: watch_opens.py DIRECTORY FILE
  creates FILE once the watch is set, then appends the name of each file
  in DIRECTORY that is opened, one a line
"""
import ctypes
import os
import struct
import sys

IN_OPEN = 0x20
EVENT = struct.Struct("iIII")  # watch, mask, cookie, length of the name

directory, record = sys.argv[1:3]
libc = ctypes.CDLL(None, use_errno=True)
watcher = libc.inotify_init1(os.O_CLOEXEC)
if watcher < 0 or libc.inotify_add_watch(watcher, os.fsencode(directory), IN_OPEN) < 0:
    sys.exit("cannot watch %s: %s" % (directory, os.strerror(ctypes.get_errno())))
open(record, "w").close()
while True:
    events = os.read(watcher, 4096)
    offset = 0
    while offset < len(events):
        _, _, _, length = EVENT.unpack_from(events, offset)
        offset += EVENT.size
        name = events[offset:offset + length].rstrip(b"\0")
        offset += length
        with open(record, "ab") as out:
            out.write(name + b"\n")
