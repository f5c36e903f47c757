"""Writes the maker's test scenes under content/scenes/tests/: screens that drive the ads, the promotion client and
the video player by hand. They are started by name (haulyard-dev drive --scene tests/VideoTest) and no menu of the
game leads to them. Run from the repository's root: python3 art/scenes/test_screens.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from ui_tree import (CHARCOAL, GREEN, PANEL, WHITE, YELLOW, Node, base_scene, button, canvas, icon, image, label,
                     rect, stretch, write)
from promotion import card, fade_in

BLACK = [0, 0, 0, 1]
RED = [0.8, 0.22, 0.2, 1]
MUTED = [1, 1, 1, 0.7]


def centred(node):
    """A button without an icon keeps its label in the middle."""
    node.overrides["Label"]["components"].append({"type": "RectTransform", "anchoredPosition": [0, 2],
                                                  "sizeDelta": [-32, -4]})
    return node


def passing(owner, target, type_, operation):
    """A binding that hands the event's own value (a flag, a text) to the operation."""
    return {"target": owner.ref(target, type_), "operation": operation, "passArgument": True}


def switch(parent, name, text, pos, calls=(), width=300):
    """A labelled on/off switch; `calls` are (target, type, operation) handed the new state."""
    row = Node(name, parent)
    rect(row, (width, 56), pos, (0.5, 1))
    label(row, "Label", text, (width - 150, 48), (0, 0), 20, anchor=(0, 0.5), align="MiddleLeft")
    toggle = Node("Switch", row, template="ui/Switch")
    toggle.add("RectTransform", anchorMin=[1, 0.5], anchorMax=[1, 0.5], pivot=[1, 0.5], sizeDelta=[140, 56])
    toggle.add("Toggle", onValueChanged=[{"target": ":AudioSource", "operation": "Play"}] +
               [passing(toggle, t, ty, op) for t, ty, op in calls])
    return toggle


def text_field(parent, name, size, pos, text="", hint="", anchor=(0.5, 1), calls=()):
    """A one-line input field; `calls` are (target, type, operation) handed the text when typing ends."""
    field = image(parent, name, size, pos, anchor, color=PANEL, raycast=True)
    words = label(field, "Text", text, (size[0] - 24, size[1] - 8), font_size=20, font="regular", fit=False,
                  align="MiddleLeft")
    words.components[0].update(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[-24, -8])
    shown = label(field, "Hint", hint, (size[0] - 24, size[1] - 8), font_size=20, font="regular", fit=False,
                  align="MiddleLeft", color=[1, 1, 1, 0.35])
    shown.components[0].update(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[-24, -8])
    field.add("RectMask")
    fields = dict(textComponent=field.ref(words, "Text"), placeholder=field.ref(shown, "Text"),
                  onEndEdit=[passing(field, t, ty, op) for t, ty, op in calls])
    if text:
        fields["text"] = text
    field.add("InputField", **fields)
    return field


def screen(title):
    """A canvas with its background and title; gives the canvas."""
    root = canvas()
    background = Node("Background", root)
    stretch(background)
    background.add("Image", color=CHARCOAL)
    label(root, "Title", title, (900, 60), (0, -44), 40, anchor=(0.5, 1))
    return root


def column(parent, name, entries, x, top=-116, width=250, step=62, anchor=(0.5, 1)):
    """Buttons one under another: (name, text, calls, colour)."""
    nodes = []
    for i, (node_name, text, calls, colour) in enumerate(entries):
        nodes.append(centred(button(parent, node_name, text, (width, 56), (x, top - i * step), anchor, calls,
                                    color=colour, font_size=26, text_color=CHARCOAL if colour == YELLOW else WHITE)))
    return nodes


