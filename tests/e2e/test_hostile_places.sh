#!/usr/bin/env bash
# The settings file, its folder, the autostart entry and the lock in places
# another user or a killed save has touched: leftovers go at start, the lock
# falls back to the settings folder, the user's own links are followed, and
# files that cannot be read or places another user controls are reported and
# left as they are. Places made by a second user need root; without it those
# cases are skipped with a note.
# Usage: test_hostile_places.sh PATH_TO_TALLOWICK
set -euo pipefail
source "$(dirname "$0")/lib.sh"
require_tools xdotool
unset QT_LOGGING_RULES

start_display

other_user=4321
stop_program() {
  kill "$program_pid"
  wait "$program_pid" 2>/dev/null || true
}
# Before the first show of the main window, a wide window of the program is a
# message box.
message_box_shown() { main_window_visible; }
close_message_box() {
  local w
  w=$(main_window)
  xdotool windowfocus --sync "$w" key Return
  until_true 30 main_window_hidden || fail "the message box did not close"
}
# expect_message LOGNAME WHAT: starts the program, which must show a message
# box, closes it and checks that the program runs on.
expect_message() {
  start_program "$1"
  until_true 60 message_box_shown || fail "no message about $2"
  close_message_box
  running "$program_pid" || fail "the program ended after the message about $2"
}
settings_text=$'[Startup]\n0=1\n1=True\n'

# Leftovers of killed saves go, the lock lives in the settings folder when no
# runtime folder is set, and a value the loader replaces prints nothing.
fresh_home leftovers
unset XDG_RUNTIME_DIR
settings=$(settings_file)
mkdir -p "$(dirname "$settings")"
printf '[Startup]\n0=abc\n1=True\n' >"$settings"
leftover="$(dirname "$settings")/.Tallowick.ini.123456.tmp"
printf 'half a file' >"$leftover"
start_program leftovers
first_pid=$program_pid
until_true 60 test ! -e "$leftover" || fail "the leftover of a killed save stayed"
until_true 30 test -e "$(dirname "$settings")/tallowick.lock" || fail "no lock in the settings folder"
start_program second
wait_exit "$program_pid" 30
[ "$exit_status" = 0 ] || fail "the second copy ended with $exit_status"
program_pid=$first_pid
running "$program_pid" || fail "the first copy ended"
stop_program
grep -q "default for" "$e2e_work/leftovers.log" && fail "debug lines by default: $(cat "$e2e_work/leftovers.log")"

# A dangling link of the user's own gets its target created; the link stays.
fresh_home dangling
settings=$(settings_file)
mkdir -p "$(dirname "$settings")" "$HOME/dotfiles"
ln -s "$HOME/dotfiles/Tallowick.ini" "$settings"
start_program dangling
until_true 60 main_window_visible || fail "no first run through a dangling link"
[ -L "$settings" ] || fail "the link was replaced"
grep -qx '0=Win + 2' "$HOME/dotfiles/Tallowick.ini" || fail "the link's target holds no defaults"
stop_program

# A settings file that cannot be read (a FIFO) is reported and stays.
fresh_home fifo
settings=$(settings_file)
mkdir -p "$(dirname "$settings")"
mkfifo "$settings"
expect_message fifo "a FIFO as settings file"
[ -p "$settings" ] || fail "the FIFO was replaced"
[ ! -e "$XDG_CONFIG_HOME/autostart/tallowick.desktop" ] || fail "the autostart entry changed"
stop_program

# A folder in the settings file's place, a link of the user's own into a
# folder that does not exist, and a file over the size limit: each is
# reported, the program runs on its defaults, and nothing is written there.
# unusable_settings NAME WHAT MAKE UNCHANGED: MAKE puts the thing at the
# settings file's path, UNCHANGED tells afterwards that it is as it was.
unusable_settings() {
  fresh_home "$1"
  settings=$(settings_file)
  mkdir -p "$(dirname "$settings")"
  "$3" "$settings"
  expect_message "$1" "$2"
  "$4" "$settings" || fail "$2 was changed"
  [ ! -e "$XDG_CONFIG_HOME/autostart/tallowick.desktop" ] || fail "the autostart entry changed with $2"
  stop_program
}
make_folder() { mkdir "$1"; }
empty_folder() { [ -d "$1" ] && [ -z "$(ls -A "$1")" ]; }
unusable_settings folder "a folder as settings file" make_folder empty_folder

link_into_missing_folder() { ln -s "$HOME/gone/Tallowick.ini" "$1"; }
link_still_dangling() { [ -L "$1" ] && [ ! -e "$HOME/gone" ]; }
unusable_settings missing_folder "a link into a missing folder" link_into_missing_folder link_still_dangling

