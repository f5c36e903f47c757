"""The fourth map's tiles: a harbour depot at dusk. Container rows under gantry cranes, warehouse sheds, a dock
basin, rubbish heaps and crates, floodlights along the roads. The depot's boundary closes every view: a concrete
wall with sheds and container stacks in front of it on every edge the road does not cross.

roads.py picks this module up and writes content/templates/roads/scene4/; run python3 art/levels/roads.py."""
import math
import random

from roads import (GRID, HALF, GROUND_STEP, ROAD_WIDTH, PROP_LAYER, GROUND_LAYER, ROAD_LAYER, TRIGGER_LAYER,
                   obj, tf, r4, prop, plane, block, road_path, ground, ground_body, checkpoint, woods, barriers,
                   straight_line, arc, tile, hill_profile, model_bounds)

CONTAINERS = ["scene4/container_red", "scene4/container_blue", "scene4/container_green", "scene4/container_yellow"]
CONTAINER_LENGTH = 6.3  # the model is 6.2 m along its x; a hand's breadth between boxes in a row
CONTAINER_DEPTH = 2.4
CONTAINER_HEIGHT = 2.6
SHED_WIDTH = 21
SHED_DEPTH = 13.3
# The depot guards its roads with concrete barriers, not steel rails.
KERB = ("shared/barrier_concrete", 2.0)
# Small dressing strewn between the rows: what a depot yard collects.
CLUTTER = ["scene4/crate_stack", "scene4/crate_stack", "scene4/bollard", "shared/traffic_cone"]


def edge_frame(edge, t, d):
    """A point `d` metres in from the tile's edge `edge` (N, E, S or W), `t` metres along it, and the yaw that faces
    a prop's front (+z) into the tile."""
    return {"N": (t, HALF - d, 180), "S": (t, -HALF + d, 0), "E": (HALF - d, t, 270), "W": (-HALF + d, t, 90)}[edge]


def container_stack(name, rng, position, yaw, long=3, high=2, collide=True):
    """Containers `long` end to end along the stack's local x and up to `high` tiers; the upper tiers stop short at
    random, as a yard's stacks do. One box collider for the whole stack."""
    items = []
    rad = math.radians(yaw)
    along = (math.cos(rad), -math.sin(rad))  # the stack's local x in the tile
    for k in range(long):
        offset = (k - (long - 1) / 2) * CONTAINER_LENGTH
        tiers = high if k == 0 or rng.random() < 0.7 else max(1, high - 1)
        for level in range(tiers):
            x = position[0] + along[0] * offset
            z = position[2] + along[1] * offset
            items.append(prop(f"Box{k}_{level}", CONTAINERS[rng.randrange(len(CONTAINERS))],
                              (x, position[1] + level * CONTAINER_HEIGHT, z), yaw + rng.choice((0, 180)),
                              collide=False))
    components = [tf()]
    stack = obj(name, components, items)
    if collide:
        stack["children"].append(obj("Body", [tf((position[0], position[1] + high * CONTAINER_HEIGHT / 2, position[2]),
                                                (0, round(yaw, 2), 0)),
                                              {"type": "BoxCollider",
                                               "size": r4([long * CONTAINER_LENGTH, high * CONTAINER_HEIGHT,
                                                           CONTAINER_DEPTH])}], layer=PROP_LAYER))
    return stack


# Paints of the containers as plain boxes, for blocks that stand well away from the road.
BOX_PAINTS = [[0.55, 0.12, 0.08, 1], [0.1, 0.22, 0.45, 1], [0.12, 0.35, 0.16, 1], [0.85, 0.55, 0.1, 1],
              [0.5, 0.5, 0.48, 1]]


