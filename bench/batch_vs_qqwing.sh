#!/usr/bin/env bash
# Puzzles per second of "zahlino-cli batch -j 1" beside "qqwing --solve --one-line" on the same
# collections, with their solved and unsolved counts.
#
#   bench/batch_vs_qqwing.sh [BUILD_DIR] [PUZZLE_DIR]
#
# BUILD_DIR defaults to build/ of the project (built with scripts/run.sh or scripts/test.sh),
# PUZZLE_DIR to ../shared/puzzles beside the project, else bench/data. Each collection is first
# reduced to its puzzle lines (the first run of exactly 81 characters from 0-9 and '.' of each
# line, as batch reads them), and both programs get that same file on standard input. Each run
# is repeated REPEAT times (default 5) and the fastest counts, since the small collections take
# only milliseconds.
set -euo pipefail
repeat=${REPEAT:-5}

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
puzzles=${2:-$root/../shared/puzzles}
[[ -d $puzzles ]] || puzzles=$root/bench/data
cli=$build/src/cli/zahlino-cli
if [[ ! -x $cli ]]; then
  echo "zahlino-cli not found at $cli: build first (bash scripts/test.sh, or cmake --build $build)" >&2
  exit 1
fi
have_qqwing=1
if ! command -v qqwing >/dev/null 2>&1; then
  have_qqwing=0
  echo "qqwing is not installed (Debian package qqwing: apt-get install qqwing); zahlino-cli only" >&2
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

now() { date +%s.%N; }
# best <output> <command...>: runs the command REPEAT times with the puzzles on standard input,
# keeps the output of the last run and prints the shortest wall time in seconds.
best() {
  local out=$1 a b t min=
  shift
  for ((r = 0; r < repeat; r++)); do
    a=$(now)
    "$@" <"$tmp/in.txt" >"$out" 2>/dev/null || true
    b=$(now)
    t=$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.6f", b - a }')
    if [[ -z $min ]] || awk -v t="$t" -v m="$min" 'BEGIN { exit !(t < m) }'; then min=$t; fi
  done
  echo "$min"
}
rate() { awk -v n="$1" -v t="$2" 'BEGIN { printf "%.0f", (t > 0 ? n / t : 0) }'; }

printf '%-24s %8s | %12s %8s %8s | %12s %8s %8s\n' collection puzzles \
  "zahlino/s" solved unsolved "qqwing/s" solved unsolved
shopt -s nullglob
for file in "$puzzles"/sudoku17.txt "$puzzles"/qqwing-*.txt; do
  [[ -f $file ]] || continue
  name=$(basename "$file" .txt)
  # One puzzle per line, as batch finds them.
  perl -ne 'while (/([0-9.]+)/g) { if (length($1) == 81) { print "$1\n"; last } }' "$file" >"$tmp/in.txt"
  n=$(wc -l <"$tmp/in.txt")

  t=$(best "$tmp/z.txt" "$cli" batch -j 1 -)
  zs=$(grep -c ' solved ' "$tmp/z.txt" || true)
  zu=$(grep -c ' unsolved ' "$tmp/z.txt" || true)
  zr=$(rate "$n" "$t")

  if ((have_qqwing)); then
    t=$(best "$tmp/q.txt" qqwing --solve --one-line)
    qs=$(grep -c '^[1-9]\{81\}$' "$tmp/q.txt" || true)
    qu=$((n - qs))
    qr=$(rate "$n" "$t")
  else
    qr=- qs=- qu=-
  fi
  printf '%-24s %8d | %12s %8s %8s | %12s %8s %8s\n' "$name" "$n" "$zr" "$zs" "$zu" "$qr" "$qs" "$qu"
done
