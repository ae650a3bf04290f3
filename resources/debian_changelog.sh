#!/bin/sh
# SPDX-License-Identifier: MIT
# Prints CHANGELOG.md in the form of a Debian changelog, the changelog of a native package:
#   sh debian_changelog.sh CHANGELOG.md "NAME <ADDRESS>"
# Each "## VERSION (YYYY-MM-DD)" section becomes one entry; its list items and paragraphs become
# the entry's items, their lines kept as written.
set -eu
CHANGELOG=$1
MAINTAINER=$2
awk -v maintainer="$MAINTAINER" '
function close_entry() {
  if (version == "") return
  cmd = "LC_ALL=C TZ=UTC date -R -d " date
  cmd | getline stamp
  close(cmd)
  printf "\n -- %s  %s\n", maintainer, stamp
  first = 0
}
/^## / {
  close_entry()
  version = $2
  date = $3
  gsub(/[()]/, "", date)
  if (printed) printf "\n"
  printf "wendimore (%s) unstable; urgency=medium\n\n", version
  printed = 1
  in_item = 0
  next
}
version == "" { next }
/^[[:space:]]*$/ { in_item = 0; next }
{
  line = $0
  gsub(/`/, "", line)
  if (line ~ /^- /) { sub(/^- /, "", line); printf "  * %s\n", line; in_item = 1; next }
  sub(/^ +/, "", line)
  if (in_item) printf "    %s\n", line
  else { printf "  * %s\n", line; in_item = 1 }
}
END { close_entry() }
' "$CHANGELOG"