def box_block(name, rng, position, yaw, rows, long, high):
    """A block of containers far from the road as plain painted boxes, at a tenth of the models' triangles: `rows`
    rows side by side of `long` boxes end to end, up to `high` tiers. One collider for the block."""
    items = []
    rad = math.radians(yaw)
    along, across = (math.cos(rad), -math.sin(rad)), (math.sin(rad), math.cos(rad))
    for r in range(rows):
        for k in range(long):
            a = (k - (long - 1) / 2) * CONTAINER_LENGTH
            c = (r - (rows - 1) / 2) * (CONTAINER_DEPTH + 0.3)
            x = position[0] + along[0] * a + across[0] * c
            z = position[2] + along[1] * a + across[1] * c
            for level in range(rng.randint(1, high)):
                items.append(painted(f"Box{r}_{k}_{level}", (x, level * CONTAINER_HEIGHT, z),
                                     (6.1, CONTAINER_HEIGHT - 0.05, CONTAINER_DEPTH),
                                     BOX_PAINTS[rng.randrange(len(BOX_PAINTS))], collide=False, euler=(0, yaw, 0)))
    items.append(obj("Body", [tf((position[0], high * CONTAINER_HEIGHT / 2, position[2]), (0, round(yaw, 2), 0)),
                              {"type": "BoxCollider",
                               "size": r4([long * CONTAINER_LENGTH, high * CONTAINER_HEIGHT,
                                           rows * (CONTAINER_DEPTH + 0.3)])}], layer=PROP_LAYER))
    return obj(name, [tf()], items)


def boundary(rng, open_edges, skip=None):
    """The depot's boundary on every edge the road does not cross: a concrete wall 10 m high, and in front of it
    sheds and container stacks, so that nothing beyond the tile shows, with one wall collider an edge. `skip` maps
    an edge to (t0, t1) ranges along it that stay free (where a basin runs out of the tile)."""
    skip = skip or {}
    items = []
    for edge in "NESW":
        if edge in open_edges:
            continue
        free = skip.get(edge, [])
        for k in range(5):
            t = -HALF + 13 + k * 26
            if any(a <= t <= b for a, b in free):
                continue
            x, z, yaw = edge_frame(edge, t, 1.2)
            items.append(block(f"Wall{edge}{k}", (x, 5, z), (26.2, 10, 2.4), (0, yaw, 0), collide=False,
                               layer=PROP_LAYER))
        t = -HALF + 6
        n = 0
        while t < HALF - 8:
            pick = rng.random()
            if pick < 0.7:
                kind, length = "shed", SHED_WIDTH
            elif pick < 0.88:
                long = 2
                kind, length = "stack", long * CONTAINER_LENGTH
            else:
                kind, length = "crates", 4
            if t + length > HALF - 2:
                if kind == "crates":
                    break
                continue
            blocked = [b for a, b in free if t < b + 2 and t + length > a - 2]
            if blocked:
                t = max(blocked) + 2
                continue
            if kind == "shed":
                x, z, yaw = edge_frame(edge, t + length / 2, 2.6 + SHED_DEPTH / 2)
                items.append(prop(f"Shed{edge}{n}", "scene4/shed", (x, 0, z), yaw))
                t += length + 2
            elif kind == "stack":
                x, z, yaw = edge_frame(edge, t + length / 2, 2.6 + CONTAINER_DEPTH / 2)
                items.append(container_stack(f"Stack{edge}{n}", rng, (x, 0, z), yaw, long, 2))
                t += length + 1.5
            else:
                x, z, yaw = edge_frame(edge, t + 2, 3.5)
                items.append(prop(f"Crates{edge}{n}", "scene4/crate_stack", (x, 0, z), yaw + rng.uniform(-20, 20)))
                t += length + 1
            n += 1
    for edge in "NESW":
        if edge in open_edges:
            continue
        x, z, sx, sz = {"N": (0, HALF - 3, GRID, 4), "S": (0, -HALF + 3, GRID, 4), "E": (HALF - 3, 0, 4, GRID),
                        "W": (-HALF + 3, 0, 4, GRID)}[edge]
        items.append(obj(f"Fence{edge}", [tf((x, 4, z)), {"type": "BoxCollider", "size": [sx, 8, sz]}],
                         layer=PROP_LAYER))
    return obj("Boundary", [tf()], items)


YELLOW = [1, 0.76, 0.1, 1]


