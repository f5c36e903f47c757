"""Writes content/sounds/sounds.json: every sound by name with its file, volume and loop flag, and the playlists.

    index.py EFFECTS_JSON MUSIC_JSON > sounds.json

File paths are relative to the folder of sounds.json. The order below is the order of the file, and the check that
no sound the game names is missing and none is left over.
"""

import json
import sys
from pathlib import Path

INTERFACE = ["Click", "Back", "Open", "Close", "Buy", "GoldBuy", "Coin", "Reward", "Star1", "Star2", "Star3",
             "Error", "Toggle", "Countdown", "Spin", "Unlock"]
GAME = ["LevelComplete", "LevelFail", "Crash", "Horn", "Checkpoint", "Pickup", "Tip", "Hydraulic", "Pour", "Beep",
        "Conveyor", "Rain", "Wind", "Birds", "EngineIdle", "EngineLoad", "TyreSkid", "Air", "Helicopter"]
PLAYLISTS = ["Cover", "InGame", "Career", "Garage", "GIFT"]
# Names the game also plays, each the same sound as another one.
ALIASES = {"upgrade": "Unlock", "GetReward": "Coin", "Menu_Click01": "Click"}


def main():
    effects = json.loads(Path(sys.argv[1]).read_text())
    music = json.loads(Path(sys.argv[2]).read_text())
    sounds = {e["name"]: {"file": e["file"] + ".ogg", "volume": e["volume"], "loop": e["loop"]} for e in effects}
    tracks = {}
    for entry in music:
        if entry["kind"] == "jingle":
            sounds[entry["name"]] = {"file": entry["file"] + ".ogg", "volume": entry["volume"], "loop": False}
        else:
            tracks[entry["name"]] = [entry["file"] + ".ogg"]
    missing = [n for n in INTERFACE + GAME if n not in sounds] + [n for n in PLAYLISTS if n not in tracks]
    extra = [n for n in sounds if n not in INTERFACE + GAME] + [n for n in tracks if n not in PLAYLISTS]
    if missing or extra:
        raise SystemExit(f"index: missing {missing}, not asked for {extra}")
    for alias, original in ALIASES.items():
        sounds[alias] = sounds[original]
    index = {"sounds": {n: sounds[n] for n in INTERFACE + GAME + list(ALIASES)}, "playlists": {n: tracks[n] for n in PLAYLISTS}}
    # One sound to a line keeps the file easy to read and its changes easy to follow.
    lines = ["{", '  "sounds": {']
    lines += [f'    "{n}": {json.dumps(v)},' for n, v in index["sounds"].items()]
    lines[-1] = lines[-1].rstrip(",")
    lines += ["  },", '  "playlists": {']
    lines += [f'    "{n}": {json.dumps(v)},' for n, v in index["playlists"].items()]
    lines[-1] = lines[-1].rstrip(",")
    lines += ["  }", "}"]
    text = "\n".join(lines) + "\n"
    json.loads(text)
    sys.stdout.write(text)


if __name__ == "__main__":
    main()
