#!/usr/bin/env bash
# Headless screenshots of the game for review: tools/screens.sh [OUT_DIR]
# (default build/screens). Needs a build (tools/build.sh build). RENDERER=sdl draws
# them with SDL's renderer instead of the engine's own, for comparison.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(mkdir -p "${1:-$root/build/screens}" && cd "${1:-$root/build/screens}" && pwd)"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
run() {  # script, [store seed], [language]; HOST=java runs it with the desktop host
  local data script f
  data="$(mktemp -d)"
  script="$data/script.txt"
  sed "s|OUT|$out|g; s|LANG|${3:-jp}|g" "$root/tools/screens/$1" > "$script"
  "$root/build/yomise" --headless --host "${HOST:-none}" --seed 1 --start-time 1720000000 --data-dir "$data" \
    --script "$script" ${RENDERER:+--renderer "$RENDERER"} ${2:+--store-seed "$root/tools/screens/$2"} ${3:+--lang "$3"}
  for f in "$data"/shares/*; do  # what the host was handed to share
    [[ -e "$f" ]] && cp "$f" "$out/${1%.txt}-$(basename "$f")"
  done
  rm -rf "$data"
}
run guide.txt
run options.txt
run new-game.txt
run busy.txt seed-busy.txt
run playthrough.txt
run event.txt seed-event.txt
run shop.txt seed-shop.txt
run keepsakes.txt seed-keepsakes.txt
run fireworks.txt seed-fireworks.txt
run memories.txt seed-memories.txt
# Every screen with words, in every language: title, street, windows and
# pop-ups, guide, icon bar, options, book, letters, ending and both prompts.
for lang in jp cn tw kr us; do
  run language.txt seed-event.txt "$lang"
  run tour-guide.txt "" "$lang"
  run tour-book.txt seed-memories.txt "$lang"
  run tour-windows.txt seed-review.txt "$lang"
  HOST=java YOMISE_REWARD_MS=0 run tour-fever.txt seed-busy.txt "$lang"
done
HOST=java YOMISE_REWARD_MS=0 run fever.txt seed-busy.txt
HOST=java run share.txt seed-busy.txt
ls "$out"
