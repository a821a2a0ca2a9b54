#!/usr/bin/env bash
# Installs every Debian package Hollow House needs to build, test and play; only what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  libglm-dev nlohmann-json3-dev libbullet-dev librecast-dev
  libsdl2-dev libgl-dev libegl-dev libgl1-mesa-dri libegl-mesa0 libglx-mesa0 libimgui-dev libstb-dev
  fonts-dejavu-core fonts-noto-cjk
  libcurl4-openssl-dev libcli11-dev libspdlog-dev libfmt-dev
  file  # the Debian package build finds the programs to list their libraries with it
  clang libclang-rt-dev  # the fuzz targets (libFuzzer and the sanitizer runtimes)
  time python3  # bench/compare-window.sh: peak memory of a run, and the measuring
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
