#!/usr/bin/env python3
"""Prints this machine's Debian 12 package sources as one-line apt entries.

Usage: debian-sources.py [deb|deb-src]
With deb-src, each binary source is given as the matching source-package
entry (same URIs, suites and components), so source packages can be
fetched without writing any mirror address anywhere. Sources of other
distributions or vendors are left out: their keys are not in a fresh
system.
"""
import glob
import os
import re
import sys

debian = re.compile(r"^bookworm(-[a-z]+)?$")
wanted = sys.argv[1] if len(sys.argv) > 1 else "deb"
lines = []


def add(kind, options, uris, suites, components):
    if kind != "deb":
        return
    for uri in uris:
        for suite in suites:
            if debian.match(suite):
                opts = f"[{' '.join(options)}] " if options else ""
                lines.append(f"{wanted} {opts}{uri} {suite} {' '.join(components)}")


def one_line(path):
    for raw in open(path, encoding="utf-8"):
        words = raw.split("#", 1)[0].split()
        if len(words) < 3:
            continue
        options = []
        if words[1].startswith("["):
            end = next(i for i, w in enumerate(words) if w.endswith("]"))
            options = " ".join(words[1:end + 1])[1:-1].split()
            words = [words[0]] + words[end + 1:]
        add(words[0], options, [words[1]], [words[2]], words[3:])


def deb822(path):
    for stanza in re.split(r"\n\s*\n", open(path, encoding="utf-8").read()):
        fields, key = {}, None
        for raw in stanza.splitlines():
            if raw.startswith("#") or not raw.strip():
                continue
            if raw[0] in " \t" and key:
                fields[key] += " " + raw.strip()
                continue
            key, _, value = raw.partition(":")
            key = key.strip().lower()
            fields[key] = value.strip()
        if fields.get("enabled", "yes").lower() == "no":
            continue
        options = [f"signed-by={fields['signed-by']}"] if fields.get("signed-by", "").startswith("/") else []
        for kind in fields.get("types", "").split():
            add(kind, options, fields.get("uris", "").split(), fields.get("suites", "").split(),
                fields.get("components", "").split())


if os.path.exists("/etc/apt/sources.list"):
    one_line("/etc/apt/sources.list")
for path in sorted(glob.glob("/etc/apt/sources.list.d/*.list")):
    one_line(path)
for path in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
    deb822(path)
print("\n".join(dict.fromkeys(lines)))
