#!/usr/bin/env python3
# Writes the title's scenes and the shared interface templates (run once; the JSON is then edited by hand).
import json, pathlib, sys

ROOT = pathlib.Path(sys.argv[1])
CHAR = [0.1176, 0.1373, 0.1647, 1]
CHAR2 = [0.2275, 0.2588, 0.302, 1]
YELLOW = [1.0, 0.7608, 0.102, 1]
GREEN = [0.18, 0.62, 0.33, 1]
RED = [0.8, 0.22, 0.2, 1]
WHITE = [1, 1, 1, 1]
MUTED = [0.7882, 0.8078, 0.8392, 1]
DIM = [0, 0, 0, 0.6]

ICON = {"play": "\ue037", "settings": "\ue8b8", "help": "\ue887", "close": "\ue5cd", "volume": "\ue050",
        "music": "\ue405", "exit": "\ue8ac", "back": "\ue5c4", "check": "\ue5ca", "info": "\ue88e",
        "photo": "\ue412", "daily": "\ue8df", "gift": "\ue8f6", "star": "\ue838", "email": "\ue0be",
        "copy": "\ue14d", "coin": "\ue263", "apps": "\ue5c3", "news": "\ue85a", "truck": "\ue558",
        "touch": "\ue913", "spin": "\ueb40", "video": "\ue04b"}


def rt(amin=(0.5, 0.5), amax=None, pivot=None, pos=None, size=None):
    c = {"type": "RectTransform"}
    amax = amax or amin
    if list(amin) != [0.5, 0.5]: c["anchorMin"] = list(amin)
    if list(amax) != [0.5, 0.5]: c["anchorMax"] = list(amax)
    if pivot and list(pivot) != [0.5, 0.5]: c["pivot"] = list(pivot)
    if pos and list(pos) != [0, 0]: c["anchoredPosition"] = list(pos)
    if size is not None: c["sizeDelta"] = list(size)
    return c


def stretch(l=0, b=0, r=0, t=0):
    return rt((0, 0), (1, 1), pos=((l - r) / 2, (b - t) / 2), size=(-(l + r), -(b + t)))


def img(sprite=None, color=None, border=24, ray=True):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = f"textures/ui/{sprite}"
        if border:
            c["imageType"] = "Sliced"
            c["border"] = [border] * 4
    if color: c["color"] = color
    if not ray: c["raycastTarget"] = False
    return c


def text(s, size=28, font="regular", align="MiddleCenter", color=None, fit=None):
    c = {"type": "Text", "text": s, "fontSize": size, "font": font, "alignment": align, "raycastTarget": False}
    if color: c["color"] = color
    if fit:
        c.update({"resizeTextForBestFit": True, "resizeTextMinSize": fit, "resizeTextMaxSize": size})
    return c


def node(name, comps, children=None, active=None, tag=None):
    n = {"name": name}
    if active is False: n["active"] = False
    if tag: n["tag"] = tag
    n["components"] = comps
    if children: n["children"] = children
    return n


def rel(frm, to):
    """A reference from the object at path `frm` (from the file's roots) to `to` ("A/B:Type")."""
    return "../" * len(frm.split("/")) + to


def bind(target, op, **extra):
    b = {"target": target, "operation": op}
    b.update(extra)
    return b


CLICK = bind(":AudioSource", "Play")


def button(name, label, icon, color, rect, onclick, here, round_=False, key=None, overrides=None):
    """A placed ui/Button: `here` is its own path, for relative references; `onclick` bindings after the sound."""
    comps = [rect, {"type": "Image", "color": color}, {"type": "Button", "onClick": [CLICK] + onclick}]
    if key: comps[2]["key"] = key
    if round_: comps[1].update({"sprite": "textures/ui/circle.svg", "imageType": "Simple"})
    dark = color in (YELLOW,)
    ink = CHAR if dark else WHITE
    ov = {"Icon": {"components": [{"type": "Text", "text": ICON[icon], "color": ink}]},
          "Label": {"components": [{"type": "Text", "text": label, "color": ink}]}}
    if round_ or not label:
        ov["Label"] = {"active": False}
        ov["Icon"]["components"].insert(0, {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                            "pivot": [0.5, 0.5], "anchoredPosition": [0, 2], "sizeDelta": [0, 0]})
    ov.update(overrides or {})
    return {"template": "ui/Button", "name": name, "components": comps, "overrides": ov}