def bay(name, x0, z0, x1, z1, hatched=False):
    """Yellow lines painted round a storage bay or a parking box on the yard's floor; `hatched` adds the diagonal
    stripes of a zone to keep clear."""
    w = 0.3
    lines = [plane(f"{name}S", ((x0 + x1) / 2, 0.015, z0), (x1 - x0, w), colour=YELLOW, layer=GROUND_LAYER),
             plane(f"{name}N", ((x0 + x1) / 2, 0.015, z1), (x1 - x0, w), colour=YELLOW, layer=GROUND_LAYER),
             plane(f"{name}W", (x0, 0.015, (z0 + z1) / 2), (w, z1 - z0), colour=YELLOW, layer=GROUND_LAYER),
             plane(f"{name}E", (x1, 0.015, (z0 + z1) / 2), (w, z1 - z0), colour=YELLOW, layer=GROUND_LAYER)]
    if hatched:
        side = min(x1 - x0, z1 - z0)
        for k in range(1, int((x1 - x0 + z1 - z0) / 4)):
            # A stripe at 45 degrees, clipped to the box by its length.
            c = k * 4
            a = (x0 + max(0, c - (z1 - z0)), z0 + min(c, z1 - z0))
            b = (x0 + min(c, x1 - x0), z0 + max(0, c - (x1 - x0)))
            length = math.hypot(b[0] - a[0], b[1] - a[1])
            if length < 1 or length > side * 1.5:
                continue
            lines.append(plane(f"{name}H{k}", ((a[0] + b[0]) / 2, 0.015, (a[1] + b[1]) / 2), (w, length), (0, 135, 0),
                               colour=YELLOW, layer=GROUND_LAYER))
    return obj(name, [tf()], lines)


def lamps(name, points, yaw_of):
    """Floodlights on their masts beside the road: the depot works on into the night."""
    return obj(name, [tf()], [prop(f"Lamp{k}", "shared/work_lamp", p, yaw_of(p), collide=False)
                              for k, p in enumerate(points)])


def clutter(rng, road, count, keep_out=(), clearance=11):
    """Crates, bollards and cones strewn away from the road; crates and bollards stop a machine, cones do not."""
    strewn = woods(rng, road, CLUTTER, count, clearance=clearance, margin=10, name="Clutter", keep_out=keep_out)
    for item in strewn.get("children", []):
        model = item["components"][1]["model"]
        if "traffic_cone" in model:
            continue
        low, high = model_bounds(model[len("models/props/"):-len("_far.glb")])
        item["components"].append({"type": "BoxCollider", "center": r4([(a + b) / 2 for a, b in zip(low, high)]),
                                   "size": r4([b - a for a, b in zip(low, high)])})
    return strewn


def row_of_stacks(name, rng, x, z0, z1, yaw=90, high=3):
    """A row of container stacks standing along z at x, from z0 to z1: a yard's block of boxes."""
    stacks = []
    z = z0
    k = 0
    while z + 3 * CONTAINER_LENGTH <= z1 + 0.1:
        stacks.append(container_stack(f"{name}{k}", rng, (x, 0, z + 1.5 * CONTAINER_LENGTH), yaw, 3,
                                      rng.randint(max(1, high - 1), high)))
        z += 3 * CONTAINER_LENGTH + 2
        k += 1
    return stacks


def kerb_outside_bend(radius=HALF + ROAD_WIDTH / 2 + 1.5, steps=8):
    """Barriers along the middle of the bend's outside, where a machine that runs wide would leave the road."""
    points = [(HALF - radius * math.cos(math.pi / 2 * k / steps), 0, -HALF + radius * math.sin(math.pi / 2 * k / steps))
              for k in range(2, steps - 1)]
    return obj("Rails", [tf()], [barriers(f"Rail{k}", points[k], points[k + 1], *KERB) for k in range(len(points) - 1)])


