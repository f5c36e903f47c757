"""The harbour depot (scene4): a 20 ft shipping container in four paints, a rubber-tyred gantry crane, a
warehouse shed, a mooring bollard, a stack of crates and a heap of rubbish. Build frame: x right, y forward,
z up, origin on the ground.

    blender -b --factory-startup --python art/props/harbour.py -- --out content/models/props/scene4 [NAME ...]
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
from lib.mesh import lathe_bm, prism_bm  # noqa: E402

kit.PALETTE.update({
    "PaintDark": (0.36, 0.04, 0.02),
    "CraneBlue": (0.05, 0.20, 0.52),
    "ShedWall": (0.44, 0.52, 0.56),
    "ShedRib": (0.32, 0.39, 0.44),
    "ShedRoof": (0.16, 0.20, 0.26),
    "Door": (0.55, 0.56, 0.55),
    "Dirt": (0.27, 0.23, 0.18),
})
kit.register_palette()

# Container paints: the body colour and its darker frame.
PAINTS = {
    "_red": {"Paint": (0.50, 0.06, 0.03), "PaintDark": (0.30, 0.035, 0.02)},
    "_blue": {"Paint": (0.04, 0.15, 0.42), "PaintDark": (0.02, 0.08, 0.24)},
    "_green": {"Paint": (0.06, 0.27, 0.10), "PaintDark": (0.03, 0.15, 0.05)},
    "_yellow": {"Paint": (0.88, 0.52, 0.02), "PaintDark": (0.55, 0.30, 0.01)},
}


def _corrugated_bm(length, height, waves, depth):
    """A wall of trapezoid corrugation along x, standing in the x-z plane; its crests stand `depth` out at +y."""
    bm = kit.fresh_bm()
    xs, ys = [], []
    pitch = length / waves
    for k in range(waves):
        x = -length / 2 + pitch * k
        xs += [x, x + pitch * 0.2, x + pitch * 0.5, x + pitch * 0.7]
        ys += [0.0, depth, depth, 0.0]
    xs.append(length / 2)
    ys.append(0.0)
    lo = [bm.verts.new((x, y, -height / 2)) for x, y in zip(xs, ys)]
    hi = [bm.verts.new((x, y, height / 2)) for x, y in zip(xs, ys)]
    for i in range(len(xs) - 1):
        f = bm.faces.new((lo[i], lo[i + 1], hi[i + 1], hi[i]))
        f.normal_update()
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    for f in bm.faces:  # point the wall out to +y
        if f.normal.y < -1e-3:
            f.normal_flip()
    return bm


def container(model, far):
    """A 20 ft box, 6.06 m by 2.44 m by 2.59 m: corrugated sides, a frame with corner posts, doors at +x with
    their locking bars."""
    m = Mesh()
    L, W, H = 6.06, 2.44, 2.59
    rail = 0.16
    if far:
        # Yards stack them by the dozen, so the far box is lean: two panels a side and the corner posts; the door
        # bars are too thin to see from where it is drawn.
        shell = kit.sliced_box_bm((L, W, H), step=(3.1, 2.5, 3.0), cuts={'z': [-H / 2 + rail, H / 2 - rail]},
                                  drop=('-z',))
        kit.paint_band(shell, 1, -H, -H / 2 + rail)
        kit.paint_band(shell, 1, H / 2 - rail, H)
        kit.place(m, shell, "Paint", (0, 0, H / 2), extra=["PaintDark"])
        for x in (-L / 2 + 0.07, L / 2 - 0.07):
            for y in (-W / 2 + 0.07, W / 2 - 0.07):
                m.box((0.16, 0.16, H - 0.01), (x, y, H / 2), "PaintDark", bevel=0)
        model.node("container", m)
        return
    depth = 0.05
    inner = W / 2 - depth - 0.02
    m.box((L - 0.02, 2 * inner, H - 0.04), (0, 0, H / 2), "Paint", bevel=0)
    for side in (-1, 1):
        wall = _corrugated_bm(L - 0.3, H - 2 * rail, 12, depth)
        rot = Matrix.Rotation(math.radians(0 if side > 0 else 180), 4, 'Z')
        m.add(wall, Matrix.Translation((0, side * (inner + 0.02), H / 2)) @ rot, "Paint")
        for z in (rail / 2, H - rail / 2):
            m.box((L, 0.16, rail), (0, side * (W / 2 - 0.08), z), "PaintDark", bevel=0)
    for x in (-L / 2 + 0.08, L / 2 - 0.08):
        for y in (-W / 2 + 0.08, W / 2 - 0.08):
            m.box((0.16, 0.16, H), (x, y, H / 2), "PaintDark", bevel=0)
        for z in (rail / 2, H - rail / 2):
            m.box((0.16, W, rail), (x, 0, z), "PaintDark", bevel=0)
    # the roof panel fits between the rails, so that its edge points sit in the open, not inside them
    roof = kit.sliced_box_bm((L - 0.34, W - 0.34, 0.04), step=1.0, drop=('-z',))
    kit.place(m, roof, "Paint", (0, 0, H - 0.02))
    # doors: a seam down the middle, four locking bars, two handles
    x = L / 2 + 0.005
    m.box((0.03, 0.04, H - 2 * rail), (x, 0, H / 2), "PaintDark", bevel=0)
    for y in (-0.85, -0.3, 0.3, 0.85):
        m.box((0.05, 0.05, H - 0.2), (x + 0.03, y, H / 2), "Galvanised", bevel=0)
    for y in (-0.3, 0.3):
        m.box((0.06, 0.3, 0.05), (x + 0.06, y - 0.12, 1.2), "Galvanised", bevel=0)
    obj = model.node("container", m)
    kit.flat_shade(obj)
    return
    model.node("container", m)


def gantry_crane(model, far):
    """A rubber-tyred gantry crane spanning 22 m, 18 m high: blue legs and girders, a yellow trolley with the
    driver's cab, the spreader hanging on its ropes, an engine house and tyres on bogies."""
    m = Mesh()
    b = 0 if far else 0.05
    span, base, height = 22.0, 8.0, 18.0
    lx, ly = span / 2, base / 2
    leg = 0.9
    for sx in (-1, 1):
        # the sill beam with its bogies, the two legs and their cross brace
        m.box((1.0, base + 2.0, 1.0), (sx * lx, 0, 1.7), "CraneBlue", bevel=b)
        for sy in (-1, 1):
            y = sy * (ly + 0.4)
            m.box((1.2, 2.2, 0.7), (sx * lx, y, 1.0), "Steel", bevel=b)
            for dy in ((-0.55, 0.55) if not far else (0.0,)):
                for dx in (-0.42, 0.42):
                    m.cylinder(0.55, 0.4, (sx * lx + dx, y + dy, 0.55), "Rubber", axis='x',
                               segments=6 if far else 10)
            m.box((leg, leg, height - 2.2), (sx * lx, sy * ly, 1.1 + (height - 2.2) / 2 + 0.6), "CraneBlue", bevel=b)
        kit.strut(m, (sx * lx, -ly, 4.0), (sx * lx, ly, 14.0), 0.45, "CraneBlue")
        if not far:
            kit.strut(m, (sx * lx, ly, 4.0), (sx * lx, -ly, 14.0), 0.45, "CraneBlue")
        m.box((1.2, base + 1.6, 1.4), (sx * lx, 0, height - 0.3), "CraneBlue", bevel=b)
    for sy in (-1, 1):
        m.box((span + 1.6, 1.0, 1.6), (0, sy * ly, height - 0.2), "CraneBlue", bevel=b)
        if not far:
            m.box((span + 1.6, 0.1, 0.3), (0, sy * (ly + 0.55), height - 0.75), "Yellow", bevel=0)
    # engine house on the left sill
    m.box((2.2, 3.0, 2.2), (-lx - 1.4, 0, 3.3), "White", bevel=b)
    if not far:
        m.box((0.05, 1.6, 0.8), (-lx - 2.52, 0, 3.5), "Black", bevel=0)
        m.cylinder(0.12, 1.2, (-lx - 1.0, 0.8, 4.9), "Steel", axis='z', segments=8)
        # a ladder up the front right leg and hazard stripes on the sill ends
        for dx in (-0.25, 0.25):
            m.box((0.05, 0.05, height - 4), (lx + dx, ly + 0.6, height / 2), "Yellow", bevel=0)
        for k in range(12):
            m.box((0.5, 0.04, 0.04), (lx, ly + 0.6, 3.0 + k * 1.1), "Yellow", bevel=0)
        for sx in (-1, 1):
            for sy in (-1, 1):
                for k in range(3):
                    m.box((1.04, 0.12, 1.04), (sx * lx, sy * (ly + 0.75 + 0.25 * k), 1.7), "Yellow" if k % 2 else
                          "Black", bevel=0)
    # trolley on the girders, the cab hanging under its +y side
    tx = 3.0
    m.box((3.6, base + 1.0, 1.2), (tx, 0, height + 1.2), "Yellow", bevel=b)
    m.box((2.2, 2.6, 1.4), (tx, 0, height + 2.4), "Yellow", bevel=b)
    m.box((2.0, 2.0, 2.2), (tx + 1.0, ly + 1.2, height - 2.0), "White", bevel=b)
    m.box((2.04, 1.6, 1.0), (tx + 1.0, ly + 1.2, height - 1.7), "Window", bevel=0)
    m.box((0.6, 0.6, 1.6), (tx + 1.0, ly + 0.6, height - 0.6), "Steel", bevel=0)
    # ropes and the spreader
    sz = 7.5
    for dx in (-1.4, 1.4):
        for dy in (-0.9, 0.9):
            m.box((0.06, 0.06, height + 0.6 - sz), (tx + dx, dy, (height + 0.6 + sz) / 2), "Black", bevel=0)
    m.box((3.4, 2.0, 0.5), (tx, 0, sz), "Yellow", bevel=b)
    m.box((6.1, 2.5, 0.35), (tx, 0, sz - 0.45), "Orange", bevel=b)
    if not far:
        for dx in (-3.0, 3.0):
            for dy in (-1.2, 1.2):
                m.box((0.2, 0.2, 0.35), (tx + dx, dy, sz - 0.8), "Black", bevel=0)
    model.node("gantry_crane", m)


