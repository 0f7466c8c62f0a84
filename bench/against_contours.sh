#!/bin/sh
# Times a whole orbelin-chart run for the Double Pulsar's PNG with its bands
# against another way of drawing the same diagram, such as a numpy grid with
# matplotlib's contours, run in turn by hyperfine (Debian's hyperfine
# package); prints each median and their ratio.
# Usage: bench/against_contours.sh CONTOUR_SCRIPT [ORBELIN_CHART] [RUNS]
#   CONTOUR_SCRIPT is run as: python3 CONTOUR_SCRIPT PAR_FILE OUTPUT_PNG
set -eu
script=${1:?usage: bench/against_contours.sh CONTOUR_SCRIPT [ORBELIN_CHART] [RUNS]}
chart=${2:-build/cli/orbelin-chart}
runs=${3:-30}
command -v hyperfine >/dev/null || { echo "hyperfine is missing: apt-get install hyperfine" >&2; exit 2; }
par=$(dirname "$0")/../examples/J0737-3039A.par
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
hyperfine -N --warmup 5 --runs "$runs" --export-json "$out/times.json" \
  "$chart --par $par --bands -o $out/ours.png" "/usr/bin/python3 $script $par $out/theirs.png" >/dev/null
/usr/bin/python3 - "$out/times.json" <<'PY'
import json, statistics, sys
ours, theirs = (statistics.median(r["times"]) * 1e3 for r in json.load(open(sys.argv[1]))["results"])
print(f"orbelin-chart  {ours:8.1f} ms (median)")
print(f"contours       {theirs:8.1f} ms (median)")
print(f"ratio          {theirs / ours:8.1f} x")
PY
