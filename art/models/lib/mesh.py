"""Geometry for one model node, gathered from bevelled boxes, cylinders, lathes and side-profile prisms.

Everything here is written in the *build frame*: x to the machine's right, y forward, z up, one unit one metre,
origin on the ground under the middle of the machine. `nodes.py` turns the build frame into Blender's (front at -Y)
when it makes objects, so that the glTF export faces +Z.
"""

import math

import bmesh
from mathutils import Matrix, Vector

EDGE_LAYER = "edge"  # face flag: 1 on the faces that a bevel made; the bake lightens them


def _fresh():
    bm = bmesh.new()
    bm.faces.layers.int.new(EDGE_LAYER)
    return bm


def _mark_edges(bm, faces):
    layer = bm.faces.layers.int[EDGE_LAYER]
    for f in faces:
        f[layer] = 1


def _bevel(bm, width, segments):
    if width <= 0:
        return
    result = bmesh.ops.bevel(bm, geom=list(bm.edges) + list(bm.verts), offset=width, offset_type='OFFSET',
                             segments=segments, profile=0.5, affect='EDGES', clamp_overlap=True)
    _mark_edges(bm, result['faces'])


def axis_matrix(axis):
    """A rotation that turns local +z into the named axis ('x', 'y', 'z', or '-x' ...)."""
    sign = -1.0 if axis.startswith('-') else 1.0
    a = axis[-1]
    if a == 'z':
        return Matrix.Identity(4) if sign > 0 else Matrix.Rotation(math.pi, 4, 'X')
    if a == 'x':
        return Matrix.Rotation(sign * math.pi / 2, 4, 'Y')
    return Matrix.Rotation(-sign * math.pi / 2, 4, 'X')


def look_rotation_yz(direction):
    """Rotation about x that turns +y into `direction` (which lies in the y-z plane)."""
    return Matrix.Rotation(math.atan2(direction[2], direction[1]), 4, 'X')


# ---- primitives, each a fresh bmesh in its own local frame ----

def box_bm(size, bevel=0.0, segments=1):
    bm = _fresh()
    bmesh.ops.create_cube(bm, size=1.0)
    bmesh.ops.scale(bm, vec=Vector(size), verts=bm.verts)
    _bevel(bm, min(bevel, min(size) * 0.45), segments)
    return bm


def lathe_bm(profile, segments, phase=0.0):
    """Revolves a list of (radius, height) points about local z. A radius of zero closes that end with a fan."""
    bm = _fresh()
    rings = []
    for r, h in profile:
        if r <= 1e-6:
            rings.append([bm.verts.new((0.0, 0.0, h))])
            continue
        ring = []
        for i in range(segments):
            a = phase + 2 * math.pi * i / segments
            ring.append(bm.verts.new((r * math.cos(a), r * math.sin(a), h)))
        rings.append(ring)
    for lower, upper in zip(rings, rings[1:]):
        for i in range(segments):
            j = (i + 1) % segments
            if len(lower) == 1 and len(upper) == 1:
                continue
            if len(lower) == 1:
                bm.faces.new((lower[0], upper[i], upper[j]))
            elif len(upper) == 1:
                bm.faces.new((lower[i], upper[0], lower[j]))
            else:
                bm.faces.new((lower[i], upper[i], upper[j], lower[j]))
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    return bm


def cylinder_bm(radius, length, segments=12, bevel=0.0, caps=True):
    """A cylinder along local z, centred on the origin; the bevel rounds both rims."""
    h = length / 2
    b = min(bevel, radius * 0.4, h * 0.4)
    if b > 0:
        profile = [(radius - b, -h), (radius, -h + b), (radius, h - b), (radius - b, h)]
    else:
        profile = [(radius, -h), (radius, h)]
    if caps:
        profile = [(0.0, -h)] + profile + [(0.0, h)]
    bm = lathe_bm(profile, segments)
    if b > 0:
        layer = bm.faces.layers.int[EDGE_LAYER]
        for f in bm.faces:
            zs = [v.co.z for v in f.verts]
            if len(f.verts) == 4 and (min(zs) < -h + b * 1.01 or max(zs) > h - b * 1.01):
                f[layer] = 1
    return bm


