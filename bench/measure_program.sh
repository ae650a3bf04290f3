#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures the whole cost of the ticking clock: its own CPU plus the X server's CPU for what it
# sends, beside a minimal Xlib clock (the floor) measured in the same run, and its resident memory.
#
#   bench/measure_program.sh [options]
#     --size WxH        the clock window's size (default 200x200)
#     --see-through     the see-through background instead of the white one
#     --clock-only      the settings window stays hidden (default: shown beside the clock)
#     --settings FILE   start from this settings file instead (the options above then do nothing)
#     --rounds N        rounds, alternating which client starts first (default 3)
#     --seconds S       measured seconds per round (default 60)
#     --settle S        seconds before measuring (default 15)
#     --against PROGRAM another build of the clock, measured in the floor's place with the same
#                       settings: a change weighed side by side with the build before it
#     --versus-opaque   the same clock with its white background in the floor's place: what seeing
#                       through costs on top (with --see-through)
#     --accessibility   the clock runs with Qt's AT-SPI bridge on, on a session bus of its own with the
#                       accessibility bus and its registry, and a screen reader's listener for its
#                       name, value and state changes (tests/e2e/atspi_client.py); with --against
#                       the same build, what accessibility costs side by side with it off
#     --no-listener     with --accessibility: no listener, the bridge on with no tool listening
#     --desktop NAME    each display gets a window manager: openbox, openbox-picom (openbox and the
#                       compositing manager picom) or xfwm4-compositor (xfwm4 with its compositor),
#                       or the clock runs under mutter nested in the Xvfb, on mutter's Xwayland;
#                       the desktop's CPU (mutter's with its Xwayland) counts with the X server's
#
# Each client gets its own Xvfb of 1920x1080; both run at once, so that load from elsewhere on the
# machine hits both alike. Absolute figures move by a third from run to run on a shared machine;
# the ratios taken within one round hold. The floor clock is built into build/ from
# $FLOOR_CLOCK_SOURCE (default ../shared/bench/floor-clock.c beside the project; the shaped floor
# floor-clock-shaped.c is the one for a see-through clock); without it only the clock is measured.
set -euo pipefail
source "$(dirname "$0")/../scripts/lib/build.sh"
source "$WENDIMORE_ROOT/scripts/lib/drive.sh"

SIZE=200x200
SEE_THROUGH=0
SHOW_BOTH=1
SETTINGS=
ROUNDS=3
MEASURE=60
SETTLE=15
AGAINST=
VERSUS_OPAQUE=0
DESKTOP=
ACCESSIBILITY=0
LISTENER=1
while [ $# -gt 0 ]; do
  case "$1" in
    --size) SIZE=$2; shift 2 ;;
    --see-through) SEE_THROUGH=1; shift ;;
    --clock-only) SHOW_BOTH=0; shift ;;
    --settings) SETTINGS=$2; shift 2 ;;
    --rounds) ROUNDS=$2; shift 2 ;;
    --seconds) MEASURE=$2; shift 2 ;;
    --settle) SETTLE=$2; shift 2 ;;
    --against) AGAINST=$2; shift 2 ;;
    --versus-opaque) VERSUS_OPAQUE=1; shift ;;
    --desktop) DESKTOP=$2; shift 2 ;;
    --accessibility) ACCESSIBILITY=1; shift ;;
    --no-listener) LISTENER=0; shift ;;
    *) echo "unknown option: $1" >&2; exit 2 ;;
  esac
