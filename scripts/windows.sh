# SPDX-License-Identifier: MIT
# The Windows cross-build and its Wine runs, shared by scripts/build-windows and scripts/test.
# Sourced after lib/build.sh and lib/drive.sh, not run.

WIN_BUILD_DIR="${WIN_BUILD_DIR:-$WENDIMORE_ROOT/build-win}"
WIN_TOOLCHAIN_DIR="$WIN_BUILD_DIR/toolchain"
WIN_TARGETS=(wendimore wendimore_unit_tests wendimore_widget_tests)

# The folder of the prebuilt archives: WENDIMORE_WIN_TOOLCHAINS, else shared/toolchains beside the
# checkout (or beside the main checkout when this is a git worktree).
windows_toolchain_archives() {
  local candidates=()
  [ -n "${WENDIMORE_WIN_TOOLCHAINS:-}" ] && candidates+=("$WENDIMORE_WIN_TOOLCHAINS")
  candidates+=("$WENDIMORE_ROOT/../shared/toolchains")
  local common
  if common=$(git -C "$WENDIMORE_ROOT" rev-parse --path-format=absolute --git-common-dir 2>/dev/null); then
    candidates+=("$(dirname "$common")/../shared/toolchains")
  fi
  local dir
  for dir in "${candidates[@]}"; do
    if [ -f "$dir/qt-6.4.2-mingw-w64-x86_64.tar.xz" ] && [ -f "$dir/mingw-w64-x86_64.cmake" ]; then
      (cd "$dir" && pwd)
      return 0
    fi
  done
  echo "The Windows toolchain archives were not found. Looked in:" >&2
  printf '  %s\n' "${candidates[@]}" >&2
  echo "Put qt-6.4.2-, icu-72.1- and googletest-mingw-w64-x86_64.tar.xz, mingw-w64-x86_64.cmake and" >&2
  echo "win-deploy.sh there, or set WENDIMORE_WIN_TOOLCHAINS to their folder." >&2
  return 1
}

windows_unpack_toolchain() {
  WIN_ARCHIVES=$(windows_toolchain_archives)
  mkdir -p "$WIN_TOOLCHAIN_DIR"
  local name
  for name in qt-6.4.2 icu-72.1 googletest; do
    local dir=("$WIN_ARCHIVES"/$name*-mingw-w64-x86_64.tar.xz)
    local unpacked="$WIN_TOOLCHAIN_DIR/$(basename "${dir[0]}" .tar.xz)"
    if [ ! -f "$unpacked/.unpacked" ]; then
      rm -rf "$unpacked"
      tar -xJf "${dir[0]}" -C "$WIN_TOOLCHAIN_DIR"
      touch "$unpacked/.unpacked"
    fi
  done
}

windows_configure_and_build() {
  local launcher=()
  if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$WENDIMORE_ROOT")}" CCACHE_NOHASHDIR=1
  fi
  cmake -S "$WENDIMORE_ROOT" -B "$WIN_BUILD_DIR" -G Ninja "${launcher[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$WIN_ARCHIVES/mingw-w64-x86_64.cmake" \
    -DWIN_TOOLCHAIN_DIR="$WIN_TOOLCHAIN_DIR" \
    -DCMAKE_BUILD_TYPE=Release -DWENDIMORE_TESTS=ON -DWENDIMORE_BENCHMARKS=OFF \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
  local targets=("${WIN_TARGETS[@]}")
  [ $# -gt 0 ] && targets=("$@")
  cmake --build "$WIN_BUILD_DIR" -j "${WIN_JOBS:-2}" --target "${targets[@]}"
}

# The DLLs, plugins, qt.conf and Qt's own Japanese translation beside the .exe files.
windows_deploy() {
  local dir
  for dir in "$WIN_BUILD_DIR" "$WIN_BUILD_DIR/tests"; do
    bash "$WIN_ARCHIVES/win-deploy.sh" "$dir" "$WIN_TOOLCHAIN_DIR"
    printf '[Paths]\r\nPrefix=.\r\n' >"$dir/qt.conf"
    mkdir -p "$dir/translations"
    cp /usr/share/qt6/translations/qtbase_ja.qm "$dir/translations/"
  done
}

# The portable zip and the installer, written into the build folder by cpack's ZIP and NSIS
# generators from the installed layout (resources/windows/package.cmake):
# wendimore-VERSION-win64.zip and wendimore-VERSION-win64.exe. The program and its help file are
# built first, whichever targets the build was asked for.
windows_package() {
  cmake --build "$WIN_BUILD_DIR" -j "${WIN_JOBS:-2}" --target wendimore
  (cd "$WIN_BUILD_DIR" && cpack -G "ZIP;NSIS" -C Release)
}

# Wine's prefix, made once per build folder: 64-bit, no debugger waiting on a crash, and the IPA
# fonts for the Japanese captions.
windows_wine_prefix() {
  export WINEPREFIX="$WIN_BUILD_DIR/wine-prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  if [ ! -f "$WINEPREFIX/.wendimore-ready" ]; then
    rm -rf "$WINEPREFIX"
    timeout 300 wineboot --init
    timeout 120 wine reg add 'HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' \
      /v Debugger /t REG_SZ /d false /f >/dev/null
    timeout 120 wineserver -w
    cp /usr/share/fonts/opentype/ipafont-gothic/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null ||
      cp /usr/share/fonts/truetype/fonts-japanese-gothic.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    touch "$WINEPREFIX/.wendimore-ready"
  fi
}

# The Windows build's own checks beyond the test programs: every tests/windows/test_*.sh, given the
# build folder, on the prefix and the Xvfb of the test programs. Each says what it checked.
windows_run_end_to_end() {
  local script rc=0
  for script in "$WENDIMORE_ROOT"/tests/windows/test_*.sh; do
    [ -e "$script" ] || continue
    echo "== $(basename "$script" .sh) under Wine"
    timeout "${WIN_E2E_TIMEOUT:-600}" bash "$script" "$WIN_BUILD_DIR" || { rc=$?; echo "$(basename "$script") failed (exit code $rc)" >&2; }
  done
  return $rc
}

# The unit and widget tests under Wine on an Xvfb of their own, then the end-to-end checks;
# arguments go to both test programs and leave the end-to-end checks out.
windows_run_tests() {
  windows_wine_prefix
  start_xvfb
  local rc=0 program
  for program in wendimore_unit_tests wendimore_widget_tests; do
    echo "== $program.exe under Wine"
    # Wine hands a Windows program no QT_ variable (only WINEQT_ ones, renamed): the widget tests
    # choose the offscreen platform themselves.
    (cd "$WIN_BUILD_DIR/tests" &&
      LC_ALL=C.UTF-8 timeout "${WIN_TEST_TIMEOUT:-900}" wine "./$program.exe" --gtest_brief=1 "$@") || rc=$?
    [ $rc -eq 0 ] || { echo "$program.exe failed (exit code $rc)" >&2; break; }
  done
  [ $rc -eq 0 ] && [ $# -eq 0 ] && { windows_run_end_to_end || rc=$?; }
  timeout 60 wineserver -k || true
  kill "$XVFB_PID" 2>/dev/null || true
  return $rc
}
