# SPDX-License-Identifier: MIT
# The program as a blind or keyboard-only user meets it, through the desktop's own accessibility
# stack: a session bus, the accessibility bus and its registry (at-spi-bus-launcher), the program
# with Qt's AT-SPI bridge on, read and driven with pyatspi as a screen reader does
# (atspi_client.py). Every control has its own name, role, value and actions; actions taken through
# AT-SPI reach the clock; the clock's name follows the wall clock once a minute; the keyboard
# reaches the clock, its menu and the settings window, and moves and sizes the clock. Under
# openbox unless E2E_WM names another window manager: the keyboard needs one to give the focus.
E2E_WM=${E2E_WM:-openbox}
source "$(dirname "$0")/lib.sh"

ATSPI=(/usr/bin/python3 "$(dirname "$(readlink -f "$0")")/atspi_client.py")
BUS_PID=""
SPI_PID=""
LISTEN_PID=""
EVENTS="$E2E_DIR/events"

accessibility_cleanup() {
  local pid
  if [ -n "$LISTEN_PID" ]; then
    kill -TERM "$LISTEN_PID" 2>/dev/null
    wait "$LISTEN_PID" 2>/dev/null
  fi
  for pid in "$SPI_PID" "$BUS_PID"; do
    [ -n "$pid" ] || continue
    # Each runs in a process group of its own with what it started.
    kill -TERM -- "-$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
}
trap 'accessibility_cleanup; e2e_cleanup' EXIT
# Ended from outside (a test runner's timeout), the buses started here end too.
trap 'exit 143' TERM INT

# A session bus of our own, and on it the accessibility bus with its registry, as a desktop
# session starts them.
start_accessibility_bus() {
  setsid dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$E2E_DIR/bus.address" \
    2>"$E2E_DIR/bus.log" &
  BUS_PID=$!
  wait_until 20 "the session bus" grep -q . "$E2E_DIR/bus.address" || finish
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_DIR/bus.address")
  export DBUS_SESSION_BUS_ADDRESS
  setsid /usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_DIR/at-spi.log" 2>&1 &
  SPI_PID=$!
  wait_until 30 "the accessibility bus" dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress || finish
}

atspi() { "${ATSPI[@]}" "$APP_PID" "$@"; }

# name_is ROLE PREFIX FULL: the first object of ROLE whose name starts with PREFIX is named FULL.
name_is() { [ "$(atspi name "$1" "$2")" = "$3" ]; }

has_state() { [[ " $(atspi state "$1" "$2") " == *" $3 "* ]]; }

# event_seen EVENT ROLE NAME: the listener saw that event from that object.
event_seen() { grep -qF "$1"$'\t'"$2"$'\t'"$3"$'\t' "$EVENTS"; }

# clock_renamed: how many times the clock window's name changed.
clock_renamed() { grep -c $'^object:property-change:accessible-name\tframe\tWendimore ' "$EVENTS"; }

set_wall_clock() { echo "$1" >"$E2E_DIR/time"; }

# start_again: a second start of the program, as a launcher's key or a run dialog makes it; it
# must hand over to the running one and end.
start_again() {
  "$WENDIMORE" >"$E2E_DIR/again.out" 2>&1 &
  local again=$!
  if ! wait_until 30 "the second start to end" eval '! is_running '"$again"; then
    kill -KILL "$again"
    wait "$again"
    return 1
  fi
  wait "$again" || fail "the second start ended with status $?"
}

# focus_elsewhere: the keyboard's focus on another program's window, so that what brings it back to
# the clock is the second start.
focus_elsewhere() {
  [ -n "$TARGET_PID" ] || start_target 900 600 100 100 || finish
  xdotool windowactivate "$(program_windows "$TARGET_PID" | cut -f 1 | head -n 1)"
  wait_until 20 "the focus on another program's window" eval '! clock_focused'
}

clock_focused() {
  local focus clock
  focus=$(xdotool getwindowfocus 2>/dev/null) || return 1
  clock=$(app_window_line clock | cut -f 1)
  [ -n "$clock" ] && [ "$((focus))" -eq "$((clock))" ]
}

# pixel_in_clock X Y: the colour of the clock's pixel at (X, Y) of the window.
clock_pixel_is() {
  local cx cy
  read -r cx cy _ <<<"$(app_window clock)"
  pixel_is $((cx + $1)) $((cy + $2)) "$3"
}

