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
    info = image(root, "Info", (860, 520), (-170, -60), color=PANEL)
    text = label(info, "Text", "", (820, 480), font_size=18, font="regular", fit=False, align="UpperLeft")
    del text
    column(root, "", [("Paths", "SHOW PATHS", [(demo, "LogApplicationPath", "LogApplicationPathInfo", None)], GREEN),
                      ("Copy", "COPY TO CACHE", [(demo, "LogApplicationPath", "TryToCacheItem", None)], YELLOW),
                      ("Open", "OPEN CACHE", [(demo, "LogApplicationPath", "OpenCacheFolder", None)], YELLOW),
                      ("Reload", "RELOAD", [(demo, "LogApplicationPath", "Reload", None)], YELLOW)], 440, width=300)
    # TODO: the info area becomes a scrolling input field once the test kit has one of its own; the lines go to
    # the log meanwhile.
    demo.add("LogApplicationPath", timeText=demo.ref(clock, "Text"), ItemPaths=["videos/yard_clip.mp4"])
    return base_scene() + [root]


os.makedirs("content/scenes/tests", exist_ok=True)
write("content/scenes/tests/VideoTest.json", {"objects": [n.json() for n in video_test()]})
write("content/scenes/tests/PathLogTest.json", {"objects": [n.json() for n in path_log()]})
