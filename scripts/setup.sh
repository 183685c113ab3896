#!/usr/bin/env bash
# Installs what the build needs on Debian 12, only what is missing (clang and
# its sanitizer and libFuzzer run-times for the fuzz build; lld, the faster
# linker the build uses when it is there; the disk tools of the tests).
set -euo pipefail
pkgs=(cmake g++ make ninja-build qt6-base-dev qt6-5compat-dev qt6-tools-dev qt6-tools-dev-tools
      qt6-l10n-tools qt6-translations-l10n libqt6sql6-sqlite libsqlite3-dev libgl-dev fonts-wqy-microhei
      fonts-wqy-zenhei poppler-utils clang libclang-rt-dev lld exfatprogs exfat-fuse
      btrfs-progs)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
