#!/bin/sh
# Times whole runs of orbelin-chart for each kind of chart file at the
# measured values (start-up, tracing, drawing, encoding and writing), as a
# user waits for them. Prints the mean wall time of RUNS runs of each.
# Usage: bench/time_chart_files.sh [ORBELIN_CHART] [RUNS]
set -eu
chart=${1:-build/cli/orbelin-chart}
runs=${2:-20}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

time_runs() {
  name=$1
  shift
  "$chart" "$@" >/dev/null 2>&1 # once to warm the caches
  start=$(date +%s%N)
  i=0
  while [ $i -lt "$runs" ]; do
    "$chart" "$@" >/dev/null 2>&1
    i=$((i + 1))
  done
  end=$(date +%s%N)
  printf '%-28s %6d ms  %9d bytes\n' "$name" $(((end - start) / runs / 1000000)) "$(wc -c <"$out/$name")"
}

time_runs chart.png -o "$out/chart.png"
time_runs chart.svg -o "$out/chart.svg"
time_runs chart.pdf -o "$out/chart.pdf"
time_runs big.png --size 2400 -o "$out/big.png"
# Any pulsar: the Double Pulsar with its bands and a magnified inset.
examples=$(dirname "$0")/../examples
time_runs double-pulsar.svg --par "$examples/J0737-3039A.par" --mass-ratio 1.0714 --mass-ratio-sigma 0.0011 \
  --bands --inset -o "$out/double-pulsar.svg"
