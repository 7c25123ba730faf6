#!/usr/bin/env bash
# Whole-process wall time of "zahlino-cli batch -j 1 FILE" beside "qqwing --solve --one-line
# < FILE" on the same collections, as puzzles per second, with the solved counts and the ratio.
# With -m check it times "batch --check -j 1 FILE" instead: the complete solver, which counts
# every puzzle's solutions up to two (qqwing stops at the first).
#
#   bench/batch_vs_qqwing.sh [-m solve|check] [-p PUZZLE_DIR] [-r REPEAT] [-c CPU] [CLI...]
#
# CLI is a zahlino-cli binary, or a build folder holding src/cli/zahlino-cli (default: build/ of
# the project). With several, each gets its columns, so that two builds can be set side by side.
# The collections are sudoku17.txt and qqwing-*.txt from PUZZLE_DIR (default ../shared/puzzles
# beside the project, else bench/data), and qq-expert5000.txt from there or from ../baseline
# beside the project, when present.
#
# Each collection is first reduced to its puzzle lines (the first run of exactly 81 characters
# from 0-9 and '.' of each line, as batch reads them): qqwing reads characters, not lines, and
# would take a title line's digits for cells. Every program gets that same file. The programs
# run in turn, REPEAT rounds (default 3), pinned to CPU (default 1) with taskset (the script pins
# itself, so no taskset process is timed), and the fastest
# round of each counts. The time is the whole process: start-up, reading, solving and writing.
# "solved" counts full grids in the output (a grid batch could not fill stays "unsolved"; with
# -m check the puzzles found "eindeutig" or "mehrdeutig"; qqwing says "Puzzle is not possible."
# or prints nothing). ratio is zahlino's rate over qqwing's.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
argumente=("$@")
puzzles=
repeat=3
cpu=1
art=solve
while getopts 'm:p:r:c:h' opt; do
  case $opt in
  m) art=$OPTARG ;;
  p) puzzles=$OPTARG ;;
  r) repeat=$OPTARG ;;
  c) cpu=$OPTARG ;;
  *) sed -n '2,23s/^# \{0,1\}//p' "${BASH_SOURCE[0]}"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
case $art in
solve) optionen=(-j 1) muster=' solved ' ;;
check) optionen=(--check -j 1) muster='^\(eindeutig\|mehrdeutig\) ' ;;
*) echo "batch_vs_qqwing.sh: -m solve or -m check" >&2; exit 2 ;;
esac
if [[ -z $puzzles ]]; then
  puzzles=$root/../shared/puzzles
  [[ -d $puzzles ]] || puzzles=$root/bench/data
fi

clis=()
for a in "${@:-$root/build}"; do
  [[ -d $a ]] && a=$a/src/cli/zahlino-cli
  if [[ ! -x $a ]]; then
    echo "zahlino-cli not found at $a: build first (bash scripts/test.sh, or cmake --build <build>)" >&2
    exit 1
  fi
  clis+=("$(cd "$(dirname "$a")" && pwd)/$(basename "$a")")
done
have_qqwing=1
if ! command -v qqwing >/dev/null 2>&1; then
  have_qqwing=0
  echo "qqwing is not installed (Debian package qqwing); zahlino-cli only" >&2
fi
# The script pins itself once and every program it starts inherits the core, so that a timed
# run is the program's own process and not also a taskset process before it.
pin=()
if [[ -z ${ZAHLINO_GEPINNT:-} ]] && command -v taskset >/dev/null 2>&1 && taskset -c "$cpu" true 2>/dev/null; then
  exec taskset -c "$cpu" env ZAHLINO_GEPINNT="$cpu" bash "${BASH_SOURCE[0]}" "${argumente[@]}"
elif [[ -z ${ZAHLINO_GEPINNT:-} ]]; then
  echo "not pinned: taskset -c $cpu is not available" >&2
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

files=("$puzzles"/sudoku17.txt "$puzzles"/qqwing-*.txt)
for f in "$puzzles/qq-expert5000.txt" "$root/../baseline/qq-expert5000.txt"; do
  if [[ -f $f ]]; then files+=("$f"); break; fi
done

# lauf <output> <input> <command...>: one run, its wall time in seconds on standard output.
lauf() {
  local out=$1 in=$2 a b
  shift 2
  a=$EPOCHREALTIME
  "${pin[@]}" "$@" <"$in" >"$out" 2>/dev/null || true
  b=$EPOCHREALTIME
  awk -v a="$a" -v b="$b" 'BEGIN { printf "%.6f", b - a }'
}
kleiner() { awk -v t="$1" -v m="$2" 'BEGIN { exit !(m == "" || t < m) }'; }
rate() { awk -v n="$1" -v t="$2" 'BEGIN { printf "%.0f", (t > 0 ? n / t : 0) }'; }
ratio() { awk -v z="$1" -v q="$2" 'BEGIN { if (q > 0) printf "%.2f", z / q; else printf "-" }'; }

if [[ -n ${ZAHLINO_GEPINNT:-} ]]; then gepinnt="taskset -c $ZAHLINO_GEPINNT (the script and all it starts)"; else gepinnt=no; fi
echo "pinned: $gepinnt; best of $repeat rounds; puzzles from $puzzles"
for k in "${!clis[@]}"; do echo "zahlino[$k] = ${clis[$k]}"; done
printf '%-22s %7s' collection puzzles
for k in "${!clis[@]}"; do printf ' | %13s %7s %6s' "zahlino[$k]/s" solved ratio; done
printf ' | %10s %7s %8s\n' "qqwing/s" solved "time/s"

shopt -s nullglob
for file in "${files[@]}"; do
  [[ -f $file ]] || continue
  name=$(basename "$file" .txt)
  in=$tmp/$name.txt
  perl -ne 'while (/([0-9.]+)/g) { if (length($1) == 81) { print "$1\n"; last } }' "$file" >"$in"
  n=$(wc -l <"$in")
  ((n > 0)) || continue

  declare -a best=()
  qbest=
  for ((r = 0; r < repeat; r++)); do
    for k in "${!clis[@]}"; do
      t=$(lauf "$tmp/z$k.txt" /dev/null "${clis[$k]}" batch "${optionen[@]}" "$in")
      if kleiner "$t" "${best[$k]:-}"; then best[$k]=$t; fi
    done
    if ((have_qqwing)); then
      t=$(lauf "$tmp/q.txt" "$in" qqwing --solve --one-line)
      if kleiner "$t" "$qbest"; then qbest=$t; fi
    fi
  done

  qr=0 qs=-
  if ((have_qqwing)); then
    qr=$(rate "$n" "$qbest")
    qs=$(grep -c '^[1-9]\{81\}$' "$tmp/q.txt" || true)
  fi
  printf '%-22s %7d' "$name" "$n"
  for k in "${!clis[@]}"; do
    zr=$(rate "$n" "${best[$k]}")
    zs=$(grep -c "$muster" "$tmp/z$k.txt" || true)
    printf ' | %13s %7s %6s' "$zr" "$zs" "$(ratio "$zr" "$qr")"
  done
  if ((have_qqwing)); then
    printf ' | %10s %7s %8.3f\n' "$qr" "$qs" "$qbest"
  else
    printf ' | %10s %7s %8s\n' - - -
  fi
  unset best
done
