# Sourced by the checks that run a real desktop session as root: a system
# user made for the check, with no home and no login, removed afterwards
# with everything it left in the shared temporary folders.
#
# add_throwaway_user NAME: adds the user and removes it when the script
# ends. The user's processes all come from the check: the cases end theirs,
# and what outlives them is ended by its id. Ended processes wait to be
# reaped by init and do not count.
source "$(dirname "${BASH_SOURCE[0]}")/poll.sh"

add_throwaway_user() {
  throwaway_user=$1
  useradd --system --user-group --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$throwaway_user"
  trap remove_throwaway_user EXIT
}
throwaway_processes() { ps -u "$throwaway_user" -o pid=,stat= 2>/dev/null | awk '$2 !~ /^Z/ { print $1 }'; }
remove_throwaway_user() {
  local pid
  until_true 10 test -z "$(throwaway_processes)" ||
    for pid in $(throwaway_processes); do kill "$pid" 2>/dev/null || true; done
  until_true 10 test -z "$(throwaway_processes)" || echo "processes of $throwaway_user did not end: $(throwaway_processes)" >&2
  find /tmp /var/tmp /dev/shm -xdev -depth -user "$throwaway_user" -delete 2>/dev/null || true
  userdel "$throwaway_user" || echo "could not remove the user $throwaway_user" >&2
}
# readable_by_throwaway_user FILE...: fails when the user cannot read one.
readable_by_throwaway_user() {
  local file
  for file in "$@"; do
    runuser -u "$throwaway_user" -- test -r "$file" || { echo "$throwaway_user cannot read $file" >&2; return 1; }
  done
}
