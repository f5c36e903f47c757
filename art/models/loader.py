"""The wheel loader: content/models/machines/loader.glb.

    blender -b --factory-startup --python art/models/loader.py -- --out content/models/machines [--renders art/renders]

Build frame: x right, y forward, z up, metres, origin on the ground midway between the axles.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from lib.bake import bake_vertex_colours  # noqa: E402
from lib.mesh import Mesh, thick_polyline  # noqa: E402
from lib.nodes import Model, reset_scene  # noqa: E402
from lib.output import arguments, export_glb, render  # noqa: E402
from lib.parts import (beacon_mesh, driver, exhaust_stack, grille, hydraulic, lamp_box, mirror,  # noqa: E402
                       steering_wheel, steps)
from lib.wheels import WheelSpec, wheel_mesh  # noqa: E402

YELLOW = (1.0, 0.56, 0.02)
OVERRIDES = {
    "Body": (YELLOW, 0.0, 0.40, 0.0, 1.0),
    "Wheel": ((1.0, 0.60, 0.04), 0.2, 0.45, 0.0, 1.0),
}

WHEEL = WheelSpec(radius=0.80, width=0.60, rim_radius=0.46, segments=18, rim_segments=12, lug_depth=0.07, bolts=0,
                  plain_inside=True)
AXLE_Y = 1.55          # front axle at +AXLE_Y, rear at -AXLE_Y
TRACK = 1.02           # wheel centres at x = +-TRACK
ARM_PIVOT = (0.95, 2.05)      # (y, z) of the lift-arm hinge on the front frame
BUCKET_PIVOT = (3.55, 0.55)   # (y, z) of the bucket hinge at the arm's end, bucket resting on the ground
ARM_X = 0.45           # lift arms' centre planes at x = +-ARM_X
LIFT_X = 0.61          # lift cylinders' planes
LIFT_PIN_FRAME = (0.50, 1.10)
LIFT_PIN_ARM = (2.02, 1.20)
TILT_PIN_ARM = (1.90, 1.70)
TILT_PIN_BUCKET = (3.60, 1.10)
SEAT = (0.0, -0.22, 1.84)     # the driver's hip point


def chassis():
    m = Mesh()
    # rear frame, articulation block and front frame
    m.box_span((-0.46, -2.95, 0.55), (0.46, 0.30, 1.18), "Body", bevel=0.05)
    m.box_span((-0.30, 0.25, 0.62), (0.30, 0.70, 1.08), "Steel", bevel=0.03)
    m.box_span((-0.26, 0.62, 0.50), (0.26, 2.55, 1.10), "Body", bevel=0.05)
    # axle housings
    for y in (AXLE_Y, -AXLE_Y):
        m.cylinder(0.17, 1.45, (0, y, WHEEL.radius), "Steel", axis='x', segments=8)
        m.box_span((-0.42, y - 0.22, 0.58), (0.42, y + 0.22, 0.98), "Steel", bevel=0.0)

    # towers carrying the arm hinge
    tower = [(0.55, 0.95), (1.45, 0.95), (1.30, 1.55), (1.12, 2.28), (0.78, 2.30), (0.55, 1.75)]
    m.prism_sym(tower, 0.24, 0.36, "Body", bevel=0.0)
    m.cylinder(0.10, 1.16, (0, ARM_PIVOT[0], ARM_PIVOT[1]), "Steel", axis='x', segments=8)
    # lift-cylinder brackets on the frame sides
    for s in (-1, 1):
        m.box_span((s * 0.26 if s > 0 else -0.70, 0.38, 0.95), (0.70 if s > 0 else -0.26, 0.62, 1.22), "Body",
                   bevel=0.0)
    m.cylinder(0.06, 1.45, (0, LIFT_PIN_FRAME[0], LIFT_PIN_FRAME[1]), "Steel", axis='x', segments=8)

    # engine hood: sloping top, rounded edges
    hood = [(-0.80, 1.12), (-0.80, 2.06), (-0.95, 2.16), (-2.45, 2.12), (-2.95, 1.92), (-3.08, 1.70),
            (-3.08, 1.12)]
    m.prism(hood, -0.64, 0.64, "Body", bevel=0.08, segments=1)
    grille(m, (-0.50, -3.12, 1.24), (0.50, -3.05, 1.74), facing=-1, slats=5)
    for s in (-1, 1):
        for i in range(3):   # side louvres
            y = -2.10 - i * 0.20
            m.box((0.03, 0.08, 0.50), (s * 0.645, y, 1.58), "Black", bevel=0.0)
    # counterweight with the tail lamps
    weight = [(-2.90, 0.52), (-3.22, 0.55), (-3.40, 0.72), (-3.42, 1.10), (-3.28, 1.22), (-2.95, 1.22)]
    m.prism(weight, -1.02, 1.02, "Body", bevel=0.06, segments=1)
    m.box_span((-1.03, -3.36, 0.66), (1.03, -3.20, 0.76), "Black", bevel=0.0)
    for s in (-1, 1):
        lamp_box(m, (s * 0.70, -3.40, 1.00), (0.34, 0.06, 0.14), facing=-1, lens="TailLamp", lenses=2,
                 second_lens="Indicator" if s > 0 else None)
    # exhaust stack (right) and air pre-cleaner (left)
    outlet = exhaust_stack(m, (0.34, -1.45, 2.10), 0.62, radius=0.075)
    m.cylinder(0.09, 0.34, (-0.34, -1.20, 2.28), "Black", axis='z', segments=8)
    m.dome(0.11, 0.08, (-0.34, -1.20, 2.44), "Black", segments=8, rings=2)

    # mudguards: broad flat-topped over the rear wheels, arcs over the front ones
    for s in (-1, 1):
        m.arc_band((s * TRACK, -AXLE_Y, WHEEL.radius), WHEEL.radius + 0.12, WHEEL.width + 0.16, 0.05, 8, 172,
                   "Body", segments=6)
        m.box_span((min(s * 0.62, s * 1.12), -2.30, 1.66), (max(s * 0.62, s * 1.12), -0.80, 1.74), "Body", bevel=0.02)
        m.arc_band((s * TRACK, AXLE_Y, WHEEL.radius), WHEEL.radius + 0.10, WHEEL.width + 0.12, 0.045, 40, 150,
                   "Body", segments=5)
        m.box_span((min(s * 0.26, s * 0.72), AXLE_Y - 0.12, 1.02), (max(s * 0.26, s * 0.72), AXLE_Y + 0.12, 1.12),
                   "Steel", bevel=0.0)
        lamp_box(m, (s * 0.98, AXLE_Y + 0.52, 1.62), (0.18, 0.10, 0.13), facing=1)

    # cab platform, posts, roof and glass
    m.box_span((-0.86, -0.92, 1.18), (0.86, 0.72, 1.40), "Body", bevel=0.04)
    x0, x1, y0, y1, z0, z1 = -0.72, 0.72, -0.82, 0.64, 1.40, 2.98
    for x in (x0, x1):
        for y in (y0, y1):
            m.box_span((x - 0.05, y - 0.05, z0), (x + 0.05, y + 0.05, z1), "Black", bevel=0.0)
        m.box_span((x - 0.04, -0.12, z0), (x + 0.04, -0.04, z1), "Black", bevel=0.0)
    m.box_span((-0.86, -0.98, z1), (0.86, 0.80, 3.16), "Body", bevel=0.07, segments=2)
    m.box_span((-0.68, y1 - 0.02, z0 + 0.05), (0.68, y1 + 0.02, z1 - 0.04), "Glass", bevel=0.0)
    m.box_span((-0.68, y0 - 0.02, z0 + 0.35), (0.68, y0 + 0.02, z1 - 0.04), "Glass", bevel=0.0)
    for x in (x0, x1):
        m.box_span((x - 0.02, y0 + 0.04, z0 + 0.05), (x + 0.02, y1 - 0.04, z1 - 0.04), "Glass", bevel=0.0)
    m.box_span((-0.70, y0 - 0.03, z0), (0.70, y0 + 0.03, z0 + 0.36), "Body", bevel=0.02)
    # inside: seat, dash, steering wheel
    m.box((0.52, 0.50, 0.14), (SEAT[0], SEAT[1] - 0.02, SEAT[2] - 0.10), "Black", bevel=0.0)
    m.box((0.50, 0.12, 0.62), (SEAT[0], SEAT[1] - 0.30, SEAT[2] + 0.26), "Black", bevel=0.0)
    m.box_span((-0.35, -0.55, 1.40), (0.35, -0.20, 1.72), "Steel", bevel=0.0)
    m.box_span((-0.40, 0.36, 1.40), (0.40, 0.60, 2.02), "Black", bevel=0.0)
    steering_wheel(m, (0.0, 0.26, 2.18), radius=0.19, tilt=40, segments=6)
    # roof lamps, front and back
    for s in (-1, 1):
        lamp_box(m, (s * 0.55, 0.82, 3.09), (0.20, 0.10, 0.12), facing=1)
        lamp_box(m, (s * 0.55, -1.00, 3.09), (0.20, 0.10, 0.12), facing=-1)
        mirror(m, (s * 0.77, y1 + 0.02, 2.62), s, arm=0.32, height=0.28, width=0.16)
    # steps up the left side, and a grab rail by the door
    steps(m, -0.86, -0.15, 1.30, 3, width=0.46, rise=0.28, outward=-1)
    m.tube((-0.80, -0.10, 1.50), (-0.80, -0.10, 2.70), 0.022, "Black", segments=6)
    return m, outlet


def arm():
    m = Mesh()
    outline = [(0.78, 2.12), (1.00, 2.27), (2.30, 1.70), (3.55, 0.76), (3.72, 0.50), (3.50, 0.36), (3.30, 0.44),
               (2.15, 1.36), (1.00, 1.85), (0.78, 1.98)]
    m.prism_sym(outline, ARM_X - 0.07, ARM_X + 0.07, "Body", bevel=0.035)
    m.cylinder(0.12, 2 * ARM_X, (0, 2.60, 1.23), "Body", axis='x', segments=8)
    m.cylinder(0.08, 2 * ARM_X, (0, 1.90, 1.62), "Body", axis='x', segments=8)
    # lugs for the bucket cylinder and the lift cylinders
    for s in (-1, 1):
        m.box((0.04, 0.22, 0.26), (s * 0.10, TILT_PIN_ARM[0], TILT_PIN_ARM[1] - 0.05), "Body", bevel=0.0)
        lug = [(LIFT_PIN_ARM[0] - 0.16, 1.48), (LIFT_PIN_ARM[0] + 0.20, 1.38), (LIFT_PIN_ARM[0] + 0.10, 1.12),
               (LIFT_PIN_ARM[0] - 0.10, 1.12)]
        m.prism(lug, min(s * ARM_X, s * (LIFT_X + 0.08)), max(s * ARM_X, s * (LIFT_X + 0.08)), "Body", bevel=0.0)
    m.cylinder(0.05, 0.28, (0, TILT_PIN_ARM[0], TILT_PIN_ARM[1]), "Steel", axis='x', segments=8)
    m.cylinder(0.09, 2 * ARM_X + 0.22, (0, ARM_PIVOT[0], ARM_PIVOT[1]), "Steel", axis='x', segments=8)
    m.cylinder(0.08, 2 * ARM_X + 0.22, (0, BUCKET_PIVOT[0], BUCKET_PIVOT[1]), "Steel", axis='x', segments=8)
    return m


def bucket():
    m = Mesh()
    shell_path = [(4.05, 1.58), (3.76, 1.52), (3.66, 1.24), (3.64, 0.62), (3.72, 0.24), (3.95, 0.07), (4.80, 0.05)]
    m.prism(thick_polyline(shell_path, 0.06), -1.30, 1.30, "Body", bevel=0.02)
    side = [(4.86, 0.05), (3.95, 0.07), (3.72, 0.24), (3.64, 0.62), (3.66, 1.24), (3.76, 1.52), (4.10, 1.60),
            (4.35, 1.15)]
    m.prism_sym(side, 1.28, 1.36, "Body", bevel=0.0)
    # cutting edge and teeth
    m.box_span((-1.30, 4.55, 0.03), (1.30, 4.88, 0.10), "Steel", bevel=0.02)
    tooth = [(4.80, 0.03), (5.10, 0.05), (5.10, 0.10), (4.80, 0.17)]
    for i in range(8):
        x = -1.14 + i * (2.28 / 7)
        m.prism(tooth, x - 0.05, x + 0.05, "Steel", bevel=0.0)
    # top rib and back ribs
    m.box_span((-1.34, 3.74, 1.52), (1.34, 4.16, 1.64), "Body", bevel=0.03)
    for s in (-1, 1):
        rib = [(3.58, 0.30), (3.66, 0.22), (3.66, 1.40), (3.58, 1.32)]
        m.prism(rib, s * 0.75 - 0.04, s * 0.75 + 0.04, "Body", bevel=0.0)
        lug = [(3.42, 0.40), (3.70, 0.30), (3.70, 0.82), (3.50, 0.74)]
        m.prism(lug, min(s * (ARM_X + 0.08), s * (ARM_X + 0.14)), max(s * (ARM_X + 0.08), s * (ARM_X + 0.14)),
                "Body", bevel=0.0)
        m.prism(lug, min(s * (ARM_X - 0.08), s * (ARM_X - 0.14)), max(s * (ARM_X - 0.08), s * (ARM_X - 0.14)),
                "Body", bevel=0.0)
    link = [(3.52, 0.98), (3.70, 0.92), (3.70, 1.30), (3.54, 1.24)]
    for s in (-1, 1):
        m.prism(link, min(s * 0.07, s * 0.11), max(s * 0.07, s * 0.11), "Body", bevel=0.0)
    return m


def build():
    reset_scene()
    model = Model("Loader", OVERRIDES)
    body, outlet = chassis()
    model.node("Chassis", body)

    d = Mesh()
    driver(d, SEAT, hands=(0.0, 0.22, 2.20))
    model.node("Driver", d, origin=SEAT)

    model.node("Arm", arm(), origin=(0, *ARM_PIVOT))
    model.node("Bucket", bucket(), origin=(0, *BUCKET_PIVOT), parent="Arm")

    for side, s in (("L", -1), ("R", 1)):
        hydraulic(model, f"ArmCylinder{side}", f"ArmRod{side}", (s * LIFT_X, *LIFT_PIN_FRAME),
                  (s * LIFT_X, *LIFT_PIN_ARM), barrel_len=1.20, rod_len=1.25, r_barrel=0.085, r_rod=0.05,
                  parent_barrel="root", parent_rod="Arm")
    hydraulic(model, "BucketCylinder", "BucketRod", (0, *TILT_PIN_ARM), (0, *TILT_PIN_BUCKET), barrel_len=1.30,
              rod_len=1.25, r_barrel=0.085, r_rod=0.05, parent_barrel="Arm", parent_rod="Bucket")

    for name, y, s in (("WheelFL", AXLE_Y, -1), ("WheelFR", AXLE_Y, 1), ("WheelRL", -AXLE_Y, -1),
                       ("WheelRR", -AXLE_Y, 1)):
        model.node(name, wheel_mesh(WHEEL, right_side=s > 0), origin=(s * TRACK, y, WHEEL.radius), local=True)

    model.node("Beacon", beacon_mesh(), origin=(-0.55, -0.62, 3.16), local=True)
    model.empty("Exhaust", outlet)
    model.empty("CameraTarget", (0, 0.4, 2.3))
    model.empty("FirstPersonCameraTarget", (SEAT[0], SEAT[1] + 0.08, SEAT[2] + 0.80))
    return model


def main():
    args = arguments()
    model = build()
    bake_vertex_colours(model.meshes(), distance=0.9)
    export_glb(model, os.path.join(args.out, "loader.glb"))
    if args.renders:
        render(model, os.path.join(args.renders, "loader.png"), view=args.view)


if __name__ == "__main__":
    main()
