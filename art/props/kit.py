"""What the scenery scripts share on top of the machines' library in art/models/lib: the scenery palette, lumpy
shapes (heaps, rocks, tiers of branches), colour baked into the vertex colours, and the near and far exports.

A prop is drawn many times over a map, so each file is one mesh with one plain white material (two where a lamp
glows): its colours, occlusion and edge light all sit in the vertex colours. A far variant of about a quarter of
the triangles is built by the same function with `far=True`.

    blender -b --factory-startup --python art/props/<family>.py -- --out content/models/props/<map> [NAME ...]
"""

import math
import os
import random
import sys

import bmesh
import bpy
import numpy as np
from mathutils import Matrix, Vector

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "models"))

from lib.bake import bake_vertex_colours  # noqa: E402
from lib.mesh import EDGE_LAYER, Mesh, box_bm, cylinder_bm  # noqa: E402,F401 (Mesh: for the family scripts)
from lib.nodes import Model, reset_scene  # noqa: E402
from lib.output import arguments, export_glb  # noqa: E402

# Scenery colours, linear. Names are the palette a family script paints with; all but "Lamp" end up in vertex colours.
PALETTE = {
    "Orange": (0.92, 0.22, 0.02),
    "White": (0.86, 0.86, 0.84),
    "Yellow": (1.0, 0.54, 0.01),
    "Red": (0.62, 0.04, 0.03),
    "Black": (0.03, 0.03, 0.035),
    "Concrete": (0.50, 0.48, 0.45),
    "Galvanised": (0.46, 0.48, 0.50),
    "Steel": (0.16, 0.17, 0.18),
    "Rust": (0.35, 0.12, 0.05),
    "Gravel": (0.30, 0.27, 0.23),
    "GravelLight": (0.44, 0.40, 0.34),
    "Ore": (0.38, 0.14, 0.06),
    "OreDark": (0.18, 0.08, 0.05),
    "Rock": (0.30, 0.29, 0.27),
    "RockLight": (0.45, 0.43, 0.39),
    "Soil": (0.24, 0.15, 0.08),
    "Grass": (0.13, 0.30, 0.05),
    "Pine": (0.035, 0.16, 0.05),
    "PineLight": (0.06, 0.24, 0.07),
    "Bark": (0.18, 0.09, 0.04),
    "Wood": (0.42, 0.23, 0.09),
    "WoodDark": (0.22, 0.11, 0.04),
    "Plastic": (0.10, 0.42, 0.16),
    "Blue": (0.04, 0.16, 0.48),
    "Window": (0.07, 0.12, 0.17),
    "Sand": (0.78, 0.52, 0.25),
    "SandDark": (0.60, 0.36, 0.15),
    "Mesa": (0.55, 0.21, 0.08),
    "MesaLight": (0.74, 0.38, 0.16),
    "Cactus": (0.09, 0.26, 0.08),
    "CactusLight": (0.18, 0.38, 0.12),
    "Snow": (0.90, 0.93, 0.98),
    "Plaster": (0.80, 0.74, 0.62),
    "Roof": (0.20, 0.10, 0.06),
    "Paint": (0.62, 0.06, 0.03),
    "Rubber": (0.04, 0.04, 0.045),
    "Bag": (0.02, 0.025, 0.03),
    "Cardboard": (0.46, 0.30, 0.14),
}
EMISSIVE = {"Lamp": (1.0, 0.94, 0.75)}

OVERRIDES = {}


def register_palette():
    """Makes the palette's names known as materials; a family script calls it again after adding colours."""
    OVERRIDES.update({name: (colour, 0.0, 0.85, 0.0, 1.0) for name, colour in PALETTE.items()})
    OVERRIDES.update({name: (colour, 0.0, 0.3, 2.0, 1.0) for name, colour in EMISSIVE.items()})


register_palette()

PLAIN = "Prop"  # the one white material that every painted face ends with


# ---- shapes that scenery needs and machines don't ----

def fresh_bm():
    bm = bmesh.new()
    bm.faces.layers.int.new(EDGE_LAYER)
    return bm


def ring_noise(rng, count):
    """A few random sine waves round a circle: smooth lumps that close on themselves."""
    waves = [(rng.randint(2, 5), rng.uniform(0, 2 * math.pi), rng.uniform(0.4, 1.0)) for _ in range(count)]
    total = sum(w for _, _, w in waves)

    def at(a):
        return sum(w * math.sin(k * a + p) for k, p, w in waves) / total
    return at


