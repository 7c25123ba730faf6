#!/usr/bin/env bash
# Whole-process wall time of zahlino-cli beside its peers on the same collections, as puzzles
# per second, with the counts of puzzles each got through and the ratios. The peers are qqwing
# (Debian package qqwing) and, when its sources are there, tdoku, a plain SIMD solver that this
# script builds with its own build.sh; neither is a dependency of the project.
#
#   bench/batch_vs_qqwing.sh [-m MODES] [-p PUZZLE_DIR] [-f FILE]... [-t TDOKU|none] [-n COUNT]
#                            [-r REPEAT] [-c CPU] [CLI...]
#
# MODES is one mode or several joined by commas (default solve; all is every one):
#   solve     batch -j 1 FILE          qqwing --solve --one-line     tdoku s (first solution)
#   check     batch --check -j 1 FILE  qqwing --solve --count-solutions --one-line (its full count)
#                                      tdoku c (count to 2)
#   rate      batch --rate -j 1 FILE   qqwing --solve --stats --one-line (its own rating)
#   generate  generate -j 1 --level L --count COUNT --seed 1, one line per level (COUNT default
#             20; 5 at schwer, whose draws are slow)   qqwing --generate COUNT --one-line (any
#             difficulty; qqwing's levels are not ours, so this is only a yardstick)
# CLI is a zahlino-cli binary, or a build folder holding src/cli/zahlino-cli (default: build/ of
# the project). With several, each gets its columns, so that two builds can be set side by side.
# The collections are sudoku17.txt and qqwing-*.txt from PUZZLE_DIR (default ../shared/puzzles
# beside the project, else bench/data), qq-expert5000.txt from there or from ../baseline beside
# the project when present, and every FILE given with -f.
# TDOKU is a tdoku binary or a folder with build.sh (default ../shared/peers/tdoku beside the
# project); without one, or with -t none, the tdoku columns show "-".
#
# Each collection is first reduced to its puzzle lines (the first run of exactly 81 characters
# from 0-9 and '.' of each line, as batch reads them): qqwing reads characters, not lines, and
# would take a title line's digits for cells. Every program gets that same file. The programs
# run in turn, alternating, REPEAT rounds (default 3), pinned to CPU (default 1) with taskset
# (the script pins itself, so no taskset process is timed), and the fastest round of each
# counts. The time is the whole process: start-up, reading, solving and writing.
# "done" counts: solve, full grids in the output; check, the puzzles found to have exactly one
# solution; rate, the puzzles rated; generate, the puzzles made. The ratios are zahlino's rate
# over qqwing's ("/qq") and over tdoku's ("/td").
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
argumente=("$@")
puzzles=
repeat=3
cpu=1
modes=solve
tdoku=
count=20
extra=()
while getopts 'm:p:f:t:n:r:c:h' opt; do
  case $opt in
  m) modes=$OPTARG ;;
  p) puzzles=$OPTARG ;;
  f) extra+=("$(cd "$(dirname "$OPTARG")" && pwd)/$(basename "$OPTARG")") ;;
  t) tdoku=$OPTARG ;;
  n) count=$OPTARG ;;
  r) repeat=$OPTARG ;;
  c) cpu=$OPTARG ;;
  *) sed -n '2,37s/^# \{0,1\}//p' "${BASH_SOURCE[0]}"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[[ $modes == all ]] && modes=solve,check,rate,generate
IFS=, read -r -a modelist <<<"$modes"
for m in "${modelist[@]}"; do
  case $m in
  solve | check | rate | generate) ;;
  *) echo "batch_vs_qqwing.sh: -m takes solve, check, rate, generate (joined by commas) or all" >&2; exit 2 ;;
  esac
done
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
# The script pins itself once and every program it starts inherits the core, so that a timed
# run is the program's own process and not also a taskset process before it.
if [[ -z ${ZAHLINO_GEPINNT:-} ]] && command -v taskset >/dev/null 2>&1 && taskset -c "$cpu" true 2>/dev/null; then
  exec taskset -c "$cpu" env ZAHLINO_GEPINNT="$cpu" bash "${BASH_SOURCE[0]}" "${argumente[@]}"
