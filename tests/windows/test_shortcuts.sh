#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The shortcut buttons against the prefix's real Desktop, Start-menu Programs and Startup folders:
# the widget test RealShellFolders (tests/widgets/test_shortcuts_win32.cpp) presses each button,
# reads the written Wendimore.Lnk back through the shell and deletes it into the recycle bin. Here,
# on the Linux side, Wine's recycle bin (the freedesktop trash) must hold the three links from
# those folders; they are taken out of it again, and nothing of the run is left in the folders.
source "$(dirname "$0")/lib.sh"

user_dir="$WINEPREFIX/drive_c/users/$(id -un)"
programs="$(win_appdata)/Microsoft/Windows/Start Menu/Programs"
folders=("$user_dir/Desktop" "$programs" "$programs/StartUp")
for folder in "${folders[@]}"; do
  [ -e "$folder/Wendimore.Lnk" ] && { fail "a Wendimore.Lnk of the user's own is in $folder; not touching it"; win_finish; }
done

trash="${XDG_DATA_HOME:-$HOME/.local/share}/Trash"
listing() { ls "$trash/info" 2>/dev/null | sort; }
before=$(listing)

# No Linux menu entries for the links (winemenubuilder): the run leaves nothing behind.
(cd "$WIN_BUILD_DIR/tests" &&
  WENDIMORE_REAL_SHELL_FOLDERS=1 WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}winemenubuilder.exe=d" \
    LC_ALL=C.UTF-8 wine ./wendimore_widget_tests.exe --gtest_brief=1 \
    --gtest_filter='RealShellFolders.*') ||
  fail "the widget test RealShellFolders failed"

recycled=()
while IFS= read -r entry; do
  [ -n "$entry" ] && recycled+=("$entry")
done < <(comm -13 <(printf '%s\n' "$before") <(listing) | grep '^Wendimore\.Lnk.*\.trashinfo$')
origins=""
# Only what came from this prefix: other programs may use the same trash meanwhile.
mine=()
for entry in "${recycled[@]}"; do
  origin=$(sed -n 's/^Path=//p' "$trash/info/$entry")
  case "$origin" in
  "$WINEPREFIX"/*) ;;
  *) continue ;;
  esac
  mine+=("$entry")
  origins+="$origin"$'\n'
  rm -f "$trash/info/$entry" "$trash/files/${entry%.trashinfo}"
done
for suffix in "/Desktop/Wendimore.Lnk" "/Start%20Menu/Programs/Wendimore.Lnk" "/Programs/StartUp/Wendimore.Lnk"; do
  grep -qF -- "$suffix" <<<"$origins" || fail "no link from ...$suffix in the recycle bin; it holds: ${origins:-nothing}"
done
[ "${#mine[@]}" = 3 ] || fail "${#mine[@]} links went to the recycle bin, not 3"

for folder in "${folders[@]}"; do
  if [ -e "$folder/Wendimore.Lnk" ]; then
    fail "Wendimore.Lnk left in $folder"
    rm -f "$folder/Wendimore.Lnk"
  fi
done

[ "$DRIVE_FAILED" = 0 ] && echo "shortcuts: written in the Desktop, Programs and Startup folders, read back, recycled"
win_finish