def heap_bm(radius, height, seed, segments=14, rings=4, lump=0.12, stretch=1.0, peak=0.0, base=False, cone=0.0):
    """A tipped heap: a rounded cone whose rim and flanks wobble. `stretch` lengthens it along y; `peak` (0..1)
    sharpens the top; `cone` (0..1) goes from a dome to straight flanks at the angle a tipped load keeps. Its rim
    sits at z = 0, open below unless `base` (nobody sees under a heap)."""
    rng = random.Random(seed)
    rim = ring_noise(rng, 3)
    flank = [ring_noise(rng, 2) for _ in range(rings)]
    bm = fresh_bm()
    grid = []
    for r in range(rings):
        t = r / rings  # 0 at the rim, towards 1 at the top
        ring = []
        for i in range(segments):
            a = 2 * math.pi * (i + 0.5 * (r % 2)) / segments
            wob = 1.0 + lump * (rim(a) if r == 0 else flank[r](a))
            dome_r = math.cos(t * math.pi / 2) ** (1.0 - 0.6 * peak)
            dome_z = math.sin(t * math.pi / 2) ** (1.0 + peak)
            rr = radius * wob * ((1 - cone) * dome_r + cone * (1 - t))
            z = height * ((1 - cone) * dome_z + cone * t) * (1.0 + 0.5 * lump * flank[r](a + 1.0))
            z = 0.0 if r == 0 else z
            ring.append(bm.verts.new((rr * math.cos(a), rr * stretch * math.sin(a), z)))
        grid.append(ring)
    top = bm.verts.new((rng.uniform(-0.05, 0.05) * radius, 0.0, height))
    for r in range(rings - 1):
        lo, hi = grid[r], grid[r + 1]
        for i in range(segments):
            j = (i + 1) % segments
            if r % 2 == 0:
                bm.faces.new((lo[i], lo[j], hi[i]))
                bm.faces.new((lo[j], hi[j], hi[i]))
            else:
                bm.faces.new((lo[i], lo[j], hi[j]))
                bm.faces.new((lo[i], hi[j], hi[i]))
    last = grid[-1]
    for i in range(segments):
        bm.faces.new((last[i], last[(i + 1) % segments], top))
    if base:
        bm.faces.new(list(reversed(grid[0])))
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    return bm


def rock_bm(size, seed, subdivisions=2, flat_base=0.25, jag=0.22):
    """A faceted stone: an icosphere pushed about by a few planes and noise, its foot cut flat."""
    rng = random.Random(seed)
    bm = fresh_bm()
    bmesh.ops.create_icosphere(bm, subdivisions=subdivisions, radius=1.0)
    cuts = [Vector((rng.uniform(-1, 1), rng.uniform(-1, 1), rng.uniform(-0.2, 1))).normalized() for _ in range(4)]
    lumps = [(Vector((rng.uniform(-1, 1), rng.uniform(-1, 1), rng.uniform(-1, 1))).normalized(), rng.uniform(-1, 1))
             for _ in range(6)]
    for v in bm.verts:
        d = v.co.normalized()
        r = 1.0 + jag * sum(w * max(0.0, d.dot(c)) ** 3 for c, w in lumps)
        for c in cuts:  # a plane face: nothing pokes out beyond 0.8 along c
            r = min(r, 0.82 / max(0.2, d.dot(c)))
        v.co = d * r
    low = -1.0 + 2 * flat_base
    for v in bm.verts:
        v.co.z = max(v.co.z, low)
    bmesh.ops.remove_doubles(bm, verts=bm.verts, dist=1e-4)
    bmesh.ops.dissolve_degenerate(bm, edges=bm.edges, dist=1e-4)
    lo = Vector([min(v.co[k] for v in bm.verts) for k in range(3)])
    hi = Vector([max(v.co[k] for v in bm.verts) for k in range(3)])
    for v in bm.verts:  # fit the box it was asked for, standing on z = 0
        v.co = Vector(((v.co.x - (lo.x + hi.x) / 2) * size[0] / (hi.x - lo.x),
                       (v.co.y - (lo.y + hi.y) / 2) * size[1] / (hi.y - lo.y),
                       (v.co.z - lo.z) * size[2] / (hi.z - lo.z)))
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    return bm


