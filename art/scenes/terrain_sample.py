"""Writes content/scenes/samples/TerrainSample.json and the tree and detail templates under
content/templates/terrain/: the level designer's terrain and rendering tools at work on a small valley. A terrain of
rolling heights with grass and rock layers, pines, grass tufts and pebbles, a pad flattened into it, a turning cloudy
sky, a mirror ball reflecting its surroundings, a smoke plume that keeps moving while the game is frozen, a crate
stack merged into one batch, a rock that counts its triangles and a label that shows its colour.
Run from the repository's root: python3 art/scenes/terrain_sample.py"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content")
OUT = os.path.join(ROOT, "scenes", "samples", "TerrainSample.json")

# Templates a terrain draws for its trees and details: a model's node each.
TEMPLATES = {
    "terrain/PineSmall": ("models/props/scene1/pine_small_far.glb", "body"),
    "terrain/PineLarge": ("models/props/scene1/pine_large_far.glb", "body"),
    "terrain/Pebble": ("models/props/shared/rock_c_far.glb", "body"),
}

RESOLUTION = 33  # heightmap samples a side
SIZE = (80, 12, 80)


def height(x, z):
    """Rolling hills rising to a ridge at the back, with a level hollow in the middle for the props."""
    u, v = x / (RESOLUTION - 1), z / (RESOLUTION - 1)
    hills = 0.18 * math.sin(u * 7.1) * math.sin(v * 5.3) + 0.12 * math.sin(u * 13 + 1.3) * math.cos(v * 9 + 0.4)
    ridge = max(0.0, v - 0.55) ** 1.6 * 1.6
    hollow = math.exp(-(((u - 0.5) / 0.22) ** 2 + ((v - 0.42) / 0.22) ** 2))
    return round(max(0.0, min(1.0, (0.25 + hills + ridge) * (1 - hollow) + 0.05 * hollow)), 4)


CORNER = (-SIZE[0] / 2, 0, -SIZE[2] / 2 + 8)
PAD_TOP = 0.6
PAD_HALF = (7, 6)
PAD_SINK = -0.05  # the ground stays a little under the slab's top, so that the two never flicker
PAD_MARGIN = 2.5  # the flattening reaches a sample beyond the slab, so that no slope cuts into its edges


def flattened(x, z):
    """The height after the flattening pass under the pad: samples beneath it take its top, as TerrainPlaneSetter
    leaves them (TargetHeight, the upper face)."""
    wx = CORNER[0] + x * SIZE[0] / (RESOLUTION - 1)
    wz = CORNER[2] + z * SIZE[2] / (RESOLUTION - 1)
    if abs(wx) <= PAD_HALF[0] + PAD_MARGIN and abs(wz) <= PAD_HALF[1] + PAD_MARGIN:
        return (PAD_TOP + PAD_SINK) / SIZE[1]
    return height(x, z)


def terrain():
    heights = [flattened(x, z) for z in range(RESOLUTION) for x in range(RESOLUTION)]
    alpha_res = 16
    grass, rock = [], []
    for z in range(alpha_res):
        for x in range(alpha_res):
            h = height(x * (RESOLUTION - 1) / (alpha_res - 1), z * (RESOLUTION - 1) / (alpha_res - 1))
            steep = max(0.0, min(1.0, (h - 0.45) * 3))
            rock.append(round(steep, 3))
            grass.append(round(1 - steep, 3))
    trees = []
    for i in range(26):
        a = i * 2.399  # a golden-angle spiral kept to the valley's rim
        r = 0.3 + 0.17 * ((i * 7) % 10) / 10
        u, v = 0.5 + math.cos(a) * r, 0.46 + math.sin(a) * r * 0.9
        if 0.05 < u < 0.95 and 0.05 < v < 0.95:
            trees.append({"position": [round(u, 3), 0, round(v, 3)], "rotation": (i * 47) % 360,
                          "widthScale": round(0.9 + 0.3 * ((i * 3) % 5) / 5, 2),
                          "heightScale": round(0.9 + 0.4 * ((i * 5) % 7) / 7, 2), "prototypeIndex": i % 2})
    detail_res = 24
    tufts, pebbles = [], []
    for z in range(detail_res):
        for x in range(detail_res):
            u, v = (x + 0.5) / detail_res, (z + 0.5) / detail_res
            near = math.hypot(u - 0.5, (v - 0.42) * 1.2)
            tufts.append(0 if near < 0.16 else (3 if (x * 7 + z * 3) % 5 else 1))
            pebbles.append(1 if (x * 5 + z * 11) % 13 == 0 and near > 0.12 else 0)
    return {"name": "Valley", "components": [
        place(CORNER),
        {"type": "Terrain", "size": list(SIZE), "heightmapResolution": RESOLUTION, "heights": heights,
         "treePrototypes": [{"prefab": "terrain/PineSmall"}, {"prefab": "terrain/PineLarge"}],
         "treeInstances": trees,
         "terrainLayers": [{"diffuseTexture": "textures/ground/grass.png", "tileSize": [6, 6]},
                           {"diffuseTexture": "textures/terrain/rock.png", "tileSize": [5, 5]}],
         "alphamapResolution": alpha_res, "alphamaps": grass + rock,
         "detailPrototypes": [
             {"prototypeTexture": "textures/terrain/grass.png", "minWidth": 0.5, "maxWidth": 0.9, "minHeight": 0.35,
              "maxHeight": 0.7, "healthyColor": [0.85, 1, 0.8, 1]},
             {"prototype": "terrain/Pebble", "usePrototypeMesh": True, "minWidth": 0.25, "maxWidth": 0.5,
              "minHeight": 0.2, "maxHeight": 0.4}],
         "detailResolution": detail_res, "detailLayers": [{"density": tufts}, {"density": pebbles}],
         "castShadows": False},
        {"type": "MeshCollider"},
        {"type": "TerrainDataViewer", "terrain": ":Terrain"},
        # Settings of the editor's passes that write heights and the rock layer's weights from pictures.
        {"type": "TerrainHeightMap", "heightMapTexture": "textures/terrain/rock.png", "terrain": ":Terrain",
         "addjustOffset": -0.3},
        {"type": "TerrainTexture", "terrainTextureIndex": 1, "alphaMapTexture": "textures/sky/clouds.png",
         "targetMask": "A", "terrain": ":Terrain", "forceCheck": True}]}


def place(position=(0, 0, 0), euler=(0, 0, 0), scale=(1, 1, 1)):
    return {"type": "Transform", "localPosition": list(position), "localEulerAngles": list(euler),
            "localScale": list(scale)}


def shape(name, mesh, position, scale, color, euler=(0, 0, 0), extra=None, materials=None):
    renderer = {"type": "MeshRenderer", "mesh": mesh}
    if materials:
        renderer["materials"] = materials
    else:
        renderer["properties"] = [{"name": "color", "color": list(color)}]
    return {"name": name, "components": [place(position, euler, scale), renderer] + (extra or [])}


camera = {"name": "Main Camera", "components": [
    place((0, 7, -16), (16, 0, 0)), {"type": "Camera", "fieldOfView": 55, "farClipPlane": 400}]}
sun = {"name": "Sun", "components": [
    place((0, 20, 0), (46, 32, 0)),
    {"type": "Light", "kind": "Directional", "color": [1, 0.95, 0.85, 1], "intensity": 2.1, "shadowDistance": 40}]}
sky = {"name": "Sky", "components": [
    place(),
    {"type": "Sky", "topColor": [0.3, 0.54, 0.9, 1], "horizonColor": [0.78, 0.86, 0.94, 1],
     "groundColor": [0.45, 0.43, 0.38, 1], "ambientIntensity": 0.9, "fogStart": 60, "fogEnd": 260,
     "material": "SkyClouds"},
    # Turns whichever sky the scene has, a little faster than a real sky, so that a screenshot a few seconds on shows it.
    {"type": "SkyBoxRotationControl", "detectRenderSettingSkybox": True, "speed": 4}]}
# A concrete pad the terrain was flattened under (TerrainPlaneSetter), its top at 0.6 m.
pad = {"name": "Pad", "components": [
    place((0, PAD_TOP / 2, 0)),
    {"type": "BoxCollider", "size": [(PAD_HALF[0] + PAD_MARGIN) * 2, PAD_TOP, (PAD_HALF[1] + PAD_MARGIN) * 2]},
    {"type": "TerrainPlaneSetter", "targetTerrain": "../Valley:Terrain", "showDebug": False,
     "availablePointHighAdjustOffset": PAD_SINK}],
    "children": [shape("Slab", "Cube", (0, 0, 0), (PAD_HALF[0] * 2, PAD_TOP, PAD_HALF[1] * 2), (0.62, 0.6, 0.56, 1))]}
# A stack of crates merged into one draw batch when play starts.
crates = {"name": "Crates", "components": [place((-5.5, 0.6, -1)), {"type": "BatchScene"}], "children": [
    shape(f"Crate{i}", "Cube", (x, 0.5 + y, 0), (0.95, 0.95, 0.95), (0.7, 0.5, 0.26, 1))
    for i, (x, y) in enumerate([(0, 0), (1, 0), (0.5, 1)])]}
# The probe draws the ball's surroundings from the ball's middle: its camera is switched off, so that it draws only
# when the probe asks, and leaves the ball itself out through its mask (layer 9 holds the ball).
probe = {"name": "Mirror Ball", "layer": 9, "components": [
    place((0, 2.2, 0), scale=(2.6, 2.6, 2.6)),
    {"type": "MeshRenderer", "mesh": "Sphere", "materials": ["MirrorChrome"]},
    {"type": "RenderSkyboxCubemap", "useRealtimeReflection": True, "frameCountInterval": 10, "textureSize": 128,
     "renderCamera": "Probe Camera:Camera", "targetMaterials": ["MirrorChrome"],
     "targetProprotyNames": ["reflection"]}],
    "children": [{"name": "Probe Camera", "components": [
        place(), {"type": "Camera", "enabled": False, "nearClipPlane": 0.1, "farClipPlane": 300,
                  "cullingMask": -1 ^ (1 << 9)}]}]}
# Coloured blocks round the ball, so that its reflection is plainly of this place.
blocks = [
    shape("Red Block", "Cube", (-4, 1.6, 2), (2, 2, 2), (0.85, 0.2, 0.15, 1)),
    shape("Yellow Block", "Cube", (4, 1.35, 1), (1.5, 1.5, 1.5), (1, 0.76, 0.1, 1)),
    shape("Blue Block", "Cube", (1.5, 1.85, 4), (2.5, 2.5, 2.5), (0.2, 0.4, 0.85, 1)),
]
rock = shape("Rock", "Sphere", (-3, 1.1, -3), (1.6, 1, 1.3), (0.55, 0.52, 0.5, 1),
             extra=[{"type": "TriangleCounter"}, {"type": "SaveMesh", "includeChild": False}])
smoke = {"name": "Smoke", "components": [
    place((5, 0.8, -2)),
    {"type": "ParticleSystem", "emissionRate": 12, "lifetime": 3, "speed": 1.4, "coneAngle": 14, "startSize": 0.35,
     "endSize": 1.8, "startColor": [0.3, 0.3, 0.32, 0.75], "endColor": [0.6, 0.6, 0.62, 0], "gravity": [0.3, 0.4, 0],
     "drag": 0.5},
    {"type": "RealTimeParticle"}]}
canvas = {"name": "Canvas", "components": [
    {"type": "RectTransform"}, {"type": "Canvas"},
    {"type": "CanvasScaler", "screenMatchMode": "Expand"}],
    "children": [{"name": "Label Panel", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
         "anchoredPosition": [16, -14], "sizeDelta": [500, 52]},
        {"type": "Image", "color": [0.118, 0.137, 0.165, 0.85]}]},
        {"name": "Colour Label", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
         "anchoredPosition": [32, -22], "sizeDelta": [480, 40]},
        {"type": "Text", "text": "Smoke rises on when time stands still", "font": "bold", "fontSize": 26,
         "color": [1, 0.76, 0.1, 1]},
        {"type": "ColorShow", "targetText": ":Text"},
        {"type": "ColorTexturePicker", "sourceTexture": "textures/sky/clouds.png", "targetMask": "Value"}]}]}

# The game's clock, so that a script can stop time (`call Time:TimeManager SetScale 0`).
clock = {"name": "Time", "components": [place(), {"type": "TimeManager"}]}

scene = {"objects": [clock, camera, sun, sky, terrain(), pad, probe] + blocks + [crates, rock, smoke, canvas]}


def write(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(value, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    for name, (model, node) in TEMPLATES.items():
        write(os.path.join(ROOT, "templates", name + ".json"), {"name": name.split("/")[-1], "components": [
            {"type": "Transform"}, {"type": "MeshRenderer", "model": model, "mesh": node}]})
    write(OUT, scene)
