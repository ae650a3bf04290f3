# SPDX-License-Identifier: MIT
# A see-through clock under the desktop E2E_WM names (bare without it): an area that another window
# covered and gave back shows the face again, whatever exposed it; under picom, the clock follows
# the compositing manager going and coming back without a restart, and stays see-through, clickable
# through and free of trails each time. Under a Wayland compositor the desktop shows through the
# face and the second hand leaves no trail.
source "$(dirname "$0")/lib.sh"

SIDE=200
face="FFFFFF 4FBFFF 808080 0000FF 00FF00 FF0000"
mkdir -p "$CONFIG_DIR"
# Kept above: a click that goes through raises the window behind under a window manager.
printf '[OPTION]\r\nTransParent7=1\r\nSetColor7=0\r\nShowBoth9=0\r\nStayOnTop9=1\r\n' >"$INI"

start_display

# bounding_shaped: whether the clock window has a window shape of its own; under a compositing
# manager it sees through by alpha and shapes only its input.
bounding_shaped() {
  local id
  id=$(app_window_line clock | cut -f 1)
  xwininfo -shape -id "$id" | grep -q 'Window shape extents'
}

if is_wayland_desktop "$E2E_WM"; then
  # shoot NAME: a picture of what the compositor shows.
  shoot() { outer "$PROBE" screenshot "$E2E_DIR/$1.png" || fail "no picture of the desktop"; }
  # face_pixels NAME [COLOURS]: how many pixels of the clock's area in that picture have a colour of
  # the face (frame, marks, hands), or one of COLOURS (a regular expression).
  face_pixels() {
    "$PROBE" colours "$E2E_DIR/$1.png" $((DESKTOP_X + CX)) $((DESKTOP_Y + CY)) $SIDE $SIDE \
      | awk -v c="^(${2:-4FBFFF|808080|0000FF|00FF00|FF0000})\$" '$1 ~ c { n += $2 } END { print n + 0 }'
  }
  # face_only NAME: every pixel of the clock's area in that picture is the desktop's or the face's.
  face_only() {
    local differing
    read -r differing _ < <("$PROBE" differing "$E2E_DIR/$1.png" "$E2E_DIR/desktop.png" \
      $((DESKTOP_X + CX)) $((DESKTOP_Y + CY)) $SIDE $SIDE)
    [ "$differing" -le "$(face_pixels "$1")" ]
  }
  # The compositor draws the pointer into its output: away from where the clock will be. Without the
  # clock: the desktop that the face must let through everywhere else.
  outer xdotool mousemove $((DESKTOP_X + DESKTOP_WIDTH - 10)) $((DESKTOP_Y + DESKTOP_HEIGHT - 10))
  desktop_still() {
    cp "$E2E_DIR/desktop.png" "$E2E_DIR/desktop.previous.png" 2>/dev/null
    shoot desktop && [ "$("$PROBE" differing "$E2E_DIR/desktop.previous.png" "$E2E_DIR/desktop.png" \
      "$DESKTOP_X" "$DESKTOP_Y" "$DESKTOP_WIDTH" "$DESKTOP_HEIGHT" 2>/dev/null | cut -d' ' -f1)" = 0 ]
  }
  wait_until 60 "the compositor's picture of the desktop to settle" desktop_still || finish
  FROZEN_TIME="@2024-05-01 10:29:50"
  start_app
  if [ "$E2E_WM" = weston ]; then
    wait_until 60 "the clock window" window_shown clock || finish
  else
    # Where the settings place it; Sway, which centres the windows it maps, is asked to put it there.
    wait_until 60 "the clock window at (0, 0), 200 x 200" window_is clock "0 0 200 200" || finish
  fi
  bounding_shaped && fail "the clock has a window shape under $E2E_WM, which composites it"
  read -r CX CY _ <<<"$(app_window clock)"
  # The face with its second hand over the desktop, once the compositor has faded the window in.
  wait_until 60 "the compositor to show the clock's face over the desktop" \
    eval 'shoot first && [ "$(face_pixels first FF0000)" -gt 20 ] && face_only first' || finish
  red_first=$(face_pixels first FF0000)
  wait_until 60 "the second hand to sweep on" eval 'shoot later && swept_on "$E2E_DIR/first.png" "$E2E_DIR/later.png" '"$red_first"' $((DESKTOP_X + CX)) $((DESKTOP_Y + CY)) $SIDE $SIDE' || finish
  stop_app TERM 5 || finish
  face_only later || fail "once the hand swept on, pixels of the clock's area are neither the desktop's nor the face's"
  red_later=$(face_pixels later FF0000)
  [ "$red_later" -gt $((red_first / 2)) ] && [ "$red_later" -lt $((red_first * 2)) ] \
    || fail "the second hand had $red_first red pixels, once it had swept on $red_later"
  finish
fi
start_target 0 0 300 300 || finish

# same_as_before: the clock's area shows what it showed before it was covered.
same_as_before() {
  "$PROBE" screenshot "$E2E_DIR/after.png" && [ "$("$PROBE" differing "$E2E_DIR/before.png" "$E2E_DIR/after.png" 0 0 $SIDE $SIDE)" = "0 $((SIDE * SIDE))" ]
}

