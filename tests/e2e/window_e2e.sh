#!/usr/bin/env bash
# The real program on its own X server, used as a person would: mouse clicks,
# pointer moves and keys with xdotool, the screen read with ImageMagick, the
# clipboard with xclip. The chart on the screen must equal, pixel for pixel,
# what the headless orbelin-chart draws for the same digits; the tooltip over
# the chart and the pictures must equal what E2E_PICTURES (the program's own
# drawing code) makes of them. A German user goes through everything, an
# English user through the parts that speak.
#
# usage: window_e2e.sh ORBELIN ORBELIN_CHART E2E_PICTURES WORK_DIR [SCREENSHOT_OUT]
# SCREENSHOT_OUT, a .png, receives the German window after Start; the English
# one goes beside it with _en before the extension.
set -euo pipefail

ORBELIN=$1
CHART=$2
PICTURES=$3
WORK=$4
SCREENSHOT_OUT=${5:-}
SCREENSHOT_EN_OUT=
[ -n "$SCREENSHOT_OUT" ] && SCREENSHOT_EN_OUT=${SCREENSHOT_OUT%.png}_en.png
HERE=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$WORK"
rm -f "$WORK"/*.png

for tool in Xvfb xdotool xclip import compare convert xdpyinfo xprop python3; do
  command -v "$tool" >/dev/null || { echo "missing tool: $tool (see ./dev)"; exit 1; }
done

XVFB_PID= APP_PID= ORBELIN_ARGUMENTS=()
cleanup() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
}
trap cleanup EXIT

fail() { echo "FAIL: $*"; exit 1; }

. "$HERE/xvfb.sh"
start_xvfb 1280x1024 "$WORK"

orbelin_windows() { xdotool search --onlyvisible --name '^Orbelin$' 2>/dev/null | wc -l; }
has_windows() { [ "$(orbelin_windows)" -eq "$1" ]; }

# Starts the program as a user with the given locale settings and finds its
# window. Every locale variable is cleared first, so only these count.
start_orbelin() { # log name, then VAR=value ...
  local log=$1; shift
  env -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LC_NUMERIC -u LANG "$@" \
    "$ORBELIN" -qwindowtitle Foo -reverse "${ORBELIN_ARGUMENTS[@]}" >"$WORK/$log" 2>&1 &
  APP_PID=$!
  wait_for 20 has_windows 1 || fail "the window did not open"
  WID=$(xdotool search --onlyvisible --name '^Orbelin$' | head -1)
  eval "$(xdotool getwindowgeometry --shell "$WID")"
  WX=$X WY=$Y
  echo "window $WID at $WX,$WY"
}

# The close box (WM_DELETE_WINDOW) ends the program with exit code 0.
close_orbelin() {
  python3 "$HERE/wm_delete.py" "$WID"
  exited() { ! kill -0 "$APP_PID" 2>/dev/null; }
  wait_for 10 exited || fail "the program did not end on close"
  set +e; wait "$APP_PID"; status=$?; set -e
  APP_PID=
  [ "$status" -eq 0 ] || fail "exit code $status"
  echo "ok: close box, exit code 0"
}

# A German user: the value fields show decimal commas. The window takes no
# command line: Qt's own options must change neither its caption (found
# below as "Orbelin") nor its layout (every click below would miss). A
# timing file opens the pulsar window instead (pulsar_window_e2e.sh).
start_orbelin orbelin.log LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8

# Client coordinates of the window -> screen.
click() { xdotool mousemove $((WX + $1)) $((WY + $2)) click "${3:-1}"; }
double_click() { xdotool mousemove $((WX + $1)) $((WY + $2)) click --repeat 2 --delay 60 1; }
pixel() { # hex colour of client pixel x y
  import -window root -crop 1x1+$((WX + $1))+$((WY + $2)) +repage "$WORK/pixel.png"
  convert "$WORK/pixel.png" -format '%[hex:p{0,0}]' info: | cut -c1-6
}
pixel_is() { [ "$(pixel "$1" "$2")" = "$3" ]; }
shot() { import -window root -crop "$1"x"$2"+$((WX + $3))+$((WY + $4)) +repage "$5"; } # w h x y file
shot_chart() { shot 555 555 48 13 "$1"; }
differs() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

# The info picture on the info screen must be the language's own.
expect_info_picture() { # de|en
  "$PICTURES" info "$1" "$WORK/$1-info-expected.png" || fail "orbelin_e2e_pictures info $1"
  info_matches() { shot 1000 625 12 16 "$WORK/$1-info-screen.png"; [ "$(differs "$WORK/$1-info-screen.png" "$WORK/$1-info-expected.png")" = 0 ]; }
  wait_for 10 info_matches "$1" || fail "$1: the info screen does not show the info picture"
  echo "ok: $1 info picture"
}

# The tooltip window Qt opens over the chart: a visible window of the program
# whose type is a tooltip.
tooltip_window() {
  local w
  for w in $(xdotool search --onlyvisible --class '^orbelin$' 2>/dev/null); do
    if xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_TOOLTIP; then
      echo "$w"
      return 0
    fi
  done
  return 1
}
no_tooltip() { ! tooltip_window >/dev/null; }

# The real pointer rests on a pixel of the plot raster; the tooltip that opens
# must show, pixel for pixel, what Qt draws for the expected text in the
# window's look. Then the pointer leaves the chart and the tooltip goes.
expect_tooltip() { # name, raster x, raster y, text
  local name=$1 x=$2 y=$3 text=$4
  "$PICTURES" tooltip "$text" "$WORK/$name-expected.png" || fail "orbelin_e2e_pictures tooltip"
  xdotool mousemove $((WX + 48 + x)) $((WY + 13 + y))
  tooltip_matches() {
    local tip
    tip=$(tooltip_window) || return 1
    import -window "$tip" "$WORK/$name-screen.png" 2>/dev/null &&
      [ "$(differs "$WORK/$name-screen.png" "$WORK/$name-expected.png")" = 0 ]
  }
  wait_for 20 tooltip_matches ||
    fail "$name: no tooltip, or it differs from the expected $WORK/$name-expected.png (see $WORK/$name-screen.png)"
  import -window root "$WORK/$name-with-tooltip.png"
  xdotool mousemove $((WX + 700)) $((WY + 240))                  # between the group boxes
  wait_for 10 no_tooltip || fail "$name: the tooltip stays after the pointer left the chart"
  echo "ok: $name"
}

# The chart area must come to equal orbelin-chart's plot for these options.
expect_chart() {
  local name=$1; shift
  "$CHART" --plot-only -o "$WORK/$name-expected.png" "$@" || fail "orbelin-chart $*"
  chart_matches() { shot_chart "$WORK/$name-screen.png"; [ "$(differs "$WORK/$name-screen.png" "$WORK/$name-expected.png")" = 0 ]; }
  wait_for 30 chart_matches || fail "$name: chart area differs from orbelin-chart $* in $(differs "$WORK/$name-screen.png" "$WORK/$name-expected.png") pixels"
  echo "ok: $name"
}

# Places in the client area (the layout's numbers, centres of the controls).
ZUM_PROGRAMM=(528 668) START=(61 644) CLIPBOARD=(248 644)
# With the measured values the advance line and the time-dilation curve cross
# at m1 = 1.4403, m2 = 1.3888 solar masses, where the corrected decay is 0.999
# of the predicted (solved independently by bisection of the relations):
# raster position 185 m1 = 266.46, 555 - 185 m2 = 298.07, which the pen,
# hanging half a pixel right of and below its point, draws on pixel (267, 299).
CROSSING=(267 299)
spinner_arrow() { # group-box x, y of the quantity panel, spinner index 0..3, up|down
  local x=$(($1 + 292 + 20 * $3 + 8)) y=$(($2 + 8)); [ "$4" = down ] && y=$((y + 16))
  echo "$x $y"
}
T_TOP=$((8 + 32 + 32)) E_TOP=$((8 + 120 + 32)) ADV_TOP=$((272 + 32 + 40))
RESET_T=(840 88) RESET_E=(848 176) RESET_ADVANCE=(840 368) RESET_GAMMA=(840 464) RESET_DECAY=(824 576)

# 1. At start the info panel covers the window.
wait_for 10 pixel_is 700 690 414141 || fail "info panel not shown at start"
expect_info_picture de
import -window root -crop 1017x697+$WX+$WY +repage "$WORK/info-at-start.png"
echo "ok: info panel at start"

# 2. "Zum Programm": the window with the empty grid (the frame picture's).
click "${ZUM_PROGRAMM[@]}"
wait_for 10 pixel_is 700 690 646464 || fail "info panel still shown"
[ "$(pixel $((48 + 100)) $((13 + 1)))" = FFFFFF ] || fail "chart area is not the empty grid"
echo "ok: Zum Programm"

# 3. Start draws the stored digits.
STORED=(--period 7.752 --eccentricity 0.6171 --advance 5 --gamma 5 --decay 5)
click "${START[@]}"
expect_chart start "${STORED[@]}"
import -window root -crop 1017x673+$WX+$WY +repage "$WORK/window-after-start.png"
[ -n "$SCREENSHOT_OUT" ] && cp "$WORK/window-after-start.png" "$SCREENSHOT_OUT"

# 4. Spinner arrows and reset buttons.
click $(spinner_arrow 624 $ADV_TOP 1 up)                       # advance 5.000 -> 5.100
expect_chart advance-up --period 7.752 --eccentricity 0.6171 --advance 5.1 --gamma 5 --decay 5
click "${RESET_GAMMA[@]}"; click "${RESET_DECAY[@]}"; click "${RESET_ADVANCE[@]}"
expect_chart measured
expect_tooltip crossing "${CROSSING[@]}" $'Schnittpunkt von "Omega Punkt" und "gamma"\nPulsar-Masse: 1,4403 ± 0,0006 Sonnenmassen\nPartner-Masse: 1,3888 ± 0,0003 Sonnenmassen\nBahnzerfall gemessen / vorhergesagt: 0,999 ± 0,002'
expect_tooltip masses 93 278 $'Pulsar-Masse: 0,500 Sonnenmassen\nPartner-Masse: 1,500 Sonnenmassen'
double_click $(spinner_arrow 624 $T_TOP 3 up)                  # a double click is two steps
expect_chart double-click --period 7.754
click $(spinner_arrow 624 $T_TOP 0 up); click $(spinner_arrow 624 $T_TOP 0 up)
click $(spinner_arrow 624 $T_TOP 0 up)                          # 7 -> 9, then against the end
expect_chart top-end --period 9.754
click "${RESET_T[@]}"
expect_chart reset-t

# 5. Clipboard: the 600 x 600 chart panel, as orbelin-chart -o draws it.
"$CHART" -o "$WORK/clipboard-expected.png" || fail "orbelin-chart -o"
click "${CLIPBOARD[@]}"
clipboard_matches() {
  xclip -selection clipboard -t image/png -o >"$WORK/clipboard.png" 2>/dev/null &&
    [ "$(differs "$WORK/clipboard.png" "$WORK/clipboard-expected.png")" = 0 ]
}
wait_for 20 clipboard_matches || fail "clipboard differs from orbelin-chart -o"
echo "ok: clipboard"

# 6. All e digits to 0: the error report; the chart keeps the last copy.
# From the measured e, 0.6171, down to 0.1 and then to 0, where the report
# opens; Enter dismisses it. The name prefix tells the passes apart.
fault_with_zero_eccentricity() { # prefix
  click $(spinner_arrow 624 $E_TOP 1 down)                      # 0.6171 -> 0.6071
  for _ in 1 2 3 4 5 6 7; do click $(spinner_arrow 624 $E_TOP 2 down); done   # -> 0.6001
  click $(spinner_arrow 624 $E_TOP 3 down)                      # -> 0.6000
  for _ in 1 2 3 4 5; do click $(spinner_arrow 624 $E_TOP 0 down); done       # -> 0.1000
  expect_chart "$1e-tenth" --eccentricity 0.1
  click $(spinner_arrow 624 $E_TOP 0 down)                      # -> 0: fault
  wait_for 30 has_windows 2 || fail "$1no error report for e = 0"
  import -window root "$WORK/$1error-report.png"
  xdotool key Return
  wait_for 10 has_windows 1 || fail "$1Enter did not dismiss the report"
  echo "ok: $1error report"
}
fault_with_zero_eccentricity ""
# The faulted redraw made no copy: the chart of e = 0.1 stays, also where the
# report covered it.
expect_chart after-fault --eccentricity 0.1
click $(spinner_arrow 624 $E_TOP 3 up)                          # e = 0.0001 draws again
expect_chart e-smallest --eccentricity 0.0001
click "${RESET_E[@]}"
expect_chart reset-e

# 7. The close box ends the program.
close_orbelin

# 8. An English user whose numbers are English too: the same window in
# English, its info picture, its frame (on the clipboard too), its tooltip and
# its fault report.
start_orbelin orbelin-en.log LANG=en_US.UTF-8
wait_for 10 pixel_is 700 690 414141 || fail "en: info panel not shown at start"
expect_info_picture en
import -window root -crop 1017x697+$WX+$WY +repage "$WORK/en-info-at-start.png"
click "${ZUM_PROGRAMM[@]}"
wait_for 10 pixel_is 700 690 646464 || fail "en: info panel still shown"
click "${START[@]}"
expect_chart en-start "${STORED[@]}"
import -window root -crop 1017x673+$WX+$WY +repage "$WORK/en-window-after-start.png"
[ -n "$SCREENSHOT_EN_OUT" ] && cp "$WORK/en-window-after-start.png" "$SCREENSHOT_EN_OUT"
click "${RESET_GAMMA[@]}"; click "${RESET_DECAY[@]}"; click "${RESET_ADVANCE[@]}"
expect_chart en-measured
expect_tooltip en-crossing "${CROSSING[@]}" $'Crossing of "omega dot" and "gamma"\nPulsar mass: 1.4403 ± 0.0006 solar masses\nCompanion mass: 1.3888 ± 0.0003 solar masses\nOrbital decay measured / predicted: 0.999 ± 0.002'

# The clipboard: orbelin-chart's chart with English axis titles.
"$CHART" --language en -o "$WORK/clipboard-expected.png" || fail "orbelin-chart --language en -o"
click "${CLIPBOARD[@]}"
wait_for 20 clipboard_matches || fail "en: clipboard differs from the English chart"
echo "ok: en clipboard"

fault_with_zero_eccentricity en-
close_orbelin
