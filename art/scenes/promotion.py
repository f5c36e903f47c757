"""Writes the promotion client's views: the house-ad items and windows that the client makes by name from
content/templates/ ("PromotBanner", "PromotInterstital", "PromotFullScreenInterstital", "PromotMoregames",
"PromotOfferWallList", "PromotMoreGamesList"), their shared game card and the menu pieces (broadcast strip, more-games
and offer-wall buttons) in content/templates/promotion/, and puts the menu pieces on the title screen. Every piece
stays out of sight until the promotion server has answered, so a game without a server looks as before.
Run from the repository's root: python3 art/scenes/promotion.py"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from ui_tree import icon as glyph_label
from ui_tree import (CHARCOAL, GREEN, PANEL, WHITE, YELLOW, Node, binding, button, image, label, rect, stretch,
                     write)

DIM = [0, 0, 0, 0.72]
MUTED = [1, 1, 1, 0.7]
ROUNDED = "textures/ui/rounded.svg"
STARS_ON = "textures/ui/stars5_on.svg"
STARS_OFF = "textures/ui/stars5_off.svg"
STAR = "M11 1 L14 8 L21 8 L15.5 12.5 L17.5 20 L11 15.5 L4.5 20 L6.5 12.5 L1 8 L8 8 Z"


def stars_picture(fill):
    shapes = "".join(f'<path transform="translate({22 * i} 0)" d="{STAR}" fill="{fill}"/>' for i in range(5))
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="110" height="22" viewBox="0 0 110 22">{shapes}</svg>\n'



# Drawing orders: the house interstitials and windows lie above the network banner (2000) and the game's dialogs, as
# the network's own interstitial does; the house banner lies just above the game.
INTERSTITIAL_ORDER = 3000
WINDOW_ORDER = 2500


def overlay_canvas(name, order, orientation=False):
    node = Node(name)
    node.add("Canvas", overrideSorting=True, sortingOrder=order)
    # The whole 1280 x 720 layout stays on the screen from 4:3 to 21:9.
    node.add("CanvasScaler", screenMatchMode="Expand")
    node.add("RectTransform")
    if orientation:
        # The promotion windows follow the screen's shape; the overlay also asks the device to turn while it shows.
        node.add("PromotCanvasOrientation", targetScreenOrientation={
            "name": "Promotion", "orientation": "AutoRotation", "autorotateToLandscapeRight": True,
            "autorotateToLandscapeLeft": True, "autorotateToPortrait": True})
    return node


def picture(parent, name, size, pos=(0, 0), anchor=(0.5, 0.5)):
    """A slot for a downloaded picture: black until it comes."""
    node = Node(name, parent)
    rect(node, size, pos, anchor)
    node.add("RawImage", color=WHITE, raycastTarget=False, hideWithoutTexture=True)
    return node


def fade_in(node, target_ref):
    """The look of a video while its first frames load: black, brightening to the picture."""
    return node.add("ColorAnimation", item=target_ref, duration=0.6, loopCount=1, easeType="OutQuad",
                    colorGradient={"colorKeys": [{"color": [0, 0, 0, 1], "time": 0},
                                                 {"color": [1, 1, 1, 1], "time": 1}],
                                   "alphaKeys": [{"alpha": 1, "time": 0}, {"alpha": 1, "time": 1}]})


def video_slot(owner, parent, mute=True, bars=True):
    """A looping video over a picture slot, fitted inside it (on black bars that hide the picture, with `bars`);
    gives the slot's video info, whose event hands the ready file to the player."""
    clip = Node("Video", parent)
    stretch(clip)
    shown = []
    if bars:
        backing = Node("Bars", clip)
        stretch(backing)
        backing.add("Image", color=[0, 0, 0, 1], raycastTarget=False)
        shown.append(backing)
    screen = Node("Frames", clip)
    rect(screen, (160, 90))
    screen.add("RawImage", color=WHITE, raycastTarget=False)
    clip.add("VideoPlayer", playOnAwake=False, isLooping=True)
    clip.add("AudioSource")
    clip.add("PromotVideoPlayerStates", availableItems=[clip.ref(node) for node in [screen] + shown])
    fade_in(clip, clip.ref(screen, "RawImage"))
    clip.add("PromotVideoAspectAdjust", adjustType="FitInside", limitAreaRect=":RectTransform",
             videoPlayer=":VideoPlayer", videoImage=clip.ref(screen, "RawImage"))
    clip.add("PromotVideoPlayer", _mute=mute, videoRawImage=clip.ref(screen, "RawImage"), videoCtrl=":VideoPlayer",
             playerState=[":PromotVideoPlayerStates"], loadFaceAnimation=":ColorAnimation")
    return {"resourceType": "ShortVideo", "stateChangeEvent": [
        {"target": owner.ref(clip, "PromotVideoPlayer"), "operation": "SetVideoFilePath", "passArgument": True}]}