def video_test():
    """The video test screen: a video area, the player's controls and read-outs, and buttons for the files found."""
    root = screen("VIDEO TEST")
    area = image(root, "VideoArea", (584, 332), (-250, 10), color=PANEL)
    video = Node("Video", area)
    rect(video, (576, 324))
    picture = Node("Picture", video)
    stretch(picture)
    picture.add("RawImage", color=WHITE, raycastTarget=False)
    video.add("VideoPlayer", playOnAwake=False, isLooping=True)
    video.add("AudioSource")
    none = label(video, "NoVideo", "NO VIDEO", (400, 60), font_size=36, color=[1, 1, 1, 0.6])
    states = video.add("PromotVideoPlayerStates", unAvailableItems=[video.ref(none)])
    fade_in(video, video.ref(picture, "RawImage"))
    video.add("PromotVideoPlayer", videoRawImage=video.ref(picture, "RawImage"), videoCtrl=":VideoPlayer",
              playerState=[":PromotVideoPlayerStates"], loadFaceAnimation=":ColorAnimation")
    del states

    demo = Node("MediaTest", root)
    stretch(demo)
    entries = [("Play", "PLAY", [(demo, "MedaiPlayerTestDemo", "Play", None)], GREEN),
               ("Pause", "PAUSE", [(demo, "MedaiPlayerTestDemo", "Pause", None)], YELLOW),
               ("Stop", "STOP", [(demo, "MedaiPlayerTestDemo", "Stop", None)], RED),
               ("Speed", "SPEED", [(demo, "MedaiPlayerTestDemo", "NextSpeed", None)], YELLOW),
               ("Loop", "LOOP", [(demo, "MedaiPlayerTestDemo", "ToggleInverseLoop", None)], YELLOW),
               ("Mute", "MUTE", [(demo, "MedaiPlayerTestDemo", "ChangeMuteState", True)], YELLOW),
               ("Sound", "SOUND", [(demo, "MedaiPlayerTestDemo", "ChangeMuteState", False)], YELLOW)]
    column(root, "", entries, 250)
    folders = [("Load", "CLIP", [(demo, "MedaiPlayerTestDemo", "LoadVideo", None)], GREEN),
               ("Content", "CONTENT", [(demo, "MedaiPlayerTestDemo", "ChangeToStreamFolder", None)], YELLOW),
               ("Cache", "CACHE", [(demo, "MedaiPlayerTestDemo", "ChangeToCacheDir", None)], YELLOW),
               ("UnLoad", "UNLOAD", [(demo, "MedaiPlayerTestDemo", "UnLoad", None)], RED),
               ("NormalSpeed", "SPEED 1", [(demo, "MedaiPlayerTestDemo", "NormalSpeed", None)], YELLOW)]
    column(root, "", folders, 520, width=220)
    muted = switch(root, "MuteSwitch", "MUTED", (520, -116 - 5 * 62), width=220)
    # The screen's own component reads and writes these when typing ends.
    folder = text_field(root, "Folder", (380, 44), (-350, -124), hint="FOLDER")
    clip = text_field(root, "FileName", (196, 44), (-55, -124), hint="FILE")

    files = Node("Files", root)
    rect(files, (1220, 64), (0, 96), anchor=(0.5, 0))
    file_buttons = []
    for i in range(4):
        file_buttons.append(centred(button(files, f"File{i}", str(i), (290, 60), (-459 + i * 306, 0), (0.5, 0.5),
                                           color=PANEL, text_color=WHITE, font_size=20)))
    state = label(root, "State", "", (1220, 56), (0, 36), 18, anchor=(0.5, 0), font="regular", fit=False,
                  align="MiddleLeft")
    mute = label(root, "MuteState", "", (400, 30), (-410, 160), 18, anchor=(0.5, 0), font="regular", fit=False,
                 align="MiddleLeft")
    # The content folder holds many clips; its buttons play the game's own and three of the promotion server's.
    clips = ["videos/yard_clip.mp4"] + [f"promo_server/{key}_clip.mp4" for key in ("crane_cove", "orchard_dash",
                                                                                    "tidal_tug")]
    demo.add("MedaiPlayerTestDemo", buttons=[demo.ref(b, "Button") for b in file_buttons], streamAssetVideoFiles=clips,
             infoText=demo.ref(mute, "Text"), videoPlayer=demo.ref(video, "PromotVideoPlayer"),
             scrMedia=demo.ref(video, "VideoPlayer"), stateInfoText=demo.ref(state, "Text"),
             folderInputField=demo.ref(folder, "InputField"), videoFileInputField=demo.ref(clip, "InputField"),
             videoSoundMute=demo.ref(muted, "Toggle"))
    return base_scene() + [root]


