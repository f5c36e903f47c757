"""The rigged yard worker: a standing figure in a hi-vis vest with a skeleton for walking and for pinning hands and
feet, and two looping animations, "Stand" (breathing, looking about) and "Walk" (one stride a second), written
straight to content/models/machines/worker.glb.

    scripts/make-assets worker          (or: python3 art/models/worker.py --out content/models/machines)

It writes the glTF itself, with no Blender calls, like the driver. glTF axes: +Y up, the front is +Z, the figure's
left is +X. The origin is on the ground between the feet.

Nodes: Worker (root) over Body (the skinned mesh) and Hips > Spine > Head, Spine > ArmL > ForeArmL > HandL (and R),
Hips > ThighL > ShinL > FootL (and R). Knees rest bent a little forwards and elbows a little backwards, so that a
limb pinned by inverse kinematics knows which way to fold.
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
    "Helmet": (1.0, 0.62, 0.02),
    "Glove": (0.55, 0.42, 0.12),
    "Black": (0.035, 0.035, 0.04),
}

# name, parent, position relative to the parent (the rest pose has no rotations)
JOINTS = [
    ("Hips", None, (0.0, 0.95, 0.0)),
    ("Spine", "Hips", (0.0, 0.10, 0.0)),
    ("Head", "Spine", (0.0, 0.52, 0.0)),
    ("ArmL", "Spine", (0.24, 0.44, 0.0)),
    ("ForeArmL", "ArmL", (0.02, -0.28, -0.03)),
    ("HandL", "ForeArmL", (0.0, -0.26, 0.04)),
    ("ArmR", "Spine", (-0.24, 0.44, 0.0)),
    ("ForeArmR", "ArmR", (-0.02, -0.28, -0.03)),
    ("HandR", "ForeArmR", (0.0, -0.26, 0.04)),
    ("ThighL", "Hips", (0.11, -0.04, 0.0)),
    ("ShinL", "ThighL", (0.0, -0.43, 0.03)),
    ("FootL", "ShinL", (0.0, -0.42, -0.03)),
    ("ThighR", "Hips", (-0.11, -0.04, 0.0)),
    ("ShinR", "ThighR", (0.0, -0.43, 0.03)),
    ("FootR", "ShinR", (0.0, -0.42, -0.03)),
]
NAMES = [n for n, _, _ in JOINTS]


def build_mesh():
    g = global_positions(JOINTS)
    m = Mesh(beam_reference=(0, 0, 1))
    j = NAMES.index
    for s in ("L", "R"):
        m.beam(g["Arm" + s], g["ForeArm" + s], 0.12, "Vest", j("Arm" + s))
        m.beam(g["ForeArm" + s], g["Hand" + s], 0.10, "Cloth", j("ForeArm" + s))
        m.box(add(g["Hand" + s], (0, -0.05, 0)), (0.10, 0.12, 0.10), "Glove", j("Hand" + s))
        m.beam(add(g["Thigh" + s], (0, 0.04, 0)), g["Shin" + s], 0.16, "Cloth", j("Thigh" + s))
        m.beam(g["Shin" + s], g["Foot" + s], 0.14, "Cloth", j("Shin" + s))
        foot = g["Foot" + s]
        m.box((foot[0], 0.05, foot[2] + 0.05), (0.14, 0.10, 0.28), "Black", j("Foot" + s))
    hips, spine, head = g["Hips"], g["Spine"], g["Head"]
    m.box(add(hips, (0, -0.02, 0)), (0.36, 0.18, 0.24), "Cloth", j("Hips"))
    m.box(add(spine, (0, 0.25, 0)), (0.42, 0.52, 0.26), "Vest", j("Spine"))
    m.box(add(spine, (0, 0.20, 0.135)), (0.43, 0.05, 0.01), "Helmet", j("Spine"))  # reflective band, front
    m.box(add(spine, (0, 0.20, -0.135)), (0.43, 0.05, 0.01), "Helmet", j("Spine"))  # and back
    m.box(add(head, (0, 0.12, 0)), (0.2, 0.24, 0.22), "Skin", j("Head"))
    m.box(add(head, (0, 0.25, -0.01)), (0.27, 0.08, 0.28), "Helmet", j("Head"))
    m.box(add(head, (0, 0.21, 0.13)), (0.24, 0.03, 0.08), "Helmet", j("Head"))  # the brim shows which way he looks
    return m


def quat(axis, degrees):
    half = math.radians(degrees) / 2
    s = math.sin(half)
    return (axis[0] * s, axis[1] * s, axis[2] * s, math.cos(half))


X, Y, Z = (1, 0, 0), (0, 1, 0), (0, 0, 1)


def swing(axis, angles, length):
    """Keys at even times over `length` seconds; the last repeats the first so that the clip loops."""
    step = length / (len(angles) - 1)
    return [(round(i * step, 4), quat(axis, a)) for i, a in enumerate(angles)]


# clip -> joint -> [(time, rotation)]. A turn about +X by a positive angle swings a hanging limb backwards.
CLIPS = {
    "Stand": {
        "Spine": swing(X, [0, 2.5, 0], 3.0),
        "Head": swing(Y, [0, 14, 0, -10, 0], 4.0),
        "ArmL": swing(Z, [4, 6, 4], 3.0),
        "ArmR": swing(Z, [-4, -6, -4], 3.0),
    },
    "Walk": {
        "ThighL": swing(X, [-24, 0, 24, 0, -24], 1.0),
        "ThighR": swing(X, [24, 0, -24, 0, 24], 1.0),
        "ShinL": swing(X, [6, 4, 30, 40, 6], 1.0),
        "ShinR": swing(X, [30, 40, 6, 4, 30], 1.0),
        "FootL": swing(X, [-8, 0, 8, -20, -8], 1.0),
        "FootR": swing(X, [8, -20, -8, 0, 8], 1.0),
        "ArmL": swing(X, [20, 0, -20, 0, 20], 1.0),
        "ArmR": swing(X, [-20, 0, 20, 0, -20], 1.0),
        "ForeArmL": swing(X, [-10, -20, -30, -20, -10], 1.0),
        "ForeArmR": swing(X, [-30, -20, -10, -20, -30], 1.0),
        "Spine": swing(Y, [4, 0, -4, 0, 4], 1.0),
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
    inverse = [tuple([1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0] + [-g[n][0], -g[n][1], -g[n][2], 1]) for n in NAMES]
    ibm = w.add("16f", inverse, "MAT4", 5126)
    nodes = [{"name": "Worker", "children": [1, 2]}, {"name": "Body", "mesh": 0, "skin": 0}]
    for name, parent, offset in JOINTS:
        nodes.append({"name": name, "translation": list(offset)})
    for name, parent, _ in JOINTS:
        if parent:
            nodes[2 + NAMES.index(parent)].setdefault("children", []).append(2 + NAMES.index(name))
    animations = []
    for clip, tracks in CLIPS.items():
        samplers, channels = [], []
        for joint, keys in tracks.items():
            times = w.add("f", [t for t, _ in keys], "SCALAR", 5126)
            w.accessors[times]["min"] = [keys[0][0]]
            w.accessors[times]["max"] = [keys[-1][0]]
            values = w.add("4f", [q for _, q in keys], "VEC4", 5126)
            samplers.append({"input": times, "output": values, "interpolation": "LINEAR"})
            channels.append({"sampler": len(samplers) - 1, "target": {"node": 2 + NAMES.index(joint), "path": "rotation"}})
        animations.append({"name": clip, "samplers": samplers, "channels": channels})
    while len(w.data) % 4:
        w.data.append(0)
    document = {
        "asset": {"version": "2.0", "generator": "haulyard art/models/worker.py"},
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
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "models", "machines")
    if "--out" in args:
        out = args[args.index("--out") + 1]
    export(os.path.join(out, "worker.glb"))


main()
