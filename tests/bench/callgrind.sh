#!/bin/sh
# Runs a benchmark under callgrind and prints, for every timed step and its
# floor, the median count of instructions over the step's runs and their ratio:
# the figures wall time gives only roughly on a busy machine. Where the
# benchmark printed an instruction goal for a step ("instruction goal" lines),
# the verdict is printed beside it; a step that beats its floor by more than a
# tenth is a floor that does less than the program, and ends the run with
# status 3.
# Run: tests/bench/callgrind.sh build/tests/tavelin_bench_media --full --runs 3
set -eu
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
status=0
valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out/cg" "$@" \
  >"$out/stdout" 2>"$out/log" || status=$?
if [ "$status" -ne 0 ]; then
  cat "$out/stdout"; cat "$out/log" >&2; exit "$status"
fi
cat "$out/stdout"
grep '^instruction goal	' "$out/stdout" | cut -f2- >"$out/goals" || true
for part in "$out"/cg.*; do
  step=$(sed -n 's/^desc: Trigger: Client Request: //p' "$part")
  total=$(sed -n 's/^totals: //p' "$part")
  [ -n "$step" ] && printf '%s\t%s\n' "$step" "${total:-0}"
done | sort -t "$(printf '\t')" -k1,1 -k2,2n | awk -F '\t' -v goals="$out/goals" '
  BEGIN {
    while ((getline line < goals) > 0) {
      split(line, g, "\t"); kind[g[1]] = g[2]; most[g[1]] = g[3]; units[g[1]] = g[4]
    }
  }
  !($1 in n) { order[++steps] = $1 }
  { n[$1]++; v[$1, n[$1]] = $2 }
  END {
    printf "\n%-40s %14s %14s %7s\n", "step (median of runs)", "Ir", "floor Ir", "ratio"
    for (i = 1; i <= steps; i++) {
      s = order[i]
      if (s ~ / floor$/) continue
      m = median(s); f = (s " floor") in n ? median(s " floor") : 0
      if (f > 0) printf "%-40s %14d %14d %7.2f\n", s, m, f, m / f
      else printf "%-40s %14d\n", s, m
      if (f > 0 && m / f < 0.9) { printf "    floor beaten: %s\n", s; beaten = 1 }
      if (kind[s] == "ratio" && f > 0)
        printf "    goal instructions <= %.2fx floor: %.2f, %s\n", most[s], m / f,
               m / f <= most[s] ? "goal met" : "goal not met"
      if (kind[s] == "per")
        printf "    goal <= %g instructions per unit (%d units): %.1f, %s\n", most[s], units[s],
               m / units[s], m / units[s] <= most[s] ? "goal met" : "goal not met"
    }
    exit beaten ? 3 : 0
  }
  function median(s,   k) {
    k = n[s]
    return k % 2 ? v[s, (k + 1) / 2] : (v[s, k / 2] + v[s, k / 2 + 1]) / 2
  }'
