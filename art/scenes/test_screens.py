"""Writes the maker's test scenes under content/scenes/tests/: screens that drive the ads, the promotion client and
the video player by hand. They are started by name (haulyard-dev drive --scene tests/VideoTest) and no menu of the
game leads to them. Run from the repository's root: python3 art/scenes/test_screens.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from ui_tree import (CHARCOAL, GREEN, PANEL, WHITE, YELLOW, Node, base_scene, button, canvas, image, label, rect,
                     stretch, write)

BLACK = [0, 0, 0, 1]
RED = [0.8, 0.22, 0.2, 1]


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
        nodes.append(button(parent, node_name, text, (width, 56), (x, top - i * step), anchor, calls,
                            color=colour, font_size=26, text_color=CHARCOAL if colour == YELLOW else WHITE))
    return nodes


def video_test():
    """The video test screen: a video area, the player's controls and read-outs, and buttons for the files found."""
    root = screen("VIDEO TEST")
    area = image(root, "VideoArea", (648, 368), (-250, 40), color=PANEL)
    video = Node("Video", area)
    rect(video, (640, 360))
    picture = Node("Picture", video)
    stretch(picture)
    picture.add("RawImage", color=WHITE, raycastTarget=False)
    video.add("VideoPlayer", playOnAwake=False, isLooping=True)
    video.add("AudioSource")
    none = label(video, "NoVideo", "NO VIDEO", (400, 60), font_size=36, color=[1, 1, 1, 0.6])
    states = video.add("PromotVideoPlayerStates", unAvailableItems=[video.ref(none)])
    video.add("PromotVideoPlayer", videoRawImage=video.ref(picture, "RawImage"), videoCtrl=":VideoPlayer",
              playerState=[":PromotVideoPlayerStates"])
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
               ("Cache", "CACHE", [(demo, "MedaiPlayerTestDemo", "ChangeToCacheDir", None)], YELLOW)]
    column(root, "", folders, 520, width=220)

    files = Node("Files", root)
    rect(files, (1220, 64), (0, 96), anchor=(0.5, 0))
    file_buttons = []
    for i in range(4):
        file_buttons.append(button(files, f"File{i}", str(i), (290, 60), (-459 + i * 306, 0), (0.5, 0.5),
                                   color=PANEL, text_color=WHITE, font_size=20))
    state = label(root, "State", "", (1220, 56), (0, 36), 18, anchor=(0.5, 0), font="regular", fit=False,
                  align="MiddleLeft")
    mute = label(root, "MuteState", "", (400, 30), (-410, 160), 18, anchor=(0.5, 0), font="regular", fit=False,
                 align="MiddleLeft")
    demo.add("MedaiPlayerTestDemo", buttons=[demo.ref(b, "Button") for b in file_buttons],
             infoText=demo.ref(mute, "Text"), videoPlayer=demo.ref(video, "PromotVideoPlayer"),
             scrMedia=demo.ref(video, "VideoPlayer"), stateInfoText=demo.ref(state, "Text"))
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
               "tests/VideoTest"]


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


def scene_switcher(root):
    """A drop-down of the test scenes in the top left corner."""
    holder = Node("Scenes", root)
    stretch(holder)
    switch = drop_down(root, "SceneChoice", (180, -44), anchor=(0, 1), width=320)
    holder.add("SceneLoadingList", sceneList=TEST_SCENES)
    holder.add("SceneLoading", sceneListTemplate=":SceneLoadingList", changeButton=[holder.ref(switch, "DropDownItem")])
    return switch


