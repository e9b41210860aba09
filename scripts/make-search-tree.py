#!/usr/bin/env python3
"""Builds a folder tree for the program search: ROOT/dNNN/dNNNN... with
FOLDERS folders in all, two levels below a hundred top folders, a few known
programs in it (WINDOWS/NOTEPAD.EXE, WINDOWS/SYSTEM32/NOTEPAD.EXE,
tools/MSDEV.EXE) and the marker file that lets the program's test hook
search it. Usage: make-search-tree.py ROOT FOLDERS"""
import os
import sys

root, total = sys.argv[1], int(sys.argv[2])
os.makedirs(os.path.join(root, "WINDOWS", "SYSTEM32"), exist_ok=True)
os.makedirs(os.path.join(root, "tools"), exist_ok=True)
for path in ("WINDOWS/NOTEPAD.EXE", "WINDOWS/SYSTEM32/NOTEPAD.EXE", "tools/MSDEV.EXE",
             "tools/notepad2.exe", "tallowick-test-search-root"):
    open(os.path.join(root, path), "w").close()
top = 100
per_top = max(1, (total - top) // top)
for a in range(top):
    folder = os.path.join(root, "d%03d" % a)
    os.mkdir(folder)
    for b in range(per_top):
        os.mkdir(os.path.join(folder, "e%05d" % b))