def shed(model, far):
    """A 20 m by 12 m warehouse: ribbed walls, a shallow roof, two roller doors at the front with a lamp over
    each, and a door for people."""
    m = Mesh()
    Wx, Dy, H = 20.0, 12.0, 7.0
    rise = 1.6
    walls = kit.sliced_box_bm((Wx, Dy, H), step=None if far else (1.0, 1.0, 3.4), cuts={'z': [-H / 2 + 0.4]},
                              drop=('+z', '-z'))
    for f in walls.faces:  # ribs a metre wide in two tones, over a concrete plinth
        c = f.calc_center_median()
        if c.z < -H / 2 + 0.4:
            f.material_index = 2
        elif not far:
            along = c.x if abs(f.normal.y) > 0.5 else c.y
            f.material_index = 1 if int(math.floor(along)) % 2 else 0
    kit.place(m, walls, "ShedWall", (0, 0, H / 2), extra=["ShedRib", "Concrete"])
    # gables and roof
    tri = [(-Dy / 2, H), (Dy / 2, H), (0.0, H + rise)]
    m.add(prism_bm(tri, -Wx / 2, Wx / 2, 0.0), Matrix.Identity(4), "ShedWall")
    over = 0.5
    slope = rise / (Dy / 2)
    ey, ez = Dy / 2 + over, H - over * slope
    t = 0.2
    roof = [(-ey, ez), (0.0, H + rise), (ey, ez), (ey, ez + t), (0.0, H + rise + t), (-ey, ez + t)]
    m.add(prism_bm(roof, -Wx / 2 - over, Wx / 2 + over, 0.0 if far else 0.04), Matrix.Identity(4), "ShedRoof")
    # the front (+y): two roller doors and a door
    fy = Dy / 2
    for x in (-5.0, 4.0):
        door = kit.sliced_box_bm((4.6, 0.12, 5.0), step=None, cuts={'z': [] if far else
                                                                   [-2.5 + 0.5 * k for k in range(1, 10)]})
        for f in door.faces:
            if int(math.floor((f.calc_center_median().z + 2.5) / 0.5)) % 2:
                f.material_index = 1
        kit.place(m, door, "Door", (x, fy + 0.04, 2.5), extra=["Galvanised"])
        m.box((5.0, 0.4, 0.5), (x, fy + 0.2, 5.25), "ShedRib", bevel=0 if far else 0.03)
        m.box((0.6, 0.35, 0.2), (x, fy + 0.3, 5.8), "Steel", bevel=0)
        m.box((0.5, 0.04, 0.1), (x, fy + 0.48, 5.72), "Lamp", bevel=0)
    m.box((1.0, 0.1, 2.1), (8.2, fy + 0.03, 1.05), "Blue", bevel=0)
    if not far:
        m.box((1.3, 0.5, 0.12), (8.2, fy + 0.25, 2.35), "ShedRib", bevel=0.02)
        m.box((0.8, 0.6, 0.2), (8.2, fy + 0.3, 0.1), "Concrete", bevel=0.02)
        # gutters and downpipes along the long sides
        for sy in (-1, 1):
            m.box((Wx + 1.0, 0.2, 0.2), (0, sy * (ey + 0.05), ez - 0.05), "Galvanised", bevel=0.02)
            for x in (-Wx / 2 + 0.3, Wx / 2 - 0.3):
                m.box((0.14, 0.14, ez), (x, sy * (Dy / 2 + 0.12), ez / 2), "Galvanised", bevel=0)
        # a row of skylights on each slope
        for sy in (-1, 1):
            for x in (-6.0, 0.0, 6.0):
                y = sy * Dy / 4
                z = H + rise * 0.5 + t + 0.04
                tilt = Matrix.Rotation(math.radians(sy * -math.degrees(math.atan(slope))), 4, 'X')
                m.add(kit.box(2.0, 1.4, 0.06, 0), Matrix.Translation((x, y, z)) @ tilt, "Window")
    model.node("shed", m)


