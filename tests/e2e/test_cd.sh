#!/usr/bin/env bash
# The CD hotkeys through real X key events, with a stand-in drive and disc
# (TALLOWICK_TEST_CD_DRIVE) and a stand-in media player on PATH: auto-play
# plays the disc that is in at start, Win + P plays the next tracks with the
# track's path as the player's one argument, Win + A / Win + S report the
# tray on the status line (read through AT-SPI), and a changed disc plays
# on. Usage: test_cd.sh PATH_TO_TALLOWICK
set -euo pipefail
source "$(dirname "$0")/lib.sh"
require_tools xdotool

start_display
fresh_home
start_accessibility

# The stand-in system: the driver's drive list, a device file whose size is
# the disc's, and a mount table that mounts it where no shell may touch it.
drive="$e2e_work/drive"
disc="$drive/disc; \$(touch pwned) 'it' \"is\" \`touch pwned\`"
mkdir -p "$drive/dev" "$disc/MPEGAV"
touch "$drive/tallowick-test-cd-drive"
printf 'CD-ROM information\n\ndrive name:\t\tsr0\n' >"$drive/info"
head -c 4096 /dev/zero >"$drive/dev/sr0"
printf '%s %s iso9660 ro 0 0\n' "$drive/dev/sr0" "${disc// /\\040}" >"$drive/mounts"
touch "$disc/MPEGAV/AVSEQ02.DAT" "$disc/MPEGAV/AVSEQ01.DAT"
export TALLOWICK_TEST_CD_DRIVE="$drive"

# The stand-in for the system's media player: the first of the known players
# on PATH. It writes down how many arguments it got and the first one.
played="$e2e_work/played.txt"
mkdir -p "$e2e_work/bin"
cat >"$e2e_work/bin/mpv" <<SCRIPT
#!/bin/sh
printf '%s [%s]\n' "\$#" "\$1" >>"$played"
SCRIPT
chmod +x "$e2e_work/bin/mpv"
export PATH="$e2e_work/bin:$PATH"
touch "$played"

plays() { wc -l <"$played"; }
played_at_least() { [ "$(plays)" -ge "$1" ]; }
expect_play() {
  until_true 15 played_at_least "$1" || fail "play $1 did not start (plays: $(cat "$played"))"
  [ "$(sed -n "${1}p" "$played")" = "1 [$disc/MPEGAV/$2]" ] ||
    fail "play $1 was not $2 as one argument: $(sed -n "${1}p" "$played")"
}

cd "$e2e_work"
watch_status
start_program program
until_true 15 main_window_open || fail "the main window did not open on the first run"
until_true 10 status_seen "Auto play VCD is activated." || fail "auto-play was not activated by the default settings"
expect_play 1 AVSEQ01.DAT

xdotool key super+p
expect_play 2 AVSEQ02.DAT
xdotool key super+p
expect_play 3 AVSEQ01.DAT

xdotool key super+a
until_true 10 status_seen "CD tray is ejected." || fail "Win + A did not report the ejected tray"
xdotool key super+s
until_true 10 status_seen "CD tray is closed." || fail "Win + S did not report the closed tray"

# Another disc of another size: auto-play notices it and plays on.
head -c 8192 /dev/zero >"$drive/dev/sr0.new"
mv "$drive/dev/sr0.new" "$drive/dev/sr0"
expect_play 4 AVSEQ02.DAT
sleep 2 # two more checks of the stand-in drive, which has not changed
[ "$(plays)" = 4 ] || fail "an unchanged disc played again: $(cat "$played")"

running "$program_pid" || fail "the program ended"
[ -z "$(find "$e2e_work" / -maxdepth 1 -name pwned 2>/dev/null)" ] || fail "a shell interpreted a path"
echo "PASS: auto-play at start, Win + P twice, tray reports, a changed disc played on"
