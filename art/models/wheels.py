"""The garage's six wheels: content/models/machines/wheels/wheel1.glb .. wheel6.glb.

    blender -b --factory-startup --python art/models/wheels.py -- --out content/models/machines [wheel1 wheel4 ...]

Each file is one wheel of outer radius 1 (the top of the tread) and width 0.62, to be scaled to a machine's wheel:
a rim style and a tread of its own, the rim in `Wheel` (light, so the game can tint it) and the tyre in `Rubber`.
It is built as a right-hand wheel: its origin at the hub, on the axle (glTF x) in the tyre's middle plane, and its
hub face outwards, towards glTF -X. Build frame as everywhere: x right, y forward, z up.
"""

import math
import os
import sys
from dataclasses import dataclass

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from mathutils import Matrix, Vector  # noqa: E402

from lib.bake import bake_vertex_colours  # noqa: E402
from lib.mesh import Mesh, axis_matrix, cylinder_bm, prism_bm  # noqa: E402
from lib.nodes import Model, reset_scene  # noqa: E402
from lib.output import arguments, export_glb  # noqa: E402
from lib.wheels import Rings, bolt_ring_bm  # noqa: E402

R = 1.0      # outer radius, to the top of the tread
W = 0.62     # width across the tread
RIM = 0.62   # rim radius, where the tyre's beads sit
DEPTH = 0.06  # tread depth


# ---- tyres: a profile of rings from the inner bead round the crown to the outer bead, and blocks lifted from it ----

def _crown(points, depth=DEPTH):
    """Rings from bead to bead: the crown's `points` (radius below the tread's top less `depth`, z), with the
    inner sidewall and the outer shoulder added."""
    base = R - depth
    return ([(RIM, -W * 0.44)] + [(base - dr, z) for dr, z in points] +
            [(base - 0.14, W * 0.50), (RIM, W * 0.44)])


def tyre_blocks(segments):
    """Road blocks, staggered: the left half of the crown on even segments, the right half on odd ones."""
    depth = DEPTH * 0.7
    t = Rings(_crown([(0.0, -W * 0.36), (0.0, 0.0), (0.0, W * 0.36)], depth), segments, phase=math.pi / segments)
    return t.raise_blocks([[(1 if i % 2 == 0 else 2, i)] for i in range(segments)], depth).done()


def tyre_chevron(segments):
    """A directional tread: V-shaped bars on every other segment, the crown's edges turned back from its middle."""
    slant = 0.55 * 2 * math.pi / segments
    t = Rings(_crown([(0.0, -W * 0.38), (0.0, 0.0), (0.0, W * 0.38)]), segments, turn=[0, slant, 0, slant, 0, 0])
    return t.raise_blocks([[(1, i), (2, i)] for i in range(0, segments, 2)], DEPTH).done()


def tyre_ribs(segments):
    """A highway rib: three ribs round the crown between two V grooves, all cut into the profile."""
    g = DEPTH * 0.8
    t = Rings(_crown([(-DEPTH, -W * 0.38), (-DEPTH, -W * 0.15), (-DEPTH + g, -W * 0.10), (-DEPTH, -W * 0.05),
                      (-DEPTH, W * 0.05), (-DEPTH + g, W * 0.10), (-DEPTH, W * 0.15), (-DEPTH, W * 0.38)]),
              segments)
    return t.done()


def tyre_shoulders(segments):
    """Blocks on both shoulders, the two sides staggered, round a smooth centre band."""
    t = Rings(_crown([(0.0, -W * 0.38), (0.0, -W * 0.16), (0.0, W * 0.16), (0.0, W * 0.38)]), segments)
    blocks = [[(1, i)] if i % 2 == 0 else [(3, i), (4, i)] for i in range(segments)]
    return t.raise_blocks(blocks, DEPTH).done()


