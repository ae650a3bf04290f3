# SPDX-License-Identifier: MIT
# The settings survive what a real desktop does to the program: a signal while an error box of the
# start-up load is open, a pipe at the settings path, a configuration folder whose name is not
# UTF-8, a dotfiles link to a file not made yet, sizes far beyond the desktop from the file or the
# wheel. Every signal ends the program within seconds.
source "$(dirname "$0")/lib.sh"

start_display

option_has() {
  sed 's/\r$//' "$1" | grep -qx -- "$2"
}

# Resident memory of the program in MB.
resident_mb() {
  awk '/^VmRSS:/ { print int($2 / 1024) }' "/proc/$APP_PID/status"
}

# SIGTERM while the error box about a malformed colour is open: every value of the file is saved,
# not the keys before the bad one and design values after it.
mkdir -p "$CONFIG_DIR"
printf '[OPTION]\r\nWidth0=300\r\nColor1=bogus\r\nLength2=50\r\nSquare9=0\r\n' >"$INI"
start_app
wait_until 60 "the error box about the malformed colour" window_shown dialog || finish
stop_app TERM 5 || finish
[ "$APP_STATUS" -eq 0 ] || fail "exit status $APP_STATUS after SIGTERM during the error box"
for line in Width0=300 Color1=clRed Length2=50 Square9=0 Length1=85; do
  option_has "$INI" "$line" || fail "after SIGTERM during the error box, $line was not saved"
done

# A named pipe at the settings path: reported at once, the default face shows, SIGTERM ends the
# program, and the pipe stays a pipe.
rm -f "$INI"
mkfifo "$INI"
start_app
wait_until 60 "the error box about the pipe" window_shown dialog || finish
xdotool key Return
wait_until 60 "the default face after the error" pixel_is 75 75 0000FF || finish
stop_app TERM 5 || finish
[ "$APP_STATUS" -eq 1 ] || fail "exit status $APP_STATUS; 1 says the settings could not be saved"
[ -p "$INI" ] || fail "the pipe was replaced"
grep -qF "Cannot open file \"$INI\". Not a regular file" "$E2E_DIR/app.err" || fail "no reason given: $(cat "$E2E_DIR/app.err")"
rm -f "$INI"

# A configuration folder whose name is Latin-1, not UTF-8: read and saved under its own name.
latin=$'conf\xe9'
mkdir -p "$E2E_DIR/$latin/Parsenholt/wendimore"
latin_ini="$E2E_DIR/$latin/Parsenholt/wendimore/wendimore.ini"
printf '[OPTION]\r\nWidth0=250\r\nLength2=50\r\n' >"$latin_ini"
XDG_CONFIG_HOME="$E2E_DIR/$latin" start_app
wait_until 60 "the clock at the size from the file" window_is clock "0 0 250 200" || finish
stop_app TERM 5 || finish
[ "$APP_STATUS" -eq 0 ] || fail "exit status $APP_STATUS with a Latin-1 configuration folder"
option_has "$latin_ini" "Length2=50" || fail "the file in the Latin-1 folder was not saved"
LC_ALL=C grep -qaF "IniFile=$latin_ini" "$latin_ini" || fail "IniFile does not name the file by its bytes"
[ "$(find "$E2E_DIR" -name wendimore.ini | wc -l)" -eq 1 ] || fail "a second settings file appeared: $(find "$E2E_DIR" -name wendimore.ini)"

# A dotfiles link whose target does not exist yet: the target is created through the link.
mkdir -p "$E2E_DIR/dotfiles"
ln -s ../../../dotfiles/wendimore.ini "$INI"
start_app
wait_until 60 "the clock" window_is clock "0 0 200 200" || finish
stop_app TERM 5 || finish
[ -L "$INI" ] || fail "the link was replaced by a plain file"
option_has "$E2E_DIR/dotfiles/wendimore.ini" "Length1=85" || fail "the link's target was not written"
rm -f "$INI"

# Stored sizes beyond the desktop (1280 x 800 here) are bounded before the clock is made; the
# smallest is one pixel.
for size in "100000 100000 1280 800" "2147483647 2147483647 1280 800" "0 0 1 1" "1 1 1 1"; do
  set -- $size
  printf '[OPTION]\r\nWidth0=%s\r\nHeight0=%s\r\n' "$1" "$2" >"$INI"
  start_app
  wait_until 60 "the clock bounded to $3 x $4 for a stored $1 x $2" window_is clock "0 0 $3 $4" || finish
  mb=$(resident_mb)
  [ "$mb" -lt 100 ] || fail "$mb MB resident with a stored $1 x $2"
  stop_app TERM 5 || finish
  option_has "$INI" "Width0=$3" && option_has "$INI" "Height0=$4" || fail "stored $1 x $2 saved as $(grep -a 'Width0\|Height0' "$INI" | tr -d '\r' | tr '\n' ' ')"
done

# 600 fast wheel notches up: the clock keeps up, stops at the desktop's size, stays small in
# memory and still ends on SIGTERM at once.
rm -f "$INI"
start_app
wait_until 60 "the clock" window_is clock "0 0 200 200" || finish
xdotool mousemove 100 100 click --repeat 600 --delay 2 4
wait_until 30 "the clock to reach the desktop's size" window_is clock "0 0 1280 800" || finish
mb=$(resident_mb)
[ "$mb" -lt 100 ] || fail "$mb MB resident after 600 wheel notches"
stop_app TERM 5 || finish
option_has "$INI" "Width0=1280" && option_has "$INI" "Height0=800" || fail "the size after the wheel was not saved bounded"

finish
