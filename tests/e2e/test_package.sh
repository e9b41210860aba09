#!/usr/bin/env bash
# Tallowick as a Linux program is installed: the desktop entry and the
# AppStream data validate, the man page formats cleanly, `cmake --install`
# puts a stripped program, the man page, the metadata and the icons in
# place, and `cpack -G DEB` builds a package whose Depends name the
# libraries and fonts the program needs.
# Usage: test_package.sh PATH_TO_TALLOWICK (in its build directory)
set -euo pipefail
source "$(dirname "$0")/lib.sh"
require_tools desktop-file-validate appstreamcli man file convert dpkg-deb cpack
build=$(dirname "$program")
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

# --- the metadata as written ---------------------------------------------------
desktop-file-validate "$source_dir/resources/tallowick.desktop" >"$e2e_work/desktop.log" 2>&1 ||
  fail "desktop-file-validate refused the desktop entry"
appstreamcli validate --no-net --pedantic "$source_dir/resources/org.example.tallowick.metainfo.xml" \
  >"$e2e_work/appstream.log" 2>&1 || fail "appstreamcli refused the metainfo"
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$source_dir/resources/tallowick.1" >/dev/null 2>"$e2e_work/man.log"
[ ! -s "$e2e_work/man.log" ] || fail "the man page has formatting warnings"

# --- cmake --install into a scratch root -----------------------------------------
root="$e2e_work/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr >"$e2e_work/install.log" 2>&1 || fail "cmake --install failed"
installed="$root/usr/bin/tallowick"
[ -x "$installed" ] || fail "no program installed"
file "$installed" | grep -q ", stripped" || fail "the installed program is not stripped: $(file "$installed")"
[ "$(stat -c %s "$installed")" -lt 3000000 ] || fail "the installed program is $(stat -c %s "$installed") bytes"
"$installed" --version | head -n 1 | grep -qx "Tallowick 1.0" || fail "the installed program does not run"
for f in share/applications/tallowick.desktop share/metainfo/org.example.tallowick.metainfo.xml \
  share/man/man1/tallowick.1.gz share/icons/hicolor/scalable/apps/tallowick.svg share/doc/tallowick/copyright; do
  [ -s "$root/usr/$f" ] || fail "not installed: /usr/$f"
done
[ ! -e "$root/usr/share/man/man1/tallowick.1" ] || fail "the man page is installed uncompressed"
gzip -t "$root/usr/share/man/man1/tallowick.1.gz" || fail "the installed man page is no gzip file"
cmp -s <(gzip -dc "$root/usr/share/man/man1/tallowick.1.gz") "$source_dir/resources/tallowick.1" ||
  fail "the installed man page is not the page as written"
head -n 1 "$root/usr/share/doc/tallowick/copyright" | grep -q "^Format: " ||
  fail "the copyright file is not in the machine-readable format"
grep -q "^License: GPL-3.0-or-later" "$root/usr/share/doc/tallowick/copyright" || fail "the copyright file names no licence"
! grep -rq "example.org/" "$root/usr/share/metainfo" || fail "the AppStream data names an invented address"
for size in 16 22 24 32 48 64 128 256; do
  icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/tallowick.png"
  [ -s "$icon" ] || fail "no ${size}x${size} icon"
  file "$icon" | grep -q "$size x $size, 8-bit/color RGBA" || fail "icon $size: $(file "$icon")"
  corner=$(convert "$icon" -format '%[fx:int(255*p{0,0}.a)]' info:)
  [ "$corner" = 0 ] || fail "icon $size has an opaque corner ($corner)"
done

# --- cpack -G DEB ----------------------------------------------------------------
(cd "$build" && cpack -G DEB -B "$e2e_work/package" >"$e2e_work/cpack.log" 2>&1) || fail "cpack -G DEB failed"
deb=$(ls "$e2e_work"/package/tallowick_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "cpack made no .deb"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends" >"$e2e_work/depends.log"
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libx11-6 libxtst6 \
  libpulse0 qt6-qpa-plugins fonts-liberation2; do
  [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "the package does not depend on $needed: $depends"
done
[ -z "$(dpkg-deb -f "$deb" Homepage)" ] || fail "the package names an invented home page"
dpkg-deb -x "$deb" "$e2e_work/unpacked" || fail "the package does not unpack"
for f in bin/tallowick share/applications/tallowick.desktop share/man/man1/tallowick.1.gz \
  share/doc/tallowick/copyright share/icons/hicolor/48x48/apps/tallowick.png; do
  [ -s "$e2e_work/unpacked/usr/$f" ] || fail "the package lacks /usr/$f"
done
echo "PASS"
