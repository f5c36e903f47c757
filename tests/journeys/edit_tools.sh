#!/usr/bin/env bash
# haulyard-dev edit: a designer's script selects by filter and swaps materials, lays children out in a grid and on
# rings, snaps props to the ground and renames in bulk; the saved file changes only there and loads again. A bad line
# stops the script with its line number and leaves the file as it was.
source "$(dirname "$0")/journey.sh"
draws_offscreen
CONTENT=$(cd "$(dirname "$0")/../../content" && pwd)
YARD="$PROFILE/yard.json"

# A yard laid out as the generators write scenes: one blank a level.
python3 - "$YARD" <<'PY'
import json, sys
def thing(name, pos, material=None):
    components = [{"type": "Transform", "localPosition": pos}]
    if material:
        components.append({"type": "MeshRenderer", "mesh": "Cube", "materials": [material]})
    return {"name": name, "components": components}
ground = {"name": "Ground", "components": [
    {"type": "Transform", "localScale": [40, 1, 40]},
    {"type": "MeshRenderer", "mesh": "Plane", "materials": ["GroundDirt"]},
    {"type": "BoxCollider", "center": [0, -1, 0], "size": [10, 2, 10]}]}
rocks = {"name": "Rocks", "children": [thing("Rock (%d)" % i, [i * 3, 4 + i, 6], "GroundGravel") for i in range(1, 4)]}
crates = {"name": "Crates", "children": [thing("Crate", [0, 0, 0], "GroundGravel") for _ in range(5)]
          + [thing("Sign", [0, 0, 0], "ParkMarker")]}
posts = {"name": "Posts", "components": [{"type": "Transform", "localPosition": [-8, 0, 0]}],
         "children": [thing("Post", [0, 0, 0], "ParkMarker") for _ in range(6)]}
kept = thing("Hut", [5, 0, -5], "ParkMarker")
# A copied truck on its own layers, to be stripped to a display model: colliders everywhere, a driver to go.
def part(name, pos, layer, collider=True, children=()):
    made = thing(name, pos, "ParkMarker")
    made["layer"] = layer
    if collider:
        made["components"].append({"type": "BoxCollider"})
    if children:
        made["children"] = list(children)
    return made
truck = part("Truck", [12, 0, 12], 3, children=[part("Wheel", [1, 0, 1], 4), part("Wheel", [-1, 0, 1], 4),
                                                 part("Cab", [0, 1, 1], 3, children=[part("Driver", [0, 0, 0], 3)])])
with open(sys.argv[1], "w") as out:
    json.dump({"objects": [ground, rocks, crates, posts, kept, truck]}, out, indent=1)
PY
cp "$YARD" "$PROFILE/before.json"

# edit STATUS FILE <<'SCRIPT': as drive, for `haulyard-dev edit FILE -`.
edit() {
  local status=$1 file=$2 script commands expected actual got
  script=$(cat)
  commands=$(grep -v '^=> ' <<<"$script" || true)
  expected=$(sed -n 's/^=> //p' <<<"$script")
  set +e
  actual=$("$DEV" --profile "$PROFILE/p" --content "$CONTENT" edit "$file" - <<<"$commands" 2>"$PROFILE/stderr")
  got=$?
  set -e
  rm -rf "$PROFILE/p"
  if [[ "$actual" != "$expected" || $got != "$status" ]]; then
    failures=$((failures + 1))
    echo "edit step failed (status $got, expected $status)"
    diff <(echo "$expected") <(echo "$actual") || true
    tail -20 "$PROFILE/stderr"
  fi
}

