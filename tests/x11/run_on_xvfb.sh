# SPDX-License-Identifier: MIT
# Runs a test program as a client of an Xvfb of its own: run_on_xvfb.sh PROGRAM [ARGUMENTS...]
# XVFB_ARGS adds options to the server's command line (say, "-extension MIT-SHM" for a server that
# does not share memory, as a remote one cannot).
set -u
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/drive.sh"
XVFB_LOG=$(mktemp)
trap 'stop_xvfb; rm -f "$XVFB_LOG"' EXIT
# shellcheck disable=SC2086
if ! start_xvfb ${XVFB_ARGS:-}; then
  cat "$XVFB_LOG" >&2
  exit 1
fi
QT_QPA_PLATFORM=xcb "$@"
