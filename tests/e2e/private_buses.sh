# Private buses for the tests of the program's D-Bus services: a system bus
# (with a mocked login manager on request) and a session bus.
# Source after lib.sh. Every mock is reached only through the addresses set
# here, inside the test's work directory; private_bus_only refuses to go on
# otherwise.

dbus_python=/usr/bin/python3
"$dbus_python" -c 'import dbusmock' 2>/dev/null || fail "python3-dbusmock is missing (scripts/install-deps.sh installs it)"

# start_bus NAME: a bus daemon on a socket in the work directory; its
# address is in $bus_address, its pid in $bus_pid.
start_bus() {
  local socket="$e2e_work/$1_bus_socket"
  dbus-daemon --session --nofork --address="unix:path=$socket" >"$e2e_work/$1_bus.log" 2>&1 &
  bus_pid=$!
  e2e_pids+=("$bus_pid")
  bus_address="unix:path=$socket"
  until_true 10 test -S "$socket" || fail "the private $1 bus did not start"
}

start_system_bus() {
  start_bus system
  system_bus_pid=$bus_pid
  export DBUS_SYSTEM_BUS_ADDRESS=$bus_address
}

# The mocked login manager on the system bus.
start_logind() {
  "$dbus_python" -m dbusmock --system --template logind >"$e2e_work/logind.log" 2>&1 &
  e2e_pids+=($!)
  until_true 20 logind calls >/dev/null 2>&1 || fail "the mock login manager did not start"
  logind_started=1
}

start_session_bus() {
  start_bus session
  session_bus_pid=$bus_pid
  export DBUS_SESSION_BUS_ADDRESS=$bus_address
}

# logind COMMAND [ARGS]: talks to the mock login manager (see dbus_mock.py).
logind() {
  "$dbus_python" "$e2e_dir/dbus_mock.py" "$DBUS_SYSTEM_BUS_ADDRESS" org.freedesktop.login1 \
    /org/freedesktop/login1 "$@"
}

# Refuses to go on unless both buses are the test's own (or absent) and a
# login manager that was started is the mock.
private_bus_only() {
  case "$DBUS_SYSTEM_BUS_ADDRESS" in
    "unix:path=$e2e_work/"*) ;;
    *) fail "refusing to run: the system bus address is not the private one" ;;
  esac
  case "$DBUS_SESSION_BUS_ADDRESS" in
    "unix:path=$e2e_work/"* | disabled:) ;;
    *) fail "refusing to run: the session bus address is not the private one" ;;
  esac
  [ -z "${logind_started:-}" ] || logind clear || fail "refusing to run: the login manager on the bus is not the mock"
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
