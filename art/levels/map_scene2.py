"""The second map's road tiles: a desert sand works among mesas. Wide sandy flats with cacti, banded mesas closing
every view the road does not cross, silos and conveyors at the works, a dune crest, a cutting between two mesas and
a bridge over a dry wash. art/levels/roads.py imports this module and writes the tiles into
content/templates/roads/scene2/; run that generator, not this file."""
import math
import random

from roads import (GRID, HALF, PROP_LAYER, ROAD_LAYER, ROAD_WIDTH, GROUND_LAYER, TRIGGER_LAYER, arc, barriers, block,
                   checkpoint, ground, ground_body, obj, outer_rail, plane, prop, road_path, segment_pose, straight_line,
                   tf, tile, woods)

CACTI = ["scene2/cactus_a", "scene2/cactus_a", "scene2/cactus_b"]
ROCKS = ["shared/rock_b", "shared/rock_a"]


def mesas(rng, open_edges):
    """Banded mesas along every edge the road does not cross, so that the flat desert ends in rock, with one wall
    collider an edge. A mesa is 36 m long and 20 m deep; flattened to 12 m, five overlap along an edge."""
    items = []
    for edge in "NESW":
        if edge in open_edges:
            continue
        for k in range(5):
            t = -52 + k * 26 + rng.uniform(-2, 2)
            inset = HALF - 6.5 - rng.uniform(0, 1.5)
            x, z, yaw = {"N": (t, inset, 0), "S": (t, -inset, 180), "E": (inset, t, 90), "W": (-inset, t, 270)}[edge]
            items.append(prop(f"Mesa{edge}{k}", "scene2/mesa_rock", (x, 0, z), yaw + rng.uniform(-5, 5),
                              collide=False,
                              scale=[round(rng.uniform(0.8, 0.95), 2), round(rng.uniform(0.7, 1.15), 2), 0.6]))
        x, z, sx, sz = {"N": (0, HALF - 3, GRID, 4), "S": (0, -HALF + 3, GRID, 4), "E": (HALF - 3, 0, 4, GRID),
                        "W": (-HALF + 3, 0, 4, GRID)}[edge]
        items.append(obj(f"Wall{edge}", [tf((x, 4, z)), {"type": "BoxCollider", "size": [sx, 8, sz]}],
                         layer=PROP_LAYER))
    return obj("Mesas", [tf()], items)


def scrub(rng, road, count, clearance=12, keep_out=(), rocks=4):
    """The desert between road and mesas: scattered cacti and a few stones."""
    group = woods(rng, road, CACTI, count, clearance=clearance, margin=14, name="Cacti", keep_out=keep_out)
    stones = woods(rng, road, ROCKS, rocks, clearance=clearance - 4, margin=14, name="Stones", keep_out=keep_out)
    group["children"] = group.get("children", []) + stones.get("children", [])
    return group


def works(prefix, x, z, way=1):
    """A silo whose sand a conveyor lifts from its foot onto a heap: the works' landmark. The conveyor and heap lie
    north of the silo (`way` 1) or south of it (-1); the conveyor's high end is its +z end."""
    return [prop(f"{prefix}Silo", "scene2/silo", (x, 0, z), 0),
            prop(f"{prefix}Conveyor", "scene2/conveyor_frame", (x, 0, z + way * 9.5), 0 if way > 0 else 180),
            prop(f"{prefix}Heap", "scene2/sand_heap", (x, 0, z + way * 20), 0, scale=[1.4, 1.4, 1.4]),
            dust(f"{prefix}Dust", (x, 5.6, z + way * 16.5))]


def dust(name, position):
    """Sand dust rising where the conveyor drops its sand and drifting off on the wind."""
    return obj(name, [tf(position), {"type": "ParticleSystem", "emissionRate": 6, "maxParticles": 24, "lifetime": 4,
                                     "lifetimeSpread": 0.4, "speed": 0.5, "coneAngle": 70, "radius": 0.6,
                                     "startSize": 0.8, "endSize": 4.5, "startColor": [0.95, 0.86, 0.68, 0.75],
                                     "endColor": [0.96, 0.9, 0.76, 0], "gravity": [0.5, 0.1, 0.2],
                                     "worldSpace": True}])


