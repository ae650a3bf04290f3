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

# Ends every Wine program of the prefix and the script: 0 when no check failed.
win_finish() {
  timeout 60 wineserver -k >/dev/null 2>&1 || true
  rm -rf "$WIN_E2E_DIR"
  exit "$DRIVE_FAILED"
}