def path_log():
    """The path log: the game's folders, and a copy of chosen content files into the promotion cache."""
    root = screen("PATH LOG")
    demo = Node("PathLog", root)
    stretch(demo)
    clock = label(root, "Clock", "0", (300, 40), (-480, -44), 28, anchor=(0.5, 1))
    info = image(root, "Info", (860, 520), (-170, -60), color=PANEL, raycast=True)
    info.add("RectMask")
    text = label(info, "Text", "", (820, 480), font_size=18, font="regular", fit=False, align="UpperLeft")
    info.add("InputField", textComponent=info.ref(text, "Text"), multiLine=True)
    column(root, "", [("Paths", "SHOW PATHS", [(demo, "LogApplicationPath", "LogApplicationPathInfo", None)], GREEN),
                      ("Copy", "COPY TO CACHE", [(demo, "LogApplicationPath", "TryToCacheItem", None)], YELLOW),
                      ("Open", "OPEN CACHE", [(demo, "LogApplicationPath", "OpenCacheFolder", None)], YELLOW),
                      ("Reload", "RELOAD", [(demo, "LogApplicationPath", "Reload", None)], YELLOW)], 440, width=300)
    demo.add("LogApplicationPath", timeText=demo.ref(clock, "Text"), infoText=demo.ref(info, "InputField"),
             ItemPaths=["videos/yard_clip.mp4"])
    return base_scene() + [root]


TEST_SCENES = ["tests/AdsTest", "tests/BannerTest", "tests/ServiceDemo", "tests/PromotionPanel", "tests/PathLogTest",
               "tests/VideoTest", "tests/PromotionViews"]


def drop_down(parent, name, pos, anchor=(0.5, 1), width=300, direction="Down"):
    """The test kit's drop-down: a header that unfolds a menu of options, lifted above the screen while open."""
    root = Node(name, parent)
    rect(root, (width, 56), pos, anchor)
    mask = Node("MenuMask", root)
    stretch(mask)
    mask.add("Image", color=[0, 0, 0, 0.01])
    mask.add("Button", onClick=[{"target": mask.ref(root, "DropDownItem"), "operation": "ToggleFold",
                                 "argument": True}])
    mask.active = False
    header = image(root, "Header", (width, 56), color=PANEL, raycast=True)
    header_text = label(header, "Text", "", (width - 60, 48), (-20, 0), 24, font="regular")
    header.add("Button", onClick=[{"target": header.ref(root, "DropDownItem"), "operation": "ToggleFold"}])
    header.add("DropDownItemElement", elementText=header.ref(header_text, "Text"))
    arrow = label(header, "Arrow", "\ue5c5", (40, 40), (-30, 0), 32, anchor=(1, 0.5), font="icons", fit=False)
    arrow.components[0]["pivot"] = [0.5, 0.5]  # it turns about its middle
    menu = Node("Menu", root)
    rect(menu, (width, 0), (0, -28), (0.5, 0.5))
    menu.add("CanvasGroup", alpha=0)
    option = Node("OptionTemplate", menu)  # square, so that the options join into one list
    rect(option, (width, 48))
    option.add("Image", color=CHARCOAL)
    option_text = label(option, "Text", "", (width - 60, 44), (10, 0), 22, font="regular")
    check = image(option, "Check", (12, 12), (-16, 0), (1, 0.5), color=YELLOW, sprite="textures/ui/circle.svg",
                  sliced=False)
    option.add("DropDownItemElement", checkImage=option.ref(check, "Image"), elementText=option.ref(option_text, "Text"))
    option.add("Button", onClick=[{"target": ":DropDownItemElement", "operation": "Toggle"},
                                  {"target": option.ref(root, "DropDownItem"), "operation": "ToggleFold",
                                   "argument": True}])
    option.active = False
    # Only the menu is lifted above the screen while open; it comes back under the widget when folded.
    root.add("DropDownItem", direction=direction, foldArrowFlag=root.ref(arrow, "RectTransform"),
             _menuRoot=root.ref(menu, "RectTransform"),
             selectValue=root.ref(header, "DropDownItemElement"), itemTemplate=root.ref(option, "DropDownItemElement"),
             itemButtonRoot=root.ref(menu, "RectTransform"), menuBgMask=root.ref(mask, "RectTransform"))
    return root


