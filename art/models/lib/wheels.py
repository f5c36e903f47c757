"""Treaded tyres on dished rims. A wheel is built for the right-hand side (hub face towards +x) around its own
centre; `Mesh.add` with a mirror matrix makes the left one."""

import math

import bmesh
from mathutils import Matrix, Vector

from .mesh import EDGE_LAYER, Mesh, axis_matrix, cylinder_bm, lathe_bm


def tyre_bm(radius, width, rim_radius, segments, lug_depth, shoulder=0.15, wrap=True, plain_inside=False):
    """A tyre about local z, with staggered lugs: left half of the tread on even segments, right half on odd ones,
    each lug wrapping over its shoulder (or, without `wrap`, a road tread with its blocks on the crown only).
    `plain_inside` drops the bulge of the inner sidewall, which faces the chassis."""
    h = radius - rim_radius
    w = width
    inside = [(rim_radius, -w * 0.44)] if plain_inside else [(rim_radius, -w * 0.44), (radius - shoulder * h, -w / 2)]
    profile = inside + [(radius, -w * 0.34), (radius, 0.0), (radius, w * 0.34), (radius - shoulder * h, w / 2),
                        (rim_radius, w * 0.44)]
    first_tread = len(inside) - 1  # the band index of the tread's left half
    bm = lathe_bm(profile, segments, phase=math.pi / segments)
    if lug_depth <= 0:
        return bm
    bm.faces.ensure_lookup_table()
    # lathe_bm makes the faces band by band: band b, segment i is face b * segments + i.
    lugs = []
    for i in range(segments):
        left, right = first_tread + 1, first_tread + 2
        if i % 2 == 0:
            bands = (left - 1, left) if wrap and not plain_inside else (left,)
        else:
            bands = (right, right + 1) if wrap else (right,)
        lugs.append([bm.faces[b * segments + i] for b in bands])
    for faces in lugs:
        ext = bmesh.ops.extrude_face_region(bm, geom=faces)
        verts = [e for e in ext['geom'] if isinstance(e, bmesh.types.BMVert)]
        for v in verts:
            radial = Vector((v.co.x, v.co.y, 0.0)).normalized()
            v.co += radial * lug_depth
        bmesh.ops.delete(bm, geom=faces, context='FACES_ONLY')
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    return bm


def inner_twin_bm(radius, width, rim_radius, segments, lug_depth):
    """The inner tyre of a twin, of which only a strip of crown shows between the outer tyre and the chassis: one
    crown band with a full-width bar on every other segment, and plain cones down to the rim."""
    w = width
    bm = lathe_bm([(rim_radius, -w * 0.44), (radius, -w * 0.34), (radius, w * 0.34), (rim_radius, w * 0.44)], segments,
                  phase=math.pi / segments)
    bm.faces.ensure_lookup_table()
    bars = [bm.faces[segments + i] for i in range(0, segments, 2)]
    for face in bars:
        ext = bmesh.ops.extrude_face_region(bm, geom=[face])
        for v in (e for e in ext['geom'] if isinstance(e, bmesh.types.BMVert)):
            v.co += Vector((v.co.x, v.co.y, 0.0)).normalized() * lug_depth
        bmesh.ops.delete(bm, geom=[face], context='FACES_ONLY')
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    return bm


