"""The bus passenger: a standing figure in everyday clothes with a skeleton and three looping animations, "dance"
(swaying, arms up and down), "IdleWalk" (a walk on the flat) and "UphillWalk" (a high-stepping climb up the bus steps),
written straight to content/models/people/passenger.glb. A crowd differs by the colour a renderer gives the
material "Coat".

    python3 art/models/passenger.py          (or: --out DIR)

Like the driver, it writes the glTF itself, so that the bind pose and the keys are exactly the numbers below. glTF
axes as everywhere: +Y up, the front is +Z, the figure's left is +X. The origin is on the ground between the feet.

Nodes: Passenger (root) over Body (the skinned mesh) and Hips > Spine > Head, Spine > ArmL > ForeArmL,
Spine > ArmR > ForeArmR, Hips > LegL > ShinL and Hips > LegR > ShinR. Each box follows one joint fully.
"""
import json
import math
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from figure import Mesh, add, cross, global_positions, norm, scale, sub  # noqa: E402,F401

COLOURS = {  # linear base colours
    "Coat": (0.55, 0.08, 0.06),
    "Trousers": (0.12, 0.13, 0.18),
    "Skin": (0.80, 0.55, 0.40),
    "Hair": (0.10, 0.06, 0.03),
    "Black": (0.035, 0.035, 0.04),
}

# name, parent, position relative to the parent (the rest pose has no rotations)
JOINTS = [
    ("Hips", None, (0.0, 0.92, 0.0)),
    ("Spine", "Hips", (0.0, 0.1, 0.0)),
    ("Head", "Spine", (0.0, 0.52, 0.0)),
    ("ArmL", "Spine", (0.22, 0.46, 0.0)),
    ("ForeArmL", "ArmL", (0.02, -0.28, 0.0)),
    ("ArmR", "Spine", (-0.22, 0.46, 0.0)),
    ("ForeArmR", "ArmR", (-0.02, -0.28, 0.0)),
    ("LegL", "Hips", (0.1, -0.02, 0.0)),
    ("ShinL", "LegL", (0.0, -0.44, 0.0)),
    ("LegR", "Hips", (-0.1, -0.02, 0.0)),
    ("ShinR", "LegR", (0.0, -0.44, 0.0)),
]
INDEX = {name: i for i, (name, _, _) in enumerate(JOINTS)}


def build_mesh():
    g = global_positions(JOINTS)
    m = Mesh()
    for side, leg, shin, arm, fore in ((1, "LegL", "ShinL", "ArmL", "ForeArmL"), (-1, "LegR", "ShinR", "ArmR", "ForeArmR")):
        x = side * 0.1
        m.box((x, 0.7, 0.0), (0.15, 0.44, 0.17), "Trousers", INDEX[leg])  # thigh
        m.box((x, 0.27, 0.0), (0.13, 0.44, 0.15), "Trousers", INDEX[shin])  # shin
        m.box((x, 0.04, 0.05), (0.13, 0.08, 0.26), "Black", INDEX[shin])  # shoe
        shoulder, elbow = g[arm], g[fore]
        hand = add(elbow, (side * 0.01, -0.26, 0.0))
        m.beam(shoulder, elbow, 0.11, "Coat", INDEX[arm])
        m.beam(elbow, hand, 0.09, "Coat", INDEX[fore])
        m.box(add(hand, (0, -0.04, 0)), (0.08, 0.09, 0.08), "Skin", INDEX[fore])
    m.box((0, 0.95, 0.0), (0.34, 0.16, 0.2), "Trousers", INDEX["Hips"])
    m.box((0, 1.27, 0.0), (0.4, 0.52, 0.24), "Coat", INDEX["Spine"])  # torso
    m.box((0, 1.66, 0.0), (0.2, 0.24, 0.22), "Skin", INDEX["Head"])
    m.box((0, 1.8, -0.02), (0.22, 0.06, 0.24), "Hair", INDEX["Head"])
    m.box((0, 1.7, -0.1), (0.22, 0.16, 0.05), "Hair", INDEX["Head"])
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


def swing(period, amplitude, axis, phase=0.0, steps=4):
    """A loop of `steps` keys over `period` seconds swinging `amplitude` degrees each way about `axis`."""
    return [(period * i / steps, quat(axis, amplitude * math.sin(2 * math.pi * (i / steps + phase))))
            for i in range(steps + 1)]


