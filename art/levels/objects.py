"""Writes the level objects that give a level its life, as templates in content/templates/objects/, and the sample
scene content/scenes/samples/LevelObjectsSample.json where each is seen at work:

  TrafficCar    a car that drives its chain of road points at 10 m/s (the points' components are off: an enabled
                point removes itself when it starts)
  BusStop       a shelter with a party light, its parking spot and six dancing passengers (three or four go home at
                once, so no two stops look alike); when a bus parks they walk aboard one every 2 s
  Bus           the bus: its parking probe carries the boarding path, its door opens by the tweens "OpenBusDoor" and
                "OpenBusDoor2", its wheels are drawn where the suspension holds them
  Shed          a shed whose roof hides while the player's vehicle is inside, with floor arrows and a colour sign
  StreetLamp    a floodlight whose lamp shines only while a camera sees it
  Weather       the four weathers (clear morning, desert haze, mountain cold, rainy dusk) with the rain that
                follows the camera
  CareerRoad    the Career layout of a map: its whole road, pickups on the checkpoints, the final spot at the end
                (its own sample scene, content/scenes/samples/CareerRoadSample.json, with the first map's road)

It also writes the passenger's floor-arrow texture and the materials these use. Run from the repository's root, after
python3 art/models/passenger.py has made the passenger: python3 art/levels/objects.py"""
import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(__file__))
from levels import ASPHALT, WHITE, prop, road, strip  # noqa: E402
from machines import cube, obj, save, tf  # noqa: E402

PASSENGER = "models/people/passenger.glb"
WHEEL = "models/machines/wheels/wheel1.glb"
DARK = [0.08, 0.09, 0.11, 1]
GLASS = [0.2, 0.28, 0.34, 1]
COATS = [[0.7, 0.12, 0.1, 1], [0.1, 0.35, 0.7, 1], [0.15, 0.55, 0.25, 1], [0.85, 0.6, 0.1, 1],
         [0.5, 0.2, 0.55, 1], [0.9, 0.9, 0.88, 1]]
FREEZE_TILT = (1 << 4) | (1 << 6)  # rotation about x and z: cars stay upright


def write_png(path, width, height, rgba_rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(row) for row in rgba_rows)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def arrow_texture(path, size=64):
    """One yellow chevron pointing up the texture (+v), soft-edged, on clear: it repeats along a strip and scrolls."""
    rows = []
    for y in range(size):
        row = []
        v = 1 - (y + 0.5) / size  # 0 at the bottom row
        for x in range(size):
            u = abs((x + 0.5) / size - 0.5) * 2
            # the chevron's centre line falls from the tip (v 0.8) towards the sides (v 0.3)
            d = abs(v - (0.8 - 0.5 * u)) / 0.14
            a = max(0.0, min(1.0, (1 - d) * 3)) if u < 0.85 else 0.0
            row += [255, 194, 26, int(a * 230)]
        rows.append(row)
    write_png(path, size, size, rows)


def rain_texture(path, size=32):
    """A falling drop seen as a thin streak down the middle of the square, fading at both ends."""
    rows = []
    for y in range(size):
        along = 1 - abs((y + 0.5) / size - 0.5) * 2
        row = []
        for x in range(size):
            across = max(0.0, 1 - abs(x + 0.5 - size / 2) / 1.5)
            row += [235, 240, 255, int(255 * across * min(1.0, along * 2))]
        rows.append(row)
    write_png(path, size, size, rows)


def json_file(path, value):
    save(path, value)


def materials():
    json_file("content/materials/FloorArrow.json",
              {"texture": "textures/objects/floor_arrow.png", "textureScale": [1, 4], "transparent": 1, "unlit": 1,
               "vertexColors": 0, "smoothness": 0})
    json_file("content/materials/SignGlass.json",
              {"color": [0.5, 0.46, 0.01, 0.5], "emission": [0.3, 0.25, 0.05, 1], "transparent": 1, "vertexColors": 0,
               "doubleSided": 1})
    json_file("content/materials/Water.json",
              {"color": [0.1, 0.27, 0.38, 1], "vertexColors": 0, "smoothness": 0.9})


def wheel_mesh(name, position, radius=0.5, left=False):
    scale = radius / 0.966
    return obj(name, [tf(position, (0, 180, 0) if left else None, (scale, scale, scale)),
                      {"type": "MeshRenderer", "model": WHEEL, "mesh": "Wheel"}])


