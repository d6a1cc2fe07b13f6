#!/usr/bin/env bash
# ./scripts/play without a display: it plays headless in a fresh data folder and prints the results line and
# what the results window credited.
# Exits 77 (skipped) while the game has no level scene to play in.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$root/scripts/play" --song 2 -q 2>&1)"
code=$?
if grep -q 'no in-song controller' <<<"$out"; then
  echo "skipped: the \"Game\" scene built no level yet"
  exit 77
fi
grep -q '^fresh data folder: /' <<<"$out" || { echo "no fresh data folder line:"; echo "$out"; exit 1; }
grep -q '^results: passed, RealScore [0-9]' <<<"$out" || { echo "no results line:"; echo "$out"; exit 1; }
grep -q '^settlement: stars credited [0-9]*, best stars [0-3], score [0-9]*, diamonds credited [0-9]*$' <<<"$out" ||
  { echo "no settlement line:"; echo "$out"; exit 1; }
folder="$(sed -n 's/^fresh data folder: //p' <<<"$out")"
[ "$(stat -c %a "$folder")" = 700 ] || { echo "the data folder $folder is not private"; exit 1; }
rm -rf -- "$folder"
exit "$code"
