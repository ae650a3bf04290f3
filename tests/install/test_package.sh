# SPDX-License-Identifier: MIT
# Builds the program as a packager does, packages it and checks the package with lintian, its
# fields, its documents and the binary's hardening; then unpacks it into a scratch root and runs the
# unpacked program on its own display: its help page and its samples must be found in the
# unpacked tree.
#   bash test_package.sh BUILD_DIR PROBE APP_ID
BUILD_DIR=$(cd "$1" && pwd)
APP_ID=$3
SOURCE_DIR=$(cd "$(dirname "$0")/../.." && pwd)
source "$(dirname "$0")/../e2e/lib.sh" "$BUILD_DIR/wendimore" "$2"

# Without the test stack and only the program's target, in a build folder of its own. It sits
# beside the test build so that ccache finds the objects that build compiled.
PACKAGER_DIR="$BUILD_DIR-package"
rm -rf "$PACKAGER_DIR"
if ! (source "$SOURCE_DIR/scripts/lib/build.sh" && BUILD_DIR="$PACKAGER_DIR" BUILD_TARGETS=wendimore \
  configure_and_build -DBUILD_TESTING=OFF) >"$E2E_DIR/build.log" 2>&1; then
  tail -n 40 "$E2E_DIR/build.log" >&2
  fail "the packager's build failed"
  finish
fi
grep -E '^(GTest|GTEST|benchmark)_' "$PACKAGER_DIR/CMakeCache.txt" >&2 && fail "the packager's build looked for the test stack"

if ! cpack -G DEB --config "$PACKAGER_DIR/CPackConfig.cmake" -B "$E2E_DIR/package" >"$E2E_DIR/cpack.log" 2>&1; then
  cat "$E2E_DIR/cpack.log" >&2
  fail "cpack failed"
  finish
fi
DEB=$(find "$E2E_DIR/package" -maxdepth 1 -name 'wendimore_*.deb')
[ -f "$DEB" ] || { fail "no package in $E2E_DIR/package"; finish; }

# lintian: no error and no warning.
lintian --no-cfg --allow-root "$DEB" >"$E2E_DIR/lintian.log" 2>&1
grep -E '^[EW]: ' "$E2E_DIR/lintian.log" >&2 && fail "lintian reports errors or warnings"

[ "$(dpkg-deb -f "$DEB" Package)" = wendimore ] || fail "package name: $(dpkg-deb -f "$DEB" Package)"
depends=$(dpkg-deb -f "$DEB" Depends)
# Computed from the binary, plus what it loads by name.
for needed in 'libqt6widgets6' 'libqt6gui6' 'libqt6dbus6' 'libicu[0-9]' 'libc6' 'fonts-noto-cjk' 'qt6-translations-l10n'; do
  grep -Eq "(^|, )$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

[ "$(dpkg-deb -f "$DEB" Section)" = x11 ] || fail "Section: $(dpkg-deb -f "$DEB" Section)"

files=$(dpkg-deb -c "$DEB" | awk '$1 !~ /^d/ { print $1, $6 }' | LC_ALL=C sort -k2)
expected="-rw-r--r-- ./usr/share/applications/$APP_ID.desktop
-rw-r--r-- ./usr/share/doc/wendimore/changelog.gz
-rw-r--r-- ./usr/share/doc/wendimore/copyright
-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/$APP_ID.svg
-rw-r--r-- ./usr/share/man/man1/wendimore.1.gz
-rw-r--r-- ./usr/share/metainfo/$APP_ID.metainfo.xml
-rw-r--r-- ./usr/share/wendimore/classic.set
-rw-r--r-- ./usr/share/wendimore/glass.set
-rw-r--r-- ./usr/share/wendimore/night.set
-rw-r--r-- ./usr/share/wendimore/wendimore.html
-rwxr-xr-x ./usr/bin/wendimore"
[ "$files" = "$(LC_ALL=C sort -k2 <<<"$expected")" ] || fail "package files differ:
$(diff <(LC_ALL=C sort -k2 <<<"$expected") <(echo "$files"))"

ROOT="$E2E_DIR/root"
dpkg -x "$DEB" "$ROOT" || { fail "dpkg -x failed"; finish; }
WENDIMORE="$ROOT/usr/bin/wendimore"

# The copyright file in Debian's machine-readable form, with the terms of LICENSE.
COPYRIGHT="$ROOT/usr/share/doc/wendimore/copyright"
head -n 1 "$COPYRIGHT" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "copyright: not machine-readable: $(head -n 1 "$COPYRIGHT")"
grep -qx 'Files: \*' "$COPYRIGHT" && [ "$(grep -c '^License: MIT$' "$COPYRIGHT")" -eq 2 ] &&
  grep -qx 'Copyright: 2026 the Wendimore authors' "$COPYRIGHT" || fail "copyright: fields: $(cat "$COPYRIGHT")"
