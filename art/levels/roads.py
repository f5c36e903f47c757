"""Writes the road tiles that level scenery is built from, with everything the road builder reads:

    content/templates/RoadMapData/0Road.json, 90Road.json   the direction tables of straight and bent tiles
    content/templates/roads/RoadLoader.json                 the tile groups of every map
    content/templates/roads/<map>/*.json                    the tiles: start, end and road tiles
    content/templates/roads/props/<map>/*.json              the props a skin chooses from
    content/templates/Skin/*.json                           the skins: one variant of a prop kind per map
    content/materials/Terrain*.json                         the five shared terrain materials
    content/textures/SceneTex/*.png                         each map's five terrain textures
    content/scenes/samples/RoadSample.json                  a road, its scenery variants and the map's look at work

A tile is a square of 130 m, centred on its grid cell. In its own frame the road enters at the south edge (local -z)
in the middle and leaves at the north edge (straight tiles) or the east edge (bends); the end tile is entered at its
north edge. The tables turn a tile so that a road only ever runs north, east or west, and turns north again after
every run east or west: such a road never comes back to a cell it has used (docs/making-levels.md).

Run from the repository's root: python3 art/levels/roads.py"""
import importlib
import json
import math
import os
import random
import struct
import sys

sys.path.insert(0, os.path.dirname(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "textures"))
from machines import obj, tf  # noqa: E402
from machines import save as save_file  # noqa: E402
import ground as ground_textures  # noqa: E402



def save(path, document):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    save_file(path, document)


GRID = 130
HALF = GRID / 2
ROAD_WIDTH = 10
WHITE = [1, 1, 1, 1]
DASH = [1, 0.85, 0.3, 1]
PROP_LAYER = 7
GROUND_LAYER = 1
ROAD_LAYER = 2
TRIGGER_LAYER = 6

MAPS = {"scene1": "quarry", "scene2": "sandpit", "scene3": "snowpass", "scene4": "harbour"}

# --- direction tables ---
# Straight tiles keep the direction of travel and face it; bends turn from north to east or west (right or left),
# and from east or west back to north. Nothing ever enters moving south.
N, E, W = [0, 1], [1, 0], [-1, 0]
TABLE_0 = [{"inMap": N, "outRotate": [0], "outMap": [N]},
           {"inMap": E, "outRotate": [90], "outMap": [E]},
           {"inMap": W, "outRotate": [270], "outMap": [W]}]
# A bend joins its south and east edges; turned by 90 it joins west and south, by 180 north and west, by 270 east
# and north.
TABLE_90 = [{"inMap": N, "outRotate": [0, 90], "outMap": [E, W]},
            {"inMap": E, "outRotate": [180], "outMap": [N]},
            {"inMap": W, "outRotate": [270], "outMap": [N]}]


def tables():
    save("content/templates/RoadMapData/0Road.json",
         {"name": "0Road", "components": [{"type": "Map", "mapDatas": TABLE_0}]})
    save("content/templates/RoadMapData/90Road.json",
         {"name": "90Road", "components": [{"type": "Map", "is90": True, "mapDatas": TABLE_90}]})


# --- textures and materials ---
TEXTURES = {  # dark, light, speckle, grit for each map's road, cliff, ground, second ground and bottom
    "quarry": {"road": ((70, 72, 76), (96, 98, 102), (130, 130, 132), 0.4),
               "cliff": ((132, 86, 62), (170, 118, 86), (196, 160, 130), 0.6),
               "ground": ((88, 118, 62), (122, 150, 80), (140, 160, 96), 0.3),
               "two": ((120, 116, 108), (158, 152, 140), (200, 196, 186), 0.8),
               "bottom": ((78, 66, 52), (104, 90, 72), (120, 110, 96), 0.3)},
    "sandpit": {"road": ((118, 100, 80), (146, 126, 102), (170, 150, 126), 0.4),
                "cliff": ((176, 110, 66), (208, 140, 90), (226, 180, 130), 0.5),
                "ground": ((204, 170, 118), (226, 196, 146), (240, 220, 180), 0.4),
                "two": ((170, 140, 100), (196, 166, 124), (220, 196, 160), 0.6),
                "bottom": ((150, 110, 70), (176, 136, 92), (196, 160, 120), 0.3)},
    "snowpass": {"road": ((84, 86, 92), (110, 112, 118), (170, 172, 178), 0.4),
                 "cliff": ((96, 100, 108), (130, 134, 142), (190, 194, 200), 0.5),
                 "ground": ((214, 220, 230), (238, 242, 248), (255, 255, 255), 0.2),
                 "two": ((170, 176, 188), (200, 206, 216), (230, 234, 240), 0.4),
                 "bottom": ((120, 130, 146), (150, 160, 176), (190, 200, 214), 0.3)},
    "harbour": {"road": ((56, 58, 62), (80, 82, 86), (112, 112, 116), 0.3),
                "cliff": ((96, 92, 88), (124, 120, 114), (150, 146, 140), 0.5),
                "ground": ((110, 110, 106), (138, 138, 132), (160, 160, 152), 0.4),
                "two": ((90, 84, 76), (118, 110, 98), (140, 132, 120), 0.6),
                "bottom": ((40, 62, 80), (56, 84, 104), (80, 110, 130), 0.2)},
}
# Metres one picture covers: every ground square and road piece is laid out in these steps, so that one material
# scale suits them all.
GROUND_STEP = 26
MATERIALS = {"road": ("TerrainRoad", [1, 1]), "cliff": ("TerrainCliff", [1, 1]),
             "ground": ("TerrainGround", [2, 2]), "two": ("TerrainTwo", [2, 2]),
             "bottom": ("TerrainBottom", [4, 4])}


