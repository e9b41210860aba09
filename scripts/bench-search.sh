#!/usr/bin/env bash
# Program search figures on a synthetic tree of FOLDERS folders (default
# 200,000) in a temporary directory: the search's walk next to
# `find ROOT -xdev -iname '*.exe'` on the same tree in the same run (both
# with the tree in the page cache, best of three), and the user-interface
# thread's longest stall while the search runs beside the event loop (and
# in 3 s of the same loop without a search, for the machine's own share).
# Usage: scripts/bench-search.sh [FOLDERS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/bench-lib.sh"
folders=${1:-200000}
build=${BUILD_DIR:-$root/build}

cmake -S "$root" -B "$build" -G Ninja -DTALLOWICK_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target search_bench -j "$(nproc)" >/dev/null

# In memory when possible: a disk takes minutes to delete the tree.
tree=$(mktemp -d -p "$([ -d /dev/shm ] && echo /dev/shm || echo "$work")")
trap 'rm -rf "$tree"; cleanup' EXIT
python3 "$root/scripts/make-search-tree.py" "$tree" "$folders"
echo "tree: $(find "$tree" -xdev -type d | wc -l) folders"

best=
for _ in 1 2 3; do
  start=$(date +%s%N)
  find "$tree" -xdev -iname '*.exe' >/dev/null
  took=$(( $(date +%s%N) - start ))
  [ -z "$best" ] || [ "$took" -lt "$best" ] && best=$took
done
printf 'find -xdev -iname *.exe: %d.%03d s (best of 3)\n' $((best / 1000000000)) $(((best / 1000000) % 1000))

figures=$(QT_QPA_PLATFORM=offscreen "$build/bench/search_bench" "$tree")
echo "$figures"
walk=$(sed -n 's/^walk: \([0-9.]*\) s.*/\1/p' <<<"$figures")
awk -v walk="$walk" -v find="$best" 'BEGIN { printf "search / find: %.2fx (goal: at most 1.0x)\n", walk / (find / 1e9) }'
