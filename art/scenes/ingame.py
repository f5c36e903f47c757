"""Writes the level scene "ingame", the first Career run "Level/Careerscene1" and the tutorial slider
"level/TipSlider".

The scene is the world every level and Career run is laid into (sun, sky, a wide yard, the follow camera, the mission
arrow, the loader's guide arrow and the minimap's camera), the level referee, and the HUD with its panels: clock, star
bar, level and task counters, goods, info line, fuel gauge, minimap, pause and camera buttons, the loader's arm and
bucket sliders, the tip button, and the pause, fail, continue, win and result panels.
The referee lays the level's own layout ("Level/LevelN" or "Level/CareerMAP") into it when the scene opens.
Run from the repository's root: python3 art/scenes/ingame.py"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "levels"))
import levels as yard  # noqa: E402  (the level yards' pieces: roads, props, the border fence, scenery)
from ui_tree import CHARCOAL, GREEN, WHITE, YELLOW, Node, binding, button, image, label, rect, stretch, write

RED = [0.85, 0.2, 0.2, 1]
DIM = [0.1176, 0.1373, 0.1647, 0.88]
TRACK = [0.2275, 0.2588, 0.302, 1]
GREY_STAR = [0.35, 0.37, 0.4, 0.7]

# Icon-font glyphs.
PAUSE, CAMERA, PLAY, REPLAY, HOME, NEXT, UP, DOWN = "\ue034", "\ue3b0", "\ue037", "\ue042", "\ue88a", "\ue044", \
    "\ue5d8", "\ue5db"
STAR, COIN, VIDEO, FUEL, FLAG, CHECK, CLOCK, BOX = "\ue838", "\ue263", "\ue04a", "\ue546", "\ue153", "\ue5ca", \
    "\ue425", "\ue1a1"

# Every panel opens with the same pop.
POP = dict(tweenType="uiScale", showTime=0.35, hideTime=0.2, showEase="OutBack", hideEase="InQuad",
           showStartScale=[0.7, 0.7, 1], showTargetScale=[1, 1, 1], hideScale=[0.7, 0.7, 1])


def pop(node, name):
    node.add("UITween", tweenName=name, **POP)


def panel(parent, name, title, size):
    node = Node(name, parent, template="ui/Panel")
    node.active = False
    rect(node, size)
    pop(node, name if name != "Win" else "win")
    node.overrides = {"Title": {"components": [{"type": "Text", "text": title}]}}
    # A dimmed screen behind the panel (under its shadow, so drawn first) takes every tap that misses the panel, so
    # that nothing under it can be driven.
    blocker = Node("Blocker")
    rect(blocker, (4000, 4000))
    blocker.add("Image", color=[0, 0, 0, 0.45], raycastTarget=True)
    node.overrides["Shadow"] = {"children": [blocker.json()]}
    return node


def text(parent, name, value, size, pos=(0, 0), anchor=(0.5, 0.5), font_size=30, color=WHITE, align="MiddleCenter",
         font="condensed-bold"):
    return label(parent, name, value, size, pos, font_size, anchor, color, align, font)


def icon_only(parent, name, glyph, size, pos, anchor, calls, color=YELLOW, glyph_color=CHARCOAL):
    node = button(parent, name, "", size, pos, anchor, calls, color=color, glyph=glyph, text_color=glyph_color)
    node.overrides["Label"] = {"active": False}
    node.overrides["Icon"]["components"][0]["fontSize"] = 52
    return node


# --- World -----------------------------------------------------------------------------------------------------------

def world():
    audio = Node("AudioManager")
    # The music a flying gift hands back to when its own tune ends.
    audio.add("AudioManager", startPlaylist="InGame")
    manager = Node("WidgetManager")
    manager.add("WidgetManager")
    sun = Node("Sun")
    sun.add("Transform", localPosition=[0, 20, 0], localEulerAngles=[50, 130, 0])
    sun.add("Light", kind="Directional", color=[1, 0.95, 0.84, 1], intensity=2.2, shadowDistance=40)
    sky = Node("Sky")
    sky.add("Transform")
    sky.add("Sky", topColor=[0.33, 0.56, 0.9, 1], horizonColor=[0.78, 0.86, 0.94, 1],
            groundColor=[0.5, 0.46, 0.4, 1], ambientIntensity=0.85, fogStart=80, fogEnd=300)
    # The yard under every layout: wide enough that its edge sits in the fog.
    ground = Node("Ground")
    ground.add("Transform", localScale=[80, 1, 80])
    ground.add("MeshRenderer", mesh="Plane", materials=["GroundDirt"], castShadows=False)
    ground.add("BoxCollider", center=[0, -1, 0], size=[10, 2, 10])
    rig = Node("CameraRig", template="cameras/CameraRig")
    # The mission arrow rides a point ahead of the camera, which follows whichever machine has control: it floats
    # over the machine in view from the start, before the machines exist.
    anchor = Node("ArrowAnchor", rig)
    anchor.add("Transform", localPosition=[0, -0.25, 5])
    arrow = Node("MissionArrow")
    arrow.add("MissionArrow", target="../CameraRig/ArrowAnchor", angleOffset=[0, 0, 0], minDitance=8)
    arrow_shape(arrow, [0.2, 0.9, 0.3, 1], [0.1, 0.5, 0.15, 1], 0, 0.5)

    # The loader's guide arrow hovers over the loader and points at the truck during a heap run.
    guide = Node("LoaderGuide")
    guide.add("ArrowTriger", arrow="../GuideArrow")
    guide_arrow = Node("GuideArrow")
    guide_arrow.add("Transform", localScale=[0, 0, 0])
    guide_arrow.add("Arrow", loaderOffset=[0, 5.5, 0], offset=[0, 5, 0])
    arrow_shape(guide_arrow, [1, 0.6, 0.1, 1], [0.6, 0.3, 0.05, 1], 0, 0.6)

    # The minimap's picture of the ground: straight down over the machine in control, turning with it.
    map_camera = Node("MapCamera")
    map_camera.add("Transform", localPosition=[0, 100, 0], localEulerAngles=[90, 0, 0])
    map_camera.add("Camera", orthographic=True, orthographicSize=44, nearClipPlane=1, farClipPlane=200,
                   cullingMask=-257, clearFlags="Color", backgroundColor=[0.16, 0.18, 0.2, 1],
                   targetTexture="camera:minimap", targetSize=[150, 150])
    map_camera.add("MiniMapCamera", height=100)
    # The map's weather (sky tint, ambient, sun and rain), applied from the map's record a moment after the scene opens;
    # the rain follows the camera.
    weather = Node("Weather", template="objects/Weather")
    weather.add("WhetherChange", sky="../Sky:Sky", light="../Sun:Light")
    weather.overrides = {"Rain": {"components": [{"type": "weatherFollow", "target": "../../CameraRig"}]}}
    return [audio, manager, sun, sky, ground, rig, arrow, guide, guide_arrow, map_camera, weather]


def arrow_shape(parent, colour, glow, height, scale):
    shape = Node("Shape", parent)
    shape.add("Transform", localPosition=[0, height, 0], localScale=[scale] * 3)
    paint = [{"name": "color", "color": colour}, {"name": "emission", "color": glow}]
    for name, pos, size, yaw in (("Shaft", [0, 0, -0.3], [0.5, 0.25, 1.8], 0),
                                 ("HeadL", [-0.42, 0, 0.7], [0.35, 0.25, 1.3], 35),
                                 ("HeadR", [0.42, 0, 0.7], [0.35, 0.25, 1.3], -35)):
        part = Node(name, shape)
        part.add("Transform", localPosition=pos, localScale=size, localEulerAngles=[0, yaw, 0])
        part.add("MeshRenderer", mesh="Cube", castShadows=False, properties=paint)


# --- HUD -------------------------------------------------------------------------------------------------------------

def vertical_slider(parent, name, size, pos, calls):
    """The loader's slider: 0 at the top (arm or bucket up), 1 at the bottom."""
    slider = Node(name, parent)
    rect(slider, size, pos, (0, 0.5))
    slider.add("Slider", direction="TopToBottom", fillRect="FillArea/Fill", handleRect="HandleArea/Handle",
               onValueChanged=[binding(slider, *call) for call in calls])
    track = Node("Track", slider)
    track.add("RectTransform", anchorMin=[0.5, 0], anchorMax=[0.5, 1], sizeDelta=[20, 0])
    track.add("Image", imageType="Sliced", sprite="textures/ui/rounded.svg", color=TRACK, border=[24, 24, 24, 24])
    fill_area = Node("FillArea", slider)
    fill_area.add("RectTransform", anchorMin=[0.5, 0], anchorMax=[0.5, 1], sizeDelta=[20, -56])
    fill = Node("Fill", fill_area)
    fill.add("RectTransform", anchorMin=[0, 1], anchorMax=[1, 1], sizeDelta=[0, 28], anchoredPosition=[0, 14])
    fill.add("Image", imageType="Sliced", sprite="textures/ui/rounded.svg", color=YELLOW, border=[24, 24, 24, 24],
             raycastTarget=False)
    handle_area = Node("HandleArea", slider)
    handle_area.add("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, -56])
    handle = Node("Handle", handle_area)
    handle.add("RectTransform", anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[72, 56])
    handle.add("Image", imageType="Sliced", sprite="textures/ui/rounded.svg", color=WHITE, border=[24, 24, 24, 24])
    return slider


def slider_group(canvas, hud, obj_name, mask_name, slider_name, caption, up_op, down_op, active=True):
    group = Node(obj_name, canvas)
    group.active = active
    # Above the pedals, clear of the buttons at the top.
    rect(group, (260, 320), (-24, 250), (1, 0))
    mask = Node(mask_name, group)
    rect(mask, (260, 320))
    image(mask, "Back", (260, 320), color=[0.1176, 0.1373, 0.1647, 0.6])
    text(mask, "Caption", caption, (240, 36), (0, -22), (0.5, 1), 24)
    slider = vertical_slider(mask, slider_name, (72, 250), (24, -14),
                             [(hud, "CarParkUICtrl", "freshCrankAndShovelDirection")])
    icon_only(mask, up_op[0], UP, (88, 88), (-24, 40), (1, 0.5), [(hud, "CarParkUICtrl", up_op[1], True)])
    icon_only(mask, down_op[0], DOWN, (88, 88), (-24, -80), (1, 0.5), [(hud, "CarParkUICtrl", down_op[1], True)])
    return group, mask, slider


def counter(canvas, name, glyph, x):
    """A small plate under the star bar: an icon and a count, the plate drawn under the text on the same object."""
    node = Node(name, canvas)
    rect(node, (124, 44), (x, -154), (0.5, 1))
    node.add("Image", sprite="textures/ui/rounded.svg", imageType="Sliced", border=[24, 24, 24, 24],
             color=[0.1176, 0.1373, 0.1647, 0.8], raycastTarget=False)
    node.add("Text", text="", fontSize=28, font="condensed-bold", alignment="MiddleCenter", raycastTarget=False,
             color=WHITE, resizeTextForBestFit=True, resizeTextMinSize=16, resizeTextMaxSize=28)
    label(node, "Icon", glyph, (32, 32), (8, 0), 28, (0, 0.5), YELLOW, font="icons", fit=False)
    return node


def hud_top(canvas, referee):
    clock = image(canvas, "ClockBox", (220, 80), (0, -12), (0.5, 1), color=[0.1176, 0.1373, 0.1647, 0.94])
    time = text(clock, "Time", "00:00", (180, 64), font_size=52)
    # Clearing tasks done and in all; shown only in levels that have some.
    tasks_text = counter(canvas, "Tasks", CHECK, -70)

    # The star bar: the time still needed for the next star, and the stars still to be had, placed along a track
    # by the seconds left that each needs.
    bar = Node("StarBar", canvas)
    rect(bar, (380, 48), (0, -100), (0.5, 1))
    image(bar, "Back", (380, 48), color=[0.1176, 0.1373, 0.1647, 0.8])
    nxt = text(bar, "Next", "", (100, 40), (60, 0), (0, 0.5), 30, YELLOW)
    track = Node("Track", bar)
    rect(track, (190, 40), (170, 0), (0, 0.5))
    image(track, "Line", (190, 4), color=[1, 1, 1, 0.25], sliced=False)
    start = Node("Start", bar)
    rect(start, (0, 0), (190, 0))
    end = Node("End", bar)
    rect(end, (0, 0), (0, 0))
    stars = []
    for i, x in enumerate((40, 100, 160), 1):
        star = Node(f"Star{i}", track)
        rect(star, (38, 38), (x, 0), (0, 0.5), (0.5, 0.5))
        star.add("Image", sprite="textures/ui/star_on.svg", raycastTarget=False)
        star.add("UITween", tweenType="uiColor", tweenName=f"ShowStar{i}", showTime=0.4, showStartColor=WHITE,
                 showTargetColor=GREY_STAR, hideColor=WHITE)
        stars.append(star)
    bar.add("ShowUIStarsContr", carParkGameRule=bar.ref(referee, "CarParkGameRule"), StarText=bar.ref(nxt, "Text"),
            Stars=[bar.ref(s, "Image") for s in stars], startPoint=bar.ref(start, "RectTransform"),
            endPoint=bar.ref(end, "RectTransform"))

    level = text(canvas, "Level", "LEVEL", (220, 48), (28, -16), (0, 1), 40, align="MiddleLeft")
    # The goods on the truck's bed, as the truck counts them.
    goods_text = counter(canvas, "Goods", BOX, 70)
    info = text(canvas, "Info", "", (900, 90), (0, 140), font_size=64, color=YELLOW)
    # The reason for a failure pops in, and a continue takes it away: hidden means gone, not shrunk.
    info.add("UITween", tweenName="ShowInfo", **dict(POP, hideScale=[0, 0, 1]))
    info.components[0]["localScale"] = [0, 0, 1]
    return dict(time=time, tasks=tasks_text, bar=bar, level=level, goods_text=goods_text, info=info)


def fuel_gauge(canvas):
    fuel = image(canvas, "Fuel", (260, 60), (24, -14), (0, 1), color=DIM)
    label(fuel, "Icon", FUEL, (48, 48), (10, 0), 38, (0, 0.5), YELLOW, font="icons", fit=False)
    # The bar's edge turns red when the tank runs low.
    edge = Node("Edge", fuel)
    edge.add("RectTransform", anchorMin=[0, 0.5], anchorMax=[1, 0.5], pivot=[0, 0.5], anchoredPosition=[61, 0],
             sizeDelta=[-145, 28])
    edge.add("Image", color=WHITE, raycastTarget=False)
    bar = Node("Bar", fuel)
    bar.add("RectTransform", anchorMin=[0, 0.5], anchorMax=[1, 0.5], pivot=[0, 0.5], anchoredPosition=[64, 0],
            sizeDelta=[-151, 22])
    bar.add("Image", color=TRACK, raycastTarget=False)
    fill = Node("Fill", bar)
    fill.add("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])
    fill.add("Image", imageType="Filled", fillMethod="Horizontal", fillAmount=1, color=YELLOW, raycastTarget=False)
    bar.add("FillImage", maskImage="Fill:Image", offsetMul=1)
    percent = text(fuel, "Percent", "100%", (76, 40), (-8, 0), (1, 0.5), 28)
    # The warning stands under the clock, where Career has no star bar.
    warning = image(canvas, "FuelWarning", (220, 44), (0, -100), (0.5, 1), color=RED)
    warning.active = False
    text(warning, "Label", "LOW FUEL", (200, 32), font_size=22)
    # The warning comes with a fifth of the tank left: some twenty seconds of throttle, time to reach the end.
    fuel.add("OiShowlPanel", pesentText=fuel.ref(percent, "Text"), warningFlag=fuel.ref(warning),
             warningSoundName="Beep", fillImg=fuel.ref(bar, "FillImage"), fillInImage=fuel.ref(edge, "Image"),
             oilWarningLimitMin=20)
    return fuel


def minimap(canvas):
    root = Node("MiniMap", canvas)
    root.add("RectTransform", anchorMin=[0, 1], anchorMax=[0, 1], pivot=[0, 1], anchoredPosition=[24, -86],
             sizeDelta=[150, 150])
    root.add("Image", color=[0.118, 0.137, 0.165, 0.9], raycastTarget=False)
    root.add("RectMask")
    ground = Node("Ground", root)
    ground.add("RectTransform", sizeDelta=[150, 150], localScale=[1, -1, 1])
    ground.add("Image", sprite="camera:minimap", raycastTarget=False)
    center = Node("Center", root)
    center.add("RectTransform", sizeDelta=[0, 0])
    mp = Node("Map", center)
    mp.add("RectTransform", sizeDelta=[0, 0])
    edges = []
    for name, pos in (("Top", [0, 66]), ("Bottom", [0, -66]), ("Left", [-66, 0]), ("Right", [66, 0])):
        edge = Node(name, root)
        edge.add("RectTransform", anchoredPosition=pos, sizeDelta=[0, 0])
        edges.append(name)
    frame = Node("Frame", root)
    stretch(frame)
    frame.add("Image", sprite="textures/ui/rounded.svg", imageType="Sliced", border=[24, 24, 24, 24],
              color=[1, 1, 1, 0.08], raycastTarget=False)
    root.add("MiniMap", map="Center/Map", center="Center", limits=edges, scale=1.7, followPlayer=True,
             isAngleFollowPlayer=True)
    return root


def reward_row(parent, name, pos, size=(340, 44)):
    """One side of a reward choice: stars and seconds as price x count = total, then the grand total."""
    side = Node(name, parent)
    rect(side, (size[0], 200), pos)
    rows = {}
    for i, (key, caption, y) in enumerate((("good1", STAR, 66), ("good2", CLOCK, 20))):
        row = Node("Stars" if i == 0 else "Seconds", side)
        rect(row, size, (0, y))
        label(row, "Icon", caption, (40, 40), (22, 0), 30, (0, 0.5), YELLOW, font="icons", fit=False)
        rows[key + "Price"] = text(row, "Price", "", (90, 40), (70, 0), (0, 0.5), 26)
        rows[key + "Num"] = text(row, "Count", "", (70, 40), (165, 0), (0, 0.5), 26)
        rows[key + "Total"] = text(row, "Total", "", (92, 40), (-8, 0), (1, 0.5), 30, YELLOW)
    total_row = Node("TotalRow", side)
    rect(total_row, size, (0, -30))
    image(total_row, "Line", (size[0] - 20, 3), (0, 24), color=[1, 1, 1, 0.2], sliced=False)
    label(total_row, "Icon", COIN, (40, 40), (22, 0), 34, (0, 0.5), YELLOW, font="icons", fit=False)
    rows["rewardTotal"] = text(total_row, "Total", "", (200, 44), (-8, 0), (1, 0.5), 40, GREEN)
    return side, rows


def info_refs(owner, rows):
    return {k: owner.ref(v, "Text") for k, v in rows.items()}


def win_panel(canvas, hud, referee):
    win = panel(canvas, "Win", "LEVEL COMPLETE", (780, 600))
    for i, (x, y, size) in enumerate(((-90, -120, 64), (0, -108, 76), (90, -120, 64)), 1):
        star = text(win, f"Star{i}", STAR, (90, 80), (x, y), (0.5, 1), size, YELLOW, font="icons")
        star.components[1]["resizeTextForBestFit"] = False
        shadow = text(win, f"Dark{i}", STAR, (90, 80), (x, y), (0.5, 1), size, [0.23, 0.26, 0.3, 1], font="icons")
        shadow.components[1]["resizeTextForBestFit"] = False
        win.children.remove(shadow)
        win.children.insert(win.children.index(star), shadow)
        pop(star, f"Star{i}")

    # The choice: the plain payout, or the payout a watched video multiplies.
    choice = Node("Choice", win)
    choice.active = False
    rect(choice, (740, 330), (0, -60))
    plain, plain_rows = reward_row(choice, "Plain", (-182, 60))
    boosted, boosted_rows = reward_row(choice, "Video", (182, 60))
    image(choice, "Divider", (3, 160), (0, 40), color=[1, 1, 1, 0.15], sliced=False)
    take = button(choice, "Take", "TAKE", (300, 88), (-190, -110), (0.5, 0.5),
                  [(hud, "CarParkUICtrl", "GetReward", False)], color=GREEN, glyph=COIN, text_color=WHITE)
    video = button(choice, "Video2", "x2 VIDEO", (300, 88), (190, -110), (0.5, 0.5), [], color=YELLOW, glyph=VIDEO)
    watch = video.add("WatchAdButtonWithTwoStates", OnReward=[binding(video, hud, "CarParkUICtrl", "GetReward", True)])
    video.components[2]["onClick"].append(binding(video, video, "WatchAdButtonWithTwoStates", "OnClickWatchVideo"))
    video.add("AudioSource", clip="Click")
    watch["onNoAvailable"] = [binding(video, video, "WatchAdButtonWithTwoStates", "OnNoAd")]

    # What was paid, and the ways on.
    received = Node("Received", win)
    received.active = False
    rect(received, (740, 330), (0, -60))
    got, got_rows = reward_row(received, "Got", (0, 60), (420, 44))
    pop(got, "winReward")
    # The ways on come in once the stars have landed; next and retry only when the next level is open here.
    ways = Node("Ways", received)
    rect(ways, (700, 100), (0, -110))
    ways.add("UITween", tweenType="uiScale", tweenName="winOver", showTime=0.3, hideTime=0.1, showEase="OutBack",
             showStartScale=[0, 0, 1], showTargetScale=[1, 1, 1], hideScale=[0, 0, 1])
    retry = button(ways, "Restart", "RETRY", (210, 96), (-230, 0), (0.5, 0.5),
                   [(referee, "CarParkGameRule", "OnReset", None)], color=WHITE, glyph=REPLAY, font_size=30)
    retry.active = False
    button(ways, "Garage", "GARAGE", (210, 96), (0, 0), (0.5, 0.5), [(referee, "CarParkGameRule", "OnGarage", None)],
           color=WHITE, glyph=HOME, font_size=30)
    nxt = button(ways, "Next", "NEXT", (210, 96), (230, 0), (0.5, 0.5),
                 [(referee, "CarParkGameRule", "OnNextLevel", None)], glyph=NEXT, font_size=30)
    nxt.active = False
    # What the rate-me answer brings in: nothing of its own here, the ways are already on screen.
    rated = Node("Rated", received)
    rect(rated, (0, 0))
    rated.add("UITween", tweenType="uiScale", tweenName="RateOver", showTime=0.2, hideTime=0.2,
              showStartScale=[1, 1, 1], showTargetScale=[1, 1, 1], hideScale=[1, 1, 1])
    refs = dict(rewardBase=info_refs(hud, plain_rows), rewardAdd=info_refs(hud, boosted_rows),
                rewardGet=info_refs(hud, got_rows), compareRootLevel=hud.ref(choice), rewardRootLevel=hud.ref(received),
                watchAdItemLevel=hud.ref(video), nextlevelButton=hud.ref(nxt), restartButton=hud.ref(retry))
    return win, refs


def result_panel(canvas, hud, referee):
    result = panel(canvas, "Result", "RUN RESULT", (780, 560))
    choice = Node("Choice", result)
    choice.active = False
    rect(choice, (740, 330), (0, -40))
    plain, plain_rows = career_rows(choice, "Plain", (-182, 60))
    boosted, boosted_rows = career_rows(choice, "Video", (182, 60))
    image(choice, "Divider", (3, 160), (0, 40), color=[1, 1, 1, 0.15], sliced=False)
    button(choice, "Take", "TAKE", (300, 88), (-190, -110), (0.5, 0.5),
           [(hud, "CarParkUICtrl", "GetCareerReward", False)], color=GREEN, glyph=COIN, text_color=WHITE)
    video = button(choice, "Video2", "x2 VIDEO", (300, 88), (190, -110), (0.5, 0.5), [], glyph=VIDEO)
    watch = video.add("WatchAdButtonWithTwoStates",
                      OnReward=[binding(video, hud, "CarParkUICtrl", "GetCareerReward", True)])
    watch["onNoAvailable"] = [binding(video, video, "WatchAdButtonWithTwoStates", "OnNoAd")]
    video.components[2]["onClick"].append(binding(video, video, "WatchAdButtonWithTwoStates", "OnClickWatchVideo"))

    received = Node("Received", result)
    received.active = False
    rect(received, (740, 330), (0, -40))
    got, got_rows = career_rows(received, "Got", (0, 60), 420)
    ways = Node("Ways", received)
    rect(ways, (600, 100), (0, -110))
    button(ways, "Restart", "AGAIN", (260, 96), (-140, 0), (0.5, 0.5), [(referee, "CarParkGameRule", "OnReset", None)],
           color=WHITE, glyph=REPLAY)
    button(ways, "Garage", "GARAGE", (260, 96), (140, 0), (0.5, 0.5), [(referee, "CarParkGameRule", "OnGarage", None)],
           glyph=HOME)
    refs = dict(rewardBaseCareer=info_refs(hud, plain_rows), rewardAddCareer=info_refs(hud, boosted_rows),
                rewardGetCareer=info_refs(hud, got_rows), compareRootCareer=hud.ref(choice),
                rewardRootCareer=hud.ref(received), watchAdItemCareer=hud.ref(video))
    return result, refs


def career_rows(parent, name, pos, width=340):
    """A Career side: the map's reward when the run was won, the pickups as price x count = total, the total."""
    side = Node(name, parent)
    rect(side, (width, 200), pos)
    rows = {}
    passed = Node("Passed", side)
    rect(passed, (width, 44), (0, 66))
    label(passed, "Icon", FLAG, (40, 40), (22, 0), 30, (0, 0.5), YELLOW, font="icons", fit=False)
    text(passed, "Label", "Site done", (150, 40), (120, 0), (0, 0.5), 24, align="MiddleLeft", font="regular")
    rows["good1Total"] = text(passed, "Total", "", (92, 40), (-8, 0), (1, 0.5), 30, YELLOW)
    pickups = Node("Pickups", side)
    rect(pickups, (width, 44), (0, 20))
    label(pickups, "Icon", COIN, (40, 40), (22, 0), 30, (0, 0.5), YELLOW, font="icons", fit=False)
    rows["good2Price"] = text(pickups, "Price", "", (90, 40), (70, 0), (0, 0.5), 26)
    rows["good2Num"] = text(pickups, "Count", "", (70, 40), (165, 0), (0, 0.5), 26)
    rows["good2Total"] = text(pickups, "Total", "", (92, 40), (-8, 0), (1, 0.5), 30, YELLOW)
    total_row = Node("TotalRow", side)
    rect(total_row, (width, 44), (0, -30))
    image(total_row, "Line", (width - 20, 3), (0, 24), color=[1, 1, 1, 0.2], sliced=False)
    label(total_row, "Icon", COIN, (40, 40), (22, 0), 34, (0, 0.5), YELLOW, font="icons", fit=False)
    rows["rewardTotal"] = text(total_row, "Total", "", (200, 44), (-8, 0), (1, 0.5), 40, GREEN)
    return side, rows


def pause_panel(canvas, referee):
    pause = panel(canvas, "Pause", "PAUSED", (720, 440))
    button(pause, "Resume", "RESUME", (420, 96), (0, 40), (0.5, 0.5), [(referee, "CarParkGameRule", "HidePause", None)],
           glyph=PLAY)
    button(pause, "Restart", "RETRY", (200, 88), (-110, -90), (0.5, 0.5),
           [(referee, "CarParkGameRule", "OnReset", None)],
           color=WHITE, glyph=REPLAY, font_size=30)
    button(pause, "Garage", "GARAGE", (200, 88), (110, -90), (0.5, 0.5),
           [(referee, "CarParkGameRule", "OnGarage", None)], color=WHITE, glyph=HOME, font_size=30)
    return pause


def fail_panel(canvas, referee):
    fail = panel(canvas, "Fail", "LEVEL FAILED", (720, 440))
    hint = text(fail, "Hint", "Try again: the clock starts over.", (620, 60), (0, 40), font_size=30, font="regular")
    hint.components[1].pop("resizeTextForBestFit")
    button(fail, "Restart", "RETRY", (220, 96), (-120, -90), (0.5, 0.5),
           [(referee, "CarParkGameRule", "OnReset", None)],
           glyph=REPLAY)
    button(fail, "Garage", "GARAGE", (220, 96), (120, -90), (0.5, 0.5),
           [(referee, "CarParkGameRule", "OnGarage", None)],
           color=WHITE, glyph=HOME)
    skip = Node("SkipLevelButton", fail, template="rewards/SkipLevelButton")
    skip.add("RectTransform", anchorMin=[0.5, 0], anchorMax=[0.5, 0], pivot=[0.5, 1], anchoredPosition=[0, -16],
             sizeDelta=[300, 88])
    return fail


def pickup_label(canvas, name, pos, colour):
    """The "+100" or "+10%" that rises where a pickup was paid."""
    node = text(canvas, name, "", (200, 60), pos, font_size=44, color=colour)
    node.add("GetRewardAnim", targetText=".", animTime=1.2, moveUpDistance=60, playAnim2=False)
    node.active = False
    return node


def hud(referee):
    canvas = Node("Canvas", tag="Parent")
    canvas.add("Canvas")
    canvas.add("CanvasScaler", matchWidthOrHeight=1)
    canvas.add("RectTransform")
    controls = Node("DriveControls", canvas, template="controls/DriveControls")
    top = hud_top(canvas, referee)
    fuel = fuel_gauge(canvas)
    minimap(canvas)
    # Keys stand in for the two buttons a player reaches for most on a desktop.
    pause_button = icon_only(canvas, "PauseButton", PAUSE, (88, 88), (-64, -60), (1, 1),
                             [(referee, "CarParkGameRule", "ShowPause", None)])
    pause_button.components[2]["key"] = "P"
    camera_button = icon_only(canvas, "CameraButton", CAMERA, (88, 88), (-170, -60), (1, 1),
                              [(referee, "CarParkGameRule", "CameraNextChange", None)])
    camera_button.components[2]["key"] = "C"
    finish = icon_only(canvas, "FinishButton", FLAG, (88, 88), (-276, -60), (1, 1),
                       [(referee, "CarParkGameRule", "ExitMission", None)], color=WHITE)
    crank, crank_mask, crank_slider = slider_group(canvas, canvas, "CrankObj", "CrankMask", "Crank", "ARM",
                                                   ("CrankUp", "OnCrankUp"), ("CrankDown", "OnCrankDown"))
    shovel, shovel_mask, shovel_slider = slider_group(canvas, canvas, "ShovelObj", "ShovelMask", "Shovel", "BUCKET",
                                                      ("ShovelUp", "OnShovelUp"), ("ShovelDown", "OnShovelDown"),
                                                      active=False)

    # The tip button: shown when the truck stands on its tipping point, gone once the bed has emptied.
    unload = button(canvas, "UnloadButton", "TIP", (240, 110), (-24, 300), (1, 0),
                     [(referee, "CarParkGameRule", "PressUnloadBtn", None)], glyph="\ue5d8")
    unload.active = False
    unload.add("UITween", tweenType="uiScale", tweenName="UnLoadff", showTime=0.3, hideTime=0.15,
               showEase="OutBack", showStartScale=[0.6, 0.6, 1], showTargetScale=[1, 1, 1], hideScale=[1, 1, 1])
    unload.add("FactoryArrowNotification",
               dumpTruckUnloadMissionOverEvent=[binding(unload, unload, "Button", "SetInteractable", True),
                                                {"target": ".", "operation": "SetActive", "argument": False}])

    pause = pause_panel(canvas, referee)
    fail = fail_panel(canvas, referee)
    win, win_refs = win_panel(canvas, canvas, referee)
    saveme = Node("Saveme", canvas, template="level/SavemePanel")
    result, result_refs = result_panel(canvas, canvas, referee)
    cash = pickup_label(canvas, "CashReward", (0, 60), YELLOW)
    oil = pickup_label(canvas, "OilReward", (0, 0), GREEN)

    # Career plays on fuel with a finish button; Mission has the level title and its star bar.
    canvas.add("ModeUIManage", levelModeUI=[canvas.ref(fuel), canvas.ref(finish)],
               careerModeUI=[canvas.ref(top["bar"]), canvas.ref(top["level"])])
    ui = canvas.add("CarParkUICtrl", gameRule=canvas.ref(referee, "CarParkGameRule"),
                    gameTimeText=canvas.ref(top["time"], "Text"), levelText=canvas.ref(top["level"], "Text"),
                    goodText=canvas.ref(top["goods_text"], "Text"), infoText=canvas.ref(top["info"], "Text"),
                    missionNumber=canvas.ref(top["tasks"], "Text"), pause="Pause", win="Win", fail="Fail",
                    result="Result", crankSlider=canvas.ref(crank_slider, "Slider"),
                    shovelSlider=canvas.ref(shovel_slider, "Slider"), crankSliderMask=canvas.ref(crank_mask),
                    shovelSliderMask=canvas.ref(shovel_mask), crankSliderMoveSpeed=66, shovelSliderMoveSpeed=66,
                    CrankObj="CrankObj", ShovelObj="ShovelObj", crankUp="CrankObj/CrankMask/CrankUp",
                    crankDown="CrankObj/CrankMask/CrankDown", shoveUp="ShovelObj/ShovelMask/ShovelUp",
                    shoveDown="ShovelObj/ShovelMask/ShovelDown", controlRoots=canvas.ref(controls),
                    multipleNum=2, rewardText=canvas.ref(cash, "Text"), rewardAnim=canvas.ref(cash, "GetRewardAnim"),
                    rewardOilText=canvas.ref(oil, "Text"), rewardOilAnim=canvas.ref(oil, "GetRewardAnim"))
    # The stars take their places on the bar once the level's record is read, by the first hand-over.
    place_stars = [binding(canvas, top["bar"], "ShowUIStarsContr", "FreshStar")]
    ui.update(changeVehicleToTruckEvent=place_stars, changeVehicleToLoaderEvent=place_stars)
    ui.update(win_refs)
    ui.update(result_refs)
    return canvas, unload


def scene():
    objects = world()
    referee = Node("Referee")
    canvas, unload = hud(referee)
    black = image(canvas, "StartBlack", (0, 0), color=[0, 0, 0, 1], sliced=False, raycast=False)
    black.components[0].update(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])
    referee.add("CarParkGameRule", followCamera="../CameraRig:SmoothFollow",
                cameraList=["Camera1", "Camera3", "TruckCab", "LoaderCab"], uiCtrl=referee.ref(canvas, "CarParkUICtrl"),
                ingameMission=":InGameMission", arrow="../MissionArrow:MissionArrow",
                arrowTrigger="../LoaderGuide:ArrowTriger", savemePanel=referee.ref(canvas) + "/Saveme:SavemePanel",
                unloadBtn=referee.ref(unload, "Button"), startBlack=referee.ref(black, "Image"))
    referee.add("InGameMission")
    gift = Node("FlyReward", template="rewards/FlyReward")
    out = [o.json() for o in objects] + [canvas.json(), referee.json(), gift.json()]
    out[4]["layer"] = 1  # the ground is a wall to the follow camera
    return {"objects": out}


# --- The first Career run -------------------------------------------------------------------------------------------

GATE_PAINT = [{"name": "color", "color": [1, 0.76, 0.1, 1]}, {"name": "emission", "color": [0.9, 0.6, 0.05, 1]}]


def gate(parent, name, pos, yaw):
    """A checkpoint the truck drives through: it pays a money pickup and becomes the continue's save point."""
    node = Node(name, parent)
    node.add("Transform", localPosition=pos, localEulerAngles=[0, yaw, 0])
    node.add("BoxCollider", isTrigger=True, center=[0, 2, 0], size=[9, 4, 1.5])
    node.add("GuidePointNode", nodeName=name, view="View")
    node.add("RecordPosition")
    view = Node("View", node)
    view.add("Transform")
    view.add("MiniMapPoint", pointSptite="textures/ui/minimap_point.svg", width=22, height=22, flashPoint=True)
    for part, at, size in (("PostL", [-4.6, 2, 0], [0.5, 4, 0.5]), ("PostR", [4.6, 2, 0], [0.5, 4, 0.5]),
                           ("Bar", [0, 4.2, 0], [9.7, 0.5, 0.5])):
        piece = Node(part, view)
        piece.add("Transform", localPosition=at, localScale=size)
        piece.add("MeshRenderer", mesh="Cube", castShadows=False, properties=GATE_PAINT)
    line = Node("Line", view)
    line.add("Transform", localPosition=[0, 0.03, 0], localScale=[9, 0.05, 0.6])
    line.add("MeshRenderer", mesh="Cube", castShadows=False, properties=[{"name": "color", "color": WHITE}])


def pickup(parent, name, pos, money):
    node = Node(name, parent)
    node.add("Transform", localPosition=pos)
    node.add("SphereCollider", isTrigger=True, center=[0, 1.2, 0], radius=1.6)
    node.add("EatItem", isMoney=money, eatSound="Pickup" if money else "Buy")
    body = Node("Body", node)
    colour, glow, size = ([1, 0.76, 0.1, 1], [0.8, 0.55, 0.05, 1], [1.3, 1.3, 0.35]) if money else \
        ([0.85, 0.2, 0.2, 1], [0.6, 0.1, 0.1, 1], [0.9, 1.3, 0.9])
    body.add("Transform", localPosition=[0, 1.3, 0], localScale=size)
    body.add("MeshRenderer", mesh="Sphere", castShadows=False,
             properties=[{"name": "color", "color": colour}, {"name": "emission", "color": glow}])


ROUTE = [(0, -20, 0), (14, 30, 20), (42, 76, 35), (88, 104, 75), (136, 96, 115), (162, 56, 160), (150, 6, 200),
         (110, -26, 240)]
BAY = (62, -40, 260)


def career_scene1():
    """A short loaded run through the quarry yard: out of the depot, through three gates past money and fuel
    pickups, and into the unloading bay, where the run is done. The bed starts full in Career."""
    layout = Node("Layout")
    mission = Node("Mission", layout)
    mission.add("NoUseNode", nodeName="Mission", isParent=True)
    start = Node("TruckStart", mission)
    start.add("Transform", localPosition=[0, 0.2, -60])
    start.add("SetCarPositionNode", nodeName="TruckStart")
    loader = Node("LoaderStart", mission)
    loader.add("Transform", localPosition=[14, 0.2, -64], localEulerAngles=[0, -30, 0])
    loader.add("SetCarPositionNode", nodeName="LoaderStart", isLoader=True)
    to_truck = Node("ToTruck", mission)
    to_truck.add("ChangeVehicle", nodeName="ToTruck")
    # A loop round the yard, each gate turned to the way the truck comes through it.
    for i, (x, z, yaw) in enumerate(ROUTE, 1):
        gate(mission, f"Gate{i}", [x, 0, z], yaw)
    bay = Node("Bay", mission)
    bay.add("Transform", localPosition=[BAY[0], 0, BAY[1]], localEulerAngles=[0, BAY[2], 0])
    bay.add("ParkNode", nodeName="Bay", isFinalPoint=True, parkArea="Spot:ParkArea", endPosition1="End",
            autoStopTime=1)
    spot = Node("Spot", bay)
    spot.add("Transform")
    spot.add("ParkArea", center="Center:ParkTriger", completeTime=2)
    center = Node("Center", spot)
    center.add("Transform", localPosition=[0, 1, 0])
    center.add("BoxCollider", isTrigger=True, size=[3, 2, 3])
    center.add("ParkTriger")
    effect = Node("effect", spot)
    effect.add("Transform", localPosition=[0, 0.03, 0], localScale=[0.45, 1, 0.7])
    effect.add("MeshRenderer", mesh="Plane", materials=["ParkMarker"], castShadows=False)
    effect.add("Pai")
    end = Node("End", bay)
    end.add("Transform", localPosition=[0, 0, 0])
    success = Node("Success", mission)
    success.add("SuccessNode", nodeName="Success")

    site = Node("Site", layout)
    pickup(site, "Coin1", [8, 0, 5], True)
    pickup(site, "Coin2", [112, 0, 104], True)
    pickup(site, "Fuel1", [158, 0, 30], False)
    pickup(site, "Coin3", [130, 0, -12], True)
    out = layout.json()
    out["children"].append(career_yard())
    return out


def career_yard():
    """The quarry round the run: a road along the loop of gates, huts, heaps and pines inside it, and beyond the
    border (a fence that the truck leaves the area by) pines and cliffs that close every view."""
    points = [(0, -62)] + [(x, z) for x, z, _ in ROUTE] + [BAY[:2]]
    roads = []
    for i, (a, b) in enumerate(zip(points, points[1:])):
        # Each piece runs on a few metres past both ends, so that the bends have no gaps.
        length = math.hypot(b[0] - a[0], b[1] - a[1])
        ux, uz = (b[0] - a[0]) / length, (b[1] - a[1]) / length
        roads.append(yard.road(f"Road{i}", (a[0] - ux * 4, a[1] - uz * 4), (b[0] + ux * 4, b[1] + uz * 4), width=9))
    # A pad of road over each bend, turned halfway between the two pieces, covers their crossing edge lines.
    for i, (a, b, c) in enumerate(zip(points, points[1:], points[2:])):
        before = math.degrees(math.atan2(b[0] - a[0], b[1] - a[1]))
        turn = (math.degrees(math.atan2(c[0] - b[0], c[1] - b[1])) - before + 180) % 360 - 180
        yaw = before + turn / 2
        roads.append(yard.strip(f"Bend{i}", b, (9.4, 9.4), yard.ASPHALT, yaw=round(yaw, 2), y=0.03))
    props = [yard.prop(name, path, (x, 0, z), yaw) for name, path, x, z, yaw in (
        ("Depot", "scene1/site_hut", -12, -58, 90), ("Toilet", "shared/portable_toilet", -12, -50, 90),
        ("Lamp1", "shared/work_lamp", -8, -36, 90), ("Crusher", "scene1/crusher", 70, 40, 20),
        ("Hut", "scene1/site_hut", 96, 60, 160), ("Heap1", "shared/gravel_heap", 60, 10, 0),
        ("Heap2", "shared/ore_heap", 112, 30, 40), ("Heap3", "shared/gravel_heap", 130, 66, 80),
        ("Sign", "shared/site_sign", 20, -48, 200), ("Pine1", "scene1/pine_large", 40, 40, 0),
        ("Pine2", "scene1/pine_small", 84, 80, 0), ("Pine3", "scene1/pine_large", 140, 30, 0),
        ("Pine4", "scene1/pine_small", 30, -10, 0), ("Pine5", "scene1/pine_large", 96, -6, 0),
        ("Pine6", "scene1/pine_large", -20, 40, 0), ("Pine7", "scene1/pine_small", 60, 118, 0),
        ("Pine8", "scene1/pine_large", 180, 70, 0), ("Pine9", "scene1/pine_small", 100, -60, 0))]
    cones = [yard.prop(f"Cone{i + 1}", "shared/traffic_cone", (x, 0, z), collide=False) for i, (x, z) in enumerate(
        ((-5, -40), (5, -40), (-5, -30), (5, -30), (57, -47), (55, -35), (69, -45), (67, -33)))]
    return {"name": "Yard", "components": [{"type": "Transform"}], "children": [
        {"name": "Roads", "components": [{"type": "Transform"}], "children": roads},
        {"name": "Props", "components": [{"type": "Transform"}], "children": props + cones},
        yard.fence("Border", 108, 104, (81, 22)),
        yard.scenery("Scenery", 110, 106, (81, 22), seed=5, cliff_sides=("north", "south", "east", "west"))]}


def tip_slider():
    """"level/TipSlider": the arm slider a tutorial tip shows while the game stands still. It drives the HUD's own
    slider and raises its `targetEvent` while it stands at `requireValue`; a tip names it "Shovel" to drive the
    bucket instead, sets the value and binds the event."""
    root = Node("TipSlider")
    rect(root, (140, 330))
    image(root, "Glow", (140, 330), color=[1, 0.76, 0.1, 0.35])
    image(root, "Back", (124, 314), color=[0.1176, 0.1373, 0.1647, 0.9])
    slider = vertical_slider(root, "Crank", (72, 270), (34, -10), [])
    slider.add("TipSlider", currentSlier=":Slider", requireValue=1)
    label(root, "Hint", DOWN, (60, 40), (0, 8), 36, (0.5, 0), YELLOW, font="icons", fit=False)
    return root.json()


if __name__ == "__main__":
    write("content/scenes/ingame.json", scene())
    write("content/templates/Level/Careerscene1.json", career_scene1())
    write("content/templates/level/TipSlider.json", tip_slider())