def textures():
    out = "content/textures/SceneTex"
    os.makedirs(out, exist_ok=True)
    ground_textures.OUT = out
    ground_textures.SIZE = 128
    for seed, (slug, kinds) in enumerate(TEXTURES.items()):
        for k, (kind, (dark, light, speckle, grit)) in enumerate(kinds.items()):
            path = os.path.join(out, f"{slug}_{kind}.png")
            if not os.path.exists(path):
                ground_textures.ground(f"{slug}_{kind}", 100 + seed * 10 + k, dark, light, speckle, grit)
    for kind, (name, scale) in MATERIALS.items():
        save(f"content/materials/{name}.json", {"texture": f"textures/SceneTex/quarry_{kind}.png", "textureScale": scale,
                                                "vertexColors": 0, "smoothness": 0.05})


# --- pieces ---

def model_bounds(path):
    """The box round a prop's model (min, max) in the engine's axes (it mirrors x on loading)."""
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


def r4(values):
    return [round(v, 4) for v in values]


def prop(name, path, position, yaw=0, collide=True, scale=None):
    components = [tf(position, (0, round(yaw, 2), 0), scale),
                  {"type": "MeshRenderer", "model": f"models/props/{path}_far.glb", "mesh": "body"}]
    if collide:
        low, high = model_bounds(path)
        components.append({"type": "BoxCollider", "center": r4([(a + b) / 2 for a, b in zip(low, high)]),
                           "size": r4([b - a for a, b in zip(low, high)])})
    return obj(name, components, layer=PROP_LAYER)


def plane(name, position, size, euler=(0, 0, 0), material=None, colour=None, layer=None):
    """A flat piece of `size` metres (the built-in plane is 10 m square), drawn only."""
    renderer = {"type": "MeshRenderer", "mesh": "Plane", "castShadows": False}
    if material:
        renderer["materials"] = [material]
    if colour:
        renderer["properties"] = [{"name": "color", "color": colour}]
    return obj(name, [tf(position, r4(euler), (size[0] / 10, 1, size[1] / 10)), renderer], layer=layer)


def block(name, position, size, euler=(0, 0, 0), material="TerrainCliff", collide=True, layer=GROUND_LAYER):
    """A solid box: an embankment, a deck, a wall."""
    components = [tf(position, r4(euler), size), {"type": "MeshRenderer", "mesh": "Cube", "materials": [material]}]
    if collide:
        components.append({"type": "BoxCollider"})
    return obj(name, components, layer=layer)


def segment_pose(a, b):
    """Centre, yaw and pitch of the piece from a to b, points (x, y, z)."""
    dx, dy, dz = b[0] - a[0], b[1] - a[1], b[2] - a[2]
    flat = math.hypot(dx, dz)
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = -math.degrees(math.atan2(dy, flat))  # a positive turn about x tips +z down
    return [(a[i] + b[i]) / 2 for i in range(3)], yaw, pitch, math.hypot(flat, dy)


