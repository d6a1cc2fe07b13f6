#!/usr/bin/env bash
# The built game as ./scripts/play starts it without a display (--headless): it plays a shipped song in a
# fresh, private data folder and prints the results line and what the results window credited; --keep-data
# leaves the private folder behind and says where.
# Usage: play_script_test.sh <path of the built ringbeat binary>
set -uo pipefail
game="${1:?usage: play_script_test.sh <ringbeat binary>}"
[ -x "$game" ] || { echo "no game binary at $game"; exit 1; }
out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --headless --song 2 -q --keep-data 2>&1)"
code=$?
[ "$code" = 0 ] || { echo "the game exited with $code:"; echo "$out"; exit 1; }
grep -q '^fresh data folder: /' <<<"$out" || { echo "no fresh data folder line:"; echo "$out"; exit 1; }
grep -q '^results: passed, RealScore [0-9]' <<<"$out" || { echo "no results line:"; echo "$out"; exit 1; }
grep -q '^settlement: stars credited [0-9]*, best stars [0-3], score [0-9]*, diamonds credited [0-9]*$' <<<"$out" ||
  { echo "no settlement line:"; echo "$out"; exit 1; }
folder="$(sed -n 's/^fresh data folder: //p' <<<"$out")"
[ "$(sed -n 's/^data kept in: //p' <<<"$out")" = "$folder" ] || { echo "no kept data folder line:"; echo "$out"; exit 1; }
[ "$(stat -c %a "$folder")" = 700 ] || { echo "the data folder $folder is not private"; exit 1; }
rm -rf -- "$folder"
