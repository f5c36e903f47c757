"""Writes the reward screens: the templates "rewards/DailyPanel" (the daily bonus calendar),
"rewards/SpinPrizeWheelPanel" (the prize wheel with its bulbs), "rewards/ClaimDialog" (one item to claim),
"rewards/FlyReward" (the gift that flies over a level), "rewards/SkipLevelButton" (a level skipped for a video), the
sample scene "samples/RewardsSample" with the strip and frame spinners, and their pictures.
Run from the repository's root: python3 art/scenes/rewards.py"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from ui_tree import (CHARCOAL, GREEN, GREY, PANEL, WHITE, YELLOW, Node, base_scene, binding, button, canvas, icon,
                     image, label, rect, stretch, write)

RED = [0.82, 0.22, 0.18, 1]
ORANGE = [0.98, 0.66, 0.12, 1]
DIM = [0, 0, 0, 0.6]

# --- Pictures --------------------------------------------------------------------------------------------------------

SVG = '<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>'
PICTURES = {
    # Spin again: a circular arrow round a small wheel.
    "textures/icons/spin.svg": SVG.format(w=96, h=96, body=(
        '<circle cx="48" cy="48" r="22" fill="#FFC21A" stroke="#8a5a00" stroke-width="4"/>'
        '<path d="M48 26 V70 M26 48 H70 M33 33 L63 63 M63 33 L33 63" stroke="#8a5a00" stroke-width="3"/>'
        '<path d="M82 48 A34 34 0 1 1 70 22" fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round"/>'
        '<path d="M62 10 L78 22 L60 30 Z" fill="#ffffff"/>')),
    # No more ads: a crossed-out screen.
    "textures/icons/noads.svg": SVG.format(w=96, h=96, body=(
        '<rect x="14" y="24" width="68" height="48" rx="8" fill="#3a424d" stroke="#ffffff" stroke-width="5"/>'
        '<text x="48" y="58" font-family="sans-serif" font-weight="bold" font-size="24" text-anchor="middle" '
        'fill="#ffffff">AD</text>'
        '<path d="M14 84 L82 12" stroke="#D1382E" stroke-width="9" stroke-linecap="round"/>')),
    # Nothing this time: an empty crate.
    "textures/icons/empty.svg": SVG.format(w=96, h=96, body=(
        '<path d="M16 38 L48 26 L80 38 L80 74 L48 86 L16 74 Z" fill="#59626e" stroke="#2b3038" stroke-width="4" '
        'stroke-linejoin="round"/><path d="M16 38 L48 50 L80 38 M48 50 V86" fill="none" stroke="#2b3038" '
        'stroke-width="4"/>')),
    # A bar of gold, two and three.
    "textures/ui/wheel_pointer.svg": SVG.format(w=64, h=80, body=(
        '<path d="M32 76 L6 20 A28 28 0 1 1 58 20 Z" fill="#D1382E" stroke="#ffffff" stroke-width="4" '
        'stroke-linejoin="round"/><circle cx="32" cy="26" r="9" fill="#ffffff"/>')),
    "textures/ui/bulb_on.svg": SVG.format(w=32, h=32, body=(
        '<circle cx="16" cy="16" r="14" fill="#FFF3B0"/><circle cx="16" cy="16" r="9" fill="#FFC21A"/>')),
    "textures/ui/bulb_off.svg": SVG.format(w=32, h=32, body='<circle cx="16" cy="16" r="10" fill="#59626e"/>'),
    "textures/ui/gift.svg": SVG.format(w=96, h=96, body=(
        '<rect x="14" y="40" width="68" height="46" rx="6" fill="#D1382E" stroke="#7a1c16" stroke-width="4"/>'
        '<rect x="8" y="28" width="80" height="18" rx="5" fill="#E8493E" stroke="#7a1c16" stroke-width="4"/>'
        '<rect x="42" y="28" width="12" height="58" fill="#FFC21A"/>'
        '<path d="M48 28 C30 6 14 16 26 28 M48 28 C66 6 82 16 70 28" fill="none" stroke="#FFC21A" '
        'stroke-width="7" stroke-linecap="round"/>')),
    "textures/ui/day_normal.svg": SVG.format(w=64, h=64, body=(
        '<rect x="0" y="0" width="64" height="64" rx="20" fill="#3A424D"/>')),
    "textures/ui/day_today.svg": SVG.format(w=64, h=64, body=(
        '<rect x="0" y="0" width="64" height="64" rx="20" fill="#F6EFD9"/>'
        '<rect x="4" y="4" width="56" height="56" rx="16" fill="none" stroke="#FFC21A" stroke-width="5"/>')),
    "textures/ui/check.svg": SVG.format(w=64, h=64, body=(
        '<circle cx="32" cy="32" r="28" fill="#38A854" stroke="#ffffff" stroke-width="4"/>'
        '<path d="M18 33 L28 43 L47 22" fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round" '
        'stroke-linejoin="round"/>')),
}
BAR = ('<path d="M{x0} {y1} L{x1} {y0} H{x2} L{x3} {y1} Z" fill="#FFC21A" stroke="#8a5a00" stroke-width="3" '
       'stroke-linejoin="round"/>')
for n, stack in [(1, [(48, 56)]), (2, [(34, 62), (62, 62)]), (3, [(30, 68), (66, 68), (48, 44)])]:
    body = "".join(BAR.format(x0=x - 22, x1=x - 14, x2=x + 14, x3=x + 22, y0=y - 16, y1=y + 8) for x, y in stack)
    PICTURES[f"textures/icons/gold{n}.svg"] = SVG.format(w=96, h=96, body=body)


def write_pictures():
    for path, text in PICTURES.items():
        with open(f"content/{path}", "w") as out:
            out.write(text + "\n")


# --- Shared pieces ---------------------------------------------------------------------------------------------------

def panel(parent, name, size, pos=(0, 0), title=None):
    node = Node(name, parent, template="ui/Panel")
    node.add("RectTransform", sizeDelta=list(size), anchoredPosition=list(pos))
    if title:
        node.overrides = {"Title": {"components": [{"type": "Text", "text": title}]},
                          "Stripes": {"components": [{"type": "RectTransform", "sizeDelta": [size[0] - 64, 10]}]}}
    else:
        node.overrides = {"Title": {"active": False}, "Stripes": {"active": False}}
    return node


def close_button(parent, calls=()):
    close = button(parent, "Close", "", (72, 72), (-20, -20), (1, 1), calls, color=CHARCOAL, glyph="\ue5cd",
                   text_color=WHITE)
    return close


def screen_root(name, widget_type="Widget"):
    root = Node(name)
    stretch(root)
    root.add("CanvasGroup")
    root.add("UITween", tweenType="uiScale", tweenName=name, showTime=0.3, hideTime=0.2, showEase="OutBack",
             hideEase="InQuad", showStartScale=[0.85, 0.85, 1], showTargetScale=[1, 1, 1], hideScale=[0.85, 0.85, 1])
    root.add(widget_type)
    root.add("UISound")
    blocker = Node("Blocker", root)
    stretch(blocker)
    blocker.add("Image", color=DIM)
    return root


def video_button(parent, name, text, size, pos, anchor, owner_calls=(), kind="RewardWatchAdButton"):
    """A green rewarded-video button that says when there is no video; the owner asks for the video."""
    b = button(parent, name, text, size, pos, anchor, owner_calls, color=GREEN, glyph="\ue04a", text_color=WHITE,
               font_size=30)
    b.components[2]["onClick"].append({"target": f":{kind}", "operation": "OnClickWatchVideo"})
    missing = label(b, "NoVideo", "NO VIDEO", (size[0] - 100, size[1] - 8), (30, 2), font_size=28, color=[1, 1, 1, 0.8])
    missing.active = False
    b.overrides["Label"]["active"] = True
    b.add(kind, adStateAvailableText="Label:Text", adStateNoAvailableText="NoVideo:Text", adStateImage=":Image",
          setna=False)
    return b


# --- Daily bonus ------------------------------------------------------------------------------------------------------

DAYS = [(200, 400), (300, 600), (400, 800), (500, 1000), (700, 1400), (900, 1800), (1500, 3000)]


def daily_panel():
    root = screen_root("DailyPanel", "DailyPanelW")
    card = panel(root, "Panel", (1080, 520), (0, -30), "DAILY BONUS")
    close = close_button(card)
    close.add("MainBackButton", actionDelayTime=0)
    label(card, "Hint", "Claim every day: the rewards grow. Miss a day and the calendar starts again.",
          (700, 36), (-112, -40), font_size=20, anchor=(1, 1), font="regular", align="MiddleRight",
          color=[0.75, 0.78, 0.82, 1]).components[0]["pivot"] = [1, 1]
    days = Node("Days", card)
    days.add("RectTransform", anchorMin=[0.5, 1], anchorMax=[0.5, 1], pivot=[0.5, 1], anchoredPosition=[0, -116],
             sizeDelta=[1016, 236])
    days.add("HorizontalLayoutGroup", spacing=12, childAlignment="MiddleCenter", childControlWidth=False,
             childControlHeight=False, childForceExpandWidth=False, childForceExpandHeight=False)
    cells = []
    for i, (money, extra) in enumerate(DAYS):
        cell = Node(f"Day{i + 1}", days)
        rect(cell, (134, 228))
        bg = image(cell, "Back", (134, 228), sprite="textures/ui/day_normal.svg", imageType="Sliced",
                   border=[20, 20, 20, 20])
        bg.components[0].update(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])
        day_text = label(cell, "DayText", f"DAY {i + 1}", (120, 34), (0, -8), font_size=26, anchor=(0.5, 1))
        day_text.components[0]["pivot"] = [0.5, 1]
        coin = image(cell, "Icon", (72, 72), (0, 30), sprite=f"textures/icons/coins{min(3, i // 3 + 1)}.svg")
        normal = label(cell, "Normal", f"+{money}", (124, 36), (0, -22), font_size=30, color=YELLOW)
        normal.add("GetRewardAnim", targetText=":RectTransform", animTime=1.2)
        offer = Node("Extra", cell)
        rect(offer, (124, 40), (0, 10), (0.5, 0), pivot=(0.5, 0))
        offer.add("Image", sprite="textures/ui/rounded.svg", imageType="Sliced", border=[24, 24, 24, 24],
                  color=GREEN, raycastTarget=False)
        icon(offer, "Video", "\ue04a", (30, 30), (8, 0), (0, 0.5), font_size=24).components[0]["pivot"] = [0, 0.5]
        ad_amount = label(offer, "Amount", f"+{extra}", (84, 34), (-6, 0), font_size=24, anchor=(1, 0.5),
                          align="MiddleRight")
        ad_amount.components[0]["pivot"] = [1, 0.5]
        ad_amount.add("GetRewardAnim", targetText=":RectTransform", animTime=1.2)
        taken = Node("Taken", cell)
        stretch(taken)
        taken.add("Image", sprite="textures/ui/rounded.svg", imageType="Sliced", border=[24, 24, 24, 24],
                  color=[0.05, 0.06, 0.08, 0.55], raycastTarget=False)
        image(taken, "Check", (64, 64), (0, 20), sprite="textures/ui/check.svg")
        cell.add("RewardResponses")
        cell.add("CoinItem", nomalRewardShow=cell.ref(normal), ADRewardShow=cell.ref(offer),
                 hasGotRewardShow=cell.ref(taken), sound="GetReward", nomalReward="Normal:Text",
                 ADReward="Extra/Amount:Text", TodayRewardTextColor=CHARCOAL, icon="Icon:Image",
                 dayText="DayText:Text", daybackground=["Back:Image"], normaldaybackground="textures/ui/day_normal.svg",
                 todaybackground="textures/ui/day_today.svg", TodayTextColor=CHARCOAL,
                 todayReward=[{"target": ":RewardResponses", "operation": "CoinReward", "argument": money}],
                 watchADsReward=[{"target": ":RewardResponses", "operation": "CoinReward", "argument": extra}])
        cells.append(cell)
    claim = button(card, "Claim", "CLAIM", (300, 88), (0, 36), (0.5, 0), glyph="\ue8f6", font_size=36)
    claim.add("ButtonSoundOnClick", click="Click")
    more = video_button(card, "WatchMore", "DOUBLE IT", (340, 88), (0, 36), (0.5, 0), kind="RewardWatchAdButtonItem")
    tomorrow = label(card, "Tomorrow", "Come back tomorrow for the next day's bonus", (800, 60), (0, 50),
                     font_size=28, anchor=(0.5, 0), font="regular")
    tomorrow.components[0]["pivot"] = [0.5, 0]
    control = card.add("DailyBonusControl", dayList=[card.ref(c, "CoinItem") for c in cells],
                       watchAdToGetMoreReward=card.ref(more, "RewardWatchAdButtonItem"),
                       getRewardButton=card.ref(claim, "Button"), tommorwObject=card.ref(tomorrow))
    card.add("DayBonusData", dailyBonusControl=":DailyBonusControl",
             datDatas=[{"dayname": f"DAY {i + 1}", "moneyicon": f"textures/icons/coins{min(3, i // 3 + 1)}.svg",
                        "money": m, "aDMoney": a} for i, (m, a) in enumerate(DAYS)])
    card.add("DayLayoutMove", LayoutRoot="Days:RectTransform", dailyBonusControl=":DailyBonusControl",
             horizontalLayoutGroup="Days:HorizontalLayoutGroup", showNumber=7)
    del control
    return root


# --- Spin screen ------------------------------------------------------------------------------------------------------

PRIZES = 18
WHEEL = 500  # canvas units across
# Three colours round eighteen sectors: no two neighbours match.
SECTOR_COLOURS = [[[0.2275, 0.2588, 0.302, 1]], [[0.93, 0.5, 0.12, 1]], [[0.18, 0.42, 0.64, 1]]]


def wheel_cell(parent):
    cell = Node("CellTemplate", parent)
    cell.add("RectTransform", sizeDelta=[WHEEL, WHEEL])
    back = Node("Sector", cell)
    stretch(back)
    fill = Node("Fill", back)
    stretch(fill)
    fill.add("Image", sprite="textures/ui/circle.svg", imageType="Filled", fillMethod="Radial360", fillOrigin=2,
             fillClockwise=False, fillAmount=1 / PRIZES, raycastTarget=False)
    edge = image(cell, "Edge", (3, WHEEL / 2 - 8), (0, 0), (0.5, 0.5), color=[0.1, 0.11, 0.13, 0.6])
    edge.components[0]["pivot"] = [0.5, 0]
    # Turned to the sector's edge, half a sector from its middle.
    edge.components[0]["localEulerAngles"] = [0, 0, 180 / PRIZES]
    slot = Node("Icon", cell)
    rect(slot, (48, 48), (0, WHEEL * 0.36))
    slot.add("Image", sprite="textures/icons/coins1.svg", raycastTarget=False, preserveAspect=True)
    slot.add("ImageSpriteSizeSetter", viewSize=[48, 48], setNativeSize=False)
    # A long name ("Colossus truck") takes two short lines: the sector is as wide as two lines here, and a wider
    # label would run into the hub or the icon.
    name = label(cell, "Name", "", (92, 38), (0, WHEEL * 0.225), font_size=18, color=WHITE)
    name.components[0]["localEulerAngles"] = [0, 0, 90]
    name.components[1]["lineSpacing"] = 0.9
    cell.add("LotteryWheelElement", nameText="Name:Text", iconImage="Icon:ImageSpriteSizeSetter",
             bgItemParent="Sector:RectTransform", bgFills=["Sector/Fill:Image"])
    return cell


def spin_panel():
    root = screen_root("SpinPrizeWheelPanel")
    card = panel(root, "Panel", (1120, 600), (0, -24), None)
    close = close_button(card)
    close.add("MainBackButton", actionDelayTime=0)
    # The wheel on the left.
    stage = Node("Stage", card)
    rect(stage, (WHEEL + 60, WHEEL + 60), (40 + (WHEEL + 60) / 2, 0), (0, 0.5), pivot=(0.5, 0.5))
    rim = image(stage, "Rim", (WHEEL + 56, WHEEL + 56), sprite="textures/ui/circle.svg", color=[0.1, 0.11, 0.13, 1])
    bulbs = Node("Bulbs", stage)
    stretch(bulbs)
    for k in range(24):
        a = 2 * math.pi * k / 24
        r = WHEEL / 2 + 14
        bulb = Node(f"Bulb{k + 1}", bulbs)
        rect(bulb, (22, 22), (round(r * math.sin(a), 1), round(r * math.cos(a), 1)))
        on = image(bulb, "On", (22, 22), sprite="textures/ui/bulb_on.svg")
        off = image(bulb, "Off", (16, 16), sprite="textures/ui/bulb_off.svg")
        off.active = False
        bulb.add("FlashLight", onStateFlags=["On"], offStateFlags=["Off"])
    stage.add("FlashLightControl", lightState="RuningHorseLamp", lightsParent="Bulbs:RectTransform", horseLampCount=6,
              stateInterval=0.12)
    spinner = Node("Wheel", stage)
    rect(spinner, (WHEEL, WHEEL))
    cells = Node("Cells", spinner)
    stretch(cells)
    template = wheel_cell(cells)
    del template
    hub = image(stage, "Hub", (96, 96), sprite="textures/ui/circle.svg", color=CHARCOAL)
    icon(hub, "Star", "\ue838", (64, 64), font_size=48, color=YELLOW)
    pointer = image(stage, "Pointer", (52, 66), (0, WHEEL / 2 + 10), sprite="textures/ui/wheel_pointer.svg")
    pointer.components[0]["pivot"] = [0.5, 0.9]
    del rim
    # The side column: title, the free spin and the video spin.
    side = Node("Side", card)
    side.add("RectTransform", anchorMin=[1, 0], anchorMax=[1, 1], pivot=[1, 0.5], anchoredPosition=[-40, 0],
             sizeDelta=[440, -40])
    t = label(side, "Title", "PRIZE WHEEL", (420, 64), (0, -40), font_size=52, anchor=(0.5, 1))
    t.components[0]["pivot"] = [0.5, 1]
    stripes = image(side, "Stripes", (420, 10), (0, -112), (0.5, 1), sprite="textures/ui/hazard.svg")
    stripes.components[0]["pivot"] = [0.5, 1]
    label(side, "Text", "Spin the wheel for cash, a truck or no more ads. The first spin is free; a short video "
          "gives another.", (400, 130), (0, 40), font_size=24, font="regular", align="UpperCenter")
    free = button(side, "FreeSpin", "SPIN FREE", (360, 96), (0, 150), (0.5, 0), glyph="\ue863", font_size=38)
    video = button(side, "VideoSpin", "", (360, 96), (0, 40), (0.5, 0), color=GREEN, glyph="", text_color=WHITE)
    video.overrides = {"Icon": {"active": False}, "Label": {"active": False}}
    ready = Node("Ready", video)
    stretch(ready)
    icon(ready, "Glyph", "\ue04a", (56, 56), (24, 0), (0, 0.5), font_size=44).components[0]["pivot"] = [0, 0.5]
    label(ready, "Text", "SPIN AGAIN", (250, 70), (-20, 0), font_size=36, anchor=(1, 0.5)).components[0]["pivot"] = \
        [1, 0.5]
    missing = Node("NoVideo", video)
    stretch(missing)
    missing.add("Image", sprite="textures/ui/button.svg", imageType="Sliced", border=[24, 24, 24, 24], color=GREY,
                raycastTarget=False)
    icon(missing, "Glyph", "\ue04b", (56, 56), (24, 0), (0, 0.5), font_size=44).components[0]["pivot"] = [0, 0.5]
    label(missing, "Text", "NO VIDEO", (250, 70), (-20, 0), font_size=36, anchor=(1, 0.5)).components[0]["pivot"] = \
        [1, 0.5]
    missing.active = False
    video.components[2]["onClick"].append({"target": ":WatchAdButtonWithTwoStates", "operation": "OnClickWatchVideo"})
    reward_owner = card
    video.add("WatchAdButtonWithTwoStates", availableObject="Ready", noAvailableObject="NoVideo",
              OnReward=[binding(video, reward_owner, "LotteryReward", "StartAction")],
              onNoAvailable=[binding(video, reward_owner, "LotteryReward", "OnNoAd")])
    free.components[2]["onClick"].append(binding(free, card, "DailyLotteryReward", "DailyNormalSpinButtonClick"))
    wheel = stage.add(
        "LotteryWheelControl", itemsParent="Wheel/Cells:RectTransform", itemTemplate="Wheel/Cells/CellTemplate:"
        "LotteryWheelElement", rotationRoot="Wheel:RectTransform", selectorRotationOffset=4, additionRoundCount=4,
        duration=5, tweenType="OutCubic", delayInvokeRewardTime=0.8,
        wheelColorDatas=[{"bgColor": c} for c in SECTOR_COLOURS],
        callbackEvents={
            "startEvent": [binding(stage, free, None, "SetActive", False), binding(stage, video, None, "SetActive",
                                                                                    False)],
            "knotItemEvent": [binding(stage, card, "AudioSource", "Play")],
            "rewardItemEvent": [dict(binding(stage, card, "LotteryReward", "OnReward"), passArgument=True)]})
    del wheel
    card.add("AudioSource", clip="Click")
    card.add("LotteryReward", lotteryButton="Side/FreeSpin:Button", watchaAdButton="Side/VideoSpin",
             lottery="Stage:LotteryWheelControl",
             emptyRewardAction=[], autoLotteryChangceRewardAction=[
                 binding(card, card, "LotteryReward", "StartActionWithDelay", 1.0)],
             rewardHasAction=[binding(card, card, "LotteryReward", "RefreshData")])
    card.add("DailyLotteryReward", analyticsKeyWord="Lottery", lotteryReward=":LotteryReward",
             normalButton="Side/FreeSpin:Button", watchadbutton="Side/VideoSpin")
    return root


# --- Claim dialog -----------------------------------------------------------------------------------------------------

def claim_dialog():
    root = Node("ClaimDialog")
    stretch(root)
    blocker = Node("Blocker", root)
    stretch(blocker)
    blocker.add("Image", color=DIM)
    card = panel(root, "Panel", (560, 420), (0, 0), None)
    card.add("UITween", tweenType="uiScale", tweenName="ClaimDialog", showTime=0.35, hideTime=0.2, showEase="OutBack",
             hideEase="InQuad", showStartScale=[0.6, 0.6, 1], showTargetScale=[1, 1, 1], hideScale=[0, 0, 1],
             autoPlay=True)
    t = label(card, "Title", "REWARD", (480, 56), (0, -24), font_size=44, anchor=(0.5, 1))
    t.components[0]["pivot"] = [0.5, 1]
    glow = image(card, "Glow", (180, 180), (0, 52), sprite="textures/ui/circle.svg", color=[1.0, 0.7608, 0.102, 0.18])
    del glow
    item = image(card, "Icon", (128, 128), (0, 52), sprite="textures/icons/coins1.svg", preserveAspect=True)
    info = label(card, "Info", "", (480, 44), (0, -58), font_size=30, font="regular")
    claim = button(card, "Claim", "CLAIM", (280, 88), (0, 24), (0.5, 0), color=GREEN, glyph="\ue5ca",
                   text_color=WHITE, font_size=36)
    claim.components[2]["onClick"].append(binding(claim, root, "LotteryItemClaimDialog", "OnClaim"))
    root.add("LotteryItemClaimDialog", infoText=root.ref(info, "Text"), icons=[root.ref(item, "Image")],
             setNativeSize=False)
    return root


# --- Flying gift -----------------------------------------------------------------------------------------------------

GIFT_PATHS = [
    [[-760, 170, 0], [-300, 260, 0], [120, 150, 0], [460, 250, 0], [760, 190, 0]],
    [[760, 90, 0], [300, 220, 0], [-100, 120, 0], [-420, 240, 0], [-760, 160, 0]],
    [[-760, 40, 0], [-380, 200, 0], [0, 270, 0], [380, 200, 0], [760, 40, 0]],
]


# The level scene "ingame" nests the gift as a root object and names a start playlist for the music to come back to.
def fly_reward():
    """An overlay canvas above the level's HUD: the gift, its three paths, the question and the "+ 100%" label."""
    root = Node("FlyReward")
    root.add("RectTransform")
    root.add("Canvas", sortingOrder=40)
    root.add("CanvasScaler", matchWidthOrHeight=1)
    paths = Node("Paths", root)
    stretch(paths)
    path_nodes = []
    for i, points in enumerate(GIFT_PATHS):
        path = Node(f"Path{i + 1}", paths)
        stretch(path)
        path.add("Spline", points=points)
        path_nodes.append(path)
    gift = Node("FlyGift", root)
    rect(gift, (120, 120), (0, 0))
    gift.add("Image", sprite="textures/ui/gift.svg")
    gift.add("Button", onClick=[{"target": ":AudioSource", "operation": "Play"},
                                binding(gift, root, "FlyRewardControl", "OnClickGift")])
    gift.add("AudioSource", clip="Click")
    gift.add("ButtonScaleTween_FlyReward", scaleTarget=[1.15, 1.15, 1.15], tweenTime=0.25)
    gift.add("FlyFollowSpline", Spline=gift.ref(path_nodes[0], "Spline"), Speed=240,
             overEvents=[binding(gift, root, "FlyRewardControl", "Close")])
    # The fuel label the gift pays with.
    oil = label(root, "OilReward", "+ 100%", (360, 80), (0, -120), font_size=56, anchor=(0.5, 1), color=YELLOW)
    oil.components[0]["pivot"] = [0.5, 1]
    oil.add("GetRewardAnim", targetText=":RectTransform", animTime=1.5, moveUpDistance=60)
    # The question.
    dialog = Node("GiftDialog", root)
    stretch(dialog)
    blocker = Node("Blocker", dialog)
    stretch(blocker)
    blocker.add("Image", color=DIM)
    card = panel(dialog, "Panel", (600, 420), (0, 0), None)
    card.add("UITween", tweenType="uiScale", tweenName="DialogPanel", showTime=0.3, hideTime=0.2, showEase="OutBack",
             hideEase="InQuad", showStartScale=[0.6, 0.6, 1], showTargetScale=[1, 1, 1], hideScale=[0.6, 0.6, 1])
    image(card, "Gift", (120, 120), (0, 92), sprite="textures/ui/gift.svg")
    info = label(card, "Info", "", (520, 80), (0, -20), font_size=30, font="regular")
    tip = Node("NoVideo", card)
    rect(tip, (520, 120), (0, -28))  # its glyph clear of the gift above
    icon(tip, "Glyph", "\ue04b", (64, 64), (0, 30), font_size=56, color=[0.8, 0.82, 0.85, 1])
    label(tip, "Text", "No video now. Try again with the next gift.", (520, 50), (0, -30),
          font_size=22, font="regular", color=[0.8, 0.82, 0.85, 1])
    tip.active = False
    yes = button(card, "Yes", "", (300, 88), (-80, 32), (0.5, 0), color=GREEN, text_color=WHITE)
    yes.overrides = {"Icon": {"active": False}, "Label": {"active": False}}
    ready = Node("Ready", yes)
    stretch(ready)
    icon(ready, "Glyph", "\ue04a", (56, 56), (20, 0), (0, 0.5), font_size=40).components[0]["pivot"] = [0, 0.5]
    label(ready, "Text", "WATCH", (200, 70), (-20, 0), font_size=34, anchor=(1, 0.5)).components[0]["pivot"] = \
        [1, 0.5]
    none = Node("NoVideoLook", yes)
    stretch(none)
    none.add("Image", sprite="textures/ui/button.svg", imageType="Sliced", border=[24, 24, 24, 24], color=GREY,
             raycastTarget=False)
    label(none, "Text", "NO VIDEO", (260, 70), (0, 0), font_size=30)
    none.active = False
    yes.components[2]["onClick"].append({"target": ":WatchAdWitchTwoStates_FlyReward", "operation": "OnClickWatchVideo"})
    yes.add("WatchAdWitchTwoStates_FlyReward", availableObject="Ready", noAvailableObject="NoVideoLook",
            OnReward=[binding(yes, dialog, "DialogPanel_FlyReward", "OnWatchAdSucceed")],
            onNoAvailable=[binding(yes, dialog, "DialogPanel_FlyReward", "OnNoAD")])
    no = button(card, "No", "LATER", (180, 88), (172, 32), (0.5, 0), color=CHARCOAL, text_color=WHITE, font_size=30)
    no.overrides["Icon"]["components"][0]["text"] = "\ue5cd"
    no.components[2]["onClick"].append(binding(no, dialog, "DialogPanel_FlyReward", "OnNo"))
    ok = button(card, "Ok", "OK", (240, 88), (0, 32), (0.5, 0), glyph="\ue5ca", font_size=34)
    ok.components[2]["onClick"].append(binding(ok, dialog, "DialogPanel_FlyReward", "OnOK"))
    ok.active = False
    close = close_button(card, [(dialog, "DialogPanel_FlyReward", "OnNo", None)])
    dialog.add("DialogPanel_FlyReward", info=dialog.ref(info, "Text"), ok=dialog.ref(ok), yes=dialog.ref(yes),
               no=dialog.ref(no), closeButton=dialog.ref(close), noImageObject=dialog.ref(tip))
    root.add("FlyRewards", onlyFirstGiftReward=True)
    root.add("FlyRewardsDemo", FlyRewardsAciton=":FlyRewards", oilText="OilReward:Text",
             oilRewardAnim="OilReward:GetRewardAnim", oilSoundEffect="GetReward")
    root.add("FlyRewardControl", intervalTime=120, nowTime=120, giftBGMusics=["GIFT"],
             dialogPanel_FlyReward="GiftDialog:DialogPanel_FlyReward", follower="FlyGift:FlyFollowSpline",
             pathList=[root.ref(p, "Spline") for p in path_nodes], flyingGift="FlyGift",
             watchAdSucceedEvents=[binding(root, root, "FlyRewards", "InvokeRandomAction")])
    return root