edit 0 "$YARD" <<SCRIPT
# Crates turn to dirt, the sign among them stays as it is.
add Crates SceneObjectSelector
=> "Crates:SceneObjectSelector"
add Crates SelectorNameCondition
=> "Crates:SelectorNameCondition"
add Crates SelectorRendererCondition
=> "Crates:SelectorRendererCondition"
get Crates:SceneObjectSelector targetTypeName
=> "MeshRenderer"
set Crates:SelectorNameCondition selfExpectWords '["crate"]'
=> true
call Crates:SelectorNameCondition CullResultWithResearch
=> true
set Crates:SelectorRendererCondition expectMaterials '["GroundGravel"]'
=> true
call Crates:SelectorRendererCondition CullResult
=> true
get Crates:SceneObjectSelector results
=> ["Crates/Crate:MeshRenderer","Crates/Crate:MeshRenderer","Crates/Crate:MeshRenderer","Crates/Crate:MeshRenderer","Crates/Crate:MeshRenderer"]
add Crates MaterialReplace
=> "Crates:MaterialReplace"
set Crates:MaterialReplace oldMaterials '["GroundGravel"]'
=> true
set Crates:MaterialReplace newMaterials '["GroundDirt"]'
=> true
call Crates:MaterialReplace Replace
=> true
# A grid of three columns, two metres apart; the sign joins it.
add Crates GridSetPosition
=> "Crates:GridSetPosition"
set Crates:GridSetPosition offset [2,0,2]
=> true
set Crates:GridSetPosition columnCount 3
=> true
set Crates:GridSetPosition executeInEditModeFlag true
=> true
frame
=> true
# Six posts on two rings: two on the first, four on the second.
add Posts SetPositionCircles
=> "Posts:SetPositionCircles"
set Posts:SetPositionCircles circleElementInitCount 2
=> true
set Posts:SetPositionCircles circleElementCountOffset 2
=> true
set Posts:SetPositionCircles radiuSetting [2,0,0]
=> true
set Posts:SetPositionCircles radiuSettingBetweenCircle [2,0,0]
=> true
call Posts:SetPositionCircles SetElementPosition
=> true
# Rocks dropped onto the ground and their copy numbers trimmed.
add "Rock (1)" SetGroundPosition
=> "Rocks/Rock (1):SetGroundPosition"
set "Rock (1):SetGroundPosition" groundDetectOffset 20
=> true
call "Rock (1):SetGroundPosition" SetTOGround
=> [3.0,0.05,6.0]
add "Rock (2)" SetGroundPosition
=> "Rocks/Rock (2):SetGroundPosition"
set "Rock (2):SetGroundPosition" groundDetectOffset 20
=> true
call "Rock (2):SetGroundPosition" SetTOGround
=> [6.0,0.050000954,6.0]
add "Rock (1)" MultipleRename
=> "Rocks/Rock (1):MultipleRename"
call "Rock (1):MultipleRename" RenameWithTrimDuplicationTrail
=> true
add "Rock (2)" MultipleRename
=> "Rocks/Rock (2):MultipleRename"
call "Rock (2):MultipleRename" RenameWithTrimDuplicationTrail
=> true
# The truck's tags and layers are recorded by name; then it is stripped to a display model: no collider anywhere,
# and the driver gone.
add Truck TagsAndLayersFixer
=> "Truck:TagsAndLayersFixer"
set Truck:TagsAndLayersFixer roots '["Truck"]'
=> true
call Truck:TagsAndLayersFixer CacheTagsAndLayers
=> true
add Truck CreateDisplayCar
=> "Truck:CreateDisplayCar"
set Truck:CreateDisplayCar childComponents '["Collider"]'
=> true
set Truck:CreateDisplayCar objlist '["Truck/Cab/Driver"]'
=> true
call Truck:CreateDisplayCar GetObjectPath
=> true
get Truck:CreateDisplayCar deletedObjectPaths
=> ["Cab/Driver"]
call Truck:CreateDisplayCar CreateDisplayObj
=> true
remove Truck:CreateDisplayCar
=> true
shot $PROFILE/tools.png
=> true
# The tools have done their work and leave the scene.
remove Crates:MaterialReplace
=> true
remove Crates:SelectorRendererCondition
=> true
remove Crates:SelectorNameCondition
=> true
remove Crates:SceneObjectSelector
=> true
remove Crates:GridSetPosition
=> true
remove Posts:SetPositionCircles
=> true
remove Rocks/Rock#0:SetGroundPosition
=> true
remove Rocks/Rock#0:MultipleRename
=> true
remove Rocks/Rock#1:SetGroundPosition
=> true
remove Rocks/Rock#1:MultipleRename
=> true
save
=> {"changed":true}
SCRIPT

# The file changed only where the tools worked: materials, places and names; the ground and the hut are as written.
python3 - "$PROFILE/before.json" "$YARD" <<'PY' || failures=$((failures + 1))
import json, sys
before, after = (json.load(open(p)) for p in sys.argv[1:])
changes = []
def walk(a, b, path):
    if isinstance(a, dict) and isinstance(b, dict):
        for k in sorted(set(a) | set(b)):
            walk(a.get(k), b.get(k), path + "/" + k)
    elif isinstance(a, list) and isinstance(b, list) and len(a) == len(b):
        for i, (x, y) in enumerate(zip(a, b)):
            walk(x, y, path + "/%d" % i)
    elif a != b:
        changes.append(path)