def card(parent, name, size, pos=(0, 0), anchor=(0.5, 0.5), slots=("Icon",), icon=96, big=None, video=False,
         offer_wall=False):
    """A game card: picture slots, name, rating, install count and a download button that reports the click and
    opens the store page. `big` is the resource type of a large picture above the strip, when there is one."""
    node = image(parent, name, size, pos, anchor, color=PANEL, raycast=True)
    w, h = size
    strip_h = icon + 24
    fields = {"imageInfos": [], "videoInfos": []}
    if big:
        art = picture(node, "Picture", (w - 24, h - strip_h - 24), (0, -12), (0.5, 1))
        fields["imageInfos"].append({"resourceType": big, "image": node.ref(art, "RawImage")})
        if video:
            fields["videoInfos"].append(video_slot(node, art))
    # Children lie by their lower left corners from the card's lower left.
    y0 = 12 if big else (h - icon) // 2
    if "Icon" in slots:
        ic = picture(node, "Icon", (icon, icon), (14, y0), (0, 0))
        fields["imageInfos"].append({"resourceType": "Icon", "image": node.ref(ic, "RawImage")})
    text_x = 30 + icon
    text_w = w - text_x - 200
    gname = label(node, "Name", "", (text_w, 40), (text_x, y0 + icon - 42), 28, anchor=(0, 0), align="MiddleLeft")
    stars_back = image(node, "Stars", (110, 22), (text_x, y0 + 10), (0, 0), sprite=STARS_OFF, sliced=False)
    stars = image(stars_back, "Fill", (110, 22), sprite=STARS_ON, sliced=False, imageType="Filled",
                  fillMethod="Horizontal", fillAmount=0)
    rating = label(node, "Rating", "", (60, 24), (text_x + 116, y0 + 9), 18, anchor=(0, 0), font="regular",
                   color=MUTED, align="MiddleLeft", fit=False)
    # A strip as low as a banner has room for the name and the rating only.
    installs = label(node, "Installs", "", (text_w, 22), (text_x, y0 + 34), 16, anchor=(0, 0), font="regular",
                     color=MUTED, align="MiddleLeft", fit=False) if icon >= 90 else None
    calls = [(node, "PromotDetailFillItem", "SendClickPromotEvent", None),
             (node, "PromotDetailFillItem", "OpenPromotItem", None)]
    button_y = y0 + (icon - 64) // 2
    free = button(node, "Free", "FREE", (170, 64), (-14, button_y), (1, 0), calls, color=YELLOW,
                  glyph="\ue2c4", font_size=26)
    paid = button(node, "Buy", "", (170, 64), (-14, button_y), (1, 0), calls, color=GREEN, glyph="\ue8cc",
                  text_color=WHITE, font_size=26)
    paid.active = False
    checkpoint = Node("SeenPoint", node)
    rect(checkpoint, (2, 2))
    node.add("PromotInScreenChecker", checkPointList=[node.ref(checkpoint, "RectTransform")])
    fields.update(
        isOfferWallRewardItem=offer_wall, inScreenChecker=":PromotInScreenChecker",
        rating_value=node.ref(stars, "Image"), gameName=node.ref(gname, "Text"),
        rating_ValueText=node.ref(rating, "Text"),
        price=node.ref(paid) + "/Label:Text", freeDownLoadButtons=[node.ref(free)],
        payforDownLoadButtons=[node.ref(paid)])
    if installs:
        fields["install"] = node.ref(installs, "Text")
    if offer_wall:
        # The coins the game pays, after a coin mark, over the download button.
        glyph_label(node, "Coin", "\ue227", (28, 30), (-101, button_y + 66), (1, 0), color=YELLOW, font_size=24)
        reward = label(node, "Reward", "", (83, 30), (-14, button_y + 66), 22, anchor=(1, 0), color=YELLOW,
                       align="MiddleLeft")
        about = label(node, "RewardAbout", "", (text_w, 24), (text_x, y0 - 10), 16, anchor=(0, 0),
                      font="regular", color=MUTED, align="MiddleLeft", fit=False)
        fields.update(offerWallReward=node.ref(reward, "Text"), offerWallDescription=node.ref(about, "Text"))
    node.add("LayoutElement", minWidth=w, minHeight=h)
    node.add("PromotDetailFillItem", **fields)
    return node


