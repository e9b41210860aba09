"""The rule that keeps the end-to-end tests off the machine's own buses: a
bus address is the test's own only when it is one unix socket inside the
test's work directory, which lib.sh exports as TALLOWICK_E2E_WORK.

Usage: own_bus.py ADDRESS   exits 0 when ADDRESS is the test's own bus;
                            otherwise says why and exits 1
"""
import os
import stat
import sys
from urllib.parse import unquote


def refusal(address):
    """Why ADDRESS is not the test's own bus, or None when it is."""
    work = os.environ.get("TALLOWICK_E2E_WORK", "")
    if not work:
        return "TALLOWICK_E2E_WORK names no work directory of a test"
    # One address only: a list (a;b) would let the second reach further.
    transport, _, keys = address.partition(":")
    if transport != "unix" or ";" in keys:
        return "not one unix socket"
    pairs = dict(key.partition("=")[::2] for key in keys.split(","))
    if "path" not in pairs or set(pairs) - {"path", "guid"}:
        return "not a socket named by its path"
    path = os.path.realpath(unquote(pairs["path"]))
    work = os.path.realpath(work)
    if os.path.commonpath([path, work]) != work:
        return "%s is outside the test's work directory %s" % (path, work)
    try:
        if not stat.S_ISSOCK(os.stat(path).st_mode):
            return "%s is no socket" % path
    except OSError as error:
        return "%s: %s" % (path, error.strerror)
    return None


def require(address):
    """Ends the process with a message unless ADDRESS is the test's own bus."""
    reason = refusal(address)
    if reason is not None:
        sys.exit("refusing to use the bus at %r: %s" % (address, reason))


if __name__ == "__main__":
    require(sys.argv[1])