def scene_switcher(root, progress=False):
    """A drop-down of the test scenes in the top left corner; with `progress` scenes load over frames behind a
    progress bar in the lower left corner."""
    holder = Node("Scenes", root)
    stretch(holder)
    choice = drop_down(root, "SceneChoice", (24, -44), anchor=(0, 1), width=320)
    holder.add("SceneLoadingList", sceneList=TEST_SCENES)
    fields = dict(sceneListTemplate=":SceneLoadingList", changeButton=[holder.ref(choice, "DropDownItem")])
    if progress:
        shown = image(root, "Loading", (420, 64), (24, 24), (0, 0), color=PANEL)
        track = image(shown, "Track", (260, 20), (16, 0), (0, 0.5), color=CHARCOAL)
        bar = image(track, "Fill", (260, 20), color=YELLOW, sprite="textures/ui/rounded.svg", sliced=False,
                    imageType="Filled", fillMethod="Horizontal", fillAmount=0)
        percent = label(shown, "Percent", "", (110, 40), (-14, 0), 24, anchor=(1, 0.5), align="MiddleRight")
        fields.update(loadingProcessInfoRoot=holder.ref(shown), loadingPercentText=holder.ref(percent, "Text"),
                      loadingSprite=holder.ref(bar, "Image"))
    holder.add("SceneLoading", **fields)
    return choice


def ads_test():
    root = screen("AD TEST")
    scene_switcher(root)
    demo = Node("AdsTest", root)
    stretch(demo)
    # The console grows a line at a time inside a scroll view; its bar goes back to the top when it is cleared.
    area = image(root, "Log", (640, 520), (-290, -20), color=[0, 0, 0, 0.35], raycast=True)
    area.add("RectMask")
    text = label(area, "Text", "", (600, 200), (-8, -10), 16, anchor=(0.5, 1), font="regular", fit=False,
                 align="UpperLeft")
    text.add("ScrollableText", textCompoment=":Text", fontSizeScale=[0.55, 1.25])
    bar = image(area, "Bar", (12, 496), (-6, 0), (1, 0.5), color=[1, 1, 1, 0.12], raycast=True)
    handle = image(bar, "Handle", (12, 60), color=YELLOW, sprite="textures/ui/circle.svg", sliced=False)
    handle.components[0].update(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])
    bar.add("Scrollbar", handleRect=bar.ref(handle, "RectTransform"), direction="BottomToTop", size=0.4, value=1)
    bar.add("ScrollbarAdjust", scrollbar=":Scrollbar", scrollBarRect=":RectTransform",
            handle=bar.ref(handle, "RectTransform"), expandScrollBarAreaValue=4)
    area.add("ScrollView", content=area.ref(text, "RectTransform"), horizontal=False, vertical=True,
             verticalScrollbar=area.ref(bar, "Scrollbar"))
    text.components[-1]["scrollbar"] = text.ref(bar, "Scrollbar")
    left = [("Validate", "VALIDATE", "ValidateIntegration", None), ("Fetch", "FETCH ADS", "FetchAds", None),
            ("Banner", "SHOW BANNER", "ShowBannerAd", None),
            ("BannerNoLoad", "SHOW, NO LOAD", "DisplayBanenrWithoutLoad", None),
            ("LoadBanner", "LOAD BANNER", "LoadBannerAd", False), ("Hide", "HIDE BANNER", "HideBannerAd", None)]
    right = [("Destroy", "DESTROY BANNER", "DestoryBanner", None),
             ("Interstitial", "INTERSTITIAL", "ShowInterstitialAd", None),
             ("House", "HOUSE AD", "ShowInterstitialHouseAd", None), ("Reward", "REWARD VIDEO", "ShowRewardVideo", None)]
    column(root, "", [(n, t, [(demo, "AdsTestDemo", op, a)], YELLOW) for n, t, op, a in left], 170, width=250)
    column(root, "", [(n, t, [(demo, "AdsTestDemo", op, a)], YELLOW) for n, t, op, a in right], 440, width=250)
    toggles = {}
    for i, (field, text_, operation) in enumerate([("sdkDebugLog", "SDK LOG", "ToggleSdkDebug"),
                                                   ("autoRefetch", "REFETCH", "ToggleAutoFetch"),
                                                   ("showHouseadWhileNoAds", "HOUSE IF NONE",
                                                    "ToggleShowHouseAdsWhileNoInterstitialAd")]):
        toggles[field] = demo.ref(switch(root, field[0].upper() + field[1:], text_, (440, -116 - (4 + i) * 62),
                                         [(demo, "AdsTestDemo", operation)], width=250), "Toggle")
    demo.add("AdsTestDemo", console=demo.ref(text, "ScrollableText"), **toggles)
    return base_scene() + [root]