terms=$(sed -n '/^Permission is hereby granted/,$p' "$SOURCE_DIR/LICENSE" | sed 's/^$/./; s/^/ /')
[ "$(sed -n '/^ Permission is hereby granted/,$p' "$COPYRIGHT")" = "$terms" ] || fail "copyright: the terms differ from LICENSE"
# The changelog, a Debian changelog whose entries are the versions of CHANGELOG.md, newest first.
CHANGELOG="$ROOT/usr/share/doc/wendimore/changelog.gz"
zcat "$CHANGELOG" >"$E2E_DIR/changelog" || fail "changelog.gz is not gzip"
[ "$(dpkg-parsechangelog -l "$E2E_DIR/changelog" -S Version)" = "$(dpkg-deb -f "$DEB" Version)" ] ||
  fail "changelog: newest entry $(dpkg-parsechangelog -l "$E2E_DIR/changelog" -S Version), package $(dpkg-deb -f "$DEB" Version)"
versions=$(sed -n 's/^## \([0-9.]*\) (.*)$/\1/p' "$SOURCE_DIR/CHANGELOG.md")
[ -n "$versions" ] || fail "CHANGELOG.md names no version"
[ "$(dpkg-parsechangelog -l "$E2E_DIR/changelog" --all -S Version)" = "$versions" ] || fail "changelog: versions differ from CHANGELOG.md"
# The metainfo: the licence, and the releases of CHANGELOG.md.
METAINFO="$ROOT/usr/share/metainfo/$APP_ID.metainfo.xml"
grep -qx '  <project_license>MIT</project_license>' "$METAINFO" || fail "metainfo: no MIT project_license"
[ "$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$METAINFO")" = "$versions" ] || fail "metainfo: releases differ from CHANGELOG.md"
# The binary: stripped, without the compilers' .comment, hardened as a Debian release build is.
sections=$(readelf -S -W "$WENDIMORE")
grep -q ' \.comment ' <<<"$sections" && fail "the binary has a .comment section"
grep -q ' \.symtab ' <<<"$sections" && fail "the binary is not stripped"
readelf -d "$WENDIMORE" | grep -q 'BIND_NOW' || fail "the binary is not linked with -z now"
readelf -l -W "$WENDIMORE" | grep -q 'GNU_RELRO' || fail "the binary is not linked with -z relro"
symbols=$(readelf --dyn-syms -W "$WENDIMORE")
grep -q '__stack_chk_fail' <<<"$symbols" || fail "the binary has no stack protection"
grep -q '__[a-z]*_chk@' <<<"$symbols" || fail "the binary calls no fortified functions"
"$WENDIMORE" --version | grep -q '^Wendimore ' || fail "the unpacked program does not run"

# The browser, as far as the program can tell: records what it is asked to open.
mkdir -p "$E2E_DIR/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s/opened"\n' "$E2E_DIR" >"$E2E_DIR/bin/xdg-open"
chmod +x "$E2E_DIR/bin/xdg-open"
export PATH="$E2E_DIR/bin:$PATH"

# settings_at PAGE: the settings window clear of the clock, at a size where every button is large,
# on the given page.
settings_at() {
  mkdir -p "$CONFIG_DIR"
  printf '[POSITION]\r\nLeft=300\r\nTop=150\r\nWidth=640\r\nHeight=400\r\n[OPTION]\r\nLastPage1=%s\r\n' "$1" >"$INI"
}

# click_in_settings FX FY: clicks at that fraction (in percent) of the settings window.
click_in_settings() {
  local x y w h
  read -r x y w h <<<"$(app_window settings)"
  xdotool mousemove $((x + w * $1 / 100)) $((y + h * $2 / 100)) click 1
}

start_display

# Samples: "設定サンプルを導入", the left group's last button on the first page.
settings_at 0
start_app
wait_until 60 "the settings window" window_is settings "300 150 640 400" || finish
click_in_settings 16 80
samples_installed() {
  for sample in "$ROOT"/usr/share/wendimore/*.set; do
    cmp -s "$sample" "$CONFIG_DIR/$(basename "$sample")" || return 1
  done
}
wait_until 60 "the samples to be copied from the unpacked tree" samples_installed
wait_until 30 "the notice" window_shown dialog
stop_app TERM 10

# Help: the first button of the third page.
settings_at 2
start_app
wait_until 60 "the settings window" window_is settings "300 150 640 400" || finish
click_in_settings 25 22
help_url="file://$ROOT/usr/share/wendimore/wendimore.html"
wait_until 60 "the help page to be opened" grep -qxF "$help_url" "$E2E_DIR/opened"
[ -f "$E2E_DIR/opened" ] && [ "$(cat "$E2E_DIR/opened")" = "$help_url" ] || fail "opened: $(cat "$E2E_DIR/opened" 2>/dev/null)"
window_shown dialog && fail "a notice is shown instead of the help page"
stop_app TERM 10

# With nothing on the way that could open the page, the user is told instead of left waiting.
rm -f "$E2E_DIR/opened"
mkdir -p "$E2E_DIR/nothing"
PATH="$E2E_DIR/nothing" BROWSER= DEFAULT_BROWSER= start_app
wait_until 60 "the settings window" window_is settings "300 150 640 400" || finish
click_in_settings 25 22
wait_until 60 "the notice that the help page could not be opened" window_shown dialog
[ ! -f "$E2E_DIR/opened" ] || fail "opened without a browser on the way: $(cat "$E2E_DIR/opened")"
stop_app TERM 10

finish
