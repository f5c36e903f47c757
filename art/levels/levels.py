"""Writes the four teaching levels: content/templates/Level/Level1.json to Level4.json, the tutorial tips
content/templates/LevelTip1_1.json to LevelTip1_7.json and LevelTip2_1.json, the weather test
content/templates/level/SnowTest.json, and the cargo parts of the machines (machines.py). The scene "ingame" plays them.

A level is a template: the mission tree (its nodes run the level), the work site and the yard round it. Repeated
pieces (gates, parking bays, barrier rows, trees) are made by one function each. Each level is laid out on the
scene's flat ground: +z is north, the machines start near the origin, nothing stands on the origin itself (both
machines are spawned there before the first nodes place them).

Run from the repository's root: python3 art/levels/levels.py"""
import json
import math
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(__file__))
from machines import GOODS_MASK, YELLOW, cube, obj, save, tf, write_machines  # noqa: E402

WHITE = [1, 1, 1, 1]
CHARCOAL = [0.1176, 0.1373, 0.1647, 0.94]
ASPHALT = [0.25, 0.26, 0.28, 1]
GRAVEL = [0.6, 0.56, 0.5, 1]
GLOW = [0.9, 0.6, 0.05, 1]
RED = [0.86, 0.2, 0.16, 1]


def model_bounds(path):
    """The box round a prop's model, read from its file: (min, max) in the engine's axes (it mirrors x on loading)."""
    with open(f"content/models/props/{path}_far.glb", "rb") as f:
        data = f.read()
    length = struct.unpack("<I", data[12:16])[0]
    gltf = json.loads(data[20:20 + length])
    low, high = [1e9] * 3, [-1e9] * 3
    for mesh in gltf["meshes"]:
        for primitive in mesh["primitives"]:
            accessor = gltf["accessors"][primitive["attributes"]["POSITION"]]
            low = [min(a, b) for a, b in zip(low, accessor["min"])]
            high = [max(a, b) for a, b in zip(high, accessor["max"])]
    return [-high[0], low[1], low[2]], [-low[0], high[1], high[2]]


def model(path, far=False):
    return {"type": "MeshRenderer", "model": f"models/props/{path}{'_far' if far else ''}.glb", "mesh": "body"}


def prop(name, path, position, yaw=0, collide=True, far=False, scale=None):
    components = [tf(position, (0, yaw, 0), scale), model(path, far)]
    if collide:
        # A box round the model: the props are blocky, and a box is what the machines slide along best.
        low, high = model_bounds(path)
        components.append({"type": "BoxCollider", "center": [round((a + b) / 2, 3) for a, b in zip(low, high)],
                           "size": [round(b - a, 3) for a, b in zip(low, high)]})
    return obj(name, components, layer=7)


def strip(name, position, size, colour, yaw=0, y=0.02):
    """A flat painted strip on the ground (road, marking, pad): a plane of `size` metres, drawn only."""
    x, z = position
    return obj(name, [tf((x, y, z), (0, yaw, 0), (size[0] / 10, 1, size[1] / 10)),
                      {"type": "MeshRenderer", "mesh": "Plane", "castShadows": False,
                       "properties": [{"name": "color", "color": colour}]}])