def road_path(points, width=ROAD_WIDTH, slab=False):
    """The road along a polyline of (x, y, z) points: surface pieces of about 10 m, edge lines, a dashed middle
    line; with `slab`, a solid body under each raised piece that the machines drive on."""
    surface, marks, bodies = [], [], []
    step = 0
    for i in range(len(points) - 1):
        a, b = points[i], points[i + 1]
        centre, yaw, pitch, length = segment_pose(a, b)
        n = max(1, math.ceil(length / 10 - 1e-6))
        # Pieces of a bend overlap a little on the outer side, so that no wedge of ground shows between them.
        turn = 0
        if 0 < i < len(points) - 1 and i + 2 < len(points):
            _, next_yaw, _, _ = segment_pose(b, points[i + 2])
            turn = abs((next_yaw - yaw + 180) % 360 - 180)
        extra = width * math.tan(math.radians(turn / 2)) if turn else 0
        rad = math.radians(yaw)
        forward = (math.sin(rad), math.cos(rad))
        right = (math.cos(rad), -math.sin(rad))
        for k in range(n):
            t = (k + 0.5) / n
            p = [a[j] + (b[j] - a[j]) * t for j in range(3)]
            piece = length / n + (extra if k == n - 1 else 0)
            shift = (extra / 2) if k == n - 1 else 0
            p = [p[0] + forward[0] * shift, p[1], p[2] + forward[1] * shift]
            surface.append(plane(f"Road{step}", (p[0], p[1] + 0.02, p[2]), (width, piece), (pitch, yaw, 0),
                                 "TerrainRoad", layer=ROAD_LAYER))
            # A gravel shoulder on either side, between the asphalt and the grass.
            surface.append(plane(f"Shoulder{step}", (p[0], p[1] + 0.012, p[2]), (width + 3, piece + extra / 2),
                                 (pitch, yaw, 0), "TerrainTwo", layer=ROAD_LAYER))
            for side in (-1, 1):
                off = side * (width / 2 - 0.4)
                marks.append(plane(f"Edge{step}{'L' if side < 0 else 'R'}",
                                   (p[0] + right[0] * off, p[1] + 0.03, p[2] + right[1] * off), (0.25, piece),
                                   (pitch, yaw, 0), colour=WHITE))
            if step % 2 == 0:
                marks.append(plane(f"Dash{step}", (p[0], p[1] + 0.03, p[2]), (0.2, min(4, piece)), (pitch, yaw, 0),
                                   colour=DASH))
            step += 1
        if slab and (a[1] > 0.01 or b[1] > 0.01):
            thick = 5
            normal_y = math.cos(math.radians(pitch))
            normal_f = math.sin(math.radians(pitch))
            c = [centre[0] - forward[0] * normal_f * thick / 2, centre[1] - normal_y * thick / 2,
                 centre[2] - forward[1] * normal_f * thick / 2]
            bodies.append(block(f"Bank{i}", c, (width + 4, thick, length + 0.3), (pitch, yaw, 0), "TerrainTwo",
                                layer=ROAD_LAYER))
    return obj("Road", [tf()], surface + marks + bodies)


def ground(skip=()):
    """The tile's ground: squares of 26 m (those of `skip`, as (column, row) from the south-west, left out) and the
    body the machines stand on."""
    squares = []
    n = GRID // GROUND_STEP
    for i in range(n):
        for j in range(n):
            if (i, j) in skip:
                continue
            x, z = -HALF + (i + 0.5) * GROUND_STEP, -HALF + (j + 0.5) * GROUND_STEP
            squares.append(plane(f"G{i}_{j}", (x, 0, z), (GROUND_STEP, GROUND_STEP), material="TerrainGround",
                                 layer=GROUND_LAYER))
    return obj("Ground", [tf()], squares)


def ground_body(name, z0, z1):
    """The solid ground between z0 and z1 across the whole tile."""
    return obj(name, [tf((0, -1, (z0 + z1) / 2)), {"type": "BoxCollider", "size": [GRID, 2, z1 - z0]}],
               layer=GROUND_LAYER)


def checkpoint(position, yaw=0):
    """Where a machine that is put back after a crash starts again, and where a Career road places its pickups."""
    return obj("Checkpoint", [tf(position, (0, round(yaw, 2), 0)),
                              {"type": "BoxCollider", "isTrigger": True, "center": [0, 2, 0], "size": [14, 4, 2]},
                              {"type": "RecordPosition"}], layer=TRIGGER_LAYER)


