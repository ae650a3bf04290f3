# SPDX-License-Identifier: MIT
# The clock window of the Windows build under Wine: the system holds its colour key and opacity
# and keeps it a topmost tool window (widget tests on Qt's Windows platform); it stands at its
# stored place and size, its see-through background shows the desktop and lets the pointer through
# while the face does not, it is translucent at the same time (the colour key and the alpha
# together), a drag moves it, a drag at its corner sizes it and a wheel notch zooms it; "閉じる" in
# its menu writes the settings file with CR LF lines, byte for byte as the Linux build writes the
# same settings.
source "$(dirname "$0")/lib.sh"

ROOT=$(cd "$(dirname "$0")/../.." && pwd)
LINUX_WENDIMORE=${LINUX_WENDIMORE:-$ROOT/build/wendimore}
INI_DIR="$(win_appdata)/Parsenholt/wendimore"
INI="$INI_DIR/wendimore.ini"
# The desktop behind the clock: Wine's windows sit straight on the X root.
DESKTOP=FF00FF
FRAME=4FBFFF
APP_PID=""

# pixel X Y: the colour (RRGGBB) at (X, Y) of the last picture.
pixel() { convert "$WIN_E2E_DIR/shot.png" -format '%[hex:p{'"$1,$2"'}]' info: | cut -c1-6; }
shoot() { import -window root "$WIN_E2E_DIR/shot.png"; }

# The clock's X window: the mapped top-level window of that geometry ("WxH+X+Y").
window_at() { xwininfo -root -children | awk -v g=" $1 " '/^ +0x/ && index($0, g) { print $1; exit }'; }
window_shown_at() { [ -n "$(window_at "$1")" ]; }
# wait_for_geometry GEOMETRY WHAT [SECONDS]
wait_for_geometry() {
  local geometry=$1 what=$2
  wait_until "${3:-60}" "" window_shown_at "$geometry" && return 0
  fail "$what: no window of $geometry; the top-level windows are:"
  xwininfo -root -children | grep -E '^ +0x' >&2
  return 1
}
# The window under the pointer at (X, Y), as the X server sends it clicks.
window_under() {
  # The X server answers with where it has just put the pointer.
  xdotool mousemove "$1" "$2"
  xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p'
}
# drag FROM_X FROM_Y DX DY: the left button pressed at FROM, moved by DX, DY in steps, released.
drag() {
  local x=$1 y=$2 dx=$3 dy=$4 i
  xdotool mousemove "$x" "$y"
  sleep 0.3
  xdotool mousedown 1
  sleep 0.3
  for i in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove $((x + dx * i / 10)) $((y + dy * i / 10))
    sleep 0.1
  done
  sleep 0.3
  xdotool mouseup 1
  sleep 0.5
}

# Without a window manager Wine makes a window "managed" (unmapped and mapped again, which takes
# its activation away) the first time a move or size loop places it, and the loop ends at once;
# Windows has no such step. Wine keeps its windows unmanaged for this check, as Windows would.
managed_before=$(timeout 60 wine reg query 'HKCU\Software\Wine\X11 Driver' /v Managed 2>/dev/null | awk '/Managed/ { print $3 }')
timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null
restore_managed() {
  if [ -n "$managed_before" ]; then
    timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d "$managed_before" /f >/dev/null
  else
    timeout 60 wine reg delete 'HKCU\Software\Wine\X11 Driver' /v Managed /f >/dev/null 2>&1
  fi
}

# The system's own view of the clock's window (its layered key and opacity, its tool style and
# topmost band): the widget tests of it, on Qt's Windows platform instead of the offscreen one.
if (cd "$WIN_BUILD_DIR/tests" && LC_ALL=C.UTF-8 timeout 300 wine ./wendimore_widget_tests.exe -platform windows \
  --gtest_brief=1 --gtest_filter='LayeredClock.*') >"$WIN_E2E_DIR/layered.log" 2>&1; then
  grep -q 'PASSED  \] 2 tests' "$WIN_E2E_DIR/layered.log" || fail "the layered clock's widget tests did not run: $(tail -n 3 "$WIN_E2E_DIR/layered.log")"
else
  fail "the layered clock's widget tests failed:"
  cat "$WIN_E2E_DIR/layered.log" >&2
fi

xsetroot -solid "#$DESKTOP"
mkdir -p "$INI_DIR"
# See-through and half translucent, kept above, the settings window hidden; the settings window's
# bounds given, so that they are the same for both builds.
settings() {
  printf '[POSITION]\r\nLeft=600\r\nTop=400\r\nWidth=480\r\nHeight=260\r\n'
  printf '[OPTION]\r\nLeft0=%s\r\nTop0=%s\r\nWidth0=%s\r\nHeight0=%s\r\n' "$@"
  printf 'TransParent7=1\r\nSetColor7=0\r\nAlphaBlend62=1\r\nAlphaBlendValue62=50\r\nShowBoth9=0\r\nStayOnTop9=1\r\n'
}
settings 120 90 240 220 >"$INI"

(cd "$WIN_BUILD_DIR" && exec env LC_ALL=C.UTF-8 timeout 300 wine ./wendimore.exe) >"$WIN_E2E_DIR/app.log" 2>&1 &
APP_PID=$!

