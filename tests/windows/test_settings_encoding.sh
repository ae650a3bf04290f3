#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The settings file under a Japanese Windows (ANSI code page 932), against Windows' own profile
# functions (profile_oracle.c, built here), which read and write a file without a mark in that code
# page:
# - started from C:\ポータブル 時計\, the clock writes a new file without a mark, and the profile
#   functions read its folder, its name and the file's path back whole;
# - a Japanese section that the profile functions wrote is read by the clock and written back with
#   its next save: the profile functions read the same value again;
# - started from a folder whose name the code page cannot hold (Korean), the clock writes the whole
#   file as UTF-16 with its mark: the folder and everything else the file held read back.
# The unit tests of the conversions and the settings file run once more under this code page.
#   bash tests/windows/test_settings_encoding.sh WIN_BUILD_DIR
source "$(dirname "$0")/lib.sh"

win_japanese_locale || { fail "no Japanese locale for Wine: localedef failed"; win_finish; }
ORACLE="$WIN_E2E_DIR/profile_oracle.exe"
x86_64-w64-mingw32-gcc-posix -municode -O2 -Wall -Werror -o "$ORACLE" "$(dirname "$0")/profile_oracle.c" ||
  { fail "could not build profile_oracle.exe"; win_finish; }

INI_DIR="$(win_appdata)/Parsenholt/wendimore"
INI="$INI_DIR/wendimore.ini"
INI_PATH=$(win_path "$INI")
JAPANESE='ポータブル 時計'
KOREAN='시계'
# Trail bytes 0x5C ("表", "ソ") in the value, where a reader that takes bytes for characters ends it.
NOTE='時計の表示\ソフト'
CLOCK_PID=""

cleanup() {
  stop_clocks
  rm -f "$WINEPREFIX/drive_c/$JAPANESE" "$WINEPREFIX/drive_c/$KOREAN"
  rm -rf "$INI_DIR"
}
trap cleanup EXIT

# The program in folders of those names: the build folder under other names.
ln -sfn "$WIN_BUILD_DIR" "$WINEPREFIX/drive_c/$JAPANESE"
ln -sfn "$WIN_BUILD_DIR" "$WINEPREFIX/drive_c/$KOREAN"

# expect_read WHAT SECTION KEY VALUE: the profile functions read VALUE for the key.
expect_read() {
  local got
  got=$(timeout 60 wine "$ORACLE" get "$INI_PATH" "$2" "$3")
  [ "$got" = "$4" ] || fail "$1: the profile functions read [$2] $3 as '$got', not '$4'"
}

# run_clock FOLDER: the clock started from C:\FOLDER\ and closed as the system closes it; it saves.
run_clock() {
  (cd "$WINEPREFIX/drive_c/$1" && exec timeout 300 wine "C:\\$1\\wendimore.exe") >/dev/null 2>&1 &
  CLOCK_PID=$!
  if await_window '^Wendimore$' >/dev/null; then
    close_clock
    [ "$CLOCK_STATUS" = 0 ] || fail "the clock from C:\\$1 ended with exit code $CLOCK_STATUS"
  else
    fail "no window 'Wendimore' from C:\\$1"
    stop_clocks
  fi
  timeout 60 wineserver -w
}

mark() { head -c 2 "$INI" | od -An -tx1 | tr -d ' '; }
# The file's lines as UTF-8 without the ones that name the folder and the time.
lines_but_places() { iconv -f "$1" -t UTF-8 "$INI" | tr -d '\r' | grep -v '^\(Path\|LastClose\)='; }

rm -rf "$INI_DIR"
run_clock "$JAPANESE"
if [ ! -f "$INI" ]; then
  fail "the clock from C:\\$JAPANESE wrote no settings file"
else
  case $(mark) in fffe | feff | efbb) fail "a new settings file has a mark: $(mark)" ;; esac
  expect_read "a new file" PROGRAM Path "C:\\$JAPANESE"
  expect_read "a new file" PROGRAM Name wendimore.exe
  expect_read "a new file" PROGRAM IniFile "$INI_PATH"
  expect_read "a new file" OPTION Width0 200
fi

timeout 60 wine "$ORACLE" set "$INI_PATH" 'メモ' '表示名' "$NOTE" || fail "the profile functions could not write the file"
run_clock "$JAPANESE"
expect_read "the clock's save of a file the profile functions wrote" 'メモ' '表示名' "$NOTE"
expect_read "the clock's save of a file the profile functions wrote" PROGRAM Path "C:\\$JAPANESE"
case $(mark) in fffe | feff | efbb) fail "the file without a mark got one: $(mark)" ;; esac
before=$(lines_but_places CP932)

run_clock "$KOREAN"
if [ "$(mark)" != fffe ]; then
  fail "a folder name that the code page cannot hold: the file is not UTF-16 with its mark: $(mark)"
else
  expect_read "a file the code page cannot hold" PROGRAM Path "C:\\$KOREAN"
  expect_read "a file the code page cannot hold" 'メモ' '表示名' "$NOTE"
  after=$(lines_but_places UTF-16)
  [ "$before" = "$after" ] || fail "the UTF-16 file lost lines: $(diff <(echo "$before") <(echo "$after") | tr '\n' ' ')"
fi

unit_log="$WIN_E2E_DIR/unit.log"
if ! (cd "$WIN_BUILD_DIR/tests" && timeout 300 wine ./wendimore_unit_tests.exe --gtest_brief=1 \
  --gtest_filter='CodePage.*:IniFileParse.*:IniFileRead.*:IniFileWrite.*:IniFileRoundTrip.*:IniFileEncoding.*') >"$unit_log" 2>&1; then
  fail "the unit tests of the settings file failed under code page 932:"
  cat "$unit_log" >&2
fi

[ "$DRIVE_FAILED" = 0 ] && echo "PASS: test_settings_encoding: written and read in code page 932 as the profile functions read and write it; UTF-16 where the code page cannot hold the file"
cleanup
trap - EXIT
win_finish