def banner_test():
    root = screen("BANNER TEST")
    scene_switcher(root)
    demo = Node("BannerTest", root)
    stretch(demo)
    banner = Node("Banner", root)
    rect(banner, (10, 10))
    banner.add("SDKBannerAdComponent")
    sizes = drop_down(root, "Size", (-340, -140))
    places = drop_down(root, "Position", (0, -140))
    options = drop_down(root, "Option", (340, -140))
    for node, text in [(sizes, "SIZE"), (places, "POSITION"), (options, "HOUSE BANNER")]:
        label(root, f"{node.name}Label", text, (300, 30), (node.components[0]["anchoredPosition"][0], -104), 20,
              anchor=(0.5, 1), color=[1, 1, 1, 0.7])
    column(root, "", [("Close", "CLOSE BANNER", [(demo, "SDKBannarTest", "CloseBannerAd", None)], YELLOW),
                      ("Show", "SHOW BANNER", [(demo, "SDKBannarTest", "ShowBannerAd", None)], GREEN)], 0, top=-420,
           width=320)
    demo.add("SDKBannarTest", admobBannerLoader=demo.ref(banner, "SDKBannerAdComponent"),
             bannerSizeTypeItemList=[demo.ref(sizes, "DropDownItem")],
             positionTypeItemList=[demo.ref(places, "DropDownItem")],
             bannerPromotOptionTypeItemList=[demo.ref(options, "DropDownItem")])
    return base_scene() + [root]


def service_demo():
    root = screen("SERVICE DEMO")
    scene_switcher(root, progress=True)
    demo = Node("ServiceDemo", root)
    stretch(demo)
    scale = label(root, "TimeScale", "1", (200, 40), (-40, -44), 28, anchor=(1, 1), color=YELLOW)
    position = drop_down(root, "AdPosition", (-300, -140), width=320)
    level = text_field(root, "Level", (320, 56), (100, -140), hint="LEVEL OR EVENT")
    counter = text_field(root, "Count", (170, 56), (395, -140), hint="COUNT")
    left = [("AdByPosition", "AD AT POSITION", "ShowAdByPosition"), ("Ad", "INTERSTITIAL", "ShowAd"),
            ("Rateme", "RATE ME", "ShowRateme"), ("ResetRateme", "RESET RATE ME", "ResetShowRateme"),
            ("Complete", "LEVEL DONE", "TriggerComplete")]
    right = [("Freeze", "FREEZE TIME", "SetTimeScaleFreeze"), ("Normal", "NORMAL TIME", "SetTimeScaleNormal"),
             ("Analytics", "ANALYTICS", "TestAnalytics"), ("Cover", "TITLE", "LoadCoverScene"),
             ("Delete", "DELETE PREFS", "DeleteAllPreferences")]
    more = [("SetCount", "SET COUNT", "LevelIndexChange", None), ("Game", "GAME SCENE", "LoadGameScene", None),
            ("Reload", "RELOAD", "Reload", None), ("WinMenu", "WIN MENU", "ShowWinmenuButton", None),
            ("OfferWall", "OFFER WALL 50", "OnOfferWallReward", 50), ("Quit", "QUIT", "QuitGame", None)]
    column(root, "", [(n, t, [(demo, "SDKDemoScene", op, None)], YELLOW) for n, t, op in left], -300, top=-220,
           width=320)
    column(root, "", [(n, t, [(demo, "SDKDemoScene", op, None)], YELLOW) for n, t, op in right], 60, top=-220,
           width=320)
    column(root, "", [(n, t, [(demo, "SDKDemoScene", op, a)], YELLOW) for n, t, op, a in more], 440, top=-220,
           width=300)
    # A mark that heads for wherever the screen is pressed.
    marker = image(root, "Marker", (28, 28), color=GREEN, sprite="textures/ui/circle.svg", sliced=False)
    demo.add("SDKDemoScene", coverSceneName="Cover", gameScenName="ingame", timeScaleText=demo.ref(scale, "Text"),
             adPositionDownItem=demo.ref(position, "DropDownItem"), levelInputField=demo.ref(level, "InputField"),
             levelIndexInputField=demo.ref(counter, "InputField"), dot=demo.ref(marker, "RectTransform"),
             speed=900)
    return base_scene() + [root]


