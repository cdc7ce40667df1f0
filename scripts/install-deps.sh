#!/usr/bin/env bash
# Installs the Debian 12 packages the editor's own build and run need, only when one of them is
# missing; a caller names the packages it needs besides (the tests add GoogleTest and Google
# Benchmark, fuzzing clang). Works as root or through sudo.
#
#   bash scripts/install-deps.sh [package ...]
set -euo pipefail
packages=(
  cmake g++ make ccache
  qt6-base-dev libportmidi-dev
  fonts-dejavu-core
  "$@"
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
  fi
  # sudo clears the environment: the variable goes through env, behind it.
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
    "${missing[@]}"
fi
