#!/bin/sh
# orbelin --help and --version answer as a desktop program's do: on standard
# output, with status 0, without a window and so without any display; a
# missing value fails with the help on standard error.
#
# usage: answers_without_display.sh ORBELIN
set -u
ORBELIN=$1
status=0
check() { # what, expected status, pattern in stdout, then the command
  what=$1 want=$2 pattern=$3
  shift 3
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LANGUAGE= LC_ALL= timeout 20 "$@" 2>/dev/null)
  got=$?
  if [ "$got" -ne "$want" ] || ! printf '%s' "$out" | grep -q -e "$pattern"; then
    echo "FAIL: $what: status $got, output: $out"
    status=1
  fi
}
check "--help" 0 "--catalogue" "$ORBELIN" --help
check "-h" 0 "--version" "$ORBELIN" -h
check "--version" 0 "^orbelin [0-9]" "$ORBELIN" --version
err=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 20 "$ORBELIN" --example 2>&1 >/dev/null)
got=$?
if [ "$got" -ne 2 ] || ! printf '%s' "$err" | grep -q -e "--example"; then
  echo "FAIL: --example without a name: status $got, standard error: $err"
  status=1
fi
[ "$status" -eq 0 ] && echo "ok: orbelin answers --help and --version without a display"
exit "$status"