# clip -> joint -> [(time, rotation)]
CLIPS = {
    "dance": {
        "Spine": swing(1.0, 9, Z),
        "Head": swing(0.5, 12, Z, 0.25),
        "ArmL": [(0, quat(Z, 150)), (0.25, quat(Z, 120)), (0.5, quat(Z, 150)), (0.75, quat(Z, 120)), (1.0, quat(Z, 150))],
        "ArmR": [(0, quat(Z, -120)), (0.25, quat(Z, -150)), (0.5, quat(Z, -120)), (0.75, quat(Z, -150)),
                 (1.0, quat(Z, -120))],
        "ForeArmL": swing(0.5, 25, Z),
        "ForeArmR": swing(0.5, 25, Z, 0.5),
        "LegL": swing(1.0, 8, X),
        "LegR": swing(1.0, 8, X, 0.5),
        "ShinL": [(0, quat(X, 0)), (0.5, quat(X, 20)), (1.0, quat(X, 0))],
        "ShinR": [(0, quat(X, 20)), (0.5, quat(X, 0)), (1.0, quat(X, 20))],
    },
    "IdleWalk": {
        "LegL": swing(1.0, 26, X),
        "LegR": swing(1.0, 26, X, 0.5),
        "ShinL": [(0, quat(X, 0)), (0.25, quat(X, 0)), (0.5, quat(X, 30)), (0.75, quat(X, 10)), (1.0, quat(X, 0))],
        "ShinR": [(0, quat(X, 30)), (0.25, quat(X, 10)), (0.5, quat(X, 0)), (0.75, quat(X, 0)), (1.0, quat(X, 30))],
        "ArmL": swing(1.0, 20, X, 0.5),
        "ArmR": swing(1.0, 20, X),
        "Spine": swing(0.5, 2, X),
    },
    "UphillWalk": {
        "LegL": [(0, quat(X, -10)), (0.4, quat(X, -55)), (0.8, quat(X, -10))],
        "LegR": [(0, quat(X, -55)), (0.4, quat(X, -10)), (0.8, quat(X, -55))],
        "ShinL": [(0, quat(X, 15)), (0.4, quat(X, 70)), (0.8, quat(X, 15))],
        "ShinR": [(0, quat(X, 70)), (0.4, quat(X, 15)), (0.8, quat(X, 70))],
        "Spine": [(0, quat(X, 12)), (0.8, quat(X, 12))],
        "ArmL": swing(0.8, 25, X, 0.5),
        "ArmR": swing(0.8, 25, X),
    },
}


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


def export(path):
    g = global_positions(JOINTS)
    mesh = build_mesh()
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
    inverse = [tuple([1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0] + [-g[n][0], -g[n][1], -g[n][2], 1]) for n, _, _ in JOINTS]
    ibm = w.add("16f", inverse, "MAT4", 5126)
    names = [n for n, _, _ in JOINTS]
    nodes = [{"name": "Passenger", "children": [1, 2]}, {"name": "Body", "mesh": 0, "skin": 0}]
    for name, parent, offset in JOINTS:
        nodes.append({"name": name, "translation": list(offset)})
    for name, parent, _ in JOINTS:
        if parent:
            nodes[2 + names.index(parent)].setdefault("children", []).append(2 + names.index(name))
    animations = []
    for clip, tracks in CLIPS.items():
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
        "asset": {"version": "2.0", "generator": "haulyard art/models/passenger.py"},
        "scene": 0, "scenes": [{"nodes": [0]}], "nodes": nodes,
        "meshes": [{"name": "Body", "primitives": primitives}], "materials": materials,
        "skins": [{"joints": [2 + i for i in range(len(JOINTS))], "inverseBindMatrices": ibm, "skeleton": 2}],
        "animations": animations,
        "buffers": [{"byteLength": len(w.data)}], "bufferViews": w.views, "accessors": w.accessors,
    }
    text = json.dumps(document, separators=(",", ":")).encode()
    text += b" " * ((4 - len(text) % 4) % 4)
    body = struct.pack("<II", len(text), 0x4E4F534A) + text + struct.pack("<II", len(w.data), 0x004E4942) + w.data
    with open(path, "wb") as f:
        f.write(struct.pack("<III", 0x46546C67, 2, 12 + len(body)) + body)
    triangles = sum(len(p[3]) // 3 for p in mesh.parts.values())
    print(f"exported {path} ({triangles} triangles, {len(JOINTS)} joints, clips {', '.join(CLIPS)})")


def main():
    args = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else sys.argv[1:]
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "models", "people")
    if "--out" in args:
        out = args[args.index("--out") + 1]
    export(os.path.join(out, "passenger.glb"))


main()
