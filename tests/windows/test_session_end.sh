#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Log-off under Wine: `wineboot --end-session` sends WM_QUERYENDSESSION and then WM_ENDSESSION to
# every window of the running clock, as Windows does at log-off and shut-down. The settings are
# saved with the values the program holds, and the program ends.
source "$(dirname "$0")/lib.sh"

folder="$(win_appdata)/Parsenholt/wendimore"
ini="$folder/wendimore.ini"

# One run with the clock alone, one with the settings window beside it (two windows asked).
for both in 0 1; do
  rm -rf "$folder"
  mkdir -p "$folder"
  # Values of our own, and no [PROGRAM] section: only the program's save writes one.
  printf '[OPTION]\r\nLeft0=40\r\nTop0=30\r\nWidth0=180\r\nHeight0=180\r\nLength1=37\r\nShowBoth9=%s\r\n' "$both" >"$ini"

  # Each save writes a temporary file beside the settings file and moves it over; Wine's trace
  # of CreateFileW counts them.
  trace="$WIN_E2E_DIR/trace-$both.log"
  (cd "$WIN_BUILD_DIR" && WINEDEBUG=trace+file LC_ALL=C.UTF-8 wine ./wendimore.exe >/dev/null 2>"$trace") &
  app=$!

  shown() { [ "$(xdotool search --onlyvisible --name '^Wendimore$' 2>/dev/null | wc -l)" -gt "$both" ]; }
  wait_until 30 "" shown
  windows=$(xdotool search --onlyvisible --name '^Wendimore$' 2>/dev/null | wc -l)
  [ "$windows" -gt "$both" ] || fail "ShowBoth9=$both: $windows windows showed"
  # Start-up is over once the windows show; the session ends now.
  sleep 2
  WINEDEBUG=-all timeout 120 wineboot --end-session || fail "ShowBoth9=$both: wineboot --end-session failed"

  # Wine ends a program still there after WM_ENDSESSION, so the process goes either way.
  wait_until 30 "" eval '! is_running "$app"' || fail "ShowBoth9=$both: the program still runs after the end of the session"

  saves=$(grep -c 'trace:file:CreateFileW .*wendimore\.ini\.[0-9]*-[0-9]*\.tmp' "$trace")
  [ "$saves" -ge 1 ] || fail "ShowBoth9=$both: the settings were not saved at the end of the session"
  grep -q '^\[PROGRAM\]' "$ini" || fail "ShowBoth9=$both: no save at the end of the session"
  for value in Length1=37 Left0=40 Top0=30 ShowBoth9=$both; do
    grep -q "^$value" "$ini" || fail "ShowBoth9=$both: the save lost $value"
  done
done

[ "$DRIVE_FAILED" = 0 ] && echo "session end: the settings were saved with the program's values, and the program ended"
rm -rf "$folder"
win_finish
