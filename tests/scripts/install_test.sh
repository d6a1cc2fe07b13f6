#!/usr/bin/env bash
# Installs the already-built tree into a temporary prefix (nothing is built here) and plays a song headless with
# the installed program from another folder: it finds its content under the prefix, plays to the results, and
# opens nothing of the source or build tree (checked with strace when it is there).
#   install_test.sh <build folder> <source folder>
set -uo pipefail
build="$(cd "$1" && pwd)"
source="$(cd "$2" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf -- "$work"' EXIT
prefix="$work/prefix with space"
mkdir -p "$work/elsewhere" "$work/home" "$work/tmp"

"${CMAKE:-cmake}" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { echo "install failed:"; cat "$work/install.log"; exit 1; }
for f in bin/ringbeat share/applications/ringbeat.desktop share/icons/hicolor/256x256/apps/ringbeat.png \
         share/ringbeat/assets/Resources/Tables/SongData_Orvel2_demo.txt \
         share/ringbeat/assets/Resources/Sounds/Songs/2_Night_Ferry_BY_Mira_Vale.mp3 \
         share/ringbeat/assets/Resources/Sounds/Calibration/calibration_click.wav; do
  [ -s "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
grep -qx 'Exec=ringbeat' "$prefix/share/applications/ringbeat.desktop" &&
  grep -qx 'Icon=ringbeat' "$prefix/share/applications/ringbeat.desktop" ||
  { echo "the desktop entry does not start ringbeat with its icon"; exit 1; }
[ "$(head -c 8 "$prefix/share/icons/hicolor/256x256/apps/ringbeat.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
  { echo "the icon is not a PNG"; exit 1; }

run=("$prefix/bin/ringbeat" --headless --song 2 -q)
tracer=()
# The leak checker of a sanitizer build cannot run under a tracer, so the traced run goes without it.
if command -v strace >/dev/null; then
  tracer=(strace -f -qq -e trace=%file -o "$work/trace")
fi
out="$(cd "$work/elsewhere" &&
       env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u RINGBEAT_ASSETS -u RINGBEAT_GENERATED_ASSETS \
           -u XDG_DATA_HOME HOME="$work/home" TMPDIR="$work/tmp" \
           ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "${tracer[@]}" "${run[@]}" 2>&1)"
code=$?
[ "$code" -eq 0 ] || { echo "the installed program exited $code:"; echo "$out"; exit 1; }
grep -q '^results: passed, RealScore [0-9]' <<<"$out" || { echo "no results line:"; echo "$out"; exit 1; }
if [ ${#tracer[@]} -gt 0 ]; then
  if grep -F -e "\"$source/" -e "\"$build/" "$work/trace" | head -5 | grep .; then
    echo "the installed program looked into the source or build tree (above)"
    exit 1
  fi
  grep -qF "\"$prefix/share/ringbeat/assets/Resources/" "$work/trace" ||
    { echo "the installed program did not read the installed content"; exit 1; }
else
  echo "strace not found: the check that nothing of the source tree is read is left out"
fi
[ -z "$(ls -A "$work/tmp")" ] || { echo "the run left files in TMPDIR:"; ls -A "$work/tmp"; exit 1; }
exit 0
