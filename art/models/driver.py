"""The rigged driver: a seated figure in a hi-vis vest with a skeleton and two looping animations, "Idle" (breathing,
looking about) and "Steer" (working the wheel), written straight to content/models/machines/driver.glb; and his
standing workmate, the garage's bystander, with "Idle" and the gestures "CrossArm", "Wave" and "HandOnHips", written
to content/models/machines/bystander.glb.

    scripts/make-assets driver          (or: python3 art/models/driver.py --out content/models/machines)

It writes the glTF itself, with no Blender calls, so that the bind pose and the keys are exactly the numbers below;
make-assets runs it in Blender's Python like the other families. glTF axes as everywhere: +Y up, the front is +Z,
the figure's left is +X. The origin is the seat point, as for the machines' own `Driver` node.

Nodes: Driver (root) over Body (the skinned mesh) and Hips > Spine > Head, Spine > ArmL > ForeArmL and ArmR > ForeArmR.
Each box follows one joint fully: a toy figure bends at its joints, not along its limbs. The bystander has the same
nodes under a root "Bystander", with its origin between the feet.
"""
import json
import math
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from figure import Mesh, add, cross, global_positions, norm, scale, sub  # noqa: E402,F401

COLOURS = {  # linear base colours, as the machines' materials
    "Cloth": (0.10, 0.14, 0.26),
    "Vest": (1.0, 0.36, 0.02),
    "Skin": (0.80, 0.55, 0.40),
    "Helmet": (0.95, 0.95, 0.92),
    "Black": (0.035, 0.035, 0.04),
}

# name, parent, position relative to the parent (the rest pose has no rotations)
JOINTS = [
    ("Hips", None, (0.0, 0.0, 0.0)),
    ("Spine", "Hips", (0.0, 0.12, 0.0)),
    ("Head", "Spine", (0.0, 0.54, 0.0)),
    ("ArmL", "Spine", (0.22, 0.44, 0.0)),
    ("ForeArmL", "ArmL", (0.03, -0.21, 0.16)),
    ("ArmR", "Spine", (-0.22, 0.44, 0.0)),
    ("ForeArmR", "ArmR", (-0.03, -0.21, 0.16)),
]


def build_mesh():
    g = global_positions(JOINTS)
    m = Mesh()
    hips, spine, head = 0, 1, 2
    for side, arm, fore in ((1, 3, 4), (-1, 5, 6)):
        x = side * 0.11
        m.box((x, 0.07, 0.2), (0.15, 0.15, 0.44), "Cloth", hips)  # thigh
        m.box((x, -0.14, 0.40), (0.13, 0.42, 0.14), "Cloth", hips)  # shin
        m.box((x, -0.36, 0.46), (0.13, 0.08, 0.24), "Black", hips)  # boot
        shoulder = g["ArmL" if side > 0 else "ArmR"]
        elbow = g["ForeArmL" if side > 0 else "ForeArmR"]
        hand = (side * 0.2, 0.34, 0.42)
        m.beam(shoulder, elbow, 0.11, "Vest", arm)
        m.beam(elbow, hand, 0.09, "Skin", fore)
    m.box((0, 0.06, 0.0), (0.36, 0.14, 0.26), "Cloth", hips)  # seat of the trousers
    m.box((0, 0.38, -0.02), (0.40, 0.52, 0.24), "Vest", spine)  # torso
    m.box((0, 0.79, 0.0), (0.2, 0.24, 0.22), "Skin", head)
    m.box((0, 0.91, -0.01), (0.27, 0.08, 0.28), "Helmet", head)
    m.box((0, 0.87, 0.12), (0.24, 0.03, 0.08), "Helmet", head)  # the brim shows which way he looks
    return m


def quat(axis, degrees):
    half = math.radians(degrees) / 2
    s = math.sin(half)
    return (axis[0] * s, axis[1] * s, axis[2] * s, math.cos(half))


def quat_mul(a, b):
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return (aw * bx + ax * bw + ay * bz - az * by, aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw, aw * bw - ax * bx - ay * by - az * bz)


X, Y, Z = (1, 0, 0), (0, 1, 0), (0, 0, 1)