def promotion_panel():
    root = screen("PROMOTION PANEL")
    scene_switcher(root)
    demo = Node("PromotionPanel", root)
    stretch(demo)
    banner = Node("Banner", root)
    rect(banner, (10, 10))
    banner.add("SDKBannerAdComponent")
    platform = drop_down(root, "Platform", (-340, -140))
    sizes = drop_down(root, "BannerSize", (0, -140))
    places = drop_down(root, "BannerPosition", (340, -140))
    left = [("Init", "RESTART CLIENT", "Init", None),
            ("Wait", "OVERLAY: WAIT", "MoreGamesList_InitWithCheckTimeout", None),
            ("ShowNow", "OVERLAY: NOW", "MoreGameList_ShowAndCheck", True),
            ("ShowUntimed", "OVERLAY: NO TIME-OUT", "MoreGameList_ShowAndCheck", False),
            ("ShowAfter", "OVERLAY: AFTER WAIT", "MoreGameList_ShowWithDelay", None)]
    middle = [("House", "HOUSE INTERSTITIAL", "ShowInterstitialAds", None),
              ("ShowBanner", "SHOW BANNER", "ShowBannerAd", None), ("HideBanner", "HIDE BANNER", "HideBannerAd", None)]
    column(root, "", [(n, t, [(demo, "PromotSystemDemo", op, a)], YELLOW) for n, t, op, a in left], -440, top=-240,
           width=340)
    column(root, "", [(n, t, [(demo, "PromotSystemDemo", op, a)], YELLOW) for n, t, op, a in middle], -60, top=-240,
           width=340)
    # The bundle the client reports, a new one typed in and added to the list, installed games hidden or not, and a
    # mail link made of its two halves.
    bundle = drop_down(root, "Bundle", (420, -240))
    added = text_field(root, "NewBundle", (180, 56), (330, -302), hint="BUNDLE ID")
    centred(button(root, "AddBundle", "ADD", (110, 56), (555, -302), (0.5, 1),
                   [(demo, "PromotSystemDemo", "AddBundle", None)], font_size=24))
    cull = switch(root, "CullInstalled", "HIDE INSTALLED", (420, -370))
    head = text_field(root, "MailHead", (110, 56), (320, -436), text="mailto:")
    address = text_field(root, "MailTo", (240, 56), (510, -436), text="maker@haulyard.example")
    centred(button(root, "SendMail", "SEND MAIL", (300, 56), (420, -502), (0.5, 1),
                   [(demo, "PromotSystemDemo", "SendEmail", None)], font_size=24))
    demo.add("PromotSystemDemo", platform=demo.ref(platform, "DropDownItem"), bannerType=demo.ref(sizes, "DropDownItem"),
             bannerPosition=demo.ref(places, "DropDownItem"), bannerAdItem=demo.ref(banner, "SDKBannerAdComponent"),
             bundleDrowDown=demo.ref(bundle, "DropDownItem"), bundleInput=demo.ref(added, "InputField"),
             CullInstallFlagToggle=demo.ref(cull, "Toggle"), startHead=demo.ref(head, "InputField"),
             targetEmail=demo.ref(address, "InputField"))
    return base_scene() + [services(), root]


