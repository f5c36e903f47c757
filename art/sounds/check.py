"""Listens by measuring: length, peak, loudness and, for loops, how the end joins the start.

    check.py SOUNDS_DIR

Reads SOUNDS_DIR/sounds.json, decodes each Ogg file with oggdec and prints one line a file. Exits non-zero if a loop
joins with a step or a level jump, if music is off its loudness or if effects stray from their common peak.
"""

import json
import subprocess
import sys
import tempfile
from pathlib import Path

import measure
from wavfile import read

MUSIC_LUFS = -16.0
EFFECT_PEAK = -2.0


def decode(path, scratch):
    wav = Path(scratch) / "decoded.wav"
    subprocess.run(["oggdec", "-Q", "-o", str(wav), str(path)], check=True)
    return read(wav)


def main():
    root = Path(sys.argv[1])
    index = json.loads((root / "sounds.json").read_text())
    rows = [(name, entry["file"], entry["loop"], "effect") for name, entry in index["sounds"].items()]
    for name, tracks in index["playlists"].items():
        rows += [(name, track, True, "music") for track in tracks]
    problems = []
    total = 0
    print(f"{'name':14} {'file':26} {'ch':>2} {'seconds':>8} {'peak':>6} {'true':>6} {'LUFS':>6} {'seam':>5} {'jump':>5}")
    with tempfile.TemporaryDirectory() as scratch:
        for name, file, loop, kind in rows:
            path = root / file
            total += path.stat().st_size
            x, rate = decode(path, scratch)
            peak, true_peak, lufs = measure.peak_db(x), measure.true_peak_db(x), measure.loudness(x, rate)
            seam = jump = float("nan")
            if loop:
                seam, jump = measure.seam(x, rate=rate)
                if seam > 1.0 or jump > 1.0:
                    problems.append(f"{name}: loop join step {seam:.2f}, level {jump:.2f}")
            if kind == "music" and abs(lufs - MUSIC_LUFS) > 0.5:
                problems.append(f"{name}: {lufs:.1f} LUFS")
            if kind == "music" and true_peak > -0.5:
                problems.append(f"{name}: true peak {true_peak:.1f} dB")
            if kind == "effect" and abs(peak - EFFECT_PEAK) > 1.0:
                problems.append(f"{name}: peak {peak:.1f} dB")
            print(
                f"{name:14} {file:26} {x.shape[1]:>2} {len(x) / rate:8.2f} {peak:6.1f} {true_peak:6.1f} {lufs:6.1f}"
                f" {seam:5.2f} {jump:5.2f}"
            )
    print(f"total {total / 1048576:.2f} MiB")
    for problem in problems:
        print("problem:", problem)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
