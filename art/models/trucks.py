"""The eight dump trucks: content/models/machines/truck1.glb .. truck8.glb.

    blender -b --factory-startup --python art/models/trucks.py -- --out content/models/machines [--renders DIR] \
        [truck1 truck3 ...]

Every truck comes from one entry of TRUCKS below; what differs is the outline: the cab (flat-fronted over the
axle, or behind a bonnet), the axles, the wheels and the bed's cross-section. truck8, the mining hauler, has a
builder of its own for its deck, offset cab and canopy bed.

Build frame: x right, y forward, z up, metres, origin on the ground midway between the first and last axle.
"""

import math
import os
import sys
from dataclasses import dataclass, field

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from mathutils import Matrix, Vector  # noqa: E402

from lib.bake import bake_vertex_colours  # noqa: E402
from lib.mesh import Mesh, prism_bm, thick_polyline  # noqa: E402
from lib.nodes import Model, reset_scene  # noqa: E402
from lib.output import arguments, export_glb, render  # noqa: E402
from lib.parts import (driver, exhaust_stack, grille, lamp_box, mirror, steering_wheel,  # noqa: E402
                       telescopic_ram)
from lib.wheels import WheelSpec, wheel_mesh  # noqa: E402


# ---- bed cross-sections: open polylines of (x, z) from the top of the left side, down and round to the right ----

def box_section(w, h):
    return [(-w / 2, h), (-w / 2, 0.12), (-w / 2 + 0.12, 0.0), (w / 2 - 0.12, 0.0), (w / 2, 0.12), (w / 2, h)]


def halfpipe_section(w, h, steps=4):
    rz = min(h * 0.75, w / 2)
    pts = [(-w / 2, h)]
    for i in range(steps + 1):
        a = math.pi + math.pi * i / steps
        pts.append((w / 2 * math.cos(a), rz + rz * math.sin(a)))
    pts.append((w / 2, h))
    return pts


def tapered_section(w, h, floor_w):
    f = floor_w / 2
    return [(-w / 2, h), (-f, 0.10), (-f + 0.10, 0.0), (f - 0.10, 0.0), (f, 0.10), (w / 2, h)]


def mining_section(w, h):
    return [(-w / 2, h), (-w / 2, h * 0.55), (-0.55, 0.14), (0.0, 0.0), (0.55, 0.14), (w / 2, h * 0.55), (w / 2, h)]


@dataclass
class Truck:
    name: str
    cab: str                     # "over": flat front over the axle; "bonnet": cab behind an engine bonnet
    axles: list                  # y of each axle, front first
    steer: int                   # how many front axles steer (they get arcs for mudguards)
    front: WheelSpec
    rear: WheelSpec
    track: float                 # wheel centres at x = +-track (the outer twin, where twinned)
    cab_w: float
    cab_len: float
    cab_h: float                 # roof height above the ground
    front_y: float               # the front face of the cab or bonnet
    bed_section: list
    bed_len: float
    bed_front: float             # y of the bed's headboard
    ribs: int
    tint: tuple                  # a paint for the look-over render only; the file keeps Body light
    bonnet_len: float = 0.0
    bonnet_h: float = 0.0
    high_roof: float = 0.0       # a sleeper roof this much above the cab
    canopy: float = 0.0          # how far the headboard's guard reaches forward over the cab
    stacks: int = 1              # exhaust stacks behind the cab: 1 on the right, 2 both sides
    frame_z: float = 1.0         # top of the chassis rails
    visor: bool = False
    roof_lamps: int = 0
    grille_slats: int = 5
    wheel_tint: tuple = (0.80, 0.80, 0.80)
    extra: dict = field(default_factory=dict)


def road_wheel(radius, width, segments=14, rim=0.58):
    return WheelSpec(radius=radius, width=width, rim_radius=radius * rim, segments=segments, rim_segments=10,
                     lug_depth=radius * 0.045, bolts=0, wrap=False, hub_segments=6, road=True)


