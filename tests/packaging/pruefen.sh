#!/usr/bin/env bash
# Checks of what the programs bring for the desktop and the shell, one per ctest test:
#   pruefen.sh aufruf ZAHLINO VERSION          --help and --version of the window, without display
#   pruefen.sh handbuch ZAHLINO_CLI SEITE...   man --warnings on each page; the tool's page names
#                                              every command and option of the tool's --help
#   pruefen.sh bezeichnung SEITE...            the NAME line as whatis and apropos read it
#   pruefen.sh appstream METAINFO              appstreamcli validate --no-net, no warnings; the
#                                              keywords of every language name the puzzle
#   pruefen.sh desktop DESKTOPDATEI            desktop-file-validate, no output; the keywords,
#                                              and the file from a file manager
#   pruefen.sh vervollstaendigung SKRIPT       the bash completion of zahlino-cli
#   pruefen.sh installation BUILD CHANGELOG VERSION
#                                              what cmake --install puts where
#   pruefen.sh paket BUILD                     the Debian package cpack makes of BUILD
# A tool that is not installed skips its check (exit 77).
set -uo pipefail

fehler=0
falsch() {
  echo "FEHLER: $*" >&2
  fehler=1
}
braucht() { command -v "$1" >/dev/null 2>&1 || { echo "$1 fehlt: übersprungen"; exit 77; }; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

aufruf() {
  local zahlino=$1 version=$2 a
  for a in "--help" "-h" "--version" "-style fusion --version" "--version --help"; do
    # shellcheck disable=SC2086 # the options are split on purpose
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$zahlino" $a >"$tmp/aus" 2>"$tmp/err"
    local rc=$?
    [[ $rc == 0 ]] || falsch "zahlino $a: Rückgabewert $rc"
    [[ -s $tmp/err ]] && falsch "zahlino $a schreibt auf die Fehlerausgabe: $(head -c 300 "$tmp/err")"
    case $a in
      --help | -h) grep -q '^Aufruf: zahlino ' "$tmp/aus" || falsch "zahlino $a: keine Hilfe" ;;
      *) [[ $(cat "$tmp/aus") == "zahlino $version" ]] || falsch "zahlino $a: »$(cat "$tmp/aus")«" ;;
    esac
  done
  # A full stdout is an error, told on stderr.
  if [[ -w /dev/full ]]; then
    env -u DISPLAY "$zahlino" --version >/dev/full 2>"$tmp/err" && falsch "zahlino --version >/dev/full: Rückgabewert 0"
    [[ -s $tmp/err ]] || falsch "zahlino --version >/dev/full: keine Meldung"
  fi
}

# The roff source as plain text: font macros and font changes dropped, \- as -.
klartext() { sed -E -e 's/^\.(B|I|BI|IB|BR|RB|IR|RI) //' -e 's/\\f[BIRP]//g' -e 's/\\-/-/g' -e 's/\\e/\\/g' "$@"; }

handbuch() {
  braucht man
  local cli=$1
  shift
  local seite
  for seite in "$@"; do
    MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$seite" >"$tmp/aus" 2>"$tmp/err"
    [[ -s $tmp/err ]] && falsch "man --warnings -l $seite: $(head -c 600 "$tmp/err")"
    [[ -s $tmp/aus ]] || falsch "man -l $seite: keine Ausgabe"
  done
  # The tool's page: the last page given.
  local text marken befehle befehl option
  text=$(klartext "${!#}")
  # The tags of the page's lists (the line after .TP): each command has one of its own.
  marken=$(awk 'p { print; p = 0 } /^\.TP/ { p = 1 }' "${!#}" | klartext)
  befehle=$("$cli" --help | sed -n '/^Befehle:/,/^$/p' | sed -n 's/^  \([a-z][a-z]*\) .*/\1/p; s/^  \([a-z][a-z]*\)$/\1/p')
  [[ -n $befehle ]] || falsch "zahlino-cli --help nennt keine Befehle"
  for befehl in $befehle; do
    grep -q "^$befehl\b" <<<"$marken" || falsch "die Handbuchseite beschreibt den Befehl $befehl nicht"
    for option in $("$cli" "$befehl" --help | grep -o -- '--\?[a-z][a-z0-9-]*' | grep '^-' | sort -u); do
      [[ $option == "--help" || $option == "-" ]] && continue
      grep -q -- "$option\b" <<<"$text" || falsch "die Handbuchseite nennt $option von $befehl nicht"
    done
  done
}

# The word a software centre or apropos is searched with.
suchwort=Sudoku

# whatis and apropos show the NAME line as mandb reads it (lexgrog): every character of it has to
# come through, and it has to hold the word people search with.
bezeichnung() {
  braucht lexgrog
  local seite zeile gelesen
  for seite in "$@"; do
    zeile=$(sed -n '/^\.SH BEZEICHNUNG/{n;p;q}' "$seite" | klartext)
    gelesen=$(lexgrog "$seite" | sed -n 's/^[^:]*: "\(.*\)"$/\1/p')
    [[ $gelesen == "$zeile" ]] || falsch "$seite: whatis liest »$gelesen« statt »$zeile«"
    grep -qw "$suchwort" <<<"$zeile" || falsch "$seite: die Bezeichnung nennt $suchwort nicht"
  done
}

appstream() {
  braucht appstreamcli
  appstreamcli validate --no-net --pedantic "$1" >"$tmp/aus" 2>&1 || falsch "appstreamcli validate: $(cat "$tmp/aus")"
  grep -Eq '^(W|E|I):|warning|error' "$tmp/aus" && falsch "appstreamcli validate meldet: $(cat "$tmp/aus")"
  # Every language that has keywords has the search word among them.
  local sprachen mit
  sprachen=$(grep -Eo '<keyword( [^>]*)?>' "$1" | sort -u)
  mit=$(grep -Eo "<keyword( [^>]*)?>$suchwort</keyword>" "$1" | sed 's/>.*/>/' | sort -u)
  [[ -n $sprachen && $sprachen == "$mit" ]] || falsch "$1: nicht jede Sprache hat das Schlüsselwort $suchwort"
}

