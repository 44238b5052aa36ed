#!/usr/bin/env bash
# Installs the Debian packages that Kestrova needs to build, run and test; does nothing when all are there.
set -euo pipefail
packages=(g++ clang cmake ninja-build pkg-config git
          qt6-base-dev libgl-dev
          libgtest-dev googletest libbenchmark-dev
          xvfb xauth)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