# --- the traffic car ---

def traffic_car(colour=(0.8, 0.15, 0.12, 1)):
    colour = list(colour)
    body = [cube("Body", (0, 0.75, 0), (1.9, 0.7, 4.2), colour),
            cube("Cabin", (0, 1.35, -0.3), (1.7, 0.55, 2.1), colour),
            cube("Glass", (0, 1.37, -0.3), (1.74, 0.42, 1.9), GLASS),
            cube("Bumper", (0, 0.5, 2.12), (1.95, 0.25, 0.12), DARK),
            cube("LampL", (-0.7, 0.82, 2.11), (0.35, 0.16, 0.05), WHITE, emission=[1.2, 1.1, 0.8, 1], shadows=False),
            cube("LampR", (0.7, 0.82, 2.11), (0.35, 0.16, 0.05), WHITE, emission=[1.2, 1.1, 0.8, 1], shadows=False),
            cube("TailL", (-0.7, 0.85, -2.11), (0.3, 0.14, 0.05), [0.8, 0.05, 0.05, 1],
                 emission=[0.6, 0.02, 0.02, 1], shadows=False),
            cube("TailR", (0.7, 0.85, -2.11), (0.3, 0.14, 0.05), [0.8, 0.05, 0.05, 1],
                 emission=[0.6, 0.02, 0.02, 1], shadows=False)]
    wheels = [wheel_mesh(f"Wheel{i}", (x, 0.36, z), 0.36, left=x < 0)
              for i, (x, z) in enumerate([(-0.85, 1.35), (0.85, 1.35), (-0.85, -1.35), (0.85, -1.35)])]
    return obj("TrafficCar", [
        tf(),
        {"type": "RigidBody", "mass": 1200, "constraints": FREEZE_TILT, "angularDrag": 0.05},
        # No grip: the car's speed is set each step, and it slides on its box like a toy pulled along.
        {"type": "BoxCollider", "center": [0, 0.6, 0], "size": [1.9, 1.2, 4.2], "material": {"friction": 0}},
        {"type": "AICar"}], body + wheels, layer=7)


def road_point(name, position, next_point=None):
    point = {"type": "RoadPoint", "enabled": False}
    if next_point:
        point["next"] = f"../{next_point}:RoadPoint"
    return obj(name, [tf(position), {"type": "BoxCollider", "isTrigger": True, "size": [2, 2, 2]}, point])


# --- the bus stop and the bus ---

def passenger(name, position, yaw, coat):
    return obj(name, [
        tf(position, (0, yaw, 0)),
        {"type": "MeshRenderer", "model": PASSENGER, "mesh": "Body",
         "properties": [{"material": "Coat", "name": "color", "color": coat}]},
        {"type": "Animator", "model": PASSENGER, "mesh": "Body", "crossFadeSeconds": 0.2,
         "states": [{"name": "dance", "clip": "dance"}, {"name": "IdleWalk", "clip": "IdleWalk"},
                    {"name": "UphillWalk", "clip": "UphillWalk"}]},
        {"type": "DancePeople", "danceArray": ["dance"]}])


