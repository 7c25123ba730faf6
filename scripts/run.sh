#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program: the window (zahlino) when it is
# part of the build, the command-line tool's help otherwise. Arguments go to the program.
# The program lists and opens its puzzle files (*.dat) in the directory this is started from.
#
#   bash scripts/run.sh
#
# ZAHLINO_BUILD names the build folder (default: build), ZAHLINO_JOBS the build jobs.
set -euo pipefail

start=$PWD
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
source scripts/pakete.sh
pakete_installieren

build=$root/${ZAHLINO_BUILD:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
targets=(zahlino-cli)
fenster=0
if [[ -f src/shell/CMakeLists.txt ]] && grep -q 'add_executable(zahlino ' src/shell/CMakeLists.txt; then
  targets+=(zahlino)
  fenster=1
fi
cmake --build "$build" -j "$(zahlino_jobs)" --target "${targets[@]}"

cd "$start"
if ((fenster)); then
  if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} && -z ${QT_QPA_PLATFORM:-} ]]; then
    echo "no display (DISPLAY and WAYLAND_DISPLAY are empty): showing the command-line tool instead" >&2
    exec "$build/src/cli/zahlino-cli" --help
  fi
  exec "$build/src/shell/zahlino" "$@"
fi
exec "$build/src/cli/zahlino-cli" --help
