# SPDX-License-Identifier: MIT
# A layer's sources must not reach the headers of the layers above it: each such #include must fail
# to compile with the include folders the layer's target has, and its own headers must be found.
#   bash check_includes.sh COMPILER SOURCE_DIR LAYER "INCLUDE;DIRS" "OWN FOLDERS" "FOLDERS ABOVE"
set -u
compiler=$1 source_dir=$2 layer=$3 includes=$4 own=$5 above=$6
flags=()
IFS=';' read -r -a dirs <<<"$includes"
for dir in "${dirs[@]}"; do flags+=(-I "$dir"); done
failed=0

# The first header of FOLDER, as a source includes it.
header_of() {
  local first
  first=$(cd "$source_dir" && ls "$1"/*.h 2>/dev/null | head -n 1)
  echo "$first"
}
missing() {
  printf '#include "%s"\n' "$1" | "$compiler" -E -x c++ "${flags[@]}" - -o /dev/null 2>&1 | grep -qF "$1: No such file"
}

for folder in $own; do
  header=$(header_of "$folder")
  [ -n "$header" ] || continue
  if missing "$header"; then
    echo "FAIL: $layer cannot include its own $header" >&2
    failed=1
  fi
done
for folder in $above; do
  header=$(header_of "$folder")
  [ -n "$header" ] || continue
  if ! missing "$header"; then
    echo "FAIL: $layer can include $header from a layer above it" >&2
    failed=1
  fi
done
[ "$failed" -eq 0 ] && echo "PASS: $layer reaches its own headers and none of $above"
exit "$failed"