def tier_bm(radius, height, segments, seed=0, droop=0.25, jag=0.18, cap=0.0):
    """One skirt of branches: a cone with a drooping, ragged hem, closed below. With `cap` (0..1) the top part of
    the cone, that share of its height, is painted 1: snow lying on the branches."""
    rng = random.Random(seed)
    bm = fresh_bm()
    hem, under, mid = [], [], []
    for i in range(segments):
        a = 2 * math.pi * (i + rng.uniform(-0.15, 0.15)) / segments
        r = radius * (1.0 + (jag if i % 2 == 0 else -jag * 0.5))
        z = droop * height * (0 if i % 2 == 0 else 0.6)
        hem.append(bm.verts.new((r * math.cos(a), r * math.sin(a), z)))
        under.append(bm.verts.new((r * 0.55 * math.cos(a), r * 0.55 * math.sin(a), height * 0.3)))
        if cap > 0:
            k = 1.0 - cap * rng.uniform(0.8, 1.2)
            mid.append(bm.verts.new((r * k * math.cos(a), r * k * math.sin(a), z + (height - z) * (1 - k))))
    tip = bm.verts.new((0, 0, height))
    for i in range(segments):
        j = (i + 1) % segments
        if cap > 0:
            bm.faces.new((hem[i], hem[j], mid[j], mid[i]))
            bm.faces.new((mid[i], mid[j], tip)).material_index = 1
        else:
            bm.faces.new((hem[i], hem[j], tip))
        bm.faces.new((under[j], hem[j], hem[i], under[i]))
    centre = bm.verts.new((0, 0, height * 0.32))
    for i in range(segments):
        bm.faces.new((under[(i + 1) % segments], under[i], centre))
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    return bm


def box(sx, sy, sz, bevel=0.0):
    """A box round the origin, for placing with a full matrix."""
    return box_bm((sx, sy, sz), bevel, 1)


def sliced_box_bm(size, step=1.0, cuts=None, drop=()):
    """A box round the origin cut into panels about `step` apart, plus cuts at given local coordinates
    (`cuts={'z': [0.3]}`).

    Occlusion is baked at the points of a mesh, so a big wall whose corners hide in a frame would come out dark all
    over; the cuts put points out in the open, and give stripes an edge to be painted to."""
    bm = fresh_bm()
    bmesh.ops.create_cube(bm, size=1.0)
    bmesh.ops.scale(bm, vec=Vector(size), verts=bm.verts)
    cuts = cuts or {}
    for axis, name in enumerate("xyz"):
        half = size[axis] / 2
        length = step[axis] if isinstance(step, (tuple, list)) else step
        count = max(1, int(math.ceil(size[axis] / length))) if length else 1
        planes = [-half + size[axis] * k / count for k in range(1, count)] + list(cuts.get(name, []))
        normal = Vector((0, 0, 0))
        normal[axis] = 1.0
        for c in sorted(set(round(p, 4) for p in planes)):
            if -half + 1e-3 < c < half - 1e-3:
                point = Vector((0, 0, 0))
                point[axis] = c
                geom = list(bm.verts) + list(bm.edges) + list(bm.faces)
                bmesh.ops.bisect_plane(bm, geom=geom, plane_co=point, plane_no=normal)
    if drop:
        bm.normal_update()
        gone = []
        for f in bm.faces:
            for side in drop:
                axis = "xyz".index(side[1])
                sign = 1.0 if side[0] == '+' else -1.0
                if f.normal[axis] * sign > 0.99:
                    gone.append(f)
        bmesh.ops.delete(bm, geom=gone, context='FACES')
    return bm


def tube_bm(radius, length, segments, caps=True):
    """A plain cylinder along z round the origin."""
    return cylinder_bm(radius, length, segments, 0.0, caps)


def strut(m, p0, p1, thickness, material, round_segments=0):
    """A square bar (or, with `round_segments`, a round one) from point p0 to point p1."""
    p0, p1 = Vector(p0), Vector(p1)
    d = p1 - p0
    rot = d.to_track_quat('Z', 'Y').to_matrix().to_4x4()
    if round_segments:
        bm = tube_bm(thickness / 2, d.length, round_segments)
    else:
        bm = box(thickness, thickness, d.length)
    return m.add(bm, Matrix.Translation((p0 + p1) / 2) @ rot, material)


def place(m, bm, material, at=(0, 0, 0), yaw=0.0, scale=None, extra=None):
    """Copies a shape into a mesh at a point, turned by `yaw` degrees about z; faces painted k > 0 take
    extra[k - 1]."""
    mat = Matrix.Translation(at) @ Matrix.Rotation(math.radians(yaw), 4, 'Z')
    if scale is not None:
        mat = mat @ Matrix.Diagonal((*scale, 1.0))
    return m.add(bm, mat, material, extra)


