"""The green valley quarry (scene1): pines, a container site office, the cliff block its terraces are cut from,
and a tracked jaw crusher. Build frame: x right, y forward, z up, origin on the ground.

    blender -b --factory-startup --python art/props/quarry.py -- --out content/models/props/scene1 [NAME ...]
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
    "Quarry": (0.40, 0.35, 0.27),
    "QuarryLight": (0.56, 0.50, 0.40),
    "QuarryDark": (0.26, 0.22, 0.17),
    "Office": (0.80, 0.80, 0.76),
})
kit.register_palette()


def pine(model, far, name, height, seed):
    """A pine: a bare trunk and skirts of branches, each smaller and higher, dark and light in turn."""
    m = Mesh()
    trunk = height * 0.3
    m.cylinder(height * 0.03, trunk, (0, 0, trunk / 2), "Bark", axis='z', segments=4 if far else 6, caps=False)
    tiers = 2 if far else (5 if height > 7 else 4)
    segments = 6 if far else 9
    base = height * 0.16
    for i in range(tiers):
        t = i / tiers
        z = base + (height - base) * t * 0.8
        last = i == tiers - 1
        h = height - z if last else (height - z) * (0.62 if far else 0.5)
        r = height * 0.26 * (1.0 - 0.7 * t)
        bm = kit.tier_bm(r, h, segments, seed=seed + i, droop=0.22, jag=0.16)
        kit.place(m, bm, "Pine" if i % 2 == 0 else "PineLight", (0, 0, z), yaw=37 * i)
    obj = model.node(name, m)
    kit.flat_shade(obj)


def pine_small(model, far):
    pine(model, far, "pine_small", 5.0, 5)


def pine_large(model, far):
    pine(model, far, "pine_large", 11.0, 9)


def site_hut(model, far):
    """A 6 m container office on two sleepers: white walls in a blue steel frame, two windows and a door in front,
    steps up to it and an air conditioner on the end wall."""
    m = Mesh()
    L, W, H, z0 = 6.0, 2.45, 2.6, 0.15
    b = 0 if far else 0.03
    for x in (-2.3, 2.3):
        m.box((0.3, W + 0.2, z0), (x, 0, z0 / 2), "Concrete", bevel=b)
    # one shell, cut into panels and painted: white walls between the blue bottom and top rails, a grey roof
    lo, hi = -H / 2 + 0.2, H / 2 - 0.24
    shell = kit.sliced_box_bm((L, W, H), step=None if far else 1.0, cuts={'z': [lo, hi]})
    kit.paint_band(shell, 1, -H, lo)
    kit.paint_band(shell, 1, hi, H)
    kit.paint_up(shell, 2, 0.9)
    kit.place(m, shell, "Office", (0, 0, z0 + H / 2), extra=["Blue", "Galvanised"])
    if not far:
        for sx in (-1, 1):
            for sy in (-1, 1):
                m.box((0.18, 0.18, H + 0.02), (sx * (L / 2 - 0.07), sy * (W / 2 - 0.07), z0 + H / 2), "Blue",
                      bevel=b)
    front = W / 2
    windows = [(-1.7, front, 1), (0.3, front, 1), (-0.8, -front, -1)]
    for x, y, side in windows:
        if not far:
            m.box((1.3, 0.06, 1.0), (x, y, z0 + 1.55), "White", bevel=0.015)
        m.box((1.12, 0.06, 0.82), (x, y + side * 0.02, z0 + 1.55), "Window", bevel=0)
        if not far:
            m.box((0.03, 0.07, 0.82), (x, y + side * 0.02, z0 + 1.55), "White", bevel=0)
    m.box((0.95, 0.06, 2.05), (1.9, front + 0.01, z0 + 1.15), "Blue", bevel=0 if far else 0.015)
    if not far:
        m.box((0.12, 0.05, 0.04), (1.6, front + 0.06, z0 + 1.1), "Steel", bevel=0)
        m.box((0.5, 0.07, 0.3), (1.9, front + 0.02, z0 + 1.7), "Window", bevel=0)
        for i, (d, h) in enumerate(((0.35, 0.12), (0.7, 0.06))):
            m.box((1.1, d, 0.05), (1.9, W / 2 + d / 2, h + 0.05 * (1 - i)), "Galvanised", bevel=0.01)
        m.box((1.1, 0.7, 0.04), (1.9, W / 2 + 0.35, z0 - 0.02), "Galvanised", bevel=0.01)
        m.box((0.3, 0.8, 0.6), (-L / 2 - 0.15, 0.2, z0 + 1.7), "White", bevel=0.02)
        m.cylinder(0.22, 0.03, (-L / 2 - 0.31, 0.2, z0 + 1.7), "Steel", axis='x', segments=10)
        m.box((1.2, 0.05, 0.32), (-0.7, W / 2 + 0.0, z0 + H - 0.12), "Yellow", bevel=0)
    else:
        m.box((0.3, 0.8, 0.6), (-L / 2 - 0.15, 0.2, z0 + 1.7), "White", bevel=0)
    model.node("site_hut", m)


def _cliff_bm(width, height, depth, nx, nz, seed):
    """A cliff face across x with ledges, grass above and plain sides, so blocks stand side by side."""
    rng = random.Random(seed)
    # the row offsets are the strata; columns 0 and nx share their values so neighbouring blocks meet
    strata = [rng.uniform(-0.6, 0.6) for _ in range(8)]
    col_noise = [[rng.uniform(-0.45, 0.45) for _ in range(64)] for _ in range(64)]

    def face_y(u, v):
        """The front surface's y at width fraction u and height fraction v (0..1)."""
        k = min(int(v * 7.999), 7)
        f = v * 8 - k
        ledge = strata[k] * (1 - f) + strata[min(k + 1, 7)] * f
        iu = int(round(u * 48)) % 48
        iv = int(round(v * 48))
        jitter = col_noise[iu][iv] * (0.0 if v >= 1.0 else 1.0)
        lean = 0.9 * v  # the face leans back as it rises
        return depth / 2 - lean + ledge + jitter

    bm = kit.fresh_bm()
    grid = []
    for j in range(nz + 1):
        v = j / nz
        row = []
        for i in range(nx + 1):
            u = i / nx
            row.append(bm.verts.new((-width / 2 + width * u, face_y(u, v), height * v)))
        grid.append(row)
    for j in range(nz):
        for i in range(nx):
            a, b, c, d = grid[j][i], grid[j][i + 1], grid[j + 1][i + 1], grid[j + 1][i]
            f1 = bm.faces.new((a, b, c))
            f2 = bm.faces.new((a, c, d))
            band = 1 if (j * 8 // nz) % 2 else 0
            f1.material_index = f2.material_index = band
    # a grass lip over the top edge, then the grass back to the rear
    lip = [bm.verts.new((p.co.x, p.co.y - 0.5, height + 0.25)) for p in grid[-1]]
    back = [bm.verts.new((p.co.x, -depth / 2, height + 0.1)) for p in grid[-1]]
    for i in range(nx):
        for quad in ((grid[-1][i], grid[-1][i + 1], lip[i + 1], lip[i]), (lip[i], lip[i + 1], back[i + 1], back[i])):
            f = bm.faces.new(quad)
            f.material_index = 3
    # sides and back
    floor_back = [bm.verts.new((x, -depth / 2, 0.0)) for x in (-width / 2, width / 2)]
    left = [grid[j][0] for j in range(nz + 1)] + [lip[0], back[0], floor_back[0]]
    right = [grid[j][nx] for j in range(nz + 1)] + [lip[nx], back[nx], floor_back[1]]
    for side in (left, right):
        f = bm.faces.new(side)
        f.material_index = 2
    f = bm.faces.new((floor_back[0], floor_back[1], back[nx], back[0]))
    f.material_index = 2
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    for f in bm.faces:
        if f.material_index in (0, 1) and f.normal.z > 0.55:
            f.material_index = 2
    return bm


def cliff_block(model, far):
    """A 12 m wide, 8 m high block of quarry face; terraces stand these in rows, face out."""
    m = Mesh()
    bm = _cliff_bm(12.0, 8.0, 5.0, 6 if far else 14, 3 if far else 7, seed=4)
    m.add(bm, Matrix.Identity(4), "Quarry", ["QuarryLight", "QuarryDark", "Grass"])
    obj = model.node("cliff_block", m)
    kit.flat_shade(obj)


def _incline(p0, p1):
    """The rotation that turns +y towards p1 - p0 (in the y-z plane) and the length between them."""
    d = Vector(p1) - Vector(p0)
    return Matrix.Rotation(math.atan2(d.z, d.y), 4, 'X'), d.length


def crusher(model, far):
    """A tracked jaw crusher, 13 m long: a feed hopper at the back, the jaw with its flywheels, the power pack
    and a discharge conveyor rising out of the front."""
    m = Mesh()
    b = 0 if far else 0.04
    seg = 8 if far else 14
    # tracks
    track = [(-2.2 + 0.45 * math.cos(a), 0.45 + 0.45 * math.sin(a)) for a in
             [math.pi / 2 + math.pi * k / (3 if far else 6) for k in range((3 if far else 6) + 1)]]
    track += [(2.2 + 0.45 * math.cos(a), 0.45 + 0.45 * math.sin(a)) for a in
              [-math.pi / 2 + math.pi * k / (3 if far else 6) for k in range((3 if far else 6) + 1)]]
    for x in (-1.05, 1.05):
        m.prism(track, x - 0.28, x + 0.28, "Rubber", bevel=0 if far else 0.02)
        if not far:
            for y in (-2.2, 2.2):
                m.cylinder(0.34, 0.05, (x + math.copysign(0.3, x), y, 0.45), "Steel", axis='x', segments=10)
            m.box((0.06, 4.0, 0.3), (x + math.copysign(0.3, x), 0, 0.45), "Steel", bevel=0.01)
    m.box((2.5, 10.5, 0.5), (0, -0.4, 1.15), "Steel", bevel=b)
    # feed hopper: a square funnel, lined dark inside
    hopper = [(0.0, 0.0), (1.05, 0.0), (1.75, 1.4), (1.62, 1.4), (0.95, 0.12), (0.0, 0.12)]
    bm = lathe_bm([(r * math.sqrt(2), z) for r, z in hopper], 4, phase=math.pi / 4)
    bm.faces.ensure_lookup_table()
    for f in bm.faces[12:]:  # the lathe makes four faces a band: the inner wall and floor come last
        f.material_index = 1
    m.add(bm, Matrix.Translation((0, -4.0, 2.2)) @ Matrix.Diagonal((0.95, 1.1, 1.0, 1.0)), "Yellow", ["Steel"])
    m.box((2.1, 2.4, 0.8), (0, -4.0, 1.8), "Yellow", bevel=b)
    # jaw crusher with its flywheels
    m.box((2.1, 2.0, 2.1), (0, -1.6, 2.45), "Yellow", bevel=b)
    m.box((1.4, 0.1, 0.9), (0, -2.62, 2.9), "Black", bevel=0)
    for x in (-1.15, 1.15):
        m.cylinder(0.8, 0.2, (x, -1.4, 2.9), "Steel", axis='x', segments=seg, bevel=0 if far else 0.03)
        if not far:
            m.cylinder(0.22, 0.28, (x, -1.4, 2.9), "Yellow", axis='x', segments=8)
    # power pack with a grille and a stack
    m.box((2.3, 2.6, 1.6), (0, 1.4, 2.2), "Yellow", bevel=b)
    m.box((2.34, 1.2, 0.7), (0, 1.6, 2.2), "Black", bevel=0)
    m.cylinder(0.09, 0.8, (0.7, 1.9, 3.3), "Steel", axis='z', segments=6 if far else 8)
    if not far:
        m.box((2.4, 2.7, 0.08), (0, 1.4, 3.04), "Yellow", bevel=0.02)
        m.box((0.5, 0.35, 0.6), (-1.35, 0.2, 1.75), "Steel", bevel=0.02)  # control box
        m.box((0.4, 0.05, 0.3), (-1.35, 0.0, 1.8), "White", bevel=0)
        # handrails along the walkway
        for x in (-1.22, 1.22):
            for y in (-5.2, -2.8, -0.4, 2.8):
                m.box((0.05, 0.05, 1.0), (x, y, 1.9), "Yellow", bevel=0)
            m.box((0.05, 8.1, 0.05), (x, -1.2, 2.4), "Yellow", bevel=0)
    # discharge conveyor, out of the front and up
    p0, p1 = Vector((0, 0.2, 1.0)), Vector((0, 8.2, 3.4))
    rot, length = _incline(p0, p1)
    mid = (p0 + p1) / 2
    m.box((0.9, length, 0.25), mid, "Steel", bevel=0 if far else 0.02, rot=rot)
    up = rot @ Vector((0, 0, 1))
    m.box((0.7, length - 0.2, 0.06), mid + up * 0.15, "Rubber", bevel=0, rot=rot)
    m.box((0.5, length - 1.6, 0.1), mid + up * 0.22 + (p1 - p0).normalized() * 0.4, "Gravel", bevel=0, rot=rot)
    m.cylinder(0.2, 0.95, tuple(p1), "Steel", axis='x', segments=6 if far else 10)
    for t in (0.55, 0.9):
        top = p0.lerp(p1, t)
        m.box((0.12, 0.12, top.z - 1.3), (0.0, top.y, (top.z + 1.3) / 2 - 0.1), "Steel", bevel=0)
    if not far:
        for s in (-1, 1):
            m.box((0.06, length, 0.12), mid + up * 0.2 + Vector((s * 0.42, 0, 0)), "Yellow", bevel=0, rot=rot)
    model.node("crusher", m)


PROPS = [
    Prop("pine_small", pine_small, ao_distance=1.0),
    Prop("pine_large", pine_large, ao_distance=1.5),
    Prop("site_hut", site_hut, ao_distance=0.8),
    Prop("cliff_block", cliff_block, ao_distance=2.0),
    Prop("crusher", crusher, ao_distance=1.0),
]

if __name__ == "__main__":
    kit.run(PROPS)
