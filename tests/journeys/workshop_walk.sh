#!/usr/bin/env bash
# The Workshop: the worker walks up the ramp onto the dock and stops at the shed wall, turns on the keys, and stands
# again when they are let go; the fitter's hands stay on the rail and the turning valve; the crane beam reaches its
# target; the lamp's twist range faces its hook; while the time is frozen the smoke goes on rising and nothing else
# moves; the scenery button turns the placeholders into props. The sky turns, and stands while frozen; the mirror
# ball's reflection is drawn anew.
source "$(dirname "$0")/journey.sh"
draws_offscreen
CONTENT=$(cd "$(dirname "$0")/../../content" && pwd)

"$DEV" --profile "$PROFILE" --content "$CONTENT" drive --scene samples/Workshop - >"$PROFILE/answers" \
  2>"$PROFILE/stderr" <<'SCRIPT' || failures=$((failures + 1))
wait 0.5
get Walker:Transform position
get Toolbox:Transform position
get CrateStack/Crate6:Transform localPosition
key Up down
wait 1.5
get Walker:Transform position
wait 3
get Walker:Transform position
wait 1
get Walker:Transform position
call Walker:CharacterController isGrounded
key Up up
wait 0.2
get Walker:Player state
call Walker/Model:Animator currentState
key Right down
wait 0.5
key Right up
get Walker:Transform eulerAngles
call Fitter/Model:Animator NodePosition '"HandL"'
get LeftHandTarget:Transform position
call Fitter/Model:Animator NodePosition '"HandR"'
get Valve/Grip:Transform position
get Valve/Grip:MeshRenderer enabled
get Jib:Transform position
get JibSwing/JibTarget:Transform position
get Jib:Transform localScale
get Jib/Beam:Transform position
get Lamp:CharacterJoint lowTwistLimit
get Lamp:CharacterJoint highTwistLimit
tap Canvas/Freeze
wait 0.1
call @TimeManager scale
call Smoke:ParticleSystem particleCount
get Valve/Grip:Transform position
wait 1.5
call Smoke:ParticleSystem particleCount
get Valve/Grip:Transform position
tap Canvas/Resume
call @TimeManager scale
tap Canvas/SceneryButton
wait 0.2
tree Scenery
SCRIPT

python3 - "$PROFILE/answers" <<'PY' || failures=$((failures + 1))
import json, math, re, sys
a = [json.loads(line) for line in open(sys.argv[1])]
# One answer a line of the script; the plain commands (wait, key, tap) answer true and are skipped by index.
asked = {1: "start", 2: "toolbox", 3: "crate", 6: "ramp", 8: "dock", 10: "wall", 11: "grounded", 14: "state", 15: "anim", 19: "turned",
         20: "handL", 21: "railTarget", 22: "handR", 23: "grip", 24: "gripShown", 25: "jib", 26: "jibTarget",
         27: "jibScale", 28: "beamMiddle", 29: "low", 30: "high", 33: "frozenScale", 34: "smoke0", 35: "valve0",
         37: "smoke1", 38: "valve1", 40: "scale", 43: "tree"}
v = {name: a[line] for line, name in asked.items()}
problems = []
def check(ok, what):
    if not ok:
        problems.append(what)
d = lambda p, q: math.dist(p, q)
check(v["start"][2] < -4.9 and abs(v["start"][1]) < 0.1, "the walker starts on the ground")
check(abs(v["toolbox"][1] - 0.175) < 1e-3, "the toolbox is set down on the ground")
check(v["crate"] == [1.6, 0.0, 0.8], "the crates stand in a grid")
check(0.3 < v["ramp"][1] < 1.3 and v["ramp"][2] > v["start"][2] + 2, "the walker climbs the ramp")
check(abs(v["dock"][1] - 1.33) < 0.05, "the walker stands on the dock")
check(abs(v["wall"][2] - v["dock"][2]) < 0.01 and v["wall"][2] > 6, "the walker stops at the wall")
check(v["grounded"] is True, "the walker is grounded")
check(v["state"] == "stand" and v["anim"] == "Stand", "letting go stands him")
check(40 < v["turned"][1] < 60, "the right key turns him")
check(d(v["handL"], v["railTarget"]) < 2e-3, "the left hand holds the rail")
check(d(v["handR"], v["grip"]) < 2e-3, "the right hand holds the valve")
check(v["gripShown"] is False, "the goal markers are hidden")
check(abs(d(v["jib"], v["jibTarget"]) - v["jibScale"][2]) < 1e-3, "the beam reaches its target")
middle = [(p + q) / 2 for p, q in zip(v["jib"], v["jibTarget"])]
check(d(middle, v["beamMiddle"]) < 1e-3, "the beam runs from the mast head to its target")
check(abs(v["low"]["limit"] + 60) < 1e-3 and abs(v["high"]["limit"]) < 1e-3, "the lamp's range faces the hook")
check(v["frozenScale"] == 0 and v["scale"] == 1, "freeze and go on")
check(v["smoke1"] != v["smoke0"] and v["smoke1"] > 0, "the smoke moves while frozen")
check(v["valve0"] == v["valve1"], "the valve stands while frozen")
kids = [c["name"] for c in v["tree"]["children"]]
check(not any(re.fullmatch(r"(Tree|Rock)\d+", k) for k in kids) and len(kids) > 0, "the placeholders turned into props")
for p in problems:
    print("workshop:", p)
