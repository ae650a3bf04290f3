# SPDX-License-Identifier: MIT
# Shared by the end-to-end scripts; sourced, not run. Each script is called as
#   bash test_NAME.sh WENDIMORE PROBE
# and gets a private X display, a private home and configuration folder in a temporary folder, and a
# cleanup that always ends every process it started. With E2E_WM set to openbox or xfwm4 the display
# gets that window manager before the program starts; with mutter, kwin or weston the program runs
# on the Xwayland of that compositor nested in the display (desktops.sh); without it the display
# stays bare. Under openbox-picom the display gets openbox and the compositing manager picom, under
# xfwm4-compositor xfwm4 with its own compositor.
set -u

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/drive.sh"
source "$(dirname "${BASH_SOURCE[0]}")/desktops.sh"
desktop_isolate "$0" "$@"

if [ $# -lt 2 ]; then
  echo "usage: $0 WENDIMORE PROBE" >&2
  exit 2
fi
WENDIMORE=$(readlink -f "$1")
PROBE=$(readlink -f "$2")

E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/wendimore-e2e.XXXXXX")
APP_PID=""
APP_STATUS=""
XVFB_PID=""
TARGET_PID=""
WM_PID=""
COMPOSITOR_PID=""
E2E_WM=${E2E_WM:-}

# The program finds its configuration folder through these; nothing of the real user's is touched.
export HOME="$E2E_DIR/home"
export XDG_CONFIG_HOME="$E2E_DIR/config"
export XDG_RUNTIME_DIR="$E2E_DIR/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export TZ=UTC LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY
CONFIG_DIR="$XDG_CONFIG_HOME/Parsenholt/wendimore"
INI="$CONFIG_DIR/wendimore.ini"

# The wall clock the program sees: stopped at this moment (an absolute FAKETIME without "@" does not
# advance); the monotonic clock stays real so the timers keep firing.
FAKETIME_LIB=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
FROZEN_TIME="2024-05-01 10:30:00"

# Ends the script: 0 when no check failed.
finish() {
  if [ "$DRIVE_FAILED" -ne 0 ]; then
    echo "--- windows on the display:" >&2
    [ -n "${DISPLAY:-}" ] && "$PROBE" windows >&2
    echo "--- program's standard error:" >&2
    [ -f "$E2E_DIR/app.err" ] && cat "$E2E_DIR/app.err" >&2
    exit 1
  fi
  echo "PASS: $(basename "$0" .sh)"
  exit 0
}

e2e_cleanup() {
  local pid
  for pid in "$APP_PID" "$TARGET_PID" "$COMPOSITOR_PID" "$WM_PID" "$XVFB_PID"; do
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
      if [ "$pid" = "$APP_PID" ]; then
        kill -KILL "$pid" 2>/dev/null
      elif [ "$pid" = "$WM_PID" ]; then
        # The window manager runs in its own process group with its session bus and the services
        # that bus started.
        kill -TERM -- "-$pid" 2>/dev/null
      else
        kill -TERM "$pid" 2>/dev/null
      fi
      wait "$pid" 2>/dev/null
    fi
  done
  if [ -n "${E2E_KEEP:-}" ]; then
    echo "kept $E2E_DIR" >&2
  else
    rm -rf "$E2E_DIR"
  fi
}
trap e2e_cleanup EXIT

# start_display [SERVER OPTION...]: starts the test's own Xvfb (and E2E_WM on it); XVFB_SCREEN sets
# the screen (1280x800x24).
start_display() {
  XVFB_LOG="$E2E_DIR/xvfb.log" start_xvfb "$@" || exit 1
  # Make sure a client gets through before anything is started.
  wait_until 30 "Xvfb on $DISPLAY to accept clients" "$PROBE" windows || exit 1
  [ -z "$E2E_WM" ] || start_window_manager
}

# Starts E2E_WM on the display, with a home of its own so that nothing it writes lands where the
# tests look for the program's files; returns once it manages windows.
start_window_manager() {
  if is_wayland_desktop "$E2E_WM"; then
    start_desktop "$E2E_WM"
  else
    start_x11_window_manager
  fi
  # A window mapped while the window manager is still starting up may never be managed; go on once
  # a window of our own has been.
  local attempt probe_pid managed=1
  for attempt in $(seq 1 10); do
    "$PROBE" target 1 1 10 10 >/dev/null 2>&1 &
    probe_pid=$!
    wait_until 3 "" window_managed "$probe_pid"
    managed=$?
    kill -TERM "$probe_pid" 2>/dev/null
    wait "$probe_pid" 2>/dev/null
    [ "$managed" -eq 0 ] && break
  done
  if [ "$managed" -ne 0 ]; then
    fail "$E2E_WM manages no window"
    cat "$E2E_DIR/wm.log" >&2
    exit 1
  fi
  wait_until 20 "the trial window to go" eval '[ -z "$(program_windows "$probe_pid")" ]'
  case "$E2E_WM" in
    openbox-picom) start_compositor ;;
    xfwm4-compositor) wait_until 30 "xfwm4's compositor" "$PROBE" composited || exit 1 ;;
  esac
}

