"""The third map's road tiles: a mountain village in the snow. Chalets, snowy firs and ploughed snow banks along the
road, grey rock under snow caps closing every edge the road does not cross, a frozen stream under a bridge.

roads.py picks this module up and writes content/templates/roads/scene3/; run python3 art/levels/roads.py."""
import math
import random

from roads import (GRID, GROUND_LAYER, GROUND_STEP, HALF, PROP_LAYER, ROAD_LAYER, ROAD_WIDTH, TRIGGER_LAYER, arc,
                   barriers, block, checkpoint, ground, ground_body, obj, outer_rail, plane, prop, road_path,
                   segment_pose, straight_line, tf, tile, woods)

FIRS = ["scene3/fir_snow"]


def mountains(rng, open_edges, rows=2):
    """Grey rock under snow along every edge the road does not cross: a row of leaning crags with a taller row
    behind, so that the view ends in mountains whatever lies beyond; one collider an edge keeps machines in."""
    items = []
    for edge in "NESW":
        if edge in open_edges:
            continue
        for row in range(rows):
            count = 7 - row
            step = GRID / count
            for k in range(count):
                along = -HALF + step * (k + 0.5) + rng.uniform(-2, 2)
                length = step + rng.uniform(1, 4)
                depth = rng.uniform(7, 10) - row * 2
                height = rng.uniform(11, 18) + row * rng.uniform(8, 14)
                inset = HALF - depth / 2 - 0.5 - (0 if row else rng.uniform(5, 8))
                lean = rng.uniform(6, 12)  # the face leans back, away from the road
                twist = rng.uniform(-6, 6)
                # A positive turn about x tips the top towards +z; about z, towards -x.
                x, z, size, euler = {
                    "N": (along, inset, (length, height, depth), (lean, twist, 0)),
                    "S": (along, -inset, (length, height, depth), (-lean, twist, 0)),
                    "E": (inset, along, (depth, height, length), (0, twist, -lean)),
                    "W": (-inset, along, (depth, height, length), (0, twist, lean))}[edge]
                crag = f"Crag{edge}{row}{k}"
                items.append(block(crag, (x, height / 2 - 1.5, z), size, euler, collide=False))
                cap = (size[0] + 0.8, 1.4, size[2] + 0.8)
                rad = math.radians(lean)
                top = height - 1.5 - 0.3
                # The cap sits on the leaning top: moved outwards as far as the lean carries the top.
                shift = math.sin(rad) * (height / 2)
                cx, cz = {"N": (x, z + shift), "S": (x, z - shift), "E": (x + shift, z), "W": (x - shift, z)}[edge]
                items.append(block(f"Snow{edge}{row}{k}", (cx, top - (1 - math.cos(rad)) * height / 2, cz), cap,
                                   euler, material="TerrainGround", collide=False))
    for edge in "NESW":
        if edge in open_edges:
            continue
        x, z, sx, sz = {"N": (0, HALF - 3, GRID, 4), "S": (0, -HALF + 3, GRID, 4), "E": (HALF - 3, 0, 4, GRID),
                        "W": (-HALF + 3, 0, 4, GRID)}[edge]
        items.append(obj(f"Wall{edge}", [tf((x, 4, z)), {"type": "BoxCollider", "size": [sx, 8, sz]}],
                         layer=PROP_LAYER))
    return obj("Mountains", [tf()], items)


