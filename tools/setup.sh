#!/usr/bin/env bash
# Installs the Debian packages the build, the editor and the tests need, and those named as
# arguments. Does nothing when everything is there; runs apt-get update once only when something
# is missing.
set -euo pipefail
PKGS=(
  build-essential clang cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-webengine-dev qt6-webchannel-dev qt6-pdf-dev
  libqpdf-dev libcups2-dev libxcb1-dev
  libqt6svg6 libgl-dev
  libgtest-dev poppler-utils cups printer-driver-cups-pdf
  wamerican wbritish
  fonts-wine fonts-liberation2 fonts-dejavu-core adwaita-icon-theme
  xvfb openbox x11-utils
)
# Further packages a caller names (the package check's validators).
PKGS+=("$@")
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "These packages are missing; run this script as root to install them: ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