def near_road(x, z, road, clearance):
    for i in range(len(road) - 1):
        (ax, _, az), (bx, _, bz) = road[i], road[i + 1]
        dx, dz = bx - ax, bz - az
        t = max(0, min(1, ((x - ax) * dx + (z - az) * dz) / max(1e-9, dx * dx + dz * dz)))
        if math.hypot(x - ax - dx * t, z - az - dz * t) < clearance:
            return True
    return False


def woods(rng, road, kinds, count, clearance=13, margin=6, name="Trees", keep_out=()):
    """Props strewn over the tile away from the road and from the boxes `keep_out` ((x0, z0, x1, z1): a gully, a
    yard, a heap); `kinds` are prop paths."""
    items = []
    tries = 0
    while len(items) < count and tries < count * 30:
        tries += 1
        x, z = rng.uniform(-HALF + margin, HALF - margin), rng.uniform(-HALF + margin, HALF - margin)
        if near_road(x, z, road, clearance) or any(x0 <= x <= x1 and z0 <= z <= z1 for x0, z0, x1, z1 in keep_out):
            continue
        if any(math.hypot(x - p[0], z - p[1]) < 5 for p in [(i["components"][0]["localPosition"][0],
                                                               i["components"][0]["localPosition"][2])
                                                              for i in items]):
            continue
        kind = kinds[rng.randrange(len(kinds))]
        items.append(prop(f"{name}{len(items)}", kind, (x, 0, z), rng.uniform(0, 360), collide=False,
                          scale=[round(rng.uniform(0.85, 1.3), 2)] * 3))
    return obj(name, [tf()], items)


def walls(rng, open_edges, piece="scene1/cliff_block"):
    """Cliff blocks along every edge the road does not cross, so that the view ends at the tile's border when no
    tile lies beyond it."""
    items = []
    for edge in "NESW":
        if edge in open_edges:
            continue
        for k in range(11):
            t = -HALF + 6 + k * 11.8
            inset = HALF - 2.5 - rng.uniform(0, 1.5)
            x, z, yaw = {"N": (t, inset, 0), "S": (t, -inset, 180), "E": (inset, t, 90), "W": (-inset, t, 270)}[edge]
            items.append(prop(f"Cliff{edge}{k}", piece, (x, 0, z), yaw + rng.uniform(-8, 8), collide=False,
                              scale=[1, round(rng.uniform(0.9, 1.4), 2), 1]))
    # One collider an edge keeps machines on the tile where the road does not go on.
    for edge in "NESW":
        if edge in open_edges:
            continue
        x, z, sx, sz = {"N": (0, HALF - 3, GRID, 4), "S": (0, -HALF + 3, GRID, 4), "E": (HALF - 3, 0, 4, GRID),
                        "W": (-HALF + 3, 0, 4, GRID)}[edge]
        items.append(obj(f"Wall{edge}", [tf((x, 4, z)), {"type": "BoxCollider", "size": [sx, 8, sz]}],
                         layer=PROP_LAYER))
    return obj("Walls", [tf()], items)


def barriers(name, a, b, piece="shared/barrier_rail", step=2.4):
    """A row of barrier pieces from a to b (x, y, z) with one collider for the row."""
    centre, yaw, pitch, length = segment_pose(a, b)
    n = max(1, int(round(length / step)))
    low, high = model_bounds(piece)
    children = [obj(f"Piece{i}", [tf((0, 0, -length / 2 + (i + 0.5) * length / n), (0, 90, 0)),
                                  {"type": "MeshRenderer", "model": f"models/props/{piece}_far.glb", "mesh": "body"}],
                    layer=PROP_LAYER) for i in range(n)]
    collider = {"type": "BoxCollider", "center": [0, round((high[1] - low[1]) / 2, 3), 0],
                "size": [round(high[2] - low[2], 3), round(high[1] - low[1], 3), round(length, 3)]}
    return obj(name, [tf(centre, r4((pitch, yaw, 0))), collider], children, layer=PROP_LAYER)


def straight_line(y_profile=None, z0=-HALF, z1=HALF, x=0, steps=13):
    points = []
    for k in range(steps + 1):
        z = z0 + (z1 - z0) * k / steps
        points.append((x, y_profile(z) if y_profile else 0, z))
    return points


def arc(steps=12):
    """The bend's centre line: a quarter circle round the tile's south-east corner, from the south edge's middle to
    the east edge's middle."""
    return [(HALF - HALF * math.cos(math.pi / 2 * k / steps), 0, -HALF + HALF * math.sin(math.pi / 2 * k / steps))
            for k in range(steps + 1)]


