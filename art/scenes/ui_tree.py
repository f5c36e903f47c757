"""A small tree of scene objects with relative references, and the interface pieces the menu scripts share."""
import json

CHARCOAL = [0.1176, 0.1373, 0.1647, 1]
PANEL = [0.1765, 0.2039, 0.2431, 1]
YELLOW = [1.0, 0.7608, 0.102, 1]
GREEN = [0.22, 0.66, 0.33, 1]
WHITE = [1, 1, 1, 1]
GREY = [0.4, 0.4, 0.4, 1]


def write(path, document):
    with open(path, "w") as out:
        json.dump(document, out, indent=1)
        out.write("\n")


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


def stretch(node, inset=0):
    return node.add("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[-2 * inset, -2 * inset])


def label(parent, name, text, size, pos=(0, 0), font_size=32, anchor=(0.5, 0.5), color=WHITE, align="MiddleCenter",
          font="condensed-bold", fit=True):
    node = Node(name, parent)
    rect(node, size, pos, anchor)
    fields = dict(text=text, fontSize=font_size, font=font, alignment=align, raycastTarget=False, color=color)
    if fit:
        fields.update(resizeTextForBestFit=True, resizeTextMinSize=min(16, font_size), resizeTextMaxSize=font_size)
    node.add("Text", **fields)
    return node


def icon(parent, name, glyph, size, pos=(0, 0), anchor=(0.5, 0.5), color=WHITE, font_size=40):
    return label(parent, name, glyph, size, pos, font_size, anchor, color, font="icons", fit=False)


def image(parent, name, size, pos=(0, 0), anchor=(0.5, 0.5), color=WHITE, sprite="textures/ui/rounded.svg",
          raycast=False, sliced=True, **extra):
    node = Node(name, parent)
    rect(node, size, pos, anchor)
    fields = {"sprite": sprite, "color": color, "raycastTarget": raycast}
    if sliced and sprite.endswith("rounded.svg"):
        fields.update(imageType="Sliced", border=[24, 24, 24, 24])
    fields.update(extra)
    node.add("Image", **fields)
    return node


def binding(owner, target, type_, operation, argument=None, obj=None):
    call = {"target": owner.ref(target, type_), "operation": operation}
    if argument is not None:
        call["argument"] = argument
    if obj is not None:
        call["object"] = owner.ref(*obj)
    return call


def button(parent, name, text, size, pos, anchor, calls=(), color=YELLOW, glyph="", text_color=CHARCOAL,
           font_size=32):
    """The shared button template; `calls` are (target, type, operation, argument) in order."""
    node = Node(name, parent, template="ui/Button")
    node.add("RectTransform", anchorMin=list(anchor), anchorMax=list(anchor), pivot=list(anchor),
             anchoredPosition=list(pos), sizeDelta=list(size))
    node.add("Image", color=color)
    node.add("Button", onClick=[{"target": ":AudioSource", "operation": "Play"}] +
             [binding(node, t, ty, op, a) for t, ty, op, a in calls])
    node.overrides = {"Label": {"components": [{"type": "Text", "text": text, "color": text_color,
                                                "fontSize": font_size}]},
                      "Icon": {"components": [{"type": "Text", "text": glyph, "color": text_color}]}}
    if not text:
        # An icon alone sits in the middle.
        node.overrides["Icon"]["components"].append(
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
             "anchoredPosition": [0, 2], "sizeDelta": [0, 0]})
    return node


def canvas(parent=None):
    node = Node("Canvas", parent, tag="Parent")
    node.add("Canvas", sortingOrder=0)
    node.add("CanvasScaler", matchWidthOrHeight=1)
    node.add("RectTransform")
    return node


def fade_tween(node, name):
    node.add("CanvasGroup")
    node.add("UITween", tweenType="CanvasGroupAlpha", tweenName=name, showTime=0.25, hideTime=0.2, startAlpha=0,
             showTargetAlpha=1, hideAlpha=0)


def unlock_widget(parent, name, pos, anchor, size=(400, 80)):
    """An unlock widget: coin, video and gold buttons, and their greyed masks when the thing cannot be had now."""
    root = Node(name, parent)
    rect(root, size, pos, anchor)
    panel = root.add("UnlockTypePanel")
    live = Node("Ways", root)
    stretch(live)
    mask = Node("Masked", root)
    stretch(mask)
    w = (size[0] - 16) // 2
    coin = button(live, "Coin", "0", (w, size[1]), (-(w + 16) // 2, 0), (0.5, 0.5),
                  [(root, "UnlockTypePanel", "UnLockByCashBuy", None)], glyph="\ue227", font_size=28)
    video = button(live, "Video", "FREE", (w, size[1]), ((w + 16) // 2, 0), (0.5, 0.5),
                   [(root, "UnlockTypePanel", "UnLockByWatchAd", None)], color=GREEN, glyph="\ue04a",
                   text_color=WHITE, font_size=28)
    gold = button(live, "Gold", "0", (w, size[1]), ((w + 16) // 2, 0), (0.5, 0.5),
                  [(root, "UnlockTypePanel", "UnLockByGoldBuy", None)], glyph="\ue8d0", font_size=28)
    coin_mask = image(mask, "CoinMask", (w, size[1]), (-(w + 16) // 2, 0), color=GREY)
    video_mask = image(mask, "VideoMask", (w, size[1]), ((w + 16) // 2, 0), color=GREY)
    gold_mask = image(mask, "GoldMask", (w, size[1]), ((w + 16) // 2, 0), color=GREY)
    panel.update(unlockTypesRoot=root.ref(live), unlockTypeMaskRoot=root.ref(mask),
                 coinPriceText=root.ref(coin) + "/Label:Text", coinUnlockRoot=root.ref(coin),
                 coinUnlockMaskRoot=root.ref(coin_mask), watchUnlockRoot=root.ref(video),
                 watchUnlockMaskRoot=root.ref(video_mask), goldPriceText=root.ref(gold) + "/Label:Text",
                 goldUnlockRoot=root.ref(gold), goldUnlockMaskRoot=root.ref(gold_mask))
    return root, [coin, video, gold]


def base_scene():
    audio = Node("AudioManager")
    audio.add("AudioManager")
    manager = Node("WidgetManager")
    manager.add("WidgetManager")
    return [audio, manager]