def prism_bm(profile, x0, x1, bevel=0.0, segments=1):
    """A side-view outline, a list of (y, z) points, extruded across x from x0 to x1."""
    bm = _fresh()
    verts = [bm.verts.new((x0, y, z)) for y, z in profile]
    face = bm.faces.new(verts)
    ext = bmesh.ops.extrude_face_region(bm, geom=[face])
    moved = [e for e in ext['geom'] if isinstance(e, bmesh.types.BMVert)]
    bmesh.ops.translate(bm, vec=(x1 - x0, 0, 0), verts=moved)
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    _bevel(bm, bevel, segments)
    return bm


def thick_polyline(points, thickness):
    """A closed outline made from an open polyline of (y, z) points thickened to its left by `thickness`."""
    pts = [Vector(p) for p in points]
    inner = []
    for i, p in enumerate(pts):
        d0 = (p - pts[i - 1]) if i > 0 else (pts[1] - p)
        d1 = (pts[i + 1] - p) if i + 1 < len(pts) else (p - pts[i - 1])
        n0 = Vector((-d0.y, d0.x)).normalized()
        n1 = Vector((-d1.y, d1.x)).normalized()
        n = (n0 + n1).normalized()
        scale = 1.0 / max(0.35, n.dot(n0))
        inner.append(p + n * thickness * scale)
    return [tuple(p) for p in pts] + [tuple(p) for p in reversed(inner)]


def arc_band_bm(radius, width, thickness, a0, a1, segments):
    """A curved strip (a mudguard) about local x: angles in degrees, 0 forward (+y), 90 up."""
    bm = _fresh()
    outer, inner = [], []
    for i in range(segments + 1):
        a = math.radians(a0 + (a1 - a0) * i / segments)
        c, s = math.cos(a), math.sin(a)
        outer.append((radius + thickness) * Vector((0, c, s)))
        inner.append(radius * Vector((0, c, s)))
    hw = width / 2
    grid = []
    for ring in (outer, inner):
        grid.append([bm.verts.new((-hw, p.y, p.z)) for p in ring])
        grid.append([bm.verts.new((hw, p.y, p.z)) for p in ring])
    ol, orr, il, ir = grid
    for i in range(segments):
        bm.faces.new((ol[i], orr[i], orr[i + 1], ol[i + 1]))
        bm.faces.new((il[i + 1], ir[i + 1], ir[i], il[i]))
        bm.faces.new((ol[i + 1], il[i + 1], il[i], ol[i]))
        bm.faces.new((orr[i], ir[i], ir[i + 1], orr[i + 1]))
    for i in (0, segments):
        bm.faces.new((ol[i], il[i], ir[i], orr[i]))
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    return bm


def uv_sphere_bm(radius, segments=8, rings=6, z_scale=1.0):
    profile = []
    for i in range(rings + 1):
        a = math.pi * i / rings
        profile.append((radius * math.sin(a), -radius * math.cos(a) * z_scale))
    return lathe_bm(profile, segments)


def _point_key(co):
    return (round(co.x, 5), round(co.y, 5), round(co.z, 5))


def _canonical_faces(bm):
    """Faces in an order given by their geometry alone. Bevel and extrude hand their faces back in an order that
    changes from run to run, and the exported file would change with it."""
    return sorted(bm.faces, key=lambda f: (_point_key(f.calc_center_median()), len(f.verts),
                                           min(_point_key(v.co) for v in f.verts)))


def _canonical_loop(face):
    verts = list(face.verts)
    k = min(range(len(verts)), key=lambda i: _point_key(verts[i].co))
    return verts[k:] + verts[:k]


