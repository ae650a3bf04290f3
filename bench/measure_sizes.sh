#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures what large sizes cost the whole program: the time from start until the clock window is
# mapped with a stored size of 200 x 200 and of 100000 x 100000, and the time a burst of 600 wheel
# notches takes to be worked off (from the first notch until the clock stands at the desktop's size).
#   bench/measure_sizes.sh [RUNS]
# Runs build/wendimore on its own 1920 x 1080 Xvfb display with a private configuration folder.
set -euo pipefail
source "$(dirname "$0")/../scripts/lib/build.sh"
source "$WENDIMORE_ROOT/scripts/lib/drive.sh"
RUNS=${1:-3}
PROBE="$BUILD_DIR/tools/wendimore_probe"

HOME_DIR=$(mktemp -d)
APP_PID=""
trap '[ -n "$APP_PID" ] && kill $APP_PID 2>/dev/null; kill $XVFB_PID 2>/dev/null; rm -rf "$HOME_DIR"' EXIT
XVFB_SCREEN=1920x1080x24 start_xvfb
INI="$HOME_DIR/Parsenholt/wendimore/wendimore.ini"
mkdir -p "$(dirname "$INI")"

now_ms() { echo $(( ${EPOCHREALTIME/./} / 1000 )); }

clock_geometry() {
  program_window "$APP_PID" clock
}
clock_has() {
  [ "$(clock_geometry)" = "$1" ]
}

# await GEOMETRY: polls until the clock window has it.
await() {
  WAIT_INTERVAL=0.01 wait_until 60 "" clock_has "$1" && return 0
  echo "timed out waiting for $1 (have $(clock_geometry))" >&2
  cat "$HOME_DIR/app.err" >&2
  is_running "$APP_PID" || echo "the program ended" >&2
  exit 1
}

start_clock() {
  XDG_CONFIG_HOME="$HOME_DIR" "$BUILD_DIR/wendimore" >/dev/null 2>"$HOME_DIR/app.err" &
  APP_PID=$!
}

stop_clock() {
  kill -TERM "$APP_PID"
  wait "$APP_PID" || true
  APP_PID=""
}

for size in 200 100000; do
  for run in $(seq 1 "$RUNS"); do
    printf '[OPTION]\r\nWidth0=%s\r\nHeight0=%s\r\nShowBoth9=0\r\n' "$size" "$size" >"$INI"
    begin=$(now_ms)
    start_clock
    bounded=$(( size < 1080 ? size : 1080 ))
    await "0 0 $(( size < 1920 ? size : 1920 )) $bounded"
    echo "start-up, stored $size x $size: $(( $(now_ms) - begin )) ms until mapped"
    stop_clock
  done
done

for run in $(seq 1 "$RUNS"); do
  rm -f "$INI"
  printf '[OPTION]\r\nShowBoth9=0\r\n' >"$INI"
  start_clock
  await "0 0 200 200"
  xdotool mousemove 100 100
  begin=$(now_ms)
  xdotool click --repeat 600 --delay 0 4
  sent=$(now_ms)
  await "0 0 1920 1080"
  echo "600 wheel notches: sent in $(( sent - begin )) ms, worked off $(( $(now_ms) - begin )) ms after the first"
  stop_clock
done
