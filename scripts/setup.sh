#!/bin/bash
# Installs what the build and the tests need on a fresh Debian machine (run as root); installs
# nothing when everything is already there.
set -euo pipefail
packages=(g++-multilib lib32z1-dev cmake make googletest openjdk-17-jdk-headless jasmin-sable binutils file python3 time rhino libecj-java)
missing=()
for pkg in "${packages[@]}"; do
  dpkg -s "$pkg" >/dev/null 2>&1 || missing+=("$pkg")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