def s2_straight():
    rng = random.Random(21)
    road = straight_line()
    return tile("S2Straight", ["easy"], [
        ground(), ground_body("Body", -HALF, HALF), road_path(road), checkpoint((0, 0, 0)),
        scrub(rng, road, 16), mesas(rng, "NS"),
        prop("Sign", "shared/site_sign", (7.5, 0, -40), 90),
        prop("Toilet", "shared/portable_toilet", (-14, 0, 26), 60)])


def s2_bend():
    rng = random.Random(22)
    road = arc()
    mid = road[len(road) // 2]
    return tile("S2Bend", ["easy"], [
        ground(), ground_body("Body", -HALF, HALF), road_path(road), checkpoint((mid[0], 0, mid[2]), 45),
        scrub(rng, road, 16), mesas(rng, "SE"), outer_rail(),
        prop("Heap", "scene2/sand_heap", (-20, 0, 20), 40, scale=[2, 2, 2])], is90=True, out=(1, 0))


def dune_profile(z):
    """Up 5 m over 28 m, level for 12 m, down again: a dune crest that hides the road beyond it."""
    top, ramp, flat = 5, 28, 6
    d = abs(z)
    if d <= flat:
        return top
    if d <= flat + ramp:
        return top * (1 - (d - flat) / ramp)
    return 0


def dune_body(road, width=36, sink=0.1):
    """The dune under the raised road: a broad sand body a little below the road's own bank, so that a machine that
    runs wide still has sand under its wheels rather than a drop beside the bank."""
    bodies = []
    thick = 6
    for i in range(len(road) - 1):
        a, b = road[i], road[i + 1]
        if a[1] < 0.01 and b[1] < 0.01:
            continue
        centre, yaw, pitch, length = segment_pose(a, b)
        # Lowered along the piece's own normal, which leans back as the road climbs.
        depth = thick / 2 + sink
        lean = math.sin(math.radians(pitch)) * depth
        forward = (math.sin(math.radians(yaw)), math.cos(math.radians(yaw)))
        c = [centre[0] - forward[0] * lean, centre[1] - math.cos(math.radians(pitch)) * depth,
             centre[2] - forward[1] * lean]
        bodies.append(block(f"Dune{i}", c, (width, thick, length + 0.3), (pitch, yaw, 0), "TerrainGround",
                            layer=GROUND_LAYER))
    return obj("DuneBody", [tf()], bodies)


def s2_dune():
    rng = random.Random(23)
    zs = [-HALF, -34, -6, 6, 34, HALF]
    road = [(0, dune_profile(z), z) for z in zs]
    # Heaps of sand against the dune's flanks hide its sides, so the road plainly climbs over a ridge.
    dune = [prop(f"Heap{'L' if side < 0 else 'R'}{k}", "scene2/sand_heap", (side * (24 + k * 12), 0, (k - 1) * 10),
                 rng.uniform(0, 360), scale=[2.6 - k * 0.4, 2.2 - k * 0.3, 2.6 - k * 0.4])
            for side in (-1, 1) for k in range(3)]
    return tile("S2Dune", ["medium"], [
        ground(), ground_body("Body", -HALF, HALF), road_path(road, slab=True), dune_body(road),
        checkpoint((0, 5, 0)), scrub(rng, road, 12, clearance=20, keep_out=[(-60, -24, 60, 24)]), mesas(rng, "NS"),
        barriers("RailL", (-6.3, 5, -6), (-6.3, 5, 6)), barriers("RailR", (6.3, 5, -6), (6.3, 5, 6))] + dune)


def s2_works():
    """A straight through the sand works: two silos fed by conveyors on the east, heaps and lamps by the road."""
    rng = random.Random(24)
    road = straight_line()
    plant = works("A", 22, -34) + works("B", 30, 0)
    yard = [plane("Yard", (24, 0.01, -2), (26, 78), material="TerrainTwo", layer=GROUND_LAYER),
            prop("HeapC", "scene2/sand_heap", (-16, 0, -30), 70, scale=[1.6, 1.6, 1.6]),
            prop("HeapD", "scene2/sand_heap", (-18, 0, 34), 200, scale=[1.2, 1.2, 1.2])]
    lamps = [prop(f"Lamp{k}", "shared/work_lamp", (8, 0, -40 + k * 27), 270, collide=False) for k in range(4)]
    return tile("S2Works", ["easy", "medium"], [
        ground(), ground_body("Body", -HALF, HALF), road_path(road), checkpoint((0, 0, 10)),
        scrub(rng, road, 10, keep_out=[(8, -50, 45, 45), (-26, -40, -8, 44)]), mesas(rng, "NS")]
        + plant + yard + lamps)


def s2_narrow():
    """A cutting between two mesas where the road narrows to one lane between concrete barriers."""
    rng = random.Random(25)
    road = straight_line()
    cut = []
    for side in (-1, 1):
        tag = "L" if side < 0 else "R"
        cut.append(barriers(f"Barrier{tag}", (side * 3.4, 0, -18), (side * 3.4, 0, 18), "shared/barrier_concrete",
                            2.0))
        # Turned a quarter, the mesa's long side runs along the road; its near face stands 6 m from the middle.
        cut.append(prop(f"Cut{tag}", "scene2/mesa_rock", (side * 16, 0, 0), 90 if side > 0 else 270,
                        scale=[1, 1.1, 1]))
        cut.append(prop(f"Cone{tag}", "shared/traffic_cone", (side * 3.2, 0, -21), 0, collide=False))
        cut.append(prop(f"ConeN{tag}", "shared/traffic_cone", (side * 3.2, 0, 21), 0, collide=False))
    return tile("S2Narrow", ["medium", "hard"], [
        ground(), ground_body("Body", -HALF, HALF), road_path(road), checkpoint((0, 0, 32)),
        scrub(rng, road, 12, keep_out=[(-36, -22, 36, 22)]), mesas(rng, "NS")] + cut)


def s2_wash():
    """A bridge over a dry wash; whoever drives off it lands in the wash and is wrecked. The wash ends in rock walls
    short of the tile's sides, so that it never runs under the mesas."""
    rng = random.Random(26)
    road = straight_line()
    wash = 13  # the wash runs east-west across z in [-13, 13], the middle row of ground squares
    reach = 39  # and from x = -39 to 39: the row's three middle squares
    n = GRID // 26
    deck = [block("Deck", (0, -0.6, 0), (ROAD_WIDTH + 3, 1.2, 2 * wash + 2), material="TerrainTwo",
                  layer=ROAD_LAYER),
            block("PierL", (-4, -4, 0), (1.5, 7, 1.5), collide=False),
            block("PierR", (4, -4, 0), (1.5, 7, 1.5), collide=False),
            plane("Bed", (0, -7, 0), (2 * reach, 2 * wash), material="TerrainBottom", layer=GROUND_LAYER),
            block("BankS", (0, -3.5, -wash - 0.5), (2 * reach, 7, 1), collide=False),
            block("BankN", (0, -3.5, wash + 0.5), (2 * reach, 7, 1), collide=False),
            block("EndW", (-reach - 0.5, -3.5, 0), (1, 7, 2 * wash + 2)),
            block("EndE", (reach + 0.5, -3.5, 0), (1, 7, 2 * wash + 2)),
            obj("BedBody", [tf((0, -8, 0)), {"type": "BoxCollider", "size": [2 * reach, 2, 2 * wash]}],
                layer=GROUND_LAYER),
            obj("Wash", [tf((0, -5, 0)), {"type": "BoxCollider", "isTrigger": True,
                                          "size": [2 * reach, 3, 2 * wash]}, {"type": "DeadZone"}],
                layer=TRIGGER_LAYER),
            barriers("RailL", (-ROAD_WIDTH / 2 - 0.6, 0, -wash - 1), (-ROAD_WIDTH / 2 - 0.6, 0, wash + 1)),
            barriers("RailR", (ROAD_WIDTH / 2 + 0.6, 0, -wash - 1), (ROAD_WIDTH / 2 + 0.6, 0, wash + 1))]
    # Solid ground at the wash's two ends, under the mesas.
    ends = [obj(f"BodyEnd{'W' if side < 0 else 'E'}", [tf((side * (reach + 13), -1, 0)),
                                                       {"type": "BoxCollider", "size": [26, 2, 2 * wash]}],
                layer=GROUND_LAYER) for side in (-1, 1)]
    # Boulders washed down the bed, seen from the deck.
    boulders = [prop(f"Boulder{k}", "shared/rock_b", (x, -7, z), rng.uniform(0, 360), collide=False,
                     scale=[2, 2, 2]) for k, (x, z) in enumerate([(-30, -4), (-12, 6), (18, -6), (32, 3)])]
    return tile("S2Wash", ["hard"], [
        ground(skip={(i, n // 2) for i in range(1, n - 1)}), ground_body("BodyS", -HALF, -wash),
        ground_body("BodyN", wash, HALF), road_path(road), checkpoint((0, 0, -30)),
        scrub(rng, road, 13, keep_out=[(-reach - 4, -wash - 4, reach + 4, wash + 4)]), mesas(rng, "NS")]
        + deck + ends + boulders)


def s2_canyon():
    """A road that swings east round a mesa and back, between rails: the tightest line of the map."""
    rng = random.Random(27)
    road = [(0, 0, -HALF), (0, 0, -38), (8, 0, -22), (13, 0, -6), (13, 0, 6), (8, 0, 22), (0, 0, 38),
            (0, 0, HALF)]
    return tile("S2Canyon", ["hard"], [
        ground(), ground_body("Body", -HALF, HALF), road_path(road), checkpoint((13, 0, 0)),
        scrub(rng, road, 12, clearance=14, keep_out=[(-34, -18, 2, 18)]), mesas(rng, "NS"),
        prop("Butte", "scene2/mesa_rock", (-16, 0, 0), 90, scale=[0.7, 1.2, 0.8]),
        prop("Silo", "scene2/silo", (34, 0, -8), 0),
        barriers("RailL", (4.5, 0, -8), (4.5, 0, 8)), barriers("RailR", (19.5, 0, -8), (19.5, 0, 8))])


def s2_start():
    """The start: the sand works' yard with its silos and the site toilet; the road leaves north."""
    rng = random.Random(28)
    road = straight_line(z0=-10, z1=HALF, steps=6)
    yard = [plane("Yard", (0, 0.01, -18), (52, 52), material="TerrainTwo", layer=GROUND_LAYER),
            prop("Toilet", "shared/portable_toilet", (20, 0, -36), 0),
            prop("Sign", "shared/site_sign", (7.5, 0, 4), 90),
            prop("Lamp", "shared/work_lamp", (22, 0, -8), 270, collide=False)] + works("W", -24, -40)
    return tile("S2Start", ["easy"], [
        ground(), ground_body("Body", -HALF, HALF), road_path(road), checkpoint((0, 0, 40)),
        scrub(rng, road, 12, clearance=10, keep_out=[(-34, -50, 30, 12)]), mesas(rng, "N")] + yard)


def s2_end():
    """The end: the road comes in from the north into the loading yard; the final parking spot goes on Guide."""
    rng = random.Random(29)
    road = straight_line(z0=HALF, z1=0, steps=6)
    yard = [plane("Yard", (0, 0.01, -14), (56, 56), material="TerrainTwo", layer=GROUND_LAYER),
            obj("Guide", [tf((0, 0, -14), (0, 180, 0))]),
            prop("HeapA", "scene2/sand_heap", (20, 0, -32), 30, scale=[1.6, 1.6, 1.6]),
            prop("Lamp", "shared/work_lamp", (24, 0, 6), 270, collide=False)] + works("W", -26, -40)
    return tile("S2End", ["easy"], [
        ground(), ground_body("Body", -HALF, HALF), road_path(road), checkpoint((0, 0, 30), 180),
        scrub(rng, road, 12, clearance=10, keep_out=[(-36, -48, 32, 16)]), mesas(rng, "N")] + yard,
        extra={"guideObject": "Guide"})


ROADS = [s2_straight, s2_bend, s2_dune, s2_works, s2_narrow, s2_wash, s2_canyon]
START = s2_start
END = s2_end
