# Builds the Debian package, unpacks it into a scratch root and runs the unpacked program on its
# own display: its help page and its samples must be found in the unpacked tree.
#   bash test_package.sh BUILD_DIR PROBE APP_ID
BUILD_DIR=$(cd "$1" && pwd)
APP_ID=$3
source "$(dirname "$0")/../e2e/lib.sh" "$BUILD_DIR/wendimore" "$2"

if ! cpack -G DEB --config "$BUILD_DIR/CPackConfig.cmake" -B "$E2E_DIR/package" >"$E2E_DIR/cpack.log" 2>&1; then
  cat "$E2E_DIR/cpack.log" >&2
  fail "cpack failed"
  finish
fi
DEB=$(find "$E2E_DIR/package" -maxdepth 1 -name 'wendimore_*.deb')
[ -f "$DEB" ] || { fail "no package in $E2E_DIR/package"; finish; }

[ "$(dpkg-deb -f "$DEB" Package)" = wendimore ] || fail "package name: $(dpkg-deb -f "$DEB" Package)"
depends=$(dpkg-deb -f "$DEB" Depends)
# Computed from the binary, plus what it loads by name.
for needed in 'libqt6widgets6' 'libqt6gui6' 'libqt6dbus6' 'libicu[0-9]' 'libc6' 'fonts-noto-cjk' 'qt6-translations-l10n'; do
  grep -Eq "(^|, )$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

files=$(dpkg-deb -c "$DEB" | awk '$1 !~ /^d/ { print $1, $6 }' | LC_ALL=C sort -k2)
expected="-rw-r--r-- ./usr/share/applications/$APP_ID.desktop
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
  read -r x y w h <<<"$(app_window NORMAL)"
  xdotool mousemove $((x + w * $1 / 100)) $((y + h * $2 / 100)) click 1
}

start_display

# Samples: "設定サンプルを導入", the left group's last button on the first page.
settings_at 0
start_app
wait_until 20 "the settings window" window_is NORMAL "300 150 640 400" || finish
click_in_settings 16 80
samples_installed() {
  for sample in "$ROOT"/usr/share/wendimore/*.set; do
    cmp -s "$sample" "$CONFIG_DIR/$(basename "$sample")" || return 1
  done
}
wait_until 20 "the samples to be copied from the unpacked tree" samples_installed
wait_until 10 "the notice" window_shown DIALOG
stop_app TERM 10

# Help: the first button of the third page.
settings_at 2
start_app
wait_until 20 "the settings window" window_is NORMAL "300 150 640 400" || finish
click_in_settings 25 22
help_url="file://$ROOT/usr/share/wendimore/wendimore.html"
wait_until 20 "the help page to be opened" grep -qxF "$help_url" "$E2E_DIR/opened"
[ -f "$E2E_DIR/opened" ] && [ "$(cat "$E2E_DIR/opened")" = "$help_url" ] || fail "opened: $(cat "$E2E_DIR/opened" 2>/dev/null)"
window_shown DIALOG && fail "a notice is shown instead of the help page"
stop_app TERM 10

# With nothing on the way that could open the page, the user is told instead of left waiting.
rm -f "$E2E_DIR/opened"
mkdir -p "$E2E_DIR/nothing"
PATH="$E2E_DIR/nothing" BROWSER= DEFAULT_BROWSER= start_app
wait_until 20 "the settings window" window_is NORMAL "300 150 640 400" || finish
click_in_settings 25 22
wait_until 20 "the notice that the help page could not be opened" window_shown DIALOG
[ ! -f "$E2E_DIR/opened" ] || fail "opened without a browser on the way: $(cat "$E2E_DIR/opened")"
stop_app TERM 10

finish