def bus_stop():
    """Faces +z along a road on its +x side: the shelter at the back, the crowd at the kerb, the spot in the lane."""
    crowd = [(-0.8, 0.4), (0.1, 0.9), (1.0, 0.2), (-0.3, -0.5), (0.8, -0.9), (-1.2, -1.1)]
    people = [passenger(f"P{i}", (x, 0, z), (i * 67) % 360, COATS[i]) for i, (x, z) in enumerate(crowd)]
    shelter = obj("Shelter", [tf((-2.6, 0, 0))], [
        cube("Back", (-0.5, 1.3, 0), (0.12, 2.4, 4.2), GLASS),
        cube("Roof", (0, 2.55, 0), (1.6, 0.12, 4.6), [0.2, 0.45, 0.75, 1]),
        cube("PostA", (0.65, 1.25, 2.15), (0.1, 2.5, 0.1), DARK),
        cube("PostB", (0.65, 1.25, -2.15), (0.1, 2.5, 0.1), DARK),
        cube("Bench", (-0.2, 0.45, 0), (0.5, 0.08, 3), [0.55, 0.35, 0.2, 1]),
        cube("SignPole", (1.2, 1.4, 2.6), (0.1, 2.8, 0.1), DARK),
        cube("Sign", (1.2, 2.75, 2.6), (0.08, 0.6, 0.6), [0.95, 0.95, 0.95, 1], emission=[0.2, 0.2, 0.2, 1]),
        cube("SignMark", (1.25, 2.75, 2.6), (0.04, 0.36, 0.36), [0.1, 0.5, 0.2, 1])])
    party = obj("PartyLight", [tf((-2.2, 2.3, 0)),
                               {"type": "Light", "kind": "Point", "color": [1, 0, 0, 1], "intensity": 2.5,
                                "range": 9, "shadows": False},
                               {"type": "LightChange", "slight": ".:Light"}])
    spot = obj("Spot", [
        tf((4.5, 0, 0)),
        {"type": "ParkArea", "center": "Center:ParkTriger", "completeTime": 2,
         # Its own notification: the level referee counts the stop by "BusPeopleGoInOver" alone.
         "ParkCompleteSendMessge": "BusStopParked"},
        {"type": "BusParkMission", "list": [f"../Passengers/P{i}:DancePeople" for i in range(len(people))]}], [
        obj("Center", [tf((0, 1, 0)), {"type": "BoxCollider", "isTrigger": True, "size": [3.5, 2, 4]},
                       {"type": "ParkTriger"}]),
        obj("effect", [tf((0, 0.03, 0), None, (0.4, 1, 1.1)),
                       {"type": "MeshRenderer", "mesh": "Plane", "materials": ["ParkMarker"], "castShadows": False},
                       {"type": "Pai"}])])
    kerb = cube("Kerb", (1.4, 0.08, 0), (0.3, 0.16, 9), [0.7, 0.7, 0.68, 1])
    pad = strip("Pad", (-0.6, 0), (4.2, 9), [0.62, 0.6, 0.56, 1], y=0.015)
    return obj("BusStop", [tf(), {"type": "MotorMissionPoint"}],
               [pad, kerb, shelter, party, spot, obj("Passengers", [tf()], people)])


def door_tweens():
    common = {"type": "UITween", "tweenType": "uiRotate", "ignoreTimeScale": False, "showTime": 0.6,
              "hideTime": 0.6, "showEase": "OutQuad", "hideEase": "InOutQuad"}
    closed, opened = [0, 0, 0], [0, 100, 0]  # outwards, to the bus's left
    return [dict(common, tweenName="OpenBusDoor", showStartAngle=closed, showTargetAngle=opened, hideAngle=closed),
            dict(common, tweenName="OpenBusDoor2", showStartAngle=closed, showTargetAngle=opened, hideAngle=closed)]


