"""Writes the garage content: the model templates of trucks 2 to 8 (read from their glTF files), the "ShowBus/carN"
display templates, the paint and wheel textures under textures/cartex, the paint and map icons, and the scenes
"Garage", "SceneSelect" and "Shop" with the screens they push. Run from the repository's root:
python3 art/scenes/garage.py"""
import json
import math
import struct
import zlib

CHARCOAL = [0.1176, 0.1373, 0.1647, 1]
YELLOW = [1.0, 0.7608, 0.102, 1]
GREEN = [0.22, 0.66, 0.33, 1]
RED = [0.82, 0.22, 0.18, 1]
WHITE = [1, 1, 1, 1]
PAINTS = [[0.95, 0.72, 0.1], [0.85, 0.2, 0.15], [0.15, 0.45, 0.8], [0.2, 0.6, 0.3], [0.92, 0.92, 0.9]]
RIMS = [[0.8, 0.8, 0.8], [0.15, 0.15, 0.15], [0.85, 0.2, 0.15], [0.95, 0.72, 0.1], [0.15, 0.45, 0.8], [0.95, 0.95, 0.95]]


def png(path, rgb, size=8):
    """A small solid picture; the model's baked shading lies in its vertex colours."""
    raw = b"".join(b"\x00" + bytes(int(c * 255) for c in rgb) * size for _ in range(size))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))
    with open(path, "wb") as out:
        out.write(data)


def write(path, document):
    with open(path, "w") as out:
        json.dump(document, out, indent=1)
        out.write("\n")


# --- Trucks ---------------------------------------------------------------------------------------------------------

def glb_nodes(n):
    blob = open(f"content/models/machines/truck{n}.glb", "rb").read()
    length = struct.unpack("<I", blob[12:16])[0]
    return json.loads(blob[20:20 + length])


def truck_template(n):
    """The model as truck1's template lays it out: one object a node, x mirrored into the game's left-handed frame."""
    gltf = glb_nodes(n)
    nodes, meshes, materials = gltf["nodes"], gltf.get("meshes", []), gltf.get("materials", [])

    def build(index):
        node = nodes[index]
        obj = {"name": node["name"], "components": []}
        t = node.get("translation")
        transform = {"type": "Transform"}
        if t:
            transform["localPosition"] = [round(-t[0], 4), round(t[1], 4), round(t[2], 4)]
        r = node.get("rotation")
        if r and abs(r[0]) > 1e-6:
            angle = math.degrees(2 * math.atan2(r[0], r[3])) % 360
            transform["localEulerAngles"] = [round(angle, 3), 0.0, 0.0]
        if len(transform) > 1:
            obj["components"].append(transform)
        if "mesh" in node:
            prims = meshes[node["mesh"]]["primitives"]
            obj["components"].append({"type": "MeshRenderer", "model": f"models/machines/truck{n}.glb",
                                      "mesh": node["name"],
                                      "materials": [materials[p["material"]]["name"] for p in prims]})
        kids = [build(c) for c in node.get("children", [])]
        if kids:
            obj["children"] = kids
        if not obj["components"]:
            del obj["components"]
        return obj

    root = next(i for i, nd in enumerate(nodes) if nd["name"] == f"Truck{n}")
    return build(root)


for n in range(2, 9):
    write(f"content/templates/models/truck{n}.json", truck_template(n))
for n in range(1, 9):
    write(f"content/templates/ShowBus/car{n}.json",
          {"template": f"models/truck{n}", "name": f"car{n}",
           "components": [{"type": "PartyBus", "CarName": f"car{n}"}]})
    for k, colour in enumerate(PAINTS, 1):
        png(f"content/textures/cartex/car{n}_Paint{k}.png", colour)
for k, colour in enumerate(RIMS, 1):
    png(f"content/textures/cartex/Wheel{k}.png", colour)

with open("content/textures/icons/paint.svg", "w") as out:
    out.write('<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">'
              '<rect x="8" y="8" width="80" height="80" rx="18" fill="#ffffff"/>'
              '<path d="M20 70 L76 22" stroke="#000" stroke-opacity="0.12" stroke-width="14"/></svg>\n')