def s4_straight():
    """The main yard road: container rows under a gantry crane on the left, crates, a rubbish heap and floodlights
    on the right."""
    rng = random.Random(41)
    road = straight_line()
    yard = row_of_stacks("RowA", rng, -26, -52, 52, high=2)
    yard += [prop("Crane", "scene4/gantry_crane", (-30, 0, 6), 0, collide=False),
             obj("CraneLegs", [tf((-30, 5, 6)), {"type": "BoxCollider", "size": [30, 10, 11.7]}], layer=PROP_LAYER),
             prop("Rubbish", "scene4/rubbish_heap", (22, 0, 28), 40),
             prop("Crates", "scene4/crate_stack", (14, 0, -14), 10),
             bay("RowBay", -29, -54, -23, 53), bay("CraneLane", -44, -54, -16, 53),
             box_block("BlockE", rng, (36, 0, -26), 90, 3, 3, 3)]
    return tile("S4Straight", ["easy"], [
        ground(), ground_body("Body", -HALF, HALF), road_path(road), checkpoint((0, 0, 0)),
        clutter(rng, road, 7, keep_out=[(-HALF, -HALF, -16, HALF)]), boundary(rng, "NS"),
        lamps("Lamps", [(7.5, 0, -45), (7.5, 0, 0), (7.5, 0, 45)], lambda p: 270)] + yard)


