#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows packages under Wine.
# Portable zip: unpacked into a read-only folder, the clock starts from there, finds its help file
# beside it (F1 opens the viewer, not the not-found notice), and on close saves its settings in the
# roaming application-data folder, writing nothing beside itself.
# Installer: installs silently (/S) into Program Files with a Start-menu entry; the clock started
# from that entry shows and closes; the silent uninstaller then removes the program's files, its
# Start-menu entry and its registry keys (the vendor's key too, once empty), and leaves the user's
# settings where they are.
#   bash tests/windows/test_package.sh WIN_BUILD_DIR
source "$(dirname "$0")/lib.sh"
# Wine's menu builder would turn the Start-menu entry into desktop entries and icons in the home
# folder of whoever runs the test.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}winemenubuilder.exe=d"

zips=("$WIN_BUILD_DIR"/wendimore-*-win64.zip)
installers=("$WIN_BUILD_DIR"/wendimore-*-win64.exe)
ZIP=${zips[0]}
INSTALLER=${installers[0]}
if [ ! -f "$ZIP" ] || [ ! -f "$INSTALLER" ]; then
  echo "FAIL: no wendimore-*-win64.zip and .exe in $WIN_BUILD_DIR (scripts/build-windows makes them)" >&2
  exit 1
fi

USER_FOLDER="$(win_appdata)/Parsenholt/wendimore"
SETTINGS="$USER_FOLDER/wendimore.ini"
DRIVE_C="$WINEPREFIX/drive_c"
UNINSTALL_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Wendimore'
PRODUCT_KEY='HKLM\Software\Parsenholt\Wendimore'
VENDOR_KEY='HKLM\Software\Parsenholt'
READ_ONLY=""
CLOCK_PID=""

cleanup() {
  [ -n "$CLOCK_PID" ] && kill "$CLOCK_PID" 2>/dev/null
  stop_clocks
  [ -n "$READ_ONLY" ] && mountpoint -q "$READ_ONLY" && { umount "$READ_ONLY" || umount -l "$READ_ONLY"; }
  [ -n "$READ_ONLY" ] && chmod -R u+w "$READ_ONLY" 2>/dev/null
  rm -rf "$USER_FOLDER" "$WIN_E2E_DIR"
}
trap cleanup EXIT
# A timeout's TERM ends the script through its EXIT trap too, so no read-only mount is left behind.
trap 'exit 143' TERM INT

# Makes FOLDER read-only for the Wine processes: a read-only bind mount as root (whom permissions
# do not stop), the permissions otherwise.
make_read_only() {
  if [ "$(id -u)" = 0 ]; then
    mount --bind "$1" "$1" && mount -o remount,bind,ro "$1"
  else
    chmod -R a-w "$1"
  fi
}

# --- The portable zip, in a read-only folder --------------------------------------------------
rm -rf "$USER_FOLDER"
unzip -q "$ZIP" -d "$WIN_E2E_DIR/portable"
PORTABLE=$(ls -d "$WIN_E2E_DIR"/portable/wendimore-*-win64)
for file in wendimore.exe wendimore.chm qt.conf Qt6Core.dll Qt6Widgets.dll icuuc72.dll libstdc++-6.dll \
  platforms/qwindows.dll styles/qwindowsvistastyle.dll translations/qtbase_ja.qm classic.set LICENSE.txt; do
  [ -f "$PORTABLE/$file" ] || fail "the zip lacks $file"
done
extra=$(cd "$PORTABLE" && find . -iname '*test*' -o -name qoffscreen.dll -o -name '*.ini')
[ -z "$extra" ] || fail "the zip holds files of the tests or settings: $extra"

READ_ONLY="$WIN_E2E_DIR/portable"
make_read_only "$READ_ONLY"
if touch "$PORTABLE/probe" 2>/dev/null; then
  fail "could not make $PORTABLE read-only"
  rm -f "$PORTABLE/probe"
fi
before=$(cd "$PORTABLE" && find . | sort)