# --- Level skip ------------------------------------------------------------------------------------------------------

def skip_level_button():
    """A video button that opens the next level and starts it; it hides itself on the last level and when the next
    one is open already. Placed on a level's fail or pause panel."""
    root = video_button(None, "SkipLevelButton", "SKIP LEVEL", (300, 88), (0, 0), (0.5, 0.5))
    root.add("WatchADsToSkipLevel", watchADToSkipLevel=":RewardWatchAdButton")
    return root


# --- The sample scene -------------------------------------------------------------------------------------------------

def strip_cell(parent, kind, size=(140, 150), small=False):
    cell = Node("CellTemplate", parent)
    rect(cell, size)
    bg = image(cell, "Back", size, sprite="textures/ui/day_normal.svg", imageType="Sliced", border=[20, 20, 20, 20])
    bg.components[0].update(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])
    slot = Node("Icon", cell)
    box = 36 if small else 64
    rect(slot, (box, box), (0, 12 if small else 16))
    slot.add("Image", sprite="textures/icons/coins1.svg", raycastTarget=False, preserveAspect=True)
    slot.add("ImageSpriteSizeSetter", viewSize=[box, box], setNativeSize=False)
    label(cell, "Name", "", (size[0] - 12, 24 if small else 30), (0, -20 if small else -44), font_size=16 if small else 20)
    cell.add(kind, nameText="Name:Text", iconImage="Icon:ImageSpriteSizeSetter", itemBg="Back:Image",
             choosedSprite="textures/ui/day_today.svg", unChooseSprite="textures/ui/day_normal.svg")
    return cell


