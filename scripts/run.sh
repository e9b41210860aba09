#!/usr/bin/env bash
# Installs what is needed, builds, and starts Tallowick.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build=${BUILD_DIR:-$root/build}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Tallowick needs an X display, and none is set (DISPLAY is empty)." >&2
  echo "To start it on a virtual display:" >&2
  echo "  Xvfb :99 -screen 0 1280x1024x24 -nolisten tcp &  DISPLAY=:99 $build/tallowick" >&2
  exit 1
fi
exec "$build/tallowick" "$@"