done
WIDTH=${SIZE%x*}
HEIGHT=${SIZE#*x}

FLOOR_SOURCE=${FLOOR_CLOCK_SOURCE:-$WENDIMORE_ROOT/../shared/bench/floor-clock.c}
# Named after its source: the shaped floor (floor-clock-shaped.c) is built beside the plain one.
FLOOR_BIN=$BUILD_DIR/$(basename "$FLOOR_SOURCE" .c)
if [ -f "$FLOOR_SOURCE" ] && { [ ! -x "$FLOOR_BIN" ] || [ "$FLOOR_SOURCE" -nt "$FLOOR_BIN" ]; }; then
  cc -O2 "$FLOOR_SOURCE" -o "$FLOOR_BIN" -lX11 -lXext -lm
fi
[ -x "$FLOOR_BIN" ] || FLOOR_BIN=
OTHER=floor
if [ -n "$AGAINST" ]; then
  [ -x "$AGAINST" ] || { echo "not a program: $AGAINST" >&2; exit 2; }
  FLOOR_BIN=$AGAINST
  OTHER="the other build"
fi
if [ "$VERSUS_OPAQUE" = 1 ]; then
  FLOOR_BIN=$BUILD_DIR/wendimore
  OTHER="opaque"
fi
case "$DESKTOP" in
  '' | openbox | openbox-picom | xfwm4-compositor | mutter) ;;
  *) echo "unknown desktop: $DESKTOP" >&2; exit 2 ;;
esac

WORK=$(mktemp -d)
PIDS=()
cleanup() {
  local pid
  for pid in "${PIDS[@]}"; do kill -- "$pid" 2>/dev/null || true; done
  rm -rf "$WORK"
}
trap cleanup EXIT

mkdir -p "$WORK/config/Parsenholt/wendimore"
INI=$WORK/config/Parsenholt/wendimore/wendimore.ini
if [ -n "$SETTINGS" ]; then
  cp "$SETTINGS" "$INI"
else
  {
    printf '[OPTION]\r\nLeft0=0\r\nTop0=0\r\nWidth0=%s\r\nHeight0=%s\r\nShowBoth9=%s\r\nSquare9=0\r\n' \
      "$WIDTH" "$HEIGHT" "$SHOW_BOTH"
    [ "$SEE_THROUGH" = 1 ] && printf 'TransParent7=1\r\nSetColor7=0\r\n'
  } >"$INI"
fi
# The opaque clock for --versus-opaque: the same settings with the white background.
mkdir -p "$WORK/config-opaque/Parsenholt/wendimore"
sed -e '/^TransParent7=/d' -e '/^SetColor7=/d' "$INI" >"$WORK/config-opaque/Parsenholt/wendimore/wendimore.ini"

# CPU time in nanoseconds, summed over the process's threads: the scheduler's own account is exact,
# where utime+stime from /proc/PID/stat counts in whole clock ticks (10 ms, which is 50 us per
# 100 ms tick over 20 s).
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f", s }'; }

# CPU time of every process of a process group.
group_cpu_ns() {
  local pid sum=0
  for pid in $(pgrep -g "$1"); do sum=$((sum + $(cpu_ns "$pid"))); done
  echo "$sum"
}

# Starts DESKTOP on DISPLAY in a process group of its own; sets DESKTOP_GROUP (empty without one)
# and CLIENT_ENV, what the clock needs to reach the display it runs on.
start_desktop() {
  DESKTOP_GROUP=
  CLIENT_ENV=(DISPLAY="$DISPLAY")
  [ -n "$DESKTOP" ] || return 0
  [ "$DESKTOP" = mutter ] && { start_mutter; return; }
  local home=$WORK/desktop-home
  mkdir -p "$home"
  local command
  case "$DESKTOP" in
    openbox) command='exec openbox --sm-disable' ;;
    openbox-picom) command='openbox --sm-disable & sleep 1; picom --backend xrender --config /dev/null & wait' ;;
    xfwm4-compositor) command='exec dbus-run-session -- xfwm4 --compositor=on --vblank=off --sm-client-disable' ;;
  esac
  HOME=$home XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache NO_AT_BRIDGE=1 \
    setsid bash -c "$command" >/dev/null 2>&1 &
  DESKTOP_GROUP=$!
  PIDS+=("-$DESKTOP_GROUP")
  sleep 3
}