def bollard(model, far):
    """A cast mooring bollard: a foot plate, a waisted post and a flared head, black with a yellow top."""
    m = Mesh()
    seg = 6 if far else 10
    if far:
        profile = [(0.0, 0.08), (0.26, 0.08), (0.2, 0.55), (0.3, 0.7), (0.0, 0.78)]
    else:
        profile = [(0.0, 0.08), (0.25, 0.08), (0.22, 0.2), (0.19, 0.45), (0.21, 0.58), (0.31, 0.66), (0.31, 0.72),
                   (0.22, 0.78), (0.0, 0.8)]
    bm = lathe_bm(profile, seg)
    kit.paint_band(bm, 1, 0.62, 1.0)
    m.add(bm, Matrix.Identity(4), "Black", ["Yellow"])
    m.box((0.75, 0.75, 0.08), (0, 0, 0.04), "Steel", bevel=0 if far else 0.02)
    if not far:
        for sx in (-1, 1):
            for sy in (-1, 1):
                m.box((0.07, 0.07, 0.03), (sx * 0.28, sy * 0.28, 0.09), "Galvanised", bevel=0)
    model.node("bollard", m)


def _crate(m, size, at, yaw, far, seed):
    """A wooden crate: boards in one tone, battens round its edges and a brace across two faces."""
    rng = random.Random(seed)
    sx, sy, sz = size
    rot = Matrix.Translation(at) @ Matrix.Rotation(math.radians(yaw), 4, 'Z')
    body = kit.sliced_box_bm(size, step=None if far else 0.6)
    for f in body.faces:
        if rng.random() < 0.25:
            f.material_index = 1
    m.add(body, rot @ Matrix.Translation((0, 0, sz / 2)), "Wood", ["Cardboard"])
    e = 0.07
    for z in (e / 2, sz - e / 2):
        m.add(kit.box(sx + 0.03, sy + 0.03, e, 0), rot @ Matrix.Translation((0, 0, z)), "WoodDark")
    if far:
        return
    for cx in (-1, 1):
        for cy in (-1, 1):
            m.add(kit.box(e, e, sz, 0), rot @ Matrix.Translation((cx * (sx / 2 - e / 2 + 0.015),
                                                                    cy * (sy / 2 - e / 2 + 0.015), sz / 2)), "WoodDark")
    for face in (1, -1):
        a = Vector((-sx / 2 + e, face * (sy / 2 + 0.01), e))
        c = Vector((sx / 2 - e, face * (sy / 2 + 0.01), sz - e))
        d = c - a
        brace = Matrix.Translation((a + c) / 2) @ Matrix.Rotation(-math.atan2(d.z, d.x), 4, 'Y')
        m.add(kit.box(d.length, 0.03, e, 0), rot @ brace, "WoodDark")


