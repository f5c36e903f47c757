"""Makes every synthesised sound as a WAV file and lists them for the index.

    render.py OUT_DIR [NAME...]

Writes OUT_DIR/<file>.wav for each sound (all, or the named ones) and OUT_DIR/effects.json with name, file,
volume and loop flag. One-shots get soft edges; every sound is scaled to the same peak, so the volumes in the index
alone set how they sit together.
"""

import json
import sys
from pathlib import Path

import numpy as np

import ambience  # noqa: F401  (each module registers its sounds)
import cues  # noqa: F401
import interface  # noqa: F401
import machines  # noqa: F401
from catalog import ENTRIES
from synth import RATE, fade, normalise_peak
from wavfile import write

PEAK_DB = -2.0  # leaves room for the small overshoot that lossy encoding adds


def render(entry):
    x = np.asarray(entry.make(np.random.default_rng(entry.seed)), dtype=float)
    if not entry.loop:
        x = fade(x, 0.001, 0.01)
    return normalise_peak(x, PEAK_DB)


def main():
    out = Path(sys.argv[1])
    wanted = set(sys.argv[2:])
    listing = []
    for entry in ENTRIES:
        listing.append({"name": entry.name, "file": entry.file, "volume": entry.volume, "loop": entry.loop})
        if wanted and entry.name not in wanted:
            continue
        path = out / (entry.file + ".wav")
        path.parent.mkdir(parents=True, exist_ok=True)
        write(path, render(entry), RATE, entry.seed)
    (out / "effects.json").write_text(json.dumps(listing, indent=1) + "\n")


if __name__ == "__main__":
    main()