# Mutter nested in the Xvfb with an output of the clock's screen size. It starts its Xwayland on the
# lowest free display number, which it names in its log.
start_mutter() {
  local runtime display="" auth=""
  runtime=$(mktemp -d "$WORK/runtime.XXXXXX")
  chmod 700 "$runtime"
  HOME=$WORK/desktop-home XDG_RUNTIME_DIR=$runtime NO_AT_BRIDGE=1 XAUTHORITY= WAYLAND_DISPLAY= \
    MUTTER_DEBUG_DUMMY_MODE_SPECS=1920x1080 setsid dbus-run-session -- \
    mutter --wayland --nested --wayland-display="wayland-bench-$(basename "$runtime")" >"$runtime/log" 2>&1 &
  DESKTOP_GROUP=$!
  PIDS+=("-$DESKTOP_GROUP")
  mutter_display() { sed -n 's/.*Using public X11 display :\([0-9]*\).*/\1/p' "$runtime/log" | head -n 1; }
  mutter_auth() { ls "$runtime"/.mutter-Xwaylandauth.* 2>/dev/null | head -n 1; }
  wait_until 60 "" eval '[ -n "$(mutter_display)" ] && [ -n "$(mutter_auth)" ]' || die "mutter started no Xwayland"
  display=$(mutter_display)
  auth=$(mutter_auth)
  CLIENT_ENV=(DISPLAY=":$display" XAUTHORITY="$auth")
  sleep 3
}