def road(name, a, b, width=8):
    """A straight road from a to b (x, z) with edge lines and a dashed middle line."""
    (x0, z0), (x1, z1) = a, b
    length = math.hypot(x1 - x0, z1 - z0)
    yaw = math.degrees(math.atan2(x1 - x0, z1 - z0))
    centre = ((x0 + x1) / 2, (z0 + z1) / 2)
    children = [strip("Surface", (0, 0), (width, length), ASPHALT, y=0)]
    for side in (-1, 1):
        children.append(strip(f"Edge{'L' if side < 0 else 'R'}", (side * (width / 2 - 0.3), 0), (0.25, length),
                              WHITE, y=0.005))
    dashes = int(length // 6)
    for i in range(dashes):
        children.append(strip(f"Dash{i}", (0, -length / 2 + 3 + i * 6), (0.2, 2.5), [1, 0.85, 0.3, 1], y=0.005))
    return obj(name, [tf((centre[0], 0.02, centre[1]), (0, yaw, 0))], children)


def barrier_row(name, a, b, piece="shared/barrier_concrete", step=4.0, stretch=2.0, far=False):
    """A straight row of barrier pieces from a to b, each `step` metres long: the piece's model stretched `stretch`
    times along the row (the concrete block is 2 m long; long blocks keep a yard's border to few objects)."""
    (x0, z0), (x1, z1) = a, b
    length = math.hypot(x1 - x0, z1 - z0)
    yaw = math.degrees(math.atan2(x1 - x0, z1 - z0)) + 90
    n = max(1, int(round(length / step)))
    children = []
    for i in range(n):
        t = (i + 0.5) / n
        children.append(prop(f"Piece{i}", piece, (x0 + (x1 - x0) * t, 0, z0 + (z1 - z0) * t), yaw, collide=False,
                             far=far, scale=(stretch, 1, 1) if stretch != 1 else None))
    # One collider for the whole row: the pieces stand in a straight line, and the physics steps faster with one
    # long box than with a box a piece.
    low, high = model_bounds(piece)
    thick, tall = high[2] - low[2], high[1] - low[1]
    row = obj(name, [tf(((x0 + x1) / 2, 0, (z0 + z1) / 2), (0, yaw - 90, 0)),
                     {"type": "BoxCollider", "center": [0, round(tall / 2, 3), 0],
                      "size": [round(thick, 3), round(tall, 3), round(length, 3)]}], layer=7)
    for child in children:
        x, y, z = child["components"][0]["localPosition"]
        a = math.radians(yaw - 90)
        dx, dz = x - (x0 + x1) / 2, z - (z0 + z1) / 2
        # into the row's own frame (turned by yaw - 90 about y)
        child["components"][0]["localPosition"] = [round(dx * math.cos(a) - dz * math.sin(a), 4), y,
                                                   round(dx * math.sin(a) + dz * math.cos(a), 4)]
        child["components"][0]["localEulerAngles"] = [0, 90, 0]
    row["children"] = children
    return row


def fence(name, half_x, half_z, centre=(0, 0)):
    """The yard's border as four thin walls of trigger: a vehicle that reaches one has left the area."""
    cx, cz = centre
    walls = []
    for i, (x, z, sx, sz) in enumerate([(cx - half_x, cz, 2, 2 * half_z), (cx + half_x, cz, 2, 2 * half_z),
                                        (cx, cz - half_z, 2 * half_x, 2), (cx, cz + half_z, 2 * half_x, 2)]):
        walls.append(obj(f"Wall{i}", [tf((x, 2, z)), {"type": "BoxCollider", "isTrigger": True, "size": [sx, 4, sz]},
                                      {"type": "OutSideTriger"}]))
    return obj(name, [tf()], walls)


def scenery(name, half_x, half_z, centre=(0, 0), seed=1, cliff_sides=("north",)):
    """Pines and cliffs closing the view beyond the yard's border, far models only (they are never near). A row of
    cliff blocks stands behind the trees on each of `cliff_sides` ("north", "south", "east", "west")."""
    cx, cz = centre
    items = []
    k = seed
    for side in range(4):
        n = int((2 * (half_x if side >= 2 else half_z)) // 9)
        for i in range(n + 1):
            k = (k * 1103515245 + 12345) % 2147483648
            jitter = (k % 1000) / 1000
            t = -1 + 2 * i / max(1, n)
            if side == 0:
                x, z = cx - half_x - 6 - jitter * 5, cz + t * half_z
            elif side == 1:
                x, z = cx + half_x + 6 + jitter * 5, cz + t * half_z
            elif side == 2:
                x, z = cx + t * half_x, cz - half_z - 6 - jitter * 5
            else:
                x, z = cx + t * half_x, cz + half_z + 6 + jitter * 5
            kind = "scene1/pine_large" if (i + side) % 3 else "scene1/pine_small"
            items.append(prop(f"Tree{side}_{i}", kind, (x, 0, z), (k >> 8) % 360, collide=False, far=True))
    # Rows of cliff blocks behind the trees close the far view where the ground's edge would show.
    for side in cliff_sides:
        along = half_x if side in ("north", "south") else half_z
        for i in range(int(2 * along // 12) + 1):
            t = -along + i * 12
            x, z, yaw = {"north": (cx + t, cz + half_z + 22, 180), "south": (cx + t, cz - half_z - 22, 0),
                         "east": (cx + half_x + 22, cz + t, 270), "west": (cx - half_x - 22, cz + t, 90)}[side]
            suffix = "" if side == "north" else side.capitalize()
            items.append(prop(f"Cliff{suffix}{i}", "scene1/cliff_block", (x, 0, z), yaw, collide=False, far=True))
    return obj(name, [tf()], items)


def junction(name, position, width):
    """A square of road surface over the meeting of two roads, drawn above their edge lines, so that no line runs
    across the bend."""
    return strip(name, position, (width, width), ASPHALT, y=0.03)


def pickup_row(name, spots):
    """Coins (and red fuel cans) standing over the road, each paid once when driven through."""
    items = []
    for i, (x, z, money) in enumerate(spots):
        items.append(obj(f"Pickup{i}", [tf((x, 1.2, z)), {"type": "BoxCollider", "isTrigger": True,
                                                           "size": [2.5, 2.4, 2.5]},
                                        {"type": "EatItem", "isMoney": money, "eatSound": "EatEffect"}], [
            cube("Shape", (0, 0, 0), (0.9, 0.9, 0.2), YELLOW if money else RED,
                 GLOW if money else [0.6, 0.1, 0.05, 1], shadows=False)]))
    return obj(name, [tf()], items)


# --- mission nodes ---

def node(name, type_, position=(0, 0, 0), yaw=0, children=None, extra=None, **fields):
    component = {"type": type_, "nodeName": name}
    component.update(fields)
    components = [tf(position, (0, yaw, 0)), component]
    components += extra or []
    return obj(name, components, children)


def start_pose(name, position, yaw, loader=False):
    return node(name, "SetCarPositionNode", (position[0], 0.3, position[1]), yaw, **({"isLoader": True} if loader
                                                                                     else {}))


def minimap_point(colour=None, flash=True, size=22):
    point = {"type": "MiniMapPoint", "pointSptite": "textures/ui/minimap_point.svg", "width": size, "height": size,
             "flashPoint": flash}
    if colour:
        point["uiColor"] = colour
    return point


def gate(name, position, yaw, width=9, record=True, low=False):
    """A checkpoint the truck drives through: two glowing posts and a bar; it records the reset pose. A low one is a
    glowing line with knee-high posts, for a place where the follow camera passes close (behind a reversing
    loader)."""
    extra = [{"type": "BoxCollider", "isTrigger": True, "center": [0, 2, 0], "size": [width, 4, 1.5]}]
    if record:
        extra.append({"type": "RecordPosition"})
    height = 0.8 if low else 4
    parts = [cube("PostL", (-width / 2 - 0.1, height / 2, 0), (0.5, height, 0.5), YELLOW, GLOW, shadows=False),
             cube("PostR", (width / 2 + 0.1, height / 2, 0), (0.5, height, 0.5), YELLOW, GLOW, shadows=False)]
    if not low:
        parts.append(cube("Bar", (0, 4.2, 0), (width + 0.7, 0.5, 0.5), YELLOW, GLOW, shadows=False))
    parts.append(cube("Line", (0, 0.03, 0), (width, 0.05, 0.6), YELLOW if low else WHITE, GLOW if low else None,
                      shadows=False))
    view = obj("View", [tf(), minimap_point()], parts)
    return node(name, "GuidePointNode", (position[0], 0, position[1]), yaw, [view], extra, view="View")


def bay(name, size=(4.2, 9), marker="ParkMarker", message=None, deactivate=False):
    """A parking bay: its centre volume counts the vehicles' probes, its pulsing marking shows where to stop."""
    w, d = size
    area = {"type": "ParkArea", "center": "Center:ParkTriger", "completeTime": 2}
    if message:
        area["ParkCompleteSendMessge"] = message
    if deactivate:
        area["setActiveFalse"] = True
    lines = [strip(f"Line{i}", (x, z), (sx, sz), WHITE, y=0.03)
             for i, (x, z, sx, sz) in enumerate([(-w / 2, 0, 0.2, d), (w / 2, 0, 0.2, d), (0, d / 2, w, 0.2)])]
    return obj(name, [tf(), area, minimap_point()], [
        obj("Center", [tf((0, 1, 0)), {"type": "BoxCollider", "isTrigger": True, "size": [2.2, 2, 2.6]},
                       {"type": "ParkTriger"}]),
        obj("effect", [tf((0, 0.03, 0), None, (w / 10 * 0.9, 1, d / 10 * 0.9)),
                       {"type": "MeshRenderer", "mesh": "Plane", "materials": [marker], "castShadows": False},
                       {"type": "Pai"}])] + lines)


def park_node(name, position, yaw, final=True):
    """A parking stop of the mission: the bay, and the pose the truck is settled onto once inside."""
    return node(name, "ParkNode", (position[0], 0, position[1]), yaw, [
        bay("Bay"), obj("End", [tf((0, 0.3, 0))])], isFinalPoint=final, parkArea="Bay:ParkArea",
        endPosition1="End", autoStopTime=1)


def change_vehicle(name, to_truck):
    return node(name, "ChangeVehicle", changeToTruck=to_truck)


def waiting_node(name):
    """A plain step that waits: something of the level completes it (see goods_sensor)."""
    return node(name, "MissionNode")


def goods_sensor(name, position, size, waiting):
    """Completes the waiting step once, when the first load piece turns up in the volume (a truck's bed filled by
    the loader's run or by the belt)."""
    return obj(name, [tf(position), {"type": "BoxCollider", "isTrigger": True, "size": list(size)}, {
        "type": "VehicleEventTrigger", "triggerLayers": GOODS_MASK,
        "triggerEnterEvent": [{"target": waiting, "operation": "MissionComplete"},
                              {"target": ".", "operation": "SetActive", "argument": False}]}])


def route_hint(name, target, points, loader=False, reach=3, speed=0):
    """A way through the yard for the test driver (the game never reads it): the points to pass before it heads for
    `target` (a path from the hint to a mission target)."""
    hint = {"type": "RouteHint", "target": target, "forLoader": loader, "reachRadius": reach}
    if speed:
        hint["topSpeed"] = speed
    return obj(name, [tf(), hint], [obj(f"Point{i}", [tf((x, 0, z))]) for i, (x, z) in enumerate(points)])


def hints(children):
    return obj("RouteHints", [tf()], children)


def mission(children):
    return obj("Mission", [tf(), {"type": "NoUseNode", "nodeName": "Mission", "isParent": True}], children)


def layout(level, children):
    return {"name": f"Level{level}", "components": [tf()], "children": children}


# --- work site pieces ---

def flooded_pit(name, centre, size):
    """A flooded quarry pit off the road: dark water in a gravel rim, cones at its corners and a warning sign. A
    vehicle driven into the water has crashed (the volume is a dead zone)."""
    w, d = size
    cones = [prop(f"Cone{i}", "shared/traffic_cone", (x, 0, z), collide=False)
             for i, (x, z) in enumerate([(-w / 2 - 0.6, -d / 2 - 0.6), (w / 2 + 0.6, -d / 2 - 0.6),
                                         (-w / 2 - 0.6, d / 2 + 0.6), (w / 2 + 0.6, d / 2 + 0.6)])]
    return obj(name, [tf((centre[0], 0, centre[1]))], [
        strip("Rim", (0, 0), (w + 1.2, d + 1.2), [0.42, 0.38, 0.33, 1], y=0.012),
        strip("Water", (0, 0), (w, d), [0.08, 0.2, 0.3, 1], y=0.018),
        obj("Hazard", [tf((0, 1.5, 0)), {"type": "BoxCollider", "isTrigger": True, "size": [w, 3, d]},
                       {"type": "DeadZone", "color": [0.2, 0.5, 1, 1]}]),
        prop("Sign", "shared/site_sign", (w / 2 - 1, 0, d / 2 + 1), 180, collide=False)] + cones)


def rubble_patch(name, centre, pieces):
    """A patch of rubble for the lowered blade: each piece is swept up when the blade pushes into it; the patch's
    area makes the loader's first tips."""
    cx, cz = centre
    rocks = []
    for i, (x, z) in enumerate(pieces):
        rocks.append(obj(f"Rubble{i}", [
            tf((x - cx, 0.15, z - cz), (0, (i * 67) % 360, 0), (0.8, 0.7, 0.8)),
            model("shared/rock_c"),
            {"type": "BoxCollider", "isTrigger": True, "size": [0.7, 0.8, 0.7]}], tag="Garbage"))
    xs = [p[0] - cx for p in pieces]
    zs = [p[1] - cz for p in pieces]
    w, d = max(xs) - min(xs) + 3, max(zs) - min(zs) + 3
    cones = [prop(f"Cone{i}", "shared/traffic_cone", (x, 0, z), collide=False)
             for i, (x, z) in enumerate([(-w / 2 - 1, -d / 2), (w / 2 + 1, -d / 2), (-w / 2 - 1, d / 2),
                                         (w / 2 + 1, d / 2)])]
    area = obj("Area", [tf((0, 1, 0)), {"type": "BoxCollider", "isTrigger": True, "size": [w + 1, 2, d + 2]}],
               tag="MissionPointAreaTrigger")
    return obj(name, [tf((cx, 0, cz)), {"type": "ClearMission", "triggerNumber": len(pieces)},
                      minimap_point([1, 0.76, 0.1, 1])],
               [strip("Ground", (0, 0), (w, d), [0.45, 0.4, 0.34, 1], y=0.015), area] + cones + rocks)


def ore_heap(name, position, yaw=0):
    """The ore heap of the loader's runs: a heap model, sixteen ore pieces on it that the runs take away five at a
    time, and its collider, which lets the bucket in during a run."""
    x0, z0 = position
    ores = []
    for i in range(16):
        a = i * 2.4
        r = 0.6 + 0.35 * (i % 4)
        ores.append(obj(f"Ore{i}", [tf((r * math.cos(a), 0.6 + 0.25 * (3 - i % 4), r * math.sin(a) - 1.2),
                                       (0, (i * 41) % 360, 10), (0.7, 0.6, 0.7)), model("shared/rock_b")]))
    return obj(name, [tf((x0, 0, z0), (0, yaw, 0)), {
        "type": "StartPointStockHeap", "OreParent": "Ores", "oreList": [f"Ores/Ore{i}" for i in range(16)],
        "stockHeapMeshColliderList": ["Heap:MeshCollider"]}], [
        obj("Heap", [tf((0, 0, -1.5), None, (1.3, 1.1, 1.3)), model("shared/ore_heap"),
                     {"type": "MeshCollider", "model": "models/props/shared/ore_heap_far.glb", "mesh": "body"}],
            layer=7),
        obj("Ores", [tf()], ores)])


# --- the levels ---

def level1():
    """Lower the blade, clear the patch, carry the load to the truck and pour it, then drive the truck up the haul
    road, round the quarry's north end past the flooded pit and down to the tipping point, and tip. The seven tips
    teach each step."""
    patch = rubble_patch("Patch", (-4, 15), [(x, 10 + 2 * i + (0.6 if x > -4 else 0)) for i in range(6)
                                             for x in (-4.55, -3.45)])
    # The truck stands across the loader's way just past the patch, so that the loader, driving straight on, brings
    # its bucket over the bed; then the truck hauls east, north up the haul road, west along the top and south to
    # the tipping point by the crusher.
    tree = mission([
        start_pose("TruckStart", (-3.3, 33.5), 90),
        start_pose("LoaderStart", (-4, 2), 0, loader=True),
        change_vehicle("ToLoader", False),
        node("ClearAndPour", "SandMissionNode", children=[patch], clearMission="Patch:ClearMission"),
        change_vehicle("ToTruck", True),
        gate("HaulRoad", (10, 52), 0),
        gate("TopBend", (10, 100), 0),
        gate("TopRoad", (-14, 116), 270),
        park_node("TippingPoint", (-32, 84), 180),
        node("Success", "SuccessNode")])
    yard = [
        strip("Yard", (2, 28), (34, 64), GRAVEL, y=0.01),
        strip("TipYard", (-32, 84), (14, 22), GRAVEL, y=0.01),
        road("Link", (-8, 33.5), (13.5, 33.5), width=7),
        road("Haul", (10, 37), (10, 119.5), width=7),
        road("Top", (13.5, 116), (-35.5, 116), width=7),
        road("Down", (-32, 119.5), (-32, 95), width=7),
        junction("CornerLink", (10, 33.5), 7), junction("CornerTop", (10, 116), 7),
        junction("CornerDown", (-32, 116), 7),
        pickup_row("Pickups", [(10, 66, True), (10, 78, True), (10, 90, True), (0, 116, True), (-22, 116, True),
                               (-32, 104, True)]),
        flooded_pit("Pit", (20.5, 84), (6, 9)),
        flooded_pit("DownPit", (-43, 104), (6, 9)),
        prop("Hut", "scene1/site_hut", (-14, 0, 36), 90),
        prop("Sign", "shared/site_sign", (-9, 0, 6), 20),
        prop("Toilet", "shared/portable_toilet", (-15, 0, 44), 90),
        prop("Lamp1", "shared/work_lamp", (-9, 0, 20), 90),
        prop("Lamp2", "shared/work_lamp", (2, 0, 20), -90),
        prop("Spoil1", "shared/gravel_heap", (-42, 0, 76), 0),
        prop("Spoil2", "shared/gravel_heap", (-22, 0, 74), 60),
        prop("Crusher", "scene1/crusher", (-6, 0, 58), 90),
        prop("Hut2", "scene1/site_hut", (-44, 0, 60), 90),
        prop("Pine1", "scene1/pine_large", (-10, 0, 90)),
        prop("Pine2", "scene1/pine_small", (0, 0, 80)),
        prop("Pine3", "scene1/pine_large", (24, 0, 104)),
        barrier_row("NorthWall", (-50, 126), (28, 126)),
        barrier_row("WestRow", (-50, 0), (-50, 126)),
        barrier_row("EastRow", (28, 0), (28, 126)),
        barrier_row("SouthRow", (-50, -8), (28, -8)),
        fence("Border", 42, 70, (-11, 59)),
        scenery("Scenery", 44, 72, (-11, 59), seed=1)]
    return layout(1, [tree] + yard)


def level2():
    """The truck alone: a long loop round the quarry through six checkpoints, past coins, fuel cans and a flooded
    pit, into the parking bay."""
    pickups = pickup_row("Pickups", [(0, 20, True), (0, 46, True), (0, 64, True), (0, 98, False), (22, 116, True),
                                     (44, 116, True), (60, 94, True), (60, 60, False), (60, 22, True), (44, 6, True),
                                     (24, 6, True)])
    tree = mission([
        start_pose("TruckStart", (0, 6), 0),
        start_pose("LoaderStart", (14, -1), 90, loader=True),
        change_vehicle("ToTruck", True),
        gate("Gate1", (0, 28), 0),
        gate("Gate2", (0, 80), 0),
        gate("Gate3", (32, 116), 90),
        gate("Gate4", (60, 76), 180),
        gate("Gate5", (60, 34), 180),
        gate("Gate6", (18, 6), 270),
        park_node("Parking", (9, 17), 0),
        node("Success", "SuccessNode")])
    yard = [
        road("West", (0, 2), (0, 120.5), width=9),
        road("North", (-4.5, 116), (64.5, 116), width=9),
        road("East", (60, 120.5), (60, 1.5), width=9),
        road("South", (64.5, 6), (4, 6), width=9),
        strip("Lot", (9, 17), (10, 14), GRAVEL, y=0.01),
        flooded_pit("Pit", (10.5, 27.4), (7, 4.4)),
        flooded_pit("EastPit", (70, 56), (6, 10)),
        pickups,
        junction("CornerSW", (0, 6), 9), junction("CornerNW", (0, 116), 9), junction("CornerNE", (60, 116), 9),
        junction("CornerSE", (60, 6), 9),
        prop("Hut", "scene1/site_hut", (30, 0, 32), 0),
        prop("Hut2", "scene1/site_hut", (30, 0, 90), 180),
        prop("Pine1", "scene1/pine_large", (20, 0, 60)),
        prop("Pine2", "scene1/pine_small", (40, 0, 26)),
        prop("Pine3", "scene1/pine_large", (44, 0, 76)),
        prop("Pine4", "scene1/pine_small", (18, 0, 96)),
        prop("Heap", "shared/gravel_heap", (36, 0, 50), 30),
        prop("Heap2", "shared/gravel_heap", (24, 0, 78), 100),
        obj("Cones", [tf()], [prop(f"Cone{i}", "shared/traffic_cone", (x, 0, z), collide=False)
                              for i, (x, z) in enumerate([(5, 40), (5, 46), (55, 20), (55, 14), (5, 104), (55, 104)])]),
        # Rails along the inner edge of the long straights; the corners stay open for the turns.
        barrier_row("Inner1", (6, 34), (6, 74), piece="shared/barrier_rail", step=2.4, stretch=1),
        barrier_row("Inner2", (54, 84), (54, 40), piece="shared/barrier_rail", step=2.4, stretch=1),
        barrier_row("WestRow", (-8, -4), (-8, 124)),
        barrier_row("EastRow", (76, -4), (76, 124)),
        barrier_row("NorthRow", (-8, 124), (76, 124)),
        barrier_row("SouthRow", (-8, -4), (76, -4)),
        fence("Border", 45, 67, (34, 60)),
        scenery("Scenery", 47, 69, (34, 60), seed=2)]
    return layout(2, [tree] + yard)


def level3():
    """The loader's automated runs: stop in the loading spot in front of the ore heap (it scoops by itself), stop
    in the spot beside the truck (it pours by itself), then haul the load up the haul road, along the ridge past
    the flooded pits and down to the tipping point."""
    load_spot = obj("LoadSpot", [tf((-8, 0, 18), (0, 0, 0))], [bay("Bay", (4.4, 6), message="LoadObject",
                                                                    deactivate=True)])
    unload_spot = obj("UnloadSpot", [tf((-2.9, 0, 17), (0, 90, 0))], [bay("Bay", (4.4, 6), message="UnloadObject",
                                                                         deactivate=True)], active=False)
    tree = mission([
        start_pose("TruckStart", (2, 17.7), 0),
        start_pose("LoaderStart", (-8, 4), 0, loader=True),
        change_vehicle("ToLoader", False),
        gate("ToHeap", (-8, 17), 0, width=5, record=False),
        gate("ToTruck", (-3.6, 17), 90, width=5, record=False),
        waiting_node("Loaded"),
        # The loader backs away from the truck once its run is over: only then does the truck take over, so that
        # the run's end (which hands the loader back its controls) cannot leave both machines driven.
        gate("BackOff", (-7.6, 17), 90, width=5, record=False, low=True),
        change_vehicle("HaulAway", True),
        gate("HaulRoad", (2, 56), 0),
        gate("Ridge", (2, 132), 0),
        gate("RidgeRoad", (26, 150), 90),
        gate("DownRoad", (50, 116), 180),
        park_node("TippingPoint", (50, 78), 180),
        node("Success", "SuccessNode")])
    yard = [
        strip("Yard", (-2, 26), (30, 40), GRAVEL, y=0.01),
        road("Haul", (2, 24), (2, 153.5), width=7),
        road("Ridge", (-1.5, 150), (53.5, 150), width=7),
        road("Down", (50, 153.5), (50, 90), width=7),
        junction("CornerRidge", (2, 150), 7), junction("CornerDown", (50, 150), 7),
        pickup_row("Pickups", [(2, 80, True), (2, 100, True), (2, 118, False), (14, 150, True), (38, 150, True),
                               (50, 134, True), (50, 100, True)]),
        strip("TipYard", (50, 78), (14, 22), GRAVEL, y=0.01),
        flooded_pit("Pit", (12.5, 88), (6, 10)),
        flooded_pit("RidgePit", (60, 106), (6, 10)),
        ore_heap("OreHeap", (-8, 26)),
        load_spot, unload_spot,
        # The unloading spot opens once the loading spot has done its work (it switches itself off then).
        obj("SpotOrder", [tf(), {"type": "ActiveTrack", "detectItem": "../LoadSpot/Bay",
                                 "inverseActiveItems": ["../UnloadSpot"]}]),
        goods_sensor("LoadedSensor", (2, 1.5, 17), (4, 3, 8), "../Mission/Loaded:MissionNode"),
        prop("Crusher", "scene1/crusher", (-14, 0, 40), 90),
        prop("Hut", "scene1/site_hut", (14, 0, 10), -90),
        prop("Lamp", "shared/work_lamp", (-14, 0, 20), 90),
        prop("Spoil", "shared/gravel_heap", (60, 0, 70), 0),
        prop("Spoil2", "shared/gravel_heap", (40, 0, 66), 50),
        prop("Hut2", "scene1/site_hut", (28, 0, 96), 0),
        prop("Pine1", "scene1/pine_large", (-10, 0, 80)),
        prop("Pine2", "scene1/pine_small", (24, 0, 60)),
        prop("Pine3", "scene1/pine_large", (40, 0, 110)),
        prop("Pine4", "scene1/pine_small", (-10, 0, 110)),
        prop("Pine5", "scene1/pine_large", (24, 0, 130)),
        prop("Hut3", "scene1/site_hut", (-10, 0, 140), 90),
        barrier_row("NorthWall", (-18, 160), (68, 160)),
        barrier_row("WestRow", (-18, -4), (-18, 160)),
        barrier_row("EastRow", (68, -4), (68, 160)),
        barrier_row("SouthRow", (-18, -4), (68, -4)),
        fence("Border", 46, 85, (25, 78)),
        scenery("Scenery", 48, 87, (25, 78), seed=3)]
    return layout(3, [tree] + yard)


def level4():
    """Park under the conveyor: the belt fills the bed with ten goods, counted on the HUD; deliver them to the
    tipping point the long way round, up the haul road and down the back road past the flooded pits."""
    # A flat belt high over the bay, its end over the truck's bed: the goods slide off it and drop in. The belt's
    # collider is the conveyor's own, whose losing a good lets the next one come.
    belt_len, belt_y = 9, 5.6
    legs = [cube(f"Leg{i}", (side * 0.7, -belt_y / 2, z), (0.25, belt_y, 0.25), [0.3, 0.32, 0.35, 1])
            for i, (side, z) in enumerate([(-1, -4), (1, -4), (-1, 0), (1, 0)])]
    conveyor = obj("Conveyor", [tf((0.7, belt_y, 30), (0, 90, 0)), {
        "type": "TransmissionControl", "speed": 0.02, "goodsName": "GoodOnBelt"},
        {"type": "BoxCollider", "size": [1.2, 0.3, belt_len], "material": {"friction": 0.2}}], [
        cube("Belt", (0, 0, 0), (1.2, 0.3, belt_len), ASPHALT),
        cube("SideL", (-0.7, 0.25, 0), (0.15, 0.5, belt_len), YELLOW),
        cube("SideR", (0.7, 0.25, 0), (0.15, 0.5, belt_len), YELLOW),
        cube("Hopper", (0, 0.9, -belt_len / 2 + 0.6), (1.8, 1.4, 1.4), YELLOW)] + legs + [
        obj("StartPoint", [tf((0, 0.6, -belt_len / 2 + 1.6))])], layer=7)
    arrow = obj("GuideArrow", [tf((0, 4, 0), None, (0.5, 0.5, 1.6)), {"type": "Arrow", "offset": [0, 4.5, 0]},
                               {"type": "MeshRenderer", "mesh": "Cube", "castShadows": False,
                                "properties": [{"name": "color", "color": [0.2, 0.9, 0.3, 1]},
                                               {"name": "emission", "color": [0.1, 0.5, 0.15, 1]}]}], active=False)
    exit_marker = obj("Exit", [tf((6, 0, 62))], [cube("Post", (0, 2, 0), (0.6, 4, 0.6), YELLOW, GLOW, shadows=False)],
                      active=False)
    tree = mission([
        start_pose("TruckStart", (6, 6), 0),
        start_pose("LoaderStart", (-8, -2), 90, loader=True),
        change_vehicle("ToTruck", True),
        gate("ToConveyor", (6, 22), 0, width=6, record=True),
        waiting_node("Filled"),
        gate("HaulRoad", (6, 84), 0),
        gate("HaulTop", (6, 126), 0),
        gate("TopRoad", (20, 150), 90),
        gate("BackRoad", (34, 110), 180),
        park_node("Delivery", (34, 40), 180),
        node("Success", "SuccessNode")])
    yard = [
        strip("Yard", (4, 34), (26, 72), GRAVEL, y=0.01),
        road("Haul", (6, 2), (6, 153.5), width=7),
        road("Cross", (2.5, 150), (37.5, 150), width=7),
        road("Back", (34, 153.5), (34, 30), width=7),
        junction("CornerHaul", (6, 150), 7), junction("CornerBack", (34, 150), 7),
        pickup_row("Pickups", [(6, 70, True), (6, 104, True), (6, 140, True), (28, 150, True), (34, 130, False),
                               (34, 90, True), (34, 64, True)]),
        flooded_pit("Pit", (16, 72), (6, 10)),
        flooded_pit("BackPit", (44, 100), (6, 10)),
        strip("DropYard", (34, 36), (12, 18), GRAVEL, y=0.012),
        conveyor,
        obj("DropTarget", [tf((6, 1, 30))]),
        # The bay under the belt starts it (and takes the truck's control while the goods come).
        obj("BeltSpot", [tf((6, 0, 30))], [bay("Bay", (4.4, 9), message="TransmissionMove", deactivate=True)]),
        obj("ArrowCube", [tf((6, 1, 30)), {"type": "BoxCollider", "isTrigger": True, "size": [10, 2, 14]},
                          {"type": "ArrowTriger", "arrow": "../GuideArrow", "exit": "../Exit"}]),
        arrow, exit_marker,
        goods_sensor("FilledSensor", (6, 1.5, 30), (4, 3, 9), "../Mission/Filled:MissionNode"),
        prop("Silo1", "scene2/silo", (-8, 0, 22), 0),
        prop("Silo2", "scene2/silo", (-8, 0, 38), 0),
        prop("Heap", "scene2/sand_heap", (-10, 0, 30), 90, collide=False),
        prop("Shed", "scene4/shed", (20, 0, 46), -90),
        prop("Crates", "scene4/crate_stack", (14, 0, 14), 0),
        prop("Crates2", "scene4/crate_stack", (26, 0, 20), 90),
        prop("Containers", "scene4/container_blue", (40, 0, 16), 0),
        prop("Containers2", "scene4/container_red", (44, 0, 30), 0),
        prop("Spoil", "shared/gravel_heap", (34, 0, 24), 0),
        obj("Cones", [tf()], [prop(f"Cone{i}", "shared/traffic_cone", (x, 0, z), collide=False)
                              for i, (x, z) in enumerate([(2.5, 24), (9.5, 24), (2.5, 36), (9.5, 36)])]),
        prop("Pine1", "scene1/pine_large", (-6, 0, 90)),
        prop("Pine2", "scene1/pine_small", (20, 0, 96)),
        prop("Crates3", "scene4/crate_stack", (22, 0, 84), 30),
        prop("Containers3", "scene4/container_blue", (-6, 0, 60), 90),
        prop("Shed2", "scene4/shed", (-6, 0, 120), 90),
        prop("Containers4", "scene4/container_red", (20, 0, 128), 90),
        barrier_row("NorthWall", (-14, 160), (48, 160)),
        barrier_row("WestRow", (-14, -6), (-14, 160)),
        barrier_row("EastRow", (48, 10), (48, 160)),
        barrier_row("SouthRow", (-14, -6), (48, -6)),
        fence("Border", 33, 86, (17, 77)),
        scenery("Scenery", 35, 88, (17, 77), seed=4)]
    return layout(4, [tree] + yard)


# --- tutorial tips ---

TIPS = {
    "LevelTip1_1": ("Your loader", "Follow the green arrow to the rubble patch marked with cones."),
    "LevelTip1_2": ("Lower the blade", "Push the ARM slider all the way down: the blade drops to the ground."),
    "LevelTip1_3": ("Clear the patch", "Drive forward through the rubble. Every piece the blade pushes is cleared."),
    "LevelTip1_4": ("Bucket full", "Carry the load to the truck: drive up to its side, with the bucket over the bed."),
    "LevelTip1_5": ("Nearly there", "Bring the bucket right over the truck's bed."),
    "LevelTip1_6": ("Pour the load", "Pull the BUCKET slider down to tip the bucket and pour the load into the bed."),
    "LevelTip1_7": ("Well done", "The bed is loaded. Drive the truck through the gates to the tipping point and "
                                 "press TIP."),
    "LevelTip2_1": ("Checkpoints", "Drive through every gate and pick up the coins, keep out of the water, then park "
                                   "in the bay."),
}


def tip_template(key, title, text):
    def rect(size, pos=(0, 0), anchor=(0.5, 0.5)):
        return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": [0.5, 0.5],
                "anchoredPosition": list(pos), "sizeDelta": list(size)}

    def label(name, value, size, pos, font_size, font, colour=WHITE):
        return obj(name, [rect(size, pos), {"type": "Text", "text": value, "fontSize": font_size, "font": font,
                                            "alignment": "MiddleCenter", "color": colour, "raycastTarget": False,
                                            "resizeTextForBestFit": True, "resizeTextMinSize": 16,
                                            "resizeTextMaxSize": font_size}])

    panel = obj("Panel", [rect((720, 300)), {"type": "Image", "sprite": "textures/ui/rounded.svg",
                                             "imageType": "Sliced", "border": [24, 24, 24, 24],
                                             "color": CHARCOAL}], [
        obj("Stripe", [rect((720, 14), (0, 143)), {"type": "Image", "sprite": "textures/ui/hazard.svg",
                                                   "raycastTarget": False}]),
        label("Title", title, (640, 64), (0, 84), 44, "condensed-bold", YELLOW),
        label("Text", text, (640, 110), (0, -6), 28, "regular"),
        label("Hint", "Tap to continue", (640, 40), (0, -112), 20, "regular", [1, 1, 1, 0.7])])
    # Named for its tip, so that a tip shown over the scene is told from one put back under its template.
    tip = obj(key.replace("LevelTip", "Tip"), [{"type": "Canvas", "sortingOrder": 400},
                                               {"type": "CanvasScaler", "matchWidthOrHeight": 1},
                      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}], [
        obj("Shade", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                      {"type": "Image", "color": [0, 0, 0, 0.35]}]), panel], active=False)
    return {"name": key, "components": [tf(), {"type": "DelayShowTip", "delayTime": 0.05, "tip": tip["name"]}],
            "children": [tip]}


def snow_test():
    """The weather test: three snowfalls over the camera's view and four buttons at the top that switch them (one
    alone, or none). Placed in a scene to try the snow out; no level uses it."""
    def fall(name, rate, speed, size, drift):
        return obj(name, [tf((0, 14, 0), (90, 0, 0)), {
            "type": "ParticleSystem", "emissionRate": rate, "lifetime": 6, "speed": speed, "coneAngle": 25,
            "startSize": size, "endSize": size, "startColor": [1, 1, 1, 0.9], "endColor": [1, 1, 1, 0.6],
            "gravity": [drift, -1, 0], "maxParticles": 1200}], active=False)

    def button(name, label, operation, x):
        return {"template": "ui/Button", "name": name, "components": [
            {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
             "anchoredPosition": [x, -24], "sizeDelta": [220, 72]},
            {"type": "Button", "onClick": [{"target": ":AudioSource", "operation": "Play"},
                                           {"target": "../..:Snow", "operation": operation}]}],
            "overrides": {"Label": {"components": [{"type": "Text", "text": label}]}}}

    canvas = obj("Buttons", [{"type": "Canvas", "sortingOrder": 350}, {"type": "CanvasScaler", "matchWidthOrHeight": 1},
                             {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}])
    canvas["children"] = [button("Blizzard", "Blizzard", "ShowBlizzard", -360),
                          button("FastSnow", "FastSnow", "ShowFastSnow", -120),
                          button("FluffySnow", "FluffySnow", "ShowFluffySnow", 120),
                          button("Close", "Close", "Close", 360)]
    return {"name": "SnowTest", "components": [tf(), {"type": "Snow", "Blizzard": "Blizzard", "FastSnow": "FastSnow",
                                                       "FluffySnow": "FluffySnow"}],
            "children": [fall("Blizzard", 260, 9, 0.12, 4), fall("FastSnow", 160, 6, 0.1, 0.5),
                         fall("FluffySnow", 60, 1.5, 0.25, 0.2), canvas]}


def main():
    write_machines()
    for n, make in enumerate([level1, level2, level3, level4], start=1):
        save(f"content/templates/Level/Level{n}.json", make())
    save("content/templates/level/SnowTest.json", snow_test())
    for key, (title, text) in TIPS.items():
        save(f"content/templates/{key}.json", tip_template(key, title, text))


if __name__ == "__main__":
    main()
