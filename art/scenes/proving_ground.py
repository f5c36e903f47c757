"""Writes content/scenes/samples/ProvingGround.json: a flat yard with slopes, a barrier, a jump ramp and cones for
trying out the loader and the first truck. Run from the repository's root: python3 art/scenes/proving_ground.py"""
import json
import math


def box(name, position, size, euler=(0, 0, 0), material="GroundGravel", layer=1):
    """A static block that is drawn and collides: a unit cube scaled to `size`."""
    return {"name": name, "layer": layer, "components": [
        {"type": "Transform", "localPosition": list(position), "localEulerAngles": list(euler), "localScale": list(size)},
        {"type": "MeshRenderer", "mesh": "Cube", "materials": [material]},
        {"type": "BoxCollider"}]}


def slope(name, x, z0, degrees, length, width=10, thickness=1.0):
    """A block whose top rises from the ground at z0 towards +z at `degrees`; gives it and the height it reaches."""
    a = math.radians(degrees)
    top = (x, length / 2 * math.sin(a), z0 + length / 2 * math.cos(a))
    up = (0, math.cos(a), -math.sin(a))
    centre = tuple(round(t - u * thickness / 2, 4) for t, u in zip(top, up))
    return box(name, centre, (width, thickness, length), (-degrees, 0, 0)), length * math.sin(a), z0 + length * math.cos(a)


def prop(name, model, position, yaw=0, body=None):
    components = [{"type": "Transform", "localPosition": list(position), "localEulerAngles": [0, yaw, 0]},
                  {"type": "MeshRenderer", "model": f"models/props/shared/{model}.glb", "mesh": "body"},
                  {"type": "MeshCollider", "model": f"models/props/shared/{model}.glb", "mesh": "body",
                   "convex": body is not None}]
    if body:
        components.append({"type": "RigidBody", "mass": body})
    return {"name": name, "layer": 7, "components": components}


objects = [
    {"name": "AudioManager", "components": [{"type": "AudioManager"}]},
    {"name": "Sun", "components": [{"type": "Transform", "localPosition": [0, 20, 0], "localEulerAngles": [50, 130, 0]},
                                   {"type": "Light", "kind": "Directional", "color": [1, 0.95, 0.84, 1],
                                    "intensity": 2.2, "shadowDistance": 40}]},
    {"name": "Sky", "components": [{"type": "Transform"},
                                   {"type": "Sky", "topColor": [0.33, 0.56, 0.9, 1], "horizonColor": [0.78, 0.86, 0.94, 1],
                                    "groundColor": [0.5, 0.46, 0.4, 1], "ambientIntensity": 0.85, "fogStart": 60,
                                    "fogEnd": 260}]},
    {"name": "Ground", "layer": 1, "components": [
        {"type": "Transform", "localScale": [30, 1, 30]},
        {"type": "MeshRenderer", "mesh": "Plane", "materials": ["GroundDirt"], "castShadows": False},
        {"type": "BoxCollider", "center": [0, -1, 0], "size": [10, 2, 10]}]},
]

# Two slopes side by side, 10 and 15 degrees, each up to a plateau and down again.
for x, degrees in ((-28, 10), (-16, 15)):
    up, height, z1 = slope(f"Slope {degrees} Up", x, 20, degrees, 20)
    plateau = box(f"Slope {degrees} Top", (x, round(height - 0.5, 4), round(z1 + 5, 4)), (10, 1, 10))
    # The way down mirrors the way up beyond the plateau.
    down = json.loads(json.dumps(up))
    down["name"] = f"Slope {degrees} Down"
    d = down["components"][0]
    d["localPosition"][2] = round(2 * (z1 + 5) - d["localPosition"][2], 4)
    d["localEulerAngles"] = [degrees, 0, 0]
    objects += [up, plateau, down]

# A jump ramp: up and down at 8 degrees, meeting 1.4 m up.
for side, name in ((-1, "Ramp Up"), (1, "Ramp Down")):
    objects.append(box(name, (14, round(1.4 - 0.5 * math.cos(math.radians(8)) - 0.7, 4), 40 + side * 5),
                       (8, 1, 10.2), (side * 8, 0, 0)))

# A barrier across the far end of the straight, and cones to weave through.
for i in range(8):
    objects.append(prop(f"Barrier {i + 1}", "barrier_concrete", (-8 + i * 2.05, 0, 90)))
for i in range(8):
    objects.append(prop(f"Cone {i + 1}", "traffic_cone", (24 + (i % 2) * 3, 0, 5 + i * 7), body=4))

objects.append({"template": "Bus/Loader", "name": "Loader",
                "components": [{"type": "Transform", "localPosition": [0, 0, 0]}]})
objects.append({"template": "Bus/car1", "name": "car1",
                "components": [{"type": "Transform", "localPosition": [7, 0, -2]}, {"type": "WheelVehicle", "canControl": False}]})

# The follow camera on the loader, and the on-screen controls.
objects.append({"template": "cameras/CameraRig", "name": "CameraRig",
                "components": [{"type": "SmoothFollow", "target": "../Loader"}]})
objects.append({"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "matchWidthOrHeight": 1},
                                                 {"type": "RectTransform"}],
                "children": [{"template": "controls/DriveControls", "name": "DriveControls"}]})

with open("content/scenes/samples/ProvingGround.json", "w") as out:
    json.dump({"objects": objects}, out, indent=1)
    out.write("\n")
