# SPDX-License-Identifier: MIT
# Configuring and building, shared by the commands in scripts/. Sourced, not run.

WENDIMORE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
BUILD_DIR=${BUILD_DIR:-$WENDIMORE_ROOT/build}
source "$WENDIMORE_ROOT/scripts/lib/packages.sh"

# configure_and_build CMAKE_ARGUMENT...: configures BUILD_DIR and builds it (only BUILD_TARGETS, when
# set).
configure_and_build() {
  local launcher=()
  # ccache, where installed, lets several checkouts of the project share compiled objects.
  if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$WENDIMORE_ROOT")}" CCACHE_NOHASHDIR=1
  fi
  cmake -S "$WENDIMORE_ROOT" -B "$BUILD_DIR" -G Ninja "${launcher[@]}" "$@"
  # shellcheck disable=SC2086
  cmake --build "$BUILD_DIR" -j "$(nproc)" ${BUILD_TARGETS:+--target $BUILD_TARGETS}
}
