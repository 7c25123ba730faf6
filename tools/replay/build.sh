#!/bin/sh
# build.sh alt|neu TREE OUTPUT: the replay driver with the core sources of TREE/src.
set -eu
[ $# -eq 3 ] || { echo "usage: $0 alt|neu TREE OUTPUT" >&2; exit 2; }
case "$1" in alt|neu) ;; *) echo "$0: first argument is alt or neu" >&2; exit 2 ;; esac
hier=$(cd "$(dirname "$0")" && pwd)
src=$2/src
exec "${CXX:-g++}" -std=c++20 -O2 -I"$src" -DZAHLINO_REPLAY_ADAPTER="\"$hier/adapter_$1.h\"" \
    "$hier/replay.cpp" "$src"/model/*.cpp "$src"/engine/*.cpp "$src"/view/*.cpp \
    "$src"/search/*.cpp "$src"/files/*.cpp $(ls "$src"/solver/*.cpp "$src"/logik/*.cpp 2>/dev/null) -o "$3"