def panel(name, title, rect, children, here=None, stripes=True):
    ov = {"Title": {"components": [{"type": "Text", "text": title}]}}
    if not title:
        ov["Title"] = {"active": False}
        ov["Stripes"] = {"active": False}
    elif not stripes:
        ov["Stripes"] = {"active": False}
    return {"template": "ui/Panel", "name": name, "components": [rect], "children": children, "overrides": ov}


def switch(name, rect, onchange):
    return {"template": "ui/Switch", "name": name,
            "components": [rect, {"type": "Toggle", "onValueChanged": [bind(":AudioSource", "Play")] + onchange}]}


def blocker(alpha=0.6):
    return node("Blocker", [stretch(), img(color=[0, 0, 0, alpha])])


def canvas(order=0, own=True):
    c = [{"type": "Canvas", "sortingOrder": order}] if own else []
    if own: c.append({"type": "CanvasScaler", "matchWidthOrHeight": 1})
    return c


def write(path, data):
    path = ROOT / path
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=1, ensure_ascii=False) + "\n")
    print("wrote", path)


# --- Shared parts -------------------------------------------------------------------------------------------------

write("templates/ui/Button.json", node("Button", [
    rt(size=(320, 88)), {"type": "Image", "sprite": "textures/ui/button.svg", "imageType": "Sliced",
                         "border": [24, 24, 24, 24], "color": YELLOW},
    {"type": "Button", "onClick": [CLICK]},
    {"type": "AudioSource", "clip": "Click"}], [
    node("Icon", [rt((0, 0), (0, 1), pivot=(0, 0.5), pos=(20, 4), size=(56, 0)),
                  text(ICON["play"], 44, "icons", color=CHAR)]),
    node("Label", [stretch(84, 4, 24, 0), text("BUTTON", 36, "condensed-bold", color=CHAR, fit=20)])]))

write("templates/ui/Panel.json", node("Panel", [rt(size=(800, 520))], [
    node("Shadow", [rt((0, 0), (1, 1), pos=(0, -12), size=(64, 64)),
                    img("shadow.svg", [0, 0, 0, 0.55], 48, ray=False)]),
    node("Body", [stretch(), img("rounded.svg", CHAR)]),
    node("Title", [rt((0, 1), (1, 1), pivot=(0.5, 1), pos=(0, -24), size=(-64, 56)),
                   text("TITLE", 44, "condensed-bold", "MiddleLeft", fit=24)]),
    node("Stripes", [rt((0, 1), (0, 1), pivot=(0, 1), pos=(32, -84), size=(240, 12)),
                     img("hazard.svg", border=0, ray=False)])]))

write("templates/ui/PriceTag.json", node("PriceTag", [rt(size=(200, 56)), img("rounded.svg", CHAR2, ray=False)], [
    node("Icon", [rt((0, 0), (0, 1), pivot=(0, 0.5), pos=(12, 0), size=(40, 0)),
                  text(ICON["coin"], 36, "icons", color=YELLOW)]),
    node("Value", [stretch(56, 0, 16, 0), text("0", 32, "condensed-bold", "MiddleRight", fit=18)])]))

write("templates/ui/Counter.json", node("Counter", [rt(size=(240, 64)), img("rounded.svg", [0, 0, 0, 0.55], ray=False)],
                                        [
    node("Icon", [rt((0, 0), (0, 1), pivot=(0, 0.5), pos=(8, 0), size=(52, 0)),
                  text(ICON["coin"], 44, "icons", color=YELLOW)]),
    node("Value", [stretch(64, 0, 20, 0), text("0", 36, "condensed-bold", "MiddleRight", fit=18)])]))

