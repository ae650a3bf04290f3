# The mouse on the clock: the context menu, zooming with the wheel, moving by a drag from inside and
# resizing by a drag from the bottom-right corner; Exit in the menu saves the final bounds.
source "$(dirname "$0")/lib.sh"

start_display
start_app

wait_until 15 "the clock window at (0, 0), 200 x 200" window_is UTILITY "0 0 200 200" || finish
wait_until 10 "the hour hand to be painted" pixel_is 75 75 0000FF || finish
window_shown NORMAL || fail "the settings window is not shown at the first start"

# Right click: a popup opens at the pointer and shows something other than what was there before.
"$PROBE" screenshot "$E2E_DIR/before_menu.png"
xdotool mousemove 100 60 click 3
if wait_until 5 "the context menu after a right click" popup_shown; then
  read -r mx my mw mh <<<"$(app_popup)"
  [ "$mx $my" = "100 60" ] || fail "the menu opened at ($mx, $my), not at the pointer (100, 60)"
  "$PROBE" screenshot "$E2E_DIR/menu.png"
  read -r differing total <<<"$("$PROBE" differing "$E2E_DIR/before_menu.png" "$E2E_DIR/menu.png" "$mx" "$my" "$mw" "$mh")"
  [ $((differing * 2)) -gt "$total" ] || fail "the menu's area looks as before it opened ($differing of $total pixels changed)"
  xdotool key Escape
  wait_until 5 "the menu to close on Escape" eval '! popup_shown'
fi
check_geometry UTILITY "0 0 200 200" "clock after the menu"

# One wheel notch away from the user: 101 %; one towards the user: 99 %, both truncated.
xdotool mousemove 100 100 click 4
wait_until 5 "one wheel notch up to give 202 x 202" window_is UTILITY "0 0 202 202" || finish
xdotool click 5
wait_until 5 "one wheel notch down to give 199 x 199" window_is UTILITY "0 0 199 199" || finish

# drag_start X Y: presses the left button at (X, Y), then moves the pointer down-right one pixel at
# a time until the clock reacts; sets POINTER to where the pointer then is. The drag itself begins
# with the first movement, whose exact event no observer can see.
drag_start() {
  local x=$1 y=$2 before i
  before=$(app_window UTILITY)
  xdotool mousemove "$x" "$y" mousedown 1
  for i in $(seq 1 20); do
    xdotool mousemove $((x + i)) $((y + i))
    if [ "$(app_window UTILITY)" != "$before" ]; then
      POINTER="$((x + i)) $((y + i))"
      return 0
    fi
  done
  xdotool mouseup 1
  fail "a left drag from ($x, $y) did not change the clock ($before)"
  return 1
}

# Move: a drag from the middle carries the window by the pointer's way, its size unchanged.
if drag_start 99 99; then
  read -r px py <<<"$POINTER"
  read -r cx cy cw ch <<<"$(app_window UTILITY)"
  [ "$cw $ch" = "199 199" ] || fail "the move's first step changed the size to $cw x $ch"
  xdotool mousemove $((px + 60)) $((py + 40))
  wait_until 5 "the clock to follow the pointer by (60, 40)" window_is UTILITY "$((cx + 60)) $((cy + 40)) 199 199"
  xdotool mouseup 1
  # After the release the pointer moves alone; a wheel notch afterwards shows that the moves before
  # it were handled.
  xdotool mousemove $((px + 80)) $((py + 60)) click 4
  wait_until 5 "a wheel notch after the drag" window_is UTILITY "$((cx + 60)) $((cy + 40)) 200 200"
fi

# Resize: a drag from the bottom-right corner keeps the top-left corner and follows the pointer.
read -r x y w h <<<"$(app_window UTILITY)"
if drag_start $((x + w - 3)) $((y + h - 3)); then
  read -r px py <<<"$POINTER"
  read -r cx cy cw ch <<<"$(app_window UTILITY)"
  [ "$cx $cy" = "$x $y" ] || fail "resizing from the corner moved the clock from ($x, $y) to ($cx, $cy)"
  xdotool mousemove $((px + 50)) $((py + 30))
  wait_until 5 "the clock to grow by (50, 30)" window_is UTILITY "$x $y $((cw + 50)) $((ch + 30))"
  xdotool mouseup 1
fi

read -r x y w h <<<"$(app_window UTILITY)"
"$PROBE" screenshot "$E2E_DIR/mouse.png"

# The menu's last item "閉じる" saves and ends the program.
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 3
wait_until 5 "the context menu" popup_shown || finish
xdotool key Up Return
await_end 5 "the program to end after Exit in its menu" || finish
[ "$APP_STATUS" -eq 0 ] || fail "exit status after Exit is $APP_STATUS"
bounds=$(sed -n -e 's/\r$//' -e '/^\[OPTION\]/,/^$/{/^\(Left0\|Top0\|Width0\|Height0\)=/p}' "$INI" | tr '\n' ' ')
[ "$bounds" = "Left0=$x Top0=$y Width0=$w Height0=$h " ] || fail "saved bounds are '$bounds', the clock was at $x $y $w $h"

finish
