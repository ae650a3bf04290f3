#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows build under Wine beside the Linux build, on the same machine:
#  - start-up: wall time from starting the program until the clock's window shows painted pixels
#    (the clock stands at 0,0 and 200 x 200; its area of the screen is read until it is no longer
#    the Xvfb's black), each program on an Xvfb of its own, one after the other, with Wine's
#    wineserver already running (what any start after the first Wine program of a session sees);
#  - CPU per 100 ms tick: the Windows clock's whole cost (every process of the Wine prefix: the
#    program, Wine's own services and the wineserver, plus its X server) and the Linux clock's (the
#    program plus its X server), both running at once, each on its own 1920 x 1080 Xvfb, read from
#    the scheduler's account (/proc/PID/task/*/schedstat).
#
#   bench/measure_wine.sh [--starts N] [--rounds N] [--seconds S] [--settle S] [--clock-only]
#
# Needs build-win/ (scripts/build-windows) and its Wine prefix (made by the Windows test stage, or
# by `source scripts/lib/build.sh; source scripts/windows.sh; windows_wine_prefix`), and build/wendimore
# for the Linux side (left out when missing). Settings: 200 x 200 at 0,0, settings window shown
# (--clock-only: hidden). The prefix's own settings of wendimore.exe are put back afterwards.
set -euo pipefail
source "$(dirname "$0")/../scripts/lib/build.sh"
source "$WENDIMORE_ROOT/scripts/lib/drive.sh"
source "$WENDIMORE_ROOT/scripts/windows.sh"

STARTS=5
ROUNDS=3
MEASURE=30
SETTLE=10
SHOW_BOTH=1
while [ $# -gt 0 ]; do
  case "$1" in
    --starts) STARTS=$2; shift 2 ;;
    --rounds) ROUNDS=$2; shift 2 ;;
    --seconds) MEASURE=$2; shift 2 ;;
    --settle) SETTLE=$2; shift 2 ;;
    --clock-only) SHOW_BOTH=0; shift ;;
    *) echo "unknown option: $1" >&2; exit 2 ;;
  esac
done

EXE=$WIN_BUILD_DIR/wendimore.exe
[ -f "$EXE" ] || { echo "no $EXE: run scripts/build-windows first" >&2; exit 2; }
LINUX=$BUILD_DIR/wendimore
[ -x "$LINUX" ] || LINUX=
export WINEPREFIX="$WIN_BUILD_DIR/wine-prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
[ -f "$WINEPREFIX/.wendimore-ready" ] || { echo "no Wine prefix in $WINEPREFIX (see the head of this script)" >&2; exit 2; }

WORK=$(mktemp -d)
PIDS=()
APPDATA_FOLDER="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Parsenholt"
[ -d "$APPDATA_FOLDER" ] && cp -a "$APPDATA_FOLDER" "$WORK/appdata-saved"
cleanup() {
  local pid
  for pid in "${PIDS[@]}"; do kill -- "$pid" 2>/dev/null || true; done
  timeout 60 wineserver -k 2>/dev/null || true
  rm -rf "$APPDATA_FOLDER"
  [ -d "$WORK/appdata-saved" ] && cp -a "$WORK/appdata-saved" "$APPDATA_FOLDER"
  rm -rf "$WORK"
}
trap cleanup EXIT

settings_text() { printf '[OPTION]\r\nLeft0=0\r\nTop0=0\r\nWidth0=200\r\nHeight0=200\r\nShowBoth9=%s\r\nSquare9=0\r\n' "$SHOW_BOTH"; }
mkdir -p "$WORK/config/Parsenholt/wendimore" "$APPDATA_FOLDER/wendimore"
settings_text >"$WORK/config/Parsenholt/wendimore/wendimore.ini"
reset_windows_settings() { settings_text >"$APPDATA_FOLDER/wendimore/wendimore.ini"; }

cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f", s }'; }
# Every Wine process of this prefix: the program, Wine's services (services.exe, explorer.exe,
# winedevice.exe, ...) and the wineserver, found by name and by the prefix in their environment
# (which the X servers and the Linux clock started from here also carry).
wine_pids() {
  local dir comm
  for dir in /proc/[0-9]*; do
    comm=$(cat "$dir/comm" 2>/dev/null) || continue
    case "$comm" in *.exe | wineserver*) ;; *) continue ;; esac
    tr '\0' '\n' 2>/dev/null <"$dir/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX" && echo "${dir#/proc/}"
  done
  return 0
}
# CPU of the Wine processes: "all program server" (the program wendimore.exe and the wineserver
# on their own, and everything together).
wine_cpu_ns() {
  local pid ns comm all=0 program=0 server=0
  for pid in $(wine_pids); do
    ns=$(cpu_ns "$pid")
    comm=$(cat "/proc/$pid/comm" 2>/dev/null) || continue
    all=$((all + ns))
    case "$comm" in wendimore.exe) program=$((program + ns)) ;; wineserver*) server=$((server + ns)) ;; esac
  done
  echo "$all $program $server"
}
now_ms() { echo $(( ${EPOCHREALTIME/./} / 1000 )); }
# Whether the clock's area of the screen is painted (no longer the black of a bare Xvfb).
painted() { [ "$(import -display "$DISPLAY" -window root -crop 200x200+0+0 -format '%[fx:mean>0.05]' info: 2>/dev/null)" = 1 ]; }