def rim_bm(rim_radius, width, segments, bolts=6, hub_segments=8, simple=False):
    """A dished rim, closed on both sides, hub face towards +z; material 0 the rim, 1 the chrome hub nut.
    A `simple` rim is a plain dish, for the small wheels of road trucks."""
    w = width
    r = rim_radius
    if simple:
        profile = [(0.0, -w * 0.30), (r, -w * 0.30), (r * 1.04, w * 0.43), (r * 0.40, w * 0.30), (0.0, w * 0.36)]
    else:
        profile = [(0.0, -w * 0.30), (r, -w * 0.30), (r * 1.04, w * 0.43), (r * 0.90, w * 0.38),
                   (r * 0.42, w * 0.27), (r * 0.33, w * 0.36), (0.0, w * 0.36)]
    bm = lathe_bm(profile, segments)
    nut = Mesh()
    for i in range(bolts):  # chunky four-sided nuts: they read as bolts from the camera
        a = 2 * math.pi * i / bolts
        c = (r * 0.25 * math.cos(a), r * 0.25 * math.sin(a), w * 0.36 + r * 0.03)
        nut.add(cylinder_bm(r * 0.05, r * 0.06, 4, 0.0, caps=True), Matrix.Translation(c), "nut")
    nut.add(cylinder_bm(r * 0.13, r * 0.10, hub_segments, 0.0), Matrix.Translation((0, 0, w * 0.36 + r * 0.04)),
            "nut")
    layer = bm.faces.layers.int[EDGE_LAYER]
    src_layer = nut.bm.faces.layers.int[EDGE_LAYER]
    vmap = {v: bm.verts.new(v.co) for v in nut.bm.verts}
    for f in nut.bm.faces:
        nf = bm.faces.new([vmap[v] for v in f.verts])
        nf.material_index = 1
        nf[layer] = f[src_layer]
    nut.bm.free()
    return bm


class WheelSpec:
    def __init__(self, radius, width, rim_radius, segments=20, rim_segments=16, lug_depth=0.04, bolts=6, dual=False,
                 dual_gap=0.04, wrap=True, hub_segments=8, road=False, plain_inside=False):
        self.radius = radius
        self.width = width
        self.rim_radius = rim_radius
        self.segments = segments
        self.rim_segments = rim_segments
        self.lug_depth = lug_depth
        self.bolts = bolts
        self.dual = dual  # twin tyres: the outer one at the given place, the inner one further in
        self.dual_gap = dual_gap
        self.wrap = wrap  # lugs over the shoulders (off-road) or on the crown only (road)
        self.hub_segments = hub_segments
        self.road = road  # a plain inner sidewall and a simple dish: the cheap wheel of a many-axled truck
        self.plain_inside = plain_inside or road


def wheel_mesh(spec, right_side):
    """The wheel around its centre: axle along x, the hub face outwards (to +x on the right side)."""
    m = Mesh()
    side = Matrix.Identity(4) if right_side else Matrix.Scale(-1, 4, (1, 0, 0))
    to_x = axis_matrix('x')
    offsets = [0.0]
    if spec.dual:
        offsets.append(-(spec.width + spec.dual_gap))
    for k, dx in enumerate(offsets):
        place = side @ Matrix.Translation((dx, 0, 0)) @ to_x
        if k == 0:
            m.add(tyre_bm(spec.radius - spec.lug_depth, spec.width, spec.rim_radius, spec.segments, spec.lug_depth,
                          wrap=spec.wrap, plain_inside=spec.plain_inside), place, "Rubber")
        else:
            m.add(inner_twin_bm(spec.radius - spec.lug_depth, spec.width, spec.rim_radius, spec.segments,
                                spec.lug_depth), place, "Rubber")
        if k == 0:
            m.add(rim_bm(spec.rim_radius, spec.width, spec.rim_segments, spec.bolts, spec.hub_segments, spec.road),
                  place, "Wheel", ["Chrome"])
        else:
            # the inner twin shows only its tyre and a plain disc
            disc = lathe_bm([(0.0, -spec.width * 0.3), (spec.rim_radius, -spec.width * 0.3),
                             (spec.rim_radius, spec.width * 0.4), (0.0, spec.width * 0.4)], spec.rim_segments)
            m.add(disc, place, "Wheel")
    return m


# ---- the garage's wheels: one tyre and one rim each, built round local z (hub face towards +z) ----