make_large_file() {
  { printf '%s' "$settings_text"; head -c $((5 * 1024 * 1024)) /dev/zero | tr '\0' '#'; } >"$1"
  stat -c '%s %Y %i' "$1" >"$e2e_work/large_before"
}
large_file_unchanged() { [ "$(stat -c '%s %Y %i' "$1")" = "$(cat "$e2e_work/large_before")" ]; }
unusable_settings too_large "a settings file over the size limit" make_large_file large_file_unchanged

# With a FIFO in the lock's place no copy holds the lock and two copies
# run: the second leaves the first one's socket, and neither removes what
# looks like a killed save, which may be the other copy's save under way.
fresh_home fifo_lock
settings=$(settings_file)
mkdir -p "$(dirname "$settings")"
printf '%s' "$settings_text" >"$settings"
mkfifo "$XDG_RUNTIME_DIR/tallowick.lock"
half_save="$(dirname "$settings")/.Tallowick.ini.654321.tmp"
printf 'half a save' >"$half_save"
start_program fifo_lock_first
first_pid=$program_pid
until_true 60 test -S "$XDG_RUNTIME_DIR/tallowick.socket" || fail "the first copy did not listen"
socket_before=$(stat -c %i "$XDG_RUNTIME_DIR/tallowick.socket")
start_program fifo_lock_second
until_true 60 grep -q "another copy listens" "$e2e_work/fifo_lock_second.log" ||
  fail "the second copy did not report the first one's socket: $(cat "$e2e_work/fifo_lock_second.log")"
running "$program_pid" || fail "the second copy ended"
[ "$(stat -c %i "$XDG_RUNTIME_DIR/tallowick.socket")" = "$socket_before" ] || fail "the first copy's socket was replaced"
[ -e "$half_save" ] || fail "a save that may be under way was removed"
[ -p "$XDG_RUNTIME_DIR/tallowick.lock" ] || fail "the FIFO in the lock's place changed"
grep -q "cannot take the lock" "$e2e_work/fifo_lock_first.log" || fail "the unusable lock was not reported"
grep -q "another user" "$e2e_work/fifo_lock_first.log" && fail "a FIFO of the user's own was called another user's"
stop_program
program_pid=$first_pid
stop_program

# A settings folder that others can write is reported and left alone.
fresh_home shared
settings=$(settings_file)
mkdir -p "$(dirname "$settings")"
printf '%s' "$settings_text" >"$settings"
chmod 0777 "$(dirname "$settings")"
expect_message shared "a settings folder others can write"
[ "$(cat "$settings")" = "${settings_text%$'\n'}" ] || fail "the settings file changed: $(cat "$settings")"
stop_program

# A settings file of the user's own that others can write is reported and
# left alone: anyone could have planted application hotkeys in it.
fresh_home writable_file
settings=$(settings_file)
mkdir -p "$(dirname "$settings")"
printf '%s' "$settings_text" >"$settings"
chmod 0666 "$settings"
expect_message writable_file "a settings file others can write"
[ "$(cat "$settings")" = "${settings_text%$'\n'}" ] || fail "the settings file changed: $(cat "$settings")"
stop_program

if [ "$(id -u)" != 0 ]; then
  echo "NOTE: not root, so no links, files or folders of a second user were tried"
else
  # A link that another user planted is not written through.
  fresh_home planted
  settings=$(settings_file)
  mkdir -p "$(dirname "$settings")"
  printf 'precious\n' >"$e2e_work/victim"
  ln -s "$e2e_work/victim" "$settings"
  chown -h "$other_user:$other_user" "$settings"
  expect_message planted "another user's link"
  [ "$(cat "$e2e_work/victim")" = precious ] || fail "the link's target was written"
  stop_program

  # Another user's file that anyone may write, reached through the user's
  # own link, plants no application hotkeys.
  fresh_home theirs
  settings=$(settings_file)
  mkdir -p "$(dirname "$settings")"
  printf '%s[App]\n0=Planted,/bin/true,Ctrl + Alt + N,\n' "$settings_text" >"$e2e_work/theirs.ini"
  chown "$other_user:$other_user" "$e2e_work/theirs.ini"
  chmod 0666 "$e2e_work/theirs.ini"
  ln -s "$e2e_work/theirs.ini" "$settings"
  expect_message theirs "another user's settings file"
  grep -q Planted "$e2e_work/theirs.ini" || fail "the other user's file was written"
  stop_program

  # An autostart folder of another user gets no entry.
  fresh_home autostart
  settings=$(settings_file)
  mkdir -p "$(dirname "$settings")" "$XDG_CONFIG_HOME/autostart"
  printf '%s' "$settings_text" >"$settings"
  chown "$other_user:$other_user" "$XDG_CONFIG_HOME/autostart"
  expect_message autostart "another user's autostart folder"
  [ -z "$(ls -A "$XDG_CONFIG_HOME/autostart")" ] || fail "something was written to the autostart folder"
  stop_program
fi
echo "PASS: leftovers removed, lock in the settings folder, own links followed, hostile places refused, unusable settings places and locks reported and left alone"
