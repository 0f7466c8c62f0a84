# Sourced by the end-to-end scripts, which define fail() first.

# Starts our own X server and exports DISPLAY: Xvfb picks a free display
# number itself and tells it, so two tests started at once cannot take the
# same one; it does not reset when a program ends, so the next start finds
# it ready. usage: start_xvfb WIDTHxHEIGHT WORK_DIR (sets XVFB_PID)
start_xvfb() {
  rm -f "$2/display"
  Xvfb -displayfd 3 -noreset -screen 0 "$1x24" -nolisten tcp 3>"$2/display" >"$2/xvfb.log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do [ -s "$2/display" ] && break; sleep 0.1; done
  export DISPLAY=:$(head -1 "$2/display")
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"
}

# Polls a command until it succeeds, at most $1 seconds.
wait_for() {
  local limit=$1; shift
  local end=$((SECONDS + limit))
  until "$@"; do
    [ $SECONDS -ge $end ] && return 1
    sleep 0.1
  done
}
