#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starting the program again while it runs, as a keyboard user does from the Start menu or Win+R:
# the second start asks the running clock to come to the front and ends with status 0, leaving one
# clock; with other settings (another folder's portable copy would have its own) it runs beside.
#   bash tests/windows/test_second_start.sh WIN_BUILD_DIR
source "$(dirname "$0")/lib.sh"

folder="$(win_appdata)/Parsenholt/wendimore"
rm -rf "$folder"
mkdir -p "$folder"
printf '[OPTION]\r\nLeft0=40\r\nTop0=30\r\nWidth0=180\r\nHeight0=180\r\nShowBoth9=0\r\n' >"$folder/wendimore.ini"

(cd "$WIN_BUILD_DIR" && LC_ALL=C.UTF-8 exec wine ./wendimore.exe >/dev/null 2>&1) &
CLOCK_PID=$!
if ! clock=$(await_window '^Wendimore$'); then
  fail "the clock did not show"
else
  first=$(clock_processes)
  (cd "$WIN_BUILD_DIR" && LC_ALL=C.UTF-8 exec wine ./wendimore.exe >/dev/null 2>&1) &
  second=$!
  if wait_until 60 "" eval '! is_running "$second"'; then
    wait "$second"
    status=$?
    [ "$status" = 0 ] || fail "the second start ended with status $status"
  else
    fail "the second start still runs beside the first"
  fi
  [ "$(clock_processes)" = "$first" ] || fail "the clocks running are '$(clock_processes | tr '\n' ' ')', not only the first ($first)"
  # The running clock took the keyboard's focus.
  wait_until 20 "" eval '[ "$(xdotool getwindowfocus 2>/dev/null)" = "$clock" ]' ||
    fail "the clock ($clock) does not have the focus after the second start: $(xdotool getwindowfocus 2>/dev/null)"
  close_clock
fi

[ "$DRIVE_FAILED" = 0 ] && echo "second start: the running clock came to the front and the second start ended"
rm -rf "$folder"
win_finish