class Rings:
    """A lathe kept as a grid, so that tread and rim details can pick their faces by band and segment.

    `profile` lists (radius, height) rings; a radius of zero closes that end with a fan. Each ring can be turned by
    its own angle (`turn`, radians: a slanted tread) and its points pushed along z by `dz(ring, segment)`
    (a zigzag groove). Band b runs from ring b to ring b + 1."""

    def __init__(self, profile, segments, phase=0.0, turn=None, dz=None, edge_bands=()):
        self.bm = bmesh.new()
        self.layer = self.bm.faces.layers.int.new(EDGE_LAYER)
        self.segments = segments
        rings = []
        for k, (r, h) in enumerate(profile):
            if r <= 1e-6:
                rings.append([self.bm.verts.new((0.0, 0.0, h))])
                continue
            a0 = phase + (turn[k] if turn else 0.0)
            ring = []
            for i in range(segments):
                a = a0 + 2 * math.pi * i / segments
                ring.append(self.bm.verts.new((r * math.cos(a), r * math.sin(a), h + (dz(k, i) if dz else 0.0))))
            rings.append(ring)
        self.faces = {}
        for b, (lower, upper) in enumerate(zip(rings, rings[1:])):
            for i in range(segments):
                j = (i + 1) % segments
                if len(lower) == 1:
                    f = self.bm.faces.new((lower[0], upper[i], upper[j]))
                elif len(upper) == 1:
                    f = self.bm.faces.new((lower[i], upper[0], lower[j]))
                else:
                    f = self.bm.faces.new((lower[i], upper[i], upper[j], lower[j]))
                f[self.layer] = 1 if b in edge_bands else 0
                self.faces[b, i] = f
        bmesh.ops.recalc_face_normals(self.bm, faces=self.bm.faces)

    def raise_blocks(self, blocks, depth):
        """Tread blocks: each entry, a list of (band, segment) faces, is lifted outwards by `depth` as one block."""
        for cells in blocks:
            faces = [self.faces[c] for c in cells]
            ext = bmesh.ops.extrude_face_region(self.bm, geom=faces)
            for v in (e for e in ext['geom'] if isinstance(e, bmesh.types.BMVert)):
                v.co += Vector((v.co.x, v.co.y, 0.0)).normalized() * depth
            bmesh.ops.delete(self.bm, geom=faces, context='FACES_ONLY')
        return self

    def sink(self, cells, depth):
        """Pockets: each (band, segment) face is pushed in along -z by `depth` (vents in a disc)."""
        for c in cells:
            face = self.faces[c]
            ext = bmesh.ops.extrude_face_region(self.bm, geom=[face])
            for v in (e for e in ext['geom'] if isinstance(e, bmesh.types.BMVert)):
                v.co.z -= depth
            bmesh.ops.delete(self.bm, geom=[face], context='FACES_ONLY')
        return self

    def done(self):
        bmesh.ops.recalc_face_normals(self.bm, faces=self.bm.faces)
        return self.bm


def bolt_ring_bm(count, radius, z, size, height, phase=0.0, flat=False):
    """Bolt heads on a circle in the plane z, standing out along +z: four-sided pyramids, or with `flat` square
    heads with a top. Their feet are open: they sit on the rim."""
    bm = bmesh.new()
    bm.faces.layers.int.new(EDGE_LAYER)
    corners = (0.0, math.pi / 2, math.pi, 1.5 * math.pi)
    for n in range(count):
        a = phase + 2 * math.pi * n / count
        c = Vector((radius * math.cos(a), radius * math.sin(a), z))
        foot = [bm.verts.new(c + Vector((size * math.cos(a + q), size * math.sin(a + q), -0.002))) for q in corners]
        faces = []
        if flat:
            top = [bm.verts.new(c + Vector((0.6 * size * math.cos(a + q), 0.6 * size * math.sin(a + q), height)))
                   for q in corners]
            for k in range(4):
                faces.append(bm.faces.new((foot[k], foot[(k + 1) % 4], top[(k + 1) % 4], top[k])))
            faces.append(bm.faces.new(top))
        else:
            tip = bm.verts.new(c + Vector((0, 0, height)))
            for k in range(4):
                faces.append(bm.faces.new((foot[k], foot[(k + 1) % 4], tip)))
        inside = c + Vector((0, 0, height * 0.3))
        for f in faces:
            f.normal_update()
            if f.normal.dot(f.calc_center_median() - inside) < 0:
                f.normal_flip()
    return bm
