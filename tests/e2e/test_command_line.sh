# The command line: --help and --version print and end without a display; a mistake prints the
# usage to standard error and ends with status 2; under a Wayland session the clock comes up
# through X11 (XWayland) unless a platform was chosen.
source "$(dirname "$0")/lib.sh"

# run_without_display ARGS...: runs the program with no display at all, so any window it tried
# to open would fail it; output lands in cli.out and cli.err, the status in CLI_STATUS.
run_without_display() {
  env -u DISPLAY -u QT_QPA_PLATFORM timeout 20 "$WENDIMORE" "$@" >"$E2E_DIR/cli.out" 2>"$E2E_DIR/cli.err"
  CLI_STATUS=$?
}

# args | status | what standard output holds | what standard error holds
while IFS='|' read -r args status out err; do
  read -ra argv <<<"$args"
  run_without_display "${argv[@]}"
  [ "$CLI_STATUS" -eq "$status" ] || fail "'$args': status $CLI_STATUS, expected $status; stderr: $(head -c 300 "$E2E_DIR/cli.err")"
  if [ -n "$out" ]; then grep -q -- "$out" "$E2E_DIR/cli.out" || fail "'$args': stdout lacks '$out': $(head -c 300 "$E2E_DIR/cli.out")"
  else [ ! -s "$E2E_DIR/cli.out" ] || fail "'$args': unexpected stdout: $(head -c 300 "$E2E_DIR/cli.out")"; fi
  if [ -n "$err" ]; then grep -q -- "$err" "$E2E_DIR/cli.err" || fail "'$args': stderr lacks '$err': $(head -c 300 "$E2E_DIR/cli.err")"
  else [ ! -s "$E2E_DIR/cli.err" ] || fail "'$args': unexpected stderr: $(head -c 300 "$E2E_DIR/cli.err")"; fi
done <<'CASES'
--help|0|--version||
-h|0|Usage: ||
--help-all|0|Usage: ||
--version|0|^Wendimore [0-9]||
-v|0|^Wendimore [0-9]||
--bogus|2||Unknown option 'bogus'
--bogus|2||Usage: 
clock.set|2||Unexpected argument 'clock.set'
CASES
# Nothing was written anywhere.
left_over=$(find "$XDG_CONFIG_HOME" -mindepth 1)
[ -z "$left_over" ] || fail "the command line created: $left_over"

# A Wayland session whose compositor is not there: without the X11 choice Qt would try Wayland
# and give up; the clock must come up on the X display instead.
start_display
WAYLAND_DISPLAY=wendimore-no-such-compositor XDG_SESSION_TYPE=wayland QT_QPA_PLATFORM= start_app
wait_until 20 "the clock on the X display under a Wayland session" window_is UTILITY "0 0 200 200"
# The desktop matches the windows to the installed entry by their class.
wid=$("$PROBE" windows | awk -F'\t' -v pid="$APP_PID" '$7 == pid { print $1; exit }')
[ -n "$wid" ] && xprop -id "$wid" WM_CLASS | grep -q '"wendimore", "wendimore"' || fail "WM_CLASS: $(xprop -id "$wid" WM_CLASS)"
stop_app TERM 10

finish