def carousel(root, pos):
    """The promoted games one a page: a drag or a flick turns the page, the list turns by itself while nobody
    touches the screen, and points below mark the page, three at a time with arrows where more lie."""
    view = image(root, "Carousel", (560, 150), pos, color=[0, 0, 0, 0.25], raycast=True)
    view.add("RectMask")
    content = Node("Content", view)
    content.add("RectTransform", anchorMin=[0, 0], anchorMax=[0, 1], pivot=[0, 0.5], sizeDelta=[560, 0])
    items = Node("Items", content)
    stretch(items)
    items.add("HorizontalLayoutGroup", childControlWidth=False, childControlHeight=False,
              childForceExpandWidth=False, childForceExpandHeight=False, childAlignment="MiddleLeft")
    template = card(items, "CardTemplate", (560, 150), icon=96)
    template.active = False
    waiting = label(view, "Waiting", "", (260, 60), font_size=26, color=MUTED, fit=False, align="MiddleLeft")
    waiting.add("TextAnimation", item=":Text", tipInfo="LOOKING FOR GAMES...", endValue=20, duration=2.5)
    view.add("ScrollView", content=view.ref(content, "RectTransform"), horizontal=True, vertical=False,
             movementType="Unrestricted", inertia=False)
    view.add("PromotScrollList_PromotGames", scrollRect=":ScrollView", itemParent=view.ref(items, "RectTransform"),
             layoutGroup=view.ref(items, "HorizontalLayoutGroup"),
             itemTemplate=view.ref(template, "PromotDetailFillItem"), emptyItemFlags=[view.ref(waiting)])

    points = Node("Points", root)
    rect(points, (90, 24), (pos[0], pos[1] - 100))
    row = Node("Row", points)
    rect(row, (90, 24))
    row.add("PromotScrollListPagePoint", scrollPageSelect=row.ref(view, "PromotScrollListPageSelect"),
            spriteOn="textures/ui/dot_on.svg", spriteOff="textures/ui/dot_off.svg", pointOffset=[30, 0])
    marks = []
    for side, x, glyph in [("Low", -1, "\ue5cb"), ("High", 1, "\ue5cc")]:
        mark = Node(f"{side}Edge", points)
        rect(mark, (2, 2), (x * 46, 0))
        arrow = icon(points, f"{side}Arrow", glyph, (32, 32), (x * 66, 0), color=YELLOW, font_size=32)
        marks += [points.ref(arrow), points.ref(mark, "RectTransform")]
    points.add("PromotScrollListPagePointArea", displayCount=3, minArrowFlag=marks[0], minHidePoint=marks[1],
               maxArrowFlag=marks[2], maxHidePoint=marks[3], pagePoint=points.ref(row, "PromotScrollListPagePoint"))
    view.add("PromotScrollListPageSelect", scrollList=":PromotScrollList_PromotGames", pageOffset=-560,
             pageChangeEvent=[{"target": view.ref(row, "PromotScrollListPagePoint"), "operation": "FreshPointIndex"}])
    view.add("EmptyTouchAutoActionDeal", pageSelect=":PromotScrollListPageSelect", actionIntervalAfterPointUp=4,
             actionIntervalAfterPreAction=3)
    return view