start_display
start_accessibility_bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
set_wall_clock "2024-05-01 10:30:50"
FROZEN_TIME="" FAKETIME_TIMESTAMP_FILE="$E2E_DIR/time" FAKETIME_NO_CACHE=1 start_app
wait_until 60 "the clock and the settings window" eval 'window_shown clock && window_shown settings' || finish
wait_until 60 "the clock's name to say the time" name_is frame "Wendimore " "Wendimore 10時30分" || finish

"${ATSPI[@]}" "$APP_PID" listen "$EVENTS" 2>"$E2E_DIR/listen.err" &
LISTEN_PID=$!
wait_until 30 "the event listener" grep -q '^ready$' "$EVENTS" || finish

# ---- What a screen reader reads: every control by its own name, with its role, value and state.
# Controls whose caption another group shares carry their group's caption first.
cat >"$E2E_DIR/controls.tsv" <<'EOF'
# role	name	expectations
spin button	秒針 長さ(%)	value=85	min=1	max=99
spin button	秒針 太さ(%)	value=5	min=1	max=99
spin button	分針（長針） 長さ(%)	value=80	min=1	max=99
spin button	分針（長針） 太さ(%)	value=10
spin button	時針（短針） 長さ(%)	value=40
spin button	時針（短針） 太さ(%)	value=20
spin button	目盛 長さ(%)	value=15
spin button	目盛 太さ(%)	value=5
spin button	幅(%)	value=15	min=1	max=99
spin button	幅	value=200	min=1	max=1280
spin button	高さ	value=200	min=1	max=800
spin button	濃度(%)	value=50	min=1	max=99	!enabled
spin button	ランダム（分）	value=10	min=1	max=60	enabled
push button	秒針の色 FF:00:00	action=Press	description=Select Color
push button	秒針の色をランダムに FF:00:00	action=Press	description=RGB
push button	分針の色 00:FF:00	action=Press
push button	時針の色 00:00:FF	action=Press
push button	目盛の色 80:80:80	action=Press
push button	内枠の色 4F:BF:FF	action=Press
push button	内枠の色をランダムに 4F:BF:FF	action=Press
push button	背景の色 FF:FF:FF	action=Press
push button	背景の色をランダムに FF:FF:FF	action=Press
push button	時計だけ表示	action=Press	description=Show Clock Only
radio button	四角	checked	action=Toggle
radio button	丸	!checked	action=Toggle
radio button	楕円	!checked
radio button	背景透過	!checked
radio button	色設定	checked
radio button	プレーン	checked
radio button	メッシュ	!checked
check box	秒針 戻る	checked
check box	分針（長針） 戻る	!checked
check box	目盛 表示	checked
check box	内枠 表示	checked
check box	濃度(%)	!checked
frame	Wendimore 10時30分	description=Menu key or Shift+F10: menu. Arrow keys: move. Shift+arrow keys: size, Ctrl+arrow keys: size by ten steps.
EOF
atspi check "$E2E_DIR/controls.tsv" || fail "the controls as a screen reader reads them (above)"
status=$(atspi name "status bar" "")
[[ "$status" == *"5月1日"*"10時30分50秒" ]] || fail "the status bar is named '$status', not the date and time it shows"

# ---- Actions through AT-SPI and what they do to the clock.
# A value set on a spin field: the field tells it, and the clock takes the width.
atspi set "spin button" "幅" 300
wait_until 20 "the clock 300 pixels wide after its width was set through AT-SPI" \
  eval '[ "$(app_window clock | cut -d" " -f3-)" = "300 200" ]'
wait_until 10 "a value change of the width field" event_seen object:property-change:accessible-value "spin button" "幅"

# Selecting a radio button: the frame becomes an ellipse, whose corners show the background.
wait_until 20 "the rectangle frame in the clock's corner" clock_pixel_is 1 1 4FBFFF
atspi act "radio button" "楕円" Toggle
wait_until 20 "the ellipse frame after 楕円 was selected" clock_pixel_is 1 1 FFFFFF
has_state "radio button" "楕円" checked || fail "楕円 is not checked after it was selected"
has_state "radio button" "四角" checked && fail "四角 stays checked beside 楕円"
# Toggling the checked one leaves the set as it was: a screen reader cannot leave it empty.
atspi act "radio button" "楕円" Toggle
atspi act "radio button" "プレーン" Toggle
has_state "radio button" "楕円" checked || fail "Toggle unchecked the checked 楕円"
has_state "radio button" "プレーン" checked || fail "Toggle unchecked the checked プレーン"
for other in 四角 丸; do
  has_state "radio button" "$other" checked && fail "$other became checked"
