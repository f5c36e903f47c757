"""Writes content/scenes/samples/ToolYard.json: a small yard with the level designer's edit-time tools set up on it,
as a designer leaves them between passes: a selection of the crates with its filters and a material swap, a selection
of the notice board's texts and pictures, a display truck to strip with its tags and layers recorded, renaming, snap,
pivot and anchor tools, a template list with its replacer, and a nearest-point query drawn between two posts.
Nothing here acts in play; open it with `haulyard-dev edit content/scenes/samples/ToolYard.json -` and call the
tools' operations (docs/scene-tools.md).
Run from the repository's root: python3 art/scenes/tool_yard.py"""
import json


def place(position=(0, 0, 0), scale=None):
    transform = {"type": "Transform", "localPosition": list(position)}
    if scale:
        transform["localScale"] = list(scale)
    return transform


def block(name, position, material="GroundGravel", scale=None, extra=(), children=(), layer=None):
    made = {"name": name, "components": [place(position, scale),
                                         {"type": "MeshRenderer", "mesh": "Cube", "materials": [material]}] + list(extra)}
    if layer is not None:
        made["layer"] = layer
    if children:
        made["children"] = list(children)
    return made


def ui_rect(x, y, w, h):
    return {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
            "anchoredPosition": [x, y], "sizeDelta": [w, h]}


objects = [
    {"name": "Camera", "components": [{"type": "Transform", "localPosition": [0, 5, -13], "localEulerAngles": [18, 0, 0]},
                                      {"type": "Camera", "fieldOfView": 50, "farClipPlane": 200}]},
    {"name": "Sun", "components": [{"type": "Transform", "localEulerAngles": [50, 140, 0]},
                                   {"type": "Light", "kind": "Directional", "color": [1, 0.95, 0.84, 1],
                                    "intensity": 2.2}]},
    {"name": "Sky", "components": [{"type": "Transform"},
                                   {"type": "Sky", "topColor": [0.33, 0.56, 0.9, 1],
                                    "horizonColor": [0.78, 0.86, 0.94, 1], "groundColor": [0.5, 0.46, 0.4, 1],
                                    "fogStart": 60, "fogEnd": 220}]},
    {"name": "Ground", "layer": 1, "components": [
        place(scale=(40, 1, 40)), {"type": "MeshRenderer", "mesh": "Plane", "materials": ["GroundDirt"]},
        {"type": "BoxCollider", "center": [0, -1, 0], "size": [10, 2, 10]}]},
]

# The crates, selected by name and by their gravel, one filter of each kind beside the selector; the swap turns the
# gravel to dirt.
crates = [block("Crate", (i * 1.5 - 3, 0.5, 0)) for i in range(4)]
crates.append(block("Crate (2)", (3, 3.3, 0)))
crates.append(block("Sign", (4.5, 0.5, 0), material="ParkMarker",
                    extra=[{"type": "PivotBottomOffset"}, {"type": "SnapTransformValue",
                                                           "localPositionSnapUnit": [0.5, 0.5, 0.5]}]))
crates[-1]["tag"] = "Finish"
selector = ":SceneObjectSelector"
objects.append({"name": "Crates", "components": [
    place(),
    {"type": "SceneObjectSelector", "targetTypeName": "MeshRenderer", "roots": [""]},
    {"type": "SelectorNameCondition", "targetSelector": selector, "selfExpectWords": ["crate"]},
    {"type": "SelectorRendererCondition", "targetSelector": selector, "expectMaterials": ["GroundGravel"],
     "requireSingleMatetrial": True},
    {"type": "SelectorMeshFilterCondition", "targetSelector": selector, "expectMeshs": ["Cube"]},
    {"type": "SelectorComponentCondition", "targetSelector": selector, "targetComponentName": "MeshRenderer",
     "expectComponent": True},
    {"type": "SelectorTagAndLayerCondition", "targetSelector": selector, "exceptTags": ["Finish"]},
    {"type": "SelectorTransformCondition", "targetSelector": selector, "targetValue": 1, "flag": -1},
    {"type": "SelectorEditorFlagCondition", "targetSelector": selector},
    {"type": "MaterialReplace", "oldMaterials": ["GroundGravel"], "newMaterials": ["GroundDirt"],
     "selector": ":SelectorRendererCondition"}], "children": crates})