write("templates/ui/Switch.json", node("Switch", [
    rt(size=(160, 64)), img("rounded.svg", CHAR2, 24),
    {"type": "Toggle", "graphic": "On:Image"},
    {"type": "AudioSource", "clip": "Toggle"}], [
    node("OffKnob", [rt((0, 0.5), (0, 0.5), pivot=(0, 0.5), pos=(8, 0), size=(48, 48)),
                     img("circle.svg", MUTED, 0, ray=False)]),
    node("OffLabel", [stretch(60, 0, 16, 0), text("OFF", 26, "condensed-bold", "MiddleCenter", MUTED)]),
    node("On", [stretch(), img("rounded.svg", GREEN, 24, ray=False)], [
        node("OnLabel", [stretch(16, 0, 60, 0), text("ON", 26, "condensed-bold")]),
        node("Knob", [rt((1, 0.5), (1, 0.5), pivot=(1, 0.5), pos=(-8, 0), size=(48, 48)),
                      img("circle.svg", WHITE, 0, ray=False)])])]))

# --- The exit question ---------------------------------------------------------------------------------------------

write("templates/ExitGame.json", node("ExitGame", canvas(500) + [
    rt(), {"type": "ExitGame"}, {"type": "AudioSource", "clip": "Open", "playOnStart": True}], [
    blocker(),
    panel("Panel", "QUIT HAULYARD?", rt(size=(680, 380)), [
        node("Message", [rt((0, 1), (1, 1), pivot=(0.5, 1), pos=(0, -112), size=(-64, 96)),
                         text("Your trucks, money and levels are saved.\nSee you on the next shift!", 28,
                              align="UpperLeft", color=MUTED)]),
        button("No", "PLAY ON", "back", YELLOW, rt((1, 0), (1, 0), pivot=(1, 0), pos=(-32, 32), size=(280, 88)),
               [bind("../..:ExitGame", "No")], "ExitGame/Panel/No", key="Escape"),
        button("Yes", "QUIT", "exit", RED, rt((0, 0), (0, 0), pivot=(0, 0), pos=(32, 32), size=(220, 88)),
               [bind("../..:ExitGame", "Yes")], "ExitGame/Panel/Yes"),
        button("MoreGames", "", "apps", CHAR2, rt((1, 1), (1, 1), pivot=(1, 1), pos=(-24, -24), size=(72, 72)),
               [bind("../..:ExitGame", "ShowMoreGame")], "ExitGame/Panel/MoreGames", round_=True)])]))

# --- Dialogs --------------------------------------------------------------------------------------------------------

write("templates/Dialog.json", node("Dialog", canvas(600) + [
    stretch(), {"type": "InfoWindowsCtrl", "info": "Panel/Info:Text", "body": "Panel", "price": "Panel/Price/Value:Text",
                "ok": "Panel/Ok", "yes": "Panel/Yes", "no": "Panel/No", "Buy": "Panel/Buy",
                "watchADs": "Panel/WatchAds", "close": "Panel/Close", "watchADsToUnlock": "Panel/WatchAds:RewardWatchAdButton"},
    {"type": "AudioSource", "clip": "Open", "playOnStart": True}], [
    blocker(),
    panel("Panel", "NOTICE", rt(size=(700, 400)), [
        node("Info", [rt((0, 1), (1, 1), pivot=(0.5, 1), pos=(0, -112), size=(-64, 120)),
                      text("Message", 30, align="UpperLeft", fit=18)]),
        {"template": "ui/PriceTag", "name": "Price",
         "components": [rt((0.5, 0), (0.5, 0), pivot=(0.5, 0), pos=(0, 136), size=(200, 56))]},
        button("Ok", "OK", "check", YELLOW, rt((0.5, 0), (0.5, 0), pivot=(0.5, 0), pos=(0, 32), size=(260, 88)),
               [bind("../..:InfoWindowsCtrl", "OnYes")], "Dialog/Panel/Ok"),
        button("Yes", "YES", "check", GREEN, rt((1, 0), (1, 0), pivot=(1, 0), pos=(-32, 32), size=(260, 88)),
               [bind("../..:InfoWindowsCtrl", "OnYes")], "Dialog/Panel/Yes"),
        button("No", "NO", "close", CHAR2, rt((0, 0), (0, 0), pivot=(0, 0), pos=(32, 32), size=(260, 88)),
               [bind("../..:InfoWindowsCtrl", "OnNo")], "Dialog/Panel/No"),
        button("Buy", "BUY", "coin", YELLOW, rt((0, 0), (0, 0), pivot=(0, 0), pos=(32, 32), size=(260, 88)),
               [bind("../..:InfoWindowsCtrl", "OnYes")], "Dialog/Panel/Buy"),
        dict(button("WatchAds", "WATCH", "video", GREEN,
                    rt((1, 0), (1, 0), pivot=(1, 0), pos=(-32, 32), size=(260, 88)),
                    [bind(":RewardWatchAdButton", "OnClickWatchVideo")], "Dialog/Panel/WatchAds"),
             **{}),
        button("Close", "", "close", CHAR2, rt((1, 1), (1, 1), pivot=(1, 1), pos=(-20, -20), size=(72, 72)),
               [bind("../..:InfoWindowsCtrl", "OnNo")], "Dialog/Panel/Close", round_=True, key="Escape")])]))