def bus():
    """A city bus, front +z, the door at the front of its left (-x) side. The boarding path runs from the kerb to the
    door and up its steps; the probe that a parking spot counts sits in the middle."""
    blue, white = [0.12, 0.36, 0.72, 1], [0.93, 0.93, 0.9, 1]
    length, width = 10, 2.5
    body = [cube("Lower", (0, 1.05, 0), (width, 1.3, length), blue),
            cube("Upper", (0, 2.3, 0), (width, 1.2, length), white),
            cube("Windows", (0, 2.35, -0.4), (width + 0.04, 0.8, length - 2.2), GLASS),
            cube("Windscreen", (0, 2.1, length / 2 + 0.01), (width - 0.3, 1.4, 0.04), GLASS),
            cube("RoofBox", (0, 3.0, -1), (1.6, 0.25, 3), white),
            cube("Bumper", (0, 0.55, length / 2 + 0.05), (width + 0.05, 0.3, 0.15), DARK),
            cube("LampL", (-0.9, 0.95, length / 2 + 0.02), (0.4, 0.2, 0.05), WHITE, emission=[1.2, 1.1, 0.8, 1],
                 shadows=False),
            cube("LampR", (0.9, 0.95, length / 2 + 0.02), (0.4, 0.2, 0.05), WHITE, emission=[1.2, 1.1, 0.8, 1],
                 shadows=False),
            cube("Route", (0, 2.9, length / 2 + 0.02), (1.4, 0.3, 0.04), [1, 0.6, 0.1, 1],
                 emission=[0.8, 0.45, 0.05, 1], shadows=False)]
    # The door turns about its front edge (the hinge), outwards.
    door = obj("DoorHinge", [tf((-width / 2 - 0.03, 0, 3.9))] + door_tweens(), [
        cube("Door", (0, 1.6, -0.55), (0.06, 2.6, 1.1), GLASS)])
    wheel_spots = [(-1.05, 3.2), (1.05, 3.2), (-1.05, -3.0), (1.05, -3.0)]
    colliders = [obj(f"W{i}Collider", [tf((x, 0.9, z)), {
        "type": "WheelCollider", "radius": 0.5, "suspensionDistance": 0.3,
        "suspensionSpring": {"spring": 90000, "damper": 14000, "targetPosition": 0.5}, "mass": 80}])
        for i, (x, z) in enumerate(wheel_spots)]
    # Each drawn wheel is put where its collider's spring holds it; the tyre within is turned to face outwards.
    wheels = [obj(f"W{i}", [tf((x, 0.5, z), None, [0.5 / 0.966] * 3),
                            {"type": "WheelFollow", "wheel": f"../W{i}Collider:WheelCollider"}],
                  [obj("Tyre", [tf((0, 0, 0), (0, 180, 0) if x < 0 else None),
                                {"type": "MeshRenderer", "model": WHEEL, "mesh": "Wheel"}])])
              for i, (x, z) in enumerate(wheel_spots)]
    path = obj("BoardingPath", [tf()], [obj("P0", [tf((-3.2, 0, 3.3))]), obj("P1", [tf((-2.1, 0, 3.3))]),
                                        obj("P2", [tf((-0.9, 0.9, 3.3))])])
    probe = obj("ParkCube", [tf((0, 1, 0)), {"type": "BoxCollider", "isTrigger": True, "size": [1, 1, 1]},
                             {"type": "BusRoadInfo",
                              "list": ["../BoardingPath/P0", "../BoardingPath/P1", "../BoardingPath/P2"]}])
    return obj("Bus", [
        tf(),
        {"type": "RigidBody", "mass": 6000, "centerOfMass": [0, 0.9, 0]},
        {"type": "BoxCollider", "center": [0, 1.85, 0], "size": [width, 2.5, length]}],
        body + [door, path, probe] + colliders + wheels, layer=7)


# --- shed, lamp ---

def shed():
    """A open-fronted shed facing +z. Driving in hides its roof, so the camera above still sees the machine."""
    grey, roof = [0.62, 0.64, 0.66, 1], [0.55, 0.18, 0.12, 1]
    w, d, h = 10, 12, 5
    walls = [cube("Back", (0, h / 2, -d / 2), (w, h, 0.3), grey),
             cube("Left", (-w / 2, h / 2, 0), (0.3, h, d), grey),
             cube("Right", (w / 2, h / 2, 0), (0.3, h, d), grey)]
    for part in walls:
        part["components"].append({"type": "BoxCollider"})
    arrows = [obj(f"Arrow{i}", [tf((x, 0.03, 0), None, (0.25, 1, 0.9)),
                                {"type": "MeshRenderer", "mesh": "Plane", "materials": ["FloorArrow"],
                                 "castShadows": False},
                                {"type": "ArrowControl", "arrow": "FloorArrow", "offsetSpeed": 0.8}])
              for i, x in enumerate((-2.2, 2.2))]
    sign = obj("Sign", [tf((0, h - 0.6, d / 2)), {"type": "MeshRenderer", "mesh": "Cube", "materials": ["SignGlass"],
                                                   "castShadows": False},
                        {"type": "ColorDoor"}])
    sign["components"][0]["localScale"] = [w - 1, 0.7, 0.1]
    inside = obj("Inside", [tf((0, 1.5, 0)), {"type": "BoxCollider", "isTrigger": True, "size": [w - 1, 3, d - 1]},
                            {"type": "InhouseTrigger", "hideObject": "../Roof"}])
    return obj("Shed", [tf()], walls + [cube("Roof", (0, h + 0.15, 0), (w + 0.8, 0.3, d + 0.8), roof), sign,
                                        inside] + arrows, layer=7)


def street_lamp():
    lamp = prop("Lamp", "shared/work_lamp", (0, 0, 0), collide=True)
    lamp["components"].append({"type": "LampCull", "light": "Glow:Light"})
    lamp["children"] = [obj("Glow", [tf((0, 5.5, 0.8)), {"type": "Light", "kind": "Point", "color": [1, 0.85, 0.6, 1],
                                                          "intensity": 3, "range": 16, "shadows": False}])]
    return obj("StreetLamp", [tf()], [lamp])


