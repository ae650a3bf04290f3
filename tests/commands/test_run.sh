# SPDX-License-Identifier: MIT
# What a newcomer types first: scripts/run on a machine without a display. It builds the program
# without the tests, starts the clock on a virtual display and says so, saves a screenshot that
# shows the clock and keeps the clock running; Ctrl+C lets the clock save its settings and leaves
# nothing running.
#   bash test_run.sh
set -u
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
source "$ROOT/scripts/lib/drive.sh"

WORK=$(mktemp -d "${TMPDIR:-/tmp}/wendimore-run.XXXXXX")
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
BUILD_RUN="$ROOT/build-run"
LOG="$WORK/run.log"
RUN_PID=""
cleanup() {
  [ -n "$RUN_PID" ] && kill -KILL -- "-$RUN_PID" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

# Its own session, as a terminal gives a command its own process group: Ctrl+C goes to the group.
setsid bash "$ROOT/scripts/run" >"$LOG" 2>&1 &
RUN_PID=$!
announced() { grep -q '^Wendimore keeps running' "$LOG"; }
# The first build takes minutes; a later one seconds.
if ! wait_until 1200 "" eval 'announced || ! is_running "$RUN_PID"' || ! announced; then
  cat "$LOG" >&2
  die "FAIL: scripts/run did not announce a running clock"
fi

grep -q '^No display found: running Wendimore on the virtual display :[0-9]* (Xvfb)\.$' "$LOG" ||
  fail "scripts/run did not say it uses a virtual display"
grep -q 'BUILD_TESTING:BOOL=OFF' "$BUILD_RUN/CMakeCache.txt" || fail "scripts/run built with the tests"
grep -Eq '^(GTest|benchmark)_DIR' "$BUILD_RUN/CMakeCache.txt" && fail "scripts/run looked for the test stack"

export DISPLAY
DISPLAY=$(sed -n 's/^No display found: running Wendimore on the virtual display \(:[0-9]*\) (Xvfb)\.$/\1/p' "$LOG")
PROBE="$BUILD_RUN/tools/wendimore_probe"
APP_PID=$(pgrep -g "$RUN_PID" -x wendimore | head -n 1)
XVFB=$(tr -d ' ' <"/tmp/.X${DISPLAY#:}-lock" 2>/dev/null)
is_running "$APP_PID" || fail "the clock does not keep running"

# The screenshot shows the clock where its window is: the face's white, the frame's blue and the
# second hand's red.
SCREENSHOT="$BUILD_RUN/screenshot.png"
grep -qF "Screenshot of the clock on the virtual display: $SCREENSHOT" "$LOG" || fail "no screenshot announced"
read -r x y w h <<<"$(program_window "$APP_PID" clock)"
if [ -z "${h:-}" ]; then
  fail "no clock window on $DISPLAY"
else
  colours=$("$PROBE" colours "$SCREENSHOT" "$x" "$y" "$w" "$h" | awk '{ print $1 }')
  for colour in FFFFFF 4FBFFF FF0000; do
    grep -qx "$colour" <<<"$colours" || fail "the screenshot shows no $colour where the clock is: $(tr '\n' ' ' <<<"$colours")"
  done
fi

kill -INT -- "-$RUN_PID"
wait_until 30 "scripts/run to end after Ctrl+C" eval '! is_running "$RUN_PID"'
wait "$RUN_PID" 2>/dev/null
INI="$XDG_CONFIG_HOME/Parsenholt/wendimore/wendimore.ini"
grep -q '^LastClose=' "$INI" 2>/dev/null || fail "the clock did not save its settings on Ctrl+C"
left=$(pgrep -g "$RUN_PID")
[ -z "$left" ] || fail "still running after Ctrl+C: $(ps -o pid=,comm= -p "$left" | tr '\n' ' ')"
[ -z "$XVFB" ] || ! is_running "$XVFB" || fail "the virtual display $DISPLAY still runs after Ctrl+C"
RUN_PID=""

if [ "$DRIVE_FAILED" -ne 0 ]; then
  cat "$LOG" >&2
  exit 1
fi
echo "PASS: scripts/run built the program without the tests, showed the clock on $DISPLAY, kept it running and saved on Ctrl+C"
