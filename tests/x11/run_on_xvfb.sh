# SPDX-License-Identifier: MIT
# Runs a test program as a client of an Xvfb of its own: run_on_xvfb.sh PROGRAM [ARGUMENTS...]
# XVFB_ARGS adds options to the server's command line (say, "-extension MIT-SHM" for a server that
# does not share memory, as a remote one cannot).
set -u
WORK=$(mktemp -d)
# shellcheck disable=SC2086
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset ${XVFB_ARGS:-} 3>"$WORK/display" 2>"$WORK/xvfb.log" &
XVFB_PID=$!
trap 'kill "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null; rm -rf "$WORK"' EXIT
for _ in $(seq 1 100); do
  grep -q '[0-9]' "$WORK/display" 2>/dev/null && break
  sleep 0.1
done
if ! grep -q '[0-9]' "$WORK/display"; then
  echo "Xvfb did not start:" >&2
  cat "$WORK/xvfb.log" >&2
  exit 1
fi
DISPLAY=":$(head -n 1 "$WORK/display")" QT_QPA_PLATFORM=xcb "$@"
