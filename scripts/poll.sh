# until_true SECONDS COMMAND...: polls every 0.05 s until COMMAND succeeds;
# fails when SECONDS have passed. Shared by the test and benchmark scripts.
until_true() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}
