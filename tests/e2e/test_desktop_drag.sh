# SPDX-License-Identifier: MIT
# Moving and resizing the clock by drags and zooming it by the wheel, given as a hand gives them on
# the screen the desktop shows, and where the desktop puts the clock and the settings window at the
# start. With E2E_WM=mutter, kwin, weston or sway the program runs on the compositor's Xwayland;
# input and pictures go through the Xvfb the compositor draws into. Each drag must end exactly at
# the release (the start plus the pointer's travel), seen by the X server and in the picture, and
# stay there while the free pointer moves on; a wheel notch changes the size where the clock is.
# Weston and Sway place X windows themselves (the clock where they choose) and move and size them
# in their own loops; Sway floats the settings window at its stored size.
source "$(dirname "$0")/lib.sh"

# The frame's colour: the outermost ring of pixels of the clock, nowhere else on the screen. Not the
# factory colour, which the program's icon shows in the settings window's title bar under KWin.
FRAME=2E8B57
FRAME_SETTING=$((0x578B2E)) # the same colour as the settings file writes it: blue, green, red
# The face's background, a colour of its own as well: where the picture shows it, the clock can be
# pressed, whatever covers the rest of it.
GROUND=C8A2D8
GROUND_SETTING=$((0xD8A2C8))

# Desktops that place X windows themselves and ignore the stored place.
compositor_places() { [ "$E2E_WM" = weston ] || [ "$E2E_WM" = sway ]; }

# Weston ignores the stored place, and the X server then reports the clock far from where it asked
# to be: a drag measured from the reported place instead of the pointer's place in the window took
# the middle of the face for an edge.
STORED="40 40"
[ "$E2E_WM" != weston ] || STORED="400 300"
# Sway centres every window it maps; the clock asks it through its command socket to put it back.
[ "$E2E_WM" != sway ] || STORED="150 120"

start_display
mkdir -p "$CONFIG_DIR"
read -r left top <<<"$STORED"
# The settings window opens under the clock, and has the focus when the clock maps: a clock the
# window manager denied the focus would be flagged as demanding attention.
printf '[POSITION]\r\nLeft=100\r\nTop=100\r\nWidth=560\r\nHeight=400\r\n[OPTION]\r\nLeft0=%s\r\nTop0=%s\r\nWidth0=200\r\nHeight0=200\r\nColor5=%s\r\nColor7=%s\r\nStayOnTop9=1\r\n' \
  "$left" "$top" "$FRAME_SETTING" "$GROUND_SETTING" >"$INI"
start_app
wait_until 60 "the clock window" window_shown clock || finish
wait_until 60 "the settings window" window_shown settings || finish
CLOCK_ID=$(app_window_line clock | cut -f 1)
SETTINGS_ID=$(app_window_line settings | cut -f 1)

# Both windows ask for their stored places as the user's own (USPosition).
xprop -id "$CLOCK_ID" WM_NORMAL_HINTS | grep -q "user specified location: $left, $top" ||
  fail "the clock does not ask for its stored place as the user's: $(xprop -id "$CLOCK_ID" WM_NORMAL_HINTS | tr '\n' ' ')"
xprop -id "$SETTINGS_ID" WM_NORMAL_HINTS | grep -q 'user specified location: ' ||
  fail "the settings window does not ask for its place as the user's: $(xprop -id "$SETTINGS_ID" WM_NORMAL_HINTS | tr '\n' ' ')"

# Sway floats the settings window at its stored size instead of tiling it over the screen (it
# marks a tiled window as maximised). Elsewhere the window manager's frame is the outer bounds.
settings_window_as_stored() {
  [[ ",$(app_window_line settings | cut -f 9)," != *,MAXIMIZED_* ]] && [ "$(app_frame settings | cut -d' ' -f3-4)" = "560 400" ]
}
check_settings_window() {
  [ "$E2E_WM" = sway ] || return 0
  wait_until 5 "" settings_window_as_stored ||
    fail "$1: the settings window has the states $(app_window_line settings | cut -f 9) and the outer size $(app_frame settings | cut -d' ' -f3-4), not its stored 560 x 400"
}
check_settings_window "at the start"

