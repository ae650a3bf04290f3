# SPDX-License-Identifier: MIT
# Shared by the checks of the Windows build under Wine; sourced, not run. Each script is called as
#   bash test_NAME.sh WIN_BUILD_DIR
# from scripts/windows.sh, which has made the Wine prefix (WINEPREFIX) and started an Xvfb (DISPLAY).
set -u
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/drive.sh"

if [ $# -lt 1 ] || [ ! -f "$1/wendimore.exe" ]; then
  echo "usage: $0 WIN_BUILD_DIR (the folder of a deployed wendimore.exe)" >&2
  exit 2
fi
WIN_BUILD_DIR=$(readlink -f "$1")
: "${WINEPREFIX:?run from scripts/windows.sh, which makes the Wine prefix}"
: "${DISPLAY:?run from scripts/windows.sh, which starts an Xvfb}"
export WINEDEBUG=${WINEDEBUG:--all}

WIN_E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/wendimore-wine.XXXXXX")

# The roaming application-data folder of the prefix's user, as a Linux path.
win_appdata() {
  local dir
  for dir in "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming" "$WINEPREFIX/drive_c/users/$(id -un)/Application Data"; do
    [ -d "$dir" ] && { echo "$dir"; return 0; }
  done
  echo "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming"
}

# --- Starting and closing the clock --------------------------------------------------------------

# await_window PATTERN: waits until a visible window whose name matches exists; prints its id.
await_window() {
  # A local, not "$1": the condition is evaluated inside wait_until, whose own arguments $1 names.
  local pattern=$1
  wait_until 60 "" eval 'xdotool search --onlyvisible --name "$pattern" | grep -q .' || return 1
  xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1
}

# The processes of wendimore.exe in this test's Wine prefix (other prefixes may run their own).
clock_processes() {
  local pid
  for pid in $(pgrep -f 'wendimore\.exe'); do
    tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX" && echo "$pid"
  done
  return 0
}

stop_clocks() {
  local pid
  for pid in $(clock_processes); do kill "$pid" 2>/dev/null; done
}

# close_clock: the close request the system sends to each window of the program (WM_CLOSE), then
# the program's end; the exit code of the one started here (CLOCK_PID) is CLOCK_STATUS.
close_clock() {
  timeout 60 wine taskkill /im wendimore.exe >/dev/null 2>&1 || fail "taskkill could not reach wendimore.exe"
  if ! wait_until 30 "" eval '[ -z "$(clock_processes)" ]'; then
    fail "the clock did not end within 30 s of the close request"
    stop_clocks
  fi
  CLOCK_STATUS=0
  if [ -n "$CLOCK_PID" ]; then
    wait "$CLOCK_PID"
    CLOCK_STATUS=$?
    CLOCK_PID=""
  fi
}

# The Windows path of a file in the prefix's drive C:.
win_path() {
  local inside=${1#"$WINEPREFIX/drive_c/"}
  echo "C:\\${inside//\//\\}"
}

# Runs what follows under a Japanese Windows (ANSI code page 932): Wine takes its locale from the
# environment, and only from a locale that glibc has; one is built into the build folder where the
# system lacks it.
win_japanese_locale() {
  if ! locale -a 2>/dev/null | grep -qix 'ja_JP.utf-\?8'; then
    export LOCPATH="$WIN_BUILD_DIR/locales"
    [ -d "$LOCPATH/ja_JP.UTF-8" ] || { mkdir -p "$LOCPATH" && localedef -i ja_JP -f UTF-8 "$LOCPATH/ja_JP.UTF-8"; } || return 1
  fi
  export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 2>/dev/null # bash itself has not read LOCPATH
}

# Ends every Wine program of the prefix and the script: 0 when no check failed.
win_finish() {
  timeout 60 wineserver -k >/dev/null 2>&1 || true
  rm -rf "$WIN_E2E_DIR"
  exit "$DRIVE_FAILED"
}