TRUCKS = [
    # small two-axle city tipper: short flat-fronted cab, drop-side box bed
    Truck("truck1", "over", axles=[1.55, -1.55], steer=1, front=road_wheel(0.46, 0.28, 16),
          rear=road_wheel(0.46, 0.34, 16), track=0.86, cab_w=2.10, cab_len=1.55, cab_h=2.55, front_y=2.70,
          bed_section=box_section(2.10, 0.62), bed_len=3.30, bed_front=0.85, ribs=4, tint=(0.95, 0.35, 0.04),
          frame_z=0.88, visor=True),
    # three-axle flat front, tall square bed
    Truck("truck2", "over", axles=[2.55, -0.75, -2.10], steer=1, front=road_wheel(0.53, 0.34),
          rear=road_wheel(0.53, 0.36), track=0.98, cab_w=2.40, cab_len=1.85, cab_h=3.10, front_y=3.85,
          bed_section=box_section(2.35, 1.05), bed_len=5.20, bed_front=1.55, ribs=6, tint=(0.10, 0.38, 0.80),
          frame_z=1.05, roof_lamps=4),
    # three-axle with a long square bonnet, twin stacks and a square bed
    Truck("truck3", "bonnet", axles=[3.05, -0.90, -2.25], steer=1, front=road_wheel(0.55, 0.34),
          rear=road_wheel(0.55, 0.38), track=1.00, cab_w=2.30, cab_len=1.70, cab_h=3.05, front_y=4.55,
          bonnet_len=2.00, bonnet_h=1.95, bed_section=box_section(2.40, 1.15), bed_len=4.90, bed_front=0.70,
          ribs=6, tint=(0.78, 0.06, 0.06), frame_z=1.08, stacks=2, grille_slats=7, visor=True),
    # three-axle sleeper cab over the axle with a half-pipe bed
    Truck("truck4", "over", axles=[2.60, -0.80, -2.15], steer=1, front=road_wheel(0.53, 0.34),
          rear=road_wheel(0.53, 0.36), track=0.98, cab_w=2.45, cab_len=2.25, cab_h=3.15, front_y=4.15,
          high_roof=0.55, bed_section=halfpipe_section(2.40, 1.30), bed_len=5.00, bed_front=1.25, ribs=5,
          tint=(0.10, 0.55, 0.25), frame_z=1.05, roof_lamps=3),
    # three-axle short rounded bonnet with a tapered bed
    Truck("truck5", "bonnet", axles=[2.85, -0.85, -2.20], steer=1, front=road_wheel(0.55, 0.36),
          rear=road_wheel(0.55, 0.38), track=1.00, cab_w=2.35, cab_len=1.75, cab_h=3.10, front_y=4.05,
          bonnet_len=1.20, bonnet_h=2.10, bed_section=tapered_section(2.50, 1.20, 1.90), bed_len=5.00,
          bed_front=1.00, ribs=6, tint=(0.95, 0.75, 0.05), frame_z=1.08, canopy=0.45, grille_slats=6),
    # four-axle flat front with two steering axles and a long tall bed
    Truck("truck6", "over", axles=[3.45, 2.05, -1.35, -2.70], steer=2, front=road_wheel(0.53, 0.32, 12),
          rear=road_wheel(0.53, 0.34, 12), track=0.98, cab_w=2.45, cab_len=1.95, cab_h=3.25, front_y=4.60,
          bed_section=box_section(2.45, 1.35), bed_len=6.30, bed_front=2.15, ribs=6, tint=(0.55, 0.56, 0.60),
          frame_z=1.05, visor=True, roof_lamps=5),
    # four-axle heavy with a long bonnet, twin stacks and a half-pipe bed with a cab guard
    Truck("truck7", "bonnet", axles=[3.55, 2.25, -1.30, -2.65], steer=2, front=road_wheel(0.56, 0.34, 12),
          rear=road_wheel(0.56, 0.36, 12), track=1.02, cab_w=2.40, cab_len=1.75, cab_h=3.20, front_y=5.35,
          bonnet_len=2.05, bonnet_h=2.05, bed_section=halfpipe_section(2.50, 1.45), bed_len=6.00,
          bed_front=1.40, ribs=5, tint=(0.30, 0.16, 0.55), frame_z=1.12, canopy=0.40, grille_slats=6,
          high_roof=0.45),
]


def frame_and_bumpers(m, t, rear_y):
    z1 = t.frame_z
    m.box_span((-0.46, rear_y, z1 - 0.30), (-0.34, t.front_y - 0.15, z1), "Steel", bevel=0.0)
    m.box_span((0.34, rear_y, z1 - 0.30), (0.46, t.front_y - 0.15, z1), "Steel", bevel=0.0)
    r = t.front.radius
    for y in t.axles:   # axle beams and hubs behind the wheels
        m.box_span((-t.track + 0.10, y - 0.09, r - 0.09), (t.track - 0.10, y + 0.09, r + 0.09), "Black", bevel=0.0)
    # rear: light bar with the tail lamps and an under-run guard
    w = max(t.cab_w, t.bed_section[-1][0] * 2)
    m.box_span((-w / 2 + 0.05, rear_y - 0.10, z1 - 0.42), (w / 2 - 0.05, rear_y + 0.05, z1 - 0.22), "Black",
               bevel=0.0)
    m.box_span((-w / 2 + 0.20, rear_y - 0.06, 0.48), (w / 2 - 0.20, rear_y + 0.02, 0.62), "Steel", bevel=0.0)
    for s in (-1, 1):
        m.tube((s * 0.4, rear_y - 0.02, 0.55), (s * 0.4, rear_y - 0.02, z1 - 0.30), 0.04, "Steel", segments=4)
        lamp_box(m, (s * (w / 2 - 0.25), rear_y - 0.11, z1 - 0.32), (0.36, 0.05, 0.13), facing=-1,
                 lens="TailLamp", lenses=2, second_lens="Indicator")


