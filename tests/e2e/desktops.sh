# SPDX-License-Identifier: MIT
# Wayland desktops for the end-to-end scripts; sourced by lib.sh, not run.
#
# E2E_WM=mutter|kwin|weston|sway runs that compositor nested in the test's own Xvfb: it draws its whole
# output into one window of the Xvfb and starts an Xwayland of its own, on which the program runs.
# Input goes in through the Xvfb (xdotool there moves the compositor's pointer), and a picture of
# the Xvfb shows exactly what the compositor composited.
#
# These compositors each start their Xwayland on the lowest free display number and let no one
# choose it, so a script that runs one first puts itself into a mount and network namespace of its
# own with a private /tmp (desktop_isolate, called by lib.sh before anything else): parallel tests
# never share a display, and no socket of the machine's is seen.
#
# After start_desktop (lib.sh's start_display calls it):
#   DISPLAY         the compositor's Xwayland: where the program runs and its windows are looked at
#   XAUTHORITY      what that Xwayland wants from its clients (empty where it wants nothing)
#   OUTER_DISPLAY   the Xvfb: where input is given and pictures are taken (see `outer`)
#   DESKTOP_X, DESKTOP_Y   where the compositor's output lies in the Xvfb, so that a point of the
#                   Xwayland's root is at (DESKTOP_X + x, DESKTOP_Y + y) of the Xvfb
#   DESKTOP_PID     the compositor's process group (ended by lib.sh's cleanup)

DESKTOP_WIDTH=${DESKTOP_WIDTH:-1024}
DESKTOP_HEIGHT=${DESKTOP_HEIGHT:-700}
OUTER_DISPLAY=""
DESKTOP_X=0
DESKTOP_Y=0

is_wayland_desktop() {
  case "${1:-}" in
    mutter | kwin | weston | sway) return 0 ;;
    *) return 1 ;;
  esac
}

# desktop_isolate SCRIPT ARGS...: runs the script again in a namespace of its own with a private
# /tmp when E2E_WM names a Wayland desktop; returns where nothing needs doing. As root, a mount and
# network namespace; otherwise a user namespace maps the caller to root inside.
desktop_isolate() {
  is_wayland_desktop "${E2E_WM:-}" || return 0
  [ -z "${E2E_ISOLATED:-}" ] || return 0
  # Sway runs as a user of the test's own, which only root can make and become.
  if [ "$E2E_WM" = sway ] && [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: Sway needs a user of its own, which only root can give it"
    exit 77
  fi
  local as_user=()
  [ "$(id -u)" -eq 0 ] || as_user=(--user --map-root-user)
  export E2E_ISOLATED=1
  # TMPDIR would point outside the private /tmp.
  unset TMPDIR
  exec unshare "${as_user[@]}" --mount --net --propagation private \
    bash -c 'mount -t tmpfs -o mode=1777 tmpfs /tmp && exec bash "$@"' bash "$@"
}

# Runs a command on the Xvfb (input, pictures of what the compositor shows); without a Wayland
# desktop that is the display itself.
outer() {
  if [ -n "$OUTER_DISPLAY" ]; then
    DISPLAY="$OUTER_DISPLAY" XAUTHORITY= "$@"
  else
    "$@"
  fi
}

# The X displays whose sockets exist, one number a line.
x_displays() {
  local s
  for s in /tmp/.X11-unix/X*; do
    [ -S "$s" ] && echo "${s#/tmp/.X11-unix/X}"
  done
}

# start_desktop NAME: starts the compositor on the Xvfb in DISPLAY, waits until its Xwayland takes
# clients and its window manager runs there, and points DISPLAY and XAUTHORITY at that Xwayland.
start_desktop() {
  local name=$1
  OUTER_DISPLAY=$DISPLAY
  local home="$E2E_DIR/desktop-home" runtime="$E2E_DIR/desktop-runtime"
  mkdir -p "$home"
  mkdir -m 700 -p "$runtime"
  local before
  before=$(x_displays | tr '\n' ' ')
  local command
  case "$name" in
    # Mutter wants a session bus of its own; its nested output takes the size of the first mode.
    mutter)
      command=(dbus-run-session -- env MUTTER_DEBUG_DUMMY_MODE_SPECS="${DESKTOP_WIDTH}x${DESKTOP_HEIGHT}"
        mutter --wayland --nested --wayland-display=wayland-e2e)
      ;;
    # KWin composites with QPainter: no OpenGL is needed on the Xvfb. The installed binary carries a
    # file capability (CAP_SYS_RESOURCE) that a container's bounding set may lack, and then it
    # cannot be run at all; a copy carries none.
    kwin)
      cp "$(command -v kwin_wayland)" "$E2E_DIR/kwin_wayland"
      command=(dbus-run-session -- env KWIN_COMPOSE=Q "$E2E_DIR/kwin_wayland" --x11-display "$OUTER_DISPLAY" --xwayland
        --width "$DESKTOP_WIDTH" --height "$DESKTOP_HEIGHT" --socket wayland-e2e --no-lockscreen
        --no-global-shortcuts --no-kactivities)
      ;;
    weston)
      command=(weston --backend=x11-backend.so --xwayland --use-pixman --socket=wayland-e2e
        --width="$DESKTOP_WIDTH" --height="$DESKTOP_HEIGHT" --idle-time=0)
      ;;
    # Sway refuses to run as root; it runs as a user of the test's own. Its X11 backend draws the
    # output into a window of the Xvfb and follows the Xvfb's pointer where it is.
    sway)
      make_desktop_user "$home" "$runtime"
      printf '%s\n' 'output * bg #2a7f3f solid_color' "output X11-1 resolution ${DESKTOP_WIDTH}x${DESKTOP_HEIGHT}" \
        'floating_modifier Mod4 normal' 'focus_follows_mouse yes' >"$home/config"
      command=(setpriv --reuid="$DESKTOP_UID" --regid="$DESKTOP_UID" --init-groups
        env WLR_BACKENDS=x11 WLR_RENDERER=pixman sway -c "$home/config")
      ;;
    *)
      echo "unknown desktop '$name'" >&2
      exit 2
      ;;
  esac
  HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" XDG_DATA_HOME="$home/data" \
    XDG_RUNTIME_DIR="$runtime" NO_AT_BRIDGE=1 XAUTHORITY= WAYLAND_DISPLAY= \
    setsid "${command[@]}" >"$E2E_DIR/wm.log" 2>&1 &
  WM_PID=$!
  DESKTOP_PID=$WM_PID
  # Its Xwayland is the display that was not there before.
  local display=""
  if ! wait_until 60 "$name to start an Xwayland" new_x_display "$before"; then
    cat "$E2E_DIR/wm.log" >&2
    exit 1
  fi
  display=$(new_x_display "$before")
  export DISPLAY=":$display"
  export XAUTHORITY=""
  case "$name" in
    mutter) XAUTHORITY=$(ls "$runtime"/.mutter-Xwaylandauth.* 2>/dev/null | head -n 1) ;;
    kwin) XAUTHORITY=$(ls "$runtime"/xauth_* 2>/dev/null | head -n 1) ;;
    # Sway's Xwayland takes clients of its own user only: root (the program, the probe) is let in.
    # The first client starts it. The program reaches Sway's command socket through SWAYSOCK, as
    # every program started in a Sway session does.
    sway)
      if ! wait_until 60 "the Xwayland of sway on $DISPLAY to let root in" \
        as_desktop_user env DISPLAY="$DISPLAY" xhost +si:localuser:root; then
        cat "$E2E_DIR/wm.log" >&2
        exit 1
      fi
      SWAYSOCK=$(ls "$runtime"/sway-ipc.*.sock 2>/dev/null | head -n 1)
      export SWAYSOCK
      ;;
  esac
  [ -n "$XAUTHORITY" ] || unset XAUTHORITY
  # Xwayland starts on demand for some: the first client brings it up.
  if ! wait_until 60 "the Xwayland of $name on $DISPLAY to take clients" "$PROBE" windows; then
    cat "$E2E_DIR/wm.log" >&2
    exit 1
  fi
  if ! wait_until 60 "the window manager of $name on $DISPLAY" window_manager_running; then
    cat "$E2E_DIR/wm.log" >&2
    exit 1
  fi
  find_desktop_output
  if [ "$name" = weston ]; then
    # Weston's X11 backend learns where the pointer is only as it enters Weston's window, and
    # follows each motion from there. The Xvfb's pointer starts inside that window, so it is taken
    # out and brought back, or every place the tests point at would be off.
    outer xdotool mousemove $((DESKTOP_X + DESKTOP_WIDTH + 1)) $((DESKTOP_Y + DESKTOP_HEIGHT + 1))
    sleep 0.2
    outer xdotool mousemove $((DESKTOP_X + DESKTOP_WIDTH / 2)) $((DESKTOP_Y + DESKTOP_HEIGHT / 2))
    sleep 0.2
  fi
}

