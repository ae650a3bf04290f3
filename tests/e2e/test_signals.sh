# SPDX-License-Identifier: MIT
# SIGINT and SIGHUP save and end the program as SIGTERM does; when the settings file cannot be
# written, a signal still ends the program, which reports why and leaves the blocker alone.
source "$(dirname "$0")/lib.sh"

start_display
measure_settings_fit || finish

clock_ready() {
  wait_until 60 "the clock window" window_is clock "$1" && wait_until 30 "the face to be painted" pixel_is 75 75 0000FF
}

# SIGINT on a first start: the defaults are saved.
start_app
clock_ready "0 0 200 200" || finish
stop_app INT 5 || finish
[ "$APP_STATUS" -eq 0 ] || fail "exit status after SIGINT is $APP_STATUS"
check_file_text "$INI" "$(default_file_text 0 0 200 200)" "settings file after SIGINT"

# SIGHUP after a change: the current state is saved.
start_app
clock_ready "0 0 200 200" || finish
xdotool mousemove 100 100 click 4
wait_until 20 "one wheel notch up to give 202 x 202" window_is clock "0 0 202 202" || finish
stop_app HUP 5 || finish
[ "$APP_STATUS" -eq 0 ] || fail "exit status after SIGHUP is $APP_STATUS"
check_file_text "$INI" "$(default_file_text 0 0 202 202)" "settings file after SIGHUP"

# SIGTERM while a modal dialog runs its own loop (log-off with the save dialog open): the same.
popups() {
  "$PROBE" windows | awk -F'\t' -v pid="$APP_PID" '$7 == pid && $6 == 1' | wc -l
}
rm -f "$INI"
start_app
clock_ready "0 0 200 200" || finish
# Menu "データ", its submenu, "名前を付けて保存...".
xdotool mousemove 100 100 click 3
wait_until 20 "the context menu" popup_shown || finish
xdotool key Down Right
wait_until 20 "the submenu of the first item" eval '[ "$(popups)" -eq 2 ]' || finish
xdotool key Down Return
wait_until 30 "the save dialog" window_shown dialog || finish
stop_app TERM 5 || finish
[ "$APP_STATUS" -eq 0 ] || fail "exit status after SIGTERM with the save dialog open is $APP_STATUS"
check_file_text "$INI" "$(default_file_text 0 0 200 200)" "settings file after SIGTERM with the save dialog open"

# A folder where the settings file belongs.
rm -f "$INI"
mkdir "$INI"
echo "keep me" >"$INI/note"
blocker_before=$(find "$CONFIG_DIR" -printf '%y %P %s %m\n' | sort)
fallback="${WENDIMORE}.ini"
fallback_before=$(stat -c '%s %Y' "$fallback" 2>/dev/null || echo absent)

start_app
# The load at start cannot open it either and says so in a message box; start-up goes on once the
# box is closed.
if wait_until 60 "the message box about the unreadable settings file" window_shown dialog; then
  xdotool key Return
  wait_until 20 "the message box to close" eval '! window_shown dialog'
fi
wait_until 60 "the clock window" window_is clock "0 0 200 200" || finish
stop_app TERM 5 || finish
[ "$APP_STATUS" -ne 0 ] || fail "exit status 0 although the settings could not be saved"
grep -qF -e "Cannot open file \"$INI\"." -e "Cannot create file \"$INI\"." "$E2E_DIR/app.err" ||
  fail "standard error does not say which file could not be written: $(cat "$E2E_DIR/app.err")"
blocker_after=$(find "$CONFIG_DIR" -printf '%y %P %s %m\n' | sort)
[ "$blocker_after" = "$blocker_before" ] || fail "the configuration folder changed:
$blocker_before
became
$blocker_after"
[ "$(cat "$INI/note" 2>/dev/null)" = "keep me" ] || fail "the file inside the blocker changed"
fallback_after=$(stat -c '%s %Y' "$fallback" 2>/dev/null || echo absent)
[ "$fallback_after" = "$fallback_before" ] || fail "the file beside the program was written although the folder exists"

# The same signal while that message box is still open at start-up: the program ends all the same.
start_app
wait_until 60 "the message box about the unreadable settings file" window_shown dialog || finish
stop_app TERM 5 || finish
[ "$APP_STATUS" -eq 1 ] || fail "exit status $APP_STATUS after SIGTERM during start-up; 1 says the settings were not saved"
grep -qF "Cannot open file \"$INI\"." "$E2E_DIR/app.err" ||
  fail "the program did not try to save on SIGTERM during start-up: $(cat "$E2E_DIR/app.err")"
[ "$(cat "$INI/note" 2>/dev/null)" = "keep me" ] || fail "the file inside the blocker changed"

finish
