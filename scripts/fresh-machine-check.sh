#!/usr/bin/env bash
# Proves the README's two commands on a fresh Debian 12 system: builds a
# minimal Debian 12 root file system in a temporary folder, copies a clean
# clone of the current commit into it, and runs there, as root from the
# repository's root and with nothing else set up,
#   bash scripts/run.sh    (no display: it must say so and end with status 1)
#   bash scripts/test.sh   (it must pass)
# printing the time each step took. The package sources are the ones this
# machine's apt configuration names. Needs root and mmdebstrap; takes long
# (everything is installed and built from nothing).
#
#   scripts/fresh-machine-check.sh [--keep] [--ccache DIR]
#     --keep        leave the root file system for a look (its path is printed)
#     --ccache DIR  let the compiler cache DIR serve the builds: quicker, and
#                   it holds compiler output only, no packages or settings
#                   (for hits, this machine's ccache wants the same two
#                   settings the check gives the fresh system's:
#                   compiler_check = content, hash_dir = false)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
keep=0
ccache_dir=
while (($#)); do
  case $1 in
    --keep) keep=1 ;;
    --ccache) ccache_dir=$(realpath "${2:?--ccache needs a folder}"); shift ;;
    *) echo "usage: $0 [--keep] [--ccache DIR]" >&2; exit 2 ;;
  esac
  shift
done
[ "$(id -u)" = 0 ] || { echo "$0 must run as root (it mounts and chroots)" >&2; exit 2; }
for tool in mmdebstrap git python3 chroot mount; do
  command -v "$tool" >/dev/null || { echo "$0 needs $tool (apt-get install mmdebstrap git python3)" >&2; exit 2; }
done
commit=$(git -C "$root" rev-parse HEAD)
[ -z "$(git -C "$root" status --porcelain)" ] ||
  echo "note: uncommitted changes are not checked; the check runs commit $commit" >&2

work=$(mktemp -d /tmp/tallowick-fresh.XXXXXX)
system="$work/system"
cleanup() {
  local status=$?
  # Deepest mounts first; --lazy so a process still holding one cannot
  # keep the bound /dev or /proc inside a folder about to be removed.
  grep -o " $system[^ ]*" /proc/self/mounts | sort -r | while read -r mount; do
    umount --lazy "$mount" || true
  done
  if [ "$keep" = 1 ]; then
    echo "the root file system stays in $system"
  elif ! grep -q " $system" /proc/self/mounts; then
    rm -rf "$work"
  fi
  exit "$status"
}
trap cleanup EXIT INT TERM

step_start=0
step() { step_start=$SECONDS; echo "=== $1"; }
took() { echo "=== $1: $((SECONDS - step_start)) s"; }

# This machine's Debian 12 package sources, as one-line entries. Sources
# of other distributions or vendors are left out: their keys are not in a
# fresh system.
python3 "$root/scripts/debian-sources.py" deb >"$work/sources.list"
[ -s "$work/sources.list" ] || { echo "this machine's apt configuration names no Debian 12 sources" >&2; exit 1; }
# The machine's way out to them (a proxy), if it has one.
aptopts=()
while read -r option; do aptopts+=(--aptopt="$option"); done \
  < <(apt-config dump 2>/dev/null | grep -i '^Acquire::[a-z]*::proxy' || true)

total_start=$SECONDS
step "a minimal Debian 12 system in $system"
mmdebstrap --quiet --variant=minbase "${aptopts[@]}" bookworm "$system" "$work/sources.list"
cp /etc/resolv.conf "$system/etc/resolv.conf"
took "root file system"

step "a clean clone of $commit"
git clone --quiet --no-local --no-checkout "$root" "$system/root/tallowick"
git -C "$system/root/tallowick" checkout --quiet --detach "$commit"
took "clone"

for place in proc sys dev; do
  mount --rbind "/$place" "$system/$place"
  mount --make-rslave "$system/$place"
done
if [ -n "$ccache_dir" ]; then
  mkdir -p "$system/root/.cache/ccache" "$system/root/.config/ccache"
  mount --bind "$ccache_dir" "$system/root/.cache/ccache"
  # The fresh system's compiler is a new file, and the clone sits in another
  # folder: by default ccache counts both, so nothing built here would serve.
  printf 'compiler_check = content\nhash_dir = false\n' >"$system/root/.config/ccache/ccache.conf"
fi

# As a new user would type them: a login shell's environment and nothing
# of this machine's, less SHELL, which CI's environment lacks (sxhkd, for
# one, will not start without it).
in_system() {
  chroot "$system" /usr/bin/env -i HOME=/root USER=root LOGNAME=root TERM="${TERM:-dumb}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    /bin/bash -c "cd /root/tallowick && $1"
}

step "bash scripts/run.sh (no display)"
status=0
in_system "bash scripts/run.sh" 2>"$work/run.err" || status=$?
cat "$work/run.err"
took "run.sh"
[ "$status" = 1 ] || { echo "FAIL: scripts/run.sh ended with status $status, not 1" >&2; exit 1; }
grep -q "Tallowick needs an X11 display" "$work/run.err" ||
  { echo "FAIL: scripts/run.sh did not say that it needs a display" >&2; exit 1; }

step "bash scripts/test.sh"
status=0
in_system "bash scripts/test.sh" || status=$?
took "test.sh"
# The test logs and artifacts, for a look at what failed.
mkdir -p "$root/build/fresh-machine-check"
cp -r "$system/root/tallowick/build/Testing/Temporary/." "$system/root/tallowick/build/artifacts" \
  "$root/build/fresh-machine-check/" 2>/dev/null || true
[ "$status" = 0 ] || { echo "FAIL: scripts/test.sh ended with status $status" >&2; exit 1; }

echo "PASS: the README's commands work on a fresh Debian 12 system ($((SECONDS - total_start)) s in all)"
