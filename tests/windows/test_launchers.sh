#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The launchers' requests reach Wine's shell and start what they name: Explorer on the right folder
# (a path with a space, a comma and Japanese), rundll32 with the date-and-time applet, the help
# viewer with the help file. Each launch is made by the unit test RealLaunch through the program's
# real shell; this script looks at the windows on its display and at Wine's trace of the programs
# it starts. Wine 8 has no handler for "ms-settings:" and no property sheet for a file: for those
# the script only prints what the program told the user.
source "$(dirname "$0")/lib.sh"

tests="$WIN_BUILD_DIR/tests"
root="$WIN_E2E_DIR/launch"
japanese="$root/a b,c 時計"
ascii="$root/a b,c"
mkdir -p "$japanese/empty" "$ascii/x/bin"
touch "$japanese/Wendimore.Lnk"
printf 'ITSF' >"$ascii/wendimore.chm"
cp "$WIN_BUILD_DIR/wendimore.exe" "$ascii/x/bin/"
win() { winepath -w "$1" 2>/dev/null; }

visible_names() {
  local w
  for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do xdotool getwindowname "$w"; done
}

# launch NAME PATH [WINEDEBUG]: the output (notices, trace) goes to $WIN_E2E_DIR/NAME.log; a file,
# not a pipe, since the programs started keep the test's standard handles open.
launch() {
  timeout 60 wineserver -k >/dev/null 2>&1
  (cd "$tests" && WENDIMORE_REAL_LAUNCH="$1" WENDIMORE_REAL_LAUNCH_PATH="$2" WINEDEBUG="${3:--all}" \
    LC_ALL=C.UTF-8 timeout 120 wine ./wendimore_unit_tests.exe \
    --gtest_filter='RealLaunch.*' --gtest_brief=1 >"$WIN_E2E_DIR/$1.log" 2>&1) ||
    fail "$1: the test program failed: $(grep -v '^wine:' "$WIN_E2E_DIR/$1.log" | tail -5)"
}

# wait_window NAME TITLE: Explorer's window, titled with the folder's name, shows.
wait_window() {
  local title=$2
  wait_until 20 "" eval 'visible_names | grep -qxF -- "$title"' && return 0
  fail "$1: no window \"$2\"; visible: $(visible_names | tr '\n' '|')"
}

launch select "$(win "$japanese")\\Wendimore.Lnk"
wait_window select "a b,c 時計"
launch folder "$(win "$japanese/empty")\\Wendimore.Lnk"
wait_window folder "empty"

# The programs started, as Wine's trace of CreateProcess shows their command lines.
launch applet "" trace+process
grep -qF 'rundll32.exe\" shell32.dll,Control_RunDLL timedate.cpl"' "$WIN_E2E_DIR/applet.log" ||
  fail "applet: rundll32 was not started with the applet"
launch help "$(win "$ascii/x/bin/wendimore.exe")" trace+process
grep -qF "hh.exe\\\" \\\"$(win "$ascii" | sed 's/\\/\\\\/g')\\\\wendimore.chm\\\"\"" "$WIN_E2E_DIR/help.log" ||
  fail "help: the help viewer was not started with the help file two folders up"

for name in page properties; do
  launch "$name" "$(win "$ascii/x/bin/wendimore.exe")"
  told=$(grep -A2 '^notice:' "$WIN_E2E_DIR/$name.log" | tr -d '\r' | tr '\n' ' ')
  echo "$name: ${told:-the shell took the request}"
done

[ "$DRIVE_FAILED" = 0 ] && echo "launchers: Explorer, rundll32 and the help viewer started with their arguments"
win_finish