def mudguards(m, t):
    r = t.front.radius
    for i, y in enumerate(t.axles):
        spec = t.front if i < t.steer else t.rear
        for s in (-1, 1):
            x = s * t.track
            if i < t.steer and t.cab != "bonnet":   # a bonnet has its own wings over the front wheels
                m.arc_band((x, y, r), spec.radius + 0.08, spec.width + 0.10, 0.035, 20, 160, "Black", segments=4)
    # one flat guard over each side's group of rear wheels
    rear = t.axles[t.steer:]
    y0, y1 = min(rear) - t.rear.radius - 0.1, max(rear) + t.rear.radius + 0.1
    for s in (-1, 1):
        x0, x1 = t.track - t.rear.width / 2 - 0.05, t.track + t.rear.width / 2 + 0.06
        z = 2 * t.rear.radius + 0.08
        m.box_span((min(s * x0, s * x1), y0, z), (max(s * x0, s * x1), y1, z + 0.04), "Black", bevel=0.0)
        m.box_span((min(s * 0.46, s * x0), (y0 + y1) / 2 - 0.06, z - 0.2), (max(s * 0.46, s * x0),
                   (y0 + y1) / 2 + 0.06, z), "Black", bevel=0.0)


def tank_and_box(m, t):
    """Fuel tank on the left, battery box on the right, between the front wheels and the first rear axle."""
    front_gap = t.axles[t.steer - 1] - t.front.radius - 0.15
    rear_gap = t.axles[t.steer] + t.rear.radius + 0.15
    length = min(1.2, front_gap - rear_gap - 0.1)
    y = (front_gap + rear_gap) / 2 if t.cab == "bonnet" else front_gap - length / 2
    z = t.frame_z - 0.42
    m.cylinder(0.30, length, (-0.80, y, z), "Chrome", axis='y', segments=10)
    for dy in (-length * 0.3, length * 0.3):
        m.cylinder(0.31, 0.05, (-0.80, y + dy, z), "Black", axis='y', segments=10, caps=False)
    m.cylinder(0.07, 0.05, (-0.80, y + length * 0.2, z + 0.31), "Black", axis='z', segments=5)
    m.box((0.45, min(0.9, length), 0.50), (0.72, y, z), "Black", bevel=0.0)
    m.box((0.02, min(0.7, length - 0.2), 0.06), (0.955, y, z + 0.1), "Steel", bevel=0.0)


def _pillar(x0, x1, y_low, z_low, y_high, z_high, depth=0.09):
    """A windscreen pillar from the waist up to the roof, leaning back with the windscreen."""
    return prism_bm([(y_low - depth, z_low), (y_low, z_low), (y_high, z_high), (y_high - depth, z_high)], x0, x1)


def side_window(m, x, y0, y1, z0, z1, rake_top=0.0):
    """A side window on the plane x, from y0 (back) to y1 (front), the front edge leaning back by `rake_top`."""
    outward = 1 if x > 0 else -1
    pts = [(x, y0, z0), (x, y1, z0), (x, y1 - rake_top, z1), (x, y0, z1)]
    if outward > 0:
        pts.reverse()
    m.poly(pts, "Glass", both_sides=True)


