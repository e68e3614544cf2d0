#!/usr/bin/env bash
# Sets up a Debian machine for Scrivela, builds it and its data files, then
#   run   starts the program
#   test  runs the whole test suite
# A second run skips what is already there.
set -euo pipefail
mode=${1:-run}
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  libsqlite3-dev zlib1g-dev libbenchmark-dev
  libmythes-dev mythes-en-us
  libsword-dev libsword-utils sword-text-kjv sword-text-web sword-text-sparv
  sword-dict-strongs-hebrew sword-dict-strongs-greek sword-comm-mhcc
  xvfb xauth fonts-dejavu-core fontconfig python3-fonttools
  ca-certificates
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
command -v npm >/dev/null 2>&1 || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

build=${SCRIVELA_BUILD_DIR:-$here/build}
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)"

if [ -x "$here/scripts/build-data.sh" ]; then
  "$here/scripts/build-data.sh" "$build"
fi

# The help file goes beside the data files, where the program looks first.
datadir="${XDG_DATA_HOME:-$HOME/.local/share}/scrivela/bibles"
if [ -f "$here/data/help/scrivela.hlp" ]; then
  mkdir -p "$datadir"
  cmp -s "$here/data/help/scrivela.hlp" "$datadir/scrivela.hlp" || cp "$here/data/help/scrivela.hlp" "$datadir/scrivela.hlp"
fi

case "$mode" in
  run)
    exec "$build/src/app/scrivela"
    ;;
  test)
    cd "$build"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" --timeout 600
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