def animation_tiles(root, x0, y0):
    """One tile for each of the small animations that promotion screens put on their parts."""
    tiles = []

    def tile(i, name, caption):
        node = image(root, name, (170, 120), (x0 + (i % 3) * 186, y0 - (i // 3) * 136), (0.5, 1), color=PANEL)
        label(node, "Caption", caption, (160, 30), (0, 8), 18, anchor=(0.5, 0), color=MUTED)
        tiles.append(node)
        return node

    bob = tile(0, "Bob", "POSITION")
    arrow = icon(bob, "Arrow", "\ue5db", (48, 48), (0, 12), color=YELLOW, font_size=48)
    bob.add("AnchorPositionAnimation", item=bob.ref(arrow, "RectTransform"), startValue=[0, 24, 0],
            endValue=[0, 2, 0], duration=0.6, easeType="InOutSine", loopType="Yoyo")
    spin = tile(1, "Spin", "TURN")
    wheel = icon(spin, "Wheel", "\ue863", (56, 56), (0, 14), color=WHITE, font_size=56)
    wheel.components[0]["pivot"] = [0.5, 0.5]
    spin.add("RotationAnimation", item=spin.ref(wheel, "RectTransform"), endValue=[0, 0, -360], rotateMode=2,
             duration=1.2)
    pulse = tile(2, "Pulse", "SCALE")
    coin = icon(pulse, "Coin", "\ue227", (56, 56), (0, 14), color=YELLOW, font_size=56)
    coin.components[0]["pivot"] = [0.5, 0.5]
    pulse.add("ScaleAnimation", item=pulse.ref(coin, "RectTransform"), startValue=[0.85, 0.85, 1],
              endValue=[1.15, 1.15, 1], duration=0.5, easeType="InOutSine", loopType="Yoyo")
    glow = tile(3, "Glow", "COLOUR")
    bar = image(glow, "Bar", (130, 36), (0, 14), color=YELLOW)
    glow.add("ColorAnimation", item=glow.ref(bar, "Image"), duration=1.5, loopType="Yoyo", easeType="InOutSine",
             colorGradient={"colorKeys": [{"color": YELLOW, "time": 0}, {"color": GREEN, "time": 1}],
                            "alphaKeys": [{"alpha": 1, "time": 0}, {"alpha": 1, "time": 1}]})
    blink = tile(4, "Blink", "COLOUR STEPS")
    lamp = image(blink, "Lamp", (44, 44), (0, 14), color=YELLOW, sprite="textures/ui/circle.svg", sliced=False)
    blink.add("ColorImageAnimation", item=blink.ref(lamp, "Image"), timeInterval=0.4,
              colors=[YELLOW, [0.8, 0.22, 0.2, 1], CHARCOAL])
    ticker = tile(5, "Ticker", "MARQUEE")
    window = Node("Window", ticker)
    rect(window, (150, 40), (0, 14))
    window.add("RectMask")
    news = label(window, "News", "NEW: TIDAL TUG, TOW THE BIG SHIPS IN", (420, 40), font_size=22, fit=False)
    ticker.add("ContentScrollAnimation", showArea=ticker.ref(window, "RectTransform"),
               content=ticker.ref(news, "RectTransform"), moveSpeed=90)
    return tiles


def services():
    """The game's service facade, which starts the promotion client when a test scene is the first one."""
    return Node("SDKManager", template="SDKManager")


def promotion_views():
    """The promotion client's smaller views at work: a paged carousel of promoted games, an item that shows a game
    having the pictures it asks for, a house video ad shown on demand, and the animations."""
    root = screen("PROMOTION VIEWS")
    scene_switcher(root)
    carousel(root, (-300, 120))
    label(root, "CarouselTitle", "PROMOTED GAMES, A PAGE EACH", (560, 30), (-300, 210), 22, color=MUTED)

    # An item for any group of pictures: a game whose icon and interstitial picture are both here.
    item = Node("AnyKinds", root)
    rect(item, (560, 150), (-300, -170))
    shown = Node("Root", item)
    stretch(shown)
    body = card(shown, "Card", (560, 150), icon=96)
    body.components[0].update(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])
    item.add("PromotItem_UnSpecialItem", itemRoot=item.ref(shown), detailItem=item.ref(body, "PromotDetailFillItem"),
             resourceTypes=["Icon", "InterstitialHouseAd"], updateTimeInterval=6)
    label(root, "AnyKindsTitle", "A GAME WITH ICON AND PICTURE, EVERY 6 S", (560, 30), (-300, -80), 22, color=MUTED)

    animation_tiles(root, 120, -150)
    video = Node("VideoAd", root, template="PromotVideo")
    video.add("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])  # the whole screen, as alone
    video.active = False
    button(root, "ShowVideoAd", "VIDEO AD", (360, 64), (306, 60), (0.5, 0), [(video, None, "SetActive", True)],
           color=GREEN, glyph="\ue04a", text_color=WHITE, font_size=28)
    return base_scene() + [services(), root]


os.makedirs("content/scenes/tests", exist_ok=True)
write("content/scenes/tests/AdsTest.json", {"objects": [n.json() for n in ads_test()]})
write("content/scenes/tests/BannerTest.json", {"objects": [n.json() for n in banner_test()]})
write("content/scenes/tests/ServiceDemo.json", {"objects": [n.json() for n in service_demo()]})
write("content/scenes/tests/PromotionPanel.json", {"objects": [n.json() for n in promotion_panel()]})
write("content/scenes/tests/VideoTest.json", {"objects": [n.json() for n in video_test()]})
write("content/scenes/tests/PathLogTest.json", {"objects": [n.json() for n in path_log()]})
write("content/scenes/tests/PromotionViews.json", {"objects": [n.json() for n in promotion_views()]})
