"""Turns the synthesiser's renders into finished music and jingles.

    master.py LISTING RENDER_DIR OUT_DIR

For a loop: cuts the second pass out of the render (it starts with the reverb of the first pass's end, just as
it will when the game plays it round), blends its last moment into the sound just before the cut, so the last
sample leads straight into the first, and brings it to the common loudness with a gentle peak limiter.
For a jingle: trims the silence after the reverb dies and scales it to the peak the effects share.
"""

import json
import sys
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "sounds"))

import measure  # noqa: E402
from synth import RATE, db, fade, normalise_peak, trim_tail  # noqa: E402
from wavfile import read, write  # noqa: E402

MUSIC_LUFS = -16.0
CEILING_DB = -1.5  # sample peak allowed after limiting; the true peak stays about under -1 dB
EFFECT_PEAK_DB = -2.0
JOIN = 4096  # samples over which a loop's end is blended into what came before its start


def limit(x, ceiling_db, block=64, release=0.15):
    """Looped peak limiter: the gain dips ahead of any peak above the ceiling and recovers over `release` s.

    Worked out on blocks of samples, in two rounds over the loop so that its end recovers into its start.
    """
    ceiling = db(ceiling_db)
    level = np.max(np.abs(x), axis=1)
    n = len(level)
    blocks = -(-n // block)
    padded = np.concatenate((level, level[: blocks * block - n]))
    need = np.minimum(1.0, ceiling / np.maximum(padded.reshape(blocks, block).max(axis=1), 1e-9))
    need = np.minimum(need, np.minimum(np.roll(need, 1), np.roll(need, -1)))  # reach the peak before it
    recover = 1.0 - np.exp(-block / (release * RATE))
    gain = need.tolist()
    g = 1.0
    for _ in range(2):
        for i, want in enumerate(need):
            g = min(want, g + (1.0 - g) * recover)
            gain[i] = g
    centres = (np.arange(blocks) + 0.5) * block
    curve = np.interp(np.arange(n), np.concatenate(([centres[-1] - blocks * block], centres, [centres[0] + blocks * block])),
                      np.concatenate(([gain[-1]], gain, [gain[0]])))
    return x * curve[:, None]


def master_loop(x, seconds):
    length = int(round(seconds * RATE))
    loop = x[length : 2 * length].copy()
    w = (0.5 - 0.5 * np.cos(np.linspace(0, np.pi, JOIN)))[:, None]
    loop[-JOIN:] = loop[-JOIN:] * (1 - w) + x[length - JOIN : length] * w
    for _ in range(3):
        loop *= db(MUSIC_LUFS - measure.loudness(loop))
        loop = limit(loop, CEILING_DB)
    return loop


def master_jingle(x):
    x = trim_tail(x, -60.0, 0.05)
    return normalise_peak(fade(x, 0.002, 0.08), EFFECT_PEAK_DB)


def main():
    listing = json.loads(Path(sys.argv[1]).read_text())
    renders, out = Path(sys.argv[2]), Path(sys.argv[3])
    for entry in listing:
        x, rate = read(renders / f"{entry['name']}.wav")
        if rate != RATE:
            raise SystemExit(f"{entry['name']}: rendered at {rate} Hz")
        y = master_loop(x, entry["seconds"]) if entry["kind"] == "loop" else master_jingle(x)
        path = out / (entry["file"] + ".wav")
        path.parent.mkdir(parents=True, exist_ok=True)
        write(path, y, RATE)


if __name__ == "__main__":
    main()
