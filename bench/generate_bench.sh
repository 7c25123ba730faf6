#!/usr/bin/env bash
# Puzzles per second of "zahlino-cli generate -j 1" at each level, on one pinned core: the
# whole process, best of REPEAT rounds, with the draws it took per puzzle.
#
#   bench/generate_bench.sh [-r REPEAT] [-c CPU] [-s SEED] [-y SYMMETRY] [CLI]
#
# CLI is a zahlino-cli binary or a build folder holding src/cli/zahlino-cli (default: build/ of
# the project). The counts per level are chosen so that each round takes a few seconds at most:
# 1000 leicht and mittel, 200 sehr-schwer, 50 extrem and schwer. The same seed gives the same
# puzzles in every round, so the rounds differ only in time.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
argumente=("$@")
repeat=3
cpu=1
seed=1
symmetry=none
while getopts 'r:c:s:y:h' opt; do
  case $opt in
  r) repeat=$OPTARG ;;
  c) cpu=$OPTARG ;;
  s) seed=$OPTARG ;;
  y) symmetry=$OPTARG ;;
  *) sed -n '2,10s/^# \{0,1\}//p' "${BASH_SOURCE[0]}"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
cli=${1:-$root/build}
[[ -d $cli ]] && cli=$cli/src/cli/zahlino-cli
if [[ ! -x $cli ]]; then
  echo "zahlino-cli not found at $cli: build first" >&2
  exit 1
fi
if [[ -z ${ZAHLINO_GEPINNT:-} ]] && command -v taskset >/dev/null 2>&1 && taskset -c "$cpu" true 2>/dev/null; then
  exec taskset -c "$cpu" env ZAHLINO_GEPINNT="$cpu" bash "${BASH_SOURCE[0]}" "${argumente[@]}"
elif [[ -z ${ZAHLINO_GEPINNT:-} ]]; then
  echo "not pinned: taskset -c $cpu is not available" >&2
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

echo "pinned: ${ZAHLINO_GEPINNT:-no}; best of $repeat rounds; seed $seed; symmetry $symmetry; $cli"
printf '%-12s %7s %12s %14s\n' level puzzles puzzles/s draws/puzzle
for level in leicht mittel schwer sehr-schwer extrem; do
  case $level in
  leicht | mittel) n=1000 ;;
  sehr-schwer) n=200 ;;
  extrem | schwer) n=50 ;;
  esac
  best=
  for ((r = 0; r < repeat; r++)); do
    a=$EPOCHREALTIME
    "$cli" generate -j 1 --level "$level" --count "$n" --seed "$seed" --symmetry "$symmetry" >"$tmp/out.txt" 2>"$tmp/err.txt"
    b=$EPOCHREALTIME
    t=$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.6f", b - a }')
    if [[ -z $best ]] || awk -v t="$t" -v m="$best" 'BEGIN { exit !(t < m) }'; then best=$t; fi
  done
  draws=$(sed -n 's/.* \([0-9]*\) Versuche.*/\1/p' "$tmp/err.txt")
  printf '%-12s %7d %12.1f %14.1f\n' "$level" "$n" "$(awk -v n="$n" -v t="$best" 'BEGIN { print n / t }')" \
    "$(awk -v d="$draws" -v n="$n" 'BEGIN { print d / n }')"
done