def paint_band(bm, material_index, z0, z1):
    """Repaints the faces whose middle lies between two heights (a stripe, a snow cap)."""
    for f in bm.faces:
        z = f.calc_center_median().z
        if z0 <= z < z1:
            f.material_index = material_index
    return bm


def paint_up(bm, material_index, min_up=0.6):
    """Repaints the faces that look up: snow, grass, dust on top."""
    for f in bm.faces:
        if f.normal.z >= min_up:
            f.material_index = material_index
    return bm


# ---- finishing: colour into the vertex colours, one plain material, export ----

def _paint(obj, shade, corner_slot, face_material, colours):
    """Writes colour times baked shade into "Col"; both are linear, as the game multiplies them."""
    me = obj.data
    names = [m.name for m in face_material]
    base = np.array([colours.get(n, (1, 1, 1)) for n in names], dtype=np.float32)
    col = np.ones((len(me.loops), 4), dtype=np.float32)
    col[:, :3] = np.clip(base[corner_slot] * shade[:, None], 0.0, 1.0)
    me.color_attributes["Col"].data.foreach_set("color", col.ravel())


def _flatten_materials(obj):
    """Keeps the shade of each corner and the slot of its face, then leaves one material (and the lamp)."""
    me = obj.data
    n = len(me.loops)
    col = np.empty(n * 4, dtype=np.float32)
    me.color_attributes["Col"].data.foreach_get("color", col)
    shade = col.reshape(n, 4)[:, 0].copy()
    loop_total = np.empty(len(me.polygons), dtype=np.int32)
    me.polygons.foreach_get("loop_total", loop_total)
    slots = np.empty(len(me.polygons), dtype=np.int32)
    me.polygons.foreach_get("material_index", slots)
    old = list(me.materials)
    corner_slot = np.repeat(slots, loop_total)
    kept = [PLAIN] + sorted({m.name for m in old if m.name in EMISSIVE})
    new_index = np.array([kept.index(m.name) if m.name in EMISSIVE else 0 for m in old], dtype=np.int32)
    me.materials.clear()  # this also sets every face back to slot 0, so the slots are written after it
    for name in kept:
        me.materials.append(plain_material() if name == PLAIN else bpy.data.materials[name])
    me.polygons.foreach_set("material_index", new_index[slots])
    return shade, corner_slot, old


def plain_material():
    mat = bpy.data.materials.get(PLAIN)
    if mat is None:
        mat = bpy.data.materials.new(PLAIN)
        mat.use_nodes = True
        bsdf = mat.node_tree.nodes["Principled BSDF"]
        bsdf.inputs["Base Color"].default_value = (1, 1, 1, 1)
        bsdf.inputs["Roughness"].default_value = 0.85
        # every prop is closed where it can be seen, so the back faces need not be drawn
        mat.use_backface_culling = True
    return mat


def flat_shade(obj):
    """Facets instead of smooth shading: stones and heaps read as low-polygon on purpose."""
    obj.data.polygons.foreach_set("use_smooth", [False] * len(obj.data.polygons))


class Prop:
    """One scenery model: `build(model, far)` fills a Model; `variants` maps a file-name suffix to palette changes."""

    def __init__(self, name, build, ao_distance=1.0, variants=None):
        self.name = name
        self.build = build
        self.ao_distance = ao_distance
        self.variants = variants

    def make(self, out_dir):
        counts = {}
        for far in (False, True):
            reset_scene()
            model = Model(self.name + ("_far" if far else ""), overrides=OVERRIDES)
            self.build(model, far)
            meshes = model.meshes()
            if len(meshes) == 1:
                meshes[0].name = "body"
            bake_vertex_colours(meshes, distance=self.ao_distance, samples=48 if far else 96)
            state = [(o, *_flatten_materials(o)) for o in meshes]
            originals = {o.name: o.data.copy() for o in meshes}
            for suffix, changes in (self.variants or {"": {}}).items():
                colours = dict(PALETTE)
                colours.update(changes)
                for o, shade, corner_slot, old in state:
                    o.data = originals[o.name].copy()
                    _paint(o, shade, corner_slot, old, colours)
                name = self.name + suffix + ("_far" if far else "")
                model.root.name = name
                counts[name] = export_glb(model, os.path.join(out_dir, name + ".glb"))
        return counts


def run(props):
    """The command line of a family script: makes every prop, or those named."""
    args = arguments()
    chosen = [p for p in props if not args.names or p.name in args.names]
    total = {}
    for p in chosen:
        total.update(p.make(args.out))
    for name, tris in total.items():
        print(f"triangles {name}: {tris}")