# the watch button's reward component
dialog = json.loads((ROOT / "templates/Dialog.json").read_text())
for child in dialog["children"][1]["children"]:
    if child.get("name") == "WatchAds":
        child["components"].append({"type": "RewardWatchAdButton"})
write("templates/Dialog.json", dialog)

mb_here = "MessageBox/MessageRoot"
write("templates/MessageBox.json", node("MessageBox", canvas(700) + [
    stretch(), {"type": "MessageBox", "okButton": "MessageRoot/Ok:Button", "okButtonText": "MessageRoot/Ok/Label:Text",
                "yesButton": "MessageRoot/Yes:Button", "yesButtonText": "MessageRoot/Yes/Label:Text",
                "noButton": "MessageRoot/No:Button", "noButtonText": "MessageRoot/No/Label:Text",
                "cancelButton": "MessageRoot/Cancel:Button", "messageText": "MessageRoot/Message:Text",
                "rateText": "StarRoot/Rate:Text", "messageBoxRoot": "MessageRoot", "starRoot": "StarRoot"}], [
    blocker(),
    panel("MessageRoot", "", rt(size=(680, 340)), [
        node("Message", [rt((0, 1), (1, 1), pivot=(0.5, 1), pos=(0, -40), size=(-64, 150)),
                         text("Message", 30, align="MiddleCenter", fit=18)]),
        button("Ok", "OK", "check", YELLOW, rt((0.5, 0), (0.5, 0), pivot=(0.5, 0), pos=(0, 32), size=(260, 88)),
               [bind("../..:MessageBox", "OnButtonClick", object=":Button")], mb_here + "/Ok"),
        button("Yes", "YES", "check", GREEN, rt((1, 0), (1, 0), pivot=(1, 0), pos=(-32, 32), size=(280, 88)),
               [bind("../..:MessageBox", "OnButtonClick", object=":Button")], mb_here + "/Yes"),
        button("No", "NO", "close", CHAR2, rt((0, 0), (0, 0), pivot=(0, 0), pos=(32, 32), size=(280, 88)),
               [bind("../..:MessageBox", "OnButtonClick", object=":Button")], mb_here + "/No"),
        button("Cancel", "", "close", CHAR2, rt((1, 1), (1, 1), pivot=(1, 1), pos=(-20, -20), size=(72, 72)),
               [bind("../..:MessageBox", "OnButtonClick", object=":Button")], mb_here + "/Cancel", round_=True)]),
    dict(panel("StarRoot", "RATE US", rt(size=(680, 380)), [
        node("Rate", [rt((0, 1), (1, 1), pivot=(0.5, 1), pos=(0, -112), size=(-64, 96)),
                      text("Rate", 28, align="UpperLeft", color=MUTED, fit=18)]),
        node("Stars", [rt((0.5, 0), (0.5, 0), pivot=(0.5, 0), pos=(0, 136), size=(400, 72)),
                       text(ICON["star"] * 5, 64, "icons", color=YELLOW)]),
        button("Later", "LATER", "close", CHAR2, rt((0.5, 0), (0.5, 0), pivot=(0.5, 0), pos=(0, 32), size=(260, 88)),
               [bind("../..:MessageBox", "CloseMessageBox")], "MessageBox/StarRoot/Later")]), active=False)]))