def close_button(parent, calls, pos=(-16, -16), anchor=(1, 1)):
    return button(parent, "Close", "", (72, 72), pos, anchor, calls, color=[0.8, 0.22, 0.2, 1], glyph="\ue5cd",
                  text_color=WHITE)


def banner():
    root = overlay_canvas("PromotBanner", 40)
    shown = Node("Root", root)
    stretch(shown)
    strip = card(shown, "Card", (768, 100), (0, -50), (0.5, 1), icon=76)
    root.add("PromotBanner", itemRoot=root.ref(shown), detailItem=root.ref(strip, "PromotDetailFillItem"),
             bannerSizeLandscapePreset=[{"type": "Banner", "lengthRation": 0.6, "heightPreset": 100},
                                        {"type": "SmartBanner", "lengthRation": 1.0, "heightPreset": 100}],
             bannerSizePortraitPreset=[{"type": "Banner", "lengthRation": 1.0, "heightPreset": 110},
                                       {"type": "SmartBanner", "lengthRation": 1.0, "heightPreset": 110}])
    return root


def interstitial(name, component, big, size, video=False):
    root = overlay_canvas(name, INTERSTITIAL_ORDER)
    shown = Node("Root", root)
    stretch(shown)
    shade = Node("Shade", shown)
    stretch(shade)
    shade.add("Image", color=DIM)  # takes the taps meant for the game below
    body = card(shown, "Card", size, (0, 0), (0.5, 0.5), icon=96, big=big, video=video)
    # The close control rides on the card's corner, or inside it when the card all but fills the screen.
    margin = min(720 - size[1], 1280 - size[0]) // 2
    close_button(body, [(root, None, "SetActive", False)], pos=(24, 24) if margin >= 40 else (-12, -12))
    root.add(component, itemRoot=root.ref(shown), detailItem=root.ref(body, "PromotDetailFillItem"))
    return root


def scroll_bar(view):
    """A thin bar at the view's right edge: a handle of fixed length that follows the finger through a touch area
    four times as wide, seen only for a while after the list moved."""
    bar = image(view, "Bar", (10, size_of(view)[1] - 24), (-7, 0), (1, 0.5), color=[1, 1, 1, 0.12],
                sprite="textures/ui/circle.svg", sliced=False, raycast=True)
    handle = image(bar, "Handle", (10, 60), color=YELLOW, sprite="textures/ui/circle.svg", sliced=False)
    handle.components[0].update(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])
    bar.add("CanvasGroup", alpha=0)
    bar.add("Scrollbar", handleRect=bar.ref(handle, "RectTransform"), direction="BottomToTop", size=0.3)
    bar.add("ScrollbarAdjust", scrollbar=":Scrollbar", scrollBarRect=":RectTransform",
            handle=bar.ref(handle, "RectTransform"), expandScrollBarAreaValue=4)
    return bar