# --- weather ---

def weather():
    """The four weathers, one for each map: a clear morning, a warm desert haze, the mountains' cold light and a rainy
    harbour dusk (a whole sky of its own). The map's record names one (weathIndex, -1 for any); a scene places this
    with weather_in(), tied to its sky, sun and camera."""
    presets = [  # in map order: morning quarry, desert haze, mountain cold, harbour dusk in the rain
        {"skyBoxColor": [0.78, 0.86, 0.94, 1], "skyColor": [0.33, 0.56, 0.9, 1], "waterColor": [0.1, 0.27, 0.38, 1],
         "lightColor": [1, 0.95, 0.84, 1], "lightValue": 2.2},
        {"skyBoxColor": [0.9, 0.8, 0.62, 1], "skyColor": [0.62, 0.58, 0.52, 1], "waterColor": [0.2, 0.3, 0.3, 1],
         "lightColor": [1, 0.85, 0.62, 1], "lightValue": 1.9},
        {"skyBoxColor": [0.8, 0.84, 0.9, 1], "skyColor": [0.55, 0.6, 0.7, 1], "waterColor": [0.16, 0.22, 0.28, 1],
         "lightColor": [0.85, 0.9, 1, 1], "lightValue": 1.4},
        {"skyBox": "DuskSky:Sky", "waterColor": [0.25, 0.18, 0.22, 1], "lightColor": [1, 0.72, 0.52, 1],
         "lightValue": 1.0, "rain": True},
    ]
    dusk = obj("DuskSky", [tf(), {"type": "Sky", "enabled": False, "topColor": [0.25, 0.3, 0.55, 1],
                                  "horizonColor": [0.95, 0.6, 0.4, 1], "groundColor": [0.35, 0.3, 0.3, 1],
                                  "ambientIntensity": 0.7, "fogStart": 50, "fogEnd": 220}])
    rain = obj("Rain", [tf((0, 12, 0)), {"type": "weatherFollow", "offset": [0, 10, 6]}], [
        obj("Drops", [tf((0, 0, 0), (180, 0, 0)), {
            "type": "ParticleSystem", "emissionRate": 900, "lifetime": 1.2, "lifetimeSpread": 0.2, "speed": 16,
            "speedSpread": 0.1, "coneAngle": 3, "radius": 12, "startSize": 0.6, "endSize": 0.6,
            "startColor": [0.85, 0.9, 1, 0.75], "endColor": [0.85, 0.9, 1, 0.5], "gravity": [0, -8, 0],
            "maxParticles": 1200, "lit": False, "texture": "textures/objects/raindrop.png"}])], active=False)
    return obj("Weather", [tf(), {"type": "WhetherChange", "rain": "Rain", "water": "Water", "weatherList": presets}],
               [dusk, rain])


def weather_in(scene_sky="../Sky:Sky", sun="../Sun:Light", camera="../../Camera"):
    """The weather placed in a scene, tied to the scene's sky, sun and camera."""
    return {"template": "objects/Weather", "name": "Weather",
            "components": [{"type": "WhetherChange", "sky": scene_sky, "light": sun}],
            "overrides": {"Rain": {"components": [{"type": "weatherFollow", "target": camera}]}}}


# --- the Career road ---

def pickup(name, money):
    """A spinning pickup the truck drives through: a gold coin, or a red fuel drop for the guide pickups."""
    colour, glow, scale = ([1, 0.76, 0.1, 1], [0.8, 0.55, 0.05, 1], (1.3, 1.3, 0.35)) if money else \
        ([0.85, 0.2, 0.2, 1], [0.6, 0.1, 0.1, 1], (0.9, 1.3, 0.9))
    return obj(name, [tf(), {"type": "SphereCollider", "isTrigger": True, "center": [0, 1.2, 0], "radius": 1.6},
                      {"type": "EatItem", "isMoney": money, "eatSound": "Pickup" if money else "Buy"}], [
        obj("Body", [tf((0, 0.3, 0), None, scale),
                     {"type": "MeshRenderer", "mesh": "Sphere", "castShadows": False,
                      "properties": [{"name": "color", "color": colour}, {"name": "emission", "color": glow}]}])])


