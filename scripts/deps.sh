#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need, only when one is missing.
set -euo pipefail
PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev fonts-wqy-microhei libepoxy-dev libgles-dev libegl-dev
  libglm-dev libbullet-dev librecast-dev libopenal-dev libstb-dev
  nlohmann-json3-dev libsqlite3-dev sqlite3 libcpp-httplib-dev libssl-dev libpq-dev
  postgresql libhiredis-dev redis-server geoip-database libgeoip-dev
  xvfb xauth
  python3-pil  # bench/look_compare.sh lays its pictures side by side
)
# The fuzz targets (SF_FUZZ=1, set by scripts/fuzz) are built with clang and its libFuzzer runtime.
[ "${SF_FUZZ:-0}" = 1 ] && PACKAGES+=(clang libclang-rt-dev)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y "${missing[@]}"
fi