def size_of(node):
    return node.components[0]["sizeDelta"]


def scroll_list(parent, name, size, component, card_size, bar=False, **list_fields):
    """A vertical scroll view of cards, two a row; the card template sits inside, hidden."""
    view = image(parent, name, size, color=[0, 0, 0, 0.25], raycast=True)
    view.add("RectMask")
    content = Node("Content", view)
    content.add("RectTransform", anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], sizeDelta=[0, size[1]])
    items = Node("Items", content)
    stretch(items)
    right = 32 if bar else 16
    items.add("GridLayoutGroup", cellSize=list(card_size), spacing=[16, 16], padding={"left": 16, "right": right,
                                                                                       "top": 16, "bottom": 16},
              constraint="FixedColumnCount", constraintCount=2)
    template = card(items, "CardTemplate", card_size, icon=96, offer_wall=list_fields.get("isOfferWallRewardItem",
                                                                                         False))
    template.active = False
    # Typed out letter by letter from the left, so that the words stay where they stand.
    empty = label(view, "Empty", "LOOKING FOR GAMES...", (300, 60), font_size=30, color=MUTED, fit=False,
                  align="MiddleLeft")
    empty.add("TextAnimation", item=":Text", tipInfo="LOOKING FOR GAMES...", endValue=21, duration=2.5)
    scroll = view.add("ScrollView", content=view.ref(content, "RectTransform"), horizontal=False, vertical=True,
                      movementType="Elastic")
    if bar:
        track = scroll_bar(view)
        scroll.update(verticalScrollbar=view.ref(track, "Scrollbar"),
                      onValueChanged=[{"target": ":ScrollRectAdjust", "operation": "ResetAutoHideTimeLeft"}])
        view.add("ScrollRectAdjust", scrollRect=":ScrollView", autoHideScrollbarCanvasGroup=view.ref(track,
                                                                                                   "CanvasGroup"))
    view.add(component, scrollRect=":ScrollView", itemParent=view.ref(items, "RectTransform"),
             layoutGroup=view.ref(items, "GridLayoutGroup"), itemTemplate=view.ref(template, "PromotDetailFillItem"),
             emptyItemFlags=[view.ref(empty)], **list_fields)
    return view


def window(name, order, title):
    root = overlay_canvas(name, order, orientation=True)
    shown = Node("Root", root)
    stretch(shown)
    shade = Node("Shade", shown)
    stretch(shade)
    shade.add("Image", color=DIM)
    panel = image(shown, "Panel", (1180, 660), color=CHARCOAL, raycast=True)
    label(panel, "Title", title, (800, 60), (0, -44), 40, anchor=(0.5, 1))
    return root, shown, panel


