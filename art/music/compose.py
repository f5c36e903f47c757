"""Writes the game's music as MIDI files for the synthesiser, and lists them.

    compose.py OUT_DIR

Loops are written played twice over: the second pass, already carrying the reverb of the first, is the one cut out,
so the loop's start holds the tail of its own end. Jingles are written once. OUT_DIR/music.json lists each piece
with its MIDI file, its output file under content/sounds and, for a loop, its length in seconds.
"""

import json
import sys
from pathlib import Path

import midi
from songs import JINGLES, LOOPS

OUTPUT = {
    "Cover": "music/cover",
    "InGame": "music/in_game",
    "Career": "music/career",
    "Garage": "music/garage",
    "GIFT": "music/gift",
    "LevelComplete": "game/level_complete",
    "LevelFail": "game/level_fail",
}
JINGLE_VOLUME = {"LevelComplete": 0.6, "LevelFail": 0.5}


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    listing = []
    for name, make in LOOPS.items():
        song = make()
        path = out / f"{name}.mid"
        midi.write(path, song, passes=2)
        listing.append({"name": name, "kind": "loop", "midi": str(path), "file": OUTPUT[name], "seconds": song.seconds})
    for name, make in JINGLES.items():
        song = make()
        path = out / f"{name}.mid"
        midi.write(path, song, passes=1, tail_beats=4.0)
        listing.append({"name": name, "kind": "jingle", "midi": str(path), "file": OUTPUT[name],
                        "volume": JINGLE_VOLUME[name]})
    (out / "music.json").write_text(json.dumps(listing, indent=1) + "\n")


if __name__ == "__main__":
    main()