def career_road():
    """The Career layout of a map: the road builder lays every tile of the player's map once (of scene1 while a
    designer edits), five guide and five money pickups go on the tiles' checkpoints, and the final parking spot moves
    to the end tile's guide point. A Career level nests this, with its map's own `scenename`."""
    final = obj("FinalPark", [tf(), {"type": "ParkNode", "nodeName": "FinalPark", "isFinalPoint": True}], [
        cube("Marker", (0, 0.03, 0), (4.2, 0.05, 9), [1, 0.76, 0.1, 1], emission=[0.5, 0.38, 0.05, 1],
             shadows=False)])
    return obj("CareerRoad", [tf(), {"type": "CareerMode", "creator": "Road:RoadMapCreator", "scenename": "scene1",
                                      "guideTemplate": "objects/GuidePickup",
                                      "guideMpneyTemplate": "objects/MoneyPickup", "guiderNum": 5,
                                      "guideMoney": 5}],
               [obj("Road", [tf(), {"type": "RoadMapCreator", "autoCreat": False}]), final])


def career_sample():
    """The Career road of the first map, built when the scene starts, with the truck at the start tile."""
    return {"objects": [
        obj("AudioManager", [{"type": "AudioManager"}]),
        obj("Directional light", [tf((0, 30, 0), (50, 130, 0)),
                                  {"type": "Light", "kind": "Directional", "color": [1, 0.95, 0.84, 1],
                                   "intensity": 2.2, "shadowDistance": 60}]),
        obj("Sky", [tf(), {"type": "Sky", "topColor": [0.33, 0.56, 0.9, 1], "horizonColor": [0.78, 0.86, 0.94, 1],
                           "groundColor": [0.5, 0.46, 0.4, 1], "ambientIntensity": 0.85, "fogStart": 80,
                           "fogEnd": 300}]),
        obj("Look", [{"type": "SceneChanger", "road": "TerrainRoad", "cliff": "TerrainCliff", "two": "TerrainTwo",
                      "ground": "TerrainGround", "bottom": "TerrainBottom"}]),
        {"template": "objects/CareerRoad", "name": "CareerRoad"},
        {"template": "Bus/car1", "name": "car1", "components": [{"type": "Transform",
                                                                "localPosition": [0, 0.3, -12]}]},
        {"template": "cameras/CameraRig", "name": "CameraRig", "components": [{"type": "SmoothFollow",
                                                                              "target": "../car1"}]},
        weather_in(scene_sky="../Sky:Sky", sun="../Directional light:Light", camera="../../CameraRig"),
    ]}


# --- the sample scene ---