def moregames():
    root, shown, panel = window("PromotMoregames", WINDOW_ORDER, "MORE GAMES")
    close_button(panel, [(root, "PromotMoregames", "Close", None)])
    taps = []
    for index, (tab_name, text, component, extra) in enumerate([
            ("Top", "TOP GAMES", "PromotScrollList_PromotGames", {}),
            ("More", "ALL GAMES", "PromotScrollList_UnPromotGames", {})]):
        tab = button(panel, f"{tab_name}Tab", text, (240, 60), (-130 + 260 * index, -100), (0.5, 1), color=PANEL,
                     text_color=WHITE, font_size=26)
        # No icon: the label takes the middle.
        tab.overrides["Label"]["components"].append({"type": "RectTransform", "anchoredPosition": [0, 2],
                                                     "sizeDelta": [-32, -4]})
        tab.add("PromotMoregameTapButton", stateImage=":Image", onStateSprite=ROUNDED, offStateSprite=ROUNDED,
                stateLable="Label:Text", onStateLableColor=YELLOW, offStateLableColor=WHITE)
        tab.components[2]["onClick"].append({"target": ":PromotMoregameTapButton", "operation": "InvokeClickEvent"})
        page = scroll_list(panel, f"{tab_name}Page", (1120, 450), component, (528, 150), bar=True, **extra)
        page.components[0]["anchoredPosition"] = [0, -80]
        if component == "PromotScrollList_UnPromotGames":
            more = label(page, "PullForMore", "PULL UP FOR MORE", (500, 40), (0, 10), 22, anchor=(0.5, 0),
                         color=MUTED)
            done = label(page, "AllShown", "THAT IS ALL", (500, 40), (0, 10), 22, anchor=(0.5, 0), color=MUTED)
            lists = [c for c in page.components if c["type"] == component]
            lists[0].update(dragToLoadMoreContentFlags=[page.ref(more)], hasLoadAllContentFlags=[page.ref(done)])
            pull = [c for c in page.components if c["type"] == "ScrollRectAdjust"][0]
            pull["requestMoreContensEvent"] = [{"target": ":PromotScrollList_UnPromotGames",
                                                "operation": "LoadNextPage"}]
        taps.append({"tapIndex": index, "tapButton": root.ref(tab, "PromotMoregameTapButton"),
                     "tapWindow": root.ref(page, "RectTransform"), "scrollList": root.ref(page, component)})
    marks = {}
    for mark, x in [("Left", -1400), ("Centre", 0), ("Right", 1400)]:
        node = Node(f"{mark}Place", panel)
        rect(node, (10, 10), (x, -80))
        marks[mark] = root.ref(node, "RectTransform")
    root.add("PromotMoregames", tweenDuration=0.3, leftSideHideTransform=marks["Left"],
             centerShowTransform=marks["Centre"], rightSideHideTransform=marks["Right"], taps=taps)
    return root


def offer_wall():
    root, shown, panel = window("PromotOfferWallList", WINDOW_ORDER, "FREE COINS FOR GAMES")
    close_button(panel, [(root, "PromotOfferWallList", "Close", None)])
    label(panel, "About", "Install a game and open it once: the coins are yours.", (900, 36), (0, -96), 22,
          anchor=(0.5, 1), font="regular", color=MUTED, fit=False)
    page = scroll_list(panel, "Games", (1120, 500), "PromotScrollList_PromotGames", (536, 150),
                       isOfferWallRewardItem=True, cullEmptyOfferWallReward=True)
    page.components[0]["anchoredPosition"] = [0, -50]
    root.add("PromotOfferWallList", allowEscapeToClose=True, rootItem=root.ref(shown))
    return root


def more_games_overlay():
    root, shown, panel = window("PromotMoreGamesList", WINDOW_ORDER + 100, "")
    shown.add("TimeFreezer", alwaysFreeze=True, alwaysUnFreeze=True)
    title = panel.children[0]
    title.components[1]["text"] = "HAULYARD"
    sub = label(panel, "Sub", "MORE GAMES FOR YOU", (800, 36), (0, -96), 24, anchor=(0.5, 1), color=YELLOW)
    del sub
    close = button(panel, "Continue", "CONTINUE", (300, 72), (0, 24), (0.5, 0), color=GREEN, glyph="\ue5c8",
                   text_color=WHITE)
    page = scroll_list(panel, "Games", (1120, 420), "PromotScrollList_PromotGames", (536, 150))
    page.components[0]["anchoredPosition"] = [0, -10]
    root.add("PromotMoreGamesList", gameTitles=[root.ref(title, "Text")], allowEscapeToClose=True,
             canvasOrientation=":PromotCanvasOrientation",
             timeFreezer=root.ref(shown, "TimeFreezer"), rootItem=root.ref(shown), requireResourceReady=True,
             landscapeResourceReadyConfig=[{"gameCount": 2, "resourceTypes": ["Icon"]}],
             portraitResourceReadyConfig=[{"gameCount": 2, "resourceTypes": ["Icon"]}])
    close.components[2]["onClick"].append({"target": close.ref(root, "PromotMoreGamesList"),
                                           "operation": "CloseGameList"})
    return root


