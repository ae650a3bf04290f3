# SPDX-License-Identifier: MIT
# Moving and resizing the clock by drags, given as a hand gives them on the screen the desktop shows,
# and where the desktop puts the clock and the settings window at the start. With E2E_WM=mutter or
# kwin the program runs on the compositor's Xwayland; input and pictures go through the Xvfb the
# compositor draws into. Each drag must end exactly at the release (the start plus the pointer's
# travel), seen by the X server and in the picture, and stay there while the free pointer moves on.
# Under weston, which places X windows itself and moves them in its own loop, a drag in the face
# must move the clock there and leave the size alone.
source "$(dirname "$0")/lib.sh"

# The frame's colour: the outermost ring of pixels of the clock, nowhere else on the screen. Not the
# factory colour, which the program's icon shows in the settings window's title bar under KWin.
FRAME=2E8B57
FRAME_SETTING=$((0x578B2E)) # the same colour as the settings file writes it: blue, green, red

# Weston ignores the stored place, and the X server then reports the clock far from where it asked
# to be: a drag measured from the reported place instead of the pointer's place in the window took
# the middle of the face for an edge.
STORED="40 40"
[ "$E2E_WM" != weston ] || STORED="400 300"

start_display
mkdir -p "$CONFIG_DIR"
read -r left top <<<"$STORED"
# The settings window opens under the clock, and has the focus when the clock maps: a clock the
# window manager denied the focus would be flagged as demanding attention.
printf '[POSITION]\r\nLeft=100\r\nTop=100\r\nWidth=400\r\nHeight=300\r\n[OPTION]\r\nLeft0=%s\r\nTop0=%s\r\nWidth0=200\r\nHeight0=200\r\nStayOnTop9=1\r\nColor5=%s\r\n' \
  "$left" "$top" "$FRAME_SETTING" >"$INI"
start_app
wait_until 60 "the clock window" window_shown clock || finish
wait_until 30 "the settings window" window_shown settings || finish
CLOCK_ID=$(app_window_line clock | cut -f 1)
SETTINGS_ID=$(app_window_line settings | cut -f 1)

# Both windows ask for their stored places as the user's own (USPosition).
xprop -id "$CLOCK_ID" WM_NORMAL_HINTS | grep -q "user specified location: $left, $top" ||
  fail "the clock does not ask for its stored place as the user's: $(xprop -id "$CLOCK_ID" WM_NORMAL_HINTS | tr '\n' ' ')"
xprop -id "$SETTINGS_ID" WM_NORMAL_HINTS | grep -q 'user specified location: ' ||
  fail "the settings window does not ask for its place as the user's: $(xprop -id "$SETTINGS_ID" WM_NORMAL_HINTS | tr '\n' ' ')"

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
  wait_until 5 "" shown_near "$1" || fail "$2: the picture shows the clock at '$(shown_at)', expected '$1'"
}

# drag X Y DX DY: the left button pressed at (X, Y) of the compositor's screen, the pointer carried
# by (DX, DY) in ten steps as a hand would, and released there.
drag() {
  local x=$(($1 + DESKTOP_X)) y=$(($2 + DESKTOP_Y)) dx=$3 dy=$4 i
  outer xdotool mousemove "$x" "$y"
  sleep 0.2
  outer xdotool mousedown 1
  sleep 0.2
  for i in 1 2 3 4 5 6 7 8 9 10; do
    outer xdotool mousemove $((x + dx * i / 10)) $((y + dy * i / 10))
    # The first movement starts the drag; where the compositor runs its own loop (Weston), the
    # hand-off passes Xwayland, the program and the compositor, which on a loaded machine takes
    # longer than the rest of the way. A hand does not outrun it by much; the script must not.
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

if [ "$E2E_WM" = weston ]; then
  # Weston places the clock where it chooses; its own loop moves it. The way goes towards the
  # middle of the screen, so that the clock stays whole on it.
  wait_until 30 "the clock to be shown" shown_at || finish
  read -r x y w h <<<"$(shown_at)"
  [ "$w $h" = "200 200" ] || fail "the clock is shown at $w x $h, not 200 x 200"
  dx=100 dy=50
  [ "$x" -lt $((DESKTOP_WIDTH / 2 - 100)) ] || dx=-100
  [ "$y" -lt $((DESKTOP_HEIGHT / 2 - 100)) ] || dy=-50
  drag $((x + w / 2)) $((y + h / 2)) "$dx" "$dy"
  wander "$((x + dx + 150)) $((y + dy + 100))"
  wait_until 5 "" shown_near "$((x + dx)) $((y + dy)) 200 200" ||
    fail "a drag in the face: the picture shows the clock at '$(shown_at)', expected '$((x + dx)) $((y + dy)) 200 200'"
  [ "$(app_window clock | cut -d' ' -f3-4)" = "200 200" ] ||
    fail "a drag in the face changed the size to $(app_window clock | cut -d' ' -f3-4)"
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

read -r x y w h <<<"$(app_window clock)"
stop_app TERM 10 || finish
bounds=$(sed -n -e 's/\r$//' -e '/^\[OPTION\]/,/^$/{/^\(Left0\|Top0\|Width0\|Height0\)=/p}' "$INI" | tr '\n' ' ')
# Also where a compositor moved the clock without telling the program.
[ "$bounds" = "Left0=$x Top0=$y Width0=$w Height0=$h " ] || fail "saved bounds are '$bounds', the clock was at $x $y $w $h"
finish