# Starts picom (its plain X Render backend, no configuration file) and returns once it composites.
start_compositor() {
  picom --backend xrender --config /dev/null >>"$E2E_DIR/picom.log" 2>&1 &
  COMPOSITOR_PID=$!
  if ! wait_until 30 "picom to composite the display" "$PROBE" composited; then
    cat "$E2E_DIR/picom.log" >&2
    exit 1
  fi
}

# Ends picom and returns once the display has no compositing manager.
stop_compositor() {
  kill -TERM "$COMPOSITOR_PID" 2>/dev/null
  wait "$COMPOSITOR_PID" 2>/dev/null
  COMPOSITOR_PID=""
  wait_until 30 "picom to let go of the display" eval '! "$PROBE" composited'
}

start_x11_window_manager() {
  local wm_home="$E2E_DIR/wm-home"
  mkdir -p "$wm_home"
  local command
  case "$E2E_WM" in
    openbox | openbox-picom) command=(openbox --sm-disable) ;;
    # xfwm4 reads its settings over D-Bus and wants a compositor only where one can run.
    xfwm4) command=(dbus-run-session -- xfwm4 --compositor=off --sm-client-disable) ;;
    xfwm4-compositor) command=(dbus-run-session -- xfwm4 --compositor=on --vblank=off --sm-client-disable) ;;
    *)
      echo "unknown window manager '$E2E_WM'" >&2
      exit 2
      ;;
  esac
  HOME="$wm_home" XDG_CONFIG_HOME="$wm_home/config" XDG_CACHE_HOME="$wm_home/cache" \
    XDG_DATA_HOME="$wm_home/data" NO_AT_BRIDGE=1 setsid "${command[@]}" >"$E2E_DIR/wm.log" 2>&1 &
  WM_PID=$!
  if ! wait_until 60 "$E2E_WM to manage the display" window_manager_running; then
    cat "$E2E_DIR/wm.log" >&2
    exit 1
  fi
}

