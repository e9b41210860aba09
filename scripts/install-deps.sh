#!/usr/bin/env bash
# Installs the Debian 12 packages Tallowick needs.
#   scripts/install-deps.sh          everything: build, run, test, package
#   scripts/install-deps.sh --run    only what building and running the program needs
#   scripts/install-deps.sh --windows  only what building Qt and the program for
#                                      Windows and testing them under Wine needs
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
run_packages=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  libx11-dev libxtst-dev libxext-dev libpulse-dev
  libudev-dev libevdev-dev libxkbcommon-dev libxkbcommon-x11-dev xkb-data
  fonts-liberation2 fonts-dejavu-core
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb x11-utils x11-xserver-utils xdotool imagemagick openbox
  pulseaudio pulseaudio-utils dbus dbus-x11 python3-dbusmock sxhkd at-spi2-core python3-pyatspi
  desktop-file-utils libglib2.0-bin appstream dpkg-dev file man-db
  umockdev gir1.2-umockdev-1.0 xdg-desktop-portal python3-dbus python3-gi
)
windows_packages=(
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
  qt6-base-dev-tools cmake ninja-build ccache dpkg-dev perl googletest nsis wine64 wine
  xvfb x11-utils xdotool imagemagick openbox
)
case "${1:-}" in
  --run) packages=("${run_packages[@]}") ;;
  --windows) packages=("${windows_packages[@]}") ;;
  *) packages=("${run_packages[@]}" "${test_packages[@]}" trayer "${windows_packages[@]}") ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  # Another installation may hold apt's lock for a while.
  apt-get -o DPkg::Lock::Timeout=900 update -qq
  apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
fi