def cab(m, t):
    """The cab, with its windscreen, side windows, grille, lamps, steps and mirrors. Returns the seat point."""
    hw = t.cab_w / 2
    front = t.front_y - t.bonnet_len
    back = front - t.cab_len
    z0 = t.frame_z + 0.05
    zt = t.cab_h
    belt = z0 + (zt - z0) * 0.42   # where the windows start
    rake = 0.22 if t.cab == "over" else 0.12
    # a solid lower cab up to the waist, then a roof on pillars with glass between, so the driver shows
    lower = [(back, z0), (front - 0.04, z0), (front, z0 + 0.10), (front, belt), (back, belt)]
    m.prism(lower, -hw, hw, "Body", bevel=0.07, segments=1)
    roof_z = zt - 0.16
    roof_front = front - rake * (roof_z - belt) / (zt - belt)
    roof = [(back, roof_z), (roof_front, roof_z), (front - rake, zt), (back, zt)]
    m.prism(roof, -hw, hw, "Body", bevel=0.06, segments=1)
    m.box_span((-hw, back, belt - 0.05), (hw, back + 0.10, roof_z + 0.05), "Body", bevel=0.03)
    door_back = front - 1.10
    for s in (-1, 1):
        x0, x1 = sorted((s * hw, s * (hw - 0.09)))
        m.add(_pillar(x0, x1, front, belt, roof_front, roof_z), Matrix.Identity(4), "Body")
        m.box_span((x0, door_back - 0.05, belt - 0.05), (x1, door_back + 0.05, roof_z + 0.02), "Body", bevel=0.0)
    if t.high_roof:
        roof = [(back, zt - 0.05), (front - rake - 0.25, zt - 0.05), (front - rake - 0.55, zt + t.high_roof),
                (back + 0.05, zt + t.high_roof)]
        m.prism(roof, -hw + 0.04, hw - 0.04, "Body", bevel=0.10, segments=1)

    # windscreen on the raked face, a hair proud of it
    def on_front(f, x):
        z = belt + 0.06 + f * (zt - 0.12 - belt - 0.06)
        y = front - rake * (z - belt) / (zt - belt) + 0.012
        return (x, y, z)

    m.poly([on_front(0, -hw + 0.05), on_front(0, hw - 0.05), on_front(1, hw - 0.05), on_front(1, -hw + 0.05)],
           "Glass", both_sides=True)
    for s in (-1, 1):
        x = s * (hw + 0.006)
        xg = s * (hw - 0.045)
        side_window(m, xg, door_back, front - 0.05, belt, roof_z, rake_top=front - roof_front)
        side_window(m, xg, back + 0.10, door_back, belt, roof_z)
        # door line and handle
        m.box((0.012, 0.03, belt - z0 - 0.2), (x, front - 1.12, (z0 + belt) / 2), "Black", bevel=0.0)
        m.box((0.03, 0.18, 0.04), (x + s * 0.01, front - 0.95, belt - 0.12), "Chrome", bevel=0.0)
        # steps below the door
        for k in range(2):
            zs = z0 - 0.25 - 0.30 * k
            m.box_span((min(s * (hw - 0.30), s * (hw - 0.02)), front - 0.95, zs),
                       (max(s * (hw - 0.30), s * (hw - 0.02)), front - 0.45, zs + 0.05), "Steel", bevel=0.0)
        m.box_span((min(s * (hw - 0.32), s * (hw - 0.28)), front - 0.97, z0 - 0.60),
                   (max(s * (hw - 0.32), s * (hw - 0.28)), front - 0.43, z0), "Black", bevel=0.0)
        mirror(m, (s * (hw - 0.02), front - 0.08, belt + 0.35), s, arm=0.30, height=0.36, width=0.18)
    if t.visor:
        m.box_span((-hw + 0.05, front - rake - 0.05, zt - 0.02), (hw - 0.05, front - rake + 0.22, zt + 0.04),
                   "Black", bevel=0.02)
    for i in range(t.roof_lamps):
        x = -hw * 0.6 + (1.2 * hw) * i / max(1, t.roof_lamps - 1)
        top = zt + (t.high_roof if t.high_roof else 0.0)
        yl = front - rake - (0.6 if t.high_roof else 0.0)
        m.box((0.12, 0.08, 0.07), (x, yl - 0.02, top + 0.03), "Indicator", bevel=0.0)

    if t.cab == "over":
        grille(m, (-hw + 0.35, front - 0.02, z0 + 0.22), (hw - 0.35, front + 0.03, belt - 0.06), facing=1,
               slats=t.grille_slats, frame="Black")
        bumper_z = (t.frame_z - 0.40, t.frame_z + 0.02)
        m.box_span((-hw + 0.02, front - 0.25, bumper_z[0]), (hw - 0.02, front + 0.10, bumper_z[1]), "Steel",
                   bevel=0.04)
        for s in (-1, 1):
            lamp_box(m, (s * (hw - 0.32), front + 0.10, (bumper_z[0] + bumper_z[1]) / 2), (0.38, 0.05, 0.16),
                     facing=1, lenses=2, second_lens="Indicator" if s > 0 else None)
    seat = Vector((-hw * 0.45, front - 0.80, z0 + 0.55))
    # inside: the seat, dash and wheel
    m.box((0.50, 0.50, 0.12), (seat.x, seat.y - 0.02, seat.z - 0.10), "Black", bevel=0.0)
    m.box((0.50, 0.12, 0.70), (seat.x, seat.y - 0.30, seat.z + 0.28), "Black", bevel=0.0)
    m.box_span((-hw + 0.08, front - 0.45, z0 + 0.4), (hw - 0.08, front - 0.12, belt + 0.05), "Black", bevel=0.0)
    steering_wheel(m, (seat.x, seat.y + 0.45, seat.z + 0.40), radius=0.22, tilt=55, segments=6)
    return seat, back


def bonnet(m, t):
    hw = min(t.cab_w / 2 - 0.25, 0.78)
    front = t.front_y
    back = t.front_y - t.bonnet_len
    z0 = t.frame_z - 0.15
    zt = t.bonnet_h
    round_front = t.bonnet_len < 1.5
    if round_front:
        outline = [(back, z0), (front - 0.05, z0), (front, z0 + 0.2), (front, zt - 0.35), (front - 0.25, zt - 0.05),
                   (front - 0.55, zt), (back, zt + 0.08)]
    else:
        outline = [(back, z0), (front, z0), (front, zt - 0.06), (front - 0.12, zt), (back, zt + 0.05)]
    m.prism(outline, -hw, hw, "Body", bevel=0.07, segments=2 if round_front else 1)
    grille_top = zt - (0.40 if round_front else 0.12)
    grille(m, (-hw + 0.12, front - 0.02, z0 + 0.30), (hw - 0.12, front + 0.05, grille_top), facing=1,
           slats=t.grille_slats, frame="Chrome", horizontal=round_front)
    # bumper, fenders and headlamps
    m.box_span((-t.cab_w / 2 + 0.02, front - 0.15, z0 - 0.18), (t.cab_w / 2 - 0.02, front + 0.22, z0 + 0.20),
               "Chrome", bevel=0.05)
    r = t.front.radius
    fw = t.front.width + 0.14
    for s in (-1, 1):
        x = s * t.track
        for y in t.axles[:t.steer]:
            m.arc_band((x, y, r), r + 0.10, fw, 0.05, 0, 180, "Body", segments=5 if t.steer == 1 else 4)
        ylo = min(t.axles[:t.steer]) - r - 0.1
        yhi = max(t.axles[:t.steer]) + r + 0.1
        m.box_span((min(s * hw, s * (t.track - fw / 2)), ylo, 2 * r + 0.05),
                   (max(s * hw, s * (t.track - fw / 2)), yhi, 2 * r + 0.12), "Body", bevel=0.02)
        lamp_box(m, (s * (hw + 0.16), front - 0.30, 2 * r + 0.05), (0.28, 0.18, 0.20), facing=1)
        lamp_box(m, (s * (hw - 0.20), front + 0.23, z0 + 0.02), (0.22, 0.05, 0.12), facing=1, lens="Indicator")
    # air filter and a hood ornament strip
    m.box_span((-0.03, back + 0.1, zt + 0.02), (0.03, front - 0.2, zt + 0.06), "Chrome", bevel=0.0)