# near "x y w h" "x y w h": equal within one pixel each.
near() {
  local a b i
  read -r -a a <<<"$1"
  read -r -a b <<<"$2"
  [ ${#a[@]} -eq 4 ] && [ ${#b[@]} -eq 4 ] || return 1
  for i in 0 1 2 3; do
    [ $((a[i] - b[i])) -ge -1 ] && [ $((a[i] - b[i])) -le 1 ] || return 1
  done
}

clock_near() {
  near "$(app_window clock)" "$1"
}

# Where the picture shows the clock, in the compositor's coordinates.
shown_at() {
  local x y w h
  read -r x y w h <<<"$(outer "$PROBE" box "$FRAME")" || return 1
  echo "$((x - DESKTOP_X)) $((y - DESKTOP_Y)) $w $h"
}

shown_near() {
  near "$(shown_at)" "$1"
}

# check_at "x y w h" WHAT: the X server and the picture both have the clock there.
check_at() {
  wait_until 5 "" clock_near "$1" || fail "$2: the clock is at '$(app_window clock)', expected '$1'"
  if ! wait_until 5 "" shown_near "$1"; then
    fail "$2: the picture shows the clock at '$(shown_at)', expected '$1'"
    # Kept with the test's folder (E2E_KEEP).
    outer "$PROBE" screenshot "$E2E_DIR/${2//[^a-z]/_}.png"
  fi
}

# grip: "x y" of a point where the picture shows the clock's background, in the part of the face
# where a press moves the clock, nearest its middle: another window may cover the rest.
grip() {
  local x y w h px py
  read -r x y w h <<<"$(shown_at)" || return 1
  read -r px py <<<"$(outer "$PROBE" spot "$GROUND" $((DESKTOP_X + x + 12)) $((DESKTOP_Y + y + 12)) $((w - 24)) $((h - 24)))" ||
    return 1
  echo "$((px - DESKTOP_X)) $((py - DESKTOP_Y))"
}

pointer_on_clock() {
  xdotool getmouselocation | grep -q "window:$((CLOCK_ID))\$"
}

# The pointer has left the clock's X window: the compositor's own loop has it.
loop_has_pointer() {
  ! pointer_on_clock
}

# drag X Y DX DY: the left button pressed at (X, Y) of the compositor's screen, the pointer carried
# by (DX, DY) in ten steps as a hand would, and released there.
drag() {
  local x=$(($1 + DESKTOP_X)) y=$(($2 + DESKTOP_Y)) dx=$3 dy=$4 i cx cy
  if [ "$E2E_WM" = sway ]; then
    # The pointer comes to the press from inside the clock, as a hand brings it: Sway's Xwayland
    # loses a press that follows at once on the motion that entered the window.
    read -r cx cy _ <<<"$(shown_at)"
    outer xdotool mousemove $((x + (x < cx + DESKTOP_X + 100 ? 4 : -4))) $((y + (y < cy + DESKTOP_Y + 100 ? 4 : -4)))
    sleep 0.1
  fi
  outer xdotool mousemove "$x" "$y"
  sleep 0.2
  outer xdotool mousedown 1
  if compositor_places; then
    # The compositor's loop takes the drag at the press; a hand moves on once it holds the window.
    wait_until 10 "$E2E_WM's loop to take the drag" loop_has_pointer
  else
    sleep 0.2
  fi
  for i in 1 2 3 4 5 6 7 8 9 10; do
    outer xdotool mousemove $((x + dx * i / 10)) $((y + dy * i / 10))
    # The first movement starts the drag where the window manager's loop takes it over then
    # (openbox): the hand-off passes the X server, the program and the window manager, which on a
    # loaded machine takes longer than the rest of the way. A hand does not outrun it by much; the
    # script must not.
    if [ "$i" = 1 ]; then sleep 0.5; else sleep 0.05; fi
  done
  sleep 0.3
  outer xdotool mouseup 1
  sleep 0.3
}

# The free pointer goes on: over the settings window (another X window, where Xwayland would let a
# missed release go), out over the desktop, and back across the clock.
wander() {
  local p
  for p in "600 400" "900 600" "10 690" "$1" "700 100"; do
    read -r px py <<<"$p"
    outer xdotool mousemove $((px + DESKTOP_X)) $((py + DESKTOP_Y))
    sleep 0.2
  done
}

# wheel_notch X Y: one notch away from the user with the pointer at (X, Y), once the pointer has
# reached the clock's X window through the compositor.
wheel_notch() {
  outer xdotool mousemove $(($1 + DESKTOP_X + 3)) $(($2 + DESKTOP_Y + 3))
  sleep 0.1
  outer xdotool mousemove $(($1 + DESKTOP_X)) $(($2 + DESKTOP_Y))
  ! is_wayland_desktop "$E2E_WM" || wait_until 5 "the clock to have the pointer for the wheel" pointer_on_clock
  outer xdotool click 4
}

if compositor_places; then
  # The compositor places the clock where it chooses; its own loop moves and sizes it. The way goes
  # towards the middle of the screen, so that the clock stays whole on it.
  # Shown whole where the X server has it: Weston fades a window in.
  wait_until 20 "the clock to be shown where the X server has it" eval 'near "$(shown_at)" "$(app_window clock)"' || finish
  read -r x y w h <<<"$(shown_at)"
  [ "$w $h" = "200 200" ] || fail "the clock is shown at $w x $h, not 200 x 200"
  if [ "$E2E_WM" = sway ]; then
    check_at "150 120 200 200" "the stored place at the start"
    read -r x y w h <<<"$(shown_at)"
  fi
  check_at "$x $y 200 200" "where $E2E_WM put the clock"
  dx=100 dy=50
  [ "$x" -lt $((DESKTOP_WIDTH / 2 - 100)) ] || dx=-100
  [ "$y" -lt $((DESKTOP_HEIGHT / 2 - 100)) ] || dy=-50
  read -r px py <<<"$(grip)" || fail "the picture shows no background of the clock to press"
  drag "$px" "$py" "$dx" "$dy"
  x=$((x + dx)) y=$((y + dy))
  check_at "$x $y 200 200" "a drag in the face by ($dx, $dy)"
  wander "$((x + 150)) $((y + 100))"
  check_at "$x $y 200 200" "a drag in the face, the free pointer moved on"

  if [ "$E2E_WM" = sway ]; then
    # Resizing from the bottom-right corner, then from the top-left one; the other corner stays.
    drag $((x + 196)) $((y + 196)) 50 30
    check_at "$x $y 250 230" "a resize from the bottom-right corner"
    wander "$((x + 150)) $((y + 100))"
    check_at "$x $y 250 230" "a resize from the bottom-right corner, the free pointer moved on"
    drag $((x + 3)) $((y + 3)) -20 -10
    x=$((x - 20)) y=$((y - 10))
    check_at "$x $y 270 240" "a resize from the top-left corner"
    wander "$((x + 150)) $((y + 100))"
    check_at "$x $y 270 240" "a resize from the top-left corner, the free pointer moved on"
  fi
else
  check_at "40 40 200 200" "the stored place at the start"
  # Kept above other windows, off the taskbar, and asking for no attention: it was started, not
  # denied the focus.
  clock_states=$(xprop -id "$CLOCK_ID" _NET_WM_STATE)
  for state in ABOVE SKIP_TASKBAR; do
    grep -q "_NET_WM_STATE_$state" <<<"$clock_states" || fail "the clock's states lack $state: $clock_states"
  done
  ! grep -q _NET_WM_STATE_DEMANDS_ATTENTION <<<"$clock_states" || fail "the clock demands attention: $clock_states"

  drag 140 140 100 50
  check_at "140 90 200 200" "a move from the middle"
  wander "240 190"
  check_at "140 90 200 200" "a move from the middle, the free pointer moved on"

  # Resizing from the bottom-right corner: that corner follows the pointer, the top-left stays.
  drag 336 286 50 30
  check_at "140 90 250 230" "a resize from the bottom-right corner"
  wander "260 200"
  check_at "140 90 250 230" "a resize from the bottom-right corner, the free pointer moved on"

  # From the top-left corner: the other way round.
  drag 143 93 -20 -10
  check_at "120 80 270 240" "a resize from the top-left corner"
  wander "250 200"
  check_at "120 80 270 240" "a resize from the top-left corner, the free pointer moved on"
fi

# One wheel notch: 101 % where the clock is (Sway put a window whose size changed through X in the
# middle of the screen). Not under Mutter and KWin, where the first notch after the pointer comes
# back into a window of their Xwayland reaches no program (Qt gets no wheel event for it).
if [ "$E2E_WM" != mutter ] && [ "$E2E_WM" != kwin ]; then
  read -r x y w h <<<"$(app_window clock)"
  read -r px py <<<"$(grip)" || fail "the picture shows no background of the clock to turn the wheel over"
  wheel_notch "$px" "$py"
  check_at "$x $y $((w * 101 / 100)) $((h * 101 / 100))" "a wheel notch"
  wander "$((x + 150)) $((y + 100))"
  check_at "$x $y $((w * 101 / 100)) $((h * 101 / 100))" "a wheel notch, the free pointer moved on"
fi
check_settings_window "at the end"

read -r x y w h <<<"$(app_window clock)"
stop_app TERM 10 || finish
section() { sed -n -e 's/\r$//' -e "/^\[$1\]/,/^\$/{/^\($2\)=/p}" "$INI" | tr '\n' ' '; }
bounds=$(section OPTION 'Left0\|Top0\|Width0\|Height0')
# Also where a compositor moved the clock without telling the program.
[ "$bounds" = "Left0=$x Top0=$y Width0=$w Height0=$h " ] || fail "saved bounds are '$bounds', the clock was at $x $y $w $h"
if [ "$E2E_WM" = sway ]; then
  settings_size=$(section POSITION 'Width\|Height')
  [ "$settings_size" = "Width=560 Height=400 " ] || fail "the settings window's saved size is '$settings_size', not 560 x 400"
fi
finish
