"""Writes the garage content: the model templates of trucks 2 to 8 (read from their glTF files), the "ShowBus/carN"
display templates, the paint and wheel textures under textures/cartex, the paint and map icons, and the scenes
"Garage" and "Shop" with the screens they push. Run from the repository's root:
python3 art/scenes/garage.py"""
import json
import math
import os
import struct
import sys
import zlib

CHARCOAL = [0.1176, 0.1373, 0.1647, 1]
YELLOW = [1.0, 0.7608, 0.102, 1]
GREEN = [0.22, 0.66, 0.33, 1]
RED = [0.82, 0.22, 0.18, 1]
WHITE = [1, 1, 1, 1]
RIMS = [[0.8, 0.8, 0.8], [0.15, 0.15, 0.15], [0.85, 0.2, 0.15], [0.95, 0.72, 0.1], [0.15, 0.45, 0.8], [0.95, 0.95, 0.95]]


def png(path, rgb, size=8):
    """A small solid picture; the model's baked shading lies in its vertex colours."""
    raw = b"".join(b"\x00" + bytes(int(c * 255) for c in rgb) * size for _ in range(size))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))
    with open(path, "wb") as out:
        out.write(data)


def write(path, document):
    with open(path, "w") as out:
        json.dump(document, out, indent=1)
        out.write("\n")


# --- Trucks ---------------------------------------------------------------------------------------------------------

def glb_nodes(n):
    blob = open(f"content/models/machines/truck{n}.glb", "rb").read()
    length = struct.unpack("<I", blob[12:16])[0]
    return json.loads(blob[20:20 + length])


def truck_template(n):
    """The model as truck1's template lays it out: one object a node, x mirrored into the game's left-handed frame."""
    gltf = glb_nodes(n)
    nodes, meshes, materials = gltf["nodes"], gltf.get("meshes", []), gltf.get("materials", [])

    def build(index):
        node = nodes[index]
        obj = {"name": node["name"], "components": []}
        t = node.get("translation")
        transform = {"type": "Transform"}
        if t:
            transform["localPosition"] = [round(-t[0], 4), round(t[1], 4), round(t[2], 4)]
        r = node.get("rotation")
        if r and abs(r[0]) > 1e-6:
            angle = math.degrees(2 * math.atan2(r[0], r[3])) % 360
            transform["localEulerAngles"] = [round(angle, 3), 0.0, 0.0]
        if len(transform) > 1:
            obj["components"].append(transform)
        if "mesh" in node:
            prims = meshes[node["mesh"]]["primitives"]
            obj["components"].append({"type": "MeshRenderer", "model": f"models/machines/truck{n}.glb",
                                      "mesh": node["name"],
                                      "materials": [materials[p["material"]]["name"] for p in prims]})
        kids = [build(c) for c in node.get("children", [])]
        if kids:
            obj["children"] = kids
        if not obj["components"]:
            del obj["components"]
        return obj

    root = next(i for i, nd in enumerate(nodes) if nd["name"] == f"Truck{n}")
    return build(root)


def mesh_bounds(gltf, name):
    """The local box of the node's mesh, x mirrored into the game's frame: (min, max)."""
    node = next(nd for nd in gltf["nodes"] if nd["name"] == name)
    lo, hi = [1e9] * 3, [-1e9] * 3
    for prim in gltf["meshes"][node["mesh"]]["primitives"]:
        acc = gltf["accessors"][prim["attributes"]["POSITION"]]
        a, b = acc["min"], acc["max"]
        for k, (u, v) in enumerate(zip(a, b)):
            if k == 0:
                u, v = -v, -u
            lo[k], hi[k] = min(lo[k], u), max(hi[k], v)
    return lo, hi


def add_moving_parts(template):
    """The moving parts as truck1's template has them: the bed tips on its hinge and opens the tailgate, the lift
    ram and rod look at each other (the rod stretches), and the driver plays his idle and steering states."""
    parts = {c["name"]: c for c in template["children"]}
    bed, ram, driver = parts["Bed"], parts["LiftRam"], parts["Driver"]
    bed_parts = {c["name"]: c for c in bed["children"]}
    rod, tailgate = bed_parts["LiftRod"], bed_parts["Tailgate"]
    bed["components"].append({"type": "RotationItem", "actionLimit": [-50, 0], "xAxis": True, "actionSpeed": 25,
                              "subJointItem": [{"item": "Tailgate:RotationItem", "targetDirection": -1,
                                                "targetTime": 2, "targetLimit": [0, 70]}]})
    tailgate["components"].append({"type": "RotationItem", "actionLimit": [0, 70], "xAxis": True, "actionSpeed": 35})
    bp, rp, mp = bed["components"][0]["localPosition"], rod["components"][0]["localPosition"], \
        ram["components"][0]["localPosition"]
    length = math.dist([bp[i] + rp[i] for i in range(3)], mp)
    rod["components"].append({"type": "LookTarget", "target": "../../LiftRam", "scaleZ": True,
                              "unitLength": round(length, 4)})
    ram["components"].append({"type": "LookTarget", "target": "../Bed/LiftRod"})
    driver["components"].append({"type": "Animator", "model": "models/machines/driver.glb", "mesh": "Body",
                                 "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Steer", "clip": "Steer"}],
                                 "defaultState": "Idle", "crossFadeSeconds": 0.4})
    return template


