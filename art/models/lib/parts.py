"""Small parts that every machine has: lamps, mirrors, grilles, steps, exhausts, a beacon, a driver and hydraulic
cylinders. All in the build frame (x right, y forward, z up)."""

import math

from mathutils import Matrix, Vector

from .mesh import Mesh, look_rotation_yz


def lamp_box(m, center, size, facing, lens="Lamp", housing="Black", lenses=1, second_lens=None):
    """A square lamp; `facing` is +1 for a lamp that shines forward, -1 backward. Several lenses share one housing
    side by side (a tail lamp with its indicator: `second_lens` names the last one's material)."""
    sx, sy, sz = size
    m.box((sx, sy, sz), center, housing, bevel=min(sx, sz) * 0.15 if min(sx, sz) > 0.15 else 0.0)
    w = sx * 0.84 / lenses
    for i in range(lenses):
        x = Vector(center).x - sx * 0.42 + w * (i + 0.5)
        c = (x, Vector(center).y + facing * (sy / 2 + 0.004), Vector(center).z)
        mat = second_lens if (second_lens and i == lenses - 1) else lens
        m.quad(c, (w * 0.9, sz * 0.72), mat, facing)


def mirror(m, mount, side, arm=0.35, height=0.32, width=0.18, drop=0.0):
    """A side mirror on a bent arm from `mount`; side is -1 on the left, +1 on the right."""
    mount = Vector(mount)
    elbow = mount + Vector((side * arm, 0.02, 0.05))
    m.tube(mount, elbow, 0.018, "Black", segments=4)
    head = elbow + Vector((side * 0.02, 0.0, -drop))
    m.tube(elbow, head + Vector((0, 0, height * 0.45)), 0.016, "Black", segments=4)
    m.box((width, 0.07, height), head, "Black", bevel=0.0)
    m.quad(head - Vector((0, 0.036, 0)), (width * 0.82, height * 0.86), "Chrome", facing=-1)


def grille(m, lo, hi, facing, slats=5, frame="Chrome", slat="Black", horizontal=True):
    """A grille in the plane y = lo.y .. hi.y with slats; `facing` +1 for a front grille, -1 for a rear one."""
    lo, hi = Vector(lo), Vector(hi)
    m.box_span(lo, hi, frame, bevel=0.015)
    depth = hi.y - lo.y
    inset_y = (hi.y if facing > 0 else lo.y)
    w = hi.x - lo.x
    h = hi.z - lo.z
    back = inset_y - facing * depth * 0.3
    m.box((w * 0.86, 0.02, h * 0.8), (0.5 * (lo.x + hi.x), back, 0.5 * (lo.z + hi.z)), "Black", bevel=0.0)
    for i in range(slats):
        if horizontal:
            z = lo.z + h * (0.18 + 0.64 * i / max(1, slats - 1))
            m.box((w * 0.84, 0.05, h * 0.06), ((lo.x + hi.x) / 2, inset_y - facing * 0.02, z), slat, bevel=0.0)
        else:
            x = lo.x + w * (0.12 + 0.76 * i / max(1, slats - 1))
            m.box((w * 0.035, 0.05, h * 0.8), (x, inset_y - facing * 0.02, (lo.z + hi.z) / 2), slat, bevel=0.0)


def steps(m, x, y, z_top, count, width=0.42, rise=0.32, material="Steel", rails=True, outward=1):
    """A ladder of treads hanging from z_top at side position x; `outward` is the sign of x towards the outside."""
    for i in range(count):
        z = z_top - rise * (i + 1)
        m.box((0.22, width, 0.04), (x - outward * 0.02, y, z), material, bevel=0.0)
    if rails:
        bottom = z_top - rise * count - 0.05
        for dy in (-width / 2 - 0.02, width / 2 + 0.02):
            m.box((0.24, 0.035, z_top - bottom), (x - outward * 0.02, y + dy, (z_top + bottom) / 2), material,
                  bevel=0.0)


def exhaust_stack(m, base, height, radius=0.07, material="Chrome", cap="Black", segments=8):
    """A vertical pipe from `base`; returns the outlet point."""
    base = Vector(base)
    top = base + Vector((0, 0, height))
    m.cylinder(radius, height, base + Vector((0, 0, height / 2)), material, axis='z', segments=segments)
    m.cylinder(radius * 1.25, 0.06, base + Vector((0, 0, 0.05)), cap, axis='z', segments=segments)
    return top


def beacon_mesh(radius=0.11, height=0.16):
    """A rotating beacon around its own base (the node origin)."""
    m = Mesh()
    m.cylinder(radius * 1.15, 0.05, (0, 0, 0.025), "Black", axis='z', segments=8)
    m.dome(radius, height, (0, 0, 0.05), "Beacon", segments=8, rings=3)
    return m


