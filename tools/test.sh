#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build
# (all tests, the JVM ones included), then the AddressSanitizer (with leak
# checks) and UndefinedBehaviorSanitizer build (every test except the JVM ones).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"
"$root/tools/setup.sh"
"$root/tools/format-check.sh"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

"$root/tools/build.sh" build
(cd "$root/build" && ctest --output-on-failure -j "$jobs")

"$root/tools/build.sh" build-asan -DYOMISE_SANITIZE=ON -DYOMISE_ASSETS=OFF \
  -DYOMISE_RESOURCES_DIR="$root/build/Resources"
# Leaks are checked; only the graphics driver's own are suppressed (tools/lsan.supp).
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp"
(cd "$root/build-asan" && ctest --output-on-failure -j "$jobs" -LE jvm)