def lottery_owner(node, spinner_ref):
    node.add("LotteryReward", lottery=spinner_ref)


def rewards_sample():
    roots = base_scene()
    roots[0].components[0]["startPlaylist"] = "InGame"
    cam = Node("Main Camera", tag="MainCamera")
    cam.add("Transform", localPosition=[0, 1, -10])
    cam.add("Camera")
    roots.append(cam)
    ui = canvas()
    roots.append(ui)
    back = image(ui, "Backdrop", (10, 10), color=[0.16, 0.18, 0.21, 1])
    back.components[0].update(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])
    title = label(ui, "Title", "REWARDS SAMPLE", (600, 56), (32, -20), font_size=40, anchor=(0, 1), align="MiddleLeft")
    title.components[0]["pivot"] = [0, 1]

    # The strip: cells slide right to left under a fixed pointer.
    strip_box = panel(ui, "StripSpinner", (820, 250), (32, -96), None)
    strip_box.components[0].update(anchorMin=[0, 1], anchorMax=[0, 1], pivot=[0, 1])
    window = Node("Window", strip_box)
    rect(window, (780, 160), (0, 36))
    window.add("Image", color=[0, 0, 0, 0.25])
    window.add("RectMask")
    strip = Node("Strip", window)
    rect(strip, (10, 150))
    strip_cell(strip, "LotteryAxisMoveElement")
    centre = Node("Pointer", window)
    rect(centre, (4, 170))
    centre.add("Image", color=RED, raycastTarget=False)
    lo = Node("MinLimit", window)
    rect(lo, (2, 2))
    hi = Node("MaxLimit", window)
    rect(hi, (2, 2))
    strip_box.add("LotteryAxisMoveControl", itemsParent="Window/Strip:RectTransform",
                  itemTemplate="Window/Strip/CellTemplate:LotteryAxisMoveElement",
                  axisMoveRoot="Window/Strip:RectTransform", centerPivot="Window/Pointer:RectTransform",
                  minLimit="Window/MinLimit:RectTransform", maxLimit="Window/MaxLimit:RectTransform",
                  elementOffset=150, duration=4, tweenType="OutCubic", delayInvokeRewardTime=0.6,
                  callbackEvents={"rewardItemEvent": [dict(binding(strip_box, strip_box, "LotteryReward", "OnReward"),
                                                           passArgument=True)]})
    lottery_owner(strip_box, ":LotteryAxisMoveControl")
    button(strip_box, "Spin", "SPIN", (220, 64), (0, 12), (0.5, 0),
           [(strip_box, "LotteryReward", "StartAction", None)], glyph="\ue863", font_size=30)

    # The frame: a highlight hops over fixed slots.
    frame_box = panel(ui, "FrameSpinner", (820, 340), (32, -362), None)
    frame_box.components[0].update(anchorMin=[0, 1], anchorMax=[0, 1], pivot=[0, 1])
    slots = Node("Slots", frame_box)
    rect(slots, (780, 240), (0, 30))
    slot_nodes = []
    order = [(c, 0) for c in range(6)] + [(5 - c, 1) for c in range(6)] + [(c, 2) for c in range(6)]
    for k, (c, r) in enumerate(order):
        slot = Node(f"Slot{k + 1}", slots)
        rect(slot, (10, 10), (-325 + c * 130, 82 - r * 82))
        slot_nodes.append(slot)
    cells = Node("Cells", frame_box)
    rect(cells, (780, 240), (0, 30))
    strip_cell(cells, "LotteryFrameMoveElement", size=(118, 74), small=True)
    frame = Node("Frame", frame_box)
    rect(frame, (126, 82))
    frame.add("Image", sprite="textures/ui/button.svg", imageType="Sliced", border=[24, 24, 24, 24], fillCenter=False,
              color=WHITE, raycastTarget=False)
    frame.add("CanvasGroup", alpha=0, blocksRaycasts=False)
    frame_box.add("LotteryFrameMoveControl", itemsParent="Cells:RectTransform",
                  itemTemplate="Cells/CellTemplate:LotteryFrameMoveElement",
                  itemPositionParents=["Slots:RectTransform"],
                  itemPositions=[frame_box.ref(n, "RectTransform") for n in slot_nodes],
                  frameCanvasGroup="Frame:CanvasGroup", frameShowTweenDuration=0.05, frameHideTweenDuration=0.03,
                  duration=0.25, tweenType="Unset", additionRoundCount=1,
                  tweenAnimationCurve={"keys": [{"time": 0, "value": 0.05}, {"time": 0.8, "value": 0.2},
                                                {"time": 1, "value": 1}]},
                  delayInvokeRewardTime=0.6,
                  callbackEvents={"rewardItemEvent": [dict(binding(frame_box, frame_box, "LotteryReward", "OnReward"),
                                                           passArgument=True)]})
    lottery_owner(frame_box, ":LotteryFrameMoveControl")
    button(frame_box, "Spin", "SPIN", (220, 64), (0, 12), (0.5, 0),
           [(frame_box, "LotteryReward", "StartAction", None)], glyph="\ue863", font_size=30)

    # The video buttons and the level skip, in a column on the right.
    side = panel(ui, "VideoButtons", (360, 606), (-32, -96), None)
    side.components[0].update(anchorMin=[1, 1], anchorMax=[1, 1], pivot=[1, 1])
    label(side, "Caption", "VIDEO BUTTONS", (320, 40), (0, -20), font_size=28, anchor=(0.5, 1)).components[0][
        "pivot"] = [0.5, 1]
    trio = Node("Trio", side)
    rect(trio, (320, 80), (0, -100), (0.5, 1))
    watch = button(trio, "Watch", "+500", (300, 80), (0, 0), (0.5, 0.5), color=GREEN, glyph="\ue04a",
                   text_color=WHITE)
    wait_b = button(trio, "Wait", "WAIT", (300, 80), (0, 0), (0.5, 0.5), color=GREY, glyph="\ue425",
                    text_color=WHITE)
    wait_b.active = False
    none = button(trio, "NoVideo", "NO VIDEO", (300, 80), (0, 0), (0.5, 0.5), color=GREY, glyph="\ue04b",
                  text_color=WHITE)
    trio.add("RewardResponses")
    # The effects are placed here rather than added when the buttons start.
    watch.add("WatchAdGetRewardButtonEffect")
    for still in (wait_b, none):
        still.add("WatchAdGetRewardButtonEffect", IsAnimate=False)
    trio.add("WatchAdGetReward", autoAddWatchAdButtonEffect=False, watchAdButton="Watch:Button", waitAdButton="Wait:Button", noAdButton="NoVideo:Button",
             OnReward=[{"target": ":RewardResponses", "operation": "CoinReward", "argument": 500}])
    pair = Node("Pair", side)
    rect(pair, (320, 80), (0, -196), (0.5, 1))
    watch2 = button(pair, "Watch", "+200", (300, 80), (0, 0), (0.5, 0.5), color=GREEN, glyph="\ue04a",
                    text_color=WHITE)
    none2 = button(pair, "NoVideo", "NO VIDEO", (300, 80), (0, 0), (0.5, 0.5), color=GREY, glyph="\ue04b",
                   text_color=WHITE)
    none2.components[2]["onClick"].append(binding(none2, pair, "WatchADsGetRewardNoWait", "OnNoAD"))
    pair.add("RewardResponses")
    pair.add("WatchADsGetRewardNoWait", watchAdButton="Watch:Button", noAdButton="NoVideo:Button",
             OnReward=[{"target": ":RewardResponses", "operation": "CoinReward", "argument": 200}])
    del watch, none, watch2
    skip = video_button(side, "SkipLevel", "SKIP LEVEL", (300, 80), (0, -292), (0.5, 1))
    skip.add("WatchADsToSkipLevel", watchADToSkipLevel=":RewardWatchAdButton")
    gift_now = button(side, "GiftNow", "SEND GIFT", (300, 80), (0, -388), (0.5, 1), glyph="\ue8f6", font_size=30)
    money = Node("Money", side, template="ui/Counter")
    money.add("RectTransform", anchorMin=[0.5, 0], anchorMax=[0.5, 0], pivot=[0.5, 0], anchoredPosition=[0, 24],
              sizeDelta=[260, 64])
    money.add("moneyShow", text="Value:Text", _moneyType="money")
    gift = Node("FlyReward", template="rewards/FlyReward")
    gift.overrides = {}
    gift.add("FlyRewardControl", intervalTime=30, nowTime=30)
    gift_now.components[2]["onClick"].append(binding(gift_now, gift, "FlyRewardControl", "StartShow"))
    roots.append(gift)
    db = Node("WidgetDatabase", template="WidgetDatabase")
    roots.append(db)
    roots[1].components[0]["m_database"] = "../WidgetDatabase:WidgetDatabase"
    fw = Node("FWindow", ui)
    stretch(fw)
    return roots


write_pictures()
os.makedirs("content/templates/rewards", exist_ok=True)
write("content/templates/rewards/DailyPanel.json", daily_panel().json())
write("content/templates/rewards/SpinPrizeWheelPanel.json", spin_panel().json())
write("content/templates/rewards/ClaimDialog.json", claim_dialog().json())
write("content/templates/rewards/FlyReward.json", fly_reward().json())
write("content/templates/rewards/SkipLevelButton.json", skip_level_button().json())
write("content/scenes/samples/RewardsSample.json", {"objects": [n.json() for n in rewards_sample()]})
