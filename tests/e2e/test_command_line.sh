# SPDX-License-Identifier: MIT
# The command line: --help and --version print and end without a display; a mistake prints the
# usage to standard error and ends with status 2; a start without any display says so in one line
# and ends with status 1, unless a platform that needs no display was chosen; under a Wayland
# session the clock comes up through X11 (XWayland) unless a platform was chosen, and without a
# session bus it leaves no bus daemon behind.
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
--help|0|^Settings: .*/config/Parsenholt/wendimore/wendimore.ini$||
--help|0|in Japanese||
-h|0|Usage: ||
--help-all|0|Usage: ||
--version|0|^Wendimore [0-9]||
-v|0|^Wendimore [0-9]||
--bogus|2||Unknown option 'bogus'
--bogus|2||Usage: 
clock.set|2||Unexpected argument 'clock.set'
|1||^wendimore: no display to show the clock on .*-display :0$
-platform xcb|1||no display to show the clock on
CASES
# No display: one line, and nothing else.
run_without_display
[ "$(wc -l <"$E2E_DIR/cli.err")" -eq 1 ] || fail "no display: not one line: $(cat "$E2E_DIR/cli.err")"
XDG_SESSION_TYPE=wayland run_without_display
[ "$CLI_STATUS" -eq 1 ] || fail "a Wayland session without WAYLAND_DISPLAY: status $CLI_STATUS"
# Nothing was written anywhere.
left_over=$(find "$XDG_CONFIG_HOME" -mindepth 1)
[ -z "$left_over" ] || fail "the command line created: $left_over"

# A platform that needs no display still runs the clock, from the command line or the environment;
# it is still running after a while and saves and ends on SIGTERM.
for how in "-platform offscreen" "QT_QPA_PLATFORM=offscreen"; do
  if [ "$how" = "-platform offscreen" ]; then
    env -u DISPLAY -u QT_QPA_PLATFORM "$WENDIMORE" -platform offscreen >"$E2E_DIR/cli.out" 2>"$E2E_DIR/cli.err" &
  else
    env -u DISPLAY QT_QPA_PLATFORM=offscreen "$WENDIMORE" >"$E2E_DIR/cli.out" 2>"$E2E_DIR/cli.err" &
  fi
  APP_PID=$!
  sleep 2
  if is_running "$APP_PID"; then
    stop_app TERM 10 && [ "$APP_STATUS" -eq 0 ] || fail "$how: status $APP_STATUS after SIGTERM"
  else
    wait "$APP_PID"
    fail "$how: ended by itself with status $?: $(head -c 300 "$E2E_DIR/cli.err")"
    APP_PID=""
  fi
done

# A Wayland session whose compositor is not there: without the X11 choice Qt would try Wayland
# and give up; the clock must come up on the X display instead.
start_display
WAYLAND_DISPLAY=wendimore-no-such-compositor XDG_SESSION_TYPE=wayland QT_QPA_PLATFORM= start_app
wait_until 60 "the clock on the X display under a Wayland session" window_is clock "0 0 200 200"
# The desktop matches the windows to the installed entry by their class.
wid=$(program_windows "$APP_PID" | cut -f 1 | head -n 1)
[ -n "$wid" ] && xprop -id "$wid" WM_CLASS | grep -q '"wendimore", "wendimore"' || fail "WM_CLASS: $(xprop -id "$wid" WM_CLASS)"
stop_app TERM 10

# No session bus was named (lib.sh unsets it, and the private runtime folder has no bus socket):
# D-Bus must not have started one through dbus-launch for this display, which would outlive the
# program. Such a daemon carries the program's private HOME in its environment.
for pid in $(pgrep -x dbus-daemon) $(pgrep -x dbus-launch); do
  if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "HOME=$HOME"; then
    fail "a bus daemon outlived the program: $pid $(tr '\0' ' ' <"/proc/$pid/cmdline")"
    kill "$pid"
  fi
done
[ ! -e "$HOME/.dbus" ] || fail "a session bus was launched for the display: $(find "$HOME/.dbus")"

finish
