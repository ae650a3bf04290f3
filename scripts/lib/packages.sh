# SPDX-License-Identifier: MIT
# The Debian packages each command needs, by purpose, and the one function that installs those that
# are missing. Sourced, not run.

# Building the program: compiler, CMake, Qt, ICU, the xcb libraries of its X11 side, and what it
# loads by name at run time (a Japanese font for every caption, Qt's Japanese translation).
PACKAGES_BUILD=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libvulkan-dev
  libicu-dev tzdata
  libxcb1-dev libxcb-shape0-dev libxcb-shm0-dev libxcb-randr0-dev
  fonts-ipafont-gothic qt6-translations-l10n
)
# Running it on a machine without a display: a virtual X server.
PACKAGES_HEADLESS=(xvfb xauth)
# The tests: GoogleTest and Benchmark, the X tools the end-to-end tests drive and read the display
# with (and set its resources with, as a desktop does), a frozen wall clock, a session bus, and what
# the install and package checks run, and the accessibility stack a screen reader reads the program
# through (the AT-SPI buses and registry, and pyatspi for the system's Python).
PACKAGES_TEST=(
  libgtest-dev libbenchmark-dev ccache
  x11-utils x11-xserver-utils xdotool libfaketime dbus dbus-x11 at-spi2-core python3-pyatspi
  dpkg-dev file desktop-file-utils appstream groff-base lintian
  fonts-noto-cjk
)
# The desktops the end-to-end tests run the clock under (xhost lets root into Sway's Xwayland).
PACKAGES_DESKTOPS=(openbox xfwm4 picom mutter kwin-wayland weston sway x11-xserver-utils xwayland)
# The fuzzer and the sanitizer builds: clang with its runtime (added by ensure_sanitizer_packages,
# which names it after the clang that is installed).
PACKAGES_SANITIZE=(clang)
# The Windows cross-build: the compiler, the host Qt tools its moc/uic/rcc come from, Wine to run
# the results, the help compiler and the installer maker.
PACKAGES_WINDOWS=(
  cmake ninja-build g++-mingw-w64-x86-64-posix mingw-w64-tools qt6-base-dev-tools qt6-translations-l10n
  wine wine64 xvfb xauth imagemagick fonts-ipafont-gothic fp-utils nsis zip unzip xz-utils ccache
)

# ensure_packages PACKAGE...: installs those of the packages that are missing, saying how many and
# which. Without root it prints the command to run and stops.
ensure_packages() {
  local missing=() pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "These Debian packages are missing. Install them with:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing ${#missing[@]} missing Debian packages (with what they depend on): ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  local before
  before=$(dpkg-query -W -f='${db:Status-Abbrev}\n' | grep -c '^ii')
  apt-get install -y -qq "${missing[@]}" >/dev/null
  echo "Installed $(($(dpkg-query -W -f='${db:Status-Abbrev}\n' | grep -c '^ii') - before)) packages in all."
}

# clang's sanitizer and fuzzer runtime is packaged under clang's major version.
ensure_sanitizer_packages() {
  ensure_packages "${PACKAGES_SANITIZE[@]}"
  local major
  major=$(clang --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -n 1)
  ensure_packages "libclang-rt-$major-dev"
}