window_manager_running() {
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

# window_managed PID: a window of that process has been taken in by the window manager.
window_managed() {
  local id
  id=$(program_windows "$1" | cut -f 1 | head -n 1)
  [ -n "$id" ] && xprop -id "$id" WM_STATE | grep -q 'window state'
}

# Starts the program with the frozen wall clock (with FROZEN_TIME empty, the clock libfaketime reads
# from FAKETIME_TIMESTAMP_FILE); its output goes to app.out and app.err.
start_app() {
  APP_STATUS=""
  # A subshell that execs, not env(1): a caller may start the program with a PATH that holds nothing.
  (
    [ -z "$FROZEN_TIME" ] || export FAKETIME="$FROZEN_TIME"
    export LD_PRELOAD="$FAKETIME_LIB" FAKETIME_DONT_FAKE_MONOTONIC=1
    exec "$WENDIMORE" >"$E2E_DIR/app.out" 2>"$E2E_DIR/app.err"
  ) &
  APP_PID=$!
}

# await_end SECONDS WHAT: waits for the program to end by itself; its exit status lands in
# APP_STATUS. Returns 1 (after failing) when it is still running.
await_end() {
  wait_until "$1" "$2" eval '! is_running "$APP_PID"' || return 1
  wait "$APP_PID"
  APP_STATUS=$?
  APP_PID=""
  return 0
}

# stop_app SIGNAL SECONDS: sends SIGNAL and waits as await_end does.
stop_app() {
  kill -s "$1" "$APP_PID"
  await_end "$2" "the program to end after SIG$1"
}

# start_target X Y W H: a plain magenta window at the bottom of the stack that logs to target.log
# every button press it receives.
start_target() {
  "$PROBE" target "$@" >"$E2E_DIR/target.log" 2>"$E2E_DIR/target.err" &
  TARGET_PID=$!
  wait_until 30 "the target window" target_is "$1 $2 $3 $4"
}

target_is() {
  [ "$(program_windows "$TARGET_PID" | head -n 1 | cut -f 2-5 | tr '\t' ' ')" = "$1" ]
}

# app_window KIND: "x y width height" of the program's window of that kind: clock, settings or
# dialog (see program_window_line).
app_window() {
  program_window "$APP_PID" "$1"
}

# app_window_line KIND: the whole probe line of that window.
app_window_line() {
  program_window_line "$APP_PID" "$1"
}

# Prints "x y width height" of the program's first viewable override-redirect window: a popup
# such as the context menu.
app_popup() {
  program_window "$APP_PID" popup
}

popup_shown() {
  [ -n "$(app_popup)" ]
}

window_is() {
  [ "$(app_window "$1")" = "$2" ]
}

# Prints "x y width height" of the outer bounds of that window: its frame under a window manager,
# the window itself without one.
app_frame() {
  program_frame "$APP_PID" "$1"
}

frame_is() {
  [ "$(app_frame "$1")" = "$2" ]
}

window_shown() {
  [ -n "$(app_window "$1")" ]
}

pixel_is() {
  [ "$("$PROBE" pixel "$1" "$2")" = "$3" ]
}

# swept_on FIRST NOW RED X Y W H: the picture NOW differs from FIRST, within that area, in at least
# RED pixels, as many as the second hand had in FIRST: the hand has swept clear of where it was, at
# whatever pace the ticks come. A hand that left a trail would by then have doubled its red pixels.
swept_on() {
  local differing
  read -r differing _ < <("$PROBE" differing "$1" "$2" "$4" "$5" "$6" "$7") && [ "$differing" -ge "$3" ]
}

# still_picture FILE X Y W H: two pictures of the display, taken one after the other, are the same
# within that area; the second is kept in FILE.
still_picture() {
  "$PROBE" screenshot "$1.previous.png" && "$PROBE" screenshot "$1" &&
    [ "$("$PROBE" differing "$1.previous.png" "$1" "$2" "$3" "$4" "$5")" = "0 $(($4 * $5))" ]
}

# check_pixel X Y RRGGBB WHAT
check_pixel() {
  local got
  got=$("$PROBE" pixel "$1" "$2")
  [ "$got" = "$3" ] || fail "$4: pixel ($1, $2) is $got, expected $3"
}

# check_geometry TYPE "x y w h" WHAT
check_geometry() {
  local got
  got=$(app_window "$1")
  [ "$got" = "$2" ] || fail "$3: geometry is '${got:-not mapped}', expected '$2'"
}

# check_outer_bounds "x y w h" WHAT: the outer bounds of the settings window, once the window manager
# (if any) has framed it. A size below the one at which its controls fit (measure_settings_fit,
# when it ran) is raised to that; OUTER_W and OUTER_H are set to the size expected.
check_outer_bounds() {
  local x y w h
  read -r x y w h <<<"$1"
  OUTER_W=$((w > ${FIT_OUTER_W:-0} ? w : ${FIT_OUTER_W:-0}))
  OUTER_H=$((h > ${FIT_OUTER_H:-0} ? h : ${FIT_OUTER_H:-0}))
  # The frame reaches its final size a moment after the window shows.
  wait_until 5 "" frame_is settings "$x $y $OUTER_W $OUTER_H" && return
  check_frame settings "$x $y $OUTER_W $OUTER_H" "$2"
}

# settings_framed: the settings window shows, in its frame where a window manager frames it.
settings_framed() {
  local inside frame
  inside=$(app_window settings)
  frame=$(app_frame settings)
  [ -n "$inside" ] && { [ -z "$E2E_WM" ] || [ "$(cut -d' ' -f3- <<<"$frame")" != "$(cut -d' ' -f3- <<<"$inside")" ]; }
}

# measure_settings_fit: the size at which the settings window's controls fit, the least it opens at,
# found by a start with a stored size of one pixel, in a configuration folder of its own: FIT_W and
# FIT_H are the size of its inside, FIT_OUTER_W and FIT_OUTER_H of its frame (the window itself on a
# bare display).
measure_settings_fit() {
  local home=$XDG_CONFIG_HOME
  export XDG_CONFIG_HOME="$E2E_DIR/fit-config"
  mkdir -p "$XDG_CONFIG_HOME${CONFIG_DIR#"$home"}"
  printf '[POSITION]\r\nLeft=0\r\nTop=0\r\nWidth=1\r\nHeight=1\r\n' >"$XDG_CONFIG_HOME${INI#"$home"}"
  start_app
  XDG_CONFIG_HOME=$home
  # Grown before it maps, its inside keeps that size when the frame comes.
  wait_until 60 "the settings window at the size where its controls fit" settings_framed || return 1
  read -r _ _ FIT_W FIT_H <<<"$(app_window settings)"
  read -r _ _ FIT_OUTER_W FIT_OUTER_H <<<"$(app_frame settings)"
  stop_app TERM 5
}

# check_frame TYPE "x y w h" WHAT: the outer bounds of that window.
check_frame() {
  local got
  got=$(app_frame "$1")
  [ "$got" = "$2" ] || fail "$3: outer bounds are '${got:-not mapped}', expected '$2'"
}

pointer_grabbed() {
  "$PROBE" grabbed
}

# Prints the file with CR LF turned into LF and the LastClose value replaced, for comparisons.
normalised_ini() {
  sed -e 's/\r$//' -e 's/^LastClose=.*/LastClose=<time>/' "$1"
}

# check_file_text FILE EXPECTED WHAT: EXPECTED is LF text without the empty line that ends every
# settings file; the file must hold it with CR LF endings.
check_file_text() {
  local file=$1 expected=$2 what=$3
  if [ ! -f "$file" ]; then
    fail "$what: $file does not exist"
    return
  fi
  # Every line must end in CR LF.
  if LC_ALL=C grep -qv $'\r$' "$file"; then
    fail "$what: $file has lines that do not end in CR LF"
  fi
  if ! diff -u <(printf '%s\n\n' "$expected") <(normalised_ini "$file") >"$E2E_DIR/file.diff"; then
    fail "$what: $file differs from the expected text:"
    cat "$E2E_DIR/file.diff" >&2
  fi
}

# The lines of the section OPTION with every setting at its default, after the clock's bounds.
DEFAULT_OPTION_TAIL='Reverse1=1
Length1=85
Width1=5
Color1=clRed
Reverse2=0
Length2=80
Width2=10
Color2=clLime
Reverse3=0
Length3=40
Width3=20
Color3=clBlue
Show4=1
Expand4=0
Length4=15
Width4=5
Color4=clGray
Show5=1
Show51=1
Show52=0
Show53=0
Width5=15
Color5=$00FFBF4F
Random7=0
Random71=10
TransParent7=0
SetColor7=1
Color7=clWhite
Brush8=0
AlphaBlend62=0
AlphaBlendValue62=50
AlphaBlend63=0
StayOnTop9=0
Square9=0
ShowHint9=0
ShowBoth9=1
Maximize9=0
LastPage1=0
LastPage2=0'

# The PROGRAM section as written into FILE (LastClose masked).
program_section() {
  printf '[PROGRAM]\nName=%s\nPath=%s\nVersion=V1.1\nIniFile=%s\nLastClose=<time>' \
    "$(basename "$WENDIMORE")" "$(dirname "$WENDIMORE")" "$1"
}

# default_file_text LEFT0 TOP0 WIDTH0 HEIGHT0: the settings file as check_file_text expects it when
# every setting is at its default but the clock's bounds, the settings window in its default place
# at its default size, or where its controls fit (measure_settings_fit, when it ran) if that is more.
default_file_text() {
  printf '%s\n\n[POSITION]\nLeft=426\nTop=266\nWidth=%s\nHeight=%s\n\n[OPTION]\nLeft0=%s\nTop0=%s\nWidth0=%s\nHeight0=%s\n%s' \
    "$(program_section "$INI")" $((426 > ${FIT_OUTER_W:-0} ? 426 : ${FIT_OUTER_W:-0})) \
    $((266 > ${FIT_OUTER_H:-0} ? 266 : ${FIT_OUTER_H:-0})) "$1" "$2" "$3" "$4" "$DEFAULT_OPTION_TAIL"
}