MAP_COLOURS = [("#5f8f3e", "#9c6b3f"), ("#d9a85b", "#b9653a"), ("#dfe8ef", "#4f6f8f"), ("#3c4f66", "#c24d2c")]
for n, (sky, ground) in enumerate(MAP_COLOURS, 1):
    with open(f"content/textures/icons/scene{n}.svg", "w") as out:
        out.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="320" height="200" viewBox="0 0 320 200">'
                  f'<rect width="320" height="200" rx="16" fill="{sky}"/>'
                  f'<path d="M0 150 L90 70 L150 120 L220 50 L320 140 L320 200 L0 200 Z" fill="{ground}"/></svg>\n')


# --- A small tree of objects with relative references ------------------------------------------------------------------

class Node:
    def __init__(self, name, parent=None, template=None, tag=None):
        self.name, self.parent, self.children, self.components = name, parent, [], []
        self.template, self.tag, self.active, self.overrides = template, tag, True, None
        if parent:
            parent.children.append(self)

    def add(self, type_, **fields):
        component = {"type": type_}
        component.update(fields)
        self.components.append(component)
        return component

    def path(self):
        return [self] if not self.parent else self.parent.path() + [self]

    def ref(self, target, type_=None):
        """The path from this object to `target` (":Type" for one of its components)."""
        mine, theirs = self.path(), target.path()
        common = 0
        while common < min(len(mine), len(theirs)) and mine[common] is theirs[common]:
            common += 1
        text = "/".join([".."] * (len(mine) - common) + [n.name for n in theirs[common:]])
        return text + (f":{type_}" if type_ else "")

    def json(self):
        out = {}
        if self.template:
            out["template"] = self.template
        out["name"] = self.name
        if self.tag:
            out["tag"] = self.tag
        if not self.active:
            out["active"] = False
        if self.components:
            out["components"] = self.components
        if self.overrides:
            out["overrides"] = self.overrides
        if self.children:
            out["children"] = [c.json() for c in self.children]
        return out


def rect(node, size, pos=(0, 0), anchor=(0.5, 0.5), pivot=None):
    return node.add("RectTransform", anchorMin=list(anchor), anchorMax=list(anchor),
                    pivot=list(pivot or anchor), anchoredPosition=list(pos), sizeDelta=list(size))