done
clock_pixel_is 1 1 FFFFFF || fail "the clock's frame changed when the checked 楕円 was toggled"

# Pressing the RGB swatch draws a random colour: the swatch says it at once, and the second hand
# is drawn in it.
atspi act "push button" "秒針の色をランダムに" Press
wait_until 20 "the random swatch to name its new colour" eval '! name_is "push button" "秒針の色をランダムに" "秒針の色をランダムに FF:00:00"'
drawn=$(atspi name "push button" "秒針の色をランダムに ")
rgb=${drawn##* }
wait_until 10 "a name change of the random swatch" event_seen object:property-change:accessible-name "push button" "$drawn"
name_is "push button" "秒針の色 " "秒針の色 $rgb" || fail "the colour swatch does not say the new colour $rgb"
hex=${rgb//:/}
wait_until 20 "the second hand in $hex" eval '"$PROBE" colours $(app_window clock) | grep -q "^$hex "'
# Pressing the colour swatch opens the colour dialog; cancelling it changes nothing.
atspi act "push button" "秒針の色 " Press
if wait_until 30 "the colour dialog after Press on the swatch" window_shown dialog; then
  xdotool key Escape
  wait_until 20 "the colour dialog to close on Escape" eval '! window_shown dialog'
fi
name_is "push button" "秒針の色 " "秒針の色 $rgb" || fail "cancelling the colour dialog changed the swatch"

# ---- The clock says the time: a new name, with its event, when the minute changes, and no other.
set_wall_clock "2024-05-01 10:31:10"
wait_until 20 "the clock's name to follow the wall clock to 10:31" name_is frame "Wendimore " "Wendimore 10時31分"
wait_until 10 "the clock's name-change event" event_seen object:property-change:accessible-name frame "Wendimore 10時31分"
# A jump of the wall clock is told at once.
set_wall_clock "2024-05-01 14:05:00"
wait_until 20 "the clock's name after the wall clock jumped" name_is frame "Wendimore " "Wendimore 14時05分"

# ---- The keyboard. A second start brings the clock to the front with the focus.
focus_elsewhere
start_again
wait_until 20 "the clock to have the keyboard's focus after a second start" clock_focused || finish
read -r x y w h <<<"$(app_window clock)"
xdotool key Right
wait_until 20 "Right to move the clock 10 pixels right" window_is clock "$((x + 10)) $y $w $h"
xdotool key Down
wait_until 20 "Down to move the clock 10 pixels down" window_is clock "$((x + 10)) $((y + 10)) $w $h"
xdotool key shift+Up
wait_until 20 "Shift+Up to make the clock 1 % larger" window_is clock "$((x + 10)) $((y + 10)) $((w * 101 / 100)) $((h * 101 / 100))"
w=$((w * 101 / 100)) h=$((h * 101 / 100))
xdotool key ctrl+Left
for _ in $(seq 10); do w=$((w * 99 / 100)) h=$((h * 99 / 100)); done
wait_until 20 "Ctrl+Left to make the clock ten steps smaller" window_is clock "$((x + 10)) $((y + 10)) $w $h"
xdotool key Menu
wait_until 20 "the Menu key to open the clock's menu" popup_shown && xdotool key Escape
wait_until 20 "the menu to close on Escape" eval '! popup_shown'

# After 時計だけ表示 the keyboard still gets back: a second start gives the clock the focus, and its
# menu (Shift+F10) shows the settings window again through 時計＋設定.
atspi act "push button" "時計だけ表示" Press
wait_until 20 "the settings window to hide after 時計だけ表示" eval '! window_shown settings'
focus_elsewhere
start_again
wait_until 20 "the clock to have the focus after a second start" clock_focused || finish
xdotool key shift+F10
if wait_until 20 "Shift+F10 to open the clock's menu" popup_shown; then
  # データ, 起動ショートカット, システム設定, 時計だけ, 時計＋設定
  xdotool key Down Down Down Down Down Return
  wait_until 20 "時計＋設定 chosen from the keyboard to show the settings window" window_shown settings
fi

# Only the minute changes renamed the clock, not the ticks.
renamed=$(clock_renamed)
[ "$renamed" -eq 2 ] || fail "the clock's name changed $renamed times; the wall clock changed its minute twice"

stop_app TERM 10 || finish
grep -q $'^Show53=1\r$' "$INI" || fail "the ellipse frame chosen through AT-SPI was not saved"
grep -q $'^Width0='"$w"$'\r$' "$INI" || fail "the clock's width sized from the keyboard was not saved ($w)"
finish