if wait_for_geometry 240x220+120+90 "the clock at its stored place and size"; then
  CLOCK=$(window_at 240x220+120+90)
  wait_until 30 "the face to be painted" eval 'shoot && [ "$(pixel 122 150)" = "$FRAME" ]'
  # The face's background corners lie outside the hands' reach and inside the frame.
  for point in "150 120" "330 280"; do
    set -- $point
    [ "$(pixel "$1" "$2")" = "$DESKTOP" ] || fail "the desktop does not show through the face's background at ($1, $2): $(pixel "$1" "$2")"
    [ "$(window_under "$1" "$2")" != "$((CLOCK))" ] || fail "the pointer at ($1, $2), over the see-through background, is over the clock"
  done
  for point in "122 150" "180 92" "357 150" "180 307"; do
    set -- $point
    [ "$(pixel "$1" "$2")" = "$FRAME" ] || fail "no frame at ($1, $2): $(pixel "$1" "$2")"
    [ "$(window_under "$1" "$2")" = "$((CLOCK))" ] || fail "the pointer at ($1, $2), over the frame, is not over the clock"
  done
  # Translucent as well: the alpha goes with the colour key (a compositing manager would blend it).
  opacity=$(xprop -id "$CLOCK" _NET_WM_WINDOW_OPACITY | sed -n 's/.* = //p')
  [ "$opacity" = "$(( (0xffffffff / 0xff) * 127 ))" ] || fail "the clock's opacity is '$opacity', not 127 of 255"

  # Every hand starts at the middle, so the middle is never see-through.
  drag 240 200 60 40
  wait_for_geometry 240x220+180+130 "the clock moved by the drag" 20
  # The bottom-right corner of the frame sizes the window.
  drag 417 347 40 30
  wait_for_geometry 280x250+180+130 "the clock sized from its corner" 20
  xdotool mousemove 320 255 click 4
  wait_for_geometry 282x252+180+130 "the clock one wheel notch larger" 10

  # "閉じる", the menu's last item, as a user picks it: a right click on the face, then a click in
  # the lowest item of the menu that opened.
  top_level_ids() { xwininfo -root -children | awk '/^ +0x/ { print $1 }' | sort; }
  new_window() { comm -13 <(echo "$before") <(top_level_ids) | head -n 1; }
  before=$(top_level_ids)
  xdotool mousemove 321 256 click 3
  menu=""
  wait_until 30 "" eval '[ -n "$(new_window)" ]' && menu=$(new_window)
  # Placed and sized once it shows.
  [ -z "$menu" ] || wait_until 30 "" eval 'xwininfo -id "$menu" | grep -q IsViewable'
  if [ -z "$menu" ]; then
    fail "the clock's menu did not open"
  else
    read -r mx my mw mh < <(xwininfo -id "$menu" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
      /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }')
    xdotool mousemove $((mx + mw / 2)) $((my + mh - 8))
    sleep 0.5
    xdotool click 1
  fi
fi
wait_until 60 "" eval '! is_running "$APP_PID"' || fail "the program did not end after \"閉じる\""
wait "$APP_PID" 2>/dev/null

# The same settings as the Linux build writes them: its own run from a file with the bounds the
# clock has now, ended through the same save, on a display and a configuration folder of its own.
linux_reference() {
  local config="$WIN_E2E_DIR/linux-config" pid
  mkdir -p "$config/Parsenholt/wendimore"
  settings 180 130 282 252 >"$config/Parsenholt/wendimore/wendimore.ini"
  (
    XVFB_PID=""
    start_xvfb || exit 1
    XDG_CONFIG_HOME="$config" HOME="$WIN_E2E_DIR" LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb timeout 60 "$LINUX_WENDIMORE" \
      >/dev/null 2>&1 &
    pid=$!
    wait_until 10 "" window_shown_at 282x252+180+130
    kill -TERM "$pid"
    wait "$pid"
    stop_xvfb
  )
  cp "$config/Parsenholt/wendimore/wendimore.ini" "$WIN_E2E_DIR/linux.ini"
}
# The lines that name the program, its folder, the file and the time differ by system.
without_places() { sed -e 's/^\(Name\|Path\|IniFile\|LastClose\)=.*\r$/\1=<varies>\r/' "$1"; }

if [ ! -f "$INI" ]; then
  fail "no settings file was written"
elif ! grep -q '^Left0=180'$'\r''$' "$INI"; then
  fail "the settings file does not hold the clock's new place: $(grep '^Left0\|^Top0\|^Width0\|^Height0' "$INI" | tr -d '\r' | tr '\n' ' ')"
fi
if [ -f "$INI" ]; then
  LC_ALL=C grep -qv $'\r$' "$INI" && fail "the settings file has lines that do not end in CR LF"
  grep -qx $'Name=wendimore.exe\r' "$INI" || fail "Name is not wendimore.exe: $(grep '^Name=' "$INI")"
  grep -q '^IniFile=C:\\users\\.*\\AppData\\Roaming\\Parsenholt\\wendimore\\wendimore\.ini'$'\r''$' "$INI" \
    || fail "IniFile is not the roaming file: $(grep '^IniFile=' "$INI")"
  if [ -x "$LINUX_WENDIMORE" ]; then
    linux_reference
    if ! cmp -s <(without_places "$INI") <(without_places "$WIN_E2E_DIR/linux.ini"); then
      fail "the settings file differs from the Linux build's:"
      diff -u <(without_places "$WIN_E2E_DIR/linux.ini" | tr -d '\r') <(without_places "$INI" | tr -d '\r') >&2
    fi
  else
    fail "no Linux build at $LINUX_WENDIMORE to compare the settings file with"
  fi
fi
restore_managed
[ "$DRIVE_FAILED" -eq 0 ] && echo "PASS: test_clock_window: place and size, see-through and click-through background, opacity with the key, move, size and wheel, the settings file as the Linux build writes it"
win_finish