def broadcast_strip():
    """The news strip of the menus: text, picture or video, and link of the server's broadcasts; hidden until one
    comes. A row lays it out, so that a broadcast without a picture gives its text the whole strip."""
    root = Node("BroadcastStrip")
    root.add("RectTransform", anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5], anchoredPosition=[16, -40],
             sizeDelta=[420, 104])
    shown = image(root, "Strip", (420, 104), color=CHARCOAL, raycast=True)
    stretch_rect = shown.components[0]
    stretch_rect.update(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])
    shown.add("Button", onClick=[{"target": shown.ref(root, "PromotBroadcast"), "operation": "OnClickBroadcast"}])
    # The close control keeps the right end; the row shares the rest between the media and the words.
    shown.add("HorizontalLayoutGroup", padding={"left": 10, "right": 78, "top": 10, "bottom": 10}, spacing=12,
              childAlignment="MiddleCenter", childControlWidth=True, childControlHeight=True,
              childForceExpandWidth=False, childForceExpandHeight=True)
    # Without words the media take the whole row (their share of the spare room is all but nothing beside words').
    media = Node("Media", shown)
    rect(media, (136, 84))
    media.add("LayoutElement", minWidth=136, preferredWidth=136, flexibleWidth=0.001)
    media.add("RectMask")
    # A broadcast picture is a long strip: it fills the height, keeps its shape and is cut at the right.
    art = picture(media, "Picture", (136, 84), (0, 0), (0, 0.5))
    art.add("PromotVideoAspectAdjust", adjustType="FitOutside", limitAreaRect=art.ref(media, "RectTransform"),
            videoImage=":RawImage")
    clip = video_slot(root, media, bars=False)
    words = Node("Words", shown)
    rect(words, (196, 84))
    words.add("LayoutElement", minWidth=120, flexibleWidth=1000)
    text = label(words, "Text", "", (196, 84), font_size=20, font="regular", align="MiddleLeft")
    text.components[0].update(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])
    text.components[1].update(resizeTextMinSize=16, resizeTextMaxSize=20)
    close = button(shown, "Close", "", (56, 56), (-12, 0), (1, 0.5), color=PANEL, glyph="\ue5cd", text_color=WHITE)
    wait = label(shown, "CloseIn", "", (56, 56), (-12, 0), 22, anchor=(1, 0.5), color=MUTED)
    for node in (close, wait):
        node.add("LayoutElement", ignoreLayout=True)
    root.add("PromotBroadcast", closeWaitForShowDuration=300, firstCloseButtonDelay=5, normalCloseButtonDelay=5,
             closeButton=root.ref(close, "Button"), closeDelayRoot=root.ref(wait),
             m_txtCloseDelayLeft=root.ref(wait, "Text"), itemRoot=root.ref(shown), textInfoRoot=root.ref(words),
             mediaInfoRoot=root.ref(media), m_textInfo=root.ref(text, "Text"),
             imageInfos=[{"resourceType": "BroadcastImage", "image": root.ref(art, "RawImage")}], videoInfos=[clip])
    return root


def menu_button(name, text, glyph, component, fields, calls=()):
    """A corner button of the menus that shows only while promotion is on."""
    root = Node(name)
    root.add("RectTransform", anchorMin=[1, 1], anchorMax=[1, 1], pivot=[1, 1], sizeDelta=[290, 72])
    # Charcoal, as the title's other corner buttons: safety yellow stays for the screen's one main action.
    face = button(root, "Face", text, (290, 72), (0, 0), (0.5, 0.5), calls, color=CHARCOAL, glyph=glyph,
                  text_color=WHITE, font_size=24)
    face.components[0].update(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0], anchoredPosition=[0, 0])
    face.active = False
    fields = {key: (root.ref(face) if value == "FACE" else value) for key, value in fields.items()}
    root.add(component, **fields)
    return root, face


