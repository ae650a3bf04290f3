# SPDX-License-Identifier: MIT
# Shared by scripts/run and scripts/test: install what is missing, then configure and build.
# Sourced, not run.

WENDIMORE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR="$WENDIMORE_ROOT/build"

# Debian packages the build, the program and the tests need.
WENDIMORE_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  dpkg-dev file desktop-file-utils appstream groff-base lintian
  qt6-base-dev qt6-base-dev-tools libqt6dbus6 libgl-dev libvulkan-dev
  libicu-dev tzdata
  libgtest-dev libbenchmark-dev
  xvfb xauth x11-utils xdotool libfaketime dbus dbus-x11 libxcb1-dev libxcb-shape0-dev libxcb-shm0-dev
  libxcb-randr0-dev
  openbox xfwm4 picom
  mutter kwin-wayland weston xwayland
  fonts-noto-cjk fonts-ipafont-gothic qt6-translations-l10n
)

ensure_packages() {
  local missing=()
  local pkg
  for pkg in "${WENDIMORE_PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "These Debian packages are missing. Install them with:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
}

configure_and_build() {
  local launcher=()
  # ccache, where installed, lets several checkouts of the project share compiled objects.
  if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$WENDIMORE_ROOT")}" CCACHE_NOHASHDIR=1
  fi
  cmake -S "$WENDIMORE_ROOT" -B "$BUILD_DIR" -G Ninja "${launcher[@]}" "$@"
  # BUILD_TARGETS, when set, limits the build to those targets (scripts/run builds only the program).
  # shellcheck disable=SC2086
  cmake --build "$BUILD_DIR" -j "$(nproc)" ${BUILD_TARGETS:+--target $BUILD_TARGETS}
}

# Starts Xvfb on a free display number and exports DISPLAY; XVFB_PID holds its process.
start_xvfb() {
  local n
  for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
      # Its own session: a Ctrl+C for the script must not end the display before the clock has saved.
      setsid Xvfb ":$n" -screen 0 "${XVFB_SCREEN:-1280x800x24}" -nolisten tcp -noreset >/dev/null 2>&1 &
      XVFB_PID=$!
      local i
      for i in $(seq 1 50); do
        [ -e "/tmp/.X11-unix/X$n" ] && { export DISPLAY=":$n"; return 0; }
        sleep 0.1
      done
      kill "$XVFB_PID" 2>/dev/null
    fi
  done
  echo "Could not start Xvfb" >&2
  return 1
}