def ads_test():
    root = screen("AD TEST")
    scene_switcher(root)
    demo = Node("AdsTest", root)
    stretch(demo)
    area = image(root, "Log", (720, 520), (-250, -20), color=[0, 0, 0, 0.35], raycast=True)
    area.add("RectMask")
    text = label(area, "Text", "", (700, 200), (0, -10), 16, anchor=(0.5, 1), font="regular", fit=False,
                 align="UpperLeft")
    text.add("ScrollableText", textCompoment=":Text", fontSizeScale=[0.55, 1.25])
    calls = [("Validate", "VALIDATE", "ValidateIntegration"), ("Fetch", "FETCH ADS", "FetchAds"),
             ("Banner", "SHOW BANNER", "ShowBannerAd"), ("Hide", "HIDE BANNER", "HideBannerAd"),
             ("Destroy", "DESTROY BANNER", "DestoryBanner"), ("Interstitial", "INTERSTITIAL", "ShowInterstitialAd"),
             ("House", "HOUSE AD", "ShowInterstitialHouseAd"), ("Reward", "REWARD VIDEO", "ShowRewardVideo")]
    column(root, "", [(n, t, [(demo, "AdsTestDemo", op, None)], YELLOW) for n, t, op in calls], 440, width=320)
    demo.add("AdsTestDemo", console=demo.ref(text, "ScrollableText"))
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
    scene_switcher(root)
    demo = Node("ServiceDemo", root)
    stretch(demo)
    scale = label(root, "TimeScale", "1", (200, 40), (-40, -44), 28, anchor=(1, 1), color=YELLOW)
    position = drop_down(root, "AdPosition", (-300, -140), width=320)
    left = [("AdByPosition", "AD AT POSITION", "ShowAdByPosition"), ("Ad", "INTERSTITIAL", "ShowAd"),
            ("Rateme", "RATE ME", "ShowRateme"), ("ResetRateme", "RESET RATE ME", "ResetShowRateme"),
            ("Complete", "LEVEL DONE", "TriggerComplete")]
    right = [("Freeze", "FREEZE TIME", "SetTimeScaleFreeze"), ("Normal", "NORMAL TIME", "SetTimeScaleNormal"),
             ("Analytics", "ANALYTICS", "TestAnalytics"), ("Cover", "TITLE", "LoadCoverScene"),
             ("Delete", "DELETE PREFS", "DeleteAllPreferences")]
    column(root, "", [(n, t, [(demo, "SDKDemoScene", op, None)], YELLOW) for n, t, op in left], -300, top=-220,
           width=320)
    column(root, "", [(n, t, [(demo, "SDKDemoScene", op, None)], YELLOW) for n, t, op in right], 100, top=-220,
           width=320)
    demo.add("SDKDemoScene", coverSceneName="Cover", gameScenName="ingame", timeScaleText=demo.ref(scale, "Text"),
             adPositionDownItem=demo.ref(position, "DropDownItem"))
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
    left = [("Init", "RESTART CLIENT", "Init", None), ("Wait", "OVERLAY: WAIT", "MoreGamesList_InitWithCheckTimeout",
                                                         None),
            ("ShowNow", "OVERLAY: NOW", "MoreGameList_ShowAndCheck", True),
            ("ShowAfter", "OVERLAY: AFTER WAIT", "MoreGameList_ShowWithDelay", None)]
    right = [("House", "HOUSE INTERSTITIAL", "ShowInterstitialAds", None),
             ("ShowBanner", "SHOW BANNER", "ShowBannerAd", None), ("HideBanner", "HIDE BANNER", "HideBannerAd", None)]
    column(root, "", [(n, t, [(demo, "PromotSystemDemo", op, a)], YELLOW) for n, t, op, a in left], -200, top=-240,
           width=360)
    column(root, "", [(n, t, [(demo, "PromotSystemDemo", op, a)], YELLOW) for n, t, op, a in right], 200, top=-240,
           width=360)
    demo.add("PromotSystemDemo", platform=demo.ref(platform, "DropDownItem"), bannerType=demo.ref(sizes, "DropDownItem"),
             bannerPosition=demo.ref(places, "DropDownItem"), bannerAdItem=demo.ref(banner, "SDKBannerAdComponent"))
    return base_scene() + [root]


os.makedirs("content/scenes/tests", exist_ok=True)
write("content/scenes/tests/AdsTest.json", {"objects": [n.json() for n in ads_test()]})
write("content/scenes/tests/BannerTest.json", {"objects": [n.json() for n in banner_test()]})
write("content/scenes/tests/ServiceDemo.json", {"objects": [n.json() for n in service_demo()]})
write("content/scenes/tests/PromotionPanel.json", {"objects": [n.json() for n in promotion_panel()]})
write("content/scenes/tests/VideoTest.json", {"objects": [n.json() for n in video_test()]})
write("content/scenes/tests/PathLogTest.json", {"objects": [n.json() for n in path_log()]})
