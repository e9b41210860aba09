#!/usr/bin/env bash
# Installs every Debian 12 package needed to build, run and test Tallowick.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
packages=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libx11-dev libxtst-dev libxext-dev libpulse-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-liberation2 fonts-dejavu-core
  xvfb x11-utils x11-xserver-utils xdotool imagemagick
  pulseaudio pulseaudio-utils dbus dbus-x11 python3-dbusmock sxhkd
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" trayer
fi
dpkg-query -W -f='${Status}' trayer 2>/dev/null | grep -q "install ok installed" || apt-get install -y -qq --no-install-recommends trayer
