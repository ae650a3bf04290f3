# SPDX-License-Identifier: MIT
# A running clock, opaque and see-through: after seconds of ticks the screen holds the face and
# nothing else. A tick sends only the boxes of the hands that moved, straight to the window or
# through Qt; a box sent to the wrong place, in the wrong pixel format or not at all would leave
# colours that are not the face's, or a trail of second hands. A large clock's boxes are more than
# the requests carry themselves and go through memory shared with the X server.
source "$(dirname "$0")/lib.sh"

# From here the program's wall clock runs.
FROZEN_TIME="@2024-05-01 10:29:50"

# The clock window's side; the window sits at (0, 0).
SIDE=200

# face_colours_only WHAT PICTURE ALLOWED...: every pixel of the clock window in PICTURE has one of the colours given.
face_colours_only() {
  local what=$1 picture=$2 colour count
  shift 2
  while read -r colour count; do
    [[ " $* " == *" $colour "* ]] || fail "$what: $count pixels of colour $colour in the clock window"
  done < <("$PROBE" colours "$picture" 0 0 "$SIDE" "$SIDE")
}

# red_pixels PICTURE: how many pixels of the clock window show the second hand's red.
red_pixels() { "$PROBE" colours "$1" 0 0 "$SIDE" "$SIDE" | awk '$1 == "FF0000" { n = $2 } END { print n + 0 }'; }

# check_ticking WHAT ALLOWED...: the face keeps its colours while the second hand sweeps, and the
# hand stays about as large as it was instead of leaving a trail.
check_ticking() {
  local what=$1 before after
  shift
  wait_until 60 "the clock window at (0, 0), $SIDE x $SIDE" window_is clock "0 0 $SIDE $SIDE" || finish
  # Halfway along the hour hand, which points to half past ten.
  local on_hour=$((SIDE / 2 - SIDE / 8))
  wait_until 30 "the hour hand to be painted" pixel_is "$on_hour" "$on_hour" 0000FF || finish
  "$PROBE" screenshot "$E2E_DIR/first.png" || fail "no screenshot"
  face_colours_only "$what, at first" "$E2E_DIR/first.png" "$@"
  before=$(red_pixels "$E2E_DIR/first.png")
  [ "$before" -gt 20 ] || fail "$what: the second hand shows only $before pixels"
  wait_until 60 "the second hand to sweep on ($what)" \
    eval '"$PROBE" screenshot "$E2E_DIR/later.png" && swept_on "$E2E_DIR/first.png" "$E2E_DIR/later.png" '"$before"' 0 0 $SIDE $SIDE' || finish
  face_colours_only "$what, once the hand swept on" "$E2E_DIR/later.png" "$@"
  after=$(red_pixels "$E2E_DIR/later.png")
  [ "$after" -gt $((before / 2)) ] && [ "$after" -lt $((before * 2)) ] \
    || fail "$what: the second hand had $before red pixels, once it had swept on $after"
  "$PROBE" screenshot "$E2E_DIR/ticking_${what// /_}.png" || fail "no screenshot"
  stop_app TERM 5 || finish
}

start_display
mkdir -p "$CONFIG_DIR"
face="FFFFFF 4FBFFF 808080 0000FF 00FF00 FF0000"

printf '[OPTION]\r\nShowBoth9=0\r\n' >"$INI"
start_app
check_ticking "opaque" $face

SIDE=700
printf '[OPTION]\r\nLeft0=0\r\nTop0=0\r\nWidth0=700\r\nHeight0=700\r\nShowBoth9=0\r\n' >"$INI"
start_app
check_ticking "opaque large" $face
SIDE=200

# Seen through, the window behind shows where the face has its background.
printf '[OPTION]\r\nTransParent7=1\r\nSetColor7=0\r\nShowBoth9=0\r\n' >"$INI"
start_target 0 0 800 800 || finish
start_app
check_ticking "see-through" FF00FF $face

SIDE=700
printf '[OPTION]\r\nLeft0=0\r\nTop0=0\r\nWidth0=700\r\nHeight0=700\r\nTransParent7=1\r\nSetColor7=0\r\nShowBoth9=0\r\n' >"$INI"
start_app
check_ticking "see-through large" FF00FF $face

# With the clear pattern nothing wipes the hands of earlier ticks until the system repaints the
# window. The wall clock stands at 10:29:50, then at 10:30:05: the face holds both second hands. A
# window that covers the clock and goes away has the system repaint it, and the face of now is left
# alone. Under a compositing manager nothing is exposed: the server keeps what the clock showed.
"$PROBE" composited && finish
SIDE=200
printf '[OPTION]\r\nBrush8=1\r\nShowBoth9=0\r\n' >"$INI"
echo "2024-05-01 10:29:50" >"$E2E_DIR/time"
FROZEN_TIME="" FAKETIME_TIMESTAMP_FILE="$E2E_DIR/time" FAKETIME_NO_CACHE=1 start_app
wait_until 60 "the clock window at (0, 0), 200 x 200" window_is clock "0 0 200 200" || finish
# Halfway along the second hand, which is reversed: at 50 s it points to 2 o'clock, at 5 s to 11.
wait_until 30 "the second hand at 50 s" pixel_is 152 70 FF0000 || finish
echo "2024-05-01 10:30:05" >"$E2E_DIR/time"
wait_until 30 "the second hand at 5 s beside the one at 50 s" eval 'pixel_is 70 48 FF0000 && pixel_is 152 70 FF0000' \
  || finish
"$PROBE" screenshot "$E2E_DIR/both.png" || fail "no screenshot"
both=$(red_pixels "$E2E_DIR/both.png")
"$PROBE" cover -20 -20 240 240 400 || fail "the covering window did not show"
wait_until 20 "the system's repaint to leave the second hand at 5 s alone" \
  eval 'pixel_is 152 70 FFFFFF && pixel_is 70 48 FF0000' || "$PROBE" screenshot "$E2E_DIR/trails_exposed.png"
"$PROBE" screenshot "$E2E_DIR/one.png" || fail "no screenshot"
face_colours_only "clear pattern, repainted" "$E2E_DIR/one.png" $face
one=$(red_pixels "$E2E_DIR/one.png")
[ "$one" -gt 20 ] && [ $((one * 3)) -lt $((both * 2)) ] \
  || fail "the second hands had $both red pixels, after the repaint $one"
stop_app TERM 5 || finish

finish
