# SPDX-License-Identifier: MIT
# A see-through background: the window behind the clock shows through the face and gets the clicks
# made there, while the hands and the frame stay visible and belong to the clock.
source "$(dirname "$0")/lib.sh"

mkdir -p "$CONFIG_DIR"
printf '[OPTION]\r\nTransParent7=1\r\nSetColor7=0\r\nShowBoth9=0\r\n' >"$INI"

start_display
# Started first, the target lies below the clock.
start_target 0 0 300 300 || finish
start_app

wait_until 60 "the clock window at (0, 0), 200 x 200" window_is clock "0 0 200 200" || finish
wait_until 30 "the hour hand to be painted" pixel_is 75 75 0000FF || finish
wait_until 30 "the background to let the window behind show" pixel_is 140 60 FF00FF || finish

check_pixel 60 140 FF00FF "window behind, seen through the lower left of the face"
check_pixel 50 3 4FBFFF "frame, top edge"
check_pixel 3 50 4FBFFF "frame, left edge"
check_pixel 100 150 00FF00 "minute hand"
check_pixel 250 250 FF00FF "window behind, beside the clock"
"$PROBE" screenshot "$E2E_DIR/transparent.png" || fail "no screenshot"

# A right click opens the clock's menu exactly when it lands on the clock. Where the closed menu
# lay, the face is painted again.
# right_click_on_clock X Y WHAT COLOUR
right_click_on_clock() {
  xdotool mousemove "$1" "$2" click 3
  if wait_until 20 "the clock's menu after a right click on the $3" popup_shown; then
    xdotool key Escape
    wait_until 20 "the menu to close on Escape" eval '! popup_shown'
    wait_until 20 "the $3 to be painted again after the menu closed" pixel_is "$1" "$2" "$4"
  fi
}

# Left clicks on the hands and the frame go to the clock.
xdotool mousemove 75 75 click 1
xdotool mousemove 100 150 click 1
xdotool mousemove 50 3 click 1
right_click_on_clock 50 3 "frame" 4FBFFF
right_click_on_clock 75 75 "hour hand" 0000FF
# Clicks on the background go through.
xdotool mousemove 140 60 click 1
xdotool mousemove 60 140 click 3
wait_until 20 "the window behind to log the right click" grep -q '^press 60 140 3$' "$E2E_DIR/target.log"
popup_shown && fail "the clock's menu opened for a click on its see-through background"

expected_log='press 140 60 1
press 60 140 3'
log=$(cat "$E2E_DIR/target.log")
[ "$log" = "$expected_log" ] || fail "the window behind logged:
$log
expected:
$expected_log"

stop_app TERM 5 || finish
grep -q $'^TransParent7=1\r$' "$INI" || fail "TransParent7=1 not saved"

finish
