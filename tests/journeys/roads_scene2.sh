#!/usr/bin/env bash
# The desert sand works' road: a designer rolls the sample layout of a level of that map in the editor, and the road
# is laid from the map's own tiles, straight on past the wash's bridge and round two bends into the end yard, whose
# guide stands where the truck drives in. Clearing and saving keeps only the lists, the very file stored as the sample
# (so the save finds nothing changed). In the road sample the map's skin
# turns a hut placeholder into a silo and a tree placeholder into a cactus.
source "$(dirname "$0")/journey.sh"
draws_offscreen
CONTENT=$(cd "$(dirname "$0")/../../content" && pwd)

cp "$CONTENT/templates/roads/samples/scene2.json" "$PROFILE/scene2.json"
answers=$("$DEV" --seed 31 --profile "$PROFILE/p" --content "$CONTENT" edit "$PROFILE/scene2.json" - 2>"$PROFILE/stderr" <<'SCRIPT'
call Level11:RoadMapCreator CrearWorld
get Level11:RoadMapCreator mapsName
get Level11:RoadMapCreator BestTime
get Level11/S2Wash:Transform position
get Level11/S2Wash/Checkpoint:Transform position
get Level11/S2Wash/Wash:DeadZone enabled
get Level11/S2Dune:Transform position
get Level11/S2End/Guide:Transform position
call Level11:RoadMapCreator ClearAllChild
save
SCRIPT
)
expected='true
["S2Straight","S2Narrow","S2Wash","S2Bend","S2Bend","S2Dune"]
78.0
[0.0,0.0,390.0]
[0.0,0.0,360.0]
true
[130.0,0.0,650.0]
[130.0,0.0,794.0]
true
{"changed":false}'
if [[ "$answers" != "$expected" ]]; then
  failures=$((failures + 1))
  echo "rolling the desert road in the editor:"
  diff <(echo "$expected") <(echo "$answers") || true
  tail -5 "$PROFILE/stderr"
fi
if grep -q '"children"' "$PROFILE/scene2.json" || ! grep -q '"S2Wash"' "$PROFILE/scene2.json"; then
  failures=$((failures + 1))
  echo "the saved layout holds tiles, or lacks the rolled names"
fi
if ! cmp -s "$PROFILE/scene2.json" "$CONTENT/templates/roads/samples/scene2.json"; then
  failures=$((failures + 1))
  echo "the stored sample layout is not the one this seed rolls"
fi

drive 0 --scene samples/RoadSample <<'SCRIPT'
call Placeholders/Spot2:ItemSkin ChangeSkin 1
=> true
call Placeholders/Spot0:ItemSkin ChangeSkin 1
=> true
wait 0.1
=> true
get Placeholders/Silo:Transform localPosition
=> [14.0,0.0,0.0]
get Placeholders/CactusA:Transform localPosition
=> [-14.0,0.0,0.0]
SCRIPT
finish
