#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program as Windows starts it: a GUI program, so that no console opens beside the clock.
# --version, --help and a mistake still print where the user started it: into a pipe as UTF-8,
# and into the console of a command prompt as UTF-16, whether the prompt hands the program its
# console or not (start). Under a Western code page (1252) a Japanese folder name shows whole.
#   bash tests/windows/test_command_line.sh WIN_BUILD_DIR
source "$(dirname "$0")/lib.sh"

subsystem=$(x86_64-w64-mingw32-objdump -p "$WIN_BUILD_DIR/wendimore.exe" | sed -n 's/^Subsystem[[:space:]]*[0-9a-f]*[[:space:]]*//p')
[ "$subsystem" = "(Windows GUI)" ] || fail "wendimore.exe is a '$subsystem' program, not a GUI one"

export LC_ALL=C.UTF-8
FOLDER='ポータブル 時計'
ln -sfn "$WIN_BUILD_DIR" "$WINEPREFIX/drive_c/$FOLDER"
trap 'rm -f "$WINEPREFIX/drive_c/$FOLDER"' EXIT
PROGRAM="C:\\$FOLDER\\wendimore.exe"
VERSION="Wendimore $(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$WIN_BUILD_DIR/CMakeCache.txt")"
USAGE="Usage: $PROGRAM [options]"

# expect_line WHAT LINE TEXT: TEXT (CR LF or LF lines, a console's control sequences) has LINE.
expect_line() {
  sed -e 's/\x1b\[[0-9;?]*[A-Za-z]//g' -e 's/\r//g' <<<"$3" | grep -qxF "$2" ||
    fail "$1: no line '$2' in: $(head -c 300 <<<"$3")"
}

expect_line "--version into a pipe" "$VERSION" "$(timeout 60 wine "$PROGRAM" --version | cat)"
expect_line "--help into a pipe" "$USAGE" "$(timeout 60 wine "$PROGRAM" --help | cat)"
mistake=$(timeout 60 wine "$PROGRAM" --bogus 2>&1 >/dev/null)
status=$?
[ "$status" = 2 ] || fail "a mistake on the command line ended with exit code $status, not 2"
expect_line "a mistake, on the standard error" "Unknown option 'bogus'." "$mistake"
expect_line "the help after a mistake" "$USAGE" "$mistake"

# cmd.exe on a terminal of its own (script), as a user types into a command prompt.
in_console() { timeout 120 script -qec "wine cmd /c $1" /dev/null </dev/null; }
expect_line "--version in the prompt's console" "$VERSION" "$(in_console "\"$PROGRAM\" --version")"
expect_line "--help in the prompt's console" "$USAGE" "$(in_console "\"$PROGRAM\" --help")"
# Started through "start", the program gets no standard handles and attaches to the console.
expect_line "--help in the console it attached to" "$USAGE" "$(in_console "start /wait \"\" \"$PROGRAM\" --help")"

[ "$DRIVE_FAILED" = 0 ] && echo "PASS: test_command_line: a GUI program; --version, --help and a mistake print into a pipe and a console, a Japanese folder whole"
win_finish
