#!/usr/bin/env bash
# Installs every Debian package that building and testing Vorlex needs. Idempotent.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git ccache
  clang-14 libclang-rt-14-dev
  qt6-base-dev
  # the GUI tests measure and draw text on the offscreen platform; Noto covers the scripts
  # of the built-in languages (Arabic for Farsi, CJK for Chinese and Japanese, Greek, Cyrillic)
  fonts-dejavu-core fonts-noto-core fonts-noto-cjk
  libpugixml-dev
  # the Qt Designer plugin and the form loader (its CMake package needs Qt's OpenGL one);
  # Qt Designer itself and a virtual X server for looking at the plugin there
  qt6-tools-dev libqt6opengl6-dev designer-qt6 xvfb
  libgtest-dev libgmock-dev googletest
  libbenchmark-dev
  libpg-query-dev
  libqt6sql6-sqlite libqt6sql6-psql libqt6sql6-mysql libqt6sql6-ibase
  # Qt's ODBC driver: the Qt SQL backend's generic bridge is tested through it
  libqt6sql6-odbc
  libsqlite3-dev libpq-dev libmariadb-dev firebird-dev
  # the ODBC metadata provider and the real drivers its tests reach the servers through
  unixodbc-dev odbc-postgresql odbc-mariadb libsqliteodbc
  postgresql-15 mariadb-server mariadb-client firebird3.0-server firebird3.0-utils util-linux
  # the corpus scripts in tests/corpus (generators and engine validators)
  python3 postgresql
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
echo "install-deps: all ${#packages[@]} packages present"
