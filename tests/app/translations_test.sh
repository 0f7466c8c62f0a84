#!/bin/sh
# The English translation is complete and up to date: lupdate, run over the
# window's sources into a copy of the .ts file, must change nothing (a new
# text would be added unfinished, a removed one marked vanished), and the file
# holds no unfinished, vanished or empty entry.
#
# usage: translations_test.sh LUPDATE TS_FILE SOURCE_DIR INCLUDE_DIR WORK_DIR OPTIONS... -- SOURCES...
set -eu

absolute() { (cd "$(dirname "$1")" && echo "$(pwd)/$(basename "$1")"); }
LUPDATE=$1 TS=$(absolute "$2") SOURCE_DIR=$3 INCLUDE_DIR=$4 WORK=$5
shift 5
OPTIONS=
while [ "$#" -gt 0 ] && [ "$1" != -- ]; do OPTIONS="$OPTIONS $1"; shift; done
[ "$#" -gt 0 ] && shift

mkdir -p "$WORK"
WORK=$(cd "$WORK" && pwd)
CHECKED="$WORK/$(basename "$TS")"
cp "$TS" "$CHECKED"
cd "$SOURCE_DIR"
# shellcheck disable=SC2086 # the options are separate words
"$LUPDATE" -silent $OPTIONS -I "$INCLUDE_DIR" "$@" -ts "$CHECKED"

status=0
if ! cmp -s "$TS" "$CHECKED"; then
  echo "FAIL: $TS is out of date with the sources; lupdate would change it so:"
  diff -u "$TS" "$CHECKED" || true
  status=1
fi
if grep -n -e 'type="unfinished"' -e 'type="vanished"' -e 'type="obsolete"' \
     -e '<translation></translation>' -e '<translation/>' "$TS"; then
  echo "FAIL: $TS has the entries above unfinished, vanished or empty"
  status=1
fi
[ "$status" -eq 0 ] && echo "ok: $TS is complete and up to date"
exit "$status"
