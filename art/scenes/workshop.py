"""Writes content/scenes/samples/Workshop.json: the yard workshop where the level designer's run-time tools are seen
at work. A worker walks by the axes (arrows or WASD, or the on-screen pedals and wheel), climbs a ramp onto a loading
dock and stops at the shed wall; a fitter keeps one hand pinned to a rail and turns a valve with the other; a crane
beam follows its swinging target and carries the load it took up; a lamp hangs from a hook on a twist-limited joint;
a gate on the dock lights a beacon while the walker is in it; a lamp high up follows him across the yard.
Run from the repository's root: python3 art/scenes/workshop.py"""
import json
import math

WORKER = "models/machines/worker.glb"


def r(values):
    return [round(v, 4) for v in values]


def box(name, position, size, euler=(0, 0, 0), material="GroundGravel", layer=1, colour=None, collider=True):
    """A block that is drawn (and collides): a unit cube scaled to `size`."""
    renderer = {"type": "MeshRenderer", "mesh": "Cube", "materials": [material]}
    if colour:
        renderer["properties"] = [{"name": "color", "color": list(colour)}]
    components = [{"type": "Transform", "localPosition": r(position), "localEulerAngles": r(euler),
                   "localScale": r(size)}, renderer]
    if collider:
        components.append({"type": "BoxCollider"})
    return {"name": name, "layer": layer, "components": components}


def point(name, position):
    """A place with nothing drawn: a bend hint."""
    return {"name": name, "components": [{"type": "Transform", "localPosition": r(position)}]}


def marker(name, position, colour=(1, 0.76, 0.1, 1), size=0.08):
    """A small ball that shows where a target is; the limb control hides its own at start."""
    return {"name": name, "components": [
        {"type": "Transform", "localPosition": r(position), "localScale": [size, size, size]},
        {"type": "MeshRenderer", "mesh": "Sphere", "materials": ["ParkMarker"],
         "properties": [{"name": "color", "color": list(colour)}]}]}


def figure(name, position, yaw, default, extra=(), children=()):
    """A worker: the object that walks, over "Model", the skinned body with its animator."""
    limbs = [{"upper": "Thigh" + s, "lower": "Shin" + s, "end": "Foot" + s} for s in "LR"]
    limbs += [{"upper": "Arm" + s, "lower": "ForeArm" + s, "end": "Hand" + s} for s in "LR"]
    model = {"name": "Model", "components": [
        {"type": "Transform"},
        {"type": "MeshRenderer", "model": WORKER, "mesh": "Body"},
        {"type": "Animator", "model": WORKER, "mesh": "Body", "defaultState": default, "crossFadeSeconds": 0.2,
         "states": [{"name": "Stand", "clip": "Stand"}, {"name": "Walk", "clip": "Walk", "speed": 1.6}],
         "limbs": limbs}] + list(extra)}
    return {"name": name, "layer": 0, "components": [
        {"type": "Transform", "localPosition": r(position), "localEulerAngles": [0, yaw, 0]}],
        "children": [model] + list(children)}


def button(name, caption, icon, x, action):
    """A round button at the top right, `x` pixels from the edge, with an icon and a caption under it."""
    return {"name": name, "components": [
        {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "anchoredPosition": [x, -40],
         "sizeDelta": [96, 96], "pivot": [1, 1]},
        {"type": "Image", "sprite": "textures/ui/controls/round_button.svg", "color": [0.1176, 0.1373, 0.1647, 0.88]},
        {"type": "Button", "onClick": [{"target": ":AudioSource", "operation": "Play"}, action]},
        {"type": "ButtonScaleTween", "scaleTarget": [1.12, 1.12, 1.12], "tweenTime": 0.1},
        {"type": "AudioSource", "clip": "Click"}],
        "children": [
            {"name": "Icon", "components": [
                {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [96, 96]},
                {"type": "Text", "text": icon, "fontSize": 48, "font": "icons", "alignment": "MiddleCenter",
                 "raycastTarget": False, "color": [1, 1, 1, 1]}]},
            {"name": "Caption", "components": [
                {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "anchoredPosition": [0, -6],
                 "sizeDelta": [160, 28], "pivot": [0.5, 1]},
                {"type": "Text", "text": caption, "fontSize": 20, "font": "condensed-bold",
                 "alignment": "MiddleCenter", "raycastTarget": False, "color": [1, 1, 1, 1]}]}]}


