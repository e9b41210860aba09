#!/usr/bin/env bash
# What a screen reader finds in the program's windows, read through AT-SPI on
# a private accessibility bus: the main window with its title bar, its tabs
# (the picked one selected) and its status line on every page, the hotkey
# dialog and the warning window, whose buttons it can also press. Each tree
# is written to the artifacts as a_tree_*.txt. Usage: test_accessibility.sh PATH_TO_TALLOWICK
set -euo pipefail
source "$(dirname "$0")/lib.sh"
require_tools xdotool

start_display
fresh_home
start_accessibility
# A power action can never reach this machine: the system bus is a socket
# that nobody serves.
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$e2e_work/no_system_bus"
watch_status

start_program program
until_true 15 main_window_open || fail "the main window did not open on the first run"
read -r wx wy _ _ <<<"$(window_geometry "$(main_window)")"
dump_accessible a_tree_main_welcome Tallowick

# in_tree FILE PATTERN: a line of the dumped tree matches the pattern.
in_tree() { grep -qE -- "$2" "${TALLOWICK_ARTIFACTS:-$e2e_work}/$1.txt"; }
in_tree a_tree_main_welcome "^\[frame\] 'Tallowick'" || fail "the main window is not a frame named Tallowick"
# AT-SPI has no title bar role: the title bar is read as a text.
in_tree a_tree_main_welcome "^  \[text\] 'Tallowick v1.0 By Marrowvane'" || fail "the title bar does not read its caption"
selected_tabs() { grep -E "^ *\[page tab\] .* selected" "${TALLOWICK_ARTIFACTS:-$e2e_work}/$1.txt" | sed -E "s/^ *\[page tab\] '([^']*)'.*/\1/"; }

captions=("Volume Control" "Shutdown" "App Shortcuts" "Compact Disk" "Timer" "Startup" "Miscellaneous" "About")
# No sound server is reachable here.
statuses=("Sound card is not installed in your system." "Edit shutdown hotkeys."
  "Add or remove application shortcuts." "CD ROM options." "Timer options." "Startup settings."
  "Miscellaneous options." "About.")
[ -z "$(selected_tabs a_tree_main_welcome)" ] || fail "a tab is selected before any was picked"
for i in 0 1 2 3 4 5 6 7; do
  # The tabs are 30 pixels high, the first centred at 58, 82.
  click_at $((wx + 58)) $((wy + 82 + 30 * i))
  until_true 10 status_seen "${statuses[$i]}" || fail "the status line did not read \"${statuses[$i]}\": $(cat "$status_file")"
  tree=a_tree_main_page$((i + 1))
  dump_accessible "$tree" Tallowick
  [ "$(selected_tabs "$tree")" = "${captions[$i]}" ] ||
    fail "with page ${captions[$i]} picked the selected tabs are: $(selected_tabs "$tree")"
  in_tree "$tree" "^ *\[status bar\] '${statuses[$i]}'" || fail "the status bar of page ${captions[$i]} is missing"
done
in_tree a_tree_main_page8 "^ *\[push button\] 'Exit'" || fail "no Exit button"
in_tree a_tree_main_page5 "^ *\[text\] '[0-9]{2}'" || fail "the Timer page's time boxes are not read by their text"

# The hotkey dialog, from the Shutdown page's first hotkey box; its Cancel
# pressed by the screen reader.
click_at $((wx + 58)) $((wy + 82 + 30))
shown_twice() { [ "$(status_count "Edit shutdown hotkeys.")" -ge 2 ]; }
until_true 10 shown_twice || fail "the Shutdown page did not open again"
click_at $((wx + 340)) $((wy + 90))
dialog_open() { xdotool search --onlyvisible --name '^Select Hot Key$' >/dev/null 2>&1; }
until_true 15 dialog_open || fail "clicking the hotkey box opened no dialog"
dump_accessible a_tree_hotkey_dialog "Select Hot Key"
in_tree a_tree_hotkey_dialog "^\[frame\] 'Select Hot Key'" || fail "the dialog is not named by its title"
in_tree a_tree_hotkey_dialog "^ *\[push button\] 'Set'" || fail "the dialog's Set button is missing"
until_true 10 a11y press "Select Hot Key" Cancel || fail "the dialog's Cancel could not be pressed"
until_true 15 eval '! dialog_open' || fail "Cancel pressed through accessibility did not close the dialog"

# The warning window of Ctrl + Alt + Z: its title bar names the action, its
# progress bar counts; Cancel pressed by the screen reader ends it.
xdotool key ctrl+alt+z
until_true 15 warning_open || fail "Ctrl + Alt + Z opened no warning window"
warning_title=""
until_true 10 read_warning_title || fail "the warning window has no title bar for a screen reader"
[ "$warning_title" = "Shutdown  Warning ..." ] || fail "the warning window's title bar reads \"$warning_title\""
dump_accessible a_tree_warning Warning
in_tree a_tree_warning "^ *\[progress bar\] .*value=[0-9]+" || fail "the warning's progress bar has no value"
in_tree a_tree_warning "^ *\[push button\] 'Cancel Shutdown'" || fail "the warning's Cancel button is missing"
until_true 10 a11y press Warning "Cancel Shutdown" || fail "the warning's Cancel could not be pressed"
until_true 15 eval '! warning_open' || fail "Cancel pressed through accessibility did not close the warning"
running "$program_pid" || fail "the program ended"
echo "PASS: main window on 8 pages, hotkey dialog and warning window read and operated through AT-SPI"