walk(before, after, "")
rocks = {c for c in changes if c.startswith("/objects/1/")}
crates = {c for c in changes if c.startswith("/objects/2/")}
posts = {c for c in changes if c.startswith("/objects/3/")}
problems = []
if any(c.startswith(("/objects/0/", "/objects/4/")) for c in changes): problems.append("ground or hut changed")
if after["objects"][1]["children"][2] != before["objects"][1]["children"][2]: problems.append("rock 3 was touched")
names = [c["name"] for c in after["objects"][1]["children"]]
if names != ["Rock", "Rock", "Rock (3)"]: problems.append("names %s" % names)
mats = [c["components"][1]["materials"][0] for c in after["objects"][2]["children"]]
if mats != ["GroundDirt"] * 5 + ["ParkMarker"]: problems.append("materials %s" % mats)
places = [[round(v, 3) for v in c["components"][0]["localPosition"]] for c in after["objects"][2]["children"]]
if places != [[0, 0, 0], [2, 0, 0], [4, 0, 0], [0, 0, 2], [2, 0, 2], [4, 0, 2]]: problems.append("grid %s" % places)
radii = [round((p[0] ** 2 + p[2] ** 2) ** 0.5, 3) for p in
         (c["components"][0]["localPosition"] for c in after["objects"][3]["children"])]
if radii != [2, 2, 4, 4, 4, 4]: problems.append("rings %s" % radii)
truck = after["objects"][5]
def all_of(o):
    yield o
    for c in o.get("children", []): yield from all_of(c)
kinds = sorted({c["type"] for o in all_of(truck) for c in o["components"]})
if kinds != ["MeshRenderer", "TagsAndLayersFixer", "Transform"]: problems.append("truck components %s" % kinds)
if [o["name"] for o in all_of(truck)] != ["Truck", "Wheel", "Wheel", "Cab"]: problems.append("driver kept")
if after["objects"][3]["components"] != before["objects"][3]["components"]: problems.append("posts root moved")
if problems:
    print("saved file:", "; ".join(problems)); sys.exit(1)
PY
# Unchanged parts keep their text: the ground's lines are as the generator wrote them.
if ! diff <(sed '/"Rocks"/q' "$PROFILE/before.json") <(sed '/"Rocks"/q' "$YARD"); then
  failures=$((failures + 1))
  echo "the ground's text changed"
fi
[[ -s "$PROFILE/tools.png" ]] || { failures=$((failures + 1)); echo "no screenshot"; }

# The saved file loads; a second save of an unchanged scene changes nothing.
cp "$YARD" "$PROFILE/saved.json"
edit 0 "$YARD" <<'SCRIPT'
get Crates/Crate#4:Transform localPosition
=> [2.0,0.0,2.0]
get Crates/Sign:MeshRenderer materials
=> ["ParkMarker"]
save
=> {"changed":false}
SCRIPT
cmp -s "$YARD" "$PROFILE/saved.json" || { failures=$((failures + 1)); echo "an unchanged save rewrote the file"; }

# A bad line stops the script with its number, and nothing is written, not even what an earlier line saved.
for bad in 'get NoSuchThing:Transform localPosition' 'add Crates NoSuchTool' 'set Crates:Transform noSuchField 1' \
  'call Crates:Transform NoSuchOperation'; do
  set +e
  answers=$(printf 'set Crates:Transform localPosition [9,9,9]\nsave\n%s\nsave\n' "$bad" |
    "$DEV" --profile "$PROFILE/p" --content "$CONTENT" edit "$YARD" - 2>"$PROFILE/stderr")
  got=$?
  set -e
  rm -rf "$PROFILE/p"
  last=$(tail -1 <<<"$answers")
  if [[ $got != 1 || $(wc -l <<<"$answers") != 3 || "$last" != '{"error":"line 3: '* ]]; then
    failures=$((failures + 1))
    echo "$bad: status $got, answers:"
    echo "$answers"
  fi
  cmp -s "$YARD" "$PROFILE/saved.json" || { failures=$((failures + 1)); echo "$bad: the file changed"; }
