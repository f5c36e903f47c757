"""Writes content/scenes/samples/SideVehicles.json: the game's own side vehicles (a car on named axes, a car on button
events, a helicopter and a launched crate), built from the engine's plain shapes. Tab passes the keys on.
Run from the repository's root: python3 art/scenes/side_vehicles.py"""
import json


def shape(name, mesh, position, scale, color, euler=(0, 0, 0), extra=None, children=None):
    entry = {"name": name, "components": [
        {"type": "Transform", "localPosition": list(position), "localEulerAngles": list(euler), "localScale": list(scale)},
        {"type": "MeshRenderer", "mesh": mesh, "properties": [{"name": "color", "color": list(color)}]}] + (extra or [])}
    if children:
        entry["children"] = children
    return entry


def wheel_mount(name, position, radius):
    return {"name": name, "layer": 4, "components": [
        {"type": "Transform", "localPosition": list(position)},
        {"type": "WheelCollider", "radius": radius, "suspensionDistance": 0.2,
         "suspensionSpring": {"spring": 30000, "damper": 3500, "targetPosition": 0.5}}]}


TYRE = (0.12, 0.12, 0.13, 1)


def car(name, paint, position, wheels_at, body):
    """A small car: a body and a cabin, four wheel mounts and four visible wheels; `body` adds the controller."""
    mounts, visible = [], []
    for i, (x, z) in enumerate(wheels_at):
        mounts.append(wheel_mount(f"Wheel{i + 1}Collider", (x, 0.55, z), 0.35))
        visible.append(shape(f"Wheel{i + 1}", "Sphere", (x, 0.45, z), (0.28, 0.7, 0.7), TYRE))
    parts = [shape("Body", "Cube", (0, 0.75, 0), (1.7, 0.55, 3.8), paint),
             shape("Cabin", "Cube", (0, 1.3, -0.2), (1.5, 0.6, 1.9), (0.75, 0.85, 0.95, 1))]
    return {"name": name, "layer": 3, "components": [
        {"type": "Transform", "localPosition": list(position)},
        {"type": "RigidBody", "mass": 1200, "angularDrag": 0.5, "centerOfMass": [0, 0.5, 0]},
        {"type": "BoxCollider", "center": [0, 1.0, 0], "size": [1.7, 1.1, 3.8]}] + body,
        "children": parts + mounts + visible}


front, rear = [(-0.8, 1.3), (0.8, 1.3)], [(-0.8, -1.3), (0.8, -1.3)]
axis_car = car("Axis Car", (0.15, 0.45, 0.85, 1), (-6, 0, 0), front + rear, [
    {"type": "VehicleController", "NumWheels": 4, "EBrakePower": 3000, "NotCtrlGrag": 0.3, "CenterOfMass": [0, 0.5, 0],
     "LimitHorizontalVelocity": True, "MaxHorizontalVelocity": 16,
     "Wheels": [{"Collider": f"Wheel{i + 1}Collider", "Transform": f"Wheel{i + 1}", "SteerAngle": 30 if i < 2 else 0,
                 "Torque": 0 if i < 2 else 700, "HasSteering": i < 2, "HasTorque": i >= 2, "HasEBrake": i >= 2}
                for i in range(4)]},
    {"type": "AudioCtrl", "lowClip": "EngineIdle", "hightClip": "EngineLoad"}])
button_car = car("Button Car", (0.9, 0.55, 0.1, 1), (0, 0, 0), front + rear, [
    {"type": "VehicleControl", "steeringWheels": ["Wheel1Collider", "Wheel2Collider"],
     "capstanWheels": ["Wheel3Collider", "Wheel4Collider"],
     "allWheels": [f"Wheel{i + 1}Collider" for i in range(4)], "wheelObjects": [f"Wheel{i + 1}" for i in range(4)],
     "brakeTorque": 3000, "normalBrakeTorque": 30, "motorTorque": 700, "maxSteeringAngle": 30, "maxSpeed": 16}])

rotor = {"name": "Rotor", "components": [{"type": "Transform", "localPosition": [0, 1.55, 0.1],
                                          "localEulerAngles": [90, 0, 0]},
                                         {"type": "Airscrew", "maxSpeed": 900}],
         "children": [shape("Blade A", "Cube", (0, 0, 0), (7, 0.35, 0.05), (0.2, 0.2, 0.22, 1)),
                      shape("Blade B", "Cube", (0, 0, 0), (0.35, 7, 0.05), (0.2, 0.2, 0.22, 1))]}
helicopter_body = {"name": "Body", "components": [{"type": "Transform"}], "children": [
    shape("Cabin", "Sphere", (0, 0.85, 0.3), (1.7, 1.6, 2.8), (0.85, 0.15, 0.12, 1)),
    shape("Window", "Sphere", (0, 1.0, 1.05), (1.3, 1.0, 1.4), (0.7, 0.85, 0.95, 1)),
    shape("Tail", "Cube", (0, 1.05, -2.4), (0.3, 0.35, 3.2), (0.85, 0.15, 0.12, 1)),
    shape("Fin", "Cube", (0, 1.5, -3.9), (0.1, 1.0, 0.6), (0.2, 0.2, 0.22, 1)),
    shape("Skid L", "Cube", (-0.7, -0.2, 0.2), (0.1, 0.1, 2.6), (0.2, 0.2, 0.22, 1)),
    shape("Skid R", "Cube", (0.7, -0.2, 0.2), (0.1, 0.1, 2.6), (0.2, 0.2, 0.22, 1)),
    rotor]}
helicopter = {"name": "Helicopter", "layer": 3, "components": [
    {"type": "Transform", "localPosition": [8, 0.35, 2]},
    {"type": "RigidBody", "mass": 900, "drag": 1.2, "angularDrag": 2},
    {"type": "BoxCollider", "center": [0, 0.45, 0], "size": [1.6, 1.5, 3.2]},
    {"type": "Helicopter", "powerSpeed": 0.5, "upAcceleration": 8, "sideAcceleration": 6, "forwardAcceleration": 8,
     "maxSpeed": 10, "body": "Body"},
    {"type": "HelicopterAudioCtrl", "audioClip": "Helicopter"}], "children": [helicopter_body]}

crate = shape("Launched Crate", "Cube", (-12, 0.5, 10), (1, 1, 1), (0.7, 0.5, 0.25, 1),
              extra=[{"type": "BoxCollider"}, {"type": "RigidBody", "mass": 50}, {"type": "Ctrl"}])

camera = {"name": "Camera Rig", "components": [{"type": "Transform"}], "children": [
    {"name": "Camera", "components": [
        {"type": "Transform", "localPosition": [0, 4.5, -10], "localEulerAngles": [15, 0, 0]},
        {"type": "Camera", "fieldOfView": 55, "farClipPlane": 400}, {"type": "AudioListener"}]}]}

objects = [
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
    axis_car, button_car, helicopter, crate, camera,
    {"name": "Sample", "components": [{"type": "Transform"},
                                      {"type": "SideVehicleSample", "vehicles": ["../Axis Car", "../Button Car",
                                                                                 "../Helicopter"],
                                       "cameraRig": "../Camera Rig"}]},
]

with open("content/scenes/samples/SideVehicles.json", "w") as out:
    json.dump({"objects": objects}, out, indent=1)
    out.write("\n")
