"""Writes the map and level screens: the templates "garage/LevelSelectPanel" (map cards that turn over to their levels
and stars) and "garage/ModesSelectPanel" (the mode screen), the scene "SceneSelect" that Play on the title leads to,
the sample "samples/SelectSample" with the level grid and the older map screen, and the sample "samples/ItemSample"
with the older item rows; also their small pictures.
Run from the repository's root: python3 art/scenes/selection.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from ui_tree import (CHARCOAL, GREEN, GREY, PANEL, WHITE, YELLOW, Node, base_scene, binding, button, canvas, fade_tween,
                     icon, image, label, rect, stretch, unlock_widget, write)

# --- Pictures --------------------------------------------------------------------------------------------------------

STAR = "M24 3 L30 17 L45 18 L33 28 L37 43 L24 35 L11 43 L15 28 L3 18 L18 17 Z"
PICTURES = {
    "textures/ui/star_lit.svg": f'<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">'
                                f'<path d="{STAR}" fill="#FFC21A" stroke="#8a5a00" stroke-width="2"/></svg>',
    "textures/ui/star_dark.svg": f'<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">'
                                 f'<path d="{STAR}" fill="#3a424d" stroke="#59626e" stroke-width="2"/></svg>',
    "textures/ui/lock.svg": '<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">'
                            '<path d="M20 28 V20 a12 12 0 0 1 24 0 V28" fill="none" stroke="#FFC21A" stroke-width="6"/>'
                            '<rect x="12" y="28" width="40" height="30" rx="6" fill="#FFC21A"/>'
                            '<circle cx="32" cy="42" r="5" fill="#1E232A"/></svg>',
    "textures/ui/tab_on.svg": '<svg xmlns="http://www.w3.org/2000/svg" width="96" height="64" viewBox="0 0 96 64">'
                              '<rect x="2" y="2" width="92" height="60" rx="16" fill="#2d343e" stroke="#FFC21A" '
                              'stroke-width="4"/></svg>',
    "textures/ui/tab_off.svg": '<svg xmlns="http://www.w3.org/2000/svg" width="96" height="64" viewBox="0 0 96 64">'
                               '<rect x="2" y="2" width="92" height="60" rx="16" fill="#1E232A" stroke="#3a424d" '
                               'stroke-width="4"/></svg>',
    "textures/ui/dot_on.svg": '<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" viewBox="0 0 20 20">'
                              '<circle cx="10" cy="10" r="9" fill="#FFC21A"/></svg>',
    "textures/ui/dot_off.svg": '<svg xmlns="http://www.w3.org/2000/svg" width="14" height="14" viewBox="0 0 14 14">'
                               '<circle cx="7" cy="7" r="6" fill="#59626e"/></svg>',
}
COIN = ('<circle cx="{x}" cy="{y}" r="22" fill="#FFC21A" stroke="#8a5a00" stroke-width="4"/>'
        '<text x="{x}" y="{t}" font-family="sans-serif" font-weight="bold" font-size="26" text-anchor="middle" '
        'fill="#8a5a00">$</text>')
for n, stack in [(1, [(48, 52)]), (2, [(36, 58), (60, 42)]), (3, [(30, 62), (66, 62), (48, 36)])]:
    coins = "".join(COIN.format(x=x, y=y, t=y + 9) for x, y in stack)
    PICTURES[f"textures/icons/coins{n}.svg"] = (f'<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" '
                                                f'viewBox="0 0 96 96">{coins}</svg>')
PICTURES["textures/icons/career.svg"] = ('<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" '
                                         'viewBox="0 0 96 96"><path d="M18 84 V14 M18 16 H74 L64 30 L74 44 H18" '
                                         'fill="#FFC21A" stroke="#FFC21A" stroke-width="6" '
                                         'stroke-linejoin="round"/></svg>')
for path, text in PICTURES.items():
    if not os.path.exists(f"content/{path}"):
        with open(f"content/{path}", "w") as out:
            out.write(text + "\n")

dot = Node("PageDot")
dot.add("RectTransform", sizeDelta=[0, 0])
dot.add("Image", sprite="textures/ui/dot_off.svg", raycastTarget=False)
write("content/templates/ui/PageDot.json", dot.json())


# --- Level button ----------------------------------------------------------------------------------------------------

REWARD_ROWS = 3  # a level pays up to three reward items


def level_button(parent, name, size=(200, 64)):
    """A level: its number over three stars (or a lock) on the left, its reward items one a row on the right; a dot
    marks a reward waiting to be handed out."""
    node = Node(name, parent)
    node.add("RectTransform", sizeDelta=list(size))
    node.add("Image", sprite="textures/ui/rounded.svg", imageType="Sliced", border=[24, 24, 24, 24], color=PANEL)
    node.add("Button", onClick=[{"target": ":AudioSource", "operation": "Play"},
                                {"target": ":LevelIcon", "operation": "OnClick"}])
    node.add("ButtonScaleTween", scaleTarget=[1.06, 1.06, 1.06], tweenTime=0.12)
    node.add("AudioSource", clip="Click")
    number = label(node, "Number", "1", (60, 34), (36, -3), 32, anchor=(0, 1))
    number.components[0]["pivot"] = [0.5, 1]
    lock = image(node, "Lock", (24, 24), (36, 16), (0, 0), sprite="textures/ui/lock.svg")
    lock.components[0]["pivot"] = [0.5, 0.5]
    stars = image(node, "Stars", (60, 18), (36, 15), (0, 0), color=[1, 1, 1, 0], sprite="textures/ui/rounded.svg")
    stars.components[0]["pivot"] = [0.5, 0.5]
    star_list = [image(stars, f"Star{i + 1}", (18, 18), ((i - 1) * 20, 0), sprite="textures/ui/star_dark.svg")
                 for i in range(3)]
    # The rows that show stack in the middle of the right part.
    reward = Node("Reward", node)
    rect(reward, (124, 60), (-6, 0), (1, 0.5), (1, 0.5))
    reward.add("VerticalLayoutGroup", childAlignment="MiddleLeft", childControlWidth=False, childControlHeight=False,
               childForceExpandWidth=False, childForceExpandHeight=False)
    rows = []
    for i in range(REWARD_ROWS):
        row = Node(f"Item{i + 1}", reward)
        rect(row, (124, 20), (0, 0), (0, 1))
        coin = image(row, "Icon", (18, 18), (9, 0), (0, 0.5), sprite="textures/icons/coins1.svg")
        text = label(row, "Text", "", (102, 20), (22, 0), 16, anchor=(0, 0.5), font="regular", align="MiddleLeft")
        text.components[0]["pivot"] = [0, 0.5]
        rows.append((row, coin, text))
    flag = image(node, "Waiting", (18, 18), (-3, -3), (1, 1), sprite="textures/ui/dot_on.svg")
    node.add("LevelIcon", levelText=node.ref(number, "Text"), lockimage=node.ref(lock, "Image"),
             stars=[node.ref(s, "Image") for s in star_list], star=node.ref(stars, "Image"),
             lightStar="textures/ui/star_lit.svg", darkStar="textures/ui/star_dark.svg",
             levelRewardRoot=node.ref(reward), rewardAvaliableFlag=node.ref(flag),
             levelReward=[{"rewardRoot": node.ref(row), "rewardImg": node.ref(coin, "Image"),
                           "rewardText": node.ref(text, "Text")} for row, coin, text in rows])
    return node


# --- The map and level screen ----------------------------------------------------------------------------------------

def map_card(parent, name, pager_node):
    card = Node(name, parent)
    card.add("RectTransform", sizeDelta=[430, 460])
    card.add("Image", color=[1, 1, 1, 0])
    card.add("Button", onClick=[{"target": ":AudioSource", "operation": "Play"},
                                {"target": ":SceneButton", "operation": "OnClick"}])
    card.add("AudioSource", clip="Click")
    card.add("UITween", tweenType="uiScale", tweenName="MapCardTurn", showTime=0.3, hideTime=0.2, showEase="OutBack",
             showStartScale=[0, 1, 1], showTargetScale=[1, 1, 1], hideScale=[1, 1, 1], ignoreTimeScale=True)
    outline = image(card, "Outline", (446, 476), color=YELLOW)
    # The frame sits behind the card's own face.
    outline.components[0].update(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[16, 16])
    outline.active = False
    body = image(card, "Body", (0, 0), color=CHARCOAL)
    body.components[0].update(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])
    face = Node("MapFace", card)
    stretch(face)
    view = image(face, "View", (398, 250), (0, -16), (0.5, 1), sprite="textures/icons/scene1.svg", sliced=False)
    view.components[0]["pivot"] = [0.5, 1]
    lock = image(face, "Lock", (398, 250), (0, -16), (0.5, 1), color=[0.1176, 0.1373, 0.1647, 0.7])
    lock.components[0]["pivot"] = [0.5, 1]
    image(lock, "Padlock", (84, 84), (0, 0), sprite="textures/ui/lock.svg")
    passed = Node("Passed", face)
    rect(passed, (150, 44), (-28, -28), (1, 1))
    passed.add("Image", sprite="textures/ui/rounded.svg", imageType="Sliced", border=[24, 24, 24, 24], color=GREEN,
               raycastTarget=False)
    label(passed, "Label", "\u2713 PASSED", (140, 40), font_size=26)
    passed.active = False
    title = label(face, "Name", "", (398, 52), (0, -278), 40, anchor=(0.5, 1))
    title.components[0]["pivot"] = [0.5, 1]
    tap = label(face, "TapAgain", "TAP AGAIN TO START", (398, 40), (0, 48), 28, anchor=(0.5, 0), color=YELLOW)
    tap.active = False
    widget, ways = unlock_widget(face, "Unlock", (0, 28), (0.5, 0), (398, 80))
    widget.components[0]["pivot"] = [0.5, 0]
    # No greyed masks on a card: a locked card shows its live ways, an unlocked one its tap-again hint instead.
    widget.children = [c for c in widget.children if c.name != "Masked"]
    panel = next(c for c in widget.components if c["type"] == "UnlockTypePanel")
    for key in [k for k in panel if "Mask" in k]:
        del panel[key]
    pops = Node("Pops", face)
    stretch(pops)
    pops.add("UnlockAnimate", list=[pops.ref(w, "RectTransform") for w in ways])
    # The level face holds the level buttons alone, laid out in a grid.
    levels = Node("LevelFace", card)
    rect(levels, (408, 368), (0, 0))
    levels.active = False
    levels.add("GridLayoutGroup", cellSize=[200, 64], spacing=[8, 8], childAlignment="MiddleCenter")
    level = level_button(levels, "Level")
    card.add("SceneButton", sceneName=card.ref(title, "Text"), view=card.ref(view, "Image"),
             lockImage=card.ref(lock, "Image"), outLine=card.ref(outline, "Image"), tapText=card.ref(tap),
             passImg=card.ref(passed, "Image"), unlockAni=card.ref(pops, "UnlockAnimate"),
             unlockType=card.ref(widget, "UnlockTypePanel"), tweenList=[":UITween"],
             copyLevel=card.ref(level, "LevelIcon"), sceneUnlock=card.ref(face))
    return card


def level_select_panel():
    root = Node("LevelSelectPanel")
    stretch(root)
    fade_tween(root, "LevelSelectPanel")
    widget = root.add("Widget")
    dim = Node("Dim", root)
    stretch(dim)
    # Dark enough that the garage's own bar and panels do not show through the cards and the title.
    dim.add("Image", color=[0.1176, 0.1373, 0.1647, 0.94])
    top = Node("Top", root)
    top.add("RectTransform", anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -16],
            sizeDelta=[-32, 88])
    # The wallet stays in sight for buying a map, where the garage's counters stand.
    money = Node("Money", top, template="ui/Counter")
    money.add("RectTransform", anchorMin=[1, 1], anchorMax=[1, 1], pivot=[1, 1], anchoredPosition=[0, -8],
              sizeDelta=[200, 64])
    money.add("moneyShow", text="Value:Text", _moneyType="money")
    gold = Node("Gold", top, template="ui/Counter")
    gold.add("RectTransform", anchorMin=[1, 1], anchorMax=[1, 1], pivot=[1, 1], anchoredPosition=[-212, -8],
             sizeDelta=[150, 64])
    gold.add("moneyShow", text="Value:Text", _moneyType="gold")
    gold.overrides = {"Icon": {"components": [{"type": "Text", "text": "\ue8d0", "color": [0.98, 0.66, 0.12, 1]}]}}
    back = button(top, "Back", "", (88, 88), (0, 0), (0, 1), color=CHARCOAL, glyph="\ue5c4", text_color=WHITE)
    back.add("MainBackButton")
    title = label(top, "Title", "LEVEL SELECT", (400, 72), (0, -8), 52, anchor=(0.5, 1))
    title.components[0]["pivot"] = [0.5, 1]
    # Beside Back, clear of the counters at the right.
    mode = button(top, "Mode", "", (88, 88), (104, 0), (0, 1), color=CHARCOAL, glyph="\ue153", text_color=WHITE)
    mode.add("WidgetButton", togglePushAndPopClick=False,
             widgetData={"id": "ModesSelectPanel", "lastActive": True, "lastInteractive": False})
    mode.components[2]["onClick"].append({"target": ":WidgetButton", "operation": "OnButtonClick"})
    maps = Node("Maps", root)
    rect(maps, (900, 470), (0, -10))
    maps.add("Image", color=[1, 1, 1, 0])
    maps.add("RectMask")
    maps.add("SelectType1", content="Content", moveScale=1, pageOffset=-900, maxPage=2)
    content = Node("Content", maps)
    content.add("RectTransform", sizeDelta=[900, 470])
    content.add("LevelListMaker", copyLevel="Card", tileX=2, tileY=1, tileXDistance=450, tileYDistance=0,
                pageDistance=900, positionOffset=[-225, 0])
    card = map_card(content, "Card", maps)
    tabs = Node("Tabs", root)
    tabs.add("RectTransform", anchorMin=[0.5, 0], anchorMax=[0.5, 0], pivot=[0.5, 0], anchoredPosition=[0, 20],
             sizeDelta=[860, 64])
    tab = Node("Tab", tabs)
    tab.add("RectTransform", anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], anchoredPosition=[-315, 0],
            sizeDelta=[196, 64])
    tab.add("Image", sprite="textures/ui/tab_off.svg")
    tab.add("Button", onClick=[{"target": ":AudioSource", "operation": "Play"},
                               {"target": ":SceneButtonShow", "operation": "Topage"}])
    tab.add("AudioSource", clip="Click")
    tab_name = label(tab, "Name", "Map 1", (120, 48), (-14, 0), 28)
    tab_lock = image(tab, "Lock", (32, 32), (-18, 0), (1, 0.5), sprite="textures/ui/lock.svg")
    tab.add("SceneButtonShow", mapName=tab.ref(tab_name, "Text"), unlockImg=tab.ref(tab_lock, "Image"),
            bg=":Image", choosedBg="textures/ui/tab_on.svg", unchoosedBg="textures/ui/tab_off.svg",
            selectType=tab.ref(maps, "SelectType1"))
    root.add("SceneSelect", sceneCreator=root.ref(content, "LevelListMaker"), page=root.ref(maps, "SelectType1"),
             sceneShowTemplate=root.ref(tab), addVector2=[210, 0], selectText=root.ref(title, "Text"))
    # Each opening shows the cards as the mode just played offers them.
    widget["OnShow"] = [{"target": ":SceneSelect", "operation": "InitItems"}]
    return root


# --- The mode screen -------------------------------------------------------------------------------------------------

def mode_card(parent, owner, name, kind, mode_name, picture, x, unlock_item=None):
    card = Node(name, parent)
    rect(card, (400, 400), (x, 10))
    card.add("Image", sprite="textures/ui/rounded.svg", imageType="Sliced", border=[24, 24, 24, 24], color=CHARCOAL)
    card.add("AudioSource", clip="Click")
    chosen = image(card, "Chosen", (416, 416), color=YELLOW)
    chosen.components[0].update(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[16, 16])
    card.children.insert(0, card.children.pop())  # behind the face
    face = image(card, "Face", (0, 0), color=CHARCOAL)
    face.components[0].update(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])
    picture_node = image(card, "Picture", (120, 120), (0, -28), (0.5, 1), sprite=picture, sliced=False)
    picture_node.components[0]["pivot"] = [0.5, 1]
    title = label(card, "Name", mode_name.upper(), (300, 56), (0, -160), 44, anchor=(0.5, 1))
    title.components[0]["pivot"] = [0.5, 1]
    text = label(card, "Describe", "", (300, 40), (0, -218), 24, anchor=(0.5, 1), font="regular", color=YELLOW)
    text.components[0]["pivot"] = [0.5, 1]
    locked = Node("Locked", card)
    stretch(locked)
    image(locked, "Padlock", (56, 56), (-24, -24), (1, 1), sprite="textures/ui/lock.svg")
    unlocked = Node("Open", card)
    stretch(unlocked)
    label(unlocked, "Hint", "TAP PLAY TO START", (300, 36), (0, 40), 24, anchor=(0.5, 0), font="regular")
    fields = dict(modeName=mode_name, modeNameTexts=[], unlockStateDescribleText=card.ref(text, "Text"),
                  lockStateItems=[card.ref(locked)], hasUnLockStateItems=[card.ref(unlocked)],
                  selectFlags=[card.ref(chosen)], unSelectFlags=[])
    if unlock_item:
        widget, _ = unlock_widget(locked, "Unlock", (0, 28), (0.5, 0), (360, 80))
        widget.components[0]["pivot"] = [0.5, 0]
        fields.update(unLockType=card.ref(widget, "UnlockTypePanel"), unLockItemKey=unlock_item,
                      autoEnterModeAfterUnlock=True)
    card.add(kind, **fields)
    card.add("Button", onClick=[{"target": ":AudioSource", "operation": "Play"},
                                binding(card, owner, "ModeSelect", "OnModeSelect", obj=(card, kind))])
    return card


def modes_select_panel():
    root = Node("ModesSelectPanel")
    stretch(root)
    fade_tween(root, "ModesSelectPanel")
    root.add("Widget")
    dim = Node("Dim", root)
    stretch(dim)
    dim.add("Image", color=[0.1176, 0.1373, 0.1647, 0.94])
    top = Node("Top", root)
    top.add("RectTransform", anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], anchoredPosition=[0, -16],
            sizeDelta=[-32, 88])
    back = button(top, "Back", "", (88, 88), (0, 0), (0, 1), color=CHARCOAL, glyph="\ue5c4", text_color=WHITE)
    back.add("MainBackButton")
    title = label(top, "Title", "CHOOSE A MODE", (560, 72), (0, -8), 52, anchor=(0.5, 1))
    title.components[0]["pivot"] = [0.5, 1]
    modes = Node("Modes", root)
    stretch(modes)
    mode_card(modes, root, "Mission", "ModeSelect_Level", "Mission", "textures/icons/car1.png", -215)
    mode_card(modes, root, "Career", "ModeSelect_Career", "Career", "textures/icons/career.svg", 215, "careerUnlock")
    button(root, "Play", "PLAY", (300, 96), (0, 28), (0.5, 0), [(root, "ModeSelect", "OnPlayCurrentSeelctMode", None)],
           glyph="\ue037", font_size=40)
    root.add("ModeSelect", autoHideInStart=False, initWithLastMode=True)
    return root


write("content/templates/garage/LevelSelectPanel.json", level_select_panel().json())
write("content/templates/garage/ModesSelectPanel.json", modes_select_panel().json())


# --- The scene that Play on the title leads to ----------------------------------------------------------------------

def backdrop(ui):
    back = Node("Backdrop", ui)
    back.add("RectTransform", sizeDelta=[1800, 772])
    back.add("Image", sprite="textures/ui/quarry.svg", raycastTarget=False)


def scene_select():
    """The map screen: one card a map and a view of the chosen one. A locked map is bought or unlocked by a video;
    a second tap on the chosen open map goes on to the garage, where Play leads to the modes, maps and levels."""
    roots = base_scene()
    ui = canvas()
    roots.append(ui)
    backdrop(ui)
    dim = Node("Dim", ui)
    stretch(dim)
    dim.add("Image", color=[0.1176, 0.1373, 0.1647, 0.55], raycastTarget=False)
    title = label(ui, "Title", "CHOOSE A MAP", (560, 72), (0, -20), 52, anchor=(0.5, 1))
    title.components[0]["pivot"] = [0.5, 1]
    maps = older_maps(ui)
    maps.components[0]["anchoredPosition"] = [0, -40]
    hint = label(ui, "Hint", "TAP THE CHOSEN MAP AGAIN TO GO ON", (560, 24), (0, -88), 18, anchor=(0.5, 1),
                 font="regular")
    hint.components[0]["pivot"] = [0.5, 1]
    button(ui, "Back", "", (88, 88), (16, -16), (0, 1), [(maps, "SceneSelect1", "OnBack", None)], color=CHARCOAL,
           glyph="\ue5c4", text_color=WHITE)
    button(ui, "Garage", "", (88, 88), (-16, -16), (1, 1), [(maps, "SceneSelect1", "OnNext", None)], color=YELLOW,
           glyph="\ue558")
    fwindow = Node("FWindow", ui)
    stretch(fwindow)
    controller = Node("SceneSelect")
    controller.add("CheckExitGame", exitGameTemplate="ExitGame")
    controller.add("BGMStayCtrl", MusicName="Cover")
    roots.append(controller)
    return roots




# --- Sample: the level grid and the older map screen -----------------------------------------------------------------

def level_grid(ui):
    box = Node("LevelGrid", ui)
    rect(box, (460, 580), (-240, -10))
    box.add("Image", sprite="textures/ui/rounded.svg", imageType="Sliced", border=[24, 24, 24, 24], color=CHARCOAL)
    label(box, "Title", "ALL LEVELS", (420, 48), (0, 250), 36)
    view = Node("Viewport", box)
    rect(view, (440, 360), (0, 20))
    view.add("Image", color=[1, 1, 1, 0])
    view.add("RectMask")
    view.add("SelectType1", content="Content", moveScale=1, pageOffset=-440, maxPage=5)
    content = Node("Content", view)
    content.add("RectTransform", sizeDelta=[440, 360])
    maker = content.add("LevelListMaker", copyLevel="Level", tileX=2, tileY=4, tileXDistance=208, tileYDistance=-74,
                        pageDistance=440, positionOffset=[-104, 111])
    level_button(content, "Level")
    dots = Node("Dots", box)
    rect(dots, (200, 24), (0, -190))
    dots.add("PagePoint1", choosePoint="textures/ui/dot_on.svg", noChoosePoint="textures/ui/dot_off.svg",
             xDistance=26, positionOffset=[-52, 0], selector=dots.ref(view, "SelectType1"))
    for name, step, x in [("Previous", -1, -170), ("Next", 1, 170)]:
        button(box, name, "", (72, 72), (x, 40), (0.5, 0), [(view, "SelectType1", "PageStep", step)], color=PANEL,
               glyph="\ue5cb" if step < 0 else "\ue5cc", text_color=WHITE)
    rewards = box.add("LevelSelectRewardTypes", rewardTypes=[])
    box.add("LevelSelect", maker=box.ref(content, "LevelListMaker"), levelReward=":LevelSelectRewardTypes")
    del maker, rewards
    return box


def older_maps(ui):
    box = Node("OlderMaps", ui)
    rect(box, (460, 580), (240, -10))
    box.add("Image", sprite="textures/ui/rounded.svg", imageType="Sliced", border=[24, 24, 24, 24], color=CHARCOAL)
    shown = Node("MapView", box)
    rect(shown, (420, 280), (0, -20), (0.5, 1), (0.5, 1))
    view = image(shown, "View", (400, 200), (0, -10), (0.5, 1), sprite="textures/icons/scene1.svg", sliced=False)
    view.components[0]["pivot"] = [0.5, 1]
    lock = image(shown, "Lock", (72, 72), (0, 40), sprite="textures/ui/lock.svg")
    name = label(shown, "Name", "", (400, 48), (0, 8), 36, anchor=(0.5, 0))
    name.components[0]["pivot"] = [0.5, 0]
    shown.add("MapViewInfo", name=shown.ref(name, "Text"), view=shown.ref(view, "Image"), lockImage=shown.ref(lock, "Image"))
    note = label(box, "LockedNote", "LOCKED: BUY IT OR WATCH A VIDEO", (420, 32), (0, -292), 22, anchor=(0.5, 1),
                 color=YELLOW)
    note.components[0]["pivot"] = [0.5, 1]
    note.add("UITween", tweenType="uiScale", tweenName="LockMapButton", showTime=0.2, hideTime=0.15,
             showStartScale=[0, 0, 1], showTargetScale=[1, 1, 1], hideScale=[0, 0, 1], ignoreTimeScale=True)
    info = label(box, "Info", "", (420, 44), (0, -324), 20, anchor=(0.5, 1), font="regular")
    info.components[0]["pivot"] = [0.5, 1]
    cards = Node("Cards", box)
    rect(cards, (440, 100), (0, 96), (0.5, 0), (0.5, 0))
    maker = cards.add("LevelListMaker", copyLevel="Card", tileX=4, tileY=1, tileXDistance=108, pageDistance=440,
                      positionOffset=[-162, 0])
    card = Node("Card", cards)
    card.add("RectTransform", sizeDelta=[100, 100])
    card.add("Image", color=[1, 1, 1, 0])
    card.add("AudioSource", clip="Click")
    outline = image(card, "Outline", (0, 0), color=YELLOW)
    outline.components[0].update(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[10, 10])
    body = image(card, "Body", (0, 0), color=PANEL)
    body.components[0].update(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])
    face = image(card, "View", (92, 56), (0, -4), (0.5, 1), sprite="textures/icons/scene1.svg", sliced=False)
    face.components[0]["pivot"] = [0.5, 1]
    padlock = image(card, "Lock", (32, 32), (0, 18), sprite="textures/ui/lock.svg")
    # Room for two lines under the picture: "HARBOUR YARD" does not fit one at the smallest size.
    title = label(card, "Name", "", (96, 36), (0, 2), 16, anchor=(0.5, 0))
    title.components[0]["pivot"] = [0.5, 0]
    title.components[1]["lineSpacing"] = 0.9
    buy = button(card, "Buy", "0", (200, 80), (0, 0), (0.5, 0.5), [(card, "SceneButton1", "OnBuy", None)],
                 glyph="\ue227", font_size=28)
    video = button(card, "Video", "FREE", (200, 80), (0, 0), (0.5, 0.5), [], color=GREEN, glyph="\ue04a",
                   text_color=WHITE, font_size=28)
    video.add("RewardWatchAdButton")
    video.components[2]["onClick"].append({"target": ":RewardWatchAdButton", "operation": "OnClickWatchVideo"})
    card.add("SceneButton1", sceneName=card.ref(title, "Text"), needCoin=card.ref(buy) + "/Label:Text",
             view=card.ref(face, "Image"), lockImage=card.ref(padlock, "Image"), outLine=card.ref(outline, "Image"),
             buyButton=card.ref(buy), WatchADsReward=card.ref(video, "RewardWatchAdButton"))
    card.add("Button", onClick=[{"target": ":AudioSource", "operation": "Play"},
                                {"target": ":SceneButton1", "operation": "OnClick"}])
    for n, x in [(1, -106), (2, 106)]:
        place = Node(f"BuyPosition{n}", box)
        rect(place, (10, 10), (x, 48), (0.5, 0))
    box.add("SceneSelect1", sceneCreator=box.ref(cards, "LevelListMaker"), info=box.ref(info, "Text"))
    del maker
    return box


def select_sample():
    roots = base_scene()
    ui = canvas()
    roots.append(ui)
    backdrop(ui)
    dim = Node("Dim", ui)
    stretch(dim)
    dim.add("Image", color=[0.1176, 0.1373, 0.1647, 0.55], raycastTarget=False)
    level_grid(ui)
    older = older_maps(ui)
    button(ui, "Back", "", (88, 88), (16, -16), (0, 1), [(older, "SceneSelect1", "OnBack", None)], color=CHARCOAL,
           glyph="\ue5c4", text_color=WHITE)
    fwindow = Node("FWindow", ui)
    stretch(fwindow)
    return roots


write("content/scenes/SceneSelect.json", {"objects": [n.json() for n in scene_select()]})
write("content/scenes/samples/SelectSample.json", {"objects": [n.json() for n in select_sample()]})


# --- Sample: the older item rows -------------------------------------------------------------------------------------

def item_button(parent, name, kind, x=None):
    """An older item button: a tile with the paint or the wheel, and a lock with the price under it."""
    node = Node(name, parent)
    node.add("RectTransform", anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0.5, 0.5],
             anchoredPosition=[x if x is not None else 0, 0], sizeDelta=[60, 60])
    node.add("Image", sprite="textures/ui/rounded.svg", imageType="Sliced", border=[24, 24, 24, 24], color=WHITE)
    node.add("Button", onClick=[{"target": ":ItemBuyButton", "operation": "OnClick"}])
    node.add("ButtonScaleTween", scaleTarget=[1.08, 1.08, 1.08], tweenTime=0.12)
    face = image(node, "Face", (46, 46), color=CHARCOAL if kind == "wheel" else WHITE,
                 sprite="textures/ui/rounded.svg")
    if kind == "wheel":
        face.components[-1].update(sprite="textures/icons/wheel1.png", imageType="Simple", preserveAspect=True)
    # The lock mark carries the price under the tile; both go when the item is had.
    lock = image(node, "Lock", (26, 26), (0, 0), sprite="textures/ui/lock.svg")
    price = label(lock, "Price", "0", (62, 22), (0, -44), 16, font="regular", color=YELLOW)
    # Its kind (paint by default) is set by the sample for the wheels: a scene file has no room for a field "type".
    node.add("ItemBuyButton", paintColor=node.ref(face, "Image"), button=":Image", carlock=node.ref(lock, "Image"),
             needmoney=node.ref(price, "Text"))
    return node


def item_sample():
    roots = base_scene()
    ui = canvas()
    roots.append(ui)
    backdrop(ui)
    dim = Node("Dim", ui)
    stretch(dim)
    dim.add("Image", color=[0.1176, 0.1373, 0.1647, 0.55], raycastTarget=False)
    money = Node("Money", ui, template="ui/Counter")
    money.add("RectTransform", anchorMin=[1, 1], anchorMax=[1, 1], pivot=[1, 1], anchoredPosition=[-16, -16],
              sizeDelta=[230, 64])
    money.add("moneyShow", text="Value:Text", _moneyType="money")
    box = Node("ItemRows", ui)
    rect(box, (820, 440), (0, -20))
    box.add("Image", sprite="textures/ui/rounded.svg", imageType="Sliced", border=[24, 24, 24, 24], color=CHARCOAL)
    label(box, "Title", "OLDER ITEM ROWS", (600, 52), (0, 176), 40)
    rows = {}
    for kind, y in [("paint", 64), ("wheel", -84)]:
        label(box, f"{kind.title()}Label", f"{kind.upper()}S", (200, 32), (-300, y + 52), 26, align="MiddleLeft")
        row = Node(f"{kind.title()}Row", box)
        rect(row, (400, 64), (-390, y), (0.5, 0.5), (0, 0.5))
        row.add("Image", color=[1, 1, 1, 0], raycastTarget=False)
        if kind == "paint":
            # Made from the template button, one a paint, at the row's own spacing.
            template = item_button(row, "PaintButton", "paint")
            row.add("ItemListCtrl", plane=":RectTransform", copyobj=row.ref(template), itemSize=[64, 64])
        else:
            # Laid out by hand at the same spacing; the row finds them among its children.
            for i in range(6):
                item_button(row, f"Wheel{i + 1}", "wheel", 63 * i + 50)
            row.add("ItemListCtrl", plane=":RectTransform", itemSize=[64, 64])
        rows[kind] = row
    shown = Node("Chosen", box)
    rect(shown, (260, 300), (250, -30))
    shown.add("Image", sprite="textures/ui/rounded.svg", imageType="Sliced", border=[24, 24, 24, 24], color=PANEL)
    label(shown, "Caption", "CHOSEN", (220, 36), (0, 116), 28)
    swatch = image(shown, "Paint", (200, 90), (0, 40), sprite="textures/ui/rounded.svg", color=GREY)
    wheel = image(shown, "Wheel", (90, 90), (0, -66), sprite="textures/icons/wheel1.png", sliced=False,
                  preserveAspect=True)
    name = label(shown, "Name", "Tap a paint or a wheel", (240, 28), (0, -128), 18, font="regular")
    fwindow = Node("FWindow", ui)
    stretch(fwindow)
    controller = Node("ItemSample")
    controller.add("ItemRowSample", truck="car1", paints="../Canvas/ItemRows/PaintRow:ItemListCtrl",
                   wheels="../Canvas/ItemRows/WheelRow:ItemListCtrl",
                   paintSwatch="../Canvas/ItemRows/Chosen/Paint:Image",
                   wheelSwatch="../Canvas/ItemRows/Chosen/Wheel:Image",
                   chosen="../Canvas/ItemRows/Chosen/Name:Text")
    roots.append(controller)
    del rows, swatch, wheel, name
    return roots


write("content/scenes/samples/ItemSample.json", {"objects": [n.json() for n in item_sample()]})
