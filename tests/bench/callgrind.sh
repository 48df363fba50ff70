#!/bin/sh
# Runs a benchmark under callgrind and prints, for every timed step and its
# floor, the median count of instructions over the step's runs and their ratio:
# the figures wall time gives only roughly on a busy machine.
# Run: tests/bench/callgrind.sh build/tests/tavelin_bench_media --full --runs 3
set -eu
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out/cg" "$@" \
  2>"$out/log" || { cat "$out/log" >&2; exit 1; }
for part in "$out"/cg.*; do
  step=$(sed -n 's/^desc: Trigger: Client Request: //p' "$part")
  total=$(sed -n 's/^totals: //p' "$part")
  [ -n "$step" ] && printf '%s\t%s\n' "$step" "${total:-0}"
done | sort -t "$(printf '\t')" -k1,1 -k2,2n | awk -F '\t' '
  !($1 in n) { order[++steps] = $1 }
  { n[$1]++; v[$1, n[$1]] = $2 }
  END {
    printf "\n%-34s %14s %14s %7s\n", "step (median of runs)", "Ir", "floor Ir", "ratio"
    for (i = 1; i <= steps; i++) {
      s = order[i]
      if (s ~ / floor$/) continue
      m = median(s); f = (s " floor") in n ? median(s " floor") : 0
      if (f > 0) printf "%-34s %14d %14d %7.2f\n", s, m, f, m / f
      else printf "%-34s %14d\n", s, m
    }
  }
  function median(s,   k) {
    k = n[s]
    return k % 2 ? v[s, (k + 1) / 2] : (v[s, k / 2] + v[s, k / 2 + 1]) / 2
  }'