# clip -> joint -> [(time, rotation)]
CLIPS = {
    "Idle": {
        "Spine": [(0, quat(X, 0)), (2, quat(X, 2.5)), (4, quat(X, 0))],
        "Head": [(0, quat(Y, 0)), (1, quat(Y, 14)), (2, quat(Y, 0)), (3, quat(Y, -10)), (4, quat(Y, 0))],
    },
    "Steer": {
        "Spine": [(0, quat(Z, 0)), (0.6, quat(Z, -5)), (1.2, quat(Z, 0)), (1.8, quat(Z, 5)), (2.4, quat(Z, 0))],
        "Head": [(0, quat(Y, 0)), (0.6, quat(Y, -12)), (1.2, quat(Y, 0)), (1.8, quat(Y, 12)), (2.4, quat(Y, 0))],
        "ArmL": [(0, quat(X, 0)), (0.6, quat(X, -14)), (1.2, quat(X, 0)), (1.8, quat(X, 14)), (2.4, quat(X, 0))],
        "ArmR": [(0, quat(X, 0)), (0.6, quat(X, 14)), (1.2, quat(X, 0)), (1.8, quat(X, -14)), (2.4, quat(X, 0))],
        "ForeArmL": [(0, quat(X, 0)), (0.6, quat(X, 8)), (1.2, quat(X, 0)), (1.8, quat(X, -8)), (2.4, quat(X, 0))],
        "ForeArmR": [(0, quat(X, 0)), (0.6, quat(X, -8)), (1.2, quat(X, 0)), (1.8, quat(X, 8)), (2.4, quat(X, 0))],
    },
}


# The bystander stands: the same joints, the hips at belt height, the arms hanging straight down at rest.
STANDING_JOINTS = [
    ("Hips", None, (0.0, 0.92, 0.0)),
    ("Spine", "Hips", (0.0, 0.08, 0.0)),
    ("Head", "Spine", (0.0, 0.56, 0.0)),
    ("ArmL", "Spine", (0.25, 0.5, 0.0)),
    ("ForeArmL", "ArmL", (0.0, -0.29, 0.0)),
    ("ArmR", "Spine", (-0.25, 0.5, 0.0)),
    ("ForeArmR", "ArmR", (0.0, -0.29, 0.0)),
]
FOREARM = 0.27  # elbow to fingertips


def build_standing_mesh():
    g = global_positions(STANDING_JOINTS)
    m = Mesh()
    hips, spine, head = 0, 1, 2
    for side, arm, fore in ((1, 3, 4), (-1, 5, 6)):
        x = side * 0.1
        m.box((x, 0.5, 0.0), (0.16, 0.84, 0.18), "Cloth", hips)  # leg
        m.box((x, 0.05, 0.04), (0.17, 0.1, 0.28), "Black", hips)  # boot
        shoulder = g["ArmL" if side > 0 else "ArmR"]
        elbow = g["ForeArmL" if side > 0 else "ForeArmR"]
        m.beam(shoulder, elbow, 0.12, "Vest", arm)
        m.beam(elbow, add(elbow, (0, -FOREARM, 0)), 0.095, "Skin", fore)
    m.box((0, 0.95, 0.0), (0.38, 0.16, 0.24), "Cloth", hips)  # belt and seat
    m.box((0, 1.27, 0.0), (0.42, 0.56, 0.26), "Vest", spine)  # torso
    m.box((0, 1.70, 0.0), (0.22, 0.26, 0.22), "Skin", head)
    m.box((0, 1.85, -0.01), (0.28, 0.08, 0.29), "Helmet", head)
    m.box((0, 1.82, 0.13), (0.25, 0.03, 0.08), "Helmet", head)  # the brim shows which way he looks
    return m


def quat_conj(q):
    return (-q[0], -q[1], -q[2], q[3])


def rotate(q, v):
    p = quat_mul(quat_mul(q, (v[0], v[1], v[2], 0.0)), quat_conj(q))
    return p[:3]


def arc(a, b):
    """The shortest turn that takes direction a onto direction b."""
    a, b = norm(a), norm(b)
    axis = cross(a, b)
    dot = max(-1.0, min(1.0, sum(x * y for x, y in zip(a, b))))
    if math.sqrt(sum(x * x for x in axis)) < 1e-6:
        return (0.0, 0.0, 0.0, 1.0) if dot > 0 else quat(Z, 180)
    return quat(norm(axis), math.degrees(math.acos(dot)))