done
# The sample yard holds the edit-time tools set up as a designer leaves them: each pass runs from its own settings.
cp "$CONTENT/scenes/samples/ToolYard.json" "$PROFILE/toolyard.json"
edit 0 "$PROFILE/toolyard.json" <<SCRIPT
call Crates:SelectorNameCondition CullResultWithResearch
=> true
call Crates:SelectorRendererCondition CullResult
=> true
call Crates:SelectorMeshFilterCondition CullResult
=> true
call Crates:SelectorComponentCondition CullResult
=> true
call Crates:SelectorTagAndLayerCondition CullResult
=> true
call Crates:SelectorTransformCondition CullTranformLocalPositionY
=> true
get Crates:SceneObjectSelector results
=> ["Crates/Crate:MeshRenderer","Crates/Crate:MeshRenderer","Crates/Crate:MeshRenderer","Crates/Crate:MeshRenderer"]
call Crates:MaterialReplace Replace
=> true
get "Crates/Crate (2):MeshRenderer" materials
=> ["GroundGravel"]
call Board:SelectorTextCondition CullResultWithResearch
=> true
get Board:SceneObjectSelector results
=> ["Board/Title:Text"]
call Board/Pictures:SelectorImageCondition CullResultWithResearch
=> true
get Board/Pictures:SceneObjectSelector results
=> ["Board/Badge:Image"]
call DisplayTruck:TagsAndLayersFixer CacheTagsAndLayers
=> true
call DisplayTruck:CreateDisplayCar CreateDisplayObj
=> true
call DisplayTruck:MultipleRename RenameObject
=> true
call "Rock (1):MultipleRename" RenameWithTrimDuplicationTrail
=> true
call Shelf:AnchorLocalPosition SetToAnchorPositionWithoutChangeChildren
=> true
get Shelf/Box:Transform position
=> [-8.0,1.0,-4.0]
get Nearest:LineMathfTestDemo resultPosition
=> [0.0,0.0,0.0]
shot $PROFILE/toolyard.png
=> true
get Nearest:LineMathfTestDemo resultPosition
=> [1.0000002,0.5,-6.0]
save
=> {"changed":true}
SCRIPT
# The stripped truck was saved without its colliders and driver, under its display name, and the file loads again.
edit 0 "$PROFILE/toolyard.json" <<'SCRIPT'
tree DisplayTruck_Display
=> {"name":"DisplayTruck_Display","active":true,"components":["Transform","MeshRenderer","CreateDisplayCar","TagsAndLayersFixer","MultipleRename"],"children":[{"name":"WheelL","active":true,"components":["Transform","MeshRenderer"],"children":[]},{"name":"WheelR","active":true,"components":["Transform","MeshRenderer"],"children":[]},{"name":"Cab","active":true,"components":["Transform","MeshRenderer"],"children":[]}]}
get "Crates/Crate#3:MeshRenderer" materials
=> ["GroundDirt"]
get Rocks/Rock:SceneObject name
=> "Rock"
SCRIPT
# The project's layers are numbered anew (the vehicle and wheel layers change places): the truck's recorded layer
# names put every part back on the layer of its name, and nothing else in the file changes.
RENUMBERED="$PROFILE/renumbered"
mkdir -p "$RENUMBERED/data"
for entry in "$CONTENT"/*; do [[ $(basename "$entry") == data ]] || ln -s "$entry" "$RENUMBERED/"; done
for entry in "$CONTENT"/data/*; do [[ $(basename "$entry") == layers.json ]] || ln -s "$entry" "$RENUMBERED/data/"; done
python3 - "$CONTENT/data/layers.json" "$RENUMBERED/data/layers.json" <<'PY'
import json, sys
names = json.load(open(sys.argv[1]))
a, b = names.index("Vehicle"), names.index("Wheel")
names[a], names[b] = names[b], names[a]
json.dump(names, open(sys.argv[2], "w"), indent=1)
PY
cp "$YARD" "$PROFILE/before_layers.json"
set +e
answers=$(printf 'call Truck:TagsAndLayersFixer UseCacheTagsAndLayers\nsave\n' |
  "$DEV" --profile "$PROFILE/p" --content "$RENUMBERED" edit "$YARD" - 2>"$PROFILE/stderr")
got=$?
set -e
rm -rf "$PROFILE/p"
if [[ $got != 0 || "$answers" != $'true\n{"changed":true}' ]]; then
  failures=$((failures + 1))
  echo "restoring layers: status $got, answers: $answers"
  tail -5 "$PROFILE/stderr"
fi
python3 - "$PROFILE/before_layers.json" "$YARD" "$RENUMBERED/data/layers.json" <<'PY' || failures=$((failures + 1))
import json, sys
before, after = (json.load(open(p)) for p in sys.argv[1:3])
names = json.load(open(sys.argv[3]))
def all_of(o):
    yield o
    for c in o.get("children", []): yield from all_of(c)
layers = [(o["name"], names[o.get("layer", 0)]) for o in all_of(after["objects"][5])]
want = [("Truck", "Vehicle"), ("Wheel", "Wheel"), ("Wheel", "Wheel"), ("Cab", "Vehicle")]
problems = [] if layers == want else ["layers %s" % layers]
for o in all_of(before["objects"][5]): o.pop("layer", None)
for o in all_of(after["objects"][5]): o.pop("layer", None)
if before != after: problems.append("more than the layers changed")
if problems:
    print("restored file:", "; ".join(problems)); sys.exit(1)
PY
finish