(cd "$PORTABLE" && exec timeout 300 wine ./wendimore.exe) &
CLOCK_PID=$!
if await_window '^Wendimore$' >/dev/null; then
  echo "the clock started from a read-only folder"
  # F1 with the clock focused: the help search finds wendimore.chm beside the executable, and the
  # viewer opens it in a window captioned with the help file's title, "Wendimore ヘルプ" (in the
  # Japanese code page: under another one Wine shows the bytes differently). Not finding it would
  # show the notice, captioned "Wendimore" alone.
  xdotool mousemove 100 100 click 1
  sleep 1
  xdotool key F1
  if await_window '^Wendimore .' >/dev/null; then
    echo "F1 opened wendimore.chm in the help viewer"
  else
    xdotool search --onlyvisible --name 'Wendimore' getwindowname %@ 2>/dev/null | sed 's/^/  window: /' >&2
    fail "F1 did not open the help file in the viewer"
  fi
  timeout 30 wine taskkill /im hh.exe >/dev/null 2>&1
  close_clock
  [ "$CLOCK_STATUS" = 0 ] || fail "the clock ended with exit code $CLOCK_STATUS"
  if [ -f "$SETTINGS" ] && grep -q '^Version=' "$SETTINGS"; then
    echo "settings saved in the application-data folder: ${SETTINGS#"$WINEPREFIX/"}"
  else
    fail "no settings file $SETTINGS after the close"
  fi
  after=$(cd "$PORTABLE" && find . | sort)
  [ "$before" = "$after" ] || fail "the portable folder changed: $(diff <(echo "$before") <(echo "$after") | tr '\n' ' ')"
else
  fail "no window 'Wendimore' from the portable folder"
fi
[ -n "$CLOCK_PID" ] && { kill "$CLOCK_PID" 2>/dev/null; CLOCK_PID=""; }
timeout 60 wineserver -w

# --- The installer -------------------------------------------------------------------------------
# What Wine's menu builder makes of the program's links in the home folder.
menu_builder_files() {
  local data=${XDG_DATA_HOME:-$HOME/.local/share}
  find "$data/applications" "$data/icons" "$data/desktop-directories" "${XDG_CONFIG_HOME:-$HOME/.config}/menus" \
    -ipath '*wendimore*' 2>/dev/null | sort
}
menu_files_before=$(menu_builder_files)
rm -rf "$USER_FOLDER"
timeout 300 wine "$INSTALLER" /S
status=$?
timeout 60 wineserver -w
[ "$status" = 0 ] || fail "the installer ended with exit code $status"
new_menu_files=$(comm -13 <(echo "$menu_files_before") <(menu_builder_files))
[ -z "$new_menu_files" ] || fail "the installation left files in the home folder: $(echo "$new_menu_files" | tr '\n' ' ')"
INSTALLED="$DRIVE_C/Program Files/Wendimore"
MENU="$DRIVE_C/ProgramData/Microsoft/Windows/Start Menu/Programs/Wendimore"
for file in wendimore.exe wendimore.chm qt.conf Qt6Gui.dll platforms/qwindows.dll translations/qtbase_ja.qm \
  night.set Uninstall.exe; do
  [ -f "$INSTALLED/$file" ] || fail "the installer did not install $file"
done
for link in Wendimore.lnk Uninstall.lnk; do
  [ -f "$MENU/$link" ] || fail "no Start-menu entry $link"
done
timeout 60 wine reg query "$UNINSTALL_KEY" >/dev/null 2>&1 || fail "no uninstall entry $UNINSTALL_KEY"

# The Start-menu entry starts the installed clock ("start" returns once the shell has started it).
timeout 120 wine start 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Wendimore\Wendimore.lnk' ||
  fail "the Start-menu entry did not start"
if await_window '^Wendimore$' >/dev/null; then
  echo "the installed clock started from its Start-menu entry"
  close_clock
  [ -f "$SETTINGS" ] || fail "the installed clock saved no settings file"
else
  fail "no window 'Wendimore' from the installed program"
  stop_clocks
fi
timeout 60 wineserver -w

# The uninstaller copies itself away and runs from there; wineserver -w waits for that copy too.
timeout 300 wine 'C:\Program Files\Wendimore\Uninstall.exe' /S
status=$?
timeout 120 wineserver -w
[ "$status" = 0 ] || fail "the uninstaller ended with exit code $status"
if [ -e "$INSTALLED" ]; then
  fail "left after uninstalling: $(cd "$INSTALLED" && find . -mindepth 1 | tr '\n' ' ')"
fi
[ -e "$MENU" ] && fail "the Start-menu folder is left: $(find "$MENU" -mindepth 1 | tr '\n' ' ')"
timeout 60 wine reg query "$UNINSTALL_KEY" >/dev/null 2>&1 && fail "the uninstall entry is left"
timeout 60 wine reg query "$PRODUCT_KEY" >/dev/null 2>&1 && fail "the installer's registry key is left"
timeout 60 wine reg query "$VENDOR_KEY" >/dev/null 2>&1 && fail "the vendor's empty registry key is left"
[ -f "$SETTINGS" ] || fail "uninstalling removed the user's settings"
[ "$DRIVE_FAILED" = 0 ] && echo "installed, started, closed and uninstalled; the user's settings stay"

cleanup
trap - EXIT
READ_ONLY=""
win_finish
