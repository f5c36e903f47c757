#!/usr/bin/env bash
# A designer rolls a road of the mountain village for one of its levels in the editor, clears the laid tiles and
# saves: the file keeps the village's tile names and none of the tiles, and the seed the sample was rolled with gives
# the sample again, so the save changes nothing. Laying the stored road again puts the start tile at the origin and
# the end tile one cell past the last road tile. Then the first truck drives the stored road through the narrow
# cutting into the village without being stopped.
source "$(dirname "$0")/journey.sh"
draws_offscreen
CONTENT=$(cd "$(dirname "$0")/../../content" && pwd)

cp "$CONTENT/templates/roads/samples/scene3.json" "$PROFILE/scene3.json"
answers=$("$DEV" --seed 13 --profile "$PROFILE/p" --content "$CONTENT" edit "$PROFILE/scene3.json" - \
  2>"$PROFILE/stderr" <<'SCRIPT'
call Level21:RoadMapCreator CrearWorld
get Level21:RoadMapCreator mapsName
get Level21:RoadMapCreator endMapPosition
get Level21/S3End/Guide:Transform localPosition
call Level21:RoadMapCreator ClearAllChild
save
SCRIPT
)
expected='true
["S3Hairpin","S3Narrow","S3Village","S3Bend","S3Straight"]
[260.0,0.0,520.0]
[0.0,0.0,-14.0]
true
{"changed":false}'
if [[ "$answers" != "$expected" ]]; then
  failures=$((failures + 1))
  echo "rolling the village's road in the editor:"
  diff <(echo "$expected") <(echo "$answers") || true
  tail -5 "$PROFILE/stderr"
fi
if grep -q '"children"' "$PROFILE/scene3.json" || ! grep -q '"S3Narrow"' "$PROFILE/scene3.json"; then
  failures=$((failures + 1))
  echo "the saved layout holds tiles, or lacks the rolled names"
fi

answers=$("$DEV" --profile "$PROFILE/p" --content "$CONTENT" edit "$PROFILE/scene3.json" - \
  2>"$PROFILE/stderr" <<'SCRIPT'
call Level21:RoadMapCreator CreatLevel
get Level21/S3Start:Transform localPosition
get Level21/S3Narrow/Checkpoint:RecordPosition enabled
get Level21/S3End:Transform localPosition
SCRIPT
)
expected='true
[0.0,0.0,0.0]
true
[260.0,0.0,520.0]'
if [[ "$answers" != "$expected" ]]; then
  failures=$((failures + 1))
  echo "laying the stored road again:"
  diff <(echo "$expected") <(echo "$answers") || true
  tail -5 "$PROFILE/stderr"
fi

# A content folder of our own that shares everything but the scenes, which gain one that plays the sample road.
mkdir -p "$PROFILE/content"
for part in "$CONTENT"/*; do
  [[ $(basename "$part") == scenes ]] || ln -s "$part" "$PROFILE/content/"
done
cp -r "$CONTENT/scenes" "$PROFILE/content/scenes"
python3 - "$PROFILE/content/scenes" <<'PY'
import json, sys
folder = sys.argv[1]
scene = json.load(open(f"{folder}/samples/RoadSample.json"))
scene["objects"] = [{"template": "roads/samples/scene3", "name": "Level21"} if o.get("name") == "Level5" else o
                    for o in scene["objects"] if o.get("name") not in ("Placeholders", "Scene1Tiles")]
json.dump(scene, open(f"{folder}/samples/VillageRoad.json", "w"))
names = json.load(open(f"{folder}/scenes.json")) + ["samples/VillageRoad"]
json.dump(names, open(f"{folder}/scenes.json", "w"))
PY
answers=$("$DEV" --profile "$PROFILE/p" --content "$PROFILE/content" --pref UserData_nowlevel=21 \
  --pref 'UserData_nowScene="scene3"' drive --scene samples/VillageRoad - 2>"$PROFILE/stderr" <<'SCRIPT'
get Level21:RoadMapCreator mapsName
wait 0.5
get Level21/S3Village/StaticBatch/Batch0:MeshRenderer enabled
set car1:Transform localPosition [0,0.6,200]
wait 0.5
key w down
wait 12
get car1:Transform localPosition
SCRIPT
)
# Twelve seconds from a standstill 60 m before the narrow's middle take the truck through it and into the village,
# on the road's middle.
if ! python3 - "$answers" <<'PY'; then
import json, sys
lines = sys.argv[1].split("\n")
assert json.loads(lines[0]) == ["S3Hairpin", "S3Narrow", "S3Village", "S3Bend", "S3Straight"], lines[0]
assert lines[2] == "true", "the village's still parts are not combined"
x, _, z = json.loads(lines[-1])
assert z > 330 and abs(x) < 2.5, f"the truck stopped at {x}, {z}"
PY
  failures=$((failures + 1))
  echo "driving the village's sample road:"
  echo "$answers"
  tail -5 "$PROFILE/stderr"
fi
finish
