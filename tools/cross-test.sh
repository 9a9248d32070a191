#!/usr/bin/env bash
# Builds the game for a phone's processor and runs its tests under emulation:
#   tools/cross-test.sh arm64|armhf [ctest options...]
# Installs what is missing (tools/setup.sh, tools/cross-setup.sh), configures
# build-<arch>/ with cmake/toolchain-<arch>.cmake, builds the engine, the
# game, the yomise executable and the engine, game and reliability tests, and
# runs them with ctest under qemu-user, headless as on x86-64. Options after
# the architecture are ctest's and replace the default choice below. No JVM
# runs there: the JVM tests stay on x86-64. YOMISE_RESOURCES_DIR names the
# generated resources of another build to reuse (the same bytes on every
# processor); without it this build generates its own. Prints the seconds of
# each step.
set -euo pipefail
arch="${1:-}"
case "$arch" in
  arm64 | armhf) shift ;;
  *) echo "usage: tools/cross-test.sh arm64|armhf [ctest options...]" >&2; exit 2 ;;
esac
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$root/build-$arch"
jobs="$(nproc)"
times=()
step() {  # step NAME COMMAND...: runs it and keeps its wall time
  local name="$1" start=$SECONDS
  shift
  "$@"
  times+=("$name $((SECONDS - start)) s")
}

step install bash -c '"$1/tools/setup.sh" && "$1/tools/cross-setup.sh" "$2"' _ "$root" "$arch"

resources=()
if [ -n "${YOMISE_RESOURCES_DIR:-}" ]; then
  resources=(-DYOMISE_ASSETS=OFF -DYOMISE_RESOURCES_DIR="$YOMISE_RESOURCES_DIR")
fi
step configure cmake -S "$root" -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-$arch.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  "${resources[@]}" >/dev/null
targets=(yomise eng_tests game_tests reliability_tests)
if [ -z "${YOMISE_RESOURCES_DIR:-}" ]; then targets+=(assets); fi
step build cmake --build "$dir" -j "$jobs" --target "${targets[@]}"

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# Left out unless asked for (-L reliability, -R _whole): the asset generators'
# checks (Python, on the host), the reliability tests (thousands of monkey
# events and dozens of kills: hours under emulation, and what they prove,
# SQLite's recovery and the game's invariants, the engine and game tests
# cover on this processor) and each binary's second, whole run.
exclude=(-LE "assets|reliability" -E "_whole$")
if [ $# -gt 0 ]; then exclude=(); fi
step tests bash -c 'cd "$1" && shift && ctest --output-on-failure "$@"' _ "$dir" -j "$jobs" "${exclude[@]}" "$@"
echo "cross-test $arch: ${times[*]}"