def driver(m, hip, scale=1.0, hands=None):
    """A seated driver facing forward; `hip` is the seat point. `hands`, if given, is where both hands rest."""
    hip = Vector(hip)
    s = scale

    def at(x, y, z):
        return hip + Vector((x, y, z)) * s

    # legs: thighs forward, shins down
    for side in (-1, 1):
        m.box((0.15 * s, 0.44 * s, 0.15 * s), at(side * 0.11, 0.2, 0.06), "Cloth", bevel=0.0)
        m.box((0.13 * s, 0.14 * s, 0.42 * s), at(side * 0.11, 0.40, -0.14), "Cloth", bevel=0.0)
        m.box((0.13 * s, 0.24 * s, 0.08 * s), at(side * 0.11, 0.46, -0.36), "Black", bevel=0.0)
    # torso and head
    m.box((0.40 * s, 0.24 * s, 0.52 * s), at(0, -0.02, 0.38), "Vest", bevel=0.0)
    m.sphere(0.12 * s, at(0, 0.0, 0.79), "Skin", segments=8, rings=5, z_scale=1.12)
    m.dome(0.15 * s, 0.11 * s, at(0, -0.005, 0.84), "Helmet", segments=8, rings=2)
    # arms reaching forward to the wheel
    for side in (-1, 1):
        shoulder = at(side * 0.22, 0.0, 0.56)
        hand = Vector(hands) + Vector((side * 0.16 * s, 0, 0)) if hands else at(side * 0.2, 0.42, 0.34)
        elbow = shoulder.lerp(hand, 0.5) + Vector((side * 0.04, -0.05, -0.10)) * s
        m.tube(shoulder, elbow, 0.055 * s, "Vest", segments=4)
        m.tube(elbow, hand, 0.048 * s, "Skin", segments=4)


def steering_wheel(m, center, radius=0.19, tilt=35, segments=8):
    """A steering wheel leaning back by `tilt` degrees, with its column."""
    c = Vector(center)
    rot = Matrix.Rotation(math.radians(90 - tilt), 4, 'X')
    seg = segments
    pts = [c + (rot @ Vector((radius * math.cos(2 * math.pi * i / seg), radius * math.sin(2 * math.pi * i / seg),
                              0))) for i in range(seg)]
    for i in range(seg):
        m.tube(pts[i], pts[(i + 1) % seg], 0.018, "Black", segments=4, caps=False)
    down = rot @ Vector((0, 0, -1))
    m.tube(c, c + down * 0.45, 0.03, "Black", segments=5)


def hydraulic(model, name_barrel, name_rod, pin_a, pin_b, barrel_len, rod_len, r_barrel, r_rod, parent_barrel,
              parent_rod, paint="Body", segments=8):
    """A hydraulic cylinder between two pins: the barrel node sits on pin A, the rod node on pin B, and each runs
    along its own local +y (glTF +Z) towards the other pin, so the engine aims each at the other pin to follow."""
    a, b = Vector(pin_a), Vector(pin_b)
    d = b - a
    r_a = look_rotation_yz(d)
    r_b = look_rotation_yz(-d)

    barrel = Mesh()
    barrel.cylinder(r_barrel * 0.9, r_barrel * 1.5, (0, 0, 0), "Steel", axis='x', segments=8)
    barrel.cylinder(r_barrel, barrel_len - r_barrel, (0, (barrel_len + r_barrel) / 2, 0), paint, axis='y',
                    segments=segments)
    barrel.cylinder(r_barrel * 0.8, 0.05, (0, barrel_len + 0.02, 0), "Steel", axis='y', segments=segments,
                    caps=False)
    model.node(name_barrel, barrel, origin=a, parent=parent_barrel, rot=r_a, local=True)

    rod = Mesh()
    rod.cylinder(r_rod * 1.5, r_rod * 1.9, (0, 0, 0), "Steel", axis='x', segments=8)
    rod.cylinder(r_rod, rod_len, (0, rod_len / 2 + r_rod * 0.5, 0), "Chrome", axis='y', segments=6)
    model.node(name_rod, rod, origin=b, parent=parent_rod, rot=r_b, local=True)
    return d.length


def telescopic_ram(model, name_barrel, name_rod, pin_a, pin_b, r_barrel, parent_barrel, parent_rod, stages=3,
                   paint="Steel", segments=6):
    """A tipper's telescopic ram. The barrel sits on pin A, the rod on pin B; both run along local +y (glTF +Z)
    towards the other pin. At rest the rod reaches exactly from B to A, so the engine can scale it along its axis by
    (pin distance / rest distance) and keep both ends on their pins; its stages then slide out of the barrel."""
    a, b = Vector(pin_a), Vector(pin_b)
    d = b - a
    rest = d.length
    barrel_len = rest * 0.82

    barrel = Mesh()
    barrel.cylinder(r_barrel * 0.7, r_barrel * 2.2, (0, 0, 0), "Steel", axis='x', segments=6)
    barrel.cylinder(r_barrel, barrel_len - r_barrel, (0, (barrel_len + r_barrel) / 2, 0), paint, axis='y',
                    segments=segments)
    barrel.cylinder(r_barrel * 1.12, 0.06, (0, barrel_len - 0.03, 0), "Steel", axis='y', segments=segments,
                    caps=False)
    model.node(name_barrel, barrel, origin=a, parent=parent_barrel, rot=look_rotation_yz(d), local=True)

    rod = Mesh()
    rod.cylinder(r_barrel * 0.55, r_barrel * 2.0, (0, 0, 0), "Steel", axis='x', segments=6)
    for i in range(stages):
        r = r_barrel * (0.55 + 0.3 * i / max(1, stages - 1))
        y0, y1 = rest * i / stages, rest * (i + 1) / stages
        rod.cylinder(r, y1 - y0, (0, (y0 + y1) / 2, 0), "Chrome", axis='y', segments=segments, caps=(i == 0))
    model.node(name_rod, rod, origin=b, parent=parent_rod, rot=look_rotation_yz(-d), local=True)
    return rest
