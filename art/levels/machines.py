"""The cargo parts of the machines that the levels need: the loader's blade, bucket load and automated runs, and each
truck's bed load, tipping, goods and bed counter. They are written into the hand-made templates content/templates/Bus/
(Loader and car1 to car8) by name, so that running this again gives the same files. Run from the repository's root:
python3 art/levels/levels.py (which calls this too)."""
import json
import os

MAPS = ["scene1", "scene2", "scene3", "scene4"]
# What each map's loads look like: gravel, sand, snow, rubbish.
LOAD_COLOURS = {"scene1": [0.55, 0.5, 0.44, 1], "scene2": [0.86, 0.72, 0.48, 1], "scene3": [0.93, 0.95, 0.98, 1],
                "scene4": [0.42, 0.36, 0.3, 1]}
GOODS_LAYER = 8  # the load pieces: the levels' goods triggers listen to this layer
GOODS_MASK = 1 << GOODS_LAYER
YELLOW = [1.0, 0.76, 0.1, 1]


def load(path):
    with open(path) as f:
        return json.load(f)


def save(path, document):
    """Writes with the indent the file already has (one or two spaces), so that a rewrite changes only its contents."""
    indent = 1
    if os.path.exists(path):
        with open(path) as f:
            lines = f.read().split("\n")
        if len(lines) > 1 and lines[1].startswith("  "):
            indent = 2
    with open(path, "w") as out:
        json.dump(document, out, indent=indent)
        out.write("\n")


def tf(position=(0, 0, 0), euler=None, scale=None):
    t = {"type": "Transform", "localPosition": [round(v, 4) for v in position]}
    if euler:
        t["localEulerAngles"] = list(euler)
    if scale:
        t["localScale"] = [round(v, 4) for v in scale]
    return t