def crate_stack(model, far):
    """Three crates, two side by side and one on top, none quite square to the others."""
    m = Mesh()
    _crate(m, (1.2, 1.0, 0.9), (-0.65, 0.0, 0.0), 3, far, 1)
    _crate(m, (1.0, 1.0, 1.0), (0.6, 0.1, 0.0), -6, far, 2)
    _crate(m, (1.0, 0.8, 0.7), (-0.15, 0.0, 1.0), 9, far, 3)
    if not far:
        m.box((0.3, 0.01, 0.2), (0.6, 0.62, 0.55), "Black", bevel=0)  # a stencilled mark
    model.node("crate_stack", m)


def rubbish_heap(model, far):
    """A heap of dirt and rubbish: bin bags, boxes, planks, a tyre, a barrel and a bent sheet of scrap."""
    rng = random.Random(77)
    m = Mesh()
    heap = kit.heap_bm(2.4, 1.5, 77, segments=10 if far else 18, rings=3 if far else 5, lump=0.14)
    kit.place(m, heap, "Dirt")
    bags = 4 if far else 9
    for i in range(bags):
        a = rng.uniform(0, 2 * math.pi)
        r = rng.uniform(0.3, 1.9)
        z = 1.5 * max(0.0, 1 - (r / 2.4) ** 1.6) - 0.2
        s = rng.uniform(0.6, 0.9)
        bag = kit.rock_bm((s, s * 0.9, s * 0.7), 300 + i, subdivisions=1, jag=0.1)
        kit.place(m, bag, ("Bag", "Blue", "Plastic")[i % 3], (r * math.cos(a), r * math.sin(a), z), yaw=rng.uniform(0, 360))
    if not far:
        for i, (x, y) in enumerate(((0.9, -0.6), (-1.0, 0.5))):
            z = 0.6
            m.add(kit.box(0.6, 0.5, 0.45, 0.02), Matrix.Translation((x, y, z)) @
                  Matrix.Rotation(math.radians(20 + 40 * i), 4, 'Z') @ Matrix.Rotation(math.radians(18), 4, 'X'),
                  "Cardboard")
        for i in range(3):
            a = rng.uniform(0, math.pi)
            m.add(kit.box(2.0, 0.2, 0.05, 0), Matrix.Translation((rng.uniform(-0.6, 0.6), rng.uniform(-0.6, 0.6),
                                                                   0.9 + 0.1 * i)) @
                  Matrix.Rotation(a, 4, 'Z') @ Matrix.Rotation(math.radians(rng.uniform(-20, 20)), 4, 'Y'), "Wood")
        tyre = lathe_bm([(0.22, -0.12), (0.38, -0.12), (0.42, 0.0), (0.38, 0.12), (0.22, 0.12), (0.2, 0.0),
                         (0.22, -0.12)], 10)
        m.add(tyre, Matrix.Translation((1.7, 0.6, 0.35)) @ Matrix.Rotation(math.radians(60), 4, 'Y'), "Rubber")
        m.cylinder(0.3, 0.9, (-1.6, -0.9, 0.45), "Blue", axis='z', segments=10)
        m.cylinder(0.31, 0.05, (-1.6, -0.9, 0.7), "Steel", axis='z', segments=10)
        m.add(kit.box(1.4, 0.9, 0.03, 0), Matrix.Translation((0.1, 1.2, 0.5)) @
              Matrix.Rotation(math.radians(35), 4, 'X') @ Matrix.Rotation(math.radians(15), 4, 'Z'), "Rust")
    obj = model.node("rubbish_heap", m)
    kit.flat_shade(obj)


PROPS = [
    Prop("container", container, ao_distance=0.35, variants=PAINTS),
    Prop("gantry_crane", gantry_crane, ao_distance=2.0),
    Prop("shed", shed, ao_distance=1.5),
    Prop("bollard", bollard, ao_distance=0.3),
    Prop("crate_stack", crate_stack, ao_distance=0.4),
    Prop("rubbish_heap", rubbish_heap, ao_distance=0.6),
]

if __name__ == "__main__":
    kit.run(PROPS)