# A session bus with the accessibility bus on it, as a desktop session has them; A11Y_ENV is what the
# clock needs to reach them with its bridge on.
start_accessibility() {
  A11Y_ENV=()
  [ "$ACCESSIBILITY" = 1 ] || return 0
  rm -f "$WORK/bus.address"
  setsid dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$WORK/bus.address" 2>/dev/null &
  PIDS+=("-$!")
  wait_until 20 "" grep -q . "$WORK/bus.address" || die "no session bus"
  A11Y_BUS=$(head -n 1 "$WORK/bus.address")
  DBUS_SESSION_BUS_ADDRESS=$A11Y_BUS setsid /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  PIDS+=("-$!")
  wait_until 30 "" env DBUS_SESSION_BUS_ADDRESS="$A11Y_BUS" dbus-send --session --print-reply --dest=org.a11y.Bus \
    /org/a11y/bus org.a11y.Bus.GetAddress || die "no accessibility bus"
  A11Y_ENV=(DBUS_SESSION_BUS_ADDRESS="$A11Y_BUS" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
}

# A screen reader's listener for the clock's events, once the clock runs.
start_listener() {
  [ "$ACCESSIBILITY" = 1 ] && [ "$LISTENER" = 1 ] || return 0
  env "${CLIENT_ENV[@]}" DBUS_SESSION_BUS_ADDRESS="$A11Y_BUS" setsid /usr/bin/python3 \
    "$WENDIMORE_ROOT/tests/e2e/atspi_client.py" "$1" listen "$WORK/events" >/dev/null 2>&1 &
  PIDS+=("-$!")
}

# Starts one client on a display of its own; sets CLIENT_PID and SERVER_PID.
start_client() {
  XVFB_SCREEN=1920x1080x24 start_xvfb
  SERVER_PID=$XVFB_PID
  PIDS+=("$SERVER_PID")
  start_desktop
  if [ "$1" = wendimore ]; then
    start_accessibility
    env "${CLIENT_ENV[@]}" "${A11Y_ENV[@]}" XDG_CONFIG_HOME="$WORK/config" "$BUILD_DIR/wendimore" >/dev/null 2>&1 &
  elif [ "$VERSUS_OPAQUE" = 1 ]; then
    env "${CLIENT_ENV[@]}" XDG_CONFIG_HOME="$WORK/config-opaque" "$BUILD_DIR/wendimore" >/dev/null 2>&1 &
  elif [ -n "$AGAINST" ]; then
    env "${CLIENT_ENV[@]}" XDG_CONFIG_HOME="$WORK/config" "$AGAINST" >/dev/null 2>&1 &
  else
    "$FLOOR_BIN" "$WIDTH" "$HEIGHT" >/dev/null 2>&1 &
  fi
  CLIENT_PID=$!
  PIDS+=("$CLIENT_PID")
  [ "$1" != wendimore ] || start_listener "$CLIENT_PID"
}

# Microseconds of CPU per 100 ms tick over the measured seconds.
per_tick() { awk -v t="$1" -v s="$MEASURE" 'BEGIN { printf "%.0f", t / (s * 10) / 1e3 }'; }

RESULTS=$WORK/results
: >"$RESULTS"
echo "clock $SIZE$([ "$SEE_THROUGH" = 1 ] && echo ', see-through')$([ "$SHOW_BOTH" = 0 ] && echo ', clock only')${DESKTOP:+, under $DESKTOP}, $ROUNDS rounds of ${MEASURE}s after ${SETTLE}s"
for round in $(seq 1 "$ROUNDS"); do
  order=(wendimore floor)
  [ $((round % 2)) = 0 ] && order=(floor wendimore)
  declare -A client=() server=() desktop=()
  for who in "${order[@]}"; do
    [ "$who" = floor ] && [ -z "$FLOOR_BIN" ] && continue
    start_client "$who"
    client[$who]=$CLIENT_PID
    server[$who]=$SERVER_PID
    desktop[$who]=$DESKTOP_GROUP
  done
  sleep "$SETTLE"
  # The X server's share: the server, and the window manager or compositor where there is one.
  server_ns() {
    local ns
    ns=$(cpu_ns "${server[$1]}")
    [ -z "${desktop[$1]}" ] || ns=$((ns + $(group_cpu_ns "${desktop[$1]}")))
    echo "$ns"
  }
  declare -A before=()
  for who in "${!client[@]}"; do
    before[$who.c]=$(cpu_ns "${client[$who]}")
    before[$who.x]=$(server_ns "$who")
  done
  sleep "$MEASURE"
  line="round $round:"
  for who in wendimore floor; do
    [ -n "${client[$who]:-}" ] || continue
    c=$(per_tick $(($(cpu_ns "${client[$who]}") - before[$who.c])))
    x=$(per_tick $(($(server_ns "$who") - before[$who.x])))
    line+=" $([ "$who" = floor ] && echo "$OTHER" || echo "$who") ${c}+${x}=$((c + x)) us/tick (client+X)"
    echo "$who $c $x" >>"$RESULTS"
  done
  rss=$(awk '/VmRSS/ {print $2}' "/proc/${client[wendimore]}/status")
  echo "wendimore_rss $rss" >>"$RESULTS"
  echo "$line, wendimore resident $((rss / 1024)) MB"
  for pid in "${PIDS[@]}"; do kill -- "$pid" 2>/dev/null || true; done
  for pid in "${PIDS[@]}"; do while kill -0 -- "$pid" 2>/dev/null; do sleep 0.2; done; done
  PIDS=()
  unset client server desktop before
done

awk -v other="$OTHER" '
  function median(a, n,   i, j, t) {
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  $1 == "wendimore" { nw++; wc[nw] = $2; wx[nw] = $3; ww[nw] = $2 + $3 }
  $1 == "floor" { nf++; fw[nf] = $2 + $3 }
  $1 == "wendimore_rss" { nr++; rss[nr] = $2 }
  END {
    if (nf == nw && nf > 0)
      for (i = 1; i <= nw; i++) r[i] = fw[i] ? ww[i] / fw[i] : 0
    printf "median whole cost per tick: wendimore %.0f us (client %.0f, X %.0f)", median(ww, nw), median(wc, nw), median(wx, nw)
    if (nf) printf ", %s %.0f us", other, median(fw, nf)
    printf "; wendimore %.2f %% of one core, resident %.1f MB\n", median(ww, nw) / 1000, median(rss, nr) / 1024
    if (nf == nw && nf > 0) {
      lo = r[1]; hi = r[1]
      for (i = 2; i <= nw; i++) { if (r[i] < lo) lo = r[i]; if (r[i] > hi) hi = r[i] }
      printf "ratio to %s, per round: min %.2f, median %.2f, max %.2f\n", other == "floor" ? "the floor" : other, lo, median(r, nw), hi
    }
  }' "$RESULTS"