def s4_bend():
    """A bend round the corner of a warehouse, rails on its outside and crates in its inside."""
    rng = random.Random(42)
    road = arc()
    mid = road[len(road) // 2]
    yard = [prop("Shed", "scene4/shed", (-22, 0, 22), 135, collide=True),
            container_stack("StackA", rng, (18, 0, 40), 0, 3, 2),
            container_stack("StackB", rng, (-40, 0, -30), 90, 3, 3),
            prop("Crates", "scene4/crate_stack", (48, 0, -48), 30), prop("Bollard", "scene4/bollard", (44, 0, -40)),
            box_block("Block", rng, (-40, 0, 5), 90, 2, 3, 3)]
    return tile("S4Bend", ["easy"], [
        ground(), ground_body("Body", -HALF, HALF), road_path(road), checkpoint((mid[0], 0, mid[2]), 45),
        clutter(rng, road, 5, keep_out=[(-40, 5, -5, 40)]), boundary(rng, "SE"), kerb_outside_bend(),
        lamps("Lamps", [(0, 0, 0)], lambda p: 225)] + yard, is90=True, out=(1, 0))


def s4_ramp():
    """The road climbs over the quay railway on a concrete ramp and comes down again."""
    rng = random.Random(43)
    zs = [-HALF, -40, -8, 8, 40, HALF]
    road = [(0, hill_profile(z), z) for z in zs]
    # The quay railway runs under the ramp from one side of the tile to the other.
    rails = [painted(f"Rail{'L' if side < 0 else 'R'}{'S' if z < 0 else 'N'}", (side * 36.5, 0, z), (57, 0.18, 0.25),
                     [0.3, 0.27, 0.25, 1], collide=False)
             for side in (-1, 1) for z in (-0.75, 0.75)]
    yard = [container_stack("StackA", rng, (-24, 0, -34), 0, 3, 2),
            container_stack("StackB", rng, (24, 0, 36), 0, 3, 3),
            prop("Rubbish", "scene4/rubbish_heap", (26, 0, -30), 200),
            box_block("Block", rng, (-30, 0, 30), 90, 2, 3, 2)]
    return tile("S4Ramp", ["medium"], [
        ground(), ground_body("Body", -HALF, HALF), road_path(road, slab=True), checkpoint((0, 3.5, 0)),
        clutter(rng, road, 5, keep_out=[(-HALF, -6, HALF, 8)]), boundary(rng, "NS"),
        barriers("RailL", (-6.3, 3.5, -8), (-6.3, 3.5, 8), *KERB),
        barriers("RailR", (6.3, 3.5, -8), (6.3, 3.5, 8), *KERB),
        lamps("Lamps", [(8, 0, -44), (-8, 0, 44)], lambda p: 270 if p[0] > 0 else 90)] + rails + yard)


def s4_narrow():
    """A lane between stacked containers where the road narrows to one lane between concrete barriers."""
    rng = random.Random(44)
    road = straight_line()
    narrow = []
    for side in (-1, 1):
        s = 'L' if side < 0 else 'R'
        narrow.append(barriers(f"Barrier{s}", (side * 3.4, 0, -22), (side * 3.4, 0, 22), "shared/barrier_concrete",
                               2.0))
        narrow += row_of_stacks(f"Alley{s}", rng, side * 8, -30.35, 30.35, high=2)
        narrow.append(prop(f"Cone{s}", "shared/traffic_cone", (side * 3.2, 0, -25), 0, collide=False))
    return tile("S4Narrow", ["medium", "hard"], [
        ground(), ground_body("Body", -HALF, HALF), road_path(road), checkpoint((0, 0, 34)),
        clutter(rng, road, 7, keep_out=[(-12, -32, 12, 32)], clearance=14), boundary(rng, "NS"),
        lamps("Lamps", [(6.5, 0, -40), (-6.5, 0, 40)], lambda p: 270 if p[0] > 0 else 90)] + narrow)


def s4_bridge():
    """A bridge over the dock basin; whoever drives off it goes into the water and is wrecked. The basin leaves the
    tile under a moored ship on the left and a lock gate on the right."""
    rng = random.Random(45)
    road = straight_line()
    basin = 13  # z in [-13, 13], the middle row of ground squares
    n = GRID // GROUND_STEP
    water = -2.5
    dock = [block("Deck", (0, -0.6, 0), (ROAD_WIDTH + 3, 1.2, 2 * basin + 2), material="TerrainTwo",
                  layer=ROAD_LAYER),
            block("PierL", (-4, -4, 0), (1.5, 7, 1.5), collide=False),
            block("PierR", (4, -4, 0), (1.5, 7, 1.5), collide=False),
            plane("Water", (0, water, 0), (GRID, 2 * basin), material="TerrainBottom", colour=[0.7, 0.85, 1, 1],
                  layer=GROUND_LAYER),
            block("QuayS", (0, -3.5, -basin - 0.5), (GRID, 7, 1), collide=False),
            block("QuayN", (0, -3.5, basin + 0.5), (GRID, 7, 1), collide=False),
            obj("BedBody", [tf((0, -8, 0)), {"type": "BoxCollider", "size": [GRID, 2, 2 * basin]}],
                layer=GROUND_LAYER),
            obj("Basin", [tf((0, -4, 0)), {"type": "BoxCollider", "isTrigger": True, "size": [GRID, 3, 2 * basin]},
                          {"type": "DeadZone"}], layer=TRIGGER_LAYER),
            barriers("RailL", (-ROAD_WIDTH / 2 - 0.6, 0, -basin - 1), (-ROAD_WIDTH / 2 - 0.6, 0, basin + 1), *KERB),
            barriers("RailR", (ROAD_WIDTH / 2 + 0.6, 0, -basin - 1), (ROAD_WIDTH / 2 + 0.6, 0, basin + 1), *KERB)]
    # Bollards along both quay edges, away from the bridge.
    for side in (-1, 1):
        for k in range(4):
            for sign in (-1, 1):
                dock.append(prop(f"Bollard{'S' if side < 0 else 'N'}{'W' if sign < 0 else 'E'}{k}", "scene4/bollard",
                                 (sign * (16 + k * 12), 0, side * (basin + 1.2)), 0, collide=False))
    # The moored ship closes the basin's west end, the lock gate its east end.
    hull = [0.42, 0.1, 0.08, 1]
    dock += [painted("Hull", (-48, water - 1, 0), (30, 8, 14), hull),
             painted("Bow", (-33, water - 1, 0), (9.9, 8, 9.9), hull, euler=(0, 45, 0)),
             painted("Boot", (-48, water + 6.6, 0), (30.2, 0.5, 14.2), [0.9, 0.9, 0.86, 1], collide=False),
             painted("Deckhouse", (-56, water + 7, 0), (8, 6, 10), [0.85, 0.85, 0.8, 1]),
             painted("Windows", (-56, water + 11, 0), (8.1, 1, 10.1), [0.12, 0.14, 0.18, 1], collide=False),
             painted("Funnel", (-58, water + 13, 0), (2.5, 4, 2.5), [0.9, 0.7, 0.1, 1]),
             painted("GateW", (-63.5, water - 1, 0), (3, 12, 2 * basin), [0.3, 0.3, 0.32, 1]),
             painted("GateE", (63.5, water - 1, 0), (3, 12, 2 * basin), [0.3, 0.3, 0.32, 1])]
    return tile("S4Bridge", ["hard"], [
        ground(skip={(i, n // 2) for i in range(n)}), ground_body("BodyS", -HALF, -basin),
        ground_body("BodyN", basin, HALF), road_path(road), checkpoint((0, 0, -30)),
        clutter(rng, road, 7, keep_out=[(-HALF, -basin - 4, HALF, basin + 4)]),
        boundary(rng, "NS", skip={"E": [(-basin - 6, basin + 6)], "W": [(-basin - 6, basin + 6)]}),
        container_stack("StackA", rng, (-26, 0, -36), 0, 3, 2), container_stack("StackB", rng, (26, 0, 38), 0, 3, 3),
        box_block("Block", rng, (-30, 0, 34), 0, 2, 3, 2),
        lamps("Lamps", [(7.5, 0, -18), (-7.5, 0, 18)], lambda p: 270 if p[0] > 0 else 90)] + dock)


def painted(name, position, size, colour, collide=True, euler=None):
    """A plain box in one colour standing on `position`: a hull, a gate."""
    components = [tf((position[0], position[1] + size[1] / 2, position[2]), euler, size),
                  {"type": "MeshRenderer", "mesh": "Cube", "properties": [{"name": "color", "color": colour}]}]
    if collide:
        components.append({"type": "BoxCollider"})
    return obj(name, components, layer=PROP_LAYER)


def s4_chicane():
    """The road swings left and right round the rubbish tip, between rails."""
    rng = random.Random(46)
    road = [(0, 0, -HALF), (0, 0, -38), (-8, 0, -22), (-12, 0, -6), (-12, 0, 6), (-8, 0, 22), (0, 0, 38),
            (0, 0, HALF)]
    tip = [prop("HeapA", "scene4/rubbish_heap", (6, 0, -2), 20, scale=[1.6, 1.6, 1.6]),
           prop("HeapB", "scene4/rubbish_heap", (14, 0, 10), 150, scale=[1.3, 1.3, 1.3]),
           prop("HeapC", "scene4/rubbish_heap", (16, 0, -12), 80),
           container_stack("Skips", rng, (28, 0, 0), 90, 3, 1)]
    return tile("S4Chicane", ["hard"], [
        ground(), ground_body("Body", -HALF, HALF), road_path(road), checkpoint((-12, 0, 0)),
        clutter(rng, road, 7, clearance=14, keep_out=[(0, -18, 34, 18)]), boundary(rng, "NS"),
        barriers("RailL", (-19, 0, -8), (-19, 0, 8), *KERB), barriers("RailR", (-4.5, 0, -8), (-4.5, 0, 8), *KERB),
        container_stack("StackA", rng, (-34, 0, -34), 90, 3, 3), container_stack("StackB", rng, (-34, 0, 34), 90, 3, 2),
        lamps("Lamps", [(-21, 0, 20), (5, 0, -30)], lambda p: 90 if p[0] < 0 else 270)] + tip)


def s4_sheds():
    """A street between two rows of warehouse sheds, their doors open to the road, crates at the doors."""
    rng = random.Random(47)
    road = straight_line()
    sheds = []
    for side in (-1, 1):
        s = 'L' if side < 0 else 'R'
        for k in range(3):
            z = -42 + k * 42
            sheds.append(prop(f"Shed{s}{k}", "scene4/shed", (side * (16 + SHED_DEPTH / 2), 0, z),
                              90 if side < 0 else 270))
            sheds.append(prop(f"Crates{s}{k}", "scene4/crate_stack", (side * 11, 0, z + rng.uniform(-6, 6)),
                              rng.uniform(0, 360)))
    return tile("S4Sheds", ["easy", "medium"], [
        ground(), ground_body("Body", -HALF, HALF), road_path(road), checkpoint((0, 0, 20)),
        clutter(rng, road, 5, keep_out=[(-30, -HALF, 30, HALF)]), boundary(rng, "NS"),
        lamps("Lamps", [(7.5, 0, -21), (-7.5, 0, 21), (7.5, 0, 45)], lambda p: 270 if p[0] > 0 else 90)] + sheds)


def s4_start():
    """The start: the depot's gate yard with the office shed and the first stacks; the road leaves north."""
    rng = random.Random(48)
    road = straight_line(z0=-10, z1=HALF, steps=6)
    yard = [plane("Yard", (0, 0.01, -18), (52, 52), material="TerrainTwo", layer=GROUND_LAYER),
            prop("Office", "scene4/shed", (-28, 0, -34), 0), prop("Toilet", "shared/portable_toilet", (18, 0, -38), 0),
            container_stack("StackA", rng, (22, 0, -28), 90, 2, 2),
            prop("Crates", "scene4/crate_stack", (-10, 0, -40), 15),
            prop("Lamp", "shared/work_lamp", (22, 0, -8), 270, collide=False),
            prop("LampB", "shared/work_lamp", (-22, 0, -8), 90, collide=False),
            box_block("Block", rng, (36, 0, 24), 0, 2, 3, 2),
            bay("BayA", -14, -30, -8, -18), bay("BayB", -7, -30, -1, -18), bay("KeepClear", 8, -40, 16, -32, True)]
    return tile("S4Start", ["easy"], [
        ground(), ground_body("Body", -HALF, HALF), road_path(road), checkpoint((0, 0, 40)),
        clutter(rng, road, 5, clearance=10, keep_out=[(-32, -HALF, 32, 12)]), boundary(rng, "N")] + yard)


def s4_end():
    """The end: the road comes in from the north into the loading quay under the crane; the final parking spot goes
    on Guide."""
    rng = random.Random(49)
    road = straight_line(z0=HALF, z1=0, steps=6)
    yard = [plane("Yard", (0, 0.01, -14), (56, 56), material="TerrainTwo", layer=GROUND_LAYER),
            obj("Guide", [tf((0, 0, -14), (0, 180, 0))]),
            prop("Crane", "scene4/gantry_crane", (0, 0, -44), 0, collide=False),
            obj("CraneLegs", [tf((0, 5, -44)), {"type": "BoxCollider", "size": [26, 10, 11.7]}], layer=PROP_LAYER),
            container_stack("UnderCrane", rng, (0, 0, -44), 0, 2, 2, collide=False),
            prop("RubbishA", "scene4/rubbish_heap", (-22, 0, -26), 30, scale=[1.4, 1.4, 1.4]),
            prop("RubbishB", "scene4/rubbish_heap", (24, 0, -24), 120),
            prop("Crates", "scene4/crate_stack", (22, 0, 2), 80),
            prop("Lamp", "shared/work_lamp", (24, 0, 8), 270, collide=False),
            prop("LampB", "shared/work_lamp", (-24, 0, 8), 90, collide=False),
            bay("LoadingBay", -8, -24, 8, -4), bay("KeepClear", -8, -38, 8, -30, True)]
    return tile("S4End", ["easy"], [
        ground(), ground_body("Body", -HALF, HALF), road_path(road), checkpoint((0, 0, 30), 180),
        clutter(rng, road, 5, clearance=10, keep_out=[(-34, -HALF, 34, 16)]), boundary(rng, "N")] + yard,
        extra={"guideObject": "Guide"})


ROADS = [s4_straight, s4_bend, s4_ramp, s4_narrow, s4_bridge, s4_chicane, s4_sheds]
START = s4_start
END = s4_end
