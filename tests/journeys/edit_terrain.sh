#!/usr/bin/env bash
# The terrain and rendering tools in the sample valley: in play the sky turns with game time and stands with it,
# the smoke rises on while time is stopped, and the ground holds what stands on it; in the editor a rock dropped onto
# the terrain lands on its ground, the pad flattens the ground under it, and the saved copy changes only there.
source "$(dirname "$0")/journey.sh"
draws_offscreen
CONTENT=$(cd "$(dirname "$0")/../../content" && pwd)
SAMPLE="$CONTENT/scenes/samples/TerrainSample.json"

drive 0 --scene samples/TerrainSample <<SCRIPT
wait 1
=> true
get Sky:SkyBoxRotationControl currentValue
=> 3.9999988
call @TimeManager SetScale 0
=> true
call Smoke:ParticleSystem Clear
=> true
wait 1
=> true
get Sky:SkyBoxRotationControl currentValue
=> 3.9999988
call Smoke:ParticleSystem particleCount
=> 12
call Valley:Terrain SampleHeight [0,0,0]
=> 0.55
call Valley:TerrainDataViewer FreshData
=> true
get Valley:TerrainDataViewer treeId
=> [0,1]
call Rock:TriangleCounter CountTriangle
=> 576
shot $PROFILE/valley.png
=> true
SCRIPT

# A picture of the whole screen was drawn.
python3 - "$PROFILE/valley.png" <<'PY' || failures=$((failures + 1))
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "no picture"
width, height = struct.unpack(">II", data[16:24])
assert (width, height) == (1280, 720), (width, height)
PY

"$DEV" --profile "$PROFILE/p" --content "$CONTENT" edit "$SAMPLE" - >"$PROFILE/answers" 2>"$PROFILE/stderr" <<SCRIPT
add Rock SetGroundPosition
set Rock:SetGroundPosition groundDetectOffset 40
set Rock:Transform localPosition [-12,20,10]
call Rock:SetGroundPosition SetTOGround
call Valley:Terrain SampleHeight [-12,0,10]
call Pad:TerrainPlaneSetter SetTerrainPlane
remove Rock:SetGroundPosition
save $PROFILE/copy.json
SCRIPT
expected='"Rock:SetGroundPosition"
true
true
[-12.0,1.9654405,10.0]
1.9154401
49
true
{"changed":true}'
if [[ "$(cat "$PROFILE/answers")" != "$expected" ]]; then
  failures=$((failures + 1))
  echo "edit answered:"
  cat "$PROFILE/answers"
  tail -5 "$PROFILE/stderr"
fi
# Only the rock's place, the flattened samples and the pass's progress differ; the shipped file is untouched.
python3 - "$SAMPLE" "$PROFILE/copy.json" <<'PY' || failures=$((failures + 1))
import json, sys
before, after = (json.load(open(path)) for path in sys.argv[1:])
def objects(scene):
    return {o["name"]: o for o in scene["objects"]}
a, b = objects(before), objects(after)
assert a.keys() == b.keys()
changed = sorted(name for name in a if a[name] != b[name])
assert changed == ["Pad", "Rock", "Valley"], changed
terrain = lambda scene: next(c for c in scene["Valley"]["components"] if c["type"] == "Terrain")
moved = [i for i, (x, y) in enumerate(zip(terrain(a)["heights"], terrain(b)["heights"])) if abs(x - y) > 1e-6]
assert len(moved) == 49 and all(abs(terrain(b)["heights"][i] * 12 - 0.55) < 0.001 for i in moved), moved
PY
finish