def bed(model, t, rear_y):
    """The tipping body with its ribs, headboard, cab guard and tailgate, and the ram that lifts it."""
    floor_z = t.frame_z + 0.16
    front, back = t.bed_front, t.bed_front - t.bed_len
    pivot = Vector((0, back + 0.20, t.frame_z + 0.02))
    section = [(x, z + floor_z) for x, z in t.bed_section]
    thickness = 0.06
    outline = thick_polyline(section, thickness)
    inner = outline[len(section):][::-1]

    m = Mesh()
    m.prism_y(outline, back, front, "Body", bevel=0.0)
    m.prism_y(section, front - 0.08, front, "Body", bevel=0.0)                 # headboard
    top_z = max(z for _, z in section)
    w = section[-1][0] * 2
    for s in (-1, 1):   # top rails
        m.box_span((min(s * (w / 2 - 0.08), s * (w / 2 + 0.05)), back - 0.02, top_z - 0.04),
                   (max(s * (w / 2 - 0.08), s * (w / 2 + 0.05)), front + 0.02, top_z + 0.08), "Body", bevel=0.0)
    # ribs: bands that wrap round the outside of the section
    band = thick_polyline(section, -0.07)
    for i in range(t.ribs):
        y = back + 0.25 + (t.bed_len - 0.5) * i / max(1, t.ribs - 1)
        m.prism_y(band, y - 0.05, y + 0.05, "Body", bevel=0.0)
    # headboard stiffeners and the cab guard
    hb = top_z + 0.12
    for x in (-w * 0.3, 0.0, w * 0.3):
        m.box_span((x - 0.05, front, floor_z + 0.1), (x + 0.05, front + 0.07, hb - 0.02), "Body", bevel=0.0)
    if t.canopy:
        m.box_span((-w / 2 + 0.06, front - 0.05, hb - 0.12), (w / 2 - 0.06, front + t.canopy, hb), "Body",
                   bevel=0.03)
    # sub-frame and hinge
    for s in (-1, 1):
        m.box_span((s * 0.40 - 0.06, back + 0.1, t.frame_z + 0.01), (s * 0.40 + 0.06, front, floor_z),
                   "Steel", bevel=0.0)
    m.cylinder(0.07, 1.0, pivot, "Steel", axis='x', segments=6)
    # tail lamps on the bed's rear corners for the taller beds
    ram_pin = Vector((0, front + 0.16, floor_z + (top_z - floor_z) * 0.62))
    m.box_span((-0.12, front, ram_pin.z - 0.14), (0.12, front + 0.16, ram_pin.z + 0.10), "Steel", bevel=0.0)
    model.node("Bed", m, origin=pivot)

    # tailgate: the inside of the section, hung from its top edge
    g = Mesh()
    gate = [(x, z) for x, z in inner]
    g.prism_y(gate, back - 0.07, back - 0.01, "Body", bevel=0.0)
    for k in (0.3, 0.7):
        zg = floor_z + (top_z - floor_z) * k
        g.box_span((-w / 2 + 0.12, back - 0.12, zg - 0.04), (w / 2 - 0.12, back - 0.06, zg + 0.04), "Body",
                   bevel=0.0)
    for s in (-1, 1):
        g.box_span((s * (w / 2 - 0.25) - 0.04, back - 0.13, floor_z + 0.05), (s * (w / 2 - 0.25) + 0.04,
                   back - 0.06, top_z - 0.05), "Steel", bevel=0.0)
    hinge = Vector((0, back - 0.04, top_z - 0.02))
    model.node("Tailgate", g, origin=hinge, parent="Bed")

    barrel_pin = Vector((0, front + 0.16, t.frame_z - 0.22))
    telescopic_ram(model, "LiftRam", "LiftRod", barrel_pin, ram_pin, 0.12, parent_barrel="root", parent_rod="Bed")
    return top_z + 0.12