elif [[ -z ${ZAHLINO_GEPINNT:-} ]]; then
  echo "not pinned: taskset -c $cpu is not available" >&2
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

have_qqwing=1
if ! command -v qqwing >/dev/null 2>&1; then
  have_qqwing=0
  echo "qqwing is not installed (Debian package qqwing); its columns show -" >&2
fi
# tdoku: a binary as it is, a source folder built here, nothing otherwise.
td=
[[ -z $tdoku && -d $root/../shared/peers/tdoku ]] && tdoku=$root/../shared/peers/tdoku
if [[ -n $tdoku && $tdoku != none ]]; then
  if [[ -f $tdoku && -x $tdoku ]]; then
    td=$(cd "$(dirname "$tdoku")" && pwd)/$(basename "$tdoku")
  elif [[ -f $tdoku/build.sh ]]; then
    if bash "$tdoku/build.sh" "$tmp/tdoku-bau" >/dev/null 2>"$tmp/tdoku-bau.log"; then
      td=$tmp/tdoku-bau/tdoku
    else
      echo "tdoku did not build (see its build.sh); its columns show -" >&2
      cat "$tmp/tdoku-bau.log" >&2
    fi
  else
    echo "no tdoku at $tdoku; its columns show -" >&2
  fi
fi

files=("$puzzles"/sudoku17.txt "$puzzles"/qqwing-*.txt)
for f in "$puzzles/qq-expert5000.txt" "$root/../baseline/qq-expert5000.txt"; do
  if [[ -f $f ]]; then files+=("$f"); break; fi
done
files+=("${extra[@]}")

# lauf <output> <input> <command...>: one run, its wall time in seconds on standard output.
lauf() {
  local out=$1 in=$2 a b
  shift 2
  a=$EPOCHREALTIME
  "$@" <"$in" >"$out" 2>/dev/null || true
  b=$EPOCHREALTIME
  awk -v a="$a" -v b="$b" 'BEGIN { printf "%.6f", b - a }'
}
kleiner() { awk -v t="$1" -v m="$2" 'BEGIN { exit !(m == "" || t < m) }'; }
rate() { awk -v n="$1" -v t="$2" 'BEGIN { printf "%.0f", (t > 0 ? n / t : 0) }'; }
ratio() { awk -v z="$1" -v q="$2" 'BEGIN { if (q > 0) printf "%.2f", z / q; else printf "-" }'; }

# The commands of one mode, for the input file $in (zahlino) or on standard input (the peers).
# zbefehl <cli>, qbefehl, tbefehl fill the array cmd; an empty cmd means "no such run".
zbefehl() {
  case $mode in
  solve) cmd=("$1" batch -j 1 "$in") ;;
  check) cmd=("$1" batch --check -j 1 "$in") ;;
  rate) cmd=("$1" batch --rate -j 1 "$in") ;;
  generate) cmd=("$1" generate -j 1 --level "$level" --count "$n" --seed 1) ;;
  esac
}
qbefehl() {
  cmd=()
  ((have_qqwing)) || return 0
  case $mode in
  solve) cmd=(qqwing --solve --one-line) ;;
  check) cmd=(qqwing --solve --count-solutions --one-line) ;;
  rate) cmd=(qqwing --solve --stats --one-line) ;;
  generate) cmd=(qqwing --generate "$n" --one-line) ;;
  esac
}
tbefehl() {
  cmd=()
  [[ -n $td ]] || return 0
  case $mode in
  solve) cmd=("$td" s) ;;
  check) cmd=("$td" c) ;;
  esac
}
# How many puzzles an output got through (see the head of this file).
zzahl() {
  case $mode in
  solve) grep -c ' solved ' "$1" || true ;;
  check) grep -c '^eindeutig ' "$1" || true ;;
  rate) grep -c '^[a-zäöü-]* hardest=' "$1" || true ;;
  generate) grep -c '^[0-9]\{81\}$' "$1" || true ;;
  esac
}
qzahl() {
  case $mode in
  solve) grep -c '^[1-9]\{81\}$' "$1" || true ;;
  check) grep -c 'is unique' "$1" || true ;;
  rate) grep -c '^Difficulty: ' "$1" || true ;;
  generate) grep -c '^[0-9.]\{81\}$' "$1" || true ;;
  esac
}
tzahl() {
  case $mode in
  solve) grep -c '^[1-9]\{81\}$' "$1" || true ;;
  check) grep -c '^1$' "$1" || true ;;
  esac
}

