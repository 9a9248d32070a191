#!/usr/bin/env bash
# Installs what is missing, builds, and starts the desktop game.
# Extra arguments go to the game (for example --lang us).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/setup.sh"
"$root/tools/build.sh" build
exec "$root/build/yomise" "$@"
