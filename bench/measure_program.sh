#!/usr/bin/env bash
# Measures the whole program while it ticks: CPU share of one core and resident memory.
#   bench/measure_program.sh [SECONDS] [SETTINGS_FILE]
# Runs build/wendimore on its own Xvfb display with a private configuration folder; with a settings
# file, that file is the per-user settings (for example a see-through 1920x1080 clock).
set -euo pipefail
source "$(dirname "$0")/../scripts/common.sh"
SECONDS_TO_RUN=${1:-30}
SETTINGS=${2:-}

HOME_DIR=$(mktemp -d)
trap 'kill $APP_PID 2>/dev/null; kill $XVFB_PID 2>/dev/null; rm -rf "$HOME_DIR"' EXIT
XVFB_SCREEN=1920x1080x24 start_xvfb
if [ -n "$SETTINGS" ]; then
  mkdir -p "$HOME_DIR/Parsenholt/wendimore"
  cp "$SETTINGS" "$HOME_DIR/Parsenholt/wendimore/wendimore.ini"
fi
XDG_CONFIG_HOME="$HOME_DIR" "$BUILD_DIR/wendimore" >/dev/null 2>&1 &
APP_PID=$!
sleep 3 # start-up is not what is measured

ticks() { awk '{print $14 + $15}' "/proc/$APP_PID/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep "$SECONDS_TO_RUN"
after=$(ticks)
rss_kb=$(awk '/VmRSS/ {print $2}' "/proc/$APP_PID/status")
awk -v t=$((after - before)) -v hz="$hz" -v s="$SECONDS_TO_RUN" -v rss="$rss_kb" \
  'BEGIN { printf "cpu %.2f%% of one core over %d s, resident %.1f MB\n", 100 * t / hz / s, s, rss / 1024 }'
