# SPDX-License-Identifier: MIT
# The mouse on the clock: the context menu, zooming with the wheel, moving by a drag from inside and
# resizing by drags from two corners, each ending at the button's release; Exit in the menu saves the
# final bounds.
source "$(dirname "$0")/lib.sh"

start_display
start_app

wait_until 60 "the clock window at (0, 0), 200 x 200" window_is clock "0 0 200 200" || finish
wait_until 30 "the hour hand to be painted" pixel_is 75 75 0000FF || finish
window_shown settings || fail "the settings window is not shown at the first start"

# Right click: a popup opens at the pointer and shows something other than what was there before.
"$PROBE" screenshot "$E2E_DIR/before_menu.png"
xdotool mousemove 100 60 click 3
if wait_until 20 "the context menu after a right click" popup_shown; then
  read -r mx my mw mh <<<"$(app_popup)"
  [ "$mx $my" = "100 60" ] || fail "the menu opened at ($mx, $my), not at the pointer (100, 60)"
  "$PROBE" screenshot "$E2E_DIR/menu.png"
  read -r differing total <<<"$("$PROBE" differing "$E2E_DIR/before_menu.png" "$E2E_DIR/menu.png" "$mx" "$my" "$mw" "$mh")"
  [ $((differing * 2)) -gt "$total" ] || fail "the menu's area looks as before it opened ($differing of $total pixels changed)"
  xdotool key Escape
  wait_until 20 "the menu to close on Escape" eval '! popup_shown'
fi
check_geometry clock "0 0 200 200" "clock after the menu"

# One wheel notch away from the user: 101 %; one towards the user: 99 %, both truncated.
xdotool mousemove 100 100 click 4
wait_until 20 "one wheel notch up to give 202 x 202" window_is clock "0 0 202 202" || finish
xdotool click 5
wait_until 20 "one wheel notch down to give 199 x 199" window_is clock "0 0 199 199" || finish

# drag X Y DX DY FIRST WHOLE WHAT: presses the left button at (X, Y), moves the pointer by (10, 5),
# then on to (X + DX, Y + DY), and releases it there. The clock must be at FIRST ("x y w h") after
# the first movement, at WHOLE after the whole way, and the pointer free after the release.
drag() {
  local x=$1 y=$2 dx=$3 dy=$4 first=$5 whole=$6 what=$7
  xdotool mousemove "$x" "$y" mousedown 1
  xdotool mousemove $((x + 10)) $((y + 5))
  wait_until 20 "$what: the first movement to give $first" window_is clock "$first"
  # A window manager takes the pointer a moment after the hand-off, as it would from a hand.
  [ -z "$E2E_WM" ] || sleep 0.5
  xdotool mousemove $((x + dx)) $((y + dy))
  wait_until 20 "$what: the whole way ($dx, $dy) to give $whole" window_is clock "$whole"
  xdotool mouseup 1
  wait_until 20 "$what: the drag to end at the release" eval '! pointer_grabbed'
}

# after_release X Y "x y w h": the pointer moves on alone to (X, Y) over the clock and turns the
# wheel one notch; the clock grows by 1 % where it was, which shows that the drag took no more moves.
after_release() {
  local w h
  read -r _ _ w h <<<"$3"
  xdotool mousemove "$1" "$2" click 4
  wait_until 20 "a wheel notch after the drag at ($1, $2)" \
    window_is clock "$(cut -d' ' -f1-2 <<<"$3") $((w * 101 / 100)) $((h * 101 / 100))"
}

# Move from the middle: the window keeps its offset from the pointer from the first movement on.
drag 99 99 100 50 "10 5 199 199" "100 50 199 199" "move"
after_release 220 170 "100 50 199 199"
# Size from the bottom-right corner: that corner follows the pointer, the top-left one stays.
drag 296 246 50 30 "100 50 210 205" "100 50 250 230" "size from the bottom-right corner"
after_release 200 200 "100 50 250 230"
# Size from the top-left corner: the other way round.
drag 103 53 -20 -10 "110 55 242 227" "80 40 272 242" "size from the top-left corner"

read -r x y w h <<<"$(app_window clock)"
"$PROBE" screenshot "$E2E_DIR/mouse.png"

# The menu's last item "閉じる" saves and ends the program.
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 3
wait_until 20 "the context menu" popup_shown || finish
xdotool key Up Return
await_end 5 "the program to end after Exit in its menu" || finish
[ "$APP_STATUS" -eq 0 ] || fail "exit status after Exit is $APP_STATUS"
bounds=$(sed -n -e 's/\r$//' -e '/^\[OPTION\]/,/^$/{/^\(Left0\|Top0\|Width0\|Height0\)=/p}' "$INI" | tr '\n' ' ')
[ "$bounds" = "Left0=$x Top0=$y Width0=$w Height0=$h " ] || fail "saved bounds are '$bounds', the clock was at $x $y $w $h"

finish
