#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
# Quick when everything is already there.
set -euo pipefail
pkgs=(cmake g++ make pkg-config
      qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n qt6-qpa-plugins
      libsimpleini-dev libftdi1-dev libusb-1.0-0-dev
      libgtest-dev libgmock-dev googletest
      fonts-dejavu-core
      # the settings report read back in the tests
      poppler-utils
      # fuzz targets
      clang libclang-rt-14-dev
      # packaging and its checks
      dpkg-dev file librsvg2-bin lintian desktop-file-utils appstream
      # the core built for Windows and its tests run under Wine
      g++-mingw-w64-x86-64-posix wine wine64
      # the whole program for Windows: Qt built from Debian's source, the installer
      ninja-build dpkg-dev unzip nsis)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