def tile(name, classes, children, is90=False, out=(0, 1), extra=None):
    component = {"type": "Map"}
    for c in classes:
        component[c] = True
    if is90:
        component["is90"] = True
    if list(out) != [0, 1]:
        component["outMapVec"] = list(out)
    component.update(extra or {})
    return {"name": name, "components": [tf(), component], "children": children}


# --- the first map: a green valley quarry ---
PINES = ["scene1/pine_large", "scene1/pine_large", "scene1/pine_small"]


def s1_straight():
    rng = random.Random(11)
    road = straight_line()
    return tile("S1Straight", ["easy"], [
        ground(), ground_body("Body", -HALF, HALF), road_path(road), checkpoint((0, 0, 0)),
        woods(rng, road, PINES, 36), walls(rng, "NS"),
        prop("Hut", "scene1/site_hut", (16, 0, 24), 200), prop("Sign", "shared/site_sign", (7.5, 0, -40), 90)])


def outer_rail(radius=HALF + ROAD_WIDTH / 2 + 1.5, steps=8):
    """Rails along the outside of the bend, a row a piece of the arc."""
    points = [(HALF - radius * math.cos(math.pi / 2 * k / steps), 0, -HALF + radius * math.sin(math.pi / 2 * k / steps))
              for k in range(2, steps - 1)]
    # Along the middle of the bend only, where a machine that runs wide would leave the road.
    rows = [barriers(f"Rail{k}", points[k], points[k + 1]) for k in range(len(points) - 1)]
    return obj("Rails", [tf()], rows)