write("templates/InfoContact.json", node("InfoContact", canvas(550) + [
    stretch(), {"type": "CanvasGroup"},
    {"type": "FillInfo", "contactText": "Panel/Contact/Address:Text"},
    {"type": "AudioSource", "clip": "Open", "playOnStart": True}], [
    blocker(),
    panel("Panel", "CONTACT US", rt(size=(700, 400)), [
        node("Message", [rt((0, 1), (1, 1), pivot=(0.5, 1), pos=(0, -112), size=(-64, 72)),
                         text("Questions, ideas or a stuck truck? Write to us:", 28, align="UpperLeft", color=MUTED,
                              fit=18)]),
        node("Contact", [rt((0, 1), (1, 1), pivot=(0.5, 1), pos=(0, -188), size=(-64, 72)),
                         img("rounded.svg", CHAR2, ray=False)], [
            node("Icon", [rt((0, 0), (0, 1), pivot=(0, 0.5), pos=(16, 0), size=(48, 0)),
                          text(ICON["email"], 36, "icons", color=YELLOW)]),
            node("Address", [stretch(76, 0, 16, 0), text("help@haulyard.example", 30, align="MiddleLeft", fit=18)])]),
        button("Copy", "COPY", "copy", YELLOW, rt((0.5, 0), (0.5, 0), pivot=(0.5, 0), pos=(0, 32), size=(260, 88)),
               [bind("../..:FillInfo", "CopyToBoard")], "InfoContact/Panel/Copy"),
        button("Close", "", "close", CHAR2, rt((1, 1), (1, 1), pivot=(1, 1), pos=(-20, -20), size=(72, 72)),
               [bind("../..:FillInfo", "ClosePanel")], "InfoContact/Panel/Close", round_=True, key="Escape")])]))

# --- The title scene --------------------------------------------------------------------------------------------------

def ui_tween(name, kind, start, target, hide, show=0.35, hide_t=0.25, ease="OutBack", root=None, **extra):
    t = {"type": "UITween", "tweenType": kind, "tweenName": name, "showTime": show, "hideTime": hide_t,
         "showEase": ease, "hideEase": "InQuad"}
    if kind == "uiPosition":
        t.update({"showStartPosition": start, "showTargetPosition": target, "hidePosition": hide})
    elif kind == "CanvasGroupAlpha":
        t.update({"startAlpha": start, "showTargetAlpha": target, "hideAlpha": hide})
    elif kind == "uiScale":
        t.update({"showStartScale": start, "showTargetScale": target, "hideScale": hide})
    if root is not None: t.update({"rootTarget": root, "hideActive": False})
    t.update(extra)
    return t


menu_common = [
    node("AudioManager", [{"type": "AudioManager"}]),
    node("WidgetManager", [{"type": "WidgetManager"}]),
]