def driving_template(n, car1):
    """"Bus/carN" from "Bus/car1": the same machinery on truck N's model, with colliders, wheels, springs and lamps
    measured from the model, and a mass and pull that grow with the truck."""
    gltf = glb_nodes(n)
    model = json.load(open(f"content/templates/models/truck{n}.json"))
    parts = {c["name"]: c for c in model["children"]}
    wheels = sorted((c for c in model["children"] if c["name"].startswith("Wheel")), key=lambda c: c["name"])
    bed_pos = parts["Bed"]["components"][0]["localPosition"]
    tail_pos = next(c for c in parts["Bed"]["children"] if c["name"] == "Tailgate")["components"][0]["localPosition"]
    (clo, chi), (blo, bhi) = mesh_bounds(gltf, "Chassis"), mesh_bounds(gltf, "Bed")
    tlo, thi = mesh_bounds(gltf, "Tailgate")
    wheel_y = wheels[0]["components"][0]["localPosition"][1]
    radius = round(wheel_y - 0.01, 3)
    axles = len(wheels) // 2
    mass = [0, 4000, 6000, 7000, 8000, 9000, 10500, 12000, 16000][n]
    per_wheel = mass / len(wheels)
    spring, damper = round(67 * per_wheel), round(9.8 * per_wheel)
    t = json.loads(json.dumps(car1))
    t["template"], t["name"] = f"models/truck{n}", f"car{n}"
    comps = {c["type"]: c for c in t["components"]}
    comps["RigidBody"]["mass"] = mass
    comps["RigidBody"]["centerOfMass"] = [0, round(wheel_y * 1.5, 2), round((clo[2] + chi[2]) * 0.5 + 0.3, 2)]
    bed_front = bed_pos[2] + bhi[2]
    # The cab above the frame ahead of the bed, and the frame under the bed.
    cab = [c for c in t["components"] if c["type"] == "BoxCollider"]
    cab_low = wheel_y + 0.2
    cab[0]["center"] = [0, round((cab_low + chi[1]) / 2, 3), round((bed_front + 0.05 + chi[2]) / 2, 3)]
    cab[0]["size"] = [round(chi[0] - clo[0], 3), round(chi[1] - cab_low, 3), round(chi[2] - bed_front - 0.05, 3)]
    frame_top = bed_pos[1] - 0.05
    cab[1]["center"] = [0, round((wheel_y + frame_top) / 2, 3), round((clo[2] + bed_front) / 2, 3)]
    cab[1]["size"] = [round(max(1.6, 0.6 * (chi[0] - clo[0])), 3), round(max(0.2, frame_top - wheel_y), 3),
                      round(bed_front - clo[2], 3)]
    if wheel_y > 0.8:
        # Tyres taller than a barrier: bumpers ahead of and behind them meet it, or the wheels would climb it.
        low, high = 0.6, wheel_y + 0.2
        for z in (chi[2] - 0.25, clo[2] + 0.25):
            bumper = json.loads(json.dumps(cab[1]))
            bumper["center"] = [0, round((low + high) / 2, 3), round(z, 3)]
            bumper["size"] = [round(chi[0] - clo[0] - 0.2, 3), round(high - low, 3), 0.5]
            t["components"].insert(t["components"].index(cab[1]) + 1, bumper)
    vehicle = comps["WheelVehicle"]
    vehicle["acceleration"] = round(3 + 0.15 * (n - 1), 2)
    # The record's values before upgrades; the truck look puts the upgraded ones in when the game's records are there.
    record = GAME_DATA[f"car{n}"]
    vehicle["steerAngle"] = record["handl"]
    vehicle["maxspeed"] = record["speed"]
    # A long truck needs its lock soon when a script drives it round a corner.
    comps["VehiclePositionAiControl"]["steerInputMoveSpeed"] = 1.5
    front_z = max(w["components"][0]["localPosition"][2] for w in wheels)
    steer = [w for w in wheels if w["components"][0]["localPosition"][2] > 0]
    if len(steer) > 4 or len(steer) == len(wheels):
        steer = [w for w in wheels if w["components"][0]["localPosition"][2] == front_z]
    vehicle["wheels"] = [{"collider": w["name"] + "Collider", "model": w["name"], "steer": w in steer, "drive": True}
                         for w in wheels]
    template_wheel = next(c for c in t["children"] if c["name"] == "Wheel1LCollider")
    others = [c for c in t["children"] if not c["name"].endswith("Collider")]
    colliders = []
    for w in wheels:
        c = json.loads(json.dumps(template_wheel))
        c["name"] = w["name"] + "Collider"
        p = w["components"][0]["localPosition"]
        c["components"][0]["localPosition"] = [p[0], round(p[1] + 0.125, 3), p[2]]
        wc = c["components"][1]
        wc.update(radius=radius, forceAppPointDistance=radius, mass=60 + 10 * (n - 1))
        wc["suspensionSpring"] = {"spring": spring, "damper": damper, "targetPosition": 0.5}
        colliders.append(c)
    for c in others:
        tr = c["components"][0]
        half = (chi[0] - clo[0]) / 2 - 0.15
        if c["name"].startswith("HeadLamp"):
            tr["localPosition"] = [round(-half if c["name"].endswith("L") else half, 3), round(wheel_y + 0.3, 3),
                                   round(chi[2] + 0.1, 3)]
        if c["name"].startswith("BrakeLamp"):
            tr["localPosition"] = [round(-half if c["name"].endswith("L") else half, 3), round(wheel_y + 0.45, 3),
                                   round(clo[2] - 0.1, 3)]
        if c["name"] == "SkidMarks":
            c["components"][1]["markWidth"] = round(min(0.6, 0.35 + 0.04 * (n - 1)), 2)
    t["children"] = colliders + others
    width, length, height = bhi[0] - blo[0], bhi[2] - blo[2], bhi[1] - blo[1]
    zc = (blo[2] + bhi[2]) / 2
    r = lambda v: [round(x, 3) for x in v]
    t["overrides"]["Bed"] = {"children": [
        {"name": "BedFloor", "components": [{"type": "Transform"}, {"type": "BoxCollider",
                                                                   "center": r([0, blo[1] + 0.08, zc]),
                                                                   "size": r([width - 0.1, 0.2, length - 0.1])}],
         "layer": 3},
        {"name": "BedSideL", "components": [{"type": "Transform"}, {"type": "BoxCollider",
                                                                   "center": r([-(width / 2 - 0.1), blo[1] + height * 0.55, zc]),
                                                                   "size": r([0.2, height * 0.8, length - 0.1])}],
         "layer": 3},
        {"name": "BedSideR", "components": [{"type": "Transform"}, {"type": "BoxCollider",
                                                                   "center": r([width / 2 - 0.1, blo[1] + height * 0.55, zc]),
                                                                   "size": r([0.2, height * 0.8, length - 0.1])}],
         "layer": 3},
        {"name": "BedFront", "components": [{"type": "Transform"}, {"type": "BoxCollider",
                                                                   "center": r([0, blo[1] + height * 0.55, bhi[2] - 0.1]),
                                                                   "size": r([width - 0.1, height * 0.85, 0.2])}],
         "layer": 3}]}
    wall_x, wall_low = thi[0] - tlo[0] - 0.1, tlo[1]
    if thi[0] - tlo[0] < 0.6 * width:
        # The hauler's rear is a spoon with a small spill plate: its wall closes the whole back of the bed, down
        # to the floor, so that loose goods stay in until it tips.
        wall_x, wall_low = width - 0.1, blo[1] + 0.16 - tail_pos[1]
    t["overrides"]["Bed/Tailgate"] = {"children": [
        {"name": "TailgateWall", "components": [{"type": "Transform"}, {"type": "BoxCollider",
                                                                       "center": r([0, (wall_low + thi[1]) / 2, (tlo[2] + thi[2]) / 2]),
                                                                       "size": r([wall_x, thi[1] - wall_low, 0.2])}],
         "layer": 3}]}
    # Scripted driving measures the heading from the truck's origin and the distance from this point: with the two
    # on one line across the truck, a long truck reversing onto a point beside its path still reaches it.
    park = parts["ParkCube"]["components"][0]["localPosition"]
    t["overrides"]["ParkCube"]["components"] = [{"type": "Transform", "localPosition": [0, park[1], 0]}] + [
        c for c in t["overrides"]["ParkCube"]["components"] if c["type"] != "Transform"]
    # The follow camera looks at this point and is pulled in front of what lies between: under the top of a tall
    # bed it would be pulled into the bed.
    aim = parts["CameraTarget"]["components"][0]["localPosition"]
    bed_top = bed_pos[1] + bhi[1]
    if aim[1] < bed_top:
        t["overrides"]["CameraTarget"] = {"components": [
            {"type": "Transform", "localPosition": [aim[0], round(bed_top + 0.6, 3), aim[2]]}]}
    # Truck 1's own look component is replaced by this truck's.
    t["components"] = [c for c in t["components"] if c["type"] != "PartyBus"]
    t["components"].append({"type": "PartyBus", "CarName": f"car{n}"})
    return t


for n in range(2, 9):
    write(f"content/templates/models/truck{n}.json", add_moving_parts(truck_template(n)))
CAR1 = json.load(open("content/templates/Bus/car1.json"))
GAME_DATA = json.load(open("content/data/game_data.json"))
for n in range(2, 9):
    write(f"content/templates/Bus/car{n}.json", driving_template(n, CAR1))
# The levels' parts of each truck (bed load, goods, tipping) are measured from the template just made.
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "levels"))
import machines  # noqa: E402
for n in range(2, 9):
    machines.truck_parts(n)
def show_scale(n):
    """The turntable's camera frames a truck up to 4 m tall; the mining hauler is shown smaller to fit."""
    gltf = glb_nodes(n)
    model = json.load(open(f"content/templates/models/truck{n}.json"))
    bed = next(c for c in model["children"] if c["name"] == "Bed")["components"][0]["localPosition"]
    top = max(mesh_bounds(gltf, "Chassis")[1][1], bed[1] + mesh_bounds(gltf, "Bed")[1][1])
    return 1 if top <= 4 else round(3.5 / top, 2)


for n in range(1, 9):
    show = {"template": f"models/truck{n}", "name": f"car{n}", "components": [{"type": "PartyBus", "CarName": f"car{n}"}]}
    if show_scale(n) != 1:
        show["components"].insert(0, {"type": "Transform", "localScale": [show_scale(n)] * 3})
    write(f"content/templates/ShowBus/car{n}.json", show)
    # The body textures are the colours of the paint records, so a swatch and the truck agree.
    for k in range(1, 6):
        png(f"content/textures/cartex/car{n}_Paint{k}.png", GAME_DATA[f"car{n}_Paint{k}"]["paintcolor"][:3])
for k, colour in enumerate(RIMS, 1):
    png(f"content/textures/cartex/Wheel{k}.png", colour)

with open("content/textures/icons/paint.svg", "w") as out:
    out.write('<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">'
              '<rect x="8" y="8" width="80" height="80" rx="18" fill="#ffffff"/>'
              '<path d="M20 70 L76 22" stroke="#000" stroke-opacity="0.12" stroke-width="14"/></svg>\n')
MAP_COLOURS = [("#5f8f3e", "#9c6b3f"), ("#d9a85b", "#b9653a"), ("#dfe8ef", "#4f6f8f"), ("#3c4f66", "#c24d2c")]
for n, (sky, ground) in enumerate(MAP_COLOURS, 1):
    with open(f"content/textures/icons/scene{n}.svg", "w") as out:
        out.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="320" height="200" viewBox="0 0 320 200">'
                  f'<rect width="320" height="200" rx="16" fill="{sky}"/>'
                  f'<path d="M0 150 L90 70 L150 120 L220 50 L320 140 L320 200 L0 200 Z" fill="{ground}"/></svg>\n')


# --- A small tree of objects with relative references ------------------------------------------------------------------

class Node:
    def __init__(self, name, parent=None, template=None, tag=None):
        self.name, self.parent, self.children, self.components = name, parent, [], []
        self.template, self.tag, self.active, self.overrides = template, tag, True, None
        if parent:
            parent.children.append(self)

    def add(self, type_, **fields):
        component = {"type": type_}
        component.update(fields)
        self.components.append(component)
        return component

    def path(self):
        return [self] if not self.parent else self.parent.path() + [self]

    def ref(self, target, type_=None):
        """The path from this object to `target` (":Type" for one of its components)."""
        mine, theirs = self.path(), target.path()
        common = 0
        while common < min(len(mine), len(theirs)) and mine[common] is theirs[common]:
            common += 1
        text = "/".join([".."] * (len(mine) - common) + [n.name for n in theirs[common:]])
        return text + (f":{type_}" if type_ else "")

    def json(self):
        out = {}
        if self.template:
            out["template"] = self.template
        out["name"] = self.name
        if self.tag:
            out["tag"] = self.tag
        if not self.active:
            out["active"] = False
        if self.components:
            out["components"] = self.components
        if self.overrides:
            out["overrides"] = self.overrides
        if self.children:
            out["children"] = [c.json() for c in self.children]
        return out


def rect(node, size, pos=(0, 0), anchor=(0.5, 0.5), pivot=None):
    return node.add("RectTransform", anchorMin=list(anchor), anchorMax=list(anchor),
                    pivot=list(pivot or anchor), anchoredPosition=list(pos), sizeDelta=list(size))