def obj(name, components, children=None, active=True, layer=None, tag=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if not active:
        o["active"] = False
    o["components"] = components
    if children:
        o["children"] = children
    return o


def cube(name, position, scale, colour, emission=None, euler=None, shadows=True):
    props = [{"name": "color", "color": colour}]
    if emission:
        props.append({"name": "emission", "color": emission})
    r = {"type": "MeshRenderer", "mesh": "Cube", "properties": props}
    if not shadows:
        r["castShadows"] = False
    return obj(name, [tf(position, euler, scale), r])


def put_child(children, child):
    """Replaces the child of that name, or appends it."""
    for i, c in enumerate(children):
        if c["name"] == child["name"]:
            children[i] = child
            return
    children.append(child)


def put_component(components, component):
    for i, c in enumerate(components):
        if c["type"] == component["type"]:
            components[i] = component
            return
    components.append(component)


def pit_area(name, position, size, colour, active=True, empty_y=0.05, full_y=None):
    """A fill plane between an empty (flat) and a full pose: a box whose height grows with the load."""
    w, h, d = size
    full_y = full_y if full_y is not None else h / 2
    return obj(name, [tf(position), {
        "type": "PitArea", "snowPlane": "Plane",
        "localPositionEmpty": [0, empty_y, 0], "localScaleEmpty": [w * 0.9, 0, d * 0.9],
        "localPositionFull": [0, full_y, 0], "localScaleFull": [w, h, d]}],
        [cube("Plane", (0, empty_y, 0), (w * 0.9, 0, d * 0.9), colour)], active=active)


# --- the loader ---

def loader_parts(path="content/templates/Bus/Loader.json"):
    doc = load(path)
    comps = doc["components"]
    # Levels spawn the loader where its template stands and then place it: it stands apart from the truck (spawned at
    # the origin) and outside every level's yard, so that the two never meet before the first nodes run.
    put_component(comps, tf((0, 0.3, -32)))
    put_component(comps, {
        "type": "VehiclePositionAiControl", "enabled": False, "carTarget": ".", "anchorPosition": "ParkCube",
        "pointCondition": {"maxMotorInput": 0.6, "speedDownDistacne": 6, "brakeDistacne": 6, "actionMinSpeed": 0.5,
                           "stopMaxDistance": 1.5, "stopMaxSpeed": 1}})
    put_component(comps, {
        "type": "SnowClearer", "userCar": ".:WheelVehicle", "targetRigidbody": ".:RigidBody",
        "roadCenterRoot": "BladeRoot", "roadCenter": "RoadCenter", "snowRoadLeftPoint": "RoadLeft",
        "snowRoadRightPoint": "RoadRight", "snowRoadWidth": 2.8, "snowRoadforwardDistance": 0.2,
        "loaderArea": "Arm/Bucket:LoaderArea", "inOpen": False,
        "loadInfos": [{"id": m, "loadSkidmarks": "ClearedRoad:SkidMarks",
                       "scenePitArea": f"Arm/Bucket/Load_{m}:PitArea"} for m in MAPS]})
    put_component(comps, {
        "type": "LoaderAutoLoad", "snowClearer": ".:SnowClearer", "crankRotationItems": ["Arm:RotationItem"],
        "shovelRotationItems": ["Arm/Bucket:RotationItem"]})
    put_component(comps, {"type": "NowGoods"})
    children = doc["children"]
    # The blade's road: its centre a little ahead of the bucket's lip, its edges placed by the clearer each mark.
    put_child(children, obj("BladeRoot", [tf((0, 0.2, 3.7))]))
    put_child(children, obj("RoadCenter", [tf((0, 0.2, 3.9))]))
    put_child(children, obj("RoadLeft", [tf((-1.4, 0.2, 3.9))]))
    put_child(children, obj("RoadRight", [tf((1.4, 0.2, 3.9))]))
    put_child(children, obj("ClearedRoad", [tf(), {"type": "SkidMarks", "markWidth": 2.8, "minDistance": 0.3}],
                            active=False))
    # Sweeps up the rubble the lowered blade drives into.
    put_child(children, obj("Sweeper", [tf((0, 0.7, 3.6)), {"type": "BoxCollider", "isTrigger": True,
                                                             "size": [2.8, 1.2, 1.2]},
                                        {"type": "GarbageCleator"}], layer=3))
    # The automated runs drive "to where the loader stands" (a point at its anchor): they start where the player
    # brought it, facing the heap or the truck.
    put_child(children, obj("LoadPoint", [tf((0, 1.4, 0))]))
    put_child(children, obj("UnloadPoint", [tf((0, 1.4, 0))]))
    put_child(children, obj("RollTarget", [tf()]))
    arm, bucket = "../../Arm:RotationItem", "../../Arm/Bucket:RotationItem"

    def seq(name, steps):
        return obj(name, [tf(), {"type": "JointItemSequenceAction", "sequenceAction": [
            {"item": item, "targetDirection": d, "targetTime": t, "targetLimit": list(limit)}
            for item, d, t, limit in steps]}])

    put_child(children, obj("Runs", [tf(), {
        "type": "LoaderJointAnimator", "carTarget": "../LoaderAnimator:LoaderAnimator",
        "aiControl": "..:VehiclePositionAiControl", "targetLoadPosition": "../LoadPoint",
        "targetUnloadPosition": "../UnloadPoint", "carsMoveOffsetValue": [0.8] * 8,
        "loaderForwardOffset": 1.2, "loaderBackwardOffset": 1.5, "keepUnloadStateDuration": 1.5,
        "tempOres": "../Arm/Bucket/TempOres",
        "downShovelToBottomSequence": "DownToBottom:JointItemSequenceAction",
        "upShovelToHoldSequence": "UpToHold:JointItemSequenceAction",
        "upShovelToTopSequence": "UpToTop:JointItemSequenceAction",
        "upShovelToUnloadSequence": "UpToUnload:JointItemSequenceAction",
        "downShovelToHoldSequence": "DownToHold:JointItemSequenceAction"}], [
        seq("DownToBottom", [(arm, 1, 1.0, (-55, 0)), (bucket, 1, 1.0, (-40, 0))]),
        seq("UpToHold", [(bucket, -1, 1.0, (-40, 45)), (arm, -1, 1.0, (-20, 0))]),
        seq("UpToTop", [(arm, -1, 1.5, (-55, 0))]),
        seq("UpToUnload", [(bucket, 1, 1.0, (-40, 45))]),
        seq("DownToHold", [(bucket, -1, 1.0, (-40, 45)), (arm, 1, 1.0, (-55, -20))])]))
    # The rolls of the runs: reached within a metre, so that a loader stopped against the truck still goes on.
    put_child(children, obj("LoaderAnimator", [tf(), {
        "type": "LoaderAnimator", "loaderJointAnimator": "../Runs:LoaderJointAnimator",
        "targetAiPosition": "../RollTarget",
        "forwardAndBackwardPointCondition": {"maxMotorInput": 0.6, "speedDownDistacne": 6, "brakeDistacne": 6,
                                             "actionMinSpeed": 0.5, "stopMaxDistance": 1.0, "stopMaxSpeed": 1,
                                             "backwardEnable": True}}]))
    # The bucket: its load for each map, the plane whose tilt pours (tipped 30 degrees past the bucket's floor, so
    # that a bucket curled back holds its load), the two lip points tested over the truck's bed, and the ore of the
    # automated runs.
    bucket_children = [pit_area(f"Load_{m}", (0, -0.15, 0.35), (2.2, 0.7, 1.0), LOAD_COLOURS[m], active=False)
                       for m in MAPS]
    bucket_children += [
        obj("ShovelPlane", [tf((0, 0, 0.3), (30, 0, 0))]),
        obj("LipL", [tf((-0.6, 0, 0.5))]),
        obj("LipR", [tf((0.6, 0, 0.5))]),
        obj("TempOres", [tf((0, 0.1, 0.35))], [
            obj(f"Ore{i}", [tf((x, 0.05, z), (0, yaw, 12), (0.5, 0.4, 0.5)),
                            {"type": "MeshRenderer", "model": "models/props/shared/rock_b.glb", "mesh": "body"}])
            for i, (x, z, yaw) in enumerate([(-0.6, 0, 10), (0, 0.1, 70), (0.6, -0.05, 140), (-0.3, -0.3, 200),
                                             (0.3, 0.25, 300)])], active=False)]
    overrides = doc.setdefault("overrides", {})
    overrides["Arm/Bucket"] = {
        "components": [{"type": "LoaderArea", "pitArea": "Load_scene1:PitArea", "shovelPlane": "ShovelPlane",
                        "valueDownSpeedRange": [0, 0.5], "showSnowOutSideDumpArea": False,
                        "loaderLimitPoints": ["LipL", "LipR"]}],
        "children": bucket_children}
    save(path, doc)


# --- the trucks ---

def goods_pieces(zc, width, length, floor_y, count=10):
    """Ten load pieces in two rows of five along the bed, resting on its floor."""
    pieces = []
    for i in range(count):
        row, col = divmod(i, 5)
        x = (row - 0.5) * min(0.9, width * 0.35)
        z = zc + (col - 2) * min(0.65, length * 0.17)
        pieces.append(obj("good", [
            tf((x, floor_y + 0.4, z), (0, (i * 47) % 360, 0)),
            {"type": "MeshRenderer", "model": "models/props/shared/rock_a.glb", "mesh": "body"},
            {"type": "BoxCollider", "size": [0.55, 0.5, 0.55], "material": {"friction": 0.9}},
            {"type": "RigidBody", "mass": 60, "drag": 0.2, "angularDrag": 0.5},
            {"type": "GoodsControl"}], layer=GOODS_LAYER, active=False))
    return pieces


def truck_parts(n):
    path = f"content/templates/Bus/car{n}.json"
    doc = load(path)
    floor = next(c for c in doc["overrides"]["Bed"]["children"] if c["name"] == "BedFloor")
    collider = next(c for c in floor["components"] if c["type"] == "BoxCollider")
    (_, fy, zc), (w, _, length) = collider["center"], collider["size"]
    top = fy + 0.1
    scale = 1.0 if w < 3 else 1.6  # the mining hauler's rock pieces are bigger
    for c in doc["components"]:
        if c["type"] == "VehiclePositionAiControl":
            c["pointCondition"] = {"maxMotorInput": 0.6, "speedDownDistacne": 6, "brakeDistacne": 6,
                                   "actionMinSpeed": 0.5, "stopMaxDistance": 0.5, "stopMaxSpeed": 1,
                                   "backwardEnable": True}
    bed_children = doc["overrides"]["Bed"]["children"]
    area_children = [pit_area(f"Load_{m}", (0, top, zc), (w - 0.3, 0.8 * scale, length - 0.3), LOAD_COLOURS[m],
                              active=False) for m in MAPS]
    area_children += [
        obj("BoardA", [tf((-w / 2 + 0.1, top, zc - length / 2 + 0.1))]),
        obj("BoardB", [tf((w / 2 - 0.1, top, zc + length / 2 - 0.1))]),
        obj("Transfer", [tf((0, top + 2.6, zc))], [
            cube("Marker", (0, 0, 0), (0.7, 0.7, 0.7), YELLOW, [0.9, 0.6, 0.05, 1], (45, 0, 45), False)],
            active=False)]
    put_child(bed_children, obj("BedArea", [tf(), {
        "type": "DumpTruckArea", "pitArea": "Load_scene1:PitArea", "boardPointPairs": ["BoardA", "BoardB"],
        "transfer": "Transfer"}], area_children))
    goods = goods_pieces(zc, w, length, top)
    for piece in goods:
        s = piece["components"][0]
        if scale != 1.0:
            s["localScale"] = [scale] * 3
    put_child(bed_children, obj("GoodTriger", [tf((0, top + 0.6, zc)), {
        "type": "BoxCollider", "isTrigger": True, "size": [w - 0.2, 1.4 * scale, length - 0.2]}, {
        "type": "GoodTriger", "goods": [f"../Goods/Slot{i}/good" for i in range(len(goods))]}], layer=3))
    # Every piece is named "good" (what the bed counter counts), so each sits in a slot of its own to be found by.
    put_child(bed_children, obj("Goods", [tf()], [obj(f"Slot{i}", [tf()], [g]) for i, g in enumerate(goods)]))
    root_children = doc["children"]
    put_child(root_children, obj("TipTarget", [tf()]))
    ani = next(c for c in root_children if c["name"] == "TruckAni")
    ani["components"] = [tf(), {
        "type": "TruckAni", "container": "../Bed", "backCover": "../Bed/Tailgate",
        "containerTargetRotation": [-50, 0, 0], "aiControl": "..:VehiclePositionAiControl",
        "targetPosition": "../TipTarget", "dumpTruckArea": "../Bed/BedArea:DumpTruckArea", 
        "truckInfos": [{"id": m, "truckArea": f"../Bed/BedArea/Load_{m}:PitArea"} for m in MAPS]}]
    save(path, doc)


def write_machines():
    loader_parts()
    for n in range(1, 9):
        truck_parts(n)
