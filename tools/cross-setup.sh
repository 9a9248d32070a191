#!/usr/bin/env bash
# Installs what a build for another processor needs, only what is missing,
# and says which: tools/cross-setup.sh arm64|armhf. The cross compilers,
# qemu-user to run the target's programs, and the target's libraries
# through Debian's multiarch (the target's Mesa software GL among them).
# Safe to run again.
set -euo pipefail
arch="${1:-}"
case "$arch" in
  arm64) cross=crossbuild-essential-arm64 ;;
  armhf) cross=crossbuild-essential-armhf ;;
  *) echo "usage: tools/cross-setup.sh arm64|armhf" >&2; exit 2 ;;
esac

# libjack-dev: SDL2_mixer's -dev pulls "libjack-dev | libjack-jackd2-dev",
# and the host's copy (the first choice) must have the target's beside it.
target_libs=(
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libjack-dev
  libsqlite3-dev libpugixml-dev libgtest-dev
  libegl1 libgl1-mesa-dri
)
packages=("$cross" qemu-user)
for p in "${target_libs[@]}"; do packages+=("$p:$arch"); done

source "$(dirname "$0")/packages.sh"
if ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
  echo "cross-setup: adding the $arch architecture"
  as_root dpkg --add-architecture "$arch"
fi

# The host's copies of the libraries come along when the target's are newer:
# multiarch wants one version of a library for every architecture.
install_missing cross-setup "$arch package" "${packages[@]}"
