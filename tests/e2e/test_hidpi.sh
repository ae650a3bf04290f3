# SPDX-License-Identifier: MIT
# A HiDPI X11 desktop: a 1280 x 1024 screen at 192 dpi whose X resources say Xft.dpi: 192, as the
# desktops set them at twice the scale, so Qt draws each of the program's pixels as two. A third of
# that work area, 640 x 512 of the program's pixels, is less than the settings window needs: it
# opens where its controls fit, kept on the screen, and saves that; a larger stored size stays.
source "$(dirname "$0")/lib.sh"

XVFB_SCREEN=1280x1024x24 start_display -dpi 192
xrdb -merge <<<'Xft.dpi: 192'
mkdir -p "$CONFIG_DIR"

# saved_bounds: the settings window's saved Left, Top, Width and Height, the program's pixels.
saved_bounds() {
  sed -n -e 's/\r$//' -e 's/^\(Left\|Top\|Width\|Height\)=//p' "$INI" | tr '\n' ' ' | sed 's/ $//'
}

# A window manager's frame an odd number of the screen's pixels wide or high is half a pixel of the
# program's, rounded either way: its edges may lie a screen pixel or two from where they would.
TOLERANCE=0
[ -z "$E2E_WM" ] || TOLERANCE=2

# near "A..." "B..." [FACTOR]: every number of A lies within TOLERANCE of FACTOR (1) times the number
# of B in the same place.
near() {
  local a=($1) b=($2) i
  [ ${#a[@]} -eq ${#b[@]} ] || return 1
  for i in "${!a[@]}"; do
    local d=$((a[i] - ${3:-1} * b[i]))
    [ "${d#-}" -le "$TOLERANCE" ] || return 1
  done
}

# Qt takes the scale from the resources: the settings window, at the least size it opens at, where
# its controls fit, would be larger than the first start's third of the work area both ways.
measure_settings_fit || finish
[ "$FIT_OUTER_W" -gt 426 ] && [ "$FIT_OUTER_H" -gt 340 ] \
  || fail "the settings window fits its controls at $FIT_OUTER_W x $FIT_OUTER_H, within a third of the work area"

# A first start: a third of the way down, at the size where its controls fit, moved back from the
# right edge as far as it grew, so that all of it is on the screen.
start_app
wait_until 60 "the clock window at twice its size" window_is clock "0 0 400 400" || finish
expected="$((1280 - FIT_OUTER_W)) 340 $FIT_OUTER_W $FIT_OUTER_H"
wait_until 15 "" eval '[ "$(app_window settings | cut -d" " -f3-)" = "$FIT_W $FIT_H" ] && near "$(app_frame settings)" "$expected"' \
  || fail "first start: the settings window's frame is '$(app_frame settings)' around '$(app_window settings)', not '$expected' around $FIT_W x $FIT_H"
read -r x y w h <<<"$(app_frame settings)"
[ "$x" -ge 0 ] && [ $((x + w)) -le 1280 ] && [ $((y + h)) -le 1024 ] \
  || fail "first start: the settings window's frame '$x $y $w $h' leaves the screen"
"$PROBE" screenshot "$E2E_DIR/hidpi_first_start.png" || fail "no screenshot"
[ -z "${E2E_KEEP:-}" ] || echo "screenshot: $E2E_DIR/hidpi_first_start.png" >&2
stop_app TERM 5 || finish
near "$x $y $w $h" "$(saved_bounds)" 2 || fail "first start: saved '$(saved_bounds)' for a frame at '$x $y $w $h'"

# A stored size larger than that stays as it is.
printf '[POSITION]\r\nLeft=10\r\nTop=10\r\nWidth=600\r\nHeight=300\r\n' >"$INI"
start_app
wait_until 15 "" eval 'near "$(app_frame settings)" "20 20 1200 600"' \
  || fail "larger stored bounds: the frame is at '$(app_frame settings)', not '20 20 1200 600'"
stop_app TERM 5 || finish
[ "$(saved_bounds)" = "10 10 600 300" ] || fail "larger stored bounds saved as '$(saved_bounds)'"

finish
