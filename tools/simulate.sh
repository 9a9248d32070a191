#!/usr/bin/env bash
# The economy simulator for every play style, one after the other:
# tools/simulate.sh [DAYS] [OUT_DIR] (default 60 days into build/simulation).
# Needs a build (tools/build.sh build). Each style's report goes to
# OUT_DIR/STYLE; the speed of each is repeated at the end.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
days="${1:-60}"
out="${2:-$root/build/simulation}"
mkdir -p "$out"
for style in tapper casual idle; do
  "$root/build/yomise" --simulate "$style" --days "$days" --report "$out/$style" | tee "$out/$style.txt"
  echo
done
grep -h '^speed:' "$out"/tapper.txt "$out"/casual.txt "$out"/idle.txt
