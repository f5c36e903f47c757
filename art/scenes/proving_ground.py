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
    # Solid embankments: each block reaches below the ground all along, so nothing can drive under a slope or the
    # plateau from the side.
    rise = 20 * math.sin(math.radians(degrees))
    up, height, z1 = slope(f"Slope {degrees} Up", x, 20, degrees, 20, thickness=round(rise * math.cos(math.radians(degrees)) + 0.5, 4))
    plateau = box(f"Slope {degrees} Top", (x, round(height / 2, 4), round(z1 + 5, 4)), (10, round(height, 4), 10))
    # The way down mirrors the way up beyond the plateau.
    down = json.loads(json.dumps(up))
    down["name"] = f"Slope {degrees} Down"
    d = down["components"][0]
    d["localPosition"][2] = round(2 * (z1 + 5) - d["localPosition"][2], 4)
    d["localEulerAngles"] = [degrees, 0, 0]
    objects += [up, plateau, down]

# A jump ramp: up and down at 8 degrees, meeting 1.4 m up.
# Each half is thick enough to reach the ground under its high end.
ramp_thickness = 1.6
for side, name in ((-1, "Ramp Up"), (1, "Ramp Down")):
    a = math.radians(8)
    top = (14, 0.7, 40 + side * 5)
    up = (0, math.cos(a), side * math.sin(a))
    centre = tuple(round(t - u * ramp_thickness / 2, 4) for t, u in zip(top, up))
    objects.append(box(name, centre, (8, ramp_thickness, 10.2), (side * 8, 0, 0)))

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
# The sample's own switches: which machine the controls and the camera follow, and which camera view.
objects.append({"name": "Sample", "components": [{"type": "ProvingGroundSample", "machines": ["../Loader:WheelVehicle", "../car1:WheelVehicle"], "kinds": ["Loader", "Truck"], "follow": "../CameraRig:SmoothFollow"}]})


objects.append({"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "matchWidthOrHeight": 1},
                                                 {"type": "RectTransform"}],
                "children": [{"template": "controls/DriveControls", "name": "DriveControls"},
                             {"name": "Machine", "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "anchoredPosition": [-176, -40], "sizeDelta": [96, 96], "pivot": [1, 1]}, {"type": "Image", "sprite": "textures/ui/controls/round_button.svg", "color": [0.1176, 0.1373, 0.1647, 0.88]}, {"type": "Button", "key": "Tab", "onClick": [{"target": ":AudioSource", "operation": "Play"}, {"target": "../../Sample:ProvingGroundSample", "operation": "NextMachine"}]}, {"type": "ButtonScaleTween", "scaleTarget": [1.12, 1.12, 1.12], "tweenTime": 0.1}, {"type": "AudioSource", "clip": "Click"}], "children": [{"name": "Icon", "components": [{"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [96, 96]}, {"type": "Text", "text": "\ue8d4", "fontSize": 48, "font": "icons", "alignment": "MiddleCenter", "raycastTarget": False, "color": [1, 1, 1, 1]}]}, {"name": "Caption", "components": [{"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "anchoredPosition": [0, -6], "sizeDelta": [160, 28], "pivot": [0.5, 1]}, {"type": "Text", "text": "MACHINE", "fontSize": 20, "font": "condensed-bold", "alignment": "MiddleCenter", "raycastTarget": False, "color": [1, 1, 1, 1]}]}]},
                             {"name": "Camera", "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "anchoredPosition": [-40, -40], "sizeDelta": [96, 96], "pivot": [1, 1]}, {"type": "Image", "sprite": "textures/ui/controls/round_button.svg", "color": [0.1176, 0.1373, 0.1647, 0.88]}, {"type": "Button", "key": "C", "onClick": [{"target": ":AudioSource", "operation": "Play"}, {"target": "../../Sample:ProvingGroundSample", "operation": "NextCamera"}]}, {"type": "ButtonScaleTween", "scaleTarget": [1.12, 1.12, 1.12], "tweenTime": 0.1}, {"type": "AudioSource", "clip": "Click"}], "children": [{"name": "Icon", "components": [{"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [96, 96]}, {"type": "Text", "text": "\ue04b", "fontSize": 48, "font": "icons", "alignment": "MiddleCenter", "raycastTarget": False, "color": [1, 1, 1, 1]}]}, {"name": "Caption", "components": [{"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "anchoredPosition": [0, -6], "sizeDelta": [160, 28], "pivot": [0.5, 1]}, {"type": "Text", "text": "CAMERA", "fontSize": 20, "font": "condensed-bold", "alignment": "MiddleCenter", "raycastTarget": False, "color": [1, 1, 1, 1]}]}]}]})

with open("content/scenes/samples/ProvingGround.json", "w") as out:
    json.dump({"objects": objects}, out, indent=1)
    out.write("\n")