# The wall clock stands still: no tick changes a pixel, only the answer to an exposure can.
start_app
wait_until 60 "the clock window at (0, 0), 200 x 200" window_is clock "0 0 200 200" || finish
wait_until 30 "the hour hand to be painted" pixel_is 75 75 0000FF || finish
wait_until 30 "the background to let the window behind show" pixel_is 140 60 FF00FF || finish
composited() { [ "$E2E_WM" = openbox-picom ] || [ "$E2E_WM" = xfwm4-compositor ]; }
# check_route WHAT: a window shape without a compositing manager, none under one.
check_route() {
  if "$PROBE" composited; then
    bounding_shaped && fail "$1: the clock has a window shape under a compositing manager"
  else
    bounding_shaped || fail "$1: the clock has no window shape without a compositing manager"
  fi
}
check_route "at first"
wait_until 30 "the clock's picture to settle" still_picture "$E2E_DIR/before.png" 0 0 $SIDE $SIDE || finish
# Covers the frame's upper left, the hour hand, the middle and see-through background, then goes.
for cover in "0 0 120 120" "60 60 200 200" "-20 -20 260 260"; do
  "$PROBE" cover $cover 400 || fail "the covering window did not show"
  if ! wait_until 5 "" same_as_before; then
    fail "after a window covering ($cover) went, the clock shows $("$PROBE" differing "$E2E_DIR/before.png" "$E2E_DIR/after.png" 0 0 $SIDE $SIDE | cut -d' ' -f1) pixels otherwise than before"
    cp "$E2E_DIR/after.png" "$E2E_DIR/after_${cover// /_}.png"
  fi
done
stop_app TERM 5 || finish

# Translucent as well: under a compositing manager the face is blended with the window behind,
# which still shows unblended through the see-through background.
if composited; then
  printf '[OPTION]\r\nTransParent7=1\r\nSetColor7=0\r\nShowBoth9=0\r\nStayOnTop9=1\r\nAlphaBlend62=1\r\nAlphaBlendValue62=50\r\n' >"$INI"
  start_app
  wait_until 60 "the translucent clock window" window_is clock "0 0 200 200" || finish
  # The hour hand's blue, half over the magenta behind: about 80 00 FF.
  half_blue() { [[ "$("$PROBE" pixel 75 75)" =~ ^[6-9A].00FF$ ]]; }
  wait_until 30 "the hour hand half see-through (now $("$PROBE" pixel 75 75))" half_blue
  check_pixel 140 60 FF00FF "the window behind through the translucent clock's background"
  stop_app TERM 5 || finish
  printf '[OPTION]\r\nTransParent7=1\r\nSetColor7=0\r\nShowBoth9=0\r\nStayOnTop9=1\r\n' >"$INI"
fi

[ "$E2E_WM" = openbox-picom ] || finish

# face_colours_only WHAT PICTURE: every pixel of the clock window is the face's or the window behind's.
face_colours_only() {
  local colour count
  while read -r colour count; do
    [[ " FF00FF $face " == *" $colour "* ]] || fail "$1: $count pixels of colour $colour in the clock window"
  done < <("$PROBE" colours "$2" 0 0 "$SIDE" "$SIDE")
}

# only_face_colours PICTURE: whether that holds.
only_face_colours() {
  local colour count
  while read -r colour count; do
    [[ " FF00FF $face " == *" $colour "* ]] || return 1
  done < <("$PROBE" colours "$1" 0 0 "$SIDE" "$SIDE")
}

# red_pixels PICTURE: the second hand's pixels in the clock window.
red_pixels() { "$PROBE" colours "$1" 0 0 "$SIDE" "$SIDE" | awk '$1 == "FF0000" { n = $2 } END { print n + 0 }'; }

# check_see_through WHAT: the window behind shows through, the face is painted, the second hand
# sweeps without a trail, and a click on the background reaches the window behind.
check_see_through() {
  local what=$1 before after presses
  wait_until 30 "the background to let the window behind show ($what)" pixel_is 140 60 FF00FF || return
  wait_until 20 "the frame to be painted ($what)" pixel_is 50 3 4FBFFF || return
  check_route "$what"
  # The moment a compositing manager goes, the key colour's pixels show black until the shape
  # takes their place.
  wait_until 30 "only the face and the window behind in the clock window ($what)" \
    eval '"$PROBE" screenshot "$E2E_DIR/first.png" && only_face_colours "$E2E_DIR/first.png"' || face_colours_only "$what, at first" "$E2E_DIR/first.png"
  before=$(red_pixels "$E2E_DIR/first.png")
  [ "$before" -gt 20 ] || fail "$what: the second hand shows only $before pixels"
  wait_until 60 "the second hand to sweep on ($what)" \
    eval '"$PROBE" screenshot "$E2E_DIR/later.png" && swept_on "$E2E_DIR/first.png" "$E2E_DIR/later.png" '"$before"' 0 0 $SIDE $SIDE' || return
  face_colours_only "$what, once the hand swept on" "$E2E_DIR/later.png"
  after=$(red_pixels "$E2E_DIR/later.png")
  [ "$after" -gt $((before / 2)) ] && [ "$after" -lt $((before * 2)) ] \
    || fail "$what: the second hand had $before red pixels, once it had swept on $after"
  presses=$(grep -c '^press 140 60 1$' "$E2E_DIR/target.log")
  xdotool mousemove 140 60 click 1
  wait_until 20 "a click on the see-through background to reach the window behind ($what)" \
    eval '[ "$(grep -c "^press 140 60 1$" "$E2E_DIR/target.log")" -gt '"$presses"' ]'
  "$PROBE" screenshot "$E2E_DIR/see_through_${what// /_}.png" || fail "no screenshot"
}

# From here the wall clock runs.
FROZEN_TIME="@2024-05-01 10:29:50"
start_app
wait_until 60 "the clock window" window_is clock "0 0 200 200" || finish
check_see_through "under picom"
stop_compositor
check_see_through "picom gone"
start_compositor
check_see_through "picom back"
stop_app TERM 5 || finish

finish
