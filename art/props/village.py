"""The mountain village (scene3): a chalet under a snowy roof, a fir with snow on its branches, a bank of
ploughed snow and a rail fence with snow along it. Build frame: x right, y forward, z up, origin on the ground.

    blender -b --factory-startup --python art/props/village.py -- --out content/models/props/scene3 [NAME ...]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from mathutils import Matrix  # noqa: E402

import kit  # noqa: E402
from kit import Mesh, Prop  # noqa: E402
from lib.mesh import prism_bm  # noqa: E402

kit.PALETTE.update({
    "Fir": (0.02, 0.10, 0.05),
    "FirLight": (0.035, 0.15, 0.07),
    "SnowShade": (0.66, 0.72, 0.82),
    "SnowDirty": (0.46, 0.47, 0.50),
    "Stone": (0.42, 0.41, 0.39),
    "Shutter": (0.40, 0.05, 0.03),
    "Geranium": (0.80, 0.04, 0.05),
})
kit.register_palette()

TURN = Matrix.Rotation(math.radians(90), 4, 'Z')  # a prism's x-extrusion turned to run along y


def _gable_prism(m, profile, y0, y1, material, bevel=0.0):
    """An outline in (x, z) (given as the prism's (y, z)) run along y from y0 to y1."""
    m.add(prism_bm([(-u, z) for u, z in profile], y0, y1, bevel), TURN, material)


def chalet(model, far):
    """A two-storey chalet, 8 m by 7 m: a white stone ground floor, a timber upper floor with a balcony facing
    forward, red shutters, a deep roof under a blanket of snow and a chimney."""
    m = Mesh()
    b = 0 if far else 0.03
    Wx, Dy = 8.0, 7.0
    g, u = 2.8, 2.5  # storey heights
    ground = kit.sliced_box_bm((Wx, Dy, g), step=None if far else 1.6)
    kit.place(m, ground, "Plaster", (0, 0, g / 2))
    m.box((Wx + 0.1, Dy + 0.1, 0.35), (0, 0, 0.175), "Stone", bevel=b)
    upper = kit.sliced_box_bm((Wx + 0.2, Dy + 0.2, u), step=None if far else 1.6)
    kit.place(m, upper, "Wood", (0, 0, g + u / 2))
    # the gable wall and the roof: a chevron of roof with a thicker chevron of snow on it
    top = g + u
    rise = 2.6
    half = Wx / 2 + 0.1
    _gable_prism(m, [(-half, top), (half, top), (0.0, top + rise)], -Dy / 2 - 0.1, Dy / 2 + 0.1, "Wood")
    over = 1.0
    slope = rise / half
    ex, ez = half + over, -over * slope  # eave point, relative to the gable's foot
    t = 0.22
    roof = [(-ex, ez), (0.0, rise), (ex, ez), (ex, ez + t), (0.0, rise + t * 1.15), (-ex, ez + t)]
    lift = [(x, z + top) for x, z in roof]
    _gable_prism(m, lift, -Dy / 2 - over, Dy / 2 + over, "Roof", bevel=b)
    s = 0.32
    snow = [(-ex + 0.15, ez + t + 0.12 * slope - 0.02), (0.0, rise + t * 1.15 - 0.01), (ex - 0.15, ez + t + 0.12 *
                                                                                         slope - 0.02),
            (ex - 0.2, ez + t + s), (0.0, rise + t * 1.15 + s * 1.1), (-ex + 0.2, ez + t + s)]
    _gable_prism(m, [(x, z + top) for x, z in snow], -Dy / 2 - over + 0.1, Dy / 2 + over - 0.1, "Snow",
                 bevel=0 if far else 0.06)
    # chimney through the right slope
    cx, cy = 2.2, -1.2
    cz = top + rise * (1 - cx / half)
    m.box((0.7, 0.7, 2.0), (cx, cy, cz + 0.4), "Stone", bevel=b)
    m.box((0.85, 0.85, 0.18), (cx, cy, cz + 1.45), "Snow", bevel=0 if far else 0.04)
    # balcony across the front of the upper floor
    front = Dy / 2 + 0.1
    m.box((Wx - 0.6, 1.3, 0.2), (0, front + 0.65, g + 0.05), "WoodDark", bevel=b)
    m.box((Wx - 0.6, 0.1, 0.95), (0, front + 1.25, g + 0.6), "WoodDark", bevel=b)
    m.box((Wx - 0.5, 0.2, 0.12), (0, front + 1.25, g + 1.13), "Snow", bevel=0 if far else 0.03)
    for x in (-3.4, 3.4):
        m.box((0.2, 0.2, g), (x, front + 1.15, g / 2), "WoodDark", bevel=b)
    # windows with shutters, a door, the balcony door
    def window(x, y, z, facing, w=0.9, h=1.1, axis='y'):
        if axis == 'y':
            m.box((w, 0.12, h), (x, y, z), "Window", bevel=0)
            if not far:
                m.box((w + 0.16, 0.1, 0.1), (x, y, z - h / 2 - 0.05), "White", bevel=0)
                for sx in (-1, 1):
                    m.box((w / 2, 0.08, h), (x + sx * (w * 0.75 + 0.02), y + facing * 0.02, z), "Shutter", bevel=0)
        else:
            m.box((0.12, w, h), (x, y, z), "Window", bevel=0)
            if not far:
                m.box((0.1, w + 0.16, 0.1), (x, y, z - h / 2 - 0.05), "White", bevel=0)
                for sy in (-1, 1):
                    m.box((0.08, w / 2, h), (x + facing * 0.02, y + sy * (w * 0.75 + 0.02), z), "Shutter", bevel=0)

    fy = Dy / 2
    for x in (-2.6, 2.6):
        window(x, fy, 1.5, 1)
    m.box((1.1, 0.14, 2.1), (0, fy, 1.05), "WoodDark", bevel=0 if far else 0.02)
    window(0, front, g + 1.25, 1, w=1.2, h=2.0)
    for x in (-2.6, 2.6):
        window(x, front, g + 1.3, 1)
    for side in (-1, 1):
        for y in (-1.8, 1.8):
            window(side * Wx / 2, y, 1.5, side, axis='x')
            window(side * (Wx / 2 + 0.1), y, g + 1.3, side, axis='x')
    if not far:
        # geraniums along the balcony and a bench by the door
        for x in (-2.6, -1.3, 1.3, 2.6):
            m.box((0.9, 0.25, 0.2), (x, front + 1.42, g + 0.95), "WoodDark", bevel=0)
            m.box((0.8, 0.2, 0.14), (x, front + 1.42, g + 1.1), "Geranium", bevel=0.03)
        m.box((1.4, 0.4, 0.1), (-1.5, fy + 0.35, 0.5), "Wood", bevel=0.02)
        for x in (-2.1, -0.9):
            m.box((0.1, 0.35, 0.45), (x, fy + 0.35, 0.23), "WoodDark", bevel=0)
        # the roof's bargeboards, white edges under the snow
        for y in (-Dy / 2 - over + 0.02, Dy / 2 + over - 0.02):
            for sx in (-1, 1):
                a = (sx * ex, y, top + ez)
                c = (0.0, y, top + rise)
                kit.strut(m, a, c, 0.16, "White")
    model.node("chalet", m)


def fir_snow(model, far):
    """A 9 m fir, snow lying on the top of every tier."""
    m = Mesh()
    height = 9.0
    m.cylinder(0.22, 2.2, (0, 0, 1.1), "Bark", axis='z', segments=4 if far else 6, caps=False)
    tiers = 2 if far else 5
    segments = 6 if far else 9
    base = 1.2
    for i in range(tiers):
        t = i / tiers
        z = base + (height - base) * t * 0.8
        last = i == tiers - 1
        h = height - z if last else (height - z) * (0.62 if far else 0.5)
        r = 2.5 * (1.0 - 0.7 * t)
        bm = kit.tier_bm(r, h, segments, seed=41 + i, droop=0.28, jag=0.14, cap=0.45)
        kit.place(m, bm, "Fir" if i % 2 == 0 else "FirLight", (0, 0, z), yaw=29 * i, extra=["Snow"])
    obj = model.node("fir_snow", m)
    kit.flat_shade(obj)


def snow_bank(model, far):
    """A 6 m ridge of ploughed snow, grey where it meets the road."""
    m = Mesh()
    if far:
        bm = kit.heap_bm(3.0, 1.0, 52, segments=10, rings=3, lump=0.1, stretch=0.3)
    else:
        bm = kit.heap_bm(3.0, 1.0, 52, segments=24, rings=5, lump=0.1, stretch=0.3)
    kit.paint_band(bm, 2, -1.0, 0.12)
    for f in bm.faces:
        if f.material_index == 0 and f.normal.z < 0.5:
            f.material_index = 1
    m.add(bm, Matrix.Identity(4), "Snow", ["SnowShade", "SnowDirty"])
    model.node("snow_bank", m)


def fence_snow(model, far):
    """A 3 m rail fence, snow on its rails and post tops."""
    m = Mesh()
    b = 0 if far else 0.02
    L = 3.0
    for x in (-L / 2, L / 2):
        m.box((0.14, 0.14, 1.25), (x, 0, 0.625), "WoodDark", bevel=b)
        m.box((0.18, 0.18, 0.09), (x, 0, 1.29), "Snow", bevel=0 if far else 0.03)
    for z in ((0.95, 0.5) if not far else (0.95,)):
        m.box((L + 0.3, 0.07, 0.16), (0, 0.1, z), "Wood", bevel=b)
        m.box((L + 0.2, 0.12, 0.07 if far else 0.08), (0, 0.1, z + 0.11), "Snow", bevel=0 if far else 0.03)
    if not far:
        kit.strut(m, (-L / 2 + 0.1, 0.1, 0.45), (L / 2 - 0.1, 0.1, 0.98), 0.08, "Wood")
        # a drift along the foot
        drift = kit.heap_bm(1.7, 0.3, 61, segments=12, rings=2, lump=0.15, stretch=0.2)
        kit.place(m, drift, "Snow", (0, 0.05, 0))
    model.node("fence_snow", m)


PROPS = [
    Prop("chalet", chalet, ao_distance=1.2),
    Prop("fir_snow", fir_snow, ao_distance=1.2),
    Prop("snow_bank", snow_bank, ao_distance=1.0),
    Prop("fence_snow", fence_snow, ao_distance=0.4),
]

if __name__ == "__main__":
    kit.run(PROPS)
