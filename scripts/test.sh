#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test:
#   1. a Release build with the window and all tests (build/), ctest; among them the checks of
#      the manual pages (man --warnings), the AppStream file (appstreamcli validate), the
#      desktop file (desktop-file-validate), the bash completion and the installed layout;
#      then the Debian package (cpack -G DEB), its dependencies found by dpkg-shlibdeps; the
#      benchmarks and the replay driver of tools/replay are built and started once, briefly;
#   2. all tests, the window's included (offscreen), built with AddressSanitizer and
#      UndefinedBehaviorSanitizer (build-asan/); any sanitizer report fails the run;
#   3. with clang++, the four fuzz targets (build-fuzz/): the puzzle-file reader, the step
#      engine with the editing handlers, the tool's input (batch's line reader and the
#      bounded reader of standard input) and the remembered session's reader, 30 seconds each.
#
#   bash scripts/test.sh
#
# ZAHLINO_BUILD names the release build folder (default: build; the others get -asan and -fuzz
# appended), ZAHLINO_JOBS the build jobs (default: all cores), ZAHLINO_FUZZ_SECONDS the fuzzing
# time of each target (default: 30).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
source scripts/pakete.sh
pakete_installieren

build=$root/${ZAHLINO_BUILD:-build}
jobs=$(zahlino_jobs)
# The tests start processes and windows of their own; more than 8 at a time gains nothing.
testjobs=$((jobs < 8 ? jobs : 8))
export QT_QPA_PLATFORM=offscreen

echo "== release build with the window and all tests: $build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DZAHLINO_GUI=ON -DZAHLINO_TESTS=ON -DZAHLINO_BENCH=ON -DZAHLINO_REPLAY=ON -DZAHLINO_SANITIZE=OFF
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$testjobs"
# The benchmarks are only built and started once, briefly: they print figures, nothing more.
"$build/bench/zahlino_bench" --benchmark_filter='Einzelschritt' --benchmark_min_time=0.001 >/dev/null
# So is the replay driver: the comparison of two cores is done by hand (tools/replay/README.md).
"$build/tools/replay/zahlino_replay" 1 2000 tests/data/gemischt.txt >/dev/null

echo "== the Debian package: cpack -G DEB in $build"
version=$(sed -n 's/^project(zahlino VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
rm -f "$build"/zahlino_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
paket=$build/zahlino_${version}_$(dpkg --print-architecture).deb
inhalt=$(dpkg-deb -c "$paket")
grep -q ' ./usr/share/man/man1/zahlino-cli.1.gz$' <<<"$inhalt"
grep -q 'libqt6widgets6' <<<"$(dpkg-deb -f "$paket" Depends)"

echo "== all tests with AddressSanitizer and UndefinedBehaviorSanitizer: $build-asan"
cmake -S . -B "$build-asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZAHLINO_SANITIZE=ON -DZAHLINO_GUI=ON -DZAHLINO_BENCH=OFF -DZAHLINO_TESTS=ON
cmake --build "$build-asan" -j "$jobs"
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ctest --test-dir "$build-asan" --output-on-failure -j "$testjobs"
# A report in a process whose test still passed (a tool run inside a test) fails the run too.
if grep -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$build-asan/Testing/Temporary/LastTest.log"; then
  echo "sanitizer report in $build-asan/Testing/Temporary/LastTest.log" >&2
  exit 1
fi
unset ASAN_OPTIONS UBSAN_OPTIONS

if command -v clang++ >/dev/null 2>&1 && [[ -f fuzz/CMakeLists.txt ]]; then
  seconds=${ZAHLINO_FUZZ_SECONDS:-30}
  echo "== fuzz targets, built with clang++: $build-fuzz"
  CXX=clang++ cmake -S . -B "$build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZAHLINO_FUZZ=ON -DZAHLINO_GUI=OFF -DZAHLINO_TESTS=OFF -DZAHLINO_BENCH=OFF
  cmake --build "$build-fuzz" -j "$jobs" --target fuzz_puzzledatei fuzz_engine fuzz_eingabe fuzz_sitzung
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  # fuzzen <target> <seed corpus> [libFuzzer options]: runs the target for $seconds s; the seeds
  # are only read, new inputs go to a scratch folder. A finding is kept in $build-fuzz/artefakte/
  # and fails the run.
  fuzzen() {
    local ziel=$1 saat=$2
    shift 2
    echo "== fuzzing $ziel for $seconds s"
    mkdir -p "$scratch/$ziel/corpus" "$scratch/$ziel/artefakte"
    if ! "$build-fuzz/fuzz/$ziel" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$scratch/$ziel/artefakte/" "$@" "$scratch/$ziel/corpus" "$saat"; then
      mkdir -p "$build-fuzz/artefakte"
      cp -r "$scratch/$ziel/artefakte/." "$build-fuzz/artefakte/"
      echo "$ziel found a crash; its input is in $build-fuzz/artefakte/" >&2
      exit 1
    fi
  }
  fuzzen fuzz_puzzledatei fuzz/corpus
  fuzzen fuzz_engine fuzz/corpus_engine
  fuzzen fuzz_eingabe fuzz/corpus_eingabe
  # A session of one command is some 5 KB: the inputs may be larger than libFuzzer's 4 KB.
  fuzzen fuzz_sitzung fuzz/corpus_sitzung -max_len=16384
else
  echo "== no clang++ (or no fuzz/): fuzzing skipped"
fi

echo "== all tests passed"