# --- Start-up ---
XVFB_SCREEN=640x480x24 start_xvfb
PIDS+=("$XVFB_PID")
timeout 60 wineserver -p
echo "start-up until the clock is painted, $STARTS starts each:"
for who in windows linux; do
  [ "$who" = linux ] && [ -z "$LINUX" ] && continue
  times=()
  for _ in $(seq 1 "$STARTS"); do
    if [ "$who" = windows ]; then
      reset_windows_settings
      begin=$(now_ms)
      (cd "$WIN_BUILD_DIR" && exec timeout 300 wine ./wendimore.exe) >/dev/null 2>&1 &
    else
      begin=$(now_ms)
      XDG_CONFIG_HOME="$WORK/config" "$LINUX" >/dev/null 2>&1 &
    fi
    pid=$!
    WAIT_INTERVAL=0.01 wait_until 120 "" eval 'painted || ! is_running "$pid"' || die "the $who clock painted nothing in 2 minutes"
    painted || die "the $who clock ended before painting"
    times+=($(( $(now_ms) - begin )))
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if [ "$who" = windows ]; then timeout 30 wine taskkill /f /im wendimore.exe >/dev/null 2>&1 || true; fi
    # Until the screen is bare again.
    while painted; do sleep 0.1; done
  done
  printf '  %-8s %s ms (median %s)\n' "$who" "${times[*]}" "$(printf '%s\n' "${times[@]}" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }')"
done
timeout 60 wineserver -k || true
kill "$XVFB_PID"
PIDS=()

# --- CPU per tick ---
per_tick() { awk -v t="$1" -v s="$MEASURE" 'BEGIN { printf "%.0f", t / (s * 10) / 1e3 }'; }
echo "whole cost per 100 ms tick, $ROUNDS rounds of ${MEASURE}s after ${SETTLE}s:"
for round in $(seq 1 "$ROUNDS"); do
  reset_windows_settings
  XVFB_SCREEN=1920x1080x24 start_xvfb
  win_x=$XVFB_PID
  PIDS+=("$win_x")
  (cd "$WIN_BUILD_DIR" && exec wine ./wendimore.exe) >/dev/null 2>&1 &
  win_pid=$!
  disown "$win_pid"
  PIDS+=("$win_pid")
  if [ -n "$LINUX" ]; then
    XVFB_SCREEN=1920x1080x24 start_xvfb
    linux_x=$XVFB_PID
    PIDS+=("$linux_x")
    XDG_CONFIG_HOME="$WORK/config" "$LINUX" >/dev/null 2>&1 &
    linux_pid=$!
    PIDS+=("$linux_pid")
  fi
  sleep "$SETTLE"
  read -r w0 wp0 ws0 < <(wine_cpu_ns)
  wx0=$(cpu_ns "$win_x")
  [ -n "$LINUX" ] && { l0=$(cpu_ns "$linux_pid"); lx0=$(cpu_ns "$linux_x"); }
  sleep "$MEASURE"
  read -r w1 wp1 ws1 < <(wine_cpu_ns)
  w=$(per_tick $((w1 - w0))); wx=$(per_tick $(($(cpu_ns "$win_x") - wx0)))
  line="  round $round: windows under Wine ${w}+${wx}=$((w + wx)) us (Wine processes + X; of them"
  line+=" wendimore.exe $(per_tick $((wp1 - wp0))), wineserver $(per_tick $((ws1 - ws0))))"
  if [ -n "$LINUX" ]; then
    l=$(per_tick $(($(cpu_ns "$linux_pid") - l0))); lx=$(per_tick $(($(cpu_ns "$linux_x") - lx0)))
    line+=", linux ${l}+${lx}=$((l + lx)) us (client + X), ratio $(awk -v a=$((w + wx)) -v b=$((l + lx)) 'BEGIN { printf "%.1f", a / b }')"
  fi
  echo "$line; Wine processes: $(for p in $(wine_pids); do cat "/proc/$p/comm"; done 2>/dev/null | sort | tr '\n' ' ')"
  timeout 30 wine taskkill /f /im wendimore.exe >/dev/null 2>&1 || true
  for pid in "${PIDS[@]}"; do kill -- "$pid" 2>/dev/null || true; done
  for pid in "${PIDS[@]}"; do while kill -0 -- "$pid" 2>/dev/null; do sleep 0.2; done; done
  wait 2>/dev/null || true
  PIDS=()
done
