#!/usr/bin/env python3
"""Renders the interface's short sound effects into assets/Resources/Sounds/SoundFX/ as 16-bit mono WAV.

Each effect is a few decaying sine partials (a recipe below), so the files are reproducible byte for byte:
    tools/sfx/render_sfx.py [OUTPUT_DIR]
"""
import math
import os
import struct
import sys
import wave

RATE = 22050

# name: (length in seconds, [(start s, frequency Hz, amplitude, decay per second)])
RECIPES = {
    # the main menu's tab change: a soft, short click
    "tap_mainmenu": (0.09, [(0.0, 1046.5, 0.45, 45.0), (0.0, 2093.0, 0.15, 70.0)]),
    # a reward icon reaching its counter: two bright chime strikes
    "diamondfly": (0.32, [(0.0, 1318.5, 0.35, 14.0), (0.0, 2637.0, 0.12, 22.0), (0.07, 1760.0, 0.30, 12.0)]),
    # a star settling on its planet: a lower, longer chime
    "diamondfly_settle": (0.5, [(0.0, 659.3, 0.35, 7.0), (0.0, 987.8, 0.2, 9.0), (0.1, 1318.5, 0.2, 10.0)]),
    # the planet map's camera flying in to a planet: three rising strikes
    "enter_light": (0.6, [(0.0, 523.3, 0.3, 6.0), (0.08, 784.0, 0.25, 7.0), (0.16, 1046.5, 0.25, 8.0)]),
    # the camera flying back out to the whole map: three falling, softer strikes
    "enter_global": (0.6, [(0.0, 880.0, 0.25, 7.0), (0.08, 659.3, 0.25, 7.0), (0.16, 440.0, 0.3, 6.0)]),
    # the bonus wheel's segment hit: a rising major arpeggio that rings out
    "cheerlevel": (0.9, [(0.0, 523.3, 0.30, 5.0), (0.1, 659.3, 0.28, 5.0), (0.2, 784.0, 0.28, 4.5),
                         (0.3, 1046.5, 0.30, 4.0), (0.3, 2093.0, 0.08, 6.0)]),
    # a blind box bursting open: a low thump under a bright, quickly fading sparkle
    "level_boom": (0.55, [(0.0, 110.0, 0.55, 9.0), (0.0, 220.0, 0.3, 12.0), (0.02, 1568.0, 0.22, 10.0),
                          (0.05, 2349.3, 0.14, 14.0), (0.09, 3136.0, 0.08, 18.0)]),
}


def render(length, partials):
    frames = int(length * RATE)
    out = bytearray()
    for i in range(frames):
        t = i / RATE
        value = 0.0
        for start, freq, amp, decay in partials:
            if t < start:
                continue
            local = t - start
            attack = min(1.0, local / 0.004)  # 4 ms rise, no click
            value += amp * attack * math.exp(-decay * local) * math.sin(2 * math.pi * freq * local)
        fade = min(1.0, (frames - i) / (0.01 * RATE))  # 10 ms fade at the end
        sample = max(-1.0, min(1.0, value * fade))
        out += struct.pack("<h", int(round(sample * 32767)))
    return bytes(out)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "Resources", "Sounds", "SoundFX")
    os.makedirs(target, exist_ok=True)
    for name, (length, partials) in RECIPES.items():
        with wave.open(os.path.join(target, name + ".wav"), "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(render(length, partials))


if __name__ == "__main__":
    main()