def tyre_zigzag(segments):
    """Two wide ribs with a zigzag groove between them."""
    g = DEPTH * 0.8
    zig = W * 0.05

    def dz(ring, i):
        return (zig if i % 2 == 0 else -zig) if 2 <= ring <= 5 else 0.0
    t = Rings(_crown([(-DEPTH, -W * 0.38), (-DEPTH, -W * 0.08), (-DEPTH + g, -W * 0.05), (-DEPTH + g, W * 0.05),
                      (-DEPTH, W * 0.08), (-DEPTH, W * 0.38)]), segments, dz=dz)
    return t.done()


def tyre_mud(segments):
    """Off-road: big deep lugs, staggered, those on the outer side running on over the shoulder."""
    depth = DEPTH * 1.5
    t = Rings(_crown([(0.0, -W * 0.36), (0.0, 0.0), (0.0, W * 0.36)], depth), segments, phase=math.pi / segments)
    blocks = [[(1, i)] if i % 2 == 0 else [(2, i), (3, i)] for i in range(segments)]
    return t.raise_blocks(blocks, depth).done()


# ---- rims: hub face towards +z. Each starts at its flange: the barrel inside the tyre is never seen ----

def rim_steel(m, place):
    """A pressed steel disc: a dish with a ring of vents round a raised hub, and five nuts."""
    segments = 10
    t = Rings([(RIM * 1.04, W * 0.42), (RIM * 0.92, W * 0.38), (RIM * 0.64, W * 0.24), (RIM * 0.46, W * 0.24),
               (RIM * 0.36, W * 0.32), (0.0, W * 0.34)], segments, edge_bands=(0,))
    t.sink([(2, i) for i in range(0, segments, 2)], W * 0.06)
    m.add(t.done(), place, "Wheel")
    m.add(bolt_ring_bm(5, RIM * 0.27, W * 0.33, 0.03, 0.04, phase=2 * math.pi / segments), place, "Wheel")


def rim_spoked(m, place):
    """Six round spokes from a hub to a narrow rim, a dark drum behind them."""
    segments = 12
    ring = Rings([(RIM * 1.04, W * 0.40), (RIM * 0.86, W * 0.34), (RIM * 0.86, -W * 0.05), (0.0, -W * 0.05)],
                 segments, edge_bands=(0,))
    m.add(ring.done(), place, "Wheel")
    hub = Rings([(RIM * 0.24, -W * 0.05), (RIM * 0.24, W * 0.30), (RIM * 0.14, W * 0.38), (0.0, W * 0.38)], 8)
    m.add(hub.done(), place, "Wheel")
    for n in range(6):
        a = 2 * math.pi * (n + 0.5) / 6
        p0 = Vector((RIM * 0.18 * math.cos(a), RIM * 0.18 * math.sin(a), W * 0.26))
        p1 = Vector((RIM * 0.90 * math.cos(a), RIM * 0.90 * math.sin(a), W * 0.18))
        d = p1 - p0
        rot = d.to_track_quat('Z', 'Y').to_matrix().to_4x4()
        m.add(cylinder_bm(0.035, d.length, 4, 0.0, caps=False), place @ Matrix.Translation((p0 + p1) / 2) @ rot,
              "Wheel")


def rim_split(m, place):
    """A two-piece truck rim: a lock ring round the flange, a flat disc and the bolt circle that holds it."""
    segments = 10
    t = Rings([(RIM * 1.04, W * 0.42), (RIM * 0.93, W * 0.36), (RIM * 0.88, W * 0.41), (RIM * 0.80, W * 0.30),
               (RIM * 0.40, W * 0.30), (RIM * 0.30, W * 0.38), (0.0, W * 0.40)], segments, edge_bands=(0, 2))
    m.add(t.done(), place, "Wheel")
    m.add(bolt_ring_bm(6, RIM * 0.62, W * 0.30, 0.03, 0.04, phase=math.pi / 6), place, "Wheel")