# A notice board: its texts picked by font, its pictures by sprite.
board_parts = [
    {"name": "Title", "components": [ui_rect(20, -20, 400, 40),
                                     {"type": "Text", "text": "YARD RULES", "font": "condensed-bold", "fontSize": 32}]},
    {"name": "Rule", "components": [ui_rect(20, -70, 400, 30),
                                    {"type": "Text", "text": "Hard hats on", "fontSize": 20}]},
    {"name": "Badge", "components": [ui_rect(440, -20, 64, 64),
                                     {"type": "Image", "sprite": "textures/ui/controls/round_button.svg"}]},
]
objects.append({"name": "Board", "components": [
    {"type": "Canvas"}, {"type": "CanvasScaler", "matchWidthOrHeight": 1}, {"type": "RectTransform"},
    {"type": "SceneObjectSelector", "targetTypeName": "Text", "roots": [""]},
    {"type": "SelectorTextCondition", "targetSelector": selector, "expectFontsStyle": ["bold"]}],
    "children": board_parts + [{"name": "Pictures", "components": [
        {"type": "RectTransform"},
        {"type": "SceneObjectSelector", "targetTypeName": "Image", "roots": [".."]},
        {"type": "SelectorImageCondition", "targetSelector": selector,
         "expectSprites": ["textures/ui/controls/round_button.svg"]}]}]})

# A copied truck to strip to a display model, its tags and layers recorded by name before the layers are renumbered.
wheel = lambda name, x: block(name, (x, -0.4, 1), layer=4, scale=(0.3, 0.8, 0.8), extra=[{"type": "BoxCollider"}])
objects.append(block("DisplayTruck", (-8, 1, 6), material="ParkMarker", scale=(1, 1, 1), layer=3, extra=[
    {"type": "BoxCollider"},
    {"type": "CreateDisplayCar", "childComponents": ["Collider"], "deletedObjectPaths": ["Cab/Driver"]},
    {"type": "TagsAndLayersFixer", "roots": [""]},
    {"type": "MultipleRename", "addTailMark": True, "targetName": "_Display"}],
    children=[wheel("WheelL", -0.6), wheel("WheelR", 0.6),
              block("Cab", (0, 0.8, 0.6), layer=3, children=[block("Driver", (0, 0.2, 0), material="ParkMarker")])]))

# Rocks copied by hand, their copy numbers to be trimmed.
objects.append({"name": "Rocks", "components": [place((8, 0, 6))], "children": [
    block(f"Rock ({i})", (i * 1.5, 0.5, 0), extra=[{"type": "MultipleRename"}]) for i in range(1, 4)]})

# A shelf to be moved without moving what stands on it.
objects.append(block("Shelf", (-8, 0.25, -4), scale=(3, 0.5, 1), extra=[{"type": "AnchorLocalPosition",
                                                                         "anchorValue": [1, 0, 1]}],
                     children=[block("Box", (0, 1.5, 0), scale=(0.2, 1, 0.6))]))

# The hut and cliff templates, listed by name, and a replacer that puts a hut in a placeholder's place.
objects.append({"name": "Templates", "components": [
    place((8, 0, -4)),
    {"type": "SceneObjectTemplateList",
     "templates": ["roads/props/scene1/SiteHut", "roads/props/scene1/CliffBlock"]},
    {"type": "SceneObjectTemplateReplace", "targetTemplate": "roads/props/scene1/SiteHut",
     "templateList": ":SceneObjectTemplateList"}]})

# The nearest point of a segment between two posts to a flag, drawn in a screenshot.
objects += [block("PostA", (-4, 0.5, -6), material="ParkMarker", scale=(0.2, 1, 0.2)),
            block("PostB", (4, 0.5, -6), material="ParkMarker", scale=(0.2, 1, 0.2)),
            block("Flag", (1, 0.5, -3), material="ParkMarker", scale=(0.3, 0.3, 0.3)),
            {"name": "Nearest", "components": [place(), {"type": "LineMathf"},
                                               {"type": "LineMathfTestDemo", "lineMathf": ":LineMathf",
                                                "targetPoint": "../Flag", "point1": "../PostA",
                                                "point2": "../PostB"}]}]

# The editor's own project passes: reading the tag and layer settings, and the templates' bulk edits.
objects.append({"name": "Project", "components": [{"type": "ParseProjectSetting"},
                                                  {"type": "MultipleTemplatesManager"}]})

with open("content/scenes/samples/ToolYard.json", "w") as out:
    json.dump({"objects": objects}, out, indent=1)
    out.write("\n")
