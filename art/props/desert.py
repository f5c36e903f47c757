"""The desert sand works (scene2): a banded mesa, two cacti, a sand silo on legs, a conveyor on trestles and a sand
heap. Build frame: x right, y forward, z up, origin on the ground.

    blender -b --factory-startup --python art/props/desert.py -- --out content/models/props/scene2 [NAME ...]
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bmesh  # noqa: E402
from mathutils import Matrix, Vector  # noqa: E402

import kit  # noqa: E402
from kit import Mesh, Prop  # noqa: E402
from lib.mesh import lathe_bm  # noqa: E402

kit.PALETTE.update({
    "MesaDark": (0.36, 0.12, 0.05),
    "SiloWhite": (0.78, 0.78, 0.74),
    "Flower": (0.85, 0.12, 0.30),
    "FlowerYellow": (1.0, 0.62, 0.05),
})
kit.register_palette()


def _mesa_bm(segments, levels, seed):
    """A butte: a talus apron, cliffs in bands with ledges between them and a flat top, its outline wobbling."""
    rng = random.Random(seed)
    outline = kit.ring_noise(rng, 4)
    bm = kit.fresh_bm()
    rings = []
    for k, (r, z, band) in enumerate(levels):
        ring = []
        for i in range(segments):
            a = 2 * math.pi * i / segments
            w = 1.0 + 0.16 * outline(a) + (0.03 * rng.uniform(-1, 1) if 0 < k < len(levels) - 1 else 0)
            ring.append(bm.verts.new((13.0 * r * w * math.cos(a), 8.0 * r * w * math.sin(a), z)))
        rings.append((ring, band))
    for (lo, band), (hi, _) in zip(rings, rings[1:]):
        for i in range(segments):
            j = (i + 1) % segments
            f = bm.faces.new((lo[i], lo[j], hi[j], hi[i]))
            f.material_index = band
    top = bm.faces.new(rings[-1][0])
    top.material_index = 3
    bmesh.ops.triangulate(bm, faces=[top])
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    return bm


def mesa_rock(model, far):
    """A 26 m butte, 14 m high, in red and pale bands."""
    m = Mesh()
    if far:
        levels = [(1.30, 0.0, 2), (1.02, 2.0, 0), (0.98, 7.0, 1), (0.90, 14.0, 0)]
        bm = _mesa_bm(12, levels, 6)
    else:
        levels = [(1.32, 0.0, 2), (1.12, 1.0, 2), (1.02, 2.2, 0), (1.00, 4.6, 1), (0.95, 4.9, 1), (0.94, 7.6, 0),
                  (0.91, 8.0, 0), (0.90, 10.8, 1), (0.86, 11.1, 1), (0.85, 13.6, 0), (0.83, 14.0, 0)]
        bm = _mesa_bm(24, levels, 6)
    m.add(bm, Matrix.Identity(4), "Mesa", ["MesaLight", "Sand", "SandDark"])
    obj = model.node("mesa_rock", m)
    kit.flat_shade(obj)


def _ribbed(m, profile, at, segments, colours=("Cactus", "CactusLight")):
    """A lathed stem whose faces alternate in colour round it, so it reads as ribbed."""
    bm = lathe_bm(profile, segments)
    for f in bm.faces:
        c = f.calc_center_median()
        f.material_index = int((math.atan2(c.y, c.x) + math.pi) / (2 * math.pi) * segments + 0.5) % 2
    m.add(bm, Matrix.Translation(at), colours[0], [colours[1]])


def _stem(height, radius, rings):
    """Profile of an upright stem with a rounded top."""
    pts = [(radius * 0.9, 0.0)]
    for k in range(1, rings):
        pts.append((radius, height * k / rings * 0.85))
    pts += [(radius * 0.7, height * 0.96), (0.0, height)]
    return pts


def cactus_a(model, far):
    """A tall cactus with two arms, 3.6 m."""
    m = Mesh()
    seg = 4 if far else 8
    rings = 2 if far else 5
    _ribbed(m, _stem(3.6, 0.28, rings), (0, 0, 0), seg)
    for side, (z, up, out) in ((1, (1.3, 1.3, 0.7)), (-1, (1.9, 1.0, 0.6))):
        # a short limb out to the side, then upright
        m.add(kit.tube_bm(0.17, out, seg), Matrix.Translation((side * out / 2, 0, z)) @
              Matrix.Rotation(math.radians(90), 4, 'Y'), "Cactus")
        _ribbed(m, _stem(up, 0.18, 2 if far else 3), (side * out, 0, z - 0.1), seg)
    obj = model.node("cactus_a", m)
    kit.flat_shade(obj)


def cactus_b(model, far):
    """Three barrel cacti in a clump, one in flower."""
    m = Mesh()
    seg = 6 if far else 8
    for (x, y, r, h) in ((0, 0, 0.38, 0.8), (0.55, 0.25, 0.26, 0.5), (-0.3, 0.5, 0.22, 0.4)):
        if far:
            profile = [(r * 0.8, 0.0), (r, h * 0.45), (r * 0.6, h * 0.95), (0.0, h)]
        else:
            profile = [(r * 0.75, 0.0), (r * 0.98, h * 0.25), (r, h * 0.5), (r * 0.88, h * 0.8), (r * 0.5, h * 0.97),
                       (0.0, h)]
        _ribbed(m, profile, (x, y, 0), seg)
    if not far:
        for k in range(5):
            a = 2 * math.pi * k / 5
            m.box((0.07, 0.07, 0.06), (0.12 * math.cos(a), 0.12 * math.sin(a), 0.8), "Flower", bevel=0)
        m.box((0.08, 0.08, 0.06), (0, 0, 0.83), "FlowerYellow", bevel=0)
    obj = model.node("cactus_b", m)
    kit.flat_shade(obj)


def silo(model, far):
    """A sand silo, 15 m: a white bin with an orange band on a braced steel stand, its cone over a chute, a ladder
    up the side and a rail round the roof."""
    m = Mesh()
    seg = 8 if far else 16
    R = 2.1
    if far:
        profile = [(0.25, 2.6), (R, 4.6), (R, 9.6), (R, 11.2), (R, 13.0), (R * 0.5, 14.2), (0.0, 14.4)]
        bands = [(9.6, 11.2)]
    else:
        profile = [(0.0, 2.6), (0.25, 2.6), (R * 0.6, 3.6), (R, 4.6), (R, 6.5), (R, 8.5), (R, 9.6), (R, 11.2),
                   (R, 13.0), (R * 0.86, 13.6), (R * 0.5, 14.2), (0.0, 14.4)]
        bands = [(9.6, 11.2)]
    bm = lathe_bm(profile, seg, phase=math.pi / seg)
    for lo, hi in bands:
        kit.paint_band(bm, 1, lo, hi)
    m.add(bm, Matrix.Identity(4), "SiloWhite", ["Orange"])
    # the stand: four legs, a ring beam and cross braces
    leg = R * 0.75
    for sx in (-1, 1):
        for sy in (-1, 1):
            m.box((0.22, 0.22, 4.8), (sx * leg, sy * leg, 2.4), "Steel", bevel=0 if far else 0.02)
            if not far:
                m.box((0.5, 0.5, 0.1), (sx * leg, sy * leg, 0.05), "Concrete", bevel=0.02)
    if not far:
        corners = [(-leg, -leg), (leg, -leg), (leg, leg), (-leg, leg)]
        for k in range(4):
            (ax, ay), (bx, by) = corners[k], corners[(k + 1) % 4]
            kit.strut(m, (ax, ay, 0.5), (bx, by, 3.9), 0.08, "Steel")
            kit.strut(m, (bx, by, 0.5), (ax, ay, 3.9), 0.08, "Steel")
            kit.strut(m, (ax, ay, 4.1), (bx, by, 4.1), 0.16, "Steel")
        # chute
        m.cylinder(0.16, 0.9, (0, 0, 2.1), "Steel", axis='z', segments=8)
        m.box((0.5, 0.4, 0.3), (0, 0, 1.55), "Steel", bevel=0.02)
        # ladder on the side facing +x
        x = R + 0.25
        for dy in (-0.22, 0.22):
            m.box((0.05, 0.05, 10.2), (x, dy, 8.7), "Galvanised", bevel=0)
        for k in range(12):
            m.box((0.04, 0.44, 0.04), (x, 0, 4.2 + 0.8 * k), "Galvanised", bevel=0)
        for k in range(5):
            m.box((0.04, 0.04, 0.3), (R + 0.08, 0, 4.8 + 2.2 * k), "Galvanised", bevel=0)
        # roof rail and a filter box
        for k in range(8):
            a = 2 * math.pi * (k + 0.5) / 8
            m.box((0.05, 0.05, 1.0), (R * 0.8 * math.cos(a), R * 0.8 * math.sin(a), 13.9), "Yellow", bevel=0)
        rail = lathe_bm([(R * 0.8, 14.35), (R * 0.8 + 0.05, 14.35), (R * 0.8 + 0.05, 14.42), (R * 0.8, 14.42),
                         (R * 0.8, 14.35)], 12)
        m.add(rail, Matrix.Identity(4), "Yellow")
        m.box((0.8, 0.6, 0.7), (-0.3, 0.2, 14.55), "Galvanised", bevel=0.03)
    else:
        m.box((0.1, 0.5, 10.0), (R + 0.15, 0, 8.6), "Galvanised", bevel=0)
    model.node("silo", m)


def conveyor_frame(model, far):
    """A 14 m conveyor rising from 1 m to 6 m on two trestles: a lattice girder with a belt of sand on top and a
    drum at each end."""
    m = Mesh()
    p0, p1 = Vector((0, -7.0, 1.0)), Vector((0, 7.0, 6.0))
    d = p1 - p0
    length = d.length
    rot = Matrix.Rotation(math.atan2(d.z, d.y), 4, 'X')
    along = d.normalized()
    up = rot @ Vector((0, 0, 1))
    w = 0.9  # girder width
    depth = 0.7  # girder depth
    b = 0 if far else 0.015

    def at(t, lift=0.0, x=0.0):
        return p0 + along * (length * t) + up * lift + Vector((x, 0, 0))

    for x in (-w / 2, w / 2):
        for lift in (0.0, -depth):
            m.box((0.1, length, 0.1), at(0.5, lift, x), "Orange", bevel=b, rot=rot)
    if not far:
        bays = 9
        for k in range(bays + 1):
            t = k / bays
            for x in (-w / 2, w / 2):
                m.box((0.07, 0.07, depth), at(t, -depth / 2, x), "Orange", bevel=0, rot=rot)
            if k < bays:
                # a diagonal across each bay, on both sides
                for x in (-w / 2, w / 2):
                    kit.strut(m, at(t, 0.0, x), at(t + 1 / bays, -depth, x), 0.05, "Orange")
            m.box((w, 0.06, 0.06), at(t, -depth, 0), "Orange", bevel=0, rot=rot)
    m.box((w - 0.1, length, 0.06), at(0.5, 0.09, 0), "Rubber", bevel=0, rot=rot)
    m.box((w * 0.55, length * 0.92, 0.12), at(0.5, 0.16, 0), "Sand", bevel=0, rot=rot)
    for t in (0.0, 1.0):
        m.cylinder(0.25, w + 0.1, at(t, 0.0), "Steel", axis='x', segments=6 if far else 12)
    # trestles: a pair of legs and a cross beam under the girder
    for t in (0.28, 0.8):
        top = at(t, -depth)
        for x in (-0.9, 0.9):
            foot = Vector((x, top.y, 0.0))
            head = Vector((x * 0.55, top.y, top.z))
            kit.strut(m, foot, head, 0.14, "Steel", round_segments=4 if far else 6)
            if not far:
                m.box((0.4, 0.4, 0.1), foot + Vector((0, 0, 0.05)), "Concrete", bevel=0.02)
        m.box((1.3, 0.14, 0.14), top - Vector((0, 0, 0.05)), "Steel", bevel=b)
    if not far:
        m.box((w + 0.3, 0.8, 0.7), at(1.0, -0.15, 0) + along * 0.4, "Orange", bevel=0.03, rot=rot)  # head hood
        m.box((w + 0.2, 0.9, 0.5), at(0.0, 0.25, 0) - along * 0.2, "Orange", bevel=0.03, rot=rot)  # feed boot
    model.node("conveyor_frame", m)


def sand_heap(model, far):
    """A broad, smooth heap of sand, 8 m across."""
    m = Mesh()
    if far:
        bm = kit.heap_bm(4.0, 2.6, 31, segments=10, rings=3, lump=0.06, stretch=0.85)
    else:
        bm = kit.heap_bm(4.0, 2.6, 31, segments=24, rings=7, lump=0.06, stretch=0.85)
    kit.paint_band(bm, 1, -1.0, 0.25)  # damp, darker sand round the foot
    m.add(bm, Matrix.Identity(4), "Sand", ["SandDark"])
    model.node("sand_heap", m)


PROPS = [
    Prop("mesa_rock", mesa_rock, ao_distance=3.0),
    Prop("cactus_a", cactus_a, ao_distance=0.6),
    Prop("cactus_b", cactus_b, ao_distance=0.3),
    Prop("silo", silo, ao_distance=1.0),
    Prop("conveyor_frame", conveyor_frame, ao_distance=0.8),
    Prop("sand_heap", sand_heap, ao_distance=2.0),
]

if __name__ == "__main__":
    kit.run(PROPS)
