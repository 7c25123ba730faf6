# Sourced by run.sh and test.sh: installs the Debian packages that the build and the tests need,
# when some are missing. apt-get runs as root, through sudo otherwise; the package lists are
# updated once, and only when something is to be installed.

zahlino_pakete=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libgl-dev fonts-liberation
  # the window's English: CMake's LinguistTools (qt6-tools-dev), lupdate and lrelease
  # (qt6-l10n-tools); Qt's own German for its standard menus (qt6-translations-l10n)
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  # printing (Qt's print support comes with qt6-base-dev): the tests read the PDFs back with
  # pdfinfo, pdftotext and pdffonts
  poppler-utils
  clang libclang-rt-14-dev
  appstream desktop-file-utils man-db dpkg-dev file
)

pakete_installieren() {
  local fehlend=() p
  for p in "${zahlino_pakete[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || fehlend+=("$p")
  done
  ((${#fehlend[@]} == 0)) && return 0

  echo "== installing: ${fehlend[*]}"
  local als=()
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "missing packages (${fehlend[*]}), and neither root nor sudo to install them" >&2
      return 1
    fi
    als=(sudo)
  fi
  "${als[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
  "${als[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${fehlend[@]}"
}

# Build jobs: all cores, or ZAHLINO_JOBS.
zahlino_jobs() { echo "${ZAHLINO_JOBS:-$(nproc)}"; }