def build_road_truck(t):
    model = Model(t.name.capitalize(), {"Wheel": (t.wheel_tint, 0.4, 0.40, 0.0, 1.0)})
    rear_y = t.bed_front - t.bed_len - 0.05
    m = Mesh()
    frame_and_bumpers(m, t, rear_y)
    mudguards(m, t)
    tank_and_box(m, t)
    if t.cab == "bonnet":
        bonnet(m, t)
    seat, cab_back = cab(m, t)
    hw = t.cab_w / 2
    outlets = []
    for s in ((1,) if t.stacks == 1 else (-1, 1)):
        base = (s * (hw - 0.18), cab_back - 0.14, t.frame_z - 0.1)
        top = max(t.cab_h, t.cab_h + t.high_roof) + 0.25
        outlets.append(exhaust_stack(m, base, top - base[2], radius=0.075))
        m.box_span((s * (hw - 0.18) - 0.12, cab_back - 0.24, t.frame_z + 0.2),
                   (s * (hw - 0.18) + 0.12, cab_back - 0.05, t.cab_h - 0.3), "Black", bevel=0.0)
    model.node("Chassis", m)

    d = Mesh()
    driver(d, seat, hands=(seat.x, seat.y + 0.40, seat.z + 0.42))
    model.node("Driver", d, origin=seat)

    top = bed(model, t, rear_y)
    add_wheels(model, t)

    model.empty("Exhaust", outlets[-1])
    middle = (t.axles[0] + t.axles[-1]) / 2
    model.empty("CameraTarget", (0, middle + 0.5, t.cab_h * 0.85))
    model.empty("FirstPersonCameraTarget", (seat.x, seat.y + 0.1, seat.z + 0.80))
    add_park_cube(model, t.front_y + 0.25, rear_y - 0.15, max(t.cab_w, t.bed_section[-1][0] * 2,
                  2 * (t.track + t.rear.width / 2)), max(top, t.cab_h + t.high_roof))
    return model


def add_wheels(model, t):
    for i, y in enumerate(t.axles):
        spec = t.front if i < t.steer else t.rear
        track = t.extra.get("front_track", t.track) if i < t.steer else t.track
        for side, s in (("L", -1), ("R", 1)):
            model.node(f"Wheel{i + 1}{side}", wheel_mesh(spec, right_side=s > 0), origin=(s * track, y, spec.radius),
                       local=True)


def add_park_cube(model, front, back, width, height):
    """A unit cube (-1..1) scaled to the truck's footprint, for the parking check."""
    model.empty("ParkCube", (0, (front + back) / 2, height / 2), scale=(width / 2, (front - back) / 2, height / 2),
                display='CUBE')


# ---- the mining hauler ----

MINING_FRONT = WheelSpec(radius=1.25, width=0.85, rim_radius=0.72, segments=16, rim_segments=10, lug_depth=0.09,
                         bolts=0, hub_segments=6, plain_inside=True)
MINING_REAR = WheelSpec(radius=1.25, width=0.85, rim_radius=0.72, segments=16, rim_segments=10, lug_depth=0.09,
                        bolts=0, hub_segments=6, dual=True, dual_gap=0.06, plain_inside=True)
MINING = Truck("truck8", "mining", axles=[2.25, -2.25], steer=1, front=MINING_FRONT, rear=MINING_REAR, track=1.95,
               cab_w=1.35, cab_len=1.55, cab_h=4.75, front_y=3.85, bed_section=mining_section(4.30, 2.10),
               bed_len=7.00, bed_front=1.55, ribs=4, tint=(0.95, 0.62, 0.05), frame_z=1.70, canopy=2.55,
               extra={"front_track": 1.60})


