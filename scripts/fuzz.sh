#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ (or $FUZZ_BUILD_DIR)
# and runs each for a bounded time.
#   scripts/fuzz.sh [seconds per target, default 60] [target ...]
# Each target starts from its seeds in fuzz/corpus/<target>/ (which the unit
# tests replay too) and its own growing corpus in build-fuzz/corpus/.
# A crash leaves its input in build-fuzz/crashes/<target>/; add it to the
# seeds or the tests as a regression case once fixed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${1:-60}
shift || true
targets=("$@")
if ((${#targets[@]} == 0)); then
  for src in "$root"/fuzz/*_fuzz.cpp; do
    targets+=("$(basename "$src" .cpp)")
  done
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTALLOWICK_FUZZ=ON -DTALLOWICK_TESTS=OFF -DTALLOWICK_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target "${targets[@]}" -j 2

status=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  crashes="$build/crashes/$target"
  mkdir -p "$corpus" "$crashes"
  seeds=()
  [ -d "$root/fuzz/corpus/$target" ] && seeds=("$root/fuzz/corpus/$target")
  dict=()
  name=${target%_fuzz}
  [ -f "$root/fuzz/$name.dict" ] && dict=(-dict="$root/fuzz/$name.dict")
  echo "== $target for ${seconds}s"
  if ! "$build/fuzz/$target" "$corpus" "${seeds[@]}" "${dict[@]}" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -max_len=8192 -artifact_prefix="$crashes/" -print_final_stats=1; then
    echo "== $target found a problem; inputs in $crashes" >&2
    status=1
  fi
done
exit $status
