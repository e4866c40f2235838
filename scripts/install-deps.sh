#!/usr/bin/env bash
# Installs everything Valcorin needs to build, run and test on Debian 12.
# Safe to run again: it only calls apt-get when a package is missing and only
# generates the test locales that are not there yet. Needs root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
  fonts-liberation2
  libxcb1-dev
  xvfb xauth openbox xdotool xclip x11-utils x11-xserver-utils imagemagick
  locales
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The separator tests read real locales.
wanted_locales=(fr_FR.UTF-8 de_DE.UTF-8 en_US.UTF-8)
generate=0
for name in "${wanted_locales[@]}"; do
  if ! locale -a 2>/dev/null | grep -qix "${name/UTF-8/utf8}"; then
    sed -i "s/^# *\(${name} UTF-8\)/\1/" /etc/locale.gen
    grep -q "^${name} UTF-8" /etc/locale.gen || echo "${name} UTF-8" >> /etc/locale.gen
    generate=1
  fi
done
if ((generate)); then
  locale-gen >/dev/null
fi
