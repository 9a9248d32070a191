#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are
# missing, and says which. Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake pkg-config clang-format clang libclang-rt-14-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev libpugixml-dev
  default-jdk-headless
  libegl1 libgl1-mesa-dri
  xfonts-base  # the fonts SDL's message boxes (the quit question) are drawn with under X
  fonts-ipafont-gothic fonts-noto-cjk fonts-open-sans
  googletest libgtest-dev
  locales
  python3 python3-cairo python3-numpy python3-matplotlib python3-pil lame
)

source "$(dirname "$0")/packages.sh"
install_missing setup package "${packages[@]}"
