#!/usr/bin/env bash
# The road sample lays its stored road again and combines each tile's still parts; a hut placeholder turns into the
# first map's hut. Then a designer rolls a new road for the sample level in the editor, clears the laid tiles and
# saves: the file keeps the layout lists and no tiles, and playing it lays that road.
source "$(dirname "$0")/journey.sh"
draws_offscreen
CONTENT=$(cd "$(dirname "$0")/../../content" && pwd)

drive 0 --scene samples/RoadSample <<'SCRIPT'
get Level5:RoadMapCreator mapsName
=> ["S1Bridge","S1Hill","S1Terraces","S1Bend","S1Straight"]
wait 0.5
=> true
get Level5/S1Hill/StaticBatch/Batch0:MeshRenderer enabled
=> true
get Level5/S1Hill/Ground/G0_0:MeshRenderer enabled
=> false
call Placeholders/Spot2:ItemSkin ChangeSkin 0
=> true
wait 0.1
=> true
get Placeholders/SiteHut:Transform localPosition
=> [14.0,0.0,0.0]
SCRIPT

cp "$CONTENT/templates/roads/samples/Level5.json" "$PROFILE/Level5.json"
answers=$("$DEV" --seed 4 --profile "$PROFILE/p" --content "$CONTENT" edit "$PROFILE/Level5.json" - 2>"$PROFILE/stderr" <<'SCRIPT'
call Level5:RoadMapCreator CrearWorld
get Level5:RoadMapCreator mapsName
get Level5:RoadMapCreator BestTime
call Level5:RoadMapCreator ClearAllChild
save
SCRIPT
)
expected='true
["S1Chicane","S1Hill","S1Straight","S1Straight","S1Hill","S1Bend"]
78.0
true
{"changed":true}'
if [[ "$answers" != "$expected" ]]; then
  failures=$((failures + 1))
  echo "rolling in the editor:"
  diff <(echo "$expected") <(echo "$answers") || true
  tail -5 "$PROFILE/stderr"
fi
if grep -q '"children"' "$PROFILE/Level5.json" || ! grep -q '"S1Chicane"' "$PROFILE/Level5.json"; then
  failures=$((failures + 1))
  echo "the saved layout holds tiles, or lacks the rolled names"
fi
finish