def s1_bend():
    rng = random.Random(12)
    road = arc()
    mid = road[len(road) // 2]
    return tile("S1Bend", ["easy"], [
        ground(), ground_body("Body", -HALF, HALF), road_path(road), checkpoint((mid[0], 0, mid[2]), 45),
        woods(rng, road, PINES, 34), walls(rng, "SE"),
        outer_rail()], is90=True, out=(1, 0))


def hill_profile(z):
    """Up 3.5 m over 24 m, level for 16 m, down again: a crest the machines feel."""
    top, ramp, flat = 3.5, 24, 8
    d = abs(z)
    if d <= flat:
        return top
    if d <= flat + ramp:
        return top * (1 - (d - flat) / ramp)
    return 0


def s1_hill():
    rng = random.Random(13)
    zs = [-HALF, -40, -8, 8, 40, HALF]
    road = [(0, hill_profile(z), z) for z in zs]
    return tile("S1Hill", ["medium"], [
        ground(), ground_body("Body", -HALF, HALF), road_path(road, slab=True), checkpoint((0, 3.5, 0)),
        woods(rng, road, PINES, 34), walls(rng, "NS"),
        barriers("RailL", (-6.3, 3.5, -8), (-6.3, 3.5, 8)), barriers("RailR", (6.3, 3.5, -8), (6.3, 3.5, 8))])


def s1_narrow():
    """A cutting through rock where the road narrows to one lane between concrete barriers."""
    rng = random.Random(14)
    road = straight_line()
    narrow = []
    for side in (-1, 1):
        narrow.append(barriers(f"Barrier{'L' if side < 0 else 'R'}", (side * 3.4, 0, -22), (side * 3.4, 0, 22),
                               "shared/barrier_concrete", 2.0))
        for k in range(4):
            narrow.append(prop(f"Rock{'L' if side < 0 else 'R'}{k}", "scene1/cliff_block",
                               (side * 12.5, 0, -18 + k * 12), 90 if side > 0 else 270))
        narrow.append(prop(f"Cone{'L' if side < 0 else 'R'}", "shared/traffic_cone", (side * 3.2, 0, -25), 0,
                           collide=False))
    return tile("S1Narrow", ["medium", "hard"], [
        ground(), ground_body("Body", -HALF, HALF), road_path(road), checkpoint((0, 0, 30)),
        woods(rng, road, PINES, 36, clearance=16), walls(rng, "NS")] + narrow)


def s1_bridge():
    """A bridge over a gully; whoever drives off it lands in the gully and is wrecked."""
    rng = random.Random(15)
    road = straight_line()
    gully = 13  # the gully runs east-west across z in [-13, 13], the middle row of ground squares
    n = GRID // GROUND_STEP
    deck = [block("Deck", (0, -0.6, 0), (ROAD_WIDTH + 3, 1.2, 2 * gully + 2), material="TerrainTwo",
                  layer=ROAD_LAYER),
            block("PierL", (-4, -4, 0), (1.5, 7, 1.5), collide=False), block("PierR", (4, -4, 0), (1.5, 7, 1.5),
                                                                           collide=False),
            plane("Bed", (0, -7, 0), (GRID, 2 * gully), material="TerrainBottom", layer=GROUND_LAYER),
            block("BankS", (0, -3.5, -gully - 0.5), (GRID, 7, 1), collide=False),
            block("BankN", (0, -3.5, gully + 0.5), (GRID, 7, 1), collide=False),
            obj("BedBody", [tf((0, -8, 0)), {"type": "BoxCollider", "size": [GRID, 2, 2 * gully]}],
                layer=GROUND_LAYER),
            obj("Gully", [tf((0, -5, 0)), {"type": "BoxCollider", "isTrigger": True, "size": [GRID, 3, 2 * gully]},
                          {"type": "DeadZone"}], layer=TRIGGER_LAYER),
            barriers("RailL", (-ROAD_WIDTH / 2 - 0.6, 0, -gully - 1), (-ROAD_WIDTH / 2 - 0.6, 0, gully + 1)),
            barriers("RailR", (ROAD_WIDTH / 2 + 0.6, 0, -gully - 1), (ROAD_WIDTH / 2 + 0.6, 0, gully + 1))]
    return tile("S1Bridge", ["hard"], [
        ground(skip={(i, n // 2) for i in range(n)}), ground_body("BodyS", -HALF, -gully),
        ground_body("BodyN", gully, HALF), road_path(road), checkpoint((0, 0, -30)),
        woods(rng, road, PINES, 36, clearance=13, keep_out=[(-HALF, -gully - 4, HALF, gully + 4)]),
        walls(rng, "NS")] + deck)


def s1_chicane():
    """A quarry road that swings round a heap of ore, left and right between rails."""
    rng = random.Random(16)
    road = [(0, 0, -HALF), (0, 0, -38), (-8, 0, -22), (-12, 0, -6), (-12, 0, 6), (-8, 0, 22), (0, 0, 38),
            (0, 0, HALF)]
    return tile("S1Chicane", ["hard"], [
        ground(), ground_body("Body", -HALF, HALF), road_path(road), checkpoint((-12, 0, 0)),
        woods(rng, road, PINES, 34, clearance=14, keep_out=[(0, -16, 30, 10)]), walls(rng, "NS"),
        prop("Heap", "shared/ore_heap", (7, 0, 0), 20, scale=[2, 2, 2]),
        prop("Crusher", "scene1/crusher", (22, 0, -6), 0),
        barriers("RailL", (-19, 0, -8), (-19, 0, 8)), barriers("RailR", (-4.5, 0, -8), (-4.5, 0, 8))])


def s1_terraces():
    """A straight along the quarry's terraces: stepped rock on one side, heaps and lamps on the other."""
    rng = random.Random(17)
    road = straight_line()
    # Each step in blocks of 20 m, so that the rock's picture is not drawn out along the whole face.
    steps = [block(f"Terrace{k}_{j}", (-24 - k * 9, 2 + k * 2.5, -40 + j * 20), (9, 4 + k * 5, 20), collide=True)
             for k in range(3) for j in range(5)]
    heaps = [prop(f"Heap{k}", "shared/gravel_heap", (16, 0, -30 + k * 26), rng.uniform(0, 360)) for k in range(3)]
    lamps = [prop(f"Lamp{k}", "shared/work_lamp", (8, 0, -45 + k * 30), 270, collide=False) for k in range(4)]
    return tile("S1Terraces", ["easy", "medium"], [
        ground(), ground_body("Body", -HALF, HALF), road_path(road), checkpoint((0, 0, 10)),
        woods(rng, road, PINES, 18, clearance=12, keep_out=[(-HALF, -45, -15, 45), (10, -45, 25, 45)]),
        walls(rng, "NS")]
        + steps + heaps + lamps)


def s1_start():
    """The start: a gravel yard with the site office; the road leaves north."""
    rng = random.Random(18)
    road = straight_line(z0=-10, z1=HALF, steps=6)
    yard = [plane("Yard", (0, 0.01, -18), (52, 52), material="TerrainTwo", layer=GROUND_LAYER),
            prop("Office", "scene1/site_hut", (-18, 0, -34), 0), prop("Store", "scene1/site_hut", (-8, 0, -38), 0),
            prop("Toilet", "shared/portable_toilet", (20, 0, -36), 0),
            prop("Lamp", "shared/work_lamp", (22, 0, -8), 270, collide=False)]
    return tile("S1Start", ["easy"], [
        ground(), ground_body("Body", -HALF, HALF), road_path(road), checkpoint((0, 0, 40)),
        woods(rng, road, PINES, 30, clearance=10, keep_out=[(-30, -50, 30, 12)]), walls(rng, "N")] + yard)


def s1_end():
    """The end: the road comes in from the north into the loading yard; the final parking spot goes on Guide."""
    rng = random.Random(19)
    road = straight_line(z0=HALF, z1=0, steps=6)
    yard = [plane("Yard", (0, 0.01, -14), (56, 56), material="TerrainTwo", layer=GROUND_LAYER),
            obj("Guide", [tf((0, 0, -14), (0, 180, 0))]),
            prop("HeapA", "shared/ore_heap", (-20, 0, -30), 30, scale=[1.6, 1.6, 1.6]),
            prop("HeapB", "shared/gravel_heap", (20, 0, -32), 120, scale=[1.6, 1.6, 1.6]),
            prop("Crusher", "scene1/crusher", (-24, 0, -4), 90),
            prop("Lamp", "shared/work_lamp", (24, 0, 6), 270, collide=False)]
    return tile("S1End", ["easy"], [
        ground(), ground_body("Body", -HALF, HALF), road_path(road), checkpoint((0, 0, 30), 180),
        woods(rng, road, PINES, 30, clearance=10, keep_out=[(-32, -48, 32, 16)]), walls(rng, "N")] + yard,
        extra={"guideObject": "Guide"})


SCENE1_ROADS = [s1_straight, s1_bend, s1_hill, s1_narrow, s1_bridge, s1_chicane, s1_terraces]


# --- scenery variants ---
# Each prop kind has one variant a map, in the maps' skin order (their records' itemSkin).
SKINS = {
    "Tree": [("quarry", ["scene1/pine_large", "scene1/pine_small"], 0.9),
             ("sandpit", ["scene2/cactus_a", "scene2/cactus_b"], 0.6),
             ("snowpass", ["scene3/fir_snow"], 0.9),
             ("harbour", ["scene4/crate_stack", "scene4/bollard"], 0.5)],
    "Rock": [("quarry", ["scene1/cliff_block", "shared/rock_a"], 1),
             ("sandpit", ["scene2/mesa_rock", "shared/rock_b"], 1),
             ("snowpass", ["scene3/snow_bank", "shared/rock_c"], 1),
             ("harbour", ["scene4/container_blue", "scene4/container_red", "scene4/container_green"], 1)],
    "Hut": [("quarry", ["scene1/site_hut"], 1), ("sandpit", ["scene2/silo"], 1), ("snowpass", ["scene3/chalet"], 1),
            ("harbour", ["scene4/shed"], 1)],
}


def prop_template_path(path):
    folder, name = path.split("/")
    return f"roads/props/{folder}/{''.join(p.capitalize() for p in name.split('_'))}"


def skins():
    made = set()
    for kind, members in SKINS.items():
        entries = []
        for skin_name, paths, density in members:
            for path in paths:
                if path not in made:
                    made.add(path)
                    save(f"content/templates/{prop_template_path(path)}.json",
                         prop(prop_template_path(path).split("/")[-1], path, (0, 0, 0)))
            entry = {"skinName": skin_name, "skinList": [prop_template_path(p) for p in paths]}
            if density != 1:
                entry["density"] = density
            entries.append(entry)
        save(f"content/templates/Skin/{kind}.json",
             {"name": kind, "components": [{"type": "ItemSkin", "itemType": kind, "skinList": entries}]})


def placeholder(name, kind, position, yaw=0, scale=None):
    """A prop placeholder: a small marker where a prop of the map's skin will stand."""
    component = {"type": "ItemSkin"}
    if kind != "Tree":
        component["itemType"] = kind
    return obj(name, [tf(position, (0, yaw, 0), scale), component,
                      {"type": "MeshRenderer", "mesh": "Cube", "castShadows": False,
                       "properties": [{"name": "color", "color": [0.2, 0.8, 0.3, 1]}]}])


# --- the loader of every map's tiles ---

# The other maps' tiles live in a module of their own each, art/levels/map_sceneN.py, which imports this file's helpers
# and gives ROADS (the road tile makers, the group's first tile first), START and END (the start and end tile makers).
MAP_MODULES = {"scene2": "map_scene2", "scene3": "map_scene3", "scene4": "map_scene4"}


def map_tiles():
    """Each built map's key with its road, start and end tile makers, the first map first."""
    found = [("scene1", SCENE1_ROADS, s1_start, s1_end)]
    for key, module in MAP_MODULES.items():
        if os.path.exists(os.path.join(os.path.dirname(__file__), module + ".py")):
            made = importlib.import_module(module)
            found.append((key, made.ROADS, made.START, made.END))
    return found


def loader():
    groups = []
    for key, roads, start, end in map_tiles():
        names = [f"roads/{key}/{make().get('name')}" for make in roads]
        groups.append({"Id": key, "startRoad": f"roads/{key}/{start()['name']}", "midRoad": names[0],
                       "endRoad": f"roads/{key}/{end()['name']}", "roads": names})
    save("content/templates/roads/RoadLoader.json",
         {"name": "RoadLoader", "components": [{"type": "RoadLoader", "roadGroups": groups}]})


# --- the sample: a road of the first map with its look and its scenery variants ---

def sample_scene():
    sun = obj("Directional light", [tf((0, 30, 0), (50, 130, 0)),
                                    {"type": "Light", "kind": "Directional", "color": [1, 0.95, 0.84, 1],
                                     "intensity": 2.2, "shadowDistance": 60}])
    sky = obj("Sky", [tf(), {"type": "Sky", "topColor": [0.33, 0.56, 0.9, 1], "horizonColor": [0.78, 0.86, 0.94, 1],
                             "groundColor": [0.5, 0.46, 0.4, 1], "ambientIntensity": 0.85, "fogStart": 80,
                             "fogEnd": 300}])
    # The first truck at the start, the follow camera on it and the drive controls: the road from a player's seat.
    truck = {"template": "Bus/car1", "name": "car1", "components": [tf((0, 0.3, -12))]}
    camera = {"template": "cameras/CameraRig", "name": "CameraRig",
              "components": [{"type": "SmoothFollow", "target": "../car1"}]}
    canvas = obj("Canvas", [{"type": "Canvas"}, {"type": "CanvasScaler", "matchWidthOrHeight": 1},
                            {"type": "RectTransform"}], [{"template": "controls/DriveControls", "name": "DriveControls"}])
    audio = obj("AudioManager", [{"type": "AudioManager"}])
    look = obj("Look", [{"type": "SceneChanger", "road": "TerrainRoad", "cliff": "TerrainCliff", "two": "TerrainTwo",
                         "ground": "TerrainGround", "bottom": "TerrainBottom"}])
    road = {"template": "roads/samples/Level5", "name": "Level5"}
    kinds = ["Tree", "Rock", "Hut", "Tree", "Tree", "Rock"]
    places = obj("Placeholders", [tf((40, 0, -40))],
                 [placeholder(f"Spot{k}", kind, ((k % 3) * 14 - 14, 0, (k // 3) * 14), k * 40)
                  for k, kind in enumerate(kinds)])
    # The older list of one map's tiles, kept for designers who pick tiles by hand.
    tiles = obj("Scene1Tiles", [{"type": "RoadMapLoader", "maps": [f"roads/scene1/{make().get('name')}"
                                                                   for make in SCENE1_ROADS],
                                 "startMap": "roads/scene1/S1Start", "endMap": "roads/scene1/S1End"}])
    return {"objects": [audio, sun, sky, look, road, places, tiles, truck, camera, canvas]}


def sample_layout():
    """The sample level's creator before any layout is rolled: designers roll it with CrearWorld (see
    docs/making-levels.md), which fills the layout lists of content/templates/roads/samples/Level5.json."""
    return {"name": "Level5", "components": [tf(), {"type": "RoadMapCreator", "easyCount": 3, "mediumCount": 2,
                                                    "hardCount": 1}]}


def main():
    tables()
    textures()
    skins()
    for key, roads, start, end in map_tiles():
        for make in roads + [start, end]:
            template = make()
            save(f"content/templates/roads/{key}/{template['name']}.json", template)
    loader()
    layout = "content/templates/roads/samples/Level5.json"
    if not os.path.exists(layout):  # once rolled, the layout is the designer's
        os.makedirs(os.path.dirname(layout), exist_ok=True)
        save(layout, sample_layout())
    save("content/scenes/samples/RoadSample.json", sample_scene())


if __name__ == "__main__":
    main()
