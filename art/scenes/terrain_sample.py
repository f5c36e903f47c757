"""Writes content/scenes/samples/TerrainSample.json: the level designer's rendering tools at work on a small valley:
a turning cloudy sky, a mirror ball reflecting its surroundings, a smoke plume that keeps moving while the game is
frozen, a rock that counts its triangles and a label that shows its colour.
Run from the repository's root: python3 art/scenes/terrain_sample.py"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "scenes", "samples", "TerrainSample.json")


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
    place((0, 5.5, -14), (14, 0, 0)), {"type": "Camera", "fieldOfView": 55, "farClipPlane": 400}]}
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
ground = shape("Ground", "Plane", (0, 0, 0), (6, 1, 6), None, materials=["GroundDirt"],
               extra=[{"type": "BoxCollider", "center": [0, -0.5, 0], "size": [10, 1, 10]}])
# The probe draws the ball's surroundings from the ball's middle: its camera is switched off, so that it draws only
# when the probe asks, and leaves the ball itself out through its mask (layer 9 holds the ball).
probe = {"name": "Mirror Ball", "layer": 9, "components": [
    place((0, 1.6, 0), scale=(2.6, 2.6, 2.6)),
    {"type": "MeshRenderer", "mesh": "Sphere", "materials": ["MirrorChrome"]},
    {"type": "RenderSkyboxCubemap", "useRealtimeReflection": True, "frameCountInterval": 10, "textureSize": 128,
     "renderCamera": "Probe Camera:Camera", "targetMaterials": ["MirrorChrome"],
     "targetProprotyNames": ["reflection"]}],
    "children": [{"name": "Probe Camera", "components": [
        place(), {"type": "Camera", "enabled": False, "nearClipPlane": 0.1, "farClipPlane": 300,
                  "cullingMask": -1 ^ (1 << 9)}]}]}
# Coloured blocks round the ball, so that its reflection is plainly of this place.
blocks = [
    shape("Red Block", "Cube", (-4, 1, 2), (2, 2, 2), (0.85, 0.2, 0.15, 1)),
    shape("Yellow Block", "Cube", (4, 0.75, 1), (1.5, 1.5, 1.5), (1, 0.76, 0.1, 1)),
    shape("Blue Block", "Cube", (1.5, 1.25, 5), (2.5, 2.5, 2.5), (0.2, 0.4, 0.85, 1)),
]
rock = shape("Rock:0", "Sphere", (-3, 0.5, -3), (1.6, 1, 1.3), (0.55, 0.52, 0.5, 1),
             extra=[{"type": "TriangleCounter"}])
smoke = {"name": "Smoke", "components": [
    place((5, 0.2, -2)),
    {"type": "ParticleSystem", "emissionRate": 12, "lifetime": 3, "speed": 1.4, "coneAngle": 14, "startSize": 0.35,
     "endSize": 1.8, "startColor": [0.3, 0.3, 0.32, 0.75], "endColor": [0.6, 0.6, 0.62, 0], "gravity": [0.3, 0.4, 0],
     "drag": 0.5},
    {"type": "RealTimeParticle"}]}
canvas = {"name": "Canvas", "components": [
    {"type": "RectTransform"}, {"type": "Canvas"},
    {"type": "CanvasScaler", "screenMatchMode": "Expand"}],
    "children": [{"name": "Colour Label", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
         "anchoredPosition": [24, -20], "sizeDelta": [520, 40]},
        {"type": "Text", "text": "Time frozen: the smoke still rises", "font": "bold", "fontSize": 26,
         "color": [1, 0.76, 0.1, 1]},
        {"type": "ColorShow", "targetText": ":Text"}]}]}

scene = {"objects": [camera, sun, sky, ground, probe] + blocks + [rock, smoke, canvas]}

if __name__ == "__main__":
    with open(OUT, "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")