def stretch(node):
    return node.add("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])


def label(parent, name, text, size, pos=(0, 0), font_size=32, anchor=(0.5, 0.5), color=WHITE, align="MiddleCenter",
          font="condensed-bold"):
    node = Node(name, parent)
    rect(node, size, pos, anchor)
    node.add("Text", text=text, fontSize=font_size, font=font, alignment=align, raycastTarget=False, color=color)
    return node


def image(parent, name, size, pos=(0, 0), anchor=(0.5, 0.5), color=WHITE, sprite="textures/ui/rounded.svg",
          raycast=False, **extra):
    node = Node(name, parent)
    rect(node, size, pos, anchor)
    fields = {"sprite": sprite, "color": color, "raycastTarget": raycast}
    fields.update(extra)
    node.add("Image", **fields)
    return node


def button(parent, name, text, size, pos, anchor, calls, color=YELLOW, icon="", text_color=CHARCOAL, font_size=32):
    node = Node(name, parent, template="ui/Button")
    node.add("RectTransform", anchorMin=list(anchor), anchorMax=list(anchor), pivot=list(anchor),
             anchoredPosition=list(pos), sizeDelta=list(size))
    node.add("Image", color=color)
    node.add("Button", onClick=[{"target": ":AudioSource", "operation": "Play"}] +
             [{"target": node.ref(t, ty), "operation": op, **({"argument": a} if a is not None else {})}
              for t, ty, op, a in calls])
    node.overrides = {"Label": {"components": [{"type": "Text", "text": text, "color": text_color,
                                                "fontSize": font_size}]},
                      "Icon": {"components": [{"type": "Text", "text": icon, "color": text_color}]}}
    return node


def canvas(root_parent=None):
    node = Node("Canvas", root_parent, tag="Parent")
    node.add("Canvas", sortingOrder=0)
    node.add("CanvasScaler", matchWidthOrHeight=1)
    node.add("RectTransform")
    return node


def tween_scale(node, name, shown=1.0):
    node.add("UITween", tweenType="uiScale", tweenName=name, showTime=0.25, hideTime=0.2,
             showStartScale=[0, 0, 0], showTargetScale=[shown, shown, shown], hideScale=[0, 0, 0])


def plate(parent, name, size, pos=(0, 0), anchor=(0.5, 0.5), color=None, shadow=True, pivot=None):
    node = Node(name, parent)
    rect(node, size, pos, anchor, pivot)
    if shadow:
        sh = Node("Shadow", node)
        sh.add("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], anchoredPosition=[0, -8], sizeDelta=[40, 40])
        sh.add("Image", sprite="textures/ui/shadow.svg", imageType="Sliced", border=[48, 48, 48, 48],
               color=[0, 0, 0, 0.45], raycastTarget=False)
        body = Node("Body", node)
        body.add("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])
        body.add("Image", sprite="textures/ui/rounded.svg", imageType="Sliced", border=[24, 24, 24, 24],
                 color=color or [0.1176, 0.1373, 0.1647, 0.94], raycastTarget=True)
    else:
        node.add("Image", sprite="textures/ui/rounded.svg", imageType="Sliced", border=[24, 24, 24, 24],
                 color=color or [0.1176, 0.1373, 0.1647, 0.94], raycastTarget=True)
    return node


def icon_button(parent, name, icon, size, pos, anchor, calls, color=CHARCOAL, icon_color=WHITE, caption=None):
    """A square button whose icon stands in the middle, or above a small caption."""
    b = button(parent, name, caption or "", size, pos, anchor, calls, color=color, icon=icon, text_color=icon_color)
    if caption:
        b.overrides["Icon"]["components"].insert(0, {"type": "RectTransform", "anchorMin": [0, 0.3],
                                                     "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                                     "anchoredPosition": [0, 0], "sizeDelta": [0, 0]})
        b.overrides["Label"]["components"].insert(0, {"type": "RectTransform", "anchorMin": [0, 0],
                                                      "anchorMax": [1, 0.36], "anchoredPosition": [0, 6],
                                                      "sizeDelta": [-8, 0]})
        b.overrides["Label"]["components"][1].update(fontSize=18, resizeTextMaxSize=18, resizeTextMinSize=16)
    else:
        b.overrides["Icon"]["components"].insert(0, {"type": "RectTransform", "anchorMin": [0, 0],
                                                     "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                                     "anchoredPosition": [0, 2], "sizeDelta": [0, 0]})
    return b


def unlock_widget(parent, name, pos, anchor, width=280, height=88):
    """An unlock widget: coin, video and gold buttons side by side, and greyed masks of them when the thing cannot
    be had now. The video button shares the second place with the gold one: a record offers at most two ways."""
    root = Node(name, parent)
    rect(root, (width, height), pos, anchor)
    panel = root.add("UnlockTypePanel")
    half = (width - 8) / 2
    live = Node("Ways", root)
    stretch(live)
    mask = Node("Masked", root)
    stretch(mask)
    # A row that centres what it holds: a record that offers one way shows one button in the middle.
    for row in (live, mask):
        row.add("HorizontalLayoutGroup", childAlignment="MiddleCenter", spacing=8, childControlWidth=False,
                childControlHeight=False, childForceExpandWidth=False, childForceExpandHeight=False)
    left, right = (-(half + 8) / 2, (half + 8) / 2)
    coin = button(live, "Coin", "0", (half, height), (left, 0), (0.5, 0.5),
                  [(root, "UnlockTypePanel", "UnLockByCashBuy", None)], icon="\ue227")
    video = button(live, "Video", "FREE", (half, height), (right, 0), (0.5, 0.5),
                   [(root, "UnlockTypePanel", "UnLockByWatchAd", None)], color=GREEN, icon="\ue04a", text_color=WHITE)
    gold = button(live, "Gold", "0", (half, height), (right, 0), (0.5, 0.5),
                  [(root, "UnlockTypePanel", "UnLockByGoldBuy", None)], color=[0.93, 0.6, 0.1, 1], icon="\ue8d0")
    masks = []
    for mname, x, icon in (("CoinMask", left, "\ue227"), ("VideoMask", right, "\ue04a"), ("GoldMask", right, "\ue8d0")):
        m = image(mask, mname, (half, height), (x, 0), color=[0.3, 0.32, 0.35, 1], sprite="textures/ui/button.svg",
                  imageType="Sliced", border=[24, 24, 24, 24])
        label(m, "Icon", "\ue897", (half, height), font_size=34, color=[0.6, 0.62, 0.65, 1], font="icons")
        masks.append(m)
    for b in (coin, gold):
        b.overrides["Label"]["components"][0].update(resizeTextForBestFit=True, resizeTextMinSize=18,
                                                      resizeTextMaxSize=32)
        b.overrides["Icon"]["components"].insert(0, {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1],
                                                     "pivot": [0, 0.5], "anchoredPosition": [8, 2],
                                                     "sizeDelta": [40, 0]})
        b.overrides["Label"]["components"].insert(0, {"type": "RectTransform", "anchorMin": [0, 0],
                                                      "anchorMax": [1, 1], "anchoredPosition": [20, 2],
                                                      "sizeDelta": [-56, -4]})
    video.overrides["Icon"]["components"].insert(0, {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1],
                                                     "pivot": [0, 0.5], "anchoredPosition": [8, 2],
                                                     "sizeDelta": [40, 0]})
    video.overrides["Label"]["components"].insert(0, {"type": "RectTransform", "anchorMin": [0, 0],
                                                      "anchorMax": [1, 1], "anchoredPosition": [20, 2],
                                                      "sizeDelta": [-56, -4]})
    # Without a video the video way says so before it is tapped; the panel swaps the two words as videos come and go.
    missing = label(video, "NoVideo", "NO VIDEO", (half, height), font_size=26, color=WHITE)
    missing.components.insert(0, {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                   "anchoredPosition": [20, 2], "sizeDelta": [-56, -4]})
    missing.components.pop(1)
    missing.components[1].update(resizeTextForBestFit=True, resizeTextMinSize=14, resizeTextMaxSize=26)
    missing.active = False
    panel.update(watchAdAvailableText=root.ref(video) + "/Label:Text",
                 watchAdNoAvailableText=root.ref(missing, "Text"))
    panel.update(unlockTypesRoot=root.ref(live), unlockTypeMaskRoot=root.ref(mask),
                 coinPriceText=root.ref(coin, None) + "/Label:Text", coinUnlockRoot=root.ref(coin),
                 coinUnlockMaskRoot=root.ref(masks[0]), watchUnlockRoot=root.ref(video),
                 watchUnlockMaskRoot=root.ref(masks[1]), goldPriceText=root.ref(gold) + "/Label:Text",
                 goldUnlockRoot=root.ref(gold), goldUnlockMaskRoot=root.ref(masks[2]))
    root.ways = (coin, video, gold)
    root.no_video = missing
    return root


def base_scene(music="Cover"):
    roots = []
    audio = Node("AudioManager")
    audio.add("AudioManager")
    manager = Node("WidgetManager")
    # The scene's own screen table, which puts the garage's screens in place of the samples.
    manager.add("WidgetManager", m_database="../WidgetDatabase:WidgetDatabase")
    roots += [audio, manager]
    return roots


def world_light(roots, fog=(40, 170)):
    sun = Node("Sun")
    sun.add("Transform", localPosition=[0, 20, 0], localEulerAngles=[50, 130, 0])
    sun.add("Light", kind="Directional", color=[1, 0.95, 0.84, 1], intensity=2.2, shadowDistance=40)
    sky = Node("Sky")
    sky.add("Transform")
    sky.add("Sky", topColor=[0.33, 0.56, 0.9, 1], horizonColor=[0.78, 0.86, 0.94, 1], groundColor=[0.5, 0.46, 0.4, 1],
            ambientIntensity=0.85, fogStart=fog[0], fogEnd=fog[1])
    ground = Node("Ground")
    ground.add("Transform", localScale=[40, 1, 40])
    ground.add("MeshRenderer", mesh="Plane", materials=["GroundDirt"], castShadows=False)
    roots += [sun, sky, ground]


def outside(pos, radius=19.0):
    """`pos` pushed out along its bearing to at least `radius` from the turntable, beyond the camera's orbit."""
    r = math.hypot(pos[0], pos[2])
    if r >= radius or r == 0:
        return pos
    k = radius / r
    return (round(pos[0] * k, 2), pos[1], round(pos[2] * k, 2))


def prop(parent, name, model, pos, yaw=0, scale=1.0):
    node = Node(name, parent)
    node.add("Transform", localPosition=list(pos), localEulerAngles=[0, yaw, 0], localScale=[scale] * 3)
    node.add("MeshRenderer", model=model, mesh="body")
    return node


# --- The garage ------------------------------------------------------------------------------------------------------

CELL = 96  # canvas units a list cell is wide
LIST_X = 152  # the lists start right of the state column


def list_view(parent, garage, name, control_type, cell_type, cell_message=None, fit_icons=False):
    """A looping, snapping list of five cells in view: the data three times over, the centred cell two in."""
    root = plate(parent, name, (CELL * 5 + 16, 124), (LIST_X, 20), (0, 0), shadow=True, pivot=(0, 0))
    view_node = Node("View", root)
    view_node.add("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[-16, -16])
    view_node.add("Image", sprite="textures/ui/rounded.svg", color=[0, 0, 0, 0.01])
    view_node.add("RectMask")
    content = Node("Content", view_node)
    content.add("RectTransform", anchorMin=[0, 0], anchorMax=[0, 1], pivot=[0, 0.5], sizeDelta=[CELL * 5, 0])
    view_node.add("ScrollView", content="Content", vertical=False, movementType="Unrestricted")
    view_node.add("ListView", scrollDirection="Horizontal", loop=True, snapping=True, dataNumberMuti=3,
                  centerNumber=2, snapWatchOffset=0.1, snapJumpToOffset=0.0, snapCellCenterOffset=0.0)
    cell = Node("CellTemplate", view_node)
    cell.active = False
    cell.add("RectTransform", anchorMin=[0, 0], anchorMax=[0, 1], pivot=[0, 0.5], sizeDelta=[CELL, 0])
    cell.add("Image", sprite="textures/ui/rounded.svg", color=[0, 0, 0, 0.01])
    cell.add("Button", onClick=[{"target": f":{cell_type}", "operation": "OnClick"}])
    back = image(cell, "Back", (CELL - 8, 96), (0, 0), color=[0.22, 0.25, 0.29, 1], imageType="Sliced",
                 border=[24, 24, 24, 24])
    icon = image(cell, "Icon", (80, 80), (0, 2))
    if fit_icons:
        # Truck and wheel pictures differ in shape: each is fitted into the cell.
        icon.add("ImageSpriteSizeSetter", setNativeSize=False)
    lock = Node("Lock", cell)
    rect(lock, (34, 34), (-8, 8), (1, 0), pivot=(1, 0))
    lock.add("Image", sprite="textures/ui/circle.svg", color=[0.1176, 0.1373, 0.1647, 0.9], raycastTarget=False)
    label(lock, "Glyph", "\ue897", (34, 34), font_size=22, color=YELLOW, font="icons")
    fields = {"view": "Icon:Image", "lockObj": "Lock"}
    if fit_icons:
        fields["viewSpriteSetter"] = "Icon:ImageSpriteSizeSetter"
    if cell_message:
        fields.update(changeDataMessage=cell_message[0], itemType=cell_message[1], unlockMessage=cell_message[2])
    cell.add(cell_type, **fields)
    # The centred cell is the chosen one: a yellow frame marks its place.
    frame = image(root, "Centre", (CELL + 2, 112), (8 + CELL * 2.5, 0), (0, 0.5), color=YELLOW,
                  sprite="textures/ui/button.svg", imageType="Sliced", border=[24, 24, 24, 24], fillCenter=False,
                  borderScale=0.3)
    frame.components[0]["pivot"] = [0.5, 0.5]
    control = root.add(control_type, scroller="View:ListView", cellViewTemplate=f"View/CellTemplate:{cell_type}",
                       garage=root.ref(garage, "Garage"), CellViewSize=CELL)
    return root


def add_badge(parent):
    badge = Node("Badge", parent)
    rect(badge, (22, 22), (-6, -6), (1, 1), pivot=(1, 1))
    badge.add("Image", sprite="textures/ui/circle.svg", color=RED, raycastTarget=False)
    badge.active = False
    return badge


def cliff_ring(parent, radius, count, model, scale, prefix, jitter=0.0, height=1.0):
    for i in range(count):
        a = 2 * math.pi * i / count
        x, z = radius * math.sin(a), radius * math.cos(a)
        s = scale * (1 + jitter * math.sin(i * 2.7))
        node = Node(f"{prefix}{i + 1}", parent)
        # Each block faces the yard.
        node.add("Transform", localPosition=[round(x, 3), 0, round(z, 3)],
                 localEulerAngles=[0, round(math.degrees(a) + 180, 2), 0],
                 localScale=[round(s, 3), round(s * height, 3), round(s, 3)])
        node.add("MeshRenderer", model=model, mesh="body", castShadows=False)


def garage_scene():
    roots = base_scene()
    world_light(roots, fog=(45, 150))
    roots[-1].components[0]["localScale"] = [12, 1, 12]
    # The yard: a steel turntable in a quarry bowl, bystanders and site dressing round it.
    floor = Node("Turntable")
    floor.add("Transform")
    base = Node("Base", floor)
    base.add("Transform", localScale=[10.4, 0.18, 10.4])
    base.add("MeshRenderer", mesh="Sphere", properties=[{"name": "color", "color": [0.16, 0.17, 0.19, 1]}])
    spin = Node("Spin")
    spin.add("Transform")
    spin.add("AutoRotation", autoRotationSpeed=8)
    # Flattened spheres make a round deck with a yellow rim.
    for name, scale, colour in [("Rim", [9.6, 0.3, 9.6], [1.0, 0.76, 0.1, 1]),
                                ("Deck", [9.0, 0.36, 9.0], [0.42, 0.44, 0.47, 1])]:
        slab = Node(name, spin)
        slab.add("Transform", localScale=scale)
        slab.add("MeshRenderer", mesh="Sphere", properties=[{"name": "color", "color": colour}])
    bus_space = Node("BusSpace", spin)
    bus_space.add("Transform", localPosition=[0, 0.17, 0])
    roots += [floor, spin]
    scenery = Node("Scenery")
    scenery.add("Transform")
    # The yard itself, the same on every map.
    yard = Node("Yard", scenery)
    yard.add("Transform")
    for i, (model, pos, yaw, sc) in enumerate([
            ("shared/traffic_cone", (5.6, 0, -2.5), 0, 1), ("shared/traffic_cone", (-5.6, 0, -2.5), 0, 1),
            ("shared/traffic_cone", (1.8, 0, -6.2), 0, 1), ("shared/traffic_cone", (-1.8, 0, -6.2), 0, 1),
            ("shared/barrier_concrete", (9, 0, -6), 80, 1), ("shared/barrier_concrete", (9.6, 0, -8.5), 95, 1),
            ("shared/site_sign", (-6.2, 0, -7.6), 200, 1), ("shared/work_lamp", (6.8, 0, -6.5), 320, 1),
            ("shared/work_lamp", (-7.2, 0, -5.5), 40, 1), ("shared/portable_toilet", (-12.5, 0, 13.5), 100, 1)]):
        prop(yard, f"Prop{i + 1}", f"models/props/{model}.glb", pos, yaw, sc)
    # Each map's own surroundings; the one of the chosen map is shown.
    maps = {}
    quarry = Node("Quarry", scenery)
    quarry.add("Transform")
    cliff_ring(quarry, 34, 22, "models/props/scene1/cliff_block.glb", 0.85, "Terrace", jitter=0.08, height=0.8)
    cliff_ring(quarry, 58, 20, "models/props/scene1/cliff_block_far.glb", 1.25, "HighTerrace", jitter=0.1,
               height=1.15)
    for i, (model, pos, yaw, sc) in enumerate([
            ("scene1/site_hut", (-13, 0, 9), 120, 1), ("scene1/pine_large", (12, 0, 15), 0, 1.1),
            ("scene1/pine_small", (15, 0, 9), 40, 1), ("scene1/pine_large", (-16, 0, -6), 90, 1.2),
            ("scene1/pine_small", (-10, 0, -15), 10, 1), ("scene1/pine_large", (16, 0, -12), 60, 1.0),
            ("scene1/crusher", (2, 0, 22), 200, 1), ("shared/gravel_heap", (-7, 0, 20), 30, 1.2),
            ("shared/ore_heap", (11, 0, -20), 0, 1.1), ("shared/rock_a", (13, 0, 2), 10, 1),
            ("shared/rock_b", (-14, 0, 2), 70, 1)]):
        prop(quarry, f"Prop{i + 1}", f"models/props/{model}.glb", outside(pos), yaw, sc)
    desert = Node("Desert", scenery)
    desert.add("Transform")
    cliff_ring(desert, 40, 16, "models/props/scene2/mesa_rock.glb", 1.0, "Mesa", jitter=0.15, height=1.0)
    for i, (model, pos, yaw, sc) in enumerate([
            ("scene2/silo", (-14, 0, 10), 0, 1), ("scene2/silo", (-17, 0, 6), 0, 1),
            ("scene2/conveyor_frame", (10, 0, 16), 60, 1), ("scene2/sand_heap", (-8, 0, 19), 20, 1.2),
            ("scene2/cactus_a", (14, 0, 4), 0, 1), ("scene2/cactus_b", (-15, 0, -4), 40, 1),
            ("scene2/cactus_a", (12, 0, -14), 80, 1.2), ("scene2/cactus_b", (-9, 0, -16), 10, 1),
            ("scene2/sand_heap", (15, 0, -8), 0, 0.9)]):
        prop(desert, f"Prop{i + 1}", f"models/props/{model}.glb", outside(pos), yaw, sc)
    village = Node("Village", scenery)
    village.add("Transform")
    cliff_ring(village, 34, 22, "models/props/scene1/cliff_block.glb", 0.85, "Terrace", jitter=0.08, height=0.9)
    for i, (model, pos, yaw, sc) in enumerate([
            ("scene3/chalet", (-14, 0, 10), 120, 1), ("scene3/chalet", (12, 0, 16), 200, 1),
            ("scene3/fir_snow", (15, 0, 6), 0, 1.1), ("scene3/fir_snow", (-16, 0, -5), 40, 1.2),
            ("scene3/fir_snow", (-9, 0, -16), 0, 1), ("scene3/fir_snow", (14, 0, -12), 70, 1.1),
            ("scene3/snow_bank", (-7, 0, 19), 30, 1.2), ("scene3/snow_bank", (9, 0, -18), 0, 1),
            ("scene3/fence_snow", (3, 0, 20), 0, 1)]):
        prop(village, f"Prop{i + 1}", f"models/props/{model}.glb", outside(pos), yaw, sc)
    harbour = Node("Harbour", scenery)
    harbour.add("Transform")
    cliff_ring(harbour, 56, 16, "models/props/scene4/shed_far.glb", 1.6, "FarShed", jitter=0.1, height=1.4)
    for k in range(30):
        a = 2 * math.pi * k / 30
        box = ["red", "blue", "green", "yellow"][k % 4]
        node = Node(f"Stack{k + 1}", harbour)
        node.add("Transform", localPosition=[round(30 * math.sin(a), 3), 0, round(30 * math.cos(a), 3)],
                 localEulerAngles=[0, round(math.degrees(a) + 90, 2), 0])
        node.add("MeshRenderer", model=f"models/props/scene4/container_{box}.glb", mesh="body")
        top = Node("Top", node)
        top.add("Transform", localPosition=[0, 2.6, 0], localEulerAngles=[0, 4, 0])
        top.add("MeshRenderer", model=f"models/props/scene4/container_{['blue', 'yellow', 'red', 'green'][k % 4]}.glb",
                mesh="body")
    for i, (model, pos, yaw, sc) in enumerate([
            ("scene4/gantry_crane", (4, 0, 22), 90, 1), ("scene4/shed", (-14, 0, 11), 120, 1),
            ("scene4/crate_stack", (13, 0, 5), 10, 1), ("scene4/rubbish_heap", (-8, 0, 19), 30, 1),
            ("scene4/bollard", (10, 0, -12), 0, 1), ("scene4/bollard", (-10, 0, -12), 0, 1),
            ("scene4/crate_stack", (-15, 0, -6), 60, 1)]):
        prop(harbour, f"Prop{i + 1}", f"models/props/{model}.glb", outside(pos), yaw, sc)
    scenery.add("MapScenery", groups=[{"map": key, "root": g.name} for key, g in
                                      [("scene1", quarry), ("scene2", desert), ("scene3", village),
                                       ("scene4", harbour)]])
    roots.append(scenery)
    # Three workmates watch the truck and gesture now and then: two by the animator's bool parameters, one by its
    # state names.
    gestures = ["CrossArm", "Wave", "HandOnHips"]
    for i, (pos, by_state) in enumerate([((-3.6, 0, -6.4), False), ((3.2, 0, -6.8), True), ((6.6, 0, -3.4), False)]):
        person = Node(f"Bystander{i + 1}", scenery)
        person.add("Transform", localPosition=list(pos))
        person.add("MeshRenderer", model="models/machines/bystander.glb", mesh="Body")
        person.add("Animator", model="models/machines/bystander.glb", mesh="Body", defaultState="Idle",
                   crossFadeSeconds=0.5,
                   states=[{"name": "Idle", "clip": "Idle"}] +
                   [{"name": g, "clip": g, "whenTrue": g} for g in gestures],
                   parameters=[{"name": g} for g in gestures])
        ai = person.add("GaragePeopleAI", changeGuesTimeRange=[2, 5])
        if by_state:
            ai["isAnimName"] = True
    rig = Node("CameraRig")
    rig.add("Transform", localPosition=[0, 1.4, 0], localEulerAngles=[12, 215, 0])
    touch = rig.add("CameraTouchCtrl", touchRotation=False, autoRotation=False, verticalLimit=[4, 40])
    camera = Node("Main Camera", rig, tag="MainCamera")
    camera.add("Transform", localPosition=[0, 0, -11])
    camera.add("Camera", fieldOfView=42, farClipPlane=300)
    camera.add("AudioListener")
    touch["cameraTransform"] = rig.ref(camera, "Transform")
    roots.append(rig)
    poses = Node("CameraPoses")
    poses.add("Transform")
    pose_nodes = {}
    # Rig angles and the camera's place in the rig; touch orbit everywhere but the overview, where a swipe changes
    # the truck.
    for state, rig_euler, cam_pos, touch_ok in [
            ("Overview", [11, 215, 0], [0, -0.9, -13], False), ("Detail", [8, 230, 0], [0, -0.3, -9.5], True),
            ("PaintCustom", [12, 140, 0], [0.6, -0.9, -15], True), ("WheelCustom", [5, 118, 0], [1.4, -0.6, -12.5], True),
            ("UpgradeCustom", [11, 215, 0], [2.8, -0.7, -13.5], True)]:
        p = Node(f"{state}Rig", poses)
        p.add("Transform", localEulerAngles=rig_euler)
        c = Node(f"{state}Camera", poses)
        c.add("Transform", localPosition=cam_pos)
        pose_nodes[state] = (p, c, touch_ok)
    roots.append(poses)

    ui = canvas()
    roots.append(ui)
    garage_node = Node("Garage", ui)
    stretch(garage_node)
    garage = garage_node.add("Garage")
    camera_node = Node("GarageCamera", ui)
    camera_node.add("RectTransform")
    camera_node.add("GarageCamera", cameraControl=camera_node.ref(rig, "CameraTouchCtrl"),
                    autoRotationFloor=camera_node.ref(spin, "AutoRotation"), cameraTweenDuration=0.5,
                    cameraStateList=[{"state": s, "cameraParentInfo": camera_node.ref(p, "Transform"),
                                      "cameraInfo": camera_node.ref(c, "Transform"), "allowFloorAutoRotation": True,
                                      "allowCameraTouchRotation": t, "allowCameraAutoRotation": False}
                                     for s, (p, c, t) in pose_nodes.items()])
    # The yard behind the menus takes taps: a double tap gives the close look, and drags turn the camera.
    area = Node("TruckArea", ui)
    stretch(area)
    area.add("Image", color=[0, 0, 0, 0])
    area.add("TouchPad")
    area.add("HoldButton", onDown=[{"target": area.ref(garage_node, "Garage"), "operation": "AreaClickDown"}])
    # Top row: back, the truck counter, money and gold.
    top = Node("TopRow", ui)
    top.add("RectTransform", anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -16],
            sizeDelta=[-32, 88])
    back = icon_button(top, "Back", "\ue5c4", (88, 88), (0, 0), (0, 1),
                       [(garage_node, "Garage", "CheckCarSurface", None)])
    back.add("MainBackButton", backSceneName="Cover")
    title = Node("Title", top)
    rect(title, (360, 88), (104, 0), (0, 1), pivot=(0, 1))
    label(title, "Caption", "GARAGE", (360, 52), (0, 8), font_size=44, anchor=(0, 1), align="UpperLeft")
    title.children[-1].components[0]["pivot"] = [0, 1]
    truck_no = Node("TruckNumber", title)
    rect(truck_no, (360, 30), (0, 0), (0, 0), pivot=(0, 0))
    label(truck_no, "Word", "TRUCK", (90, 30), (0, 0), font_size=22, anchor=(0, 0.5), align="MiddleLeft",
          color=YELLOW)
    truck_no.children[-1].components[0]["pivot"] = [0, 0.5]
    index_text = label(truck_no, "Index", "1", (26, 30), (64, 0), font_size=22, anchor=(0, 0.5), align="MiddleCenter",
                       color=YELLOW)
    index_text.components[0]["pivot"] = [0, 0.5]
    of = label(truck_no, "Of", "/ 8", (60, 30), (92, 0), font_size=22, anchor=(0, 0.5), align="MiddleLeft",
               color=YELLOW)
    of.components[0]["pivot"] = [0, 0.5]
    money = Node("Money", top, template="ui/Counter")
    money.add("RectTransform", anchorMin=[1, 1], anchorMax=[1, 1], pivot=[1, 1], anchoredPosition=[0, -8],
              sizeDelta=[200, 64])
    money.add("moneyShow", text="Value:Text", _moneyType="money")
    gold = Node("Gold", top, template="ui/Counter")
    gold.add("RectTransform", anchorMin=[1, 1], anchorMax=[1, 1], pivot=[1, 1], anchoredPosition=[-212, -8],
             sizeDelta=[150, 64])
    gold.add("moneyShow", text="Value:Text", _moneyType="gold")
    gold.overrides = {"Icon": {"components": [{"type": "Text", "text": "\ue8d0", "color": [0.98, 0.66, 0.12, 1]}]}}
    # The photo mode: opens the screen with the capture and gallery buttons, and closes it again. That screen's
    # drop-down (art/scenes/photo.py) stands under this button: move the two together. The row's right side (counters,
    # tabs and this button) ends clear of the title on a 4:3 screen, where the row is 928 wide.
    photo = icon_button(top, "Photo", "\ue412", (88, 88), (-558, -4), (1, 1), [])
    chosen = image(photo, "SelectedImage", (88, 88), color=[1.0, 0.7608, 0.102, 0.22], sprite="textures/ui/button.svg",
                   imageType="Sliced", border=[24, 24, 24, 24])
    chosen.components[0].update(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])
    image(chosen, "Bar", (48, 8), (0, 6), (0.5, 0), color=YELLOW, sprite="textures/ui/rounded.svg")
    photo.add("ThreeStateButton", _button=":Button", selectedObj="SelectedImage")
    photo.add("WidgetButton", togglePushAndPopClick=True, actionDelayTime=0, widgetData={"id": "PhotoPanel"})
    # The daily bonus and the prize wheel: round tabs of the top bar, each with its badge.
    tabs = {}
    for i, (name, glyph) in enumerate([("Daily", "\ue8df"), ("Spin", "\ueb40")]):
        tab = icon_button(top, name, glyph, (80, 80), (-374 - i * 92, -4), (1, 1), [])
        tab.components[1].update(sprite="textures/ui/circle.svg", imageType="Simple", color=CHARCOAL)
        chosen = image(tab, "Selected", (92, 92), color=[1.0, 0.7608, 0.102, 0.45], sprite="textures/ui/circle.svg")
        chosen.active = False
        point = image(tab, "RedPoint", (24, 24), (2, 2), (1, 1), color=RED, sprite="textures/ui/circle.svg")
        point.active = False
        tab.add("ThreeStateButton", _button=":Button", redPoint="RedPoint:Image", selectedObj="Selected")
        tabs[name] = (tab, point)
    top.add("TopBarW", dailyButton=top.ref(tabs["Daily"][0], "ThreeStateButton"),
            dailySpinButton=top.ref(tabs["Spin"][0], "ThreeStateButton"))

    # The state buttons down the left side.
    states = Node("States", ui)
    states.add("RectTransform", anchorMin=[0, 1], anchorMax=[0, 1], pivot=[0, 1], anchoredPosition=[16, -124],
               sizeDelta=[120, 460])
    configs = []
    state_buttons = {}
    for i, (state, icon, tween, caption) in enumerate([
            ("Overview", "\ue558", "OverviewPanel", "TRUCKS"), ("UpgradeCustom", "\ue8e5", "UpgradePanel", "UPGRADE"),
            ("PaintCustom", "\ue3b7", "PaintPanel", "PAINT"), ("WheelCustom", "\ue9e4", "WheelPanel", "WHEELS")]):
        b = icon_button(states, state, icon, (120, 100), (0, -i * 112), (0, 1), [], caption=caption)
        chosen = image(b, "SelectedImage", (120, 100), color=[1.0, 0.7608, 0.102, 0.22],
                       sprite="textures/ui/button.svg", imageType="Sliced", border=[24, 24, 24, 24])
        chosen.components[0].update(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])
        image(chosen, "Bar", (8, 64), (4, 0), (0, 0.5), color=YELLOW, sprite="textures/ui/rounded.svg")
        b.add("ThreeStateButton", _button=":Button", selectedObj="SelectedImage")
        state_buttons[state] = b
        row = {"customType": state, "customButton": garage_node.ref(b, "ThreeStateButton"),
               "customPanelTweenId": tween}
        if state == "PaintCustom":
            row.update(changeDataSoundEffect="Click", refreshDataMessage="FreashPartyBusSurface",
                       refreshTempDataMessage="FreashPartyBusSurface_Temp_Color")
        if state == "WheelCustom":
            row.update(changeDataSoundEffect="Click", refreshDataMessage="FreashPartyBusSurface",
                       refreshTempDataMessage="FreashPartyBusSurface_Temp_Wheel")
        configs.append(row)
    badges = {s: add_badge(state_buttons[s]) for s in ("UpgradeCustom", "PaintCustom", "WheelCustom")}

    def play_button(panel):
        return button(panel, "Play", "PLAY", (264, 104), (-24, 20), (1, 0), [(garage_node, "Garage", "Play", None)],
                      icon="\ue037", font_size=40)

    # Overview: arrows, the truck list, Play; a swipe over the yard changes the truck.
    overview = Node("OverviewPanel", ui)
    stretch(overview)
    swipe = Node("Swipe", overview)
    swipe.add("RectTransform")
    swipe.add("TouchMoveBtn")
    overview.add("UITween", tweenType="uiScale", tweenName="OverviewPanel", showTime=0.25, hideTime=0.2,
                 showStartScale=[0, 0, 0], showTargetScale=[1, 1, 1], hideScale=[0, 0, 0],
                 rootTarget=overview.ref(swipe), hideActive=False, showActive=True)
    icon_button(overview, "Left", "\ue5cb", (88, 88), (LIST_X, 40), (0, 0.5), [(garage_node, "Garage", "OnLeft", None)])
    icon_button(overview, "Right", "\ue5cc", (88, 88), (-24, 40), (1, 0.5), [(garage_node, "Garage", "OnRight", None)])
    cars = list_view(overview, garage_node, "TruckList", "BuyCarControl", "BuyCarItemView", fit_icons=True)
    play_button(overview)

    # Upgrade: bars and the upgrade widget, and Play.
    upgrade = Node("UpgradePanel", ui)
    stretch(upgrade)
    tween_scale(upgrade, "UpgradePanel")
    card = plate(upgrade, "Card", (400, 420), (-24, -124), (1, 1))
    label(card, "Caption", "UPGRADE", (360, 44), (20, -16), font_size=34, anchor=(0, 1), align="MiddleLeft")
    card.children[-1].components[0]["pivot"] = [0, 1]
    hazard = image(card, "Stripes", (360, 10), (20, -64), (0, 1), sprite="textures/ui/hazard.svg")
    hazard.components[0]["pivot"] = [0, 1]
    bars = {}
    for i, (key, caption) in enumerate([("upgrade", "LEVEL"), ("speed", "SPEED"), ("handle", "HANDLING")]):
        row = Node(f"{key.capitalize()}Bar", card)
        rect(row, (360, 52), (0, -88 - i * 60), (0.5, 1), pivot=(0.5, 1))
        label(row, "Caption", caption, (120, 52), (0, 0), font_size=22, anchor=(0, 0.5), align="MiddleLeft",
              font="regular").components[0]["pivot"] = [0, 0.5]
        image(row, "Slot", (160, 18), (124, 0), (0, 0.5), color=[0.3, 0.33, 0.37, 1], imageType="Sliced",
              border=[8, 8, 8, 8]).components[0]["pivot"] = [0, 0.5]
        target_fill = image(row, "Target", (160, 18), (124, 0), (0, 0.5), color=[1, 1, 1, 0.35], imageType="Filled",
                            fillMethod="Horizontal")
        target_fill.components[0]["pivot"] = [0, 0.5]
        fill = image(row, "Fill", (160, 18), (124, 0), (0, 0.5), color=YELLOW if key != "upgrade" else GREEN,
                     imageType="Filled", fillMethod="Horizontal")
        fill.components[0]["pivot"] = [0, 0.5]
        target_fill.add("ProcessBar", slotImage=":Image", tweenMoveSpeed=1.5)
        fill.add("ProcessBar", slotImage=":Image", tweenMoveSpeed=1.5)
        value = label(row, "Value", "0", (72, 52), (0, 0), font_size=26, anchor=(1, 0.5), align="MiddleRight")
        value.components[0]["pivot"] = [1, 0.5]
        row.add("PropertyDisplayer", current="Fill:ProcessBar", target="Target:ProcessBar",
                currentInfoText="Value:Text", _trailStr="/{0}" if key == "upgrade" else "")
        bars[key] = row
    upgrade_widget = unlock_widget(card, "UpgradeWidget", (0, 24), (0.5, 0), width=360)
    upgrade_widget.components[0]["pivot"] = [0.5, 0]
    label(card, "Next", "NEXT LEVEL", (360, 28), (0, 116), font_size=18, anchor=(0.5, 0), font="regular",
          color=[0.75, 0.78, 0.82, 1])
    full_anim = Node("FullUpgrade", card)
    rect(full_anim, (96, 96), (-12, -12), (1, 1), pivot=(1, 1))
    full_anim.add("Image", sprite="textures/ui/widget_spark_0.svg", raycastTarget=False, color=[1, 1, 1, 0])
    full_anim.add("UiAnimation", fSep=0.06, hideWhenStop=True,
                  lSprites=[f"textures/ui/widget_spark_{k}.svg" for k in range(8)])
    play_button(upgrade)

    # Paint and wheels: their lists, and Done in the top right.
    def custom_panel(name, list_name, control, message, done_label, fit_icons=False):
        panel = Node(name, ui)
        stretch(panel)
        tween_scale(panel, name)
        lst = list_view(panel, garage_node, list_name, control, "CarItemsView", message, fit_icons)
        button(panel, "Done", done_label, (220, 88), (-24, -112), (1, 1), [(garage_node, "Garage", "CustomMenu", None)],
               color=GREEN, icon="\ue5ca", text_color=WHITE)
        return panel, lst
    paint, paints = custom_panel("PaintPanel", "PaintList", "PaintItemControl",
                                 ("ChangeColor", "paint", "Do you wanna unlock this paint?"), "DONE")
    wheel, wheels = custom_panel("WheelPanel", "WheelList", "WheelItemControl",
                                 ("ChangeWheel", "wheel", "Do you wanna unlock these wheels?"), "DONE", True)

    # The one-item unlock popup of the paint and wheel lists: above the list, over the yard.
    slot = Node("UnlockItemSlot", ui)
    rect(slot, (CELL * 5 + 16, 150), (LIST_X, 160), (0, 0), pivot=(0, 0))
    popup = Node("UnlockItemPopup", slot)
    rect(popup, (CELL * 5 + 16, 150), (0, 0), (0.5, 0.5))
    popup.add("UITween", tweenType="uiScale", tweenName="WatchAdToUnlockItem", showTime=0.2, hideTime=0.15,
              showStartScale=[0, 0, 0], showTargetScale=[1, 1, 1], hideScale=[0, 0, 0])
    pcard = plate(popup, "Card", (CELL * 5 + 16, 150), (0, 0), (0.5, 0.5))
    info = label(popup, "Info", "", (CELL * 5 - 16, 40), (0, -14), font_size=24, anchor=(0.5, 1), font="regular")
    info.components[0]["pivot"] = [0.5, 1]
    item_widget = unlock_widget(popup, "ItemWidget", (0, 18), (0.5, 0), width=360)
    item_widget.components[0]["pivot"] = [0.5, 0]
    popup.add("WatchAdToUnlockItem", info="Info:Text", unlockTypePanel="ItemWidget:UnlockTypePanel")

    # "CarLock": on a locked truck it covers Play with the truck's own unlock widget, and the upgrade widget.
    lock = Node("CarLock", ui)
    stretch(lock)
    tween_scale(lock, "CarLock")
    shield = plate(lock, "PlayShield", (296, 168), (-14, 12), (1, 0), pivot=(1, 0), color=[0.1176, 0.1373, 0.1647, 0.98])
    label(shield, "Locked", "\ue897", (40, 40), (16, -12), font_size=30, anchor=(0, 1), color=YELLOW,
          font="icons").components[0]["pivot"] = [0, 1]
    label(shield, "Caption", "UNLOCK TRUCK", (220, 40), (58, -12), font_size=28, anchor=(0, 1),
          align="MiddleLeft").components[0]["pivot"] = [0, 1]
    truck_widget = unlock_widget(shield, "TruckWidget", (0, 16), (0.5, 0), width=272)
    truck_widget.components[0]["pivot"] = [0.5, 0]
    # The narrow widget's FREE keeps clear of its icon.
    truck_widget.ways[1].overrides["Label"]["components"][0].update(anchoredPosition=[26, 2], sizeDelta=[-68, -4])
    truck_widget.no_video.components[0].update(anchoredPosition=[26, 2], sizeDelta=[-68, -4])
    truck_widget.add("UnlockAnimate", list=[truck_widget.ref(b) + ":RectTransform" for b in truck_widget.ways])
    # The upgrade card's own cover answers to the same tween name, so it comes and goes with "CarLock" and stays
    # hidden with the card.
    shield2 = plate(card, "LockShield", (400, 148), (0, 0), (0.5, 0), pivot=(0.5, 0), color=[0.1176, 0.1373, 0.1647, 1])
    tween_scale(shield2, "CarLock")
    label(shield2, "Note", "\ue897", (40, 40), (0, 20), font_size=32, color=YELLOW, font="icons")
    label(shield2, "Text", "Unlock this truck to upgrade it", (360, 40), (0, -24), font_size=22, font="regular")

    check = Node("UnlockCheck", ui)
    check.add("RectTransform")
    check.add("GarageUnlockCheck", targetGarage=check.ref(garage_node, "Garage"),
              paintUnlockAvailable=check.ref(badges["PaintCustom"]), tyreUnlockAvailable=check.ref(badges["WheelCustom"]),
              upgradeAvailable=check.ref(badges["UpgradeCustom"]), dailyAvailable=check.ref(tabs["Daily"][1]))
    fwindow = Node("FWindow", ui)
    stretch(fwindow)

    garage.update(busSpace=garage_node.ref(bus_space, "Transform"), nowCarIndex_text=garage_node.ref(index_text, "Text"),
                  _UnlockAnimate=garage_node.ref(truck_widget, "UnlockAnimate"),
                  unlockPanel=garage_node.ref(truck_widget, "UnlockTypePanel"),
                  upgradePanel=garage_node.ref(upgrade_widget, "UnlockTypePanel"),
                  upgradeFullAnim=garage_node.ref(full_anim, "UiAnimation"),
                  upgradeProperty=[garage_node.ref(bars["upgrade"], "PropertyDisplayer")],
                  speedProperty=[garage_node.ref(bars["speed"], "PropertyDisplayer")],
                  handleProperty=[garage_node.ref(bars["handle"], "PropertyDisplayer")],
                  CarControl=garage_node.ref(cars, "BuyCarControl"),
                  paintItemControl=garage_node.ref(paints, "PaintItemControl"),
                  wheelControl=garage_node.ref(wheels, "WheelItemControl"),
                  garageCamera=garage_node.ref(camera_node, "GarageCamera"), customTypeConfigs=configs,
                  onCustomTypeOrder=["PaintCustom", "WheelCustom", "UpgradeCustom"])
    checker = Node("ExitCheck")
    checker.add("CheckExitGame", exitGameTemplate="ExitGame")
    roots.append(checker)
    roots.append(widget_database(["OutletsTipPanel", "ModesSelectPanel", "LevelSelectPanel", "CompositeShops",
                                  "PhotoPanel", "DailyPanel", "SpinPrizeWheelPanel"]))
    return roots


def widget_database(ids):
    """The scene's screen table: the game's own, with the garage's screens in it once their templates exist (run
    the script again when the mode and map screens arrive)."""
    node = Node("WidgetDatabase", template="WidgetDatabase")
    paths = {"ModesSelectPanel": "garage/ModesSelectPanel", "LevelSelectPanel": "garage/LevelSelectPanel",
             "CompositeShops": "garage/CompositeShops", "OutletsTipPanel": "OutletsTipPanel",
             "PhotoPanel": "photo/PhotoPanel",
             "DailyPanel": "rewards/DailyPanel", "SpinPrizeWheelPanel": "rewards/SpinPrizeWheelPanel"}
    rows = json.load(open("content/templates/WidgetDatabase.json"))["components"][0]["database"]
    for i in ids:
        if not os.path.exists(f"content/templates/{paths[i]}.json"):
            continue
        row = next((r for r in rows if r["Id"] == i), None)
        if row:
            row["perfabPath"] = paths[i]
        else:
            rows.append({"Id": i, "perfabPath": paths[i]})
    node.add("WidgetDatabase", database=rows)
    return node


def shop_screen():
    """The shop: a screen of two tabs, cash and gold, each telling how much the player has and how to earn more."""
    root = Node("CompositeShops")
    stretch(root)
    root.add("CanvasGroup")
    root.add("UITween", tweenType="uiScale", tweenName="CompositeShops", showTime=0.3, hideTime=0.2, showEase="OutBack",
             hideEase="InQuad", showStartScale=[0.85, 0.85, 1], showTargetScale=[1, 1, 1], hideScale=[0.85, 0.85, 1])
    composite = root.add("CompositieWidget")
    blocker = Node("Blocker", root)
    stretch(blocker)
    blocker.add("Image", color=[0, 0, 0, 0.55])
    panel = plate(root, "Panel", (760, 640), (0, -10), (0.5, 0.5))
    label(panel, "Title", "SHOP", (300, 56), (32, -22), font_size=44, anchor=(0, 1),
          align="MiddleLeft").components[0]["pivot"] = [0, 1]
    image(panel, "Stripes", (600, 10), (32, -84), (0, 1), sprite="textures/ui/hazard.svg").components[0]["pivot"] = [0, 1]
    close = icon_button(panel, "Close", "\ue5cd", (72, 72), (-20, -20), (1, 1), [])
    close.add("MainBackButton", actionDelayTime=0)
    tabs = []
    page_nodes = {}
    pages = [("ShopPanle", "CASH", "\ue227", "money", YELLOW, [
                 ("\ue838", "Win levels: every new star pays, and time left pays more."),
                 ("\ue04a", "After a level, a short video multiplies the reward."),
                 ("\ue8f6", "Completed levels hand out their rewards on the map.")]),
             ("GoldShopPanel", "GOLD", "\ue8d0", "gold", [0.98, 0.66, 0.12, 1], [
                 ("\ue8f6", "Level rewards and the prize wheel pay gold."),
                 ("\ue558", "Gold unlocks the biggest trucks."),
                 ("\ue8e5", "Spend cash on upgrades and keep gold for trucks.")])]
    for i, (wid, caption, icon, kind, colour, tips) in enumerate(pages):
        tab = button(panel, f"{caption.capitalize()}Tab", caption, (180, 64), (32 + i * 196, -104), (0, 1), [],
                     color=[0.2275, 0.2588, 0.302, 1], icon=icon, text_color=WHITE, font_size=30)
        tab.components[0]["pivot"] = [0, 1]
        tab.overrides["Icon"]["components"][0]["color"] = colour
        sel = image(tab, "Selected", (180, 6), (0, -6), (0, 0), color=YELLOW)
        sel.components[0].update(anchorMax=[1, 0], pivot=[0, 0], sizeDelta=[0, 6])
        sel.active = False
        tab.add("ThreeStateButton", selectedObj="Selected")
        tab.add("WidgetButton", togglePushAndPopClick=False, actionDelayTime=0,
                widgetData={"compositieId": "CompositeShops", "id": wid, "lastActive": True})
        tab.components[2]["onClick"].append({"target": ":WidgetButton", "operation": "OnButtonClick"})
        page = Node(f"{caption.capitalize()}Page", panel)
        page.add("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], anchoredPosition=[0, -92], sizeDelta=[-64, -216])
        page_nodes[wid] = page
        page.add("CanvasGroup")
        page.add("UITween", tweenType="CanvasGroupAlpha", tweenName="ShopPage", showTime=0.2, hideTime=0.15, startAlpha=0,
                 showTargetAlpha=1, hideAlpha=0)
        page.add("ShopW" if wid == "ShopPanle" else "Widget")
        counter = Node("Balance", page, template="ui/Counter")
        counter.add("RectTransform", anchorMin=[0, 1], anchorMax=[0, 1], pivot=[0, 1], anchoredPosition=[0, 0],
                    sizeDelta=[300, 72])
        counter.add("moneyShow", text="Value:Text", _moneyType=kind)
        counter.overrides = {"Icon": {"components": [{"type": "Text", "text": icon, "color": colour}]}}
        for k, (glyph, text) in enumerate(tips):
            row = plate(page, f"Tip{k + 1}", (696, 64), (0, -92 - k * 74), (0.5, 1), pivot=(0.5, 1), shadow=False,
                        color=[0.2275, 0.2588, 0.302, 1])
            label(row, "Icon", glyph, (48, 48), (16, 0), font_size=32, anchor=(0, 0.5), color=colour,
                  font="icons").components[0]["pivot"] = [0, 0.5]
            label(row, "Text", text, (600, 56), (76, 0), font_size=22, anchor=(0, 0.5), align="MiddleLeft",
                  font="regular").components[0]["pivot"] = [0, 0.5]
        tabs.append({"id": wid, "tabButton": root.ref(tab, "ThreeStateButton"),
                     "tabWidget": root.ref(page, "ShopW" if wid == "ShopPanle" else "Widget")})
    free_coins(page_nodes["ShopPanle"])
    composite["tabWidgets"] = tabs
    return root


def free_coins(page):
    """The cash tab's free coins: a video pays 1000, three times, and then the offer waits ten minutes. Its three
    looks are tweens that the offer jumps between."""
    row = plate(page, "FreeCoins", (696, 104), (0, -318), (0.5, 1), pivot=(0.5, 1), shadow=False,
                color=[0.2275, 0.2588, 0.302, 1])
    label(row, "Icon", "\ue227", (64, 64), (16, 0), font_size=44, anchor=(0, 0.5), color=YELLOW,
          font="icons").components[0]["pivot"] = [0, 0.5]
    label(row, "Caption", "FREE COINS", (300, 40), (92, 18), font_size=30, anchor=(0, 0.5),
          align="MiddleLeft").components[0]["pivot"] = [0, 0.5]
    label(row, "Text", "1000 for a short video, three times", (330, 32), (92, -20), font_size=18,
          anchor=(0, 0.5), align="MiddleLeft", font="regular",
          color=[0.75, 0.78, 0.82, 1]).components[0]["pivot"] = [0, 0.5]
    slot = (250, 80)
    watch = button(row, "WatchAd", "1000", slot, (-12, 0), (1, 0.5), [(row, "ShopWacthAd", "OnWatchVideo", None)],
                   color=GREEN, icon="\ue04a", text_color=WHITE, font_size=34)
    missing = plate(row, "NoAdToWatch", slot, (-12, 0), (1, 0.5), color=[0.3, 0.32, 0.35, 1], shadow=False)
    label(missing, "Glyph", "\ue04b", (48, 48), (16, 0), font_size=36, anchor=(0, 0.5), color=[0.7, 0.72, 0.75, 1],
          font="icons").components[0]["pivot"] = [0, 0.5]
    label(missing, "Text", "NO VIDEO", (170, 60), (-16, 0), font_size=28, anchor=(1, 0.5),
          color=[0.8, 0.82, 0.85, 1]).components[0]["pivot"] = [1, 0.5]
    waiting = plate(row, "Wait", slot, (-12, 0), (1, 0.5), color=[0.3, 0.32, 0.35, 1], shadow=False)
    label(waiting, "Glyph", "\ue425", (48, 48), (16, 0), font_size=36, anchor=(0, 0.5), color=YELLOW,
          font="icons").components[0]["pivot"] = [0, 0.5]
    label(waiting, "Caption", "NEXT IN", (84, 60), (60, 0), font_size=20, anchor=(0, 0.5), align="MiddleLeft",
          color=[0.8, 0.82, 0.85, 1]).components[0]["pivot"] = [0, 0.5]
    minutes = label(waiting, "Minutes", "10", (50, 60), (-58, 0), font_size=34, anchor=(1, 0.5), align="MiddleRight",
                    color=YELLOW)
    minutes.components[0]["pivot"] = [1, 0.5]
    label(waiting, "Unit", "MIN", (44, 60), (-12, 0), font_size=20, anchor=(1, 0.5), align="MiddleRight",
          color=[0.8, 0.82, 0.85, 1]).components[0]["pivot"] = [1, 0.5]
    for node, name in ((watch, "WatchAd"), (missing, "NoAdToWatch"), (waiting, "Wait")):
        tween_scale(node, name)
    row.add("ShopWacthAd", text=row.ref(minutes, "Text"), coinCount=1000)
    return row


def shop_scene():
    """The scene "Shop": the yard seen from the site hut, the shop open on its cash tab, and a way back."""
    roots = base_scene()
    world_light(roots)
    scenery = Node("Scenery")
    scenery.add("Transform")
    cliff_ring(scenery, 34, 22, "models/props/scene1/cliff_block.glb", 0.85, "Terrace", jitter=0.08, height=0.8)
    for i, (model, pos, yaw, sc) in enumerate([("scene1/site_hut", (0, 0, 6), 180, 1.2),
                                              ("shared/portable_toilet", (4.5, 0, 7), 200, 1),
                                              ("scene1/pine_large", (-8, 0, 10), 0, 1.1),
                                              ("shared/gravel_heap", (8, 0, 12), 30, 1.2),
                                              ("shared/traffic_cone", (-2.5, 0, 2), 0, 1)]):
        prop(scenery, f"Prop{i + 1}", f"models/props/{model}.glb", pos, yaw, sc)
    roots.append(scenery)
    rig = Node("CameraRig")
    rig.add("Transform", localPosition=[0, 1.6, 0], localEulerAngles=[6, 0, 0])
    camera = Node("Main Camera", rig, tag="MainCamera")
    camera.add("Transform", localPosition=[0, 0, -4])
    camera.add("Camera", fieldOfView=50, farClipPlane=300)
    camera.add("AudioListener")
    roots.append(rig)
    ui = canvas()
    roots.append(ui)
    top = Node("TopRow", ui)
    top.add("RectTransform", anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -16],
            sizeDelta=[-32, 88])
    back = icon_button(top, "Back", "\ue5c4", (88, 88), (0, 0), (0, 1), [])
    back.add("MainBackButton", backSceneName="Garage")
    fwindow = Node("FWindow", ui)
    stretch(fwindow)
    opener = Node("Shop")
    opener.add("ShopScene", shop={"compositieId": "CompositeShops", "id": "ShopPanle", "lastActive": True})
    checker = Node("ExitCheck")
    checker.add("CheckExitGame", exitGameTemplate="ExitGame")
    roots += [opener, checker, widget_database(["CompositeShops"])]
    return roots


os.makedirs("content/templates/garage", exist_ok=True)
write("content/templates/garage/CompositeShops.json", shop_screen().json())
write("content/scenes/Shop.json", {"objects": [n.json() for n in shop_scene()]})
write("content/scenes/Garage.json", {"objects": [n.json() for n in garage_scene()]})
