#!/usr/bin/env bash
# The pulsar window of the real program on its own X server, driven from the
# keyboard with xdotool as a German and as an English user: opening a timing
# file by argument (the classic window stays closed), zooming to the crossing
# and back, hiding and showing a locus, editing a value and reading the new
# masses off the readout (selected and copied), exporting an SVG, opening the
# built-in examples from the menu, the example files by argument, a bad file,
# and Ctrl+O in the classic window. Screenshots of the window go to WORK.
#
# usage: pulsar_window_e2e.sh ORBELIN EXAMPLES_DIR FIXTURE_PAR WORK [SCREENSHOT_OUT]
# SCREENSHOT_OUT, a .png, receives the English window with the Double Pulsar.
set -euo pipefail

ORBELIN=$1
EXAMPLES=$(cd "$2" && pwd)
FIXTURE=$3
WORK=$4
SCREENSHOT_OUT=${5:-}
HERE=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$WORK"
WORK=$(cd "$WORK" && pwd)
rm -f "$WORK"/*.png "$WORK"/*.svg

for tool in Xvfb xdotool xclip import compare convert xdpyinfo python3; do
  command -v "$tool" >/dev/null || { echo "missing tool: $tool (see ./dev)"; exit 1; }
done

XVFB_PID= APP_PID=
cleanup() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Room for the window at twice the scale.
. "$(dirname "$0")/xvfb.sh"
start_xvfb 2400x1600 "$WORK"

windows_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }
has_windows_named() { [ "$(windows_named "$1")" -ge "${2:-1}" ]; }
no_windows_named() { [ "$(windows_named "$1")" -eq 0 ]; }
differs() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
same() { [ "$(differs "$1" "$2")" = 0 ]; }
# Waits until the keys have been taken: the picture stops changing.
settle() { sleep 0.4; }

# Starts the program as the user of the given locale with the arguments.
start() { # LANG value, arguments...
  local lang=$1; shift
  env -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LC_NUMERIC -u LANG \
    LANG="$lang" ${SCALE:+QT_SCALE_FACTOR=$SCALE} "$ORBELIN" "$@" >>"$WORK/orbelin.log" 2>&1 &
  APP_PID=$!
}
# The window whose caption matches, focused for the keys that follow.
focus_window() { # caption pattern
  wait_for 20 has_windows_named "$1" || fail "no window named $1"
  WID=$(xdotool search --onlyvisible --name "$1" | head -1)
  xdotool windowraise "$WID" 2>/dev/null || true
  xdotool windowfocus --sync "$WID" 2>/dev/null || true
  sleep 0.3
}
shot_window() { import -window "$WID" "$1"; }
# A screenshot once the window has drawn itself: not black, and the same twice.
shot_drawn() { # file
  drawn() {
    shot_window "$1.a.png"; sleep 0.3; shot_window "$1"
    [ "$(convert "$1" -format '%[fx:maxima]' info:)" != 0 ] && same "$1.a.png" "$1"
  }
  wait_for 20 drawn "$1" || fail "the window did not draw: $1"
  rm -f "$1.a.png"
}
# Polls the window's picture until it equals (or differs from) a reference.
becomes_same() { shot_window "$2"; same "$1" "$2"; }
becomes_different() { shot_window "$2"; ! same "$1" "$2"; }
expect_same() { wait_for 10 becomes_same "$1" "$2"; }
expect_different() { wait_for 10 becomes_different "$1" "$2"; }
# Closes every window of the program; it must then end with the given status.
end_program() { # expected status
  local w
  for w in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do python3 "$HERE/wm_delete.py" "$w" || true; done
  exited() { ! kill -0 "$APP_PID" 2>/dev/null; }
  wait_for 10 exited || fail "the program did not end"
  set +e; wait "$APP_PID"; status=$?; set -e
  APP_PID=
  [ "$status" -eq "$1" ] || fail "exit code $status, not $1"
}
copy_readout() { # file; the readout is the third stop of the tab order from the chart
  xdotool key --clearmodifiers ctrl+a ctrl+c
  sleep 0.3
  xclip -selection clipboard -o >"$1" 2>/dev/null || fail "nothing copied from the readout"
}

run_user() { # de|en LANG
  local l=$1 lang=$2
  local pulsar companion examples_key
  if [ "$l" = de ]; then pulsar=Pulsar companion=Begleiter examples_key=b file_key=alt+d
  else pulsar=Pulsar companion=Companion examples_key=e file_key=alt+f; fi

  # 1. A timing file by argument: its window, and no classic window.
  start "$lang" "$FIXTURE"
  focus_window 'J1234\+5678'
  sleep 0.5
  no_windows_named '^Orbelin$' || fail "$l: the classic window opened beside the pulsar window"
  shot_drawn "$WORK/$l-start.png"
  echo "ok: $l: the file opens its window"

  # 2. Zoom to the crossing (Ctrl+K), back home (Home, on the chart), + zooms.
  xdotool key --clearmodifiers ctrl+k
  expect_different "$WORK/$l-start.png" "$WORK/$l-crossing.png" || fail "$l: zoom to crossing changed nothing"
  xdotool key Home
  expect_same "$WORK/$l-start.png" "$WORK/$l-home.png" || fail "$l: Home did not bring back the first view"
  xdotool key plus
  expect_different "$WORK/$l-start.png" "$WORK/$l-plus.png" || fail "$l: + changed nothing"
  xdotool key Home
  expect_same "$WORK/$l-start.png" "$WORK/$l-home.png" || fail "$l: Home after + did not bring back the first view"
  echo "ok: $l: zoom to the crossing, Home, +"

  # 3. The readout, then the first legend checkbox (the periastron advance):
  # Space hides its locus and shows it again.
  xdotool key Tab Tab; settle                                   # pair, readout
  copy_readout "$WORK/$l-readout-before.txt"
  # The made-up pulsar's 1.4 and 1.3 solar masses at first order are 1.39996 and
  # 1.29999 with the window's default relations, which go beyond it.
  grep -q "^$pulsar: 1[.,]39996" "$WORK/$l-readout-before.txt" || fail "$l: readout $(cat "$WORK/$l-readout-before.txt")"
  grep -q "^$companion: 1[.,]29999" "$WORK/$l-readout-before.txt" || fail "$l: readout without the companion"
  xdotool key Tab Tab Tab; settle                               # crossing, home, first legend box
  shot_drawn "$WORK/$l-legend-shown.png"
  xdotool key space
  expect_different "$WORK/$l-legend-shown.png" "$WORK/$l-legend-hidden.png" || fail "$l: hiding a locus changed nothing"
  xdotool key space
  expect_same "$WORK/$l-legend-shown.png" "$WORK/$l-legend-again.png" || fail "$l: the locus did not come back"
  echo "ok: $l: legend hides and shows a locus"

  # 4. Edit OMDOT (row 4 of the table, value column) to 3 and read the masses.
  xdotool key Tab Tab Tab Tab Tab; settle                       # three boxes more, bands, table
  xdotool key ctrl+Home Down Down Down Right; settle
  xdotool type --delay 50 3; xdotool key Return; settle
  for _ in 1 2 3 4 5 6 7 8; do xdotool key shift+Tab; done; settle  # back to the readout
  copy_readout "$WORK/$l-readout-after.txt"
  cmp -s "$WORK/$l-readout-before.txt" "$WORK/$l-readout-after.txt" && fail "$l: the masses did not move"
  grep -q "^$pulsar: " "$WORK/$l-readout-after.txt" || fail "$l: readout after the edit: $(cat "$WORK/$l-readout-after.txt")"
  echo "ok: $l: an edit moves the masses: $(head -2 "$WORK/$l-readout-after.txt" | tr '\n' ' ')"

  # 5. Export as SVG through the file dialog.
  xdotool key --clearmodifiers ctrl+e
  sleep 1.5
  xdotool type --delay 20 "$WORK/$l-chart.svg"; xdotool key Return
  exported() { [ -s "$WORK/$l-chart.svg" ]; }
  wait_for 10 exported || fail "$l: no SVG written"
  head -c 5 "$WORK/$l-chart.svg" | grep -q '<?xml' && grep -q '<svg' "$WORK/$l-chart.svg" || fail "$l: not an SVG"
  echo "ok: $l: SVG export"

  # 6. The built-in examples from the File menu, each in a window of its own.
  local i name
  i=0
  for name in 'B1913\+16' 'J0737-3039A' 'B1534\+12'; do
    focus_window 'J1234\+5678'
    xdotool key --clearmodifiers "$file_key"; sleep 0.4
    xdotool key "$examples_key"; sleep 0.4
    for _ in $(seq $i); do xdotool key Down; done
    xdotool key Return
    wait_for 20 has_windows_named "$name" || fail "$l: the example $name did not open"
    i=$((i + 1))
  done
  focus_window 'J0737-3039A'
  shot_drawn "$WORK/$l-double-pulsar.png"
  echo "ok: $l: the three examples open from the menu"
  end_program 0
}

run_user de de_DE.UTF-8
run_user en en_US.UTF-8
[ -n "$SCREENSHOT_OUT" ] && cp "$WORK/en-double-pulsar.png" "$SCREENSHOT_OUT"

# The example files by argument: one window each.
start de_DE.UTF-8 "$EXAMPLES/B1913+16.par" "$EXAMPLES/J0737-3039A.par" "$EXAMPLES/B1534+12.par"
for name in 'B1913\+16' 'J0737-3039A' 'B1534\+12'; do
  wait_for 20 has_windows_named "$name" || fail "the file of $name did not open"
done
echo "ok: one window per file"
end_program 0

# A file that cannot be read opens nothing and says why; the program ends.
printf 'PB 0.5\nA1 2.0\nECC 0.1\nOMDOT 4.2 1 x\n' >"$WORK/bad.par"
start de_DE.UTF-8 "$WORK/bad.par"
wait_for 20 has_windows_named '^Orbelin$' || fail "no report for the bad file"
import -window root -crop 900x400+0+0 "$WORK/bad-file-report.png"
xdotool key Return
exited() { ! kill -0 "$APP_PID" 2>/dev/null; }
wait_for 10 exited || fail "the program stayed after the bad file"
set +e; wait "$APP_PID"; status=$?; set -e; APP_PID=
[ "$status" -eq 1 ] || fail "exit code $status after the bad file"
echo "ok: a bad file opens nothing"

# Ctrl+O in the classic window opens the pulsar window on PSR B1913+16.
start de_DE.UTF-8
focus_window '^Orbelin$'
xdotool key --clearmodifiers ctrl+o
wait_for 20 has_windows_named 'B1913\+16' || fail "Ctrl+O opened no pulsar window"
echo "ok: Ctrl+O in the classic window"
end_program 0

# At twice the scale, for a look at the sharpness.
SCALE=2 start en_US.UTF-8 "$EXAMPLES/J0737-3039A.par"
focus_window 'J0737-3039A'
shot_drawn "$WORK/en-double-pulsar-2x.png"
end_program 0
echo "ok: pulsar window end to end"