DOWN = (0, -1, 0)


def arm_keys(upper, fore):
    """Local turns of an arm and its forearm that point them along `upper` and `fore` (model directions)."""
    q_upper = arc(DOWN, upper)
    q_fore = quat_mul(quat_conj(q_upper), arc(DOWN, fore))
    return q_upper, q_fore


def standing_clips():
    def hold(arm, fore, side, upper_dir, fore_dir, length):
        q_upper, q_fore = arm_keys(upper_dir, fore_dir)
        tracks[arm + side] = [(0, q_upper), (length, q_upper)]
        tracks[fore + side] = [(0, q_fore), (length, q_fore)]

    clips = {}
    # Idle: arms down, breathing and looking about.
    clips["Idle"] = {
        "Spine": [(0, quat(X, 0)), (2, quat(X, 2)), (4, quat(X, 0))],
        "Head": [(0, quat(Y, 0)), (1, quat(Y, 18)), (2, quat(Y, 0)), (3, quat(Y, -14)), (4, quat(Y, 0))],
        "ArmL": [(0, quat(Z, 4)), (2, quat(Z, 6)), (4, quat(Z, 4))],
        "ArmR": [(0, quat(Z, -4)), (2, quat(Z, -6)), (4, quat(Z, -4))],
    }
    # Arms folded across the chest, the left forearm over the right.
    tracks = {}
    hold("Arm", "ForeArm", "L", (0.05, -0.72, 0.69), (-0.97, 0.1, 0.2), 4)
    hold("Arm", "ForeArm", "R", (-0.05, -0.78, 0.62), (0.97, 0.16, 0.05), 4)
    tracks["Spine"] = [(0, quat(X, -2)), (2, quat(X, -4)), (4, quat(X, -2))]
    tracks["Head"] = [(0, quat(X, -4)), (2, quat_mul(quat(Y, 10), quat(X, -4))), (4, quat(X, -4))]
    clips["CrossArm"] = tracks
    # Waving: the right arm up and out, the forearm swinging from side to side.
    tracks = {}
    up_r = (-0.6, 0.8, 0.12)
    q_up = arc(DOWN, up_r)
    swing = [quat_mul(quat_conj(q_up), arc(DOWN, d)) for d in ((-0.5, 0.86, 0.12), (0.3, 0.95, 0.12))]
    tracks["ArmR"] = [(0, q_up), (1.4, q_up)]
    tracks["ForeArmR"] = [(0, swing[0]), (0.35, swing[1]), (0.7, swing[0]), (1.05, swing[1]), (1.4, swing[0])]
    tracks["ArmL"] = [(0, quat(Z, 5)), (1.4, quat(Z, 5))]
    tracks["Head"] = [(0, quat(Z, -6)), (0.7, quat(Z, -9)), (1.4, quat(Z, -6))]
    clips["Wave"] = tracks
    # Hands on the hips, elbows out.
    tracks = {}
    hold("Arm", "ForeArm", "L", (0.55, -0.83, -0.05), (-0.64, -0.77, 0.02), 4)
    hold("Arm", "ForeArm", "R", (-0.55, -0.83, -0.05), (0.64, -0.77, 0.02), 4)
    tracks["Spine"] = [(0, quat(X, -3)), (2, quat(X, -5)), (4, quat(X, -3))]
    tracks["Head"] = [(0, quat(Y, 0)), (2, quat(Y, -12)), (4, quat(Y, 0))]
    clips["HandOnHips"] = tracks
    return clips


class Writer:
    def __init__(self):
        self.data = bytearray()
        self.views = []
        self.accessors = []

    def add(self, fmt, rows, kind, component, target=None, minmax=False):
        while len(self.data) % 4:
            self.data.append(0)
        start = len(self.data)
        for row in rows:
            self.data += struct.pack("<" + fmt, *row) if isinstance(row, tuple) else struct.pack("<" + fmt, row)
        view = {"buffer": 0, "byteOffset": start, "byteLength": len(self.data) - start}
        if target:
            view["target"] = target
        self.views.append(view)
        accessor = {"bufferView": len(self.views) - 1, "componentType": component, "count": len(rows), "type": kind}
        if minmax:
            columns = list(zip(*rows))
            accessor["min"] = [min(c) for c in columns]
            accessor["max"] = [max(c) for c in columns]
        self.accessors.append(accessor)
        return len(self.accessors) - 1