desktop() {
  braucht desktop-file-validate
  desktop-file-validate "$1" >"$tmp/aus" 2>&1 || falsch "desktop-file-validate: $(cat "$tmp/aus")"
  [[ -s $tmp/aus ]] && falsch "desktop-file-validate meldet: $(cat "$tmp/aus")"
  local zeile
  grep -q '^Keywords' "$1" || falsch "$1: keine Keywords"
  while IFS= read -r zeile; do
    [[ ";${zeile#*=}" == *";$suchwort;"* ]] || falsch "$1: $zeile nennt $suchwort nicht"
  done < <(grep '^Keywords' "$1")
  # A file opened with the program, or dropped on its icon, is its one argument.
  [[ $(sed -n 's/^Exec=//p' "$1") == "zahlino %f" ]] || falsch "$1: Exec nimmt keine Datei"
}

vervollstaendigung() {
  braucht bash
  cd "$tmp" || exit 1
  touch raetsel.dat sammlung.txt
  bash -c '
    source "$1"
    t() {
      local erwartet=$1
      shift
      COMP_WORDS=("$@")
      COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
      COMPREPLY=()
      _zahlino_cli
      local ist
      ist=""
      ((${#COMPREPLY[@]} > 0)) && ist=$(printf "%s\n" "${COMPREPLY[@]}" | sort | tr "\n" " ")
      if [[ $ist != "$erwartet" ]]; then
        echo "FEHLER: [$*] ergibt [$ist], erwartet [$erwartet]" >&2
        return 1
      fi
    }
    f=0
    t "--help --version batch check explain generate grade rate save solve step trace " zahlino-cli "" || f=1
    t "save solve step " zahlino-cli s || f=1
    t "--help --hint -n " zahlino-cli step - || f=1
    t "raetsel.dat " zahlino-cli step --hint r || f=1
    t "raetsel.dat sammlung.txt " zahlino-cli batch --check -j 4 "" || f=1
    t "" zahlino-cli batch -j "" || f=1
    t "--count --grade --help --level --seed --symmetry -j " zahlino-cli generate "" || f=1
    t "" zahlino-cli generate --grade "" || f=1
    t "raetsel.dat sammlung.txt " zahlino-cli batch --grade "" || f=1
    t "--format --help " zahlino-cli explain - || f=1
    t "raetsel.dat " zahlino-cli grade r || f=1
    t "schwer sehr-schwer " zahlino-cli generate --level s || f=1
    t "mirror none rotate180 " zahlino-cli generate --count 3 --symmetry "" || f=1
    t "json text " zahlino-cli batch --check --format "" || f=1
    t "raetsel.dat " zahlino-cli save "" r || f=1
    complete -p zahlino-cli | grep -q _zahlino_cli || { echo "FEHLER: nicht für zahlino-cli eingetragen" >&2; f=1; }
    exit $f
  ' bash "$1" || fehler=1
}

installation() {
  local build=$1 changelog=$2 version=$3 wurzel=$tmp/wurzel
  DESTDIR=$wurzel cmake --install "$build" --prefix /usr >"$tmp/aus" 2>&1 || { falsch "cmake --install: $(cat "$tmp/aus")"; return; }
  local d
  for d in usr/share/man/man1/zahlino-cli.1.gz usr/share/bash-completion/completions/zahlino-cli \
      usr/share/doc/zahlino/copyright usr/share/doc/zahlino/changelog.gz usr/bin/zahlino-cli; do
    [[ -f $wurzel/$d ]] || falsch "$d fehlt nach der Installation"
  done
  if [[ -f $wurzel/usr/bin/zahlino ]]; then
    for d in usr/share/man/man1/zahlino.1.gz usr/share/metainfo/org.example.zahlino.metainfo.xml \
        usr/share/applications/zahlino.desktop; do
      [[ -f $wurzel/$d ]] || falsch "$d fehlt nach der Installation"
    done
  fi
  for d in "$wurzel"/usr/share/man/man1/*.gz "$wurzel"/usr/share/doc/zahlino/changelog.gz; do
    gzip -t "$d" 2>/dev/null || falsch "$d ist kein gzip"
    # gzip -n: no name, no time in the header (bytes 4-7 are the time)
    [[ $(od -An -tx1 -j3 -N5 "$d" | tr -d ' ') == 0000000000 ]] || falsch "$d: gzip ohne -n"
  done
  head -n1 "$changelog" | grep -q "^zahlino ($version) " || falsch "der oberste Eintrag von $changelog ist nicht Version $version"
}

# The package as it is built: the archive's section sorts it under games.
paket() {
  braucht dpkg-deb
  braucht dpkg-shlibdeps
  local build=$1 deb
  cpack -G DEB -B "$tmp/paket" --config "$build/CPackConfig.cmake" >"$tmp/aus" 2>&1 || { falsch "cpack: $(cat "$tmp/aus")"; return; }
  deb=$(echo "$tmp"/paket/zahlino_*.deb)
  [[ -f $deb ]] || { falsch "cpack hat kein Paket gemacht: $(cat "$tmp/aus")"; return; }
  [[ $(dpkg-deb -f "$deb" Section) == games ]] || falsch "Section des Pakets: $(dpkg-deb -f "$deb" Section)"
}

was=$1
shift
"$was" "$@"
exit $fehler