# zeile <name> <n> <input>: REPEAT alternating rounds of every program, then the line.
zeile() {
  local name=$1 k t r zr zs qr=0 qs=- tr=0 ts=- qt=- tt=-
  n=$2 in=$3
  local -a best=()
  local qbest="" tbest=""
  for ((r = 0; r < repeat; r++)); do
    for k in "${!clis[@]}"; do
      zbefehl "${clis[$k]}"
      t=$(lauf "$tmp/z$k.txt" /dev/null "${cmd[@]}")
      if kleiner "$t" "${best[$k]:-}"; then best[k]=$t; fi
    done
    qbefehl
    if ((${#cmd[@]})); then
      t=$(lauf "$tmp/q.txt" "$in" "${cmd[@]}")
      if kleiner "$t" "$qbest"; then qbest=$t; fi
    fi
    tbefehl
    if ((${#cmd[@]})); then
      t=$(lauf "$tmp/t.txt" "$in" "${cmd[@]}")
      if kleiner "$t" "$tbest"; then tbest=$t; fi
    fi
  done
  if [[ -n $qbest ]]; then qr=$(rate "$n" "$qbest"); qs=$(qzahl "$tmp/q.txt"); qt=$(printf '%.3f' "$qbest"); fi
  if [[ -n $tbest ]]; then tr=$(rate "$n" "$tbest"); ts=$(tzahl "$tmp/t.txt"); tt=$(printf '%.3f' "$tbest"); fi
  printf '%-22s %7d' "$name" "$n"
  for k in "${!clis[@]}"; do
    zr=$(rate "$n" "${best[$k]}")
    zs=$(zzahl "$tmp/z$k.txt")
    printf ' | %11s %6s %6s %6s' "$zr" "$zs" "$(ratio "$zr" "$qr")" "$(ratio "$zr" "$tr")"
  done
  printf ' | %9s %6s %7s' "$([[ -n $qbest ]] && echo "$qr" || echo -)" "$qs" "$qt"
  printf ' | %9s %6s %7s\n' "$([[ -n $tbest ]] && echo "$tr" || echo -)" "$ts" "$tt"
}

if [[ -n ${ZAHLINO_GEPINNT:-} ]]; then gepinnt="taskset -c $ZAHLINO_GEPINNT (the script and all it starts)"; else gepinnt=no; fi
echo "pinned: $gepinnt; best of $repeat alternating rounds; puzzles from $puzzles"
for k in "${!clis[@]}"; do echo "zahlino[$k] = ${clis[$k]}"; done
echo "qqwing = $( ((have_qqwing)) && command -v qqwing || echo -); tdoku = ${td:--}"

shopt -s nullglob
for mode in "${modelist[@]}"; do
  echo
  echo "mode $mode"
  printf '%-22s %7s' collection puzzles
  for k in "${!clis[@]}"; do printf ' | %11s %6s %6s %6s' "zahlino[$k]/s" "done" /qq /td; done
  printf ' | %9s %6s %7s | %9s %6s %7s\n' qqwing/s "done" time/s tdoku/s "done" time/s
  if [[ $mode == generate ]]; then
    for level in leicht mittel schwer sehr-schwer extrem; do
      c=$count
      [[ $level == schwer ]] && c=$(((count + 3) / 4))
      zeile "level $level" "$c" /dev/null
    done
    continue
  fi
  for file in "${files[@]}"; do
    [[ -f $file ]] || continue
    name=$(basename "$file" .txt)
    in=$tmp/$name.txt
    perl -ne 'while (/([0-9.]+)/g) { if (length($1) == 81) { print "$1\n"; last } }' "$file" >"$in"
    n=$(wc -l <"$in")
    ((n > 0)) || continue
    zeile "$name" "$n" "$in"
  done
done