def export(path, skeleton, mesh, clips, root):
    g = global_positions(skeleton)
    w = Writer()
    materials, primitives = [], []
    for name in sorted(mesh.parts):
        positions, normals, joints, indices = mesh.parts[name]
        materials.append({"name": name, "pbrMetallicRoughness": {"baseColorFactor": list(COLOURS[name]) + [1.0],
                                                                 "metallicFactor": 0.0, "roughnessFactor": 0.7}})
        primitives.append({
            "attributes": {
                "POSITION": w.add("3f", positions, "VEC3", 5126, 34962, minmax=True),
                "NORMAL": w.add("3f", normals, "VEC3", 5126, 34962),
                "JOINTS_0": w.add("4B", [(j, 0, 0, 0) for j in joints], "VEC4", 5121, 34962),
                "WEIGHTS_0": w.add("4f", [(1.0, 0.0, 0.0, 0.0)] * len(joints), "VEC4", 5126, 34962),
            },
            "indices": w.add("H", indices, "SCALAR", 5123, 34963),
            "material": len(materials) - 1,
        })
    # inverse bind: the rest pose has no rotation, so each is a plain move back from the joint
    inverse = [tuple([1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0] + [-g[n][0], -g[n][1], -g[n][2], 1]) for n, _, _ in skeleton]
    ibm = w.add("16f", inverse, "MAT4", 5126)
    names = [n for n, _, _ in skeleton]
    nodes = [{"name": root, "children": [1, 2]}, {"name": "Body", "mesh": 0, "skin": 0}]
    for name, parent, offset in skeleton:
        nodes.append({"name": name, "translation": list(offset)})
    for name, parent, _ in skeleton:
        if parent:
            nodes[2 + names.index(parent)].setdefault("children", []).append(2 + names.index(name))
    animations = []
    for clip, tracks in clips.items():
        samplers, channels = [], []
        for joint, keys in tracks.items():
            times = w.add("f", [t for t, _ in keys], "SCALAR", 5126, minmax=False)
            w.accessors[times]["min"] = [keys[0][0]]
            w.accessors[times]["max"] = [keys[-1][0]]
            values = w.add("4f", [q for _, q in keys], "VEC4", 5126)
            samplers.append({"input": times, "output": values, "interpolation": "LINEAR"})
            channels.append({"sampler": len(samplers) - 1, "target": {"node": 2 + names.index(joint), "path": "rotation"}})
        animations.append({"name": clip, "samplers": samplers, "channels": channels})
    while len(w.data) % 4:
        w.data.append(0)
    document = {
        "asset": {"version": "2.0", "generator": "haulyard art/models/driver.py"},
        "scene": 0, "scenes": [{"nodes": [0]}], "nodes": nodes,
        "meshes": [{"name": "Body", "primitives": primitives}], "materials": materials,
        "skins": [{"joints": [2 + i for i in range(len(skeleton))], "inverseBindMatrices": ibm, "skeleton": 2}],
        "animations": animations,
        "buffers": [{"byteLength": len(w.data)}], "bufferViews": w.views, "accessors": w.accessors,
    }
    text = json.dumps(document, separators=(",", ":")).encode()
    text += b" " * ((4 - len(text) % 4) % 4)
    body = struct.pack("<II", len(text), 0x4E4F534A) + text + struct.pack("<II", len(w.data), 0x004E4942) + w.data
    with open(path, "wb") as f:
        f.write(struct.pack("<III", 0x46546C67, 2, 12 + len(body)) + body)
    triangles = sum(len(p[3]) // 3 for p in mesh.parts.values())
    print(f"exported {path} ({triangles} triangles, {len(skeleton)} joints, clips {', '.join(clips)})")


def main():
    args = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else sys.argv[1:]
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "models", "machines")
    if "--out" in args:
        out = args[args.index("--out") + 1]
    export(os.path.join(out, "driver.glb"), JOINTS, build_mesh(), CLIPS, "Driver")
    export(os.path.join(out, "bystander.glb"), STANDING_JOINTS, build_standing_mesh(), standing_clips(), "Bystander")


main()