cover_here = "Canvas/Menu"
cover = {"objects": menu_common + [
    node("Canvas", canvas(0) + [rt()], [
        node("Backdrop", [rt(size=(1800, 772)), img("quarry.svg", border=0, ray=False)]),
        node("Title", [rt((0.5, 1), (0.5, 1), pivot=(0.5, 1), pos=(0, -28), size=(900, 280)), {"type": "CanvasGroup",
                                                                                             "alpha": 0},
                       ui_tween("Cover", "CanvasGroupAlpha", 0, 1, 0, show=0.8, ease="OutQuad")], [
            node("Drop", [rt((0, 1), (1, 1), pivot=(0.5, 1), pos=(5, -7), size=(0, 190)),
                          text("HAULYARD", 150, "condensed-bold", color=[0, 0, 0, 0.35])]),
            node("Name", [rt((0, 1), (1, 1), pivot=(0.5, 1), pos=(0, 0), size=(0, 190)),
                          text("HAULYARD", 150, "condensed-bold")]),
            node("Stripes", [rt((0.5, 1), (0.5, 1), pivot=(0.5, 1), pos=(0, -192), size=(480, 16)),
                             img("hazard.svg", border=0, ray=False)]),
            node("Tagline", [rt((0, 1), (1, 1), pivot=(0.5, 1), pos=(0, -218), size=(0, 52)),
                             text("LOAD IT. HAUL IT. TIP IT.", 36, "condensed-bold", color=[0.1176, 0.1373, 0.1647, 1])]),
        ]),
        node("Menu", [rt((0.5, 0), (0.5, 0), pivot=(0.5, 0), pos=(0, 56), size=(420, 120))], [
            button("Play", "PLAY", "play", YELLOW, rt(size=(420, 120)),
                   [bind(rel("Canvas/Menu/Play", "Cover:Cover"), "OnPlayer")], "Canvas/Menu/Play",
                   overrides={"Label": {"components": [{"type": "Text", "text": "PLAY", "fontSize": 60,
                                                        "resizeTextMaxSize": 60, "color": CHAR}]},
                              "Icon": {"components": [rt((0, 0), (0, 1), pivot=(0, 0.5), pos=(28, 4), size=(72, 0)),
                                                      {"type": "Text", "text": ICON["play"], "fontSize": 64,
                                                       "color": CHAR}]}}),
        ]),
        node("Corner", [rt((0, 0), (0, 0), pivot=(0, 0), pos=(32, 32), size=(200, 88))], [
            button("Settings", "", "settings", CHAR, rt((0, 0), (0, 0), pivot=(0, 0), size=(88, 88)),
                   [bind(rel("Canvas/Corner/Settings", "Cover:Cover"), "OnSetting")], "Canvas/Corner/Settings",
                   round_=True),
            button("Help", "", "help", CHAR, rt((0, 0), (0, 0), pivot=(0, 0), pos=(108, 0), size=(88, 88)),
                   [bind(rel("Canvas/Corner/Help", "Cover:Cover"), "OnHelp")], "Canvas/Corner/Help", round_=True),
        ]),
        node("SettingSlot", [rt((0, 0.5), (0, 0.5), pivot=(0, 0.5), pos=(-600, 0), size=(520, 420)),
                             ui_tween("Setting", "uiPosition", [-600, 0, 0], [32, 0, 0], [-600, 0, 0],
                                      root="Setting"),
                             {"type": "UISound"}], [
            dict(panel("Setting", "SETTINGS", stretch(), [
                node("Sound", [rt((0, 1), (1, 1), pivot=(0.5, 1), pos=(0, -120), size=(-64, 88))], [
                    node("Icon", [rt((0, 0), (0, 1), pivot=(0, 0.5), size=(56, 0)),
                                  text(ICON["volume"], 44, "icons", color=YELLOW)]),
                    node("Label", [stretch(72, 0, 180, 0), text("Sound", 32, align="MiddleLeft")]),
                    switch("Switch", rt((1, 0.5), (1, 0.5), pivot=(1, 0.5), size=(160, 64)),
                           [bind(rel("Canvas/SettingSlot/Setting/Sound/Switch", "Cover:Cover"), "OnSound",
                                 passArgument=True)])]),
                node("Music", [rt((0, 1), (1, 1), pivot=(0.5, 1), pos=(0, -220), size=(-64, 88))], [
                    node("Icon", [rt((0, 0), (0, 1), pivot=(0, 0.5), size=(56, 0)),
                                  text(ICON["music"], 44, "icons", color=YELLOW)]),
                    node("Label", [stretch(72, 0, 180, 0), text("Music", 32, align="MiddleLeft")]),
                    switch("Switch", rt((1, 0.5), (1, 0.5), pivot=(1, 0.5), size=(160, 64)),
                           [bind(rel("Canvas/SettingSlot/Setting/Music/Switch", "Cover:Cover"), "OnMusic",
                                 passArgument=True)])]),
                button("Close", "", "close", CHAR2, rt((1, 1), (1, 1), pivot=(1, 1), pos=(-20, -20), size=(72, 72)),
                       [bind(rel("Canvas/SettingSlot/Setting/Close", "Cover:Cover"), "OnCloseSetting")],
                       "Canvas/SettingSlot/Setting/Close", round_=True),
                node("Version", [rt((0, 0), (1, 0), pivot=(0.5, 0), pos=(0, 24), size=(-64, 32)),
                                 text("Sound and music are kept for the next time you play.", 20, align="MiddleLeft",
                                      color=MUTED, fit=16)]),
            ]), active=False),
        ]),
        node("FWindow", [stretch()]),
    ], tag="Parent"),
    node("Cover", [{"type": "Cover", "music": "../Canvas/SettingSlot/Setting/Music/Switch:Toggle",
                    "sound": "../Canvas/SettingSlot/Setting/Sound/Switch:Toggle"},
                   {"type": "CheckExitGame", "exitGameTemplate": "ExitGame"},
                   {"type": "BGMStayCtrl", "MusicName": "Cover"}])
]}
write("scenes/Cover.json", cover)