def stretch(node):
    return node.add("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])


def label(parent, name, text, size, pos=(0, 0), font_size=32, anchor=(0.5, 0.5), color=WHITE, align="MiddleCenter",
          font="condensed-bold"):
    node = Node(name, parent)
    rect(node, size, pos, anchor)
    node.add("Text", text=text, fontSize=font_size, font=font, alignment=align, raycastTarget=False, color=color)
    return node


def image(parent, name, size, pos=(0, 0), anchor=(0.5, 0.5), color=WHITE, sprite="textures/ui/rounded.svg",
          raycast=False, **extra):
    node = Node(name, parent)
    rect(node, size, pos, anchor)
    fields = {"sprite": sprite, "color": color, "raycastTarget": raycast}
    fields.update(extra)
    node.add("Image", **fields)
    return node


def button(parent, name, text, size, pos, anchor, calls, color=YELLOW, icon="", text_color=CHARCOAL, font_size=32):
    node = Node(name, parent, template="ui/Button")
    node.add("RectTransform", anchorMin=list(anchor), anchorMax=list(anchor), pivot=list(anchor),
             anchoredPosition=list(pos), sizeDelta=list(size))
    node.add("Image", color=color)
    node.add("Button", onClick=[{"target": ":AudioSource", "operation": "Play"}] +
             [{"target": node.ref(t, ty), "operation": op, **({"argument": a} if a is not None else {})}
              for t, ty, op, a in calls])
    node.overrides = {"Label": {"components": [{"type": "Text", "text": text, "color": text_color,
                                                "fontSize": font_size}]},
                      "Icon": {"components": [{"type": "Text", "text": icon, "color": text_color}]}}
    return node


def canvas(root_parent=None):
    node = Node("Canvas", root_parent, tag="Parent")
    node.add("Canvas", sortingOrder=0)
    node.add("CanvasScaler", matchWidthOrHeight=1)
    node.add("RectTransform")
    return node


def tween_scale(node, name, shown=1.0):
    node.add("UITween", tweenType="uiScale", tweenName=name, showTime=0.25, hideTime=0.2,
             showStartScale=[0, 0, 0], showTargetScale=[shown, shown, shown], hideScale=[0, 0, 0])


def unlock_widget(parent, name, pos, anchor, size=(420, 96)):
    """An unlock widget: coin, video and gold buttons, and their greyed masks when the thing cannot be had now."""
    root = Node(name, parent)
    rect(root, size, pos, anchor)
    panel = root.add("UnlockTypePanel")
    live = Node("Ways", root)
    stretch(live)
    mask = Node("Masked", root)
    stretch(mask)
    coin = button(live, "Coin", "0", (200, 88), (-110, 0), (0.5, 0.5), [(root, "UnlockTypePanel", "UnLockByCashBuy", None)],
                  icon="\ue227")
    video = button(live, "Video", "FREE", (200, 88), (110, 0), (0.5, 0.5),
                   [(root, "UnlockTypePanel", "UnLockByWatchAd", None)], color=GREEN, icon="\ue04a", text_color=WHITE)
    gold = button(live, "Gold", "0", (200, 88), (110, 0), (0.5, 0.5), [(root, "UnlockTypePanel", "UnLockByGoldBuy", None)],
                  icon="\ue8d0")
    coin_mask = image(mask, "CoinMask", (200, 88), (-110, 0), color=[0.4, 0.4, 0.4, 1])
    video_mask = image(mask, "VideoMask", (200, 88), (110, 0), color=[0.4, 0.4, 0.4, 1])
    gold_mask = image(mask, "GoldMask", (200, 88), (110, 0), color=[0.4, 0.4, 0.4, 1])
    panel.update(unlockTypesRoot=root.ref(live), unlockTypeMaskRoot=root.ref(mask),
                 coinPriceText=root.ref(coin, None) + "/Label:Text", coinUnlockRoot=root.ref(coin),
                 coinUnlockMaskRoot=root.ref(coin_mask), watchUnlockRoot=root.ref(video),
                 watchUnlockMaskRoot=root.ref(video_mask), goldPriceText=root.ref(gold) + "/Label:Text",
                 goldUnlockRoot=root.ref(gold), goldUnlockMaskRoot=root.ref(gold_mask))
    return root


def base_scene(music="Cover"):
    roots = []
    audio = Node("AudioManager")
    audio.add("AudioManager")
    manager = Node("WidgetManager")
    manager.add("WidgetManager")
    roots += [audio, manager]
    return roots


def world_light(roots, fog=(40, 170)):
    sun = Node("Sun")
    sun.add("Transform", localPosition=[0, 20, 0], localEulerAngles=[50, 130, 0])
    sun.add("Light", kind="Directional", color=[1, 0.95, 0.84, 1], intensity=2.2, shadowDistance=40)
    sky = Node("Sky")
    sky.add("Transform")
    sky.add("Sky", topColor=[0.33, 0.56, 0.9, 1], horizonColor=[0.78, 0.86, 0.94, 1], groundColor=[0.5, 0.46, 0.4, 1],
            ambientIntensity=0.85, fogStart=fog[0], fogEnd=fog[1])
    ground = Node("Ground")
    ground.add("Transform", localScale=[40, 1, 40])
    ground.add("MeshRenderer", mesh="Plane", materials=["GroundDirt"], castShadows=False)
    roots += [sun, sky, ground]


def prop(parent, name, model, pos, yaw=0, scale=1.0):
    node = Node(name, parent)
    node.add("Transform", localPosition=list(pos), localEulerAngles=[0, yaw, 0], localScale=[scale] * 3)
    node.add("MeshRenderer", model=model, mesh="body")
    return node


# --- The garage ------------------------------------------------------------------------------------------------------

def list_view(parent, garage, name, control_type, cell_type, pos, cell_message=None, lock_icon=True):
    """A looping, snapping list of five cells in view: the data three times over, the centred cell two in."""
    root = Node(name, parent)
    rect(root, (113 * 5, 120), pos, (0.5, 0))
    root.add("Image", sprite="textures/ui/rounded.svg", color=[0.1176, 0.1373, 0.1647, 0.85])
    root.add("RectMask")
    content = Node("Content", root)
    content.add("RectTransform", anchorMin=[0, 0], anchorMax=[0, 1], pivot=[0, 0.5], sizeDelta=[113 * 5, 0])
    root.add("ScrollView", content="Content", vertical=False, movementType="Unrestricted")
    view = root.add("ListView", scrollDirection="Horizontal", loop=True, snapping=True, dataNumberMuti=3,
                    centerNumber=2, snapWatchOffset=0.5, snapJumpToOffset=0.0, snapCellCenterOffset=0.0)
    cell = Node("CellTemplate", root)
    cell.active = False
    cell.add("RectTransform", anchorMin=[0, 0], anchorMax=[0, 1], pivot=[0, 0.5], sizeDelta=[113, 0])
    cell.add("Image", sprite="textures/ui/rounded.svg", color=[0.2, 0.23, 0.27, 1])
    cell.add("Button", onClick=[{"target": f":{cell_type}", "operation": "OnClick"}])
    icon = image(cell, "Icon", (92, 92), (0, 4))
    lock = label(cell, "Lock", "\ue897", (40, 40), (34, -34), font_size=30, color=YELLOW, font="icons")
    fields = {"view": "Icon:Image", "lockObj": "Lock"}
    if cell_message:
        fields.update(changeDataMessage=cell_message[0], itemType=cell_message[1], unlockMessage=cell_message[2])
    cell.add(cell_type, **fields)
    control = root.add(control_type, scroller=":ListView", cellViewTemplate=f"CellTemplate:{cell_type}",
                       garage=root.ref(garage, "Garage"))
    return root


def garage_scene():
    roots = base_scene()
    world_light(roots)
    # The yard: a turntable, the chosen truck on it, site scenery and bystanders around.
    floor = Node("Turntable")
    floor.add("Transform", localPosition=[0, 0, 0])
    floor.add("MeshRenderer", mesh="Cube", materials=["GroundGravel"])
    floor.components[0]["localScale"] = [7, 0.12, 7]
    spin = Node("Spin")
    spin.add("Transform")
    spin.add("AutoRotation", autoRotationSpeed=8)
    bus_space = Node("BusSpace", spin)
    bus_space.add("Transform", localPosition=[0, 0.12, 0])
    roots += [floor, spin]
    scenery = Node("Scenery")
    scenery.add("Transform")
    for i, (model, pos, yaw) in enumerate([("scene1/site_hut", (-11, 0, 9), 160), ("scene1/pine_large", (9, 0, 12), 0),
                                           ("scene1/pine_small", (12, 0, 6), 40), ("scene1/crusher", (-16, 0, 20), 200),
                                           ("scene1/pine_large", (-14, 0, 2), 90), ("scene1/cliff_block", (0, 0, 28), 0),
                                           ("scene1/cliff_block", (16, 0, 24), 30), ("scene1/pine_small", (-8, 0, 16), 0),
                                           ("shared/traffic_cone", (5, 0, -3), 0), ("shared/traffic_cone", (-5, 0, -3), 0),
                                           ("shared/barrier_concrete", (7, 0, 3), 80)]):
        prop(scenery, f"Prop{i + 1}", f"models/props/{model}.glb", pos, yaw)
    roots.append(scenery)
    for i, (pos, shirt) in enumerate([((-5.5, 0, 3.5), [0.95, 0.55, 0.1, 1]), ((5.8, 0, 4.5), [0.2, 0.5, 0.8, 1])]):
        person = Node(f"Bystander{i + 1}", scenery)
        person.add("Transform", localPosition=list(pos))
        person.add("GaragePeopleAI", changeGuesTimeRange=[2, 5])
        body = Node("Body", person)
        body.add("Transform", localPosition=[0, 1.05, 0], localScale=[0.5, 0.75, 0.3])
        body.add("MeshRenderer", mesh="Cube", properties=[{"name": "color", "color": shirt}])
        legs = Node("Legs", person)
        legs.add("Transform", localPosition=[0, 0.35, 0], localScale=[0.42, 0.7, 0.26])
        legs.add("MeshRenderer", mesh="Cube", properties=[{"name": "color", "color": [0.2, 0.25, 0.35, 1]}])
        head = Node("Head", person)
        head.add("Transform", localPosition=[0, 1.62, 0], localScale=[0.3, 0.3, 0.3])
        head.add("MeshRenderer", mesh="Sphere", properties=[{"name": "color", "color": [0.9, 0.72, 0.58, 1]}])
        helmet = Node("Helmet", person)
        helmet.add("Transform", localPosition=[0, 1.76, 0], localScale=[0.34, 0.16, 0.34])
        helmet.add("MeshRenderer", mesh="Sphere", properties=[{"name": "color", "color": [1.0, 0.76, 0.1, 1]}])
    rig = Node("CameraRig")
    rig.add("Transform", localPosition=[0, 1.2, 0], localEulerAngles=[12, 200, 0])
    touch = rig.add("CameraTouchCtrl", touchRotation=True, autoRotation=False, verticalLimit=[5, 40])
    camera = Node("Main Camera", rig, tag="MainCamera")
    camera.add("Transform", localPosition=[0, 1.0, -11])
    camera.add("Camera", fieldOfView=50, farClipPlane=300)
    camera.add("AudioListener")
    touch["cameraTransform"] = rig.ref(camera, "Transform")
    roots.append(rig)
    poses = Node("CameraPoses")
    poses.add("Transform")
    pose_nodes = {}
    for state, rig_euler, cam_pos in [("Overview", [12, 200, 0], [0, 1.0, -11]), ("Detail", [8, 220, 0], [0, 0.6, -8]),
                                      ("PaintCustom", [14, 150, 0], [0, 1.0, -10]),
                                      ("WheelCustom", [6, 110, 0], [0, 0.2, -8]),
                                      ("UpgradeCustom", [12, 200, 0], [1.5, 1.0, -11])]:
        p = Node(f"{state}Rig", poses)
        p.add("Transform", localEulerAngles=rig_euler)
        c = Node(f"{state}Camera", poses)
        c.add("Transform", localPosition=cam_pos)
        pose_nodes[state] = (p, c)
    roots.append(poses)

    ui = canvas()
    roots.append(ui)
    garage_node = Node("Garage", ui)
    stretch(garage_node)
    garage = garage_node.add("Garage")
    garage_node.add("TouchMoveBtn")
    camera_node = Node("GarageCamera", ui)
    camera_node.add("RectTransform")
    camera_node.add("GarageCamera", cameraControl=camera_node.ref(rig, "CameraTouchCtrl"),
                    autoRotationFloor=camera_node.ref(spin, "AutoRotation"), cameraTweenDuration=0.5,
                    cameraStateList=[{"state": s, "cameraParentInfo": camera_node.ref(p, "Transform"),
                                      "cameraInfo": camera_node.ref(c, "Transform"), "floorInfo": None,
                                      "allowFloorAutoRotation": True} for s, (p, c) in pose_nodes.items()])
    for pose in camera_node.components[-1]["cameraStateList"]:
        del pose["floorInfo"]

    top = Node("TopRow", ui)
    rect(top, (0, 96), (0, -16), (0.5, 1))
    top.components[-1].update(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], sizeDelta=[-32, 96])
    button(top, "Back", "", (88, 88), (0, 0), (0, 1), [(garage_node, "Garage", "CheckCarSurface", None)],
           color=CHARCOAL, icon="\ue5c4", text_color=WHITE)
    money = Node("Money", top, template="ui/Counter")
    money.add("RectTransform", anchorMin=[1, 1], anchorMax=[1, 1], pivot=[1, 1], anchoredPosition=[0, 0],
              sizeDelta=[260, 72])
    title = label(top, "TruckName", "", (600, 72), (0, 0), font_size=44, anchor=(0.5, 1))
    index_text = label(top, "Index", "1", (120, 40), (0, -70), font_size=28, anchor=(0.5, 1))

    # Left and right arrows round the truck.
    button(ui, "Left", "", (96, 96), (40, 40), (0, 0.5), [(garage_node, "Garage", "OnLeft", None)], color=CHARCOAL,
           icon="\ue5cb", text_color=WHITE)
    button(ui, "Right", "", (96, 96), (-40, 40), (1, 0.5), [(garage_node, "Garage", "OnRight", None)], color=CHARCOAL,
           icon="\ue5cc", text_color=WHITE)

    # The state buttons.
    states = Node("States", ui)
    rect(states, (112, 440), (24, -140), (0, 1))
    configs = []
    for i, (state, icon, tween) in enumerate([("Overview", "\ue88a", "OverviewPanel"), ("UpgradeCustom", "\ue8e5", "UpgradePanel"),
                                             ("PaintCustom", "\ue3b7", "PaintPanel"), ("WheelCustom", "\ue9e4", "WheelPanel")]):
        b = button(states, state, "", (96, 96), (0, -i * 108), (0, 1), [], color=CHARCOAL, icon=icon, text_color=WHITE)
        chosen = image(b, "SelectedImage", (96, 96), color=[1.0, 0.7608, 0.102, 0.35])
        b.add("ThreeStateButton", _button=":Button", selectedObj="SelectedImage")
        row = {"customType": state, "customButton": garage_node.ref(b, "ThreeStateButton"),
               "customPanelTweenId": tween}
        if state == "PaintCustom":
            row.update(changeDataSoundEffect="Menu_Click01", refreshDataMessage="FreashPartyBusSurface",
                       refreshTempDataMessage="FreashPartyBusSurface_Temp_Color")
        if state == "WheelCustom":
            row.update(changeDataSoundEffect="Menu_Click01", refreshDataMessage="FreashPartyBusSurface",
                       refreshTempDataMessage="FreashPartyBusSurface_Temp_Wheel")
        configs.append(row)

    # Overview: the truck list and Play.
    overview = Node("OverviewPanel", ui)
    stretch(overview)
    tween_scale(overview, "OverviewPanel")
    cars = list_view(overview, garage_node, "TruckList", "BuyCarControl", "BuyCarItemView", (0, 24))
    play = button(overview, "Play", "PLAY", (300, 104), (-40, 40), (1, 0), [(garage_node, "Garage", "Play", None)],
                  icon="\ue037", font_size=40)

    # Upgrade: bars and the upgrade widget.
    upgrade = Node("UpgradePanel", ui)
    rect(upgrade, (520, 330), (-32, -150), (1, 1))
    upgrade.add("Image", sprite="textures/ui/rounded.svg", color=[0.1176, 0.1373, 0.1647, 0.9])
    tween_scale(upgrade, "UpgradePanel")
    bars = {}
    for i, (key, caption) in enumerate([("upgrade", "LEVEL"), ("speed", "SPEED"), ("handle", "HANDLING")]):
        row = Node(f"{key.capitalize()}Bar", upgrade)
        rect(row, (480, 56), (0, -24 - i * 64), (0.5, 1))
        label(row, "Caption", caption, (150, 56), (0, 0), font_size=26, anchor=(0, 0.5), align="MiddleLeft")
        image(row, "Slot", (230, 22), (150, 0), (0, 0.5), color=[0.3, 0.33, 0.37, 1])
        target_fill = image(row, "Target", (230, 22), (150, 0), (0, 0.5), color=[1, 1, 1, 0.3], imageType="Filled",
                            fillMethod="Horizontal")
        fill = image(row, "Fill", (230, 22), (150, 0), (0, 0.5), color=YELLOW, imageType="Filled",
                     fillMethod="Horizontal")
        target_fill.add("ProcessBar", slotImage=":Image", tweenMoveSpeed=1.5)
        fill.add("ProcessBar", slotImage=":Image", tweenMoveSpeed=1.5)
        value = label(row, "Value", "0", (90, 56), (0, 0), font_size=26, anchor=(1, 0.5), align="MiddleRight")
        row.add("PropertyDisplayer", current="Fill:ProcessBar", target="Target:ProcessBar",
                currentInfoText="Value:Text", _trailStr="/{0}" if key == "upgrade" else "")
        bars[key] = row
    upgrade_widget = unlock_widget(upgrade, "UpgradeWidget", (0, 24), (0.5, 0))

    paint = Node("PaintPanel", ui)
    stretch(paint)
    tween_scale(paint, "PaintPanel")
    paints = list_view(paint, garage_node, "PaintList", "PaintItemControl", "CarItemsView", (0, 24),
                       ("ChangeColor", "paint", "Do you wanna unlock this paint?"))
    wheel = Node("WheelPanel", ui)
    stretch(wheel)
    tween_scale(wheel, "WheelPanel")
    wheels = list_view(wheel, garage_node, "WheelList", "WheelItemControl", "CarItemsView", (0, 24),
                       ("ChangeWheel", "wheel", "Do you wanna unlock these wheels?"))
    for panel in (paint, wheel):
        button(panel, "Done", "DONE", (220, 96), (-40, 40), (1, 0), [(garage_node, "Garage", "CustomMenu", None)],
               color=GREEN, icon="\ue5ca", text_color=WHITE)

    # The one-item unlock popup of the paint and wheel lists.
    popup = Node("UnlockItemPopup", ui)
    rect(popup, (560, 220), (0, 170), (0.5, 0))
    popup.add("Image", sprite="textures/ui/rounded.svg", color=[0.1176, 0.1373, 0.1647, 0.95])
    popup.add("UITween", tweenType="uiScale", tweenName="WatchAdToUnlockItem", showTime=0.2, hideTime=0.15,
              showStartScale=[0, 0, 0], showTargetScale=[1, 1, 1], hideScale=[0, 0, 0])
    info = label(popup, "Info", "", (520, 60), (0, -16), font_size=28, anchor=(0.5, 1), font="regular")
    item_widget = unlock_widget(popup, "ItemWidget", (0, 24), (0.5, 0))
    popup.add("WatchAdToUnlockItem", info="Info:Text", unlockTypePanel="ItemWidget:UnlockTypePanel")

    # "CarLock": covers Play and the upgrade widget on a locked truck with the truck's own unlock widget.
    lock = Node("CarLock", ui)
    stretch(lock)
    tween_scale(lock, "CarLock")
    shield = image(lock, "PlayShield", (340, 130), (-20, 24), (1, 0), color=[0.1176, 0.1373, 0.1647, 0.97], raycast=True)
    shield2 = image(lock, "UpgradeShield", (540, 130), (-22, -356), (1, 1), color=[0.1176, 0.1373, 0.1647, 0.97],
                    raycast=True)
    label(lock, "Locked", "\ue897  LOCKED", (320, 48), (-30, 160), font_size=30, anchor=(1, 0), color=YELLOW)
    truck_widget = unlock_widget(lock, "TruckWidget", (-20, 44), (1, 0))
    label(shield2, "Note", "Unlock the truck to upgrade it", (500, 80), font_size=26, font="regular")

    garage.update(busSpace=garage_node.ref(bus_space, "Transform"), nowCarIndex_text=garage_node.ref(index_text, "Text"),
                  unlockPanel=garage_node.ref(truck_widget, "UnlockTypePanel"),
                  upgradePanel=garage_node.ref(upgrade_widget, "UnlockTypePanel"),
                  upgradeProperty=[garage_node.ref(bars["upgrade"], "PropertyDisplayer")],
                  speedProperty=[garage_node.ref(bars["speed"], "PropertyDisplayer")],
                  handleProperty=[garage_node.ref(bars["handle"], "PropertyDisplayer")],
                  CarControl=garage_node.ref(cars, "BuyCarControl"),
                  paintItemControl=garage_node.ref(paints, "PaintItemControl"),
                  wheelControl=garage_node.ref(wheels, "WheelItemControl"),
                  garageCamera=garage_node.ref(camera_node, "GarageCamera"), customTypeConfigs=configs,
                  onCustomTypeOrder=["PaintCustom", "WheelCustom", "UpgradeCustom"])
    # TODO: the mode screen, the map and level screen and the shop screens join the screen table as templates.
    roots.append(widget_database(["OutletsTipPanel"]))
    return roots


def widget_database(ids):
    node = Node("WidgetDatabase", template="WidgetDatabase")
    paths = {"ModesSelectPanel": "garage/ModesSelectPanel", "LevelSelectPanel": "garage/LevelSelectPanel",
             "CompositeShops": "garage/CompositeShops", "OutletsTipPanel": "OutletsTipPanel"}
    node.add("WidgetDatabase", database=[{"Id": i, "perfabPath": paths[i]} for i in ids])
    return node


write("content/scenes/Garage.json", {"objects": [n.json() for n in garage_scene()]})