objects = [
    {"name": "AudioManager", "components": [{"type": "AudioManager"}]},
    {"name": "Camera", "components": [
        {"type": "Transform", "localPosition": [1.0, 7.5, -15.5], "localEulerAngles": [22, -4, 0]},
        {"type": "Camera", "fieldOfView": 50, "farClipPlane": 300}]},
    {"name": "Sun", "components": [{"type": "Transform", "localPosition": [0, 20, 0], "localEulerAngles": [50, 140, 0]},
                                   {"type": "Light", "kind": "Directional", "color": [1, 0.95, 0.84, 1],
                                    "intensity": 2.2, "shadowDistance": 40}]},
    {"name": "Sky", "components": [{"type": "Transform"},
                                   {"type": "Sky", "topColor": [0.33, 0.56, 0.9, 1], "horizonColor": [0.78, 0.86, 0.94, 1],
                                    "groundColor": [0.5, 0.46, 0.4, 1], "ambientIntensity": 0.85, "fogStart": 60,
                                    "fogEnd": 220, "material": "SkyClouds"},
                                   # Faster than a real sky, so that the clouds are seen to move in a few seconds.
                                   {"type": "SkyBoxRotationControl", "detectRenderSettingSkybox": True, "speed": 4}]},
    # The game's clock: the FREEZE button holds it at 0, as a pause does.
    {"name": "Time", "components": [{"type": "TimeManager"}]},
    {"name": "Ground", "layer": 1, "components": [
        {"type": "Transform", "localScale": [24, 1, 24]},
        {"type": "MeshRenderer", "mesh": "Plane", "materials": ["GroundDirt"], "castShadows": False},
        {"type": "BoxCollider", "center": [0, -1, 0], "size": [10, 2, 10]}]},
]

# The walker's way: a 15 degree ramp onto a loading dock that ends at the shed wall.
RAMP_X, RAMP_Z0, RAMP_DEG, RAMP_LEN, THICK = -3.0, -2.0, 15.0, 5.0, 0.6
a = math.radians(RAMP_DEG)
rise = RAMP_LEN * math.sin(a)
top = (RAMP_X, RAMP_LEN / 2 * math.sin(a), RAMP_Z0 + RAMP_LEN / 2 * math.cos(a))
normal = (0, math.cos(a), -math.sin(a))
objects.append(box("Ramp", [t - n * THICK / 2 for t, n in zip(top, normal)], (3, THICK, RAMP_LEN), (-RAMP_DEG, 0, 0),
                   colour=(0.72, 0.7, 0.66, 1)))
dock_z0 = RAMP_Z0 + RAMP_LEN * math.cos(a)
objects.append(box("Dock", (RAMP_X, rise / 2, dock_z0 + 2), (3, rise, 4), colour=(0.6, 0.6, 0.58, 1)))
objects.append(box("ShedWall", (RAMP_X + 1, 2.2, dock_z0 + 4.25), (9, 4.4, 0.5), colour=(0.75, 0.32, 0.18, 1)))
objects.append(box("ShedRoof", (RAMP_X + 1, 4.5, dock_z0 + 5.5), (9.6, 0.2, 3), colour=(0.3, 0.32, 0.35, 1)))

# The walker, on foot at the foot of the ramp, facing up it.
walker = figure("Walker", (RAMP_X, 0, -5), 0, "Stand", extra=[
    {"type": "AnimatorStatePreview", "stateList": ["Stand", "Walk"], "animationClips": ["Stand", "Walk"],
     "targetAnimator": ":Animator", "crossfadeTime": 0.3}])