def snow_banks(rng, road, offset=9.0, spacing=9.0, chance=0.5, name="Banks", keep=None):
    """Ploughed snow along both sides of the road, in banks with gaps, beside the level parts of the road only;
    `keep(x, z)` may refuse a spot."""
    items = []
    travelled = spacing / 2
    for i in range(len(road) - 1):
        a, b = road[i], road[i + 1]
        _, yaw, _, length = segment_pose(a, b)
        rad = math.radians(yaw)
        right = (math.cos(rad), -math.sin(rad))
        while travelled < length:
            t = travelled / length
            p = [a[j] + (b[j] - a[j]) * t for j in range(3)]
            travelled += spacing
            if p[1] > 0.01 or max(abs(p[0]), abs(p[2])) > HALF - 5:
                continue
            for side in (-1, 1):
                if rng.random() > chance:
                    continue
                off = side * (offset + rng.uniform(0, 1.2))
                x, z = p[0] + right[0] * off, p[2] + right[1] * off
                if max(abs(x), abs(z)) > HALF - 4 or (keep and not keep(x, z)):
                    continue
                items.append(prop(f"{name}{len(items)}", "scene3/snow_bank", (x, 0, z), yaw + 90 + rng.uniform(-5, 5),
                                  scale=[round(rng.uniform(0.9, 1.3), 2), round(rng.uniform(0.8, 1.4), 2), 1]))
        travelled -= length
    return obj(name, [tf()], items)


def fence(name, a, b, y=0):
    """A snowy rail fence from a to b ((x, z)), drawn only: a field's edge, not a barrier."""
    dx, dz = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dz)
    yaw = math.degrees(math.atan2(dx, dz))
    n = max(1, int(round(length / 3.0)))
    pieces = [prop(f"Panel{k}", "scene3/fence_snow", (0, 0, -length / 2 + (k + 0.5) * length / n), 90, collide=False)
              for k in range(n)]
    return obj(name, [tf(((a[0] + b[0]) / 2, y, (a[1] + b[1]) / 2), (0, round(yaw, 2), 0))], pieces,
               layer=PROP_LAYER)


def chalet(name, x, z, facing):
    """A chalet whose balcony faces `facing`: 'E' or 'W' (across the road from the west or east side), 'N' or 'S'."""
    return prop(name, "scene3/chalet", (x, 0, z), {"N": 0, "E": 90, "S": 180, "W": 270}[facing])


def s3_straight():
    """Through the fir wood, between ploughed banks."""
    rng = random.Random(31)
    road = straight_line()
    return tile("S3Straight", ["easy"], [
        ground(), ground_body("Body", -HALF, HALF), road_path(road), checkpoint((0, 0, 0)),
        snow_banks(rng, road), woods(rng, road, FIRS, 18, clearance=14), mountains(rng, "NS"),
        prop("Sign", "shared/site_sign", (8, 0, -44), 90), prop("Stone", "shared/rock_c", (-12, 0, 30), 40)])


