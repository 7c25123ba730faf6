#!/bin/sh
# ohne_anzeige.sh ZAHLINO: started where no display is named, the window says so in one German
# line on stderr and exits 1, instead of Qt's abort; --help still answers without a display.
set -u
zahlino=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$zahlino" >"$tmp/out" 2>"$tmp/err"
rc=$?
[ "$rc" -eq 1 ] || { echo "exit $rc, expected 1" >&2; cat "$tmp/err" >&2; exit 1; }
[ "$(wc -l <"$tmp/err")" -eq 1 ] || { echo "stderr is not one line:" >&2; cat "$tmp/err" >&2; exit 1; }
grep -q '^zahlino: keine Anzeige gefunden' "$tmp/err" || { cat "$tmp/err" >&2; exit 1; }
[ ! -s "$tmp/out" ] || { echo "stdout not empty" >&2; exit 1; }
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$zahlino" --help >"$tmp/out" 2>&1 || exit 1
grep -q '^Aufruf: zahlino' "$tmp/out"