walker["components"] += [
    {"type": "CharacterController", "center": [0, 0.9, 0], "height": 1.8, "radius": 0.3, "stepOffset": 0.25},
    {"type": "Player", "animator": "Model:Animator", "body": "Model", "speed": 3},
    # A body for triggers to meet: the controller looks through colliders on its own object.
    {"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.3, "height": 1.8},
    {"type": "RigidBody", "isKinematic": True}]
objects.append(walker)

# A gate on the dock: when the walker steps through, the beacon on the shed wall lights; when he leaves, it goes out.
beacon = box("DockBeacon", (RAMP_X + 1.2, 3.2, dock_z0 + 3.88), (0.6, 0.6, 0.25), material="ParkMarker",
             collider=False, colour=(1.0, 0.55, 0.05, 1))
beacon["active"] = False
objects.append(beacon)
objects.append({"name": "DockGate", "layer": 6, "components": [
    {"type": "Transform", "localPosition": r((RAMP_X, rise + 0.9, dock_z0 + 1.5))},
    {"type": "BoxCollider", "isTrigger": True, "size": [3, 1.8, 1]},
    {"type": "ColliderTriggerChecker", "colliderType": "OnlyCollider", "specialName": "Walker",
     "useSpecialNameAsKeyWord": False,
     "triggerInAction": [{"target": "../DockBeacon", "operation": "SetActive", "argument": True}],
     "triggerExitAction": [{"target": "../DockBeacon", "operation": "SetActive", "argument": False}]}]})

# A work lamp high over the yard that follows the walker across it (on x and z; it keeps its own height), and a
# survey peg kept at the middle of the walker, the fitter and the crane's target.
objects.append({"name": "WatchLamp", "components": [
    {"type": "Transform", "localPosition": [RAMP_X, 6, -5], "localScale": [0.5, 0.25, 0.5]},
    {"type": "MeshRenderer", "mesh": "Cube", "materials": ["GroundGravel"],
     "properties": [{"name": "color", "color": [1.0, 0.76, 0.1, 1]}]},
    {"type": "TransformTrack", "targetTrackPositionTransform": "../Walker", "currentPositionTransform": "",
     "trackPositionFlag": [1, 0, 1]}]})

# The fitter at the valve, facing the camera: the left hand (on the world's +x side, as he turns round) holds the
# rail, the right turns the wheel.
FX, FZ = 3.0, 1.0
valve_centre = (FX - 0.28, 1.2, FZ - 0.28)
objects.append(box("Rail", (FX + 0.25, 1.02, FZ - 0.34), (0.9, 0.06, 0.06), collider=False, colour=(0.95, 0.8, 0.1, 1)))
for i, x in enumerate((FX + 0.65, FX - 0.15)):
    objects.append(box(f"RailPost{i + 1}", (x, 0.5, FZ - 0.34), (0.06, 1.0, 0.06), collider=False,
                       colour=(0.95, 0.8, 0.1, 1)))
objects.append(box("Pipe", (valve_centre[0], 0.6, valve_centre[2] - 0.12), (0.12, 1.2, 0.12), colour=(0.25, 0.45, 0.3, 1)))
objects.append({"name": "Valve", "components": [
    {"type": "Transform", "localPosition": r(valve_centre)},
    {"type": "AutoRotation", "axis": "Z", "autoRotationSpeed": 90, "limit": [0, 360]}],
    "children": [box("Wheel", (0, 0, -0.02), (0.26, 0.26, 0.03), collider=False, colour=(0.8, 0.12, 0.1, 1)),
                 marker("Grip", (0.1, 0, 0))]})
fitter_targets = [
    marker("LeftHandTarget", (FX + 0.3, 1.08, FZ - 0.3)),
    point("LeftElbowHint", (FX + 0.8, 1.2, FZ + 0.4)),
    point("RightElbowHint", (FX - 0.8, 1.2, FZ + 0.4)),
]
objects += fitter_targets
ik = {"type": "AnimatorIKControl", "animator": ":Animator",
      "iKConfigures": [
          {"ikActive": True, "targetIk": "LeftHand", "targetTransform": "../../LeftHandTarget", "rotationIk": False},
          {"ikActive": True, "targetIk": "RightHand", "targetTransform": "../../Valve/Grip", "rotationIk": False}],
      "iKHintConfigures": [
          {"ikActive": True, "targetIkHint": "LeftElbow", "targetTransform": "../../LeftElbowHint"},
          {"ikActive": True, "targetIkHint": "RightElbow", "targetTransform": "../../RightElbowHint"}]}
objects.append(figure("Fitter", (FX, 0, FZ), 180, "Stand", extra=[ik]))

# The crane: a beam from the mast head that follows a target swinging round below it (the target moves first in
# each frame, so the beam is never a frame behind).
CX, CZ = 7.0, 4.0
objects.append(box("Mast", (CX, 1.75, CZ), (0.3, 3.5, 0.3), colour=(1.0, 0.76, 0.1, 1)))
objects.append({"name": "JibSwing", "components": [
    {"type": "Transform", "localPosition": [CX, 1.6, CZ]},
    {"type": "AutoRotation", "axis": "Y", "autoRotationSpeed": 40, "limit": [0, 360]}],
    "children": [marker("JibTarget", (2.6, 0, 0), size=0.3)]})
objects.append({"name": "Jib", "components": [
    {"type": "Transform", "localPosition": [CX, 3.5, CZ]},
    {"type": "LineItemTrack", "rootItem": "", "targetDot": "../JibSwing/JibTarget", "unitLength": 1}],
    "children": [box("Beam", (0, 0, 0.5), (0.16, 0.16, 1), collider=False, colour=(0.2, 0.2, 0.22, 1))]})
# A load that the crane picks up as play starts: it is hung under the swinging target, keeping its place.
objects.append(box("CraneLoad", (CX + 2.6, 1.2, CZ), (0.5, 0.4, 0.5), collider=False, colour=(0.62, 0.45, 0.25, 1)))
objects[-1]["components"].append({"type": "SetParentTransform", "targetParent": "../JibSwing/JibTarget"})
objects.append({"name": "SurveyPeg", "components": [
    {"type": "Transform", "localScale": [0.3, 0.3, 0.3]},
    {"type": "MeshRenderer", "mesh": "Sphere", "materials": ["ParkMarker"],
     "properties": [{"name": "color", "color": [0.2, 0.8, 1.0, 1]}]},
    {"type": "TransformCenterPositionTrack", "centerTransform": "",
     "itemList": ["../Walker", "../Fitter", "../JibSwing/JibTarget"]}]})

# A work lamp on a twist-limited joint under a hook on a gantry; the twist range turns to face the hook.
for i, x in enumerate((-8.2, -5.8)):
    objects.append(box(f"GantryPost{i + 1}", (x, 1.7, 2), (0.15, 3.4, 0.15), colour=(1.0, 0.76, 0.1, 1)))
objects.append(box("GantryBeam", (-7, 3.45, 2), (2.55, 0.15, 0.15), collider=False, colour=(1.0, 0.76, 0.1, 1)))
objects.append({"name": "Hook", "components": [
    {"type": "Transform", "localPosition": [-7, 3.27, 2], "localEulerAngles": [0, 30, 0], "localScale": [0.12, 0.2, 0.12]},
    {"type": "MeshRenderer", "mesh": "Cube", "materials": ["GroundGravel"],
     "properties": [{"name": "color", "color": [0.2, 0.2, 0.22, 1]}]},
    {"type": "BoxCollider"},
    {"type": "RigidBody", "isKinematic": True}]})
objects.append({"name": "Lamp", "components": [
    {"type": "Transform", "localPosition": [-7, 2.72, 2]},
    {"type": "RigidBody", "mass": 4},
    {"type": "CapsuleCollider", "radius": 0.12, "height": 0.6},
    {"type": "CharacterJoint", "connectedBody": "../Hook:RigidBody", "anchor": [0, 0.45, 0], "axis": [0, 1, 0],
     "swingAxis": [1, 0, 0], "lowTwistLimit": {"limit": -20}, "highTwistLimit": {"limit": 40}},
    {"type": "TwistLimitAdjust", "targetJoint": ":CharacterJoint"}],
    "children": [{"name": "Shade", "components": [
        {"type": "Transform", "localScale": [0.22, 0.6, 0.22]},
        {"type": "MeshRenderer", "mesh": "Cube", "materials": ["GroundGravel"],
         "properties": [{"name": "color", "color": [1.0, 0.76, 0.1, 1]}]}]}]})

# A mirror ball by the shed: its probe redraws the yard round it every few frames, so the walker and the turning
# valve show in it. The probe's camera leaves the ball's own layer (9) out.
objects.append({"name": "MirrorBall", "layer": 9, "components": [
    {"type": "Transform", "localPosition": [0.6, 0.9, 4.2], "localScale": [1.6, 1.6, 1.6]},
    {"type": "MeshRenderer", "mesh": "Sphere", "materials": ["MirrorChrome"]},
    {"type": "RenderSkyboxCubemap", "useRealtimeReflection": True, "frameCountInterval": 10, "textureSize": 128,
     "renderCamera": "ProbeCamera:Camera", "targetMaterials": ["MirrorChrome"], "targetProprotyNames": ["reflection"]}],
    "children": [{"name": "ProbeCamera", "components": [
        {"type": "Transform"},
        {"type": "Camera", "enabled": False, "nearClipPlane": 0.1, "farClipPlane": 200, "cullingMask": -1 ^ (1 << 9)}]}]})

# Smoke from the shed's stove pipe: stepped on real time, so it rises on while the game's time is frozen.
objects.append(box("StovePipe", (RAMP_X + 4.5, 5.1, dock_z0 + 5.6), (0.25, 1.2, 0.25), collider=False,
                   colour=(0.2, 0.2, 0.22, 1)))
objects.append({"name": "Smoke", "components": [
    {"type": "Transform", "localPosition": r((RAMP_X + 4.5, 5.75, dock_z0 + 5.6))},
    {"type": "ParticleSystem", "emissionRate": 12, "lifetime": 3, "speed": 1.4, "coneAngle": 14, "startSize": 0.35,
     "endSize": 1.8, "startColor": [0.3, 0.3, 0.32, 0.75], "endColor": [0.6, 0.6, 0.62, 0], "gravity": [0.3, 0.4, 0],
     "drag": 0.5},
    {"type": "RealTimeParticle"}]})

# A scenery group behind the yard: rock and tree placeholders that the SCENERY button turns into the first map's
# props (some into nothing, as the skin's density draws).
placeholders = []
for i in range(8):
    kind = "Tree" if i % 2 == 0 else "Rock"
    placeholders.append({"name": f"{kind}{i + 1}", "components": [
        {"type": "Transform", "localPosition": [round(-26 + i * 7.4, 2), 0, round(26 + (i % 3) * 4, 2)],
         "localEulerAngles": [0, i * 47 % 360, 0]},
        {"type": "ItemSkin", "itemType": kind},
        {"type": "SceneryBrushObject"}]})
objects.append({"name": "Scenery", "components": [
    {"type": "Transform"}, {"type": "SceneryBrushGroup", "groupName": "Back fence"},
    {"type": "SceneryBrushObjectContainer"}], "children": placeholders})

# Yard dressing laid out by the layout tools as play starts: crates in a grid, each turned a little at random, a ring
# of cones round a heap, and a toolbox set down on the ground.
crates = [box(f"Crate{i + 1}", (0, 0.3, 0), (0.6, 0.6, 0.6), colour=(0.62, 0.45, 0.25, 1)) for i in range(6)]
for crate in crates:
    crate["components"].append({"type": "TransformAdjustRandom", "targetProperties": "Rotaition",
                                "randomStartValue": [0, -25, 0], "randomEndValue": [0, 25, 0]})
objects.append({"name": "CrateStack", "components": [
    {"type": "Transform", "localPosition": [-11, 0, 5.5]},
    {"type": "GridSetPosition", "targetRoot": "", "columnCount": 3, "rowCount": 2, "offset": [0.8, 0, 0.8]},
    # The crates come from the generator on the ground layer; play puts them, with their stack, on the props' layer.
    {"type": "SetObjectLayer", "targetlayerName": "Prop"}],
    "children": crates})
cone = "models/props/shared/traffic_cone.glb"
objects.append({"name": "ConeRing", "components": [
    {"type": "Transform", "localPosition": [-8.5, 0, -2.5]},
    {"type": "SetPositionCircles", "targetRoot": "", "circleElementInitCount": 8, "radiuSetting": [1.6, 0, 0]}],
    "children": [{"name": f"Cone{i + 1}", "components": [
        {"type": "Transform"}, {"type": "MeshRenderer", "model": cone, "mesh": "body"}]} for i in range(8)]})
objects.append({"name": "Heap", "layer": 7, "components": [
    {"type": "Transform", "localPosition": [-8.5, 0, -2.5], "localScale": [0.4, 0.4, 0.4]},
    {"type": "MeshRenderer", "model": "models/props/shared/gravel_heap.glb", "mesh": "body"}]})
toolbox = box("Toolbox", (4.6, 2.5, -2.6), (0.6, 0.35, 0.35), colour=(0.8, 0.12, 0.1, 1))
toolbox["components"].append({"type": "SetGroundPosition", "groundDetectOffset": 5, "upOffset": 0.175,
                              "setTOGroundStart": True})
objects.append(toolbox)

# Start-up helpers and test components.
objects.append({"name": "Preload", "components": [
    {"type": "TemplateItemPreload", "delayTime": 0.5, "itemLoadInterval": 0.5, "destroyObjectWhenFinish": True,
     "templateItemList": ["roads/props/scene1/SiteHut", "", "roads/props/scene1/CliffBlock"]}]})
objects.append({"name": "Tests", "components": [
    {"type": "LoadAD", "loadAdSceneNames": ["Workshop"]},
    {"type": "Test02", "obj": "../Walker"},
    # A fraction reduced for showing, as the inspector does: 6/9 reads 2/3.
    {"type": "ModNumbers", "numerator": 6, "denominator": 9}]})

objects.append({"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "matchWidthOrHeight": 1},
                                                 {"type": "RectTransform"}],
                "children": [{"template": "controls/DriveControls", "name": "DriveControls"},
                             button("Freeze", "FREEZE", "\ue034", -40,
                                    {"target": "../../Time:TimeManager", "operation": "AddLockTimeFreezeItem",
                                     "object": ":Button"}),
                             button("Resume", "GO ON", "\ue037", -176,
                                    {"target": "../../Time:TimeManager", "operation": "RemoveLockTimeFreezeItem",
                                     "object": "../Freeze:Button"}),
                             button("SceneryButton", "SCENERY", "\ue3ea", -312,
                                    {"target": "../../Scenery:SceneryBrushGroup", "operation": "Creart0"})]})

with open("content/scenes/samples/Workshop.json", "w") as out:
    json.dump({"objects": objects}, out, indent=1)
    out.write("\n")