def more_games_button():
    # The root's component shows the face while promotion is on; the face's own takes the tap that its button stops.
    root, face = menu_button("MoreGamesButton", "MORE GAMES", "\ue5c3", "MoreGameButton",
                             {"promotStateObject": "FACE", "dialogType": "TapSperatorMoreGame"})
    face.add("MoreGameButton", analyticsKeyWord="menu", dialogType="TapSperatorMoreGame")
    return root


def offer_wall_button():
    """Opens the offer wall; once an offered game is installed it turns into the claim that pays its coins."""
    root = Node("OfferWallButton")
    root.add("RectTransform", anchorMin=[1, 1], anchorMax=[1, 1], pivot=[1, 1], sizeDelta=[290, 72])
    shown = Node("Shown", root)
    stretch(shown)
    shown.active = False
    faces = []
    for name, text, glyph, colour, ink, operation in [
            ("Face", "FREE COINS", "\ue8f6", CHARCOAL, WHITE, "ShowOfferWall"),
            ("Claim", "CLAIM COINS", "\ue2c4", GREEN, WHITE, "TryClaimOfferWallReward")]:
        face = button(shown, name, text, (290, 72), (0, 0), (0.5, 0.5), color=colour, glyph=glyph, text_color=ink,
                      font_size=24)
        face.components[0].update(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0], anchoredPosition=[0, 0])
        face.components[2]["onClick"].append({"target": face.ref(root, "PromotOfferWallButton"),
                                              "operation": operation})
        faces.append(face)
    faces[1].active = False
    root.add("PromotOfferWallButton", childRootItem=root.ref(shown),
             notWaitClaimRewardStateItems=[root.ref(faces[0])], waitCliamRewardStateItems=[root.ref(faces[1])])
    return root


def place_on_title():
    """The title screen carries the broadcast strip and the two promotion buttons, each hidden without a server."""
    path = "content/scenes/Cover.json"
    with open(path) as source:
        scene = json.load(source)
    canvas = next(o for o in scene["objects"] if o["name"] == "Canvas")
    canvas["children"] = [c for c in canvas["children"] if c.get("name") != "Promotion"]
    pieces = {"name": "Promotion", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
                                                   "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
              "children": [
                  {"template": "promotion/BroadcastStrip", "name": "BroadcastStrip"},
                  {"template": "promotion/MoreGamesButton", "name": "MoreGamesButton",
                   "components": [{"type": "RectTransform", "anchoredPosition": [-24, -296]}]},
                  {"template": "promotion/OfferWallButton", "name": "OfferWallButton",
                   "components": [{"type": "RectTransform", "anchoredPosition": [-24, -380]}]}]}
    canvas["children"].append(pieces)
    write(path, scene)


if __name__ == "__main__":
    os.makedirs("content/templates/promotion", exist_ok=True)
    for path, fill in [(STARS_ON, "#FFC21A"), (STARS_OFF, "#59626e")]:
        with open(os.path.join("content", path), "w") as out:
            out.write(stars_picture(fill))
    write("content/templates/PromotBanner.json", banner().json())
    write("content/templates/PromotInterstital.json",
          interstitial("PromotInterstital", "PromotInterstital", "InterstitialHouseAd", (900, 600)).json())
    write("content/templates/PromotFullScreenInterstital.json",
          interstitial("PromotFullScreenInterstital", "PromotFullScreenInterstital", "FullScreenHouseAd", (1200, 690),
                       video=True).json())
    write("content/templates/PromotMoregames.json", moregames().json())
    write("content/templates/PromotVideo.json",
          interstitial("PromotVideo", "PromotVideo", "FullScreenHouseAd", (960, 620), video=True).json())
    write("content/templates/PromotOfferWallList.json", offer_wall().json())
    write("content/templates/PromotMoreGamesList.json", more_games_overlay().json())
    write("content/templates/promotion/BroadcastStrip.json", broadcast_strip().json())
    write("content/templates/promotion/MoreGamesButton.json", more_games_button().json())
    write("content/templates/promotion/OfferWallButton.json", offer_wall_button().json())
    place_on_title()
