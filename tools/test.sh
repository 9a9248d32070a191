#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build
# (all tests, the JVM ones included), then the AddressSanitizer (with leak
# checks) and UndefinedBehaviorSanitizer build (every test except the JVM
# ones), the ThreadSanitizer build of the JVM and host-bridge tests, and the
# fuzzers (clang), each for a few seconds after its corpus.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"
"$root/tools/setup.sh"
"$root/tools/format-check.sh"
"$root/tools/layer-check.sh"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

# The test builds keep line tables only (-g1) and the sanitizer build runs at
# -O1: they compile in about half the time of full debug information, and the
# reports still name files and lines.
"$root/tools/build.sh" build -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
(cd "$root/build" && ctest --output-on-failure -j "$jobs")

# The arm64 build (warnings and all), and under qemu the tests that fit the
# CI's time: a drawn frame costs about forty times its native time there, so
# the replay alone would take half an hour; tools/cross-test.sh arm64 and
# armhf run every engine and game test.
YOMISE_RESOURCES_DIR="$root/build/Resources" "$root/tools/cross-test.sh" arm64 \
  -R '^(KeyValueStoreTest|PlistTest|JsonReaderTest|StateDumpTest|CRandomTest|GameStateTest|ZukanTest)\.|^SimulateTest\.Short'

"$root/tools/build.sh" build-asan -DYOMISE_SANITIZE=ON -DYOMISE_ASSETS=OFF \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DYOMISE_RESOURCES_DIR="$root/build/Resources"
# Leaks are checked; only the graphics driver's own are suppressed (tools/lsan.supp).
# intercept_tls_get_addr=0: with it on, the leak checker follows the dynamic
# TLS of the graphics driver's threads and its tracer crashes on an entry the
# driver has torn down (every time, in one render test); the heap is still
# checked in full.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp"
# LeakSanitizer's own stop-the-world tracer now and then crashes at a test's
# exit on a busy machine ("Tracer caught signal 11", a known sanitizer fault,
# not a leak and not a test failure). When every failure of the run is that
# crash, the failed tests run once more; any other failure fails at once.
log="$root/build-asan/ctest-output.txt"
if ! (cd "$root/build-asan" && ctest --output-on-failure -j "$jobs" -LE jvm) 2>&1 | tee "$log"; then
  failures=$(grep -cE '\*\*\*(Failed|Exception)' "$log" || true)
  crashes=$(grep -c 'Tracer caught signal' "$log" || true)
  if [ "$crashes" -eq 0 ] || [ "$crashes" -lt "$failures" ]; then
    exit 1
  fi
  echo "test: $crashes sanitizer tracer crash(es) at exit; running the failed tests once more"
  (cd "$root/build-asan" && ctest --output-on-failure --rerun-failed -LE jvm)
fi

# ThreadSanitizer: only the JVM tests (the host's threads against the game's
# frames) and the executable they start. Only the JVM's and the graphics
# driver's own system calls are suppressed, by library name (tools/tsan.supp).
cmake -S "$root" -B "$root/build-tsan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DYOMISE_TSAN=ON -DYOMISE_ASSETS=OFF \
  -DYOMISE_RESOURCES_DIR="$root/build/Resources" >/dev/null
cmake --build "$root/build-tsan" -j "$jobs" --target jvm_tests yomise
(cd "$root/build-tsan" && TSAN_OPTIONS="suppressions=$root/tools/tsan.supp halt_on_error=1" \
  ctest --output-on-failure -j "$jobs" -L jvm)

# The fuzzers: clang, with the fuzzer's coverage and ASan/UBSan on every source.
CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DYOMISE_FUZZ=ON \
  -DYOMISE_ASSETS=OFF -DYOMISE_RESOURCES_DIR="$root/build/Resources" >/dev/null
cmake --build "$root/build-fuzz" -j "$jobs" --target fuzzers
(cd "$root/build-fuzz" && ctest --output-on-failure -L fuzz)
