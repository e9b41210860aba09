#!/usr/bin/env bash
# The App Shortcuts drop-down's time to open over a long application list:
# bench/combo_popup_bench builds the page's combo box and title model on a
# virtual X display and opens the list again and again, printing the time
# from the click to the list shown and the CPU time each opening took.
# Usage: scripts/bench-combo.sh [applications, default 32768] [openings, default 15]
#   (BUILD_DIR selects the build dir)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/bench-lib.sh"
build=${BUILD_DIR:-$root/build}

cmake -S "$root" -B "$build" -G Ninja -DTALLOWICK_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target combo_popup_bench -j "$(nproc)" >/dev/null

start_virtual_display
use_fresh_home
for count in 10 "${1:-32768}"; do
  QT_QPA_PLATFORM=xcb "$build/bench/combo_popup_bench" "$count" "${2:-15}"
done