def s3_bend():
    rng = random.Random(32)
    road = arc()
    mid = road[len(road) // 2]
    return tile("S3Bend", ["easy"], [
        ground(), ground_body("Body", -HALF, HALF), road_path(road), checkpoint((mid[0], 0, mid[2]), 45),
        snow_banks(rng, road, offset=9.5, chance=0.5,
                   keep=lambda x, z: math.hypot(x - HALF, z + HALF) < HALF),  # inside of the bend only
        woods(rng, road, FIRS, 18, clearance=14), mountains(rng, "SE"), outer_rail()], is90=True, out=(1, 0))


def s3_village():
    """The village street: chalets on both sides behind their fences, a woodpile, snow pushed to the kerbs."""
    rng = random.Random(33)
    road = straight_line()
    houses = [chalet("ChaletW0", -19, -38, "E"), chalet("ChaletW1", -21, -6, "E"), chalet("ChaletW2", -18, 30, "E"),
              chalet("ChaletE0", 20, -24, "W"), chalet("ChaletE1", 19, 12, "W"), chalet("ChaletE2", 22, 44, "W")]
    # A stretch of fence before each garden, not the whole street: the panels are dear in triangles.
    fences = [fence(f"Fence{h['name'][6:]}", (math.copysign(11.5, x), z - 5), (math.copysign(11.5, x), z + 5))
              for h, (x, z) in zip(houses, [(-19, -38), (-21, -6), (-18, 30), (20, -24), (19, 12), (22, 44)])]
    dressing = [prop("StoneA", "shared/rock_a", (-30, 0, 14), 30), prop("StoneB", "shared/rock_c", (31, 0, -8), 200),
                prop("SignIn", "shared/site_sign", (8, 0, -56), 90)]
    yards = [(-34, -52, -10, 52), (10, -52, 34, 58)]
    return tile("S3Village", ["easy", "medium"], [
        ground(), ground_body("Body", -HALF, HALF), road_path(road), checkpoint((0, 0, -10)),
        snow_banks(rng, road, offset=8.0, spacing=6.5, chance=0.55),
        woods(rng, road, FIRS, 16, clearance=14, keep_out=yards), mountains(rng, "NS")]
        + houses + fences + dressing)


def pass_profile(z):
    """Up 4 m over 26 m, level for 16 m over the pass, down again."""
    top, ramp, flat = 4.0, 26, 8
    d = abs(z)
    if d <= flat:
        return top
    if d <= flat + ramp:
        return top * (1 - (d - flat) / ramp)
    return 0


def s3_pass():
    """Over a saddle between the crags, with rails on the crest and snow heaped at its feet."""
    rng = random.Random(34)
    zs = [-HALF, -42, -34, -8, 8, 34, 42, HALF]
    road = [(0, pass_profile(z), z) for z in zs]
    rocks = [prop(f"Boulder{k}", "shared/rock_c", (side * rng.uniform(16, 24), 0, rng.uniform(-20, 20)),
                  rng.uniform(0, 360), scale=[2.2, 2.2, 2.2]) for k, side in enumerate((-1, 1, -1, 1))]
    # Snow drifts against the embankment on either side, so that the crest reads as a pass, not a ramp.
    drifts = [prop(f"Drift{k}", "scene3/snow_bank", (side * 9.5, 0, z), 90 + rng.uniform(-8, 8),
                   scale=[1.6, 2.4, 1.6]) for k, (side, z) in enumerate(
                       [(-1, -22), (1, -20), (-1, -4), (1, 2), (-1, 16), (1, 20)])]
    return tile("S3Pass", ["medium"], [
        ground(), ground_body("Body", -HALF, HALF), road_path(road, slab=True), checkpoint((0, 4.0, 0)),
        snow_banks(rng, road), woods(rng, road, FIRS, 18, clearance=15), mountains(rng, "NS"),
        barriers("RailL", (-6.3, 4.0, -8), (-6.3, 4.0, 8)), barriers("RailR", (6.3, 4.0, -8), (6.3, 4.0, 8))]
        + rocks + drifts)


def s3_narrow():
    """Where an avalanche came down: the road narrows to one lane between concrete barriers and walls of
    ploughed snow, under the rock."""
    rng = random.Random(35)
    road = straight_line()
    narrow = []
    for side in (-1, 1):
        s = "L" if side < 0 else "R"
        narrow.append(barriers(f"Barrier{s}", (side * 3.4, 0, -20), (side * 3.4, 0, 20), "shared/barrier_concrete",
                               2.0))
        for k in range(7):
            narrow.append(prop(f"Heap{s}{k}", "scene3/snow_bank", (side * 6.2, 0, -21 + k * 7), 90,
                               scale=[1.25, 2.2, 2.0]))
        for k in range(4):
            h = rng.uniform(9, 14)
            narrow.append(block(f"Rock{s}{k}", (side * 15, h / 2 - 1, -18 + k * 12), (8, h, 12.5),
                                (0, rng.uniform(-5, 5), side * -rng.uniform(4, 9)), collide=True))
        narrow.append(prop(f"Cone{s}", "shared/traffic_cone", (side * 3.2, 0, -23), 0, collide=False))
        narrow.append(prop(f"ConeOut{s}", "shared/traffic_cone", (side * 3.2, 0, 23), 0, collide=False))
    return tile("S3Narrow", ["medium", "hard"], [
        ground(), ground_body("Body", -HALF, HALF), road_path(road), checkpoint((0, 0, 34)),
        snow_banks(rng, road, keep=lambda x, z: abs(z) > 30),
        woods(rng, road, FIRS, 17, clearance=17, keep_out=[(-22, -26, 22, 26)]), mountains(rng, "NS"),
        prop("Sign", "shared/site_sign", (7, 0, -34), 90)] + narrow)


def s3_bridge():
    """A timber-railed bridge over a frozen stream; whoever drives off it falls onto the ice and is wrecked."""
    rng = random.Random(36)
    road = straight_line()
    gully = 13  # the stream runs east-west across z in [-13, 13], the middle row of ground squares
    n = GRID // GROUND_STEP
    deck = [block("Deck", (0, -0.6, 0), (ROAD_WIDTH + 3, 1.2, 2 * gully + 2), material="TerrainTwo",
                  layer=ROAD_LAYER),
            block("PierL", (-4, -4, 0), (1.5, 7, 1.5), collide=False),
            block("PierR", (4, -4, 0), (1.5, 7, 1.5), collide=False),
            # Snow on the ravine's floor and the frozen stream down its middle, in squares of the ground's size.
            obj("Bed", [tf()], [plane(f"Snow{k}", (-HALF + (k + 0.5) * GROUND_STEP, -7, 0), (GROUND_STEP, 2 * gully),
                                      material="TerrainGround", layer=GROUND_LAYER) for k in range(n)]
                + [plane(f"Ice{k}", (-HALF + (k + 0.5) * GROUND_STEP, -6.97, 1.5 * math.sin(k * 1.3)),
                         (GROUND_STEP + 1, 7), (0, 4 * math.cos(k * 1.3), 0), material="TerrainBottom",
                         layer=GROUND_LAYER) for k in range(n)]),
            block("BankS", (0, -3.5, -gully - 0.5), (GRID, 7, 1), collide=False),
            block("BankN", (0, -3.5, gully + 0.5), (GRID, 7, 1), collide=False),
            obj("IceBody", [tf((0, -8, 0)), {"type": "BoxCollider", "size": [GRID, 2, 2 * gully]}],
                layer=GROUND_LAYER),
            obj("Stream", [tf((0, -5, 0)), {"type": "BoxCollider", "isTrigger": True, "size": [GRID, 3, 2 * gully]},
                           {"type": "DeadZone"}], layer=TRIGGER_LAYER),
            barriers("RailL", (-ROAD_WIDTH / 2 - 0.6, 0, -gully - 1), (-ROAD_WIDTH / 2 - 0.6, 0, gully + 1)),
            barriers("RailR", (ROAD_WIDTH / 2 + 0.6, 0, -gully - 1), (ROAD_WIDTH / 2 + 0.6, 0, gully + 1))]
    # Ice floes and stones on the stream bed, snow drifts along its banks.
    bed = [prop(f"Floe{k}", "scene3/snow_bank", (x, -7, z), rng.uniform(0, 360), collide=False,
                scale=[1.4, 1.0, 0.6])
           for k, (x, z) in enumerate([(-30, -4), (-48, 6), (24, 3), (44, -6), (-16, 8)])]
    bed += [prop(f"Stone{k}", "shared/rock_b", (x, -7, z), rng.uniform(0, 360), collide=False)
            for k, (x, z) in enumerate([(-38, -8), (18, -7), (36, 8)])]
    drifts = [prop(f"Drift{k}", "scene3/snow_bank", (x, 0, z), rng.uniform(-10, 10), collide=False)
              for k, (x, z) in enumerate([(-24, -16), (-50, 16), (30, 16), (52, -16), (-36, 16), (16, -17)])]
    return tile("S3Bridge", ["hard"], [
        ground(skip={(i, n // 2) for i in range(n)}), ground_body("BodyS", -HALF, -gully),
        ground_body("BodyN", gully, HALF), road_path(road), checkpoint((0, 0, -30)),
        snow_banks(rng, road, keep=lambda x, z: abs(z) > gully + 4),
        woods(rng, road, FIRS, 18, clearance=14, keep_out=[(-HALF, -gully - 5, HALF, gully + 5)]),
        mountains(rng, "NS")] + deck + bed + drifts)


def hairpin_swing(z):
    """How far east the hairpin's road runs at z: out by 14 m over 30 m in an easy curve, 20 m along, back again."""
    d = abs(z)
    if d <= 10:
        return 14
    if d >= 44:
        return 0
    return 14 * (0.5 + 0.5 * math.cos(math.pi * (d - 10) / 34))


def s3_hairpin():
    """The road swings round the church meadow, left and right between rails, with a chalet in the crook."""
    rng = random.Random(37)
    road = [(0, 0, -HALF)] + [(round(hairpin_swing(z), 3), 0, z) for z in range(-44, 45, 6)] + [(0, 0, HALF)]
    return tile("S3Hairpin", ["hard"], [
        ground(), ground_body("Body", -HALF, HALF), road_path(road), checkpoint((14, 0, 0)),
        snow_banks(rng, road, offset=9.5, chance=0.5, keep=lambda x, z: x > 0 or abs(z) > 30),
        woods(rng, road, FIRS, 17, clearance=14, keep_out=[(-32, -22, 2, 22)]), mountains(rng, "NS"),
        chalet("Chalet", -14, 0, "E"), fence("Meadow", (-4, -16), (-4, 16)),
        prop("Heap", "scene3/snow_bank", (-24, 0, -14), 30, scale=[2.0, 2.5, 2.5]),
        barriers("RailL", (6.5, 0, -8), (6.5, 0, 8)), barriers("RailR", (21.5, 0, -8), (21.5, 0, 8))])


def s3_start():
    """The start: the village square by the depot; the road leaves north."""
    rng = random.Random(38)
    road = straight_line(z0=-10, z1=HALF, steps=6)
    yard = [plane("Square", (0, 0.01, -18), (52, 52), material="TerrainTwo", layer=GROUND_LAYER),
            chalet("Depot", -20, -36, "N"), chalet("Inn", 8, -40, "N"), chalet("House", 24, -16, "W"),
            prop("Toilet", "shared/portable_toilet", (-28, 0, -12), 90),
            prop("Lamp", "shared/work_lamp", (-22, 0, 2), 90, collide=False),
            prop("HeapA", "scene3/snow_bank", (26, 0, 8), 100, scale=[1.5, 2.0, 1.8]),
            fence("FenceW", (-27, 12), (-27, 40)), fence("FenceE", (27, 20), (27, 46))]
    return tile("S3Start", ["easy"], [
        ground(), ground_body("Body", -HALF, HALF), road_path(road), checkpoint((0, 0, 40)),
        snow_banks(rng, road, keep=lambda x, z: z > 14),
        woods(rng, road, FIRS, 17, clearance=11, keep_out=[(-34, -52, 34, 14)]), mountains(rng, "N")] + yard)


def s3_end():
    """The end: the road comes in from the north to the snow depot, where the ploughed snow is piled; the final
    parking spot goes on Guide."""
    rng = random.Random(39)
    road = straight_line(z0=HALF, z1=0, steps=6)
    yard = [plane("Yard", (0, 0.01, -14), (56, 56), material="TerrainTwo", layer=GROUND_LAYER),
            obj("Guide", [tf((0, 0, -14), (0, 180, 0))]),
            prop("PileA", "scene3/snow_bank", (-20, 0, -32), 20, scale=[2.2, 3.0, 2.6]),
            prop("PileB", "scene3/snow_bank", (-8, 0, -38), 170, scale=[2.0, 2.6, 2.4]),
            prop("PileC", "scene3/snow_bank", (20, 0, -34), 60, scale=[2.2, 3.2, 2.6]),
            chalet("Office", 26, -6, "W"),
            prop("Lamp", "shared/work_lamp", (-24, 0, 6), 90, collide=False),
            prop("Sign", "shared/site_sign", (8, 0, 20), 0)]
    return tile("S3End", ["easy"], [
        ground(), ground_body("Body", -HALF, HALF), road_path(road), checkpoint((0, 0, 30), 180),
        snow_banks(rng, road, keep=lambda x, z: z > 18),
        woods(rng, road, FIRS, 17, clearance=11, keep_out=[(-34, -50, 36, 18)]), mountains(rng, "N")] + yard,
        extra={"guideObject": "Guide"})


ROADS = [s3_straight, s3_bend, s3_village, s3_pass, s3_narrow, s3_bridge, s3_hairpin]
START = s3_start
END = s3_end