help_scene = {"objects": menu_common + [
    node("Canvas", canvas(0) + [rt()], [
        node("Backdrop", [rt(size=(1800, 772)), img("quarry.svg", border=0, ray=False)]),
        node("Dim", [stretch(), img(color=[0.1176, 0.1373, 0.1647, 0.55], ray=False)]),
        node("Slot", [rt(size=(900, 600)), {"type": "CanvasGroup", "alpha": 0},
                      ui_tween("Help", "CanvasGroupAlpha", 0, 1, 0, show=0.5, ease="OutQuad")], [
            panel("Panel", "HOW TO PLAY", stretch(), [
                node("Rows", [rt((0, 1), (1, 1), pivot=(0.5, 1), pos=(0, -116), size=(-64, 360)),
                              {"type": "VerticalLayoutGroup", "spacing": 16, "childControlHeight": False,
                               "childForceExpandHeight": False}], [
                    node(f"Row{i}", [rt(size=(0, 76)), img("rounded.svg", CHAR2, ray=False)], [
                        node("Icon", [rt((0, 0), (0, 1), pivot=(0, 0.5), pos=(16, 0), size=(56, 0)),
                                      text(ICON[icon], 44, "icons", color=YELLOW)]),
                        node("Label", [stretch(88, 0, 16, 0), text(words, 26, align="MiddleLeft", fit=16)])])
                    for i, (icon, words) in enumerate([
                        ("truck", "Drive with the wheel at the lower left and the pedals at the lower right."),
                        ("touch", "Work the loader's arm and bucket with the buttons above the pedals."),
                        ("star", "Fill the truck, tip the load at the marker and beat the clock for three stars."),
                        ("coin", "Spend your pay in the garage on new trucks, paint and wheels.")], 1)]),
                button("Back", "BACK", "back", YELLOW,
                       rt((0.5, 0), (0.5, 0), pivot=(0.5, 0), pos=(0, 28), size=(300, 88)),
                       [bind(rel("Canvas/Slot/Panel/Back", "Help:HelpCtrl"), "OnBack")], "Canvas/Slot/Panel/Back"),
            ]),
        ]),
        node("FWindow", [stretch()]),
    ], tag="Parent"),
    node("Help", [{"type": "HelpCtrl"}, {"type": "CheckExitGame", "exitGameTemplate": "ExitGame"},
                  {"type": "BGMStayCtrl", "MusicName": "Cover"}])
]}
write("scenes/Help.json", help_scene)
