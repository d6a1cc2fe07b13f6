#!/usr/bin/env python3
"""A clean run logs nothing alarming: every shipped song played headless to its results, then a music file
imported and played, on fresh data folders, write no warning or error line but the few listed below.

Usage: clean_run_test.py <ringbeat binary> <assets folder> <generated assets folder>

The game runs with -q, so its log (standard error) holds only warnings and errors; a line that does not start
with a level tag continues the line before it. Each allowed line names why the game writes it at that level.
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

# (level, fragment of the line, why it is written at that level)
ALLOWED = [
    ("warning", "(AnalyticHelper) Init",
     "analytics start-up writes the install's test-group code as a warning, so that the group an install "
     "reports under stands out in any device log; it runs twice at start-up"),
    # Being mended elsewhere: the loading window's template asks for a canvas layer the interface root does
    # not make yet. Remove this entry once that is in.
    ("error", "LoadingWnd has no canvas for layer 5",
     "the loading window cannot open until its canvas layer exists (a known fault being mended)"),
]

LEVEL = re.compile(r"^\[(info|warning|error)\] ")
SONG_TABLE = "Resources/Tables/SongData_Orvel2.txt"
HIDDEN = "99"  # the unlock type of rows no list shows


def shipped_songs(assets):
    """The song ids of the shipped song table's rows that a player can reach (unlock type not hidden)."""
    with open(os.path.join(assets, SONG_TABLE), encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t") for line in f]
    header = rows[1]  # the first row describes the columns, the second names them
    song_id, unlock = header.index("SongId"), header.index("UnlockType")
    return [row[song_id] for row in rows[2:] if len(row) > unlock and row[song_id] and row[unlock] != HIDDEN]


def records(stderr):
    """(level, text) of each log line, continuation lines joined to the line they continue."""
    out = []
    for line in stderr.splitlines():
        m = LEVEL.match(line)
        if m:
            out.append([m.group(1), line])
        elif out:
            out[-1][1] += "\n" + line
    return [tuple(r) for r in out]


def unexpected(stderr):
    bad = []
    for level, text in records(stderr):
        if level == "info":
            continue
        if not any(level == allowed and fragment in text for allowed, fragment, _ in ALLOWED):
            bad.append(text)
    return bad


def run(game, data, *args):
    argv = [game, "--headless", "-q", "--data-dir", data, *args]
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
    done = subprocess.run(argv, capture_output=True, text=True, env=env, timeout=240)
    return done.returncode, done.stdout, done.stderr


def main(argv):
    if len(argv) != 4:
        print(__doc__)
        return 2
    game, assets, generated = argv[1:]
    songs = shipped_songs(assets)
    tunes = sorted(glob.glob(os.path.join(generated, "Resources", "Sounds", "Songs", "*.mp3")))
    if not songs or not tunes:
        print(f"nothing to play: {len(songs)} shipped songs, {len(tunes)} built song files under {generated}")
        return 1
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        tune = os.path.join(tmp, "Imported Tune.mp3")
        shutil.copyfile(tunes[0], tune)
        plays = [(f"song {song}", os.path.join(tmp, f"song-{song}"), ["--song", song]) for song in songs]
        # The import goes over the first song's folder: a player imports once the story intro is behind them.
        plays.append(("import", plays[0][1], ["--import", tune]))
        for name, data, args in plays:
            os.makedirs(data, exist_ok=True)
            code, out, err = run(game, data, *args)
            if code != 0 or not re.search(r"^results: ", out, re.M):
                failures.append(f"{name}: exit {code}, no results line\n{out}{err}")
                continue
            for line in unexpected(err):
                failures.append(f"{name}: {line}")
            print(f"{name}: {len(records(err))} warning or error lines, all allowed" if not unexpected(err) else
                  f"{name}: unexpected lines")
    for failure in failures:
        print("FAIL " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