# make_desktop_user HOME RUNTIME: a user for the desktop, known only inside the test's mount
# namespace (the machine's /etc/passwd and /etc/group stay as they are), who owns HOME and RUNTIME;
# DESKTOP_UID is its id.
DESKTOP_UID=""
make_desktop_user() {
  local uid=4242
  while getent passwd "$uid" >/dev/null || getent group "$uid" >/dev/null; do
    uid=$((uid + 1))
  done
  cp /etc/passwd "$E2E_DIR/passwd"
  cp /etc/group "$E2E_DIR/group"
  echo "wendimore-e2e:x:$uid:$uid::$1:/bin/sh" >>"$E2E_DIR/passwd"
  echo "wendimore-e2e:x:$uid:" >>"$E2E_DIR/group"
  mount --bind "$E2E_DIR/passwd" /etc/passwd && mount --bind "$E2E_DIR/group" /etc/group || exit 1
  chown "$uid:$uid" "$1" "$2"
  # The user passes through the test's folder to its own.
  chmod 711 "$E2E_DIR"
  DESKTOP_UID=$uid
}

# as_desktop_user COMMAND...: runs COMMAND as that user, with the environment as it is.
as_desktop_user() {
  setpriv --reuid="$DESKTOP_UID" --regid="$DESKTOP_UID" --init-groups "$@"
}

# new_x_display "BEFORE": prints the first display number not in BEFORE; fails when there is none.
new_x_display() {
  local n
  for n in $(x_displays); do
    case " $1 " in
      *" $n "*) ;;
      *)
        echo "$n"
        return 0
        ;;
    esac
  done
  return 1
}

# Where the compositor's output window lies on the Xvfb: the largest viewable top-level window there.
find_desktop_output() {
  local line
  line=$(outer xwininfo -root -children 2>/dev/null | awk '/^ +0x/ { print $1 }' | while read -r id; do
    outer xwininfo -id "$id" 2>/dev/null | awk -v id="$id" '
      /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
      /^ +Width/ { w = $NF } /^ +Height/ { h = $NF } /Map State: IsViewable/ { v = 1 }
      END { if (v) print w * h, x, y, w, h, id }'
  done | sort -n | tail -n 1)
  read -r _ DESKTOP_X DESKTOP_Y _ _ _ <<<"$line"
  DESKTOP_X=${DESKTOP_X:-0}
  DESKTOP_Y=${DESKTOP_Y:-0}
  export OUTER_DISPLAY DESKTOP_X DESKTOP_Y
}