def sample():
    ground = obj("Ground", [tf((0, 0, 0), None, (40, 1, 40)),
                            {"type": "MeshRenderer", "mesh": "Plane", "materials": ["GroundDirt"],
                             "castShadows": False},
                            {"type": "BoxCollider", "center": [0, -1, 0], "size": [10, 2, 10]}], layer=1)
    # A square loop of road round the yard; the traffic car runs it anticlockwise, seen from above.
    corners = [(-24, -14), (24, -14), (24, 34), (-24, 34)]
    roads = []
    for i, (a, b) in enumerate(zip(corners, corners[1:] + corners[:1])):
        # Each side stops short of the corners, which are plain squares of asphalt: no lines cross there.
        dx, dz = (b[0] - a[0]) / math.hypot(b[0] - a[0], b[1] - a[1]), (b[1] - a[1]) / math.hypot(b[0] - a[0], b[1] - a[1])
        roads.append(road(f"Road{i}", (a[0] + dx * 4, a[1] + dz * 4), (b[0] - dx * 4, b[1] - dz * 4), width=8))
        roads.append(strip(f"Corner{i}", a, (8, 8), ASPHALT, y=0.02))
    points = []
    inset = [(-20, -14), (24 - 4, -14), (24, -10), (24, 30), (20, 34), (-20, 34), (-24, 30), (-24, -10)]
    names = [f"Point{i}" for i in range(len(inset))]
    for i, (x, z) in enumerate(inset):
        points.append(road_point(names[i], (x, 0.5, z), names[(i + 1) % len(names)]))
    car = {"template": "objects/TrafficCar", "name": "TrafficCar",
           "components": [{"type": "Transform", "localPosition": [-12, 0.02, -14], "localEulerAngles": [0, 90, 0]},
                          {"type": "AICar", "point": "../Traffic/Point1:RoadPoint"}]}
    pond = obj("Pond", [tf((-13, 0.02, 22), None, (1.2, 1, 0.8)),
                        {"type": "MeshRenderer", "mesh": "Plane", "materials": ["Water"], "castShadows": False}])
    stop = {"template": "objects/BusStop", "name": "BusStop",
            "components": [{"type": "Transform", "localPosition": [16, 0, 8]}]}
    the_bus = {"template": "objects/Bus", "name": "Bus",
               "components": [{"type": "Transform", "localPosition": [20.5, 0.1, -1]}]}
    shed_at = {"template": "objects/Shed", "name": "Shed",
               "components": [{"type": "Transform", "localPosition": [-10, 0, 6]}]}
    lamps = [{"template": "objects/StreetLamp", "name": f"Lamp{i}",
              "components": [{"type": "Transform", "localPosition": [x, 0, z], "localEulerAngles": [0, yaw, 0]}]}
             for i, (x, z, yaw) in enumerate([(-3, 19, 180), (4, -8, 0), (-40, 60, 180)])]
    # A placeholder that becomes a lamp when the scene starts.
    placeholder = obj("LampPlaceholder", [tf((8, 0, 24), (0, 180, 0)),
                                          {"type": "Replace", "replaceObj": "objects/StreetLamp"}])
    # A green lamp by the road, lit from the moment a bus has parked at the stop (its marker goes out).
    done = obj("BusHere", [tf((17.4, 0, 2.5))], [
        cube("Pole", (0, 1.2, 0), (0.12, 2.4, 0.12), DARK),
        cube("Lamp", (0, 2.55, 0), (0.35, 0.35, 0.35), [0.15, 0.75, 0.3, 1], emission=[0.1, 0.9, 0.3, 1],
             shadows=False)], active=False)
    track = obj("StopWatch", [tf(), {"type": "ActiveTrack", "detectItem": "../BusStop/Spot/effect",
                                     "inverseActiveItems": ["../BusHere"]}])
    camera = obj("Camera", [tf((0, 30, -38), (35, 0, 0)),
                            {"type": "Camera", "fieldOfView": 55, "nearClipPlane": 0.3, "farClipPlane": 400},
                            {"type": "AudioListener"}])
    truck = {"template": "Bus/car1", "name": "car1",
             "components": [{"type": "Transform", "localPosition": [-10, 0.3, -6], "localEulerAngles": [0, 0, 0]}]}
    objects = [
        obj("AudioManager", [{"type": "AudioManager"}]),
        obj("Sun", [tf((0, 20, 0), (50, 130, 0)), {"type": "Light", "kind": "Directional", "color": [1, 0.95, 0.84, 1],
                                                   "intensity": 2.2, "shadowDistance": 60}]),
        obj("Sky", [tf(), {"type": "Sky", "topColor": [0.33, 0.56, 0.9, 1], "horizonColor": [0.78, 0.86, 0.94, 1],
                           "groundColor": [0.5, 0.46, 0.4, 1], "ambientIntensity": 0.85, "fogStart": 80,
                           "fogEnd": 320}]),
        ground, obj("Roads", [tf()], roads), obj("Traffic", [tf()], points), car, pond, stop, the_bus, shed_at,
        *lamps, placeholder, done, track, truck, camera,
        weather_in(),
        obj("Keeper", [tf(), {"type": "Dontde"}]),
    ]
    return {"objects": objects}


def main():
    os.makedirs("content/textures/objects", exist_ok=True)
    os.makedirs("content/templates/objects", exist_ok=True)
    arrow_texture("content/textures/objects/floor_arrow.png")
    rain_texture("content/textures/objects/raindrop.png")
    materials()
    for name, make in [("TrafficCar", traffic_car), ("BusStop", bus_stop), ("Bus", bus), ("Shed", shed),
                       ("StreetLamp", street_lamp), ("Weather", weather), ("CareerRoad", career_road),
                       ("GuidePickup", lambda: pickup("GuidePickup", False)),
                       ("MoneyPickup", lambda: pickup("MoneyPickup", True))]:
        save(f"content/templates/objects/{name}.json", make())
    save("content/scenes/samples/LevelObjectsSample.json", sample())
    save("content/scenes/samples/CareerRoadSample.json", career_sample())


if __name__ == "__main__":
    main()
