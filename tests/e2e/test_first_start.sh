# SPDX-License-Identifier: MIT
# First start with an empty configuration folder: the default face at a fixed time, both windows in
# their default places, nothing written while running, and the defaults saved when SIGTERM ends it;
# the next start puts both windows back where they were saved.
source "$(dirname "$0")/lib.sh"

start_display
measure_settings_fit || finish
start_app

# The clock is 200 x 200 at (0, 0); at 10:30:00 the hour hand points up-left, the minute hand down
# and the second hand up.
wait_until 60 "the clock window at (0, 0), 200 x 200" window_is clock "0 0 200 200" || finish
wait_until 30 "the hour hand to be painted" pixel_is 82 82 0000FF || finish

check_pixel 140 60 FFFFFF "white background, upper right"
check_pixel 60 140 FFFFFF "white background, lower left"
check_pixel 3 50 4FBFFF "frame, left edge"
check_pixel 196 50 4FBFFF "frame, right edge"
check_pixel 50 3 4FBFFF "frame, top edge"
check_pixel 50 197 4FBFFF "frame, bottom edge"
check_pixel 75 75 0000FF "hour hand at 10:30"
check_pixel 118 82 FFFFFF "nothing where the hour hand would point at 1:30"
check_pixel 190 100 808080 "grey dial mark at 3 o'clock"
check_pixel 10 100 808080 "grey dial mark at 9 o'clock"
check_pixel 100 150 00FF00 "green minute hand pointing down"
check_pixel 100 50 FF0000 "red second hand pointing up"
"$PROBE" screenshot "$E2E_DIR/first_start.png" || fail "no screenshot"

# The clock has no taskbar entry: its window type is one that taskbars skip, or it says so.
clock_line=$(app_window_line clock)
clock_types=$(cut -f 8 <<<"$clock_line")
clock_states=$(cut -f 9 <<<"$clock_line")
case "${clock_types%%,*}" in
  UTILITY | TOOLBAR | MENU | DOCK | SPLASH | DESKTOP) ;;
  *) [[ ",$clock_states," == *,SKIP_TASKBAR,* ]] || fail "the clock would get a taskbar entry: types $clock_types, states $clock_states" ;;
esac

# The settings window fills the middle third of the 1280 x 800 screen, frame included, or more where
# its controls need it.
check_outer_bounds "426 266 426 266" "settings window"
settings_name=$(app_window_line settings | cut -f 10)
[ "$settings_name" = "Wendimore" ] || fail "settings window title is '$settings_name', expected 'Wendimore'"

left_over=$(find "$XDG_CONFIG_HOME" -mindepth 1)
[ -z "$left_over" ] || fail "the running program created in the configuration folder: $left_over"

stop_app TERM 5 || finish
[ "$APP_STATUS" -eq 0 ] || fail "exit status after SIGTERM is $APP_STATUS"

check_file_text "$INI" "$(default_file_text 0 0 200 200)" "settings file after SIGTERM"
# The save is stamped with the program's own wall clock.
grep -q '^LastClose=.*2024.*10:30' "$INI" || fail "LastClose is not the frozen time: $(grep '^LastClose=' "$INI")"
others=$(find "$XDG_CONFIG_HOME" -type f ! -path "$INI")
[ -z "$others" ] || fail "other files written: $others"

# The next start opens both windows where the first one left them: the clock at (0, 0) also under a
# window manager, which would otherwise place it itself; the settings window by its outer bounds.
sed -i -e 's/^Left=[0-9]*\r$/Left=100\r/' -e 's/^Top=[0-9]*\r$/Top=120\r/' \
  -e 's/^Width=[0-9]*\r$/Width=500\r/' -e 's/^Height=[0-9]*\r$/Height=300\r/' "$INI"
start_app
wait_until 60 "the clock window again at (0, 0), 200 x 200" window_is clock "0 0 200 200" || finish
check_outer_bounds "100 120 500 300" "settings window on the next start"
stop_app TERM 5 || finish
saved=$(sed -n -e 's/\r$//' -e '/^\(Left\|Top\|Width\|Height\|Left0\|Top0\)=/p' "$INI" | tr '\n' ' ')
[ "$saved" = "Left=100 Top=120 Width=500 Height=300 Left0=0 Top0=0 " ] || fail "saved after the next start: $saved"

finish
