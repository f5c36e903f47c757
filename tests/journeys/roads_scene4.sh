#!/usr/bin/env bash
# The harbour depot's sample layout lays its stored road: the bend turns it west, the ramp's checkpoint stands on the
# crest and the end tile's guide faces the road in the yard. Rolling it again with the seed it was rolled with gives
# the same road: the saved file does not change, and keeps the lists and no tiles.
source "$(dirname "$0")/journey.sh"
CONTENT=$(cd "$(dirname "$0")/../../content" && pwd)
LAYOUT="$CONTENT/templates/roads/samples/scene4.json"

cp "$LAYOUT" "$PROFILE/scene4.json"
answers=$("$DEV" --profile "$PROFILE/p" --content "$CONTENT" edit "$PROFILE/scene4.json" - 2>"$PROFILE/stderr" <<'SCRIPT'
call Level31:RoadMapCreator CreatLevel
get Level31:RoadMapCreator mapsName
get Level31/S4Bend:Map outMapVec
get Level31/S4Straight:Transform position
get Level31/S4Ramp/Checkpoint:Transform position
get Level31/S4End:Map guideObject
get Level31/S4End/Guide:Transform position
SCRIPT
)
expected='true
["S4Bridge","S4Ramp","S4Sheds","S4Bend","S4Straight","S4Bridge"]
[1.0,0.0]
[-130.0,0.0,520.0]
[0.0,3.5,260.0]
"Level31/S4End/Guide"
[-404.0,0.0,520.0]'
if [[ "$answers" != "$expected" ]]; then
  failures=$((failures + 1))
  echo "laying the stored road:"
  diff <(echo "$expected") <(echo "$answers") || true
  tail -5 "$PROFILE/stderr"
fi

cp "$LAYOUT" "$PROFILE/rolled.json"
answers=$("$DEV" --seed 5 --profile "$PROFILE/p" --content "$CONTENT" edit "$PROFILE/rolled.json" - 2>"$PROFILE/stderr" <<'SCRIPT'
call Level31:RoadMapCreator CrearWorld
get Level31:RoadMapCreator mapsName
get Level31:RoadMapCreator BestTime
call Level31:RoadMapCreator ClearAllChild
save
SCRIPT
)
expected='true
["S4Bridge","S4Ramp","S4Sheds","S4Bend","S4Straight","S4Bridge"]
78.0
true
{"changed":false}'
if [[ "$answers" != "$expected" ]]; then
  failures=$((failures + 1))
  echo "rolling in the editor:"
  diff <(echo "$expected") <(echo "$answers") || true
  tail -5 "$PROFILE/stderr"
fi
if grep -q '"children"' "$PROFILE/rolled.json" || ! grep -q '"S4Bend"' "$PROFILE/rolled.json"; then
  failures=$((failures + 1))
  echo "the saved layout holds tiles, or lacks the rolled names"
fi
finish