def build_mining(t):
    model = Model("Truck8", {"Wheel": (t.wheel_tint, 0.4, 0.40, 0.0, 1.0)})
    m = Mesh()
    r = t.front.radius
    fz = t.frame_z
    deck_z = 3.05
    rear_y = t.bed_front - t.bed_len - 0.05
    # frame: two deep rails, axle housings
    m.box_span((-0.62, rear_y + 0.3, fz - 0.65), (-0.40, t.front_y - 0.3, fz), "Steel", bevel=0.03)
    m.box_span((0.40, rear_y + 0.3, fz - 0.65), (0.62, t.front_y - 0.3, fz), "Steel", bevel=0.03)
    m.box_span((-1.10, t.axles[1] - 0.35, r - 0.30), (1.10, t.axles[1] + 0.35, r + 0.30), "Steel", bevel=0.05)
    m.cylinder(0.25, 2 * t.track - 0.6, (0, t.axles[1], r), "Steel", axis='x', segments=8)
    m.box_span((-1.30, t.axles[0] - 0.25, r - 0.20), (1.30, t.axles[0] + 0.25, r + 0.25), "Steel", bevel=0.04)
    # engine housing and radiator at the front
    m.box_span((-0.95, 1.25, fz), (0.95, t.front_y - 0.05, deck_z), "Body", bevel=0.06)
    grille(m, (-0.85, t.front_y - 0.06, fz + 0.15), (0.85, t.front_y + 0.02, deck_z - 0.12), facing=1, slats=5,
           frame="Steel")
    m.box_span((-1.45, t.front_y - 0.25, 0.95), (1.45, t.front_y + 0.25, fz + 0.05), "Steel", bevel=0.06)
    # upper deck over the front wheels with handrails; the cab stands on its left
    m.box_span((-2.10, 1.20, deck_z), (2.10, t.front_y + 0.05, deck_z + 0.12), "Body", bevel=0.04)
    for s in (-1, 1):
        m.arc_band((s * t.extra["front_track"], t.axles[0], r), r + 0.12, t.front.width + 0.20, 0.06, 0, 180,
                   "Body", segments=5)
        m.box_span((min(s * 0.95, s * 2.0), 1.22, r + 0.5), (max(s * 0.95, s * 2.0), 1.35, deck_z), "Body",
                   bevel=0.0)
    # thin rails need no caps: every end is buried in a post, a rail or the deck
    posts_y = t.front_y - 0.05
    for x in (-0.6, 0.35, 1.2, 2.0):
        m.tube((x, posts_y, deck_z + 0.12), (x, posts_y, deck_z + 1.05), 0.03, "Black", segments=4, caps=False)
    m.tube((-0.6, posts_y, deck_z + 1.05), (2.0, posts_y, deck_z + 1.05), 0.03, "Black", segments=4, caps=False)
    m.tube((2.0, posts_y, deck_z + 1.05), (2.0, 1.4, deck_z + 1.05), 0.03, "Black", segments=4, caps=False)
    m.tube((2.0, 1.4, deck_z + 0.12), (2.0, 1.4, deck_z + 1.05), 0.03, "Black", segments=4, caps=False)
    # a stair across the radiator, up to the deck, and a short ladder up to the stair's foot
    y_in, y_out = t.front_y + 0.30, t.front_y + 0.72
    low, high = Vector((-1.60, 0, 1.05)), Vector((0.90, 0, deck_z))
    steps_n = 6
    for k in range(steps_n):
        p = low.lerp(high, (k + 0.5) / steps_n)
        m.box((0.34, y_out - y_in, 0.05), (p.x, (y_in + y_out) / 2, p.z), "Steel", bevel=0.0)
    for y in (y_in, y_out):
        m.tube((low.x - 0.1, y, low.z - 0.1), (high.x + 0.1, y, high.z), 0.045, "Steel", segments=4)
    m.tube((low.x, y_out, low.z + 0.9), (high.x, y_out, high.z + 0.95), 0.03, "Black", segments=4, caps=False)
    for f in (0.0, 0.5, 1.0):
        p = low.lerp(high, f)
        m.tube((p.x, y_out, p.z), (p.x, y_out, p.z + 0.92), 0.03, "Black", segments=4, caps=False)
    for y in (y_in, y_out):
        m.tube((low.x - 0.1, y, 0.35), (low.x - 0.1, y, low.z), 0.03, "Steel", segments=4, caps=False)
    for z in (0.45, 0.75):
        m.box((0.05, y_out - y_in, 0.04), (low.x - 0.1, (y_in + y_out) / 2, z), "Steel", bevel=0.0)
    # headlamps on the deck edge and the bumper
    for s in (-1, 1):
        lamp_box(m, (s * 1.65, t.front_y + 0.07, deck_z - 0.18), (0.45, 0.08, 0.2), facing=1, lenses=2)
        lamp_box(m, (s * 1.05, t.front_y + 0.27, fz - 0.2), (0.22, 0.05, 0.12), facing=1, lens="Indicator")

    # the cab on the left of the deck
    hw = t.cab_w / 2
    cx = -2.05 + hw
    c0, c1 = t.front_y - 0.25 - t.cab_len, t.front_y - 0.25
    z0, zt = deck_z + 0.12, t.cab_h
    belt = z0 + 0.55
    outline = [(c0, z0), (c1, z0), (c1, belt), (c1 - 0.15, zt), (c0, zt)]
    m.prism(outline, cx - hw, cx + hw, "Body", bevel=0.07, segments=1)
    m.poly([(cx - hw + 0.1, c1 + 0.012, belt + 0.05), (cx + hw - 0.1, c1 + 0.012, belt + 0.05),
            (cx + hw - 0.1, c1 - 0.135, zt - 0.1), (cx - hw + 0.1, c1 - 0.135, zt - 0.1)], "Glass")
    for s in (-1, 1):
        side_window(m, cx + s * (hw + 0.006), c0 + 0.15, c1 - 0.1, belt + 0.05, zt - 0.12, rake_top=0.12)
    m.poly([(cx + hw - 0.1, c0 - 0.006, belt + 0.05), (cx - hw + 0.1, c0 - 0.006, belt + 0.05),
            (cx - hw + 0.1, c0 - 0.006, zt - 0.12), (cx + hw - 0.1, c0 - 0.006, zt - 0.12)], "Glass")
    mirror(m, (-2.05, c1 - 0.05, belt + 0.45), -1, arm=0.25, height=0.4, width=0.22)
    mirror(m, (2.05, t.front_y - 0.2, deck_z + 0.5), 1, arm=0.15, height=0.4, width=0.22)
    seat = Vector((cx, c0 + 0.55, z0 + 0.5))
    m.box((0.5, 0.5, 0.12), (seat.x, seat.y - 0.02, seat.z - 0.1), "Black", bevel=0.0)
    m.box((0.5, 0.12, 0.7), (seat.x, seat.y - 0.3, seat.z + 0.28), "Black", bevel=0.0)
    steering_wheel(m, (seat.x, seat.y + 0.45, seat.z + 0.40), radius=0.22, tilt=55, segments=5)
    # air cleaners and the exhaust on the right of the deck
    for x in (0.9, 1.5):
        m.cylinder(0.22, 0.55, (x, 1.85, deck_z + 0.40), "Black", axis='z', segments=6)
    outlet = exhaust_stack(m, (1.8, 2.5, deck_z + 0.1), 1.05, radius=0.11, segments=6)
    # fuel tank (left) and hydraulic tank (right) between the axles
    m.box_span((-1.75, -0.85, fz - 0.55), (-0.70, 0.85, fz + 0.55), "Body", bevel=0.06)
    m.box_span((0.70, -0.85, fz - 0.55), (1.75, 0.85, fz + 0.55), "Steel", bevel=0.06)
    for s in (-1, 1):
        m.box_span((min(s * 1.25, s * 1.76), 0.3, fz + 0.2), (max(s * 1.25, s * 1.76), 0.45, fz + 0.3), "Chrome",
                   bevel=0.0)
    # rear lamps under the bed
    for s in (-1, 1):
        lamp_box(m, (s * 0.9, rear_y + 0.85, fz - 0.2), (0.36, 0.05, 0.14), facing=-1, lens="TailLamp", lenses=2,
                 second_lens="Indicator")
    model.node("Chassis", m)

    d = Mesh()
    driver(d, seat, hands=(seat.x, seat.y + 0.40, seat.z + 0.42))
    model.node("Driver", d, origin=seat)

    # the canopy bed: a V floor between the twin tyres, ribbed sides and a long guard over the cab
    floor_z = 2.72
    front, back = t.bed_front, t.bed_front - t.bed_len
    section = [(x, z + floor_z) for x, z in t.bed_section]
    outline = thick_polyline(section, 0.08)
    inner = outline[len(section):][::-1]
    b = Mesh()
    b.prism_y(outline, back, front, "Body", bevel=0.0)
    b.prism_y(section, front - 0.10, front, "Body", bevel=0.0)
    top_z = max(z for _, z in section)
    # ribs on the flanks only: the V between the twin tyres is out of sight
    bands = [thick_polyline(section[:3], -0.10), thick_polyline(section[-3:], -0.10)]
    for i in range(t.ribs):
        y = back + 0.4 + (t.bed_len - 0.8) * i / max(1, t.ribs - 1)
        for band in bands:
            b.prism_y(band, y - 0.08, y + 0.08, "Body", bevel=0.0)
    w = section[-1][0] * 2
    b.box_span((-w / 2, front - 0.1, top_z - 0.1), (w / 2, front + t.canopy, top_z + 0.05), "Body", bevel=0.04)
    for x in (-w * 0.35, 0.0, w * 0.35):
        b.box_span((x - 0.07, front, floor_z + 0.2), (x + 0.07, front + 0.10, top_z - 0.1), "Body", bevel=0.0)
    for s in (-1, 1):
        b.box_span((s * 0.51 - 0.08, back + 0.5, fz), (s * 0.51 + 0.08, front - 0.5, floor_z + 0.1), "Steel",
                   bevel=0.0)
        b.box_span((min(s * w / 2, s * (w / 2 + 0.1)), back, top_z - 0.06),
                   (max(s * w / 2, s * (w / 2 + 0.1)), front, top_z + 0.05), "Body", bevel=0.0)
    pivot = Vector((0, back + 0.9, fz + 0.05))
    b.cylinder(0.12, 1.3, pivot, "Steel", axis='x', segments=6)
    ram_pin = Vector((0, -0.4, floor_z - 0.05))
    b.box_span((-0.2, ram_pin.y - 0.2, ram_pin.z - 0.1), (0.2, ram_pin.y + 0.2, floor_z + 0.1), "Steel", bevel=0.0)
    model.node("Bed", b, origin=pivot)

    g = Mesh()
    lip = [p for p in inner if p[1] < floor_z + 0.9]
    g.prism_y(lip + [(lip[-1][0], floor_z + 0.9), (lip[0][0], floor_z + 0.9)], back - 0.09, back - 0.01, "Body",
              bevel=0.02)
    hinge = Vector((0, back - 0.05, floor_z + 0.9))
    model.node("Tailgate", g, origin=hinge, parent="Bed")
    telescopic_ram(model, "LiftRam", "LiftRod", (0, 1.05, fz - 0.35), ram_pin, 0.17, parent_barrel="root",
                   parent_rod="Bed")

    add_wheels(model, t)
    model.empty("Exhaust", outlet)
    model.empty("CameraTarget", (0, 0.5, 3.6))
    model.empty("FirstPersonCameraTarget", (seat.x, seat.y + 0.1, seat.z + 0.8))
    add_park_cube(model, t.front_y + 0.7, back - 0.2, 2 * (t.track + t.rear.width / 2 + 0.05), top_z + 0.05)
    return model


ALL = TRUCKS + [MINING]


def main():
    args = arguments()
    wanted = args.names or [t.name for t in ALL]
    for t in ALL:
        if t.name not in wanted:
            continue
        reset_scene()
        model = build_mining(t) if t.cab == "mining" else build_road_truck(t)
        bake_vertex_colours(model.meshes(), distance=0.8 if t.cab != "mining" else 1.4)
        export_glb(model, os.path.join(args.out, f"{t.name}.glb"))
        if args.renders:
            render(model, os.path.join(args.renders, f"{t.name}.png"), view=args.view, tints={"Body": t.tint})


if __name__ == "__main__":
    main()
