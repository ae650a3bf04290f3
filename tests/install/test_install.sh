# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix and checks the tree file by file, then the desktop
# entry, the AppStream metainfo and the man page with their validators.
#   bash test_install.sh BUILD_DIR APP_ID
set -u
BUILD_DIR=$1
APP_ID=$2
SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/wendimore-install.XXXXXX")
trap 'rm -rf "$SCRATCH"' EXIT
FAILED=0
fail() {
  echo "FAIL: $*" >&2
  FAILED=1
}

PREFIX="$SCRATCH/prefix"
cmake --install "$BUILD_DIR" --prefix "$PREFIX" >"$SCRATCH/install.log" 2>&1 || {
  cat "$SCRATCH/install.log" >&2
  fail "cmake --install failed"
  exit 1
}

# Every file with its mode; nothing more, nothing less.
expected="644 share/applications/$APP_ID.desktop
644 share/doc/wendimore/changelog.gz
644 share/doc/wendimore/copyright
644 share/icons/hicolor/scalable/apps/$APP_ID.svg
644 share/man/man1/wendimore.1.gz
644 share/metainfo/$APP_ID.metainfo.xml
644 share/wendimore/classic.set
644 share/wendimore/glass.set
644 share/wendimore/night.set
644 share/wendimore/wendimore.html
755 bin/wendimore"
got=$(cd "$PREFIX" && find . -type f -printf '%m %P\n' | LC_ALL=C sort)
[ "$got" = "$(LC_ALL=C sort <<<"$expected")" ] || fail "installed files differ:
$(diff <(LC_ALL=C sort <<<"$expected") <(echo "$got"))"

# The installed files are the project's own, not stale copies.
SOURCE_DIR=$(dirname "$(dirname "$(cd "$(dirname "$0")" && pwd)")")
for sample in "$SOURCE_DIR"/resources/samples/*.set; do
  cmp -s "$sample" "$PREFIX/share/wendimore/$(basename "$sample")" || fail "$(basename "$sample") differs from the source"
done
cmp -s "$SOURCE_DIR/resources/help/wendimore.html" "$PREFIX/share/wendimore/wendimore.html" || fail "help page differs"
cmp -s "$SOURCE_DIR/resources/wendimore.svg" "$PREFIX/share/icons/hicolor/scalable/apps/$APP_ID.svg" || fail "icon differs"

DESKTOP="$PREFIX/share/applications/$APP_ID.desktop"
out=$(desktop-file-validate "$DESKTOP" 2>&1) || fail "desktop-file-validate failed"
[ -z "$out" ] || fail "desktop-file-validate: $out"
# The entry names what the menu, the dock and the window matching rely on.
entry_value() { sed -n "s/^$1=//p" "$DESKTOP"; }
for key in Name 'Name\[ja\]' GenericName Comment Keywords; do
  [ -n "$(entry_value "$key")" ] || fail "desktop entry has no $key"
done
[ "$(entry_value Categories)" = "Utility;Clock;" ] || fail "Categories: $(entry_value Categories)"
[ "$(entry_value Icon)" = "$APP_ID" ] || fail "Icon is '$(entry_value Icon)', expected the icon's theme name $APP_ID"
[ "$(entry_value Exec)" = "wendimore" ] || fail "Exec is '$(entry_value Exec)'"
[ "$(entry_value StartupWMClass)" = "wendimore" ] || fail "StartupWMClass is '$(entry_value StartupWMClass)'"

METAINFO="$PREFIX/share/metainfo/$APP_ID.metainfo.xml"
if ! out=$(appstreamcli validate --no-net --pedantic "$METAINFO" 2>&1); then
  fail "appstreamcli validate: $out"
fi
grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$METAINFO" || fail "metainfo does not launch $APP_ID.desktop"

# The man page formats without a warning.
out=$(zcat "$PREFIX/share/man/man1/wendimore.1.gz" | LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 2>&1)
[ -z "$out" ] || fail "man page: $out"
zcat "$PREFIX/share/man/man1/wendimore.1.gz" | grep -q '^\.SH OPTIONS' || fail "man page has no OPTIONS section"

[ "$FAILED" -eq 0 ] || exit 1
echo "PASS: install"