class Mesh:
    """Faces for one node, with their materials. Shapes are placed in the build frame."""

    def __init__(self):
        self.bm = _fresh()
        self.materials = []

    def slot(self, material):
        if material not in self.materials:
            self.materials.append(material)
        return self.materials.index(material)

    def add(self, src, matrix, material, extra=None):
        """Copies a primitive in; faces whose material_index is k > 0 take extra[k - 1]."""
        names = [material] + list(extra or [])
        slots = [self.slot(n) for n in names]
        src_edge = src.faces.layers.int[EDGE_LAYER]
        dst_edge = self.bm.faces.layers.int[EDGE_LAYER]
        flip = matrix.to_3x3().determinant() < 0
        vmap = {}

        def vert(v):
            if v not in vmap:
                # rounded to a hundredth of a millimetre: a bevel's last bit can differ from run to run
                co = matrix @ v.co
                vmap[v] = self.bm.verts.new((round(co.x, 5), round(co.y, 5), round(co.z, 5)))
            return vmap[v]

        for f in _canonical_faces(src):
            vs = [vert(v) for v in _canonical_loop(f)]
            if flip:
                vs.reverse()
            nf = self.bm.faces.new(vs)
            nf.material_index = slots[min(f.material_index, len(slots) - 1)]
            nf[dst_edge] = f[src_edge]
            nf.smooth = True
        src.free()
        return self

    # ---- placed shapes ----

    def box(self, size, center, material, bevel=0.03, segments=1, rot=None):
        m = Matrix.Translation(center) @ (rot or Matrix.Identity(4))
        return self.add(box_bm(size, bevel, segments), m, material)

    def box_span(self, lo, hi, material, bevel=0.03, segments=1):
        """A box from corner `lo` to corner `hi`."""
        size = [h - l for l, h in zip(lo, hi)]
        center = [(h + l) / 2 for l, h in zip(lo, hi)]
        return self.box(size, center, material, bevel, segments)

    def cylinder(self, radius, length, center, material, axis='x', segments=12, bevel=0.0, caps=True):
        m = Matrix.Translation(center) @ axis_matrix(axis)
        return self.add(cylinder_bm(radius, length, segments, bevel, caps), m, material)

    def tube(self, p0, p1, radius, material, segments=8, caps=True):
        """A cylinder from point p0 to point p1."""
        p0, p1 = Vector(p0), Vector(p1)
        d = p1 - p0
        rot = d.to_track_quat('Z', 'Y').to_matrix().to_4x4()
        m = Matrix.Translation((p0 + p1) / 2) @ rot
        return self.add(cylinder_bm(radius, d.length, segments, 0.0, caps), m, material)

    def prism(self, profile, x0, x1, material, bevel=0.03, segments=1):
        return self.add(prism_bm(profile, x0, x1, bevel, segments), Matrix.Identity(4), material)

    def prism_sym(self, profile, x_in, x_out, material, bevel=0.03, segments=1):
        """The same side outline on both sides, from |x| = x_in to x_out."""
        self.prism(profile, x_in, x_out, material, bevel, segments)
        return self.prism(profile, -x_out, -x_in, material, bevel, segments)

    def arc_band(self, center, radius, width, thickness, a0, a1, material, segments=6):
        return self.add(arc_band_bm(radius, width, thickness, a0, a1, segments), Matrix.Translation(center), material)

    def sphere(self, radius, center, material, segments=8, rings=6, z_scale=1.0):
        return self.add(uv_sphere_bm(radius, segments, rings, z_scale), Matrix.Translation(center), material)

    def dome(self, radius, height, center, material, segments=10, rings=3):
        """Half a sphere standing on its flat side, closed below."""
        profile = [(0.0, 0.0)]
        for i in range(rings + 1):
            a = (math.pi / 2) * i / rings
            profile.append((radius * math.cos(a), height * math.sin(a)))
        profile[-1] = (0.0, height)
        return self.add(lathe_bm(profile, segments), Matrix.Translation(center), material)

    def quad(self, center, size, material, facing=1):
        """A single flat face (a lamp lens, a pane) in an x-z plane, seen from +y when `facing` is 1, else from -y."""
        c = Vector(center)
        hx, hz = size[0] / 2, size[1] / 2
        corners = [(-hx, -hz), (hx, -hz), (hx, hz), (-hx, hz)]
        if facing < 0:
            corners.reverse()
        bm = _fresh()
        face = bm.faces.new([bm.verts.new((c.x + x, c.y, c.z + z)) for x, z in corners])
        face.normal_update()
        if (face.normal.y > 0) != (facing > 0):
            bmesh.ops.reverse_faces(bm, faces=bm.faces)
        return self.add(bm, Matrix.Identity(4), material)

    def poly(self, points, material, both_sides=False):
        """One flat face through the given points, wound counter-clockwise as seen from its front."""
        bm = _fresh()
        bm.faces.new([bm.verts.new(p) for p in points])
        self.add(bm, Matrix.Identity(4), material)
        if both_sides:
            bm = _fresh()
            bm.faces.new([bm.verts.new(p) for p in reversed(points)])
            self.add(bm, Matrix.Identity(4), material)
        return self

    def prism_y(self, profile, y0, y1, material, bevel=0.0, segments=1):
        """A cross-section, a list of (x, z) points, extruded along y from y0 to y1."""
        turn = Matrix.Rotation(-math.pi / 2, 4, 'Z')  # local (x, u, z) -> (u, -x, z)
        return self.add(prism_bm(profile, -y1, -y0, bevel, segments), turn, material)

    def triangle_count(self):
        return sum(len(f.verts) - 2 for f in self.bm.faces)