def rim_deep(m, place):
    """A deep dish: a wide polished lip and the disc set far back inside it."""
    segments = 12
    t = Rings([(RIM * 1.06, W * 0.46), (RIM * 0.94, W * 0.48), (RIM * 0.90, W * 0.04), (RIM * 0.42, -W * 0.04),
               (RIM * 0.34, W * 0.08), (0.0, W * 0.10)], segments, edge_bands=(0, 1))
    m.add(t.done(), place, "Wheel")
    m.add(bolt_ring_bm(6, RIM * 0.26, W * 0.09, 0.03, 0.04), place, "Wheel")


def rim_star(m, place):
    """A bright five-armed star inside a thin rim, a dark drum behind it."""
    segments = 12
    ring = Rings([(RIM * 1.04, W * 0.42), (RIM * 0.88, W * 0.38), (RIM * 0.87, -W * 0.08), (0.0, -W * 0.08)],
                 segments, edge_bands=(0,))
    m.add(ring.done(), place, "Wheel")
    # the star: five arms that widen to the rim, as one outline (in its own x, y) pressed out along z
    outline = []
    for n in range(5):
        a = 2 * math.pi * n / 5
        for da, r in ((-0.16, RIM * 0.89), (0.16, RIM * 0.89), (math.pi / 5, RIM * 0.30)):
            outline.append((r * math.cos(a + da), r * math.sin(a + da)))
    star = prism_bm(outline, W * 0.16, W * 0.30)  # the outline's (u, v) at (x, u, v), pressed out along x
    uvx_to_xyz = Matrix(((0, 1, 0, 0), (0, 0, 1, 0), (1, 0, 0, 0), (0, 0, 0, 1)))
    m.add(star, place @ uvx_to_xyz, "Wheel")
    hub = Rings([(RIM * 0.22, W * 0.28), (RIM * 0.20, W * 0.36), (RIM * 0.10, W * 0.40), (0.0, W * 0.41)], 8)
    m.add(hub.done(), place, "Wheel")


def rim_beadlock(m, place):
    """Off-road: a heavy beadlock ring clamped on by a circle of bolts, over a plain dish."""
    segments = 10
    t = Rings([(RIM * 1.08, W * 0.40), (RIM * 1.08, W * 0.47), (RIM * 0.86, W * 0.47), (RIM * 0.84, W * 0.36),
               (RIM * 0.50, W * 0.22), (RIM * 0.32, W * 0.30), (0.0, W * 0.32)], segments, edge_bands=(0, 1))
    m.add(t.done(), place, "Wheel")
    m.add(bolt_ring_bm(10, RIM * 0.97, W * 0.47, 0.04, 0.05, phase=math.pi / 10), place, "Wheel")


@dataclass
class Design:
    name: str
    tyre: object
    segments: int
    rim: object
    metallic: float
    roughness: float


DESIGNS = [
    Design("wheel1", tyre_blocks, 12, rim_steel, 0.3, 0.50),
    Design("wheel2", tyre_chevron, 14, rim_spoked, 0.5, 0.35),
    Design("wheel3", tyre_ribs, 12, rim_split, 0.3, 0.50),
    Design("wheel4", tyre_shoulders, 12, rim_deep, 0.6, 0.30),
    Design("wheel5", tyre_zigzag, 12, rim_star, 1.0, 0.12),
    Design("wheel6", tyre_mud, 12, rim_beadlock, 0.4, 0.45),
]


def build(d):
    reset_scene()
    model = Model(d.name.capitalize(), {"Wheel": ((0.80, 0.80, 0.80), d.metallic, d.roughness, 0.0, 1.0)})
    m = Mesh()
    place = axis_matrix('x')  # the lathe's z becomes the axle, the hub face outwards to the right
    m.add(d.tyre(d.segments), place, "Rubber")
    d.rim(m, place)
    model.node("Wheel", m, local=True)
    return model


def main():
    args = arguments()
    for d in DESIGNS:
        if args.names and d.name not in args.names:
            continue
        model = build(d)
        bake_vertex_colours(model.meshes(), distance=0.35)
        # their pictures are the icons (icons.py): the look-over render stands machines on the ground
        export_glb(model, os.path.join(args.out, "wheels", f"{d.name}.glb"))


if __name__ == "__main__":
    main()
