# Private buses for the tests of the program's D-Bus services: a system bus
# (with a mocked login manager on request) and a session bus, each a socket
# in the test's work directory, and neither starting any installed service
# (see private_bus_config in lib.sh). own_bus.py holds the rule of what counts as
# the test's own bus; own_bus, start_mock, private_bus_only and the Python
# helpers refuse to go on with any other bus.
# Source after lib.sh.

dbus_python=/usr/bin/python3
require_tools dbus-daemon dbus-send
"$dbus_python" -c 'import dbusmock' 2>/dev/null || fail "python3-dbusmock is missing (scripts/install-deps.sh installs it)"

# start_bus session|system: a bus daemon of that type on a socket in the
# work directory; its address is in $bus_address, its pid in $bus_pid.
start_bus() {
  local socket="$e2e_work/$1_bus_socket"
  dbus-daemon --config-file="$(private_bus_config "$1")" --nofork --address="unix:path=$socket" \
    >"$e2e_work/$1_bus.log" 2>&1 &
  bus_pid=$!
  e2e_pids+=("$bus_pid")
  bus_address="unix:path=$socket"
  until_true 10 test -S "$socket" || fail "the private $1 bus did not start"
}

# The system bus of the test's own: from now on DBUS_SYSTEM_BUS_ADDRESS
# names it, for the program and for every mock.
start_system_bus() {
  start_bus system
  system_bus_pid=$bus_pid
  export DBUS_SYSTEM_BUS_ADDRESS=$bus_address
}

start_session_bus() {
  start_bus session
  session_bus_pid=$bus_pid
  export DBUS_SESSION_BUS_ADDRESS=$bus_address
}

# own_bus ADDRESS: fails the test unless ADDRESS is the test's own bus.
own_bus() { "$dbus_python" "$e2e_dir/own_bus.py" "$1" || fail "refusing to run: $1 is not the test's own bus"; }

# start_mock LOGNAME system|session DBUSMOCK_ARGS...: python3-dbusmock on
# that bus, once the bus is seen to be the test's own; returns when the
# mock owns its name (the name of its template, or the first of its
# arguments). Its pid is in $mock_pid.
start_mock() {
  local log=$1 bus=$2 address name
  shift 2
  case $bus in
    system) address=$DBUS_SYSTEM_BUS_ADDRESS ;;
    session) address=$DBUS_SESSION_BUS_ADDRESS ;;
    *) fail "start_mock: no bus named $bus" ;;
  esac
  own_bus "$address"
  case $1 in
    --template) name=$(mock_template_name "$2") ;;
    *) name=$1 ;;
  esac
  "$dbus_python" -m dbusmock "--$bus" "$@" >"$e2e_work/$log.log" 2>&1 &
  mock_pid=$!
  e2e_pids+=("$mock_pid")
  # The mock serves calls only once its objects are made, after it took
  # the name; calls that come earlier wait for it.
  until_true 20 bus_has_owner "$address" "$name" || fail "the stand-in $name ($log) did not start"
}

# mock_template_name TEMPLATE: the bus name a dbusmock template takes.
mock_template_name() {
  "$dbus_python" -c 'import importlib, sys; print(importlib.import_module("dbusmock.templates." + sys.argv[1]).BUS_NAME)' "$1"
}

# The mocked login manager on the system bus.
start_logind() {
  start_mock logind system --template logind
  logind_started=1
}

# logind COMMAND [ARGS]: talks to the mock login manager (see dbus_mock.py).
logind() {
  "$dbus_python" "$e2e_dir/dbus_mock.py" "$DBUS_SYSTEM_BUS_ADDRESS" org.freedesktop.login1 \
    /org/freedesktop/login1 "$@"
}

# Refuses to go on unless both buses are the test's own (the session bus
# may be switched off) and a login manager that was started is the mock.
private_bus_only() {
  own_bus "$DBUS_SYSTEM_BUS_ADDRESS"
  [ "$DBUS_SESSION_BUS_ADDRESS" = disabled: ] || own_bus "$DBUS_SESSION_BUS_ADDRESS"
  [ -z "${logind_started:-}" ] || logind clear || fail "refusing to run: the login manager on the bus is not the mock"
}

# start_on_private_buses [PART...]: the opening of a test of the D-Bus
# services: a display, a fresh home and a system bus of the test's own, then
# the parts named, in order: logind (the mocked login manager),
# session_bus (a session bus of the test's own) or accessibility (the
# accessibility bus, whose session bus the program then uses); last,
# private_bus_only.
start_on_private_buses() {
  local part
  start_display
  fresh_home
  start_system_bus
  for part in "$@"; do
    case $part in
      logind) start_logind ;;
      session_bus) start_session_bus ;;
      accessibility) start_accessibility ;;
      *) fail "start_on_private_buses: no part named $part" ;;
    esac
  done
  private_bus_only
}

# logind_calls_of METHOD: how often the mock login manager was called so.
logind_calls_of() { logind calls | grep -c "^$1\( \|$\)" || true; }
logind_called() { [ "$(logind_calls_of "$1")" = "$2" ]; }

# power_settings WARN [EXTRA LINE...]: a settings file with the default
# power hotkeys (Shutdown Ctrl + Alt + Z, Reboot X, Logoff L, Standby C),
# the warning window ticked (1) or clear (0), and any extra lines.
power_settings() {
  local warn=$1
  shift
  mkdir -p "$(dirname "$(settings_file)")"
  printf '%s\n' '[VolumeControl]' '0=Win + 2' '1=Win + 1' '2=5' '3=3' '4=2' \
    '[Shutdown]' '0=Ctrl + Alt + Z' '1=Ctrl + Alt + X' '2=Ctrl + Alt + L' '3=Ctrl + Alt + C' "4=$warn" \
    '[CD]' '0=Win + A' '1=Win + S' '2=Win + P' '3=1' '[Timer]' '0=000000' '1=2' \
    '2=Click here to selct application' '[Startup]' '0=0' '1=True' '[Misc]' '0=True' \
    '1=Click here to select player' "$@" >"$(settings_file)"
}
