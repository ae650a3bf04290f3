# SPDX-License-Identifier: MIT
# Driving the program from a script: failing with a message, waiting for a condition with a deadline,
# a private virtual display, and the program's windows as the display lists them. Sourced, not run,
# by scripts/run, the end-to-end tests, the Windows checks and the benchmarks.
#
# The windows are read through the probe (tools/probe.cpp), named by PROBE.

DRIVE_FAILED=0

# fail MESSAGE: reports a failed check; the script goes on and ends non-zero (see DRIVE_FAILED).
fail() {
  echo "FAIL: $*" >&2
  DRIVE_FAILED=1
}

# die MESSAGE: says what went wrong and ends the script.
die() {
  echo "$*" >&2
  exit 1
}

# wait_until SECONDS WHAT COMMAND...: runs COMMAND until it succeeds; after SECONDS it fails with
# WHAT, or just returns 1 when WHAT is empty. It looks every WAIT_INTERVAL seconds (0.05).
wait_until() {
  local seconds=$1 what=$2
  shift 2
  local deadline=$((${EPOCHREALTIME/./} + seconds * 1000000))
  while :; do
    "$@" >/dev/null 2>&1 && return 0
    if [ "${EPOCHREALTIME/./}" -gt "$deadline" ]; then
      [ -z "$what" ] || fail "timed out after ${seconds} s waiting for $what"
      return 1
    fi
    sleep "${WAIT_INTERVAL:-0.05}"
  done
}

# is_running PID: the process exists and is not a zombie.
is_running() {
  [ -n "$1" ] && [ -r "/proc/$1/stat" ] && ! awk '{ exit !($3 == "Z") }' "/proc/$1/stat" 2>/dev/null
}

# start_xvfb [SERVER OPTION...]: starts an Xvfb on a display number it picks itself, so that
# parallel runs never collide, and exports DISPLAY; XVFB_PID is the server. XVFB_SCREEN sets the
# screen (1280x800x24), XVFB_LOG where the server's messages go. The server runs in a session of its
# own, so a Ctrl+C meant for the script does not take the display from a program that is saving.
# Without -noreset the server resets whenever its last client leaves and turns away whoever connects
# in that moment.
start_xvfb() {
  local number
  number=$(mktemp "${TMPDIR:-/tmp}/wendimore-display.XXXXXX")
  setsid Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x800x24}" -nolisten tcp -noreset "$@" \
    3>"$number" 2>>"${XVFB_LOG:-/dev/null}" &
  XVFB_PID=$!
  # The server writes its number once it accepts clients.
  if ! wait_until 20 "" grep -q '[0-9]' "$number"; then
    rm -f "$number"
    kill "$XVFB_PID" 2>/dev/null
    echo "Xvfb did not start${XVFB_LOG:+; its messages are in $XVFB_LOG}" >&2
    return 1
  fi
  export DISPLAY=":$(head -n 1 "$number")"
  rm -f "$number"
}

# stop_xvfb: ends the server start_xvfb started.
stop_xvfb() {
  [ -n "${XVFB_PID:-}" ] || return 0
  kill "$XVFB_PID" 2>/dev/null
  wait "$XVFB_PID" 2>/dev/null
  XVFB_PID=""
}

# program_windows PID: the probe's lines of that process's viewable top-level windows that the
# window manager may manage (no popups), bottom to top. The fields are the probe's: id, x, y, width,
# height, override-redirect, pid, types, states, name, the frame's x, y, width and height,
# transient-for, borderless.
program_windows() {
  "$PROBE" windows | awk -F'\t' -v pid="$1" '$7 == pid && $6 == 0'
}

# program_window_line PID KIND: the probe's line of one of that process's windows. KIND is
#   clock     the clock: its one borderless window
#   settings  the settings window: its window with a border that stands for itself
#   dialog    a message box or file dialog: a window with a border that stands for another
#             (transient for it)
#   popup     a popup such as the context menu (override-redirect)
program_window_line() {
  "$PROBE" windows | awk -F'\t' -v pid="$1" -v kind="$2" '
    $7 != pid { next }
    kind == "popup" { if ($6 == 1) { print; exit } next }
    $6 == 1 { next }
    kind == "clock" { if ($16 == 1) { print; exit } next }
    $16 == 1 { next }
    (kind == "dialog" && $15 != "0x0") || (kind == "settings" && $15 == "0x0") { print; exit }'
}

# program_window PID KIND: "x y width height" of that window.
program_window() {
  program_window_line "$1" "$2" | cut -f 2-5 | tr '\t' ' '
}

# program_frame PID KIND: "x y width height" of that window's outer bounds: its frame under a
# window manager, the window itself without one.
program_frame() {
  program_window_line "$1" "$2" | cut -f 11-14 | tr '\t' ' '
}