sys.exit(1 if problems else 0)
PY
# The sky turns while the game runs and stands while it is frozen; the mirror ball's reflection is drawn anew as the
# yard changes, also while frozen (the smoke rises on in it).
"$DEV" --profile "$PROFILE" --content "$CONTENT" drive --scene samples/Workshop - >"$PROFILE/sky" \
  2>"$PROFILE/stderr_sky" <<SCRIPT || failures=$((failures + 1))
wait 0.5
get Sky:SkyBoxRotationControl currentValue
set MirrorBall:RenderSkyboxCubemap saveTexturesPath '"$PROFILE/cube0"'
call MirrorBall:RenderSkyboxCubemap SaveCubemapFaces
key Up down
wait 2
key Up up
get Sky:SkyBoxRotationControl currentValue
set MirrorBall:RenderSkyboxCubemap saveTexturesPath '"$PROFILE/cube1"'
call MirrorBall:RenderSkyboxCubemap SaveCubemapFaces
tap Canvas/Freeze
wait 0.5
get Sky:SkyBoxRotationControl currentValue
set MirrorBall:RenderSkyboxCubemap saveTexturesPath '"$PROFILE/cube2"'
call MirrorBall:RenderSkyboxCubemap SaveCubemapFaces
wait 1
get Sky:SkyBoxRotationControl currentValue
set MirrorBall:RenderSkyboxCubemap saveTexturesPath '"$PROFILE/cube3"'
call MirrorBall:RenderSkyboxCubemap SaveCubemapFaces
SCRIPT
python3 - "$PROFILE/sky" <<'PY' || failures=$((failures + 1))
import json, sys
a = [json.loads(line) for line in open(sys.argv[1])]
playing, moved, frozen, still = a[1], a[7], a[12], a[16]
problems = []
if not moved > playing + 5: problems.append("the sky does not turn (%s, %s)" % (playing, moved))
if frozen != still: problems.append("the sky turns while frozen (%s, %s)" % (frozen, still))
if [a[3], a[9], a[14], a[18]] != [6] * 4: problems.append("cube faces written: %s" % [a[3], a[9], a[14], a[18]])
for p in problems:
    print("workshop:", p)
sys.exit(1 if problems else 0)
PY
# The dock's gate lights the beacon while the walker is in it; the lamp overhead follows him on x and z; the survey
# peg stays at the middle of its three; the crane carries the load it took up; the crates went onto the props'
# layer; the fraction reads reduced.
"$DEV" --profile "$PROFILE" --content "$CONTENT" drive --scene samples/Workshop - >"$PROFILE/gate" \
  2>"$PROFILE/stderr_gate" <<'SCRIPT' || failures=$((failures + 1))
wait 0.5
get DockBeacon:SceneObject activeSelf
get CrateStack/Crate1:SceneObject layer
get Tests:ModNumbers resultNumerator
get Tests:ModNumbers resultDenominator
get JibSwing/JibTarget/CraneLoad:Transform position
get SurveyPeg:Transform position
get Walker:Transform position
get Fitter:Transform position
get JibSwing/JibTarget:Transform position
key Up down
wait 3.2
key Up up
get DockBeacon:SceneObject activeSelf
get WatchLamp:Transform position
get Walker:Transform position
key Down down
wait 2
key Down up
get DockBeacon:SceneObject activeSelf
SCRIPT
python3 - "$PROFILE/gate" <<'PY' || failures=$((failures + 1))
import json, math, sys
a = [json.loads(line) for line in open(sys.argv[1])]
problems = []
def check(ok, what):
    if not ok: problems.append(what)
check(a[1] is False and a[13] is True and a[19] is False, "the beacon lights only while the walker is in the gate")
check(a[2] == 7, "the crates are on the props' layer")
check([a[3], a[4]] == [2, 3], "6/9 reads 2/3")
check(a[5][1] > 1, "the crane holds its load")
middle = [(min(p) + max(p)) / 2 for p in zip(a[7], a[8], a[9])]
check(math.dist(middle, a[6]) < 0.2, "the peg stands at the middle")
check(abs(a[14][0] - a[15][0]) < 1e-3 and abs(a[14][2] - a[15][2]) < 1e-3 and a[14][1] == 6, "the lamp follows")
for p in problems:
    print("workshop:", p)
sys.exit(1 if problems else 0)
PY
faces_differ() {
  local face
  for face in px nx py ny pz nz; do
    cmp -s "$PROFILE/$1/MirrorBall_$face.png" "$PROFILE/$2/MirrorBall_$face.png" || return 0
  done
  return 1
}
faces_differ cube0 cube1 || { failures=$((failures + 1)); echo "workshop: the reflection is not drawn anew"; }
faces_differ cube2 cube3 || { failures=$((failures + 1)); echo "workshop: the reflection stands while frozen"; }
if ((failures)); then tail -n 5 "$PROFILE"/stderr*; fi
finish
