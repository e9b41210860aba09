#!/usr/bin/env bash
# Win + A ejects through udisks2 (stood in for by python3-dbusmock on a
# private system bus): a mounted disc is unmounted first, then the drive
# ejects, both with the interactive option; an unmount that is refused
# leaves the drive alone; while udisks2 ejects, the device itself is left
# alone; without udisks2 the kernel's tray command goes to the device. The
# drive is the lowest-numbered of a two-drive info file that lists the
# newest first. Never run against the machine's own bus: the script refuses
# unless the bus is its own. Usage: test_cd_udisks.sh PATH_TO_TALLOWICK
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/private_buses.sh"
require_tools xdotool

start_on_private_buses

# Two stand-in drives, the newest (sr1) listed first; no disc plays.
drive="$e2e_work/drive"
mkdir -p "$drive/dev"
touch "$drive/tallowick-test-cd-drive"
printf 'CD-ROM information\n\ndrive name:\t\tsr1\tsr0\n' >"$drive/info"
head -c 4096 /dev/zero >"$drive/dev/sr0"
head -c 4096 /dev/zero >"$drive/dev/sr1"
: >"$drive/mounts"
export TALLOWICK_TEST_CD_DRIVE="$drive"
device="$drive/dev/sr0"

# Which device files are opened: the program opens one only for the
# kernel's tray command (no disc is mounted for auto-play to measure).
opens="$e2e_work/opens"
/usr/bin/python3 "$e2e_dir/watch_opens.py" "$drive/dev" "$opens" 2>>"$e2e_work/watch_opens.log" &
e2e_pids+=($!)
until_true 10 test -e "$opens" || fail "the device files are not watched"
opened() { grep -qxF "$1" "$opens"; }

udisks() { "$dbus_python" "$e2e_dir/udisks_stand_in.py" "$DBUS_SYSTEM_BUS_ADDRESS" "$@"; }
# start_udisks MOUNTED: the stand-in with the disc's filesystem mounted (1)
# or not (0).
start_udisks() {
  start_mock udisks system org.freedesktop.UDisks2 /org/freedesktop/UDisks2/Manager org.freedesktop.UDisks2.Manager
  udisks_pid=$mock_pid
  udisks drive "$device" "$1"
}
stop_udisks() {
  kill "$udisks_pid"
  wait "$udisks_pid" 2>/dev/null || true
}
calls_are() { [ "$(udisks calls | paste -sd '|')" = "$1" ]; }
interactive="auth.no_user_interaction=False"
resolved="Manager ResolveDevice path=$device "

power_settings 0
start_program program
ready_and_hidden

# A mounted disc: unmount, then eject.
start_udisks 1
xdotool key super+a
expected="$resolved|sr0 Unmount $interactive|Stand_in_Drive Eject $interactive"
until_true 15 calls_are "$expected" || fail "expected $expected, got: $(udisks calls | paste -sd '|')"

# A refused unmount: no eject, and the program goes on.
stop_udisks
start_udisks 1
udisks refuse-unmount
xdotool key super+a
until_true 15 calls_are "$resolved|sr0 Unmount $interactive" || fail "the refused unmount was not asked: $(udisks calls)"
sleep 1
calls_are "$resolved|sr0 Unmount $interactive" || fail "the drive ejected after a refused unmount: $(udisks calls)"
running "$program_pid" || fail "the program ended after a refused unmount"

# A disc that is not mounted: straight to the eject.
stop_udisks
start_udisks 0
xdotool key super+a
until_true 15 calls_are "$resolved|Stand_in_Drive Eject $interactive" || fail "an unmounted disc was not just ejected: $(udisks calls)"
[ ! -s "$opens" ] || fail "a device was opened while udisks2 ejected: $(paste -sd ' ' "$opens")"

# No udisks2: the kernel's tray command (which a disc image refuses).
stop_udisks
xdotool key super+a
until_true 15 opened sr0 || fail "without udisks2 the tray command did not reach the drive"
opened sr1 && fail "the tray command went to sr1 as well"
running "$program_pid" || fail "the program ended without udisks2"
echo "PASS: unmount then eject through udisks2, a refused unmount stops there, an unmounted disc ejects, no udisks2 falls back to the tray command; sr0 chosen before sr1"
