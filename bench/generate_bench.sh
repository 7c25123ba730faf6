#!/usr/bin/env bash
# Puzzles per second of "zahlino-cli generate -j 1" at each level, on one pinned core: the
# whole process, best of REPEAT rounds, with the draws it took per puzzle.
#
#   bench/generate_bench.sh [-r REPEAT] [-c CPU] [-s SEED] [-y SYMMETRY] [CLI...]
#
# A CLI is a zahlino-cli binary or a build folder holding src/cli/zahlino-cli (default: build/
# of the project). The counts per level are chosen so that each round takes a few seconds at
# most: 1000 leicht and mittel, 200 sehr-schwer, 50 extrem and schwer. The same seed gives the
# same puzzles in every round, so the rounds differ only in time. With several CLIs each round
# runs them in turn, and each is shown with its ratio to the first and whether it gave the
# first one's puzzles.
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
  *) sed -n '2,12s/^# \{0,1\}//p' "${BASH_SOURCE[0]}"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
(($# > 0)) || set -- "$root/build"
clis=()
for cli in "$@"; do
  [[ -d $cli ]] && cli=$cli/src/cli/zahlino-cli
  if [[ ! -x $cli ]]; then
    echo "zahlino-cli not found at $cli: build first" >&2
    exit 1
  fi
  clis+=("$cli")
done
if [[ -z ${ZAHLINO_GEPINNT:-} ]] && command -v taskset >/dev/null 2>&1 && taskset -c "$cpu" true 2>/dev/null; then
  exec taskset -c "$cpu" env ZAHLINO_GEPINNT="$cpu" bash "${BASH_SOURCE[0]}" "${argumente[@]}"
elif [[ -z ${ZAHLINO_GEPINNT:-} ]]; then
  echo "not pinned: taskset -c $cpu is not available" >&2
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

echo "pinned: ${ZAHLINO_GEPINNT:-no}; best of $repeat rounds; seed $seed; symmetry $symmetry"
for ((i = 0; i < ${#clis[@]}; i++)); do echo "  [$i] ${clis[i]}"; done
printf '%-12s %7s %4s %12s %14s %8s %6s\n' level puzzles cli puzzles/s draws/puzzle ratio same
for level in leicht mittel schwer sehr-schwer extrem; do
  case $level in
  leicht | mittel) n=1000 ;;
  sehr-schwer) n=200 ;;
  extrem | schwer) n=50 ;;
  esac
  best=()
  for ((r = 0; r < repeat; r++)); do
    for ((i = 0; i < ${#clis[@]}; i++)); do
      a=$EPOCHREALTIME
      "${clis[i]}" generate -j 1 --level "$level" --count "$n" --seed "$seed" --symmetry "$symmetry" >"$tmp/out$i.txt" 2>"$tmp/err$i.txt"
      b=$EPOCHREALTIME
      t=$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.6f", b - a }')
      if [[ -z ${best[i]:-} ]] || awk -v t="$t" -v m="${best[i]}" 'BEGIN { exit !(t < m) }'; then best[i]=$t; fi
    done
  done
  for ((i = 0; i < ${#clis[@]}; i++)); do
    draws=$(sed -n 's/.* \([0-9]*\) Versuche.*/\1/p' "$tmp/err$i.txt")
    same=yes
    cmp -s "$tmp/out0.txt" "$tmp/out$i.txt" || same=NO
    printf '%-12s %7d %4s %12.1f %14.1f %8.2f %6s\n' "$level" "$n" "[$i]" "$(awk -v n="$n" -v t="${best[i]}" 'BEGIN { print n / t }')" \
      "$(awk -v d="$draws" -v n="$n" 'BEGIN { print d / n }')" "$(awk -v a="${best[0]}" -v t="${best[i]}" 'BEGIN { print a / t }')" "$same"
  done
done
