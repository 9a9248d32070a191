#!/usr/bin/env bash
# Fails, naming the lines, when a source reaches past its layer: the game
# (Classes/) or the engine (engine/) including a tool's header (devtools/),
# the engine including the game's, or a source touching the key-value store
# outside the engine, the game state (Classes/state/), which owns every key
# of the game, and the tools. The tests, benchmarks and fuzzers set up and
# read stores as their drivers, and the desktop runner (linux/) opens and
# closes the store of its data folder: they may use it too.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
report() {  # report WHAT LINES: prints the offending lines under WHAT
  local lines="$2"
  if [ -n "$lines" ]; then
    echo "layer-check: $1:"
    printf '%s\n' "$lines" | sed 's/^/  /'
    status=1
  fi
}
tool_dirs="$(cd devtools && find . -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | paste -sd '|')"
game_dirs="$(cd Classes && find . -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | paste -sd '|')"
report "a tool's header in the game or the engine" \
  "$(git grep -nE "#include \"($tool_dirs)/" -- Classes engine android || true)"
report "a game header in the engine" "$(git grep -nE "#include \"($game_dirs)/" -- engine || true)"
report "a store access outside the engine, the game state and the tools" \
  "$(git grep --untracked -nw KeyValueStore -- '*.cpp' '*.h' '*.cc' '*.hpp' '*.mk' \
    ':!engine/' ':!Classes/state/' ':!devtools/' ':!tests/' ':!bench/' ':!fuzz/' ':!linux/' || true)"
if [ $status -eq 0 ]; then
  echo "layer-check: the game and the engine include no tool, the engine no game, the store is the engine's, the state's and the tools'"
fi
exit $status
