#!/usr/bin/env bash
# Installs the Debian 12 packages the editor needs to build, run and test, only
# when one of them is missing (extra package names may be given as arguments).
# Works as root or through sudo.
set -euo pipefail
packages=(
  cmake g++ make pkg-config ccache
  qt6-base-dev libgl-dev libportmidi-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
  "$@"  # extra packages a caller needs (the fuzz build adds clang)
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
