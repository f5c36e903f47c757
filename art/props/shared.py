"""Scenery that every map dresses its work sites with: cones, barriers, fences, heaps, a lamp, a sign, a toilet
and three stones. Build frame: x right, y forward (the side a sign faces), z up, origin on the ground.

    blender -b --factory-startup --python art/props/shared.py -- --out content/models/props/shared [NAME ...]
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from mathutils import Matrix  # noqa: E402

import kit  # noqa: E402
from kit import Mesh, Prop  # noqa: E402
from lib.mesh import lathe_bm, prism_bm  # noqa: E402


def cone(model, far):
    m = Mesh()
    m.box((0.40, 0.40, 0.04), (0, 0, 0.02), "Black", bevel=0 if far else 0.012)
    if far:
        profile = [(0.17, 0.04), (0.12, 0.33), (0.09, 0.50), (0.035, 0.74), (0.0, 0.74)]
        bm = lathe_bm(profile, 6)
        kit.paint_band(bm, 1, 0.33, 0.50)
    else:
        profile = [(0.185, 0.04), (0.17, 0.06), (0.125, 0.30), (0.112, 0.37), (0.094, 0.47), (0.081, 0.54),
                   (0.035, 0.73), (0.02, 0.75), (0.0, 0.75)]
        bm = lathe_bm(profile, 10)  # cones come by the dozen: ten sides
        kit.paint_band(bm, 1, 0.30, 0.37)
        kit.paint_band(bm, 1, 0.47, 0.54)
    m.add(bm, Matrix.Identity(4), "Orange", ["White"])
    model.node("traffic_cone", m)


def barrier_concrete(model, far):
    """A 2 m safety kerb of cast concrete, with a reflector at each end of its top."""
    m = Mesh()
    profile = [(-0.30, 0.0), (0.30, 0.0), (0.30, 0.09), (0.13, 0.28), (0.09, 0.80), (-0.09, 0.80), (-0.13, 0.28),
               (-0.30, 0.09)]
    m.prism(profile, -1.0, 1.0, "Concrete", bevel=0 if far else 0.025)
    if not far:
        for x in (-0.75, 0.75):
            for side in (-1, 1):
                m.box((0.16, 0.02, 0.08), (x, side * 0.105, 0.66), "Red", bevel=0)
        m.box((0.30, 0.62, 0.06), (0, 0, 0.03), "Concrete", bevel=0.0)
    else:
        for x in (-0.75, 0.75):
            m.box((0.16, 0.24, 0.08), (x, 0, 0.66), "Red", bevel=0)
    model.node("barrier_concrete", m)


def barrier_rail(model, far):
    """A 2.4 m free-standing steel barrier: a red and white striped beam over a plain rail, on two footed legs."""
    m = Mesh()
    b = 0 if far else 0.012
    for x in (-1.05, 1.05):
        m.box((0.07, 0.07, 1.0), (x, 0, 0.5), "Galvanised", bevel=b)
        m.box((0.10, 0.70, 0.05), (x, 0, 0.025), "Steel", bevel=b)
    stripes = 4 if far else 8  # from afar the stripes may be twice as wide
    length = 2.4
    w = length / stripes
    for i in range(stripes):
        x = -length / 2 + w * (i + 0.5)
        m.box((w, 0.05, 0.24), (x, 0.06, 0.82), "Red" if i % 2 == 0 else "White", bevel=0)
    if not far:
        m.box((length + 0.04, 0.02, 0.28), (0, 0.03, 0.82), "Steel", bevel=0.01)
    m.box((length - 0.1, 0.04, 0.06), (0, 0.04, 0.42), "Galvanised", bevel=b)
    model.node("barrier_rail", m)


def fence_panel(model, far):
    """A 3.5 m by 2 m mesh site fence panel standing in two rubber feet."""
    m = Mesh()
    w, h, z0 = 3.5, 2.0, 0.12
    if far:
        for x in (-w / 2, w / 2):
            m.box((0.05, 0.05, h), (x, 0, z0 + h / 2), "Galvanised", bevel=0)
        for z in (z0, z0 + h):
            m.box((w, 0.05, 0.05), (0, 0, z), "Galvanised", bevel=0)
        for i in range(1, 4):
            m.box((0.02, 0.02, h), (-w / 2 + w * i / 4, 0, z0 + h / 2), "Galvanised", bevel=0)
        m.box((w, 0.02, 0.02), (0, 0, z0 + h / 2), "Galvanised", bevel=0)
        for x in (-w / 2, w / 2):
            m.box((0.22, 0.65, 0.12), (x, 0, 0.06), "Orange", bevel=0)
    else:
        for x in (-w / 2, w / 2):
            m.cylinder(0.025, h, (x, 0, z0 + h / 2), "Galvanised", axis='z', segments=6)
            m.cylinder(0.016, 0.2, (x, 0, z0 - 0.05), "Galvanised", axis='z', segments=5)
        for z in (z0, z0 + h):
            m.cylinder(0.025, w, (0, 0, z), "Galvanised", axis='x', segments=6)
        bars = 15
        for i in range(1, bars):
            m.box((0.012, 0.012, h), (-w / 2 + w * i / bars, 0, z0 + h / 2), "Galvanised", bevel=0)
        for j in range(1, 6):
            m.box((w, 0.012, 0.012), (0, 0, z0 + h * j / 6), "Galvanised", bevel=0)
        for x in (-w / 2, w / 2):
            m.box((0.22, 0.65, 0.12), (x, 0, 0.06), "Orange", bevel=0.03)
        m.box((0.05, 0.30, 0.025), (0, 0, z0 + h + 0.04), "Black", bevel=0)
    model.node("fence_panel", m)


def _heap(model, far, name, main, fleck, seed, radius, height, peak, stones, flat=True):
    """A heap as trucks leave it: a big cone with a smaller one tipped against its side, stones round the foot."""
    rng = random.Random(seed)
    m = Mesh()
    lobes = [(radius, height, (0.0, 0.0)), (radius * 0.6, height * 0.62, (radius * 0.75, -radius * 0.35))]
    for k, (r, h, (x, y)) in enumerate(lobes):
        if far:
            bm = kit.heap_bm(r, h, seed + k, segments=9 if k == 0 else 6, rings=3 if k == 0 else 2, lump=0.12,
                             peak=peak, cone=0.6)
        else:
            bm = kit.heap_bm(r, h, seed + k, segments=20 if k == 0 else 13, rings=6 if k == 0 else 4, lump=0.14,
                             peak=peak, cone=0.6)
        for f in bm.faces:
            f.material_index = 1 if rng.random() < 0.2 else 0
        kit.place(m, bm, main, (x, y, 0), yaw=rng.uniform(0, 360), extra=[fleck])
    if not far:
        for i in range(stones):
            a = rng.uniform(0, 2 * math.pi)
            r = radius * rng.uniform(0.95, 1.15)
            s = rng.uniform(0.18, 0.32) * (radius / 2.5)
            stone = kit.rock_bm((s * 1.3, s, s * 0.8), seed * 10 + i, subdivisions=1)
            kit.place(m, stone, fleck if i % 2 else main, (r * math.cos(a), r * math.sin(a), 0), yaw=rng.uniform(0, 360))
    obj = model.node(name, m)
    if flat:
        kit.flat_shade(obj)


def gravel_heap(model, far):
    _heap(model, far, "gravel_heap", "Gravel", "GravelLight", 11, 2.6, 1.6, 0.0, 5, flat=False)


def ore_heap(model, far):
    _heap(model, far, "ore_heap", "Ore", "OreDark", 23, 2.3, 1.7, 0.35, 7)


def work_lamp(model, far):
    """A lamp post on a concrete foot: two floodlights on a cross-arm at 4.5 m, looking forward and down."""
    m = Mesh()
    b = 0 if far else 0.03
    m.box((0.9, 0.9, 0.45), (0, 0, 0.225), "Concrete", bevel=b)
    m.cylinder(0.11, 4.3, (0, 0, 2.6), "Galvanised", axis='z', segments=6 if far else 10)
    m.box((1.7, 0.12, 0.12), (0, 0.04, 4.6), "Galvanised", bevel=0 if far else 0.02)
    tilt = Matrix.Rotation(math.radians(-30), 4, 'X')
    for x in (-0.6, 0.6):
        at = Matrix.Translation((x, 0.24, 4.5)) @ tilt
        m.add(kit.box(0.62, 0.22, 0.46, b), at, "Yellow")
        m.add(kit.box(0.52, 0.02, 0.36, 0), at @ Matrix.Translation((0, 0.11, 0)), "Lamp")
    if not far:
        m.box((0.40, 0.24, 0.50), (0, -0.17, 1.3), "Yellow", bevel=0.03)
        m.box((0.30, 0.02, 0.06), (0, -0.29, 1.45), "Black", bevel=0)
        m.cylinder(0.025, 0.8, (0.0, -0.14, 0.85), "Black", axis='z', segments=4)
    model.node("work_lamp", m)


def site_sign(model, far):
    """A works sign on two posts: a blue header, a white board and a yellow warning triangle with a black mark."""
    m = Mesh()
    b = 0 if far else 0.01
    for x in (-0.5, 0.5):
        m.box((0.07, 0.07, 2.1), (x, -0.03, 1.05), "Galvanised", bevel=b)
    m.box((1.3, 0.04, 1.0), (0, 0.01, 1.55), "White", bevel=b)
    m.box((1.3, 0.05, 0.22), (0, 0.012, 1.94), "Blue", bevel=0)
    turn = Matrix.Rotation(math.radians(90), 4, 'Z')
    tri = [(-0.34, 0.0), (0.34, 0.0), (0.0, 0.60)]
    m.add(prism_bm(tri, 0, 0.03, 0.0), Matrix.Translation((0, 0.01, 1.12)) @ turn @ Matrix.Rotation(0, 4, 'Z'),
          "Yellow")
    if not far:
        inner = [(-0.26, 0.0), (0.26, 0.0), (0.0, 0.45)]
        m.add(prism_bm(inner, 0, 0.01, 0.0), Matrix.Translation((0, 0.045, 1.17)) @ turn, "Black")
        inner2 = [(-0.19, 0.0), (0.19, 0.0), (0.0, 0.33)]
        m.add(prism_bm(inner2, 0, 0.01, 0.0), Matrix.Translation((0, 0.05, 1.2)) @ turn, "Yellow")
        m.box((0.04, 0.01, 0.12), (0, 0.062, 1.33), "Black", bevel=0)
        m.box((0.04, 0.01, 0.04), (0, 0.062, 1.24), "Black", bevel=0)
        for x in (-0.42, -0.14, 0.14, 0.42):
            m.box((0.18, 0.01, 0.03), (x, 0.04, 1.94), "White", bevel=0)
    model.node("site_sign", m)


def portable_toilet(model, far):
    """A site toilet cabin: green shell, white roof with a vent pipe, a door in a frame facing forward."""
    m = Mesh()
    b = 0 if far else 0.04
    m.box((1.16, 1.16, 0.12), (0, 0, 0.06), "Steel", bevel=0 if far else 0.02)
    m.box((1.1, 1.1, 2.1), (0, 0, 1.17), "Plastic", bevel=b, segments=1 if far else 2)
    m.box((1.2, 1.2, 0.14), (0, 0, 2.27), "White", bevel=0 if far else 0.05)
    m.box((0.8, 0.8, 0.1), (0, 0, 2.37), "White", bevel=0 if far else 0.04)
    m.box((0.9, 0.06, 1.9), (0, 0.54, 1.12), "Plastic", bevel=0 if far else 0.02)
    m.box((0.08, 0.05, 0.14), (0.3, 0.58, 1.1), "White", bevel=0)
    if not far:
        m.cylinder(0.05, 0.5, (-0.35, -0.35, 2.45), "Black", axis='z', segments=8)
        m.cylinder(0.07, 0.06, (-0.35, -0.35, 2.72), "Black", axis='z', segments=8)
        for z in (1.75, 1.85):
            m.box((0.5, 0.02, 0.04), (0, 0.575, z), "White", bevel=0)
        m.box((0.18, 0.02, 0.08), (0.3, 0.58, 1.2), "Red", bevel=0)
    model.node("portable_toilet", m)


def _rock(model, far, name, size, seed):
    m = Mesh()
    bm = kit.rock_bm(size, seed, subdivisions=2 if far else 3)
    kit.paint_up(bm, 1, 0.75)
    m.add(bm, Matrix.Identity(4), "Rock", ["RockLight"])
    obj = model.node(name, m)
    kit.flat_shade(obj)


def rock_a(model, far):
    _rock(model, far, "rock_a", (1.4, 1.2, 1.0), 3)


def rock_b(model, far):
    _rock(model, far, "rock_b", (2.4, 1.6, 0.8), 7)


def rock_c(model, far):
    _rock(model, far, "rock_c", (1.1, 1.0, 1.8), 12)


PROPS = [
    Prop("traffic_cone", cone, ao_distance=0.4),
    Prop("barrier_concrete", barrier_concrete, ao_distance=0.6),
    Prop("barrier_rail", barrier_rail, ao_distance=0.6),
    Prop("fence_panel", fence_panel, ao_distance=0.5),
    Prop("gravel_heap", gravel_heap, ao_distance=1.5),
    Prop("ore_heap", ore_heap, ao_distance=1.5),
    Prop("work_lamp", work_lamp, ao_distance=0.6),
    Prop("site_sign", site_sign, ao_distance=0.5),
    Prop("portable_toilet", portable_toilet, ao_distance=0.8),
    Prop("rock_a", rock_a, ao_distance=1.0),
    Prop("rock_b", rock_b, ao_distance=1.0),
    Prop("rock_c", rock_c, ao_distance=1.0),
]

if __name__ == "__main__":
    kit.run(PROPS)
